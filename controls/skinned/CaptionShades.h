#pragma once
// The drawing helpers of the styled panel's unit: the caption-shade bitmap and its painter, the
// stepped and the split (mirror) gradient fills, a colour blend, and the system tests the styler
// asks.
#include <cstdint>

#include "controls/skinned/PanelCaption.h"
#include "platform/ui/Bitmap.h"

namespace SkPanel {

// Rebuilds shade for caption.ShadeType(): top caption panelWidth x Caption.Height, left caption
// Caption.Height x panelHeight. Noise and metal draw from a random source seeded with seed.
void BuildCaptionShade(ui::TBitmap& shade, TPanelCaption& caption, int panelWidth, int panelHeight, uint32_t seed);

// Paints a caption bar whose ShadeType is not stNormal in r: the themed caption, a caption
// bitmap, or the shade bitmap through the outline of Caption.Shape.
void DrawCaptionShade(ui::TCanvas& canvas, ui::TRect r, TPanelCaption& caption, ui::TBitmap& shade,
                      int panelWidth, int panelHeight);

// Bands from one colour to the other, horizontal: changing left to right; steps 1 to 32.
void DrawGradient(ui::TCanvas& canvas, ui::TColor from, ui::TColor to, bool horizontal, const ui::TRect& r, int steps);

// Colour to colorTo and, with a mirror colour, mirror to mirrorTo in the second half (split by
// direction), then a one-pixel frame when frame is a colour. Nothing unless enabled and color is
// a colour.
void DrawSplitGradient(ui::TCanvas& canvas, const ui::TRect& r, ui::TColor color, ui::TColor colorTo,
                       ui::TColor mirror, ui::TColor mirrorTo, TGradientDirection direction, ui::TColor frame,
                       bool enabled);

// percent of c1 and the rest of c2, per channel; 100 gives c1 as it is.
ui::TColor BlendColor(ui::TColor c1, ui::TColor c2, int percent);

// The platform offers what the version test stands for.
constexpr bool IsWinXP() { return true; }
// The colour scheme of the active visual style: 1 "NormalColor", 2 "HomeStead", 3 "Metallic",
// 0 none. This platform has no such schemes.
int CurrentXPTheme();

} // namespace SkPanel
