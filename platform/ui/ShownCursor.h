#pragma once
// The cursor a control shows. Usually its Cursor property; a control that runs its own sizing
// edges or caption drag shows the system's cursor for them (a size cursor over an edge) without
// changing that property, and shows its Cursor again when the mouse leaves them.
#include "platform/ui/Controls.h"

namespace ui {

void ShowCursor(TControl& control, TCursor cursor);
TCursor ShownCursor(const TControl& control);

} // namespace ui
