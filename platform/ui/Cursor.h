#pragma once
// The mouse cursor's position on the screen, where pop-up menus open and the hover of the skinned
// controls is judged. Tests put the cursor where they want it (SetCursorPos) instead of moving the
// real one; UseRealCursor gives the real position back.
#include "platform/ui/Canvas.h"

namespace ui {

TPoint CursorPos();
void SetCursorPos(TPoint screenPos);
void UseRealCursor();

} // namespace ui
