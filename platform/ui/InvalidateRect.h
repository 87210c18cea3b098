#pragma once
// Repaints part of a control soon: only the rectangle (client coordinates) is drawn again.
#include "platform/ui/Canvas.h"

namespace ui {

class TControl;

void InvalidateRect(TControl* control, const TRect& r);

} // namespace ui
