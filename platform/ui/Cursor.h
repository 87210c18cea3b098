#pragma once
// The mouse cursor's position on the screen, where pop-up menus open.
#include "platform/ui/Canvas.h"

namespace ui {

TPoint CursorPos();

} // namespace ui
