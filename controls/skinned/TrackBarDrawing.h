#pragma once
// The track bar's drawing helpers: band gradients, colour blending, the 3-D frame, text measuring,
// and the antialiased paths and faces of the thumb and the end buttons.
#include "controls/skinned/TrackBarParts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

#include <string>

namespace SkTrackBar {

// Bands from one colour to another over r: left to right, top to bottom, or out from both ends to
// the middle (the InOut directions: the second half starts one pixel before the middle).
void FillGradient(ui::TCanvas& canvas, ui::TColor from, ui::TColor to, TGradientDirection direction,
                  const ui::TRect& r, int steps);
// steps bands (at least one): band i takes from + i * (to - from) / steps per channel, starts
// i * extent / steps after r's start and is extent / steps + 1 pixels long (all rounded), within r.
void FillGradientBands(ui::TCanvas& canvas, ui::TColor from, ui::TColor to, bool horizontal, const ui::TRect& r,
                       int steps);
// percent of c1 and the rest of c2, per channel, rounded; 100 or more gives c1, below 1 gives c2.
ui::TColor BlendColor(ui::TColor c1, ui::TColor c2, int percent);
// One-pixel frame of r: the outline of r less its last row and column in one colour (c2 when
// raised, else c1), then in the other a copy one pixel inside at the top-left and one pixel out at
// the bottom-right. The left edge is left out when r is 2 pixels high or less.
void Draw3DFrame(ui::TCanvas& canvas, const ui::TRect& r, bool raised, ui::TColor c1, ui::TColor c2);
void MeasureText(ui::TCanvas& canvas, const ui::TFont& font, const std::string& text, int& width, int& height);
// A colour resolved and made opaque: 0xAARRGGBB.
ui::TArgb ColorToARGB(ui::TColor c);

// Antialiased shapes of the thumb and the end buttons.
void CreateRoundRectPath(ui::TGPPath& path, const ui::TRect& r, int radius);
// r with a pointed end: toward the bottom (horizontal bar) or the right (vertical bar) when towards
// is 1, the top or the left when -1; a plain rectangle when 0.
void CreatePointerPath(ui::TGPPath& path, const ui::TRect& r, bool vertical, int towards);
void DrawRoundRectPath(ui::TGraphics& graphics, const ui::TGPPath& path, ui::TColor colour);
// r in a gradient of the kind: ggRadial from the centre (FillGradientEllipse), ggDiagonalForward
// diagonally, ggVertical and ggDiagonalBackward from top to bottom.
void FillGradientRect(ui::TGraphics& graphics, const ui::TRect& r, ui::TColor from, ui::TColor to, TSkGradient kind);
void FillGradientEllipse(ui::TGraphics& graphics, const ui::TRect& r, ui::TColor centre, ui::TColor surround);
// steps solid bands from one colour to the other over r, within the graphics' clip: ggRadial left to
// right, ggVertical and ggDiagonalBackward top to bottom, ggDiagonalForward out from both sides.
void FillBands(ui::TGraphics& graphics, const ui::TRect& r, ui::TColor from, ui::TColor to, TSkGradient kind,
               int steps);
// A glass face inside the path over r: the upper half in the first gradient, the lower half in the
// mirror gradient, a highlight line where they meet.
void DrawTrackGlassFace(ui::TGraphics& graphics, const ui::TRect& r, const ui::TGPPath& path,
                        const TFaceColors& colours, TSkGradient gradient, TSkGradient gradientMirror,
                        ui::TColor highlight);

} // namespace SkTrackBar
