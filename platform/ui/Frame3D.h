#pragma once
// The class library's 3D frame: width one-pixel rings on the edges of r, top and left in
// topColor, bottom and right in bottomColor (which also takes the top-right corner); r shrinks to
// the inside.
#include "platform/ui/Canvas.h"

namespace ui {

void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width);

} // namespace ui
