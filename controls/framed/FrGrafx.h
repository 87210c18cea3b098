#pragma once
// Graphics under the framed controls: colour-keyed and tiled bitmap copies, the two-colour
// gradient painter, the trapezoid geometry of the meter and the parent's picture under a control.
#include "controls/framed/FrCommon.h"
#include "platform/ui/Bitmap.h"

namespace ui {
class TControl;
}

// Copies src of bitmap, stretched to dest, leaving the canvas as it was where the stretched
// picture has transparentColor.
void DrawTransparentStretch(ui::TCanvas& canvas, ui::TBitmap& bitmap, const ui::TRect& dest,
                            ui::TColor transparentColor, const ui::TRect& src);
// The same result by an AND mask and an OR copy; the second form copies the whole bitmap.
void DrawFullTransparentBitmap(ui::TCanvas& canvas, ui::TBitmap& bitmap, const ui::TRect& dest,
                               ui::TColor transparentColor, const ui::TRect& src);
void DrawFullTransparentBitmap(ui::TCanvas& canvas, ui::TBitmap& bitmap, const ui::TRect& dest,
                               ui::TColor transparentColor);
// Tiles from dest's top-left, each tile from the bitmap's origin, the last ones cut to what is left.
void DrawTiledTransparent(ui::TCanvas& canvas, ui::TBitmap& bitmap, const ui::TRect& dest,
                          ui::TColor transparentColor);
void TileBitmap(ui::TCanvas& canvas, ui::TBitmap& bitmap, const ui::TRect& r);
void FlipBitmapVertical(ui::TBitmap& bitmap);

// Fills r from startColor to stopColor; steps is the least band width (callers pass 1).
void PaintGradient(ui::TCanvas& canvas, const ui::TRect& r, TGradientDirection direction,
                   ui::TColor startColor, ui::TColor stopColor, int steps = 1);

enum TTrapDirect : uint8_t { tdLargeToSmall, tdSmallToLarge };
enum TTrapShape : uint8_t { tsLeft, tsCenter, tsRight };
// Corners in the order top-left, top-right, bottom-right, bottom-left.
using TTrapezoid = ui::TPoint[4];

void GetTrapezoidPoints(TTrapezoid& points, const ui::TRect& r, int shortSide, TTrapDirect trapDirection,
                        TDirection direction, TTrapShape shape);
// The part of the trapezoid between slice's edges across the growing direction.
void GetTrapezoidSlice(const TTrapezoid& points, const ui::TRect& slice, TDirection direction,
                       TTrapezoid& slicePoints);
void InflateTrapezoid(TTrapezoid& points, int n);
// A bevel width pixels wide: style 1 raised (highlight right and below), others sunken.
void DrawTrapezoidBorder(ui::TCanvas& canvas, const TTrapezoid& points, int style, int width);

// The parent's background and drawing under control, painted into canvas; with invalidateParent
// a parent that is neither self-drawn nor a form is invalidated as well.
void DrawParentImage(ui::TControl& control, ui::TCanvas& canvas, bool invalidateParent = false);
