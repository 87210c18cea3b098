#pragma once
// The mouse as the controls ask about it: where the cursor is (Cursor.h), and which control lies
// under a screen point.
#include "platform/ui/Canvas.h"
#include "platform/ui/Cursor.h"

namespace ui {

class TControl;

// The innermost shown control whose widget lies under the point, or nullptr.
TControl* FindControlAt(TPoint screenPos);

} // namespace ui
