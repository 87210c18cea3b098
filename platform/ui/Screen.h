#pragma once
// The screens as windows placed on them see them: the work area (the screen less its panels and
// docks) of the screen nearest to a point.
#include "platform/ui/Canvas.h"

namespace ui {

TRect WorkAreaNear(TPoint screenPos);

} // namespace ui
