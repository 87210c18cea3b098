/*
 * Draws bitmaps with a key colour left out, tiles and flips them, paints two-colour gradients and
 * computes trapezoid outlines. The keyed copies first stretch the source into a working bitmap and
 * take the mask from that, so picture and mask match pixel for pixel. Gradients are built in an
 * off-screen bitmap from ColorStepper's colours, joined into bands where they run in lines, and
 * then drawn in one go. Trapezoid functions share one corner order, so the points from
 * GetTrapezoidPoints can be passed on to be sliced, inflated or outlined.
 */
#include "controls/framed/FrGrafx.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ParentImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using ui::TBitmap;
using ui::TCanvas;
using ui::TColor;
using ui::TRect;

namespace {

// src of bitmap stretched to a working bitmap of dest's size.
std::unique_ptr<TBitmap> StretchedCopy(TBitmap& bitmap, const TRect& dest, const TRect& src)
{
    // The working bitmap starts at 0,0 whatever dest's position is, so callers address it with a
    // rectangle from the origin. They return early on empty rectangles before coming here.
    auto work = std::make_unique<TBitmap>(dest.Width(), dest.Height());
    work->Canvas().StretchCopy(0, 0, dest.Width(), dest.Height(), bitmap.Canvas(), src.Left, src.Top,
                               src.Width(), src.Height());
    return work;
}

// Walks r from its top-left in tiles of the bitmap's size, the last ones cut to what is left.
void ForEachTile(TBitmap& bitmap, const TRect& r, const std::function<void(const TRect&)>& tile)
{
    // An empty bitmap would give a step of zero and loops that do not advance. A bitmap 10 wide
    // over a width of 25 gives tiles of 10, 10 and 5.
    if (bitmap.Empty())
        return;
    for (int y = r.Top; y < r.Bottom; y += bitmap.Height())
        for (int x = r.Left; x < r.Right; x += bitmap.Width())
            tile(ui::Rect(x, y, std::min(x + bitmap.Width(), r.Right), std::min(y + bitmap.Height(), r.Bottom)));
}

} // namespace

void DrawTransparentStretch(TCanvas& canvas, TBitmap& bitmap, const TRect& dest, TColor transparentColor,
                            const TRect& src)
{
    if (dest.IsEmpty() || src.IsEmpty())
        return;
    auto work = StretchedCopy(bitmap, dest, src);
    auto mask = work->Mask(transparentColor);
    canvas.MaskedStretchCopy(dest, work->Canvas(), ui::Rect(0, 0, dest.Width(), dest.Height()), *mask);
}

void DrawFullTransparentBitmap(TCanvas& canvas, TBitmap& bitmap, const TRect& dest, TColor transparentColor,
                               const TRect& src)
{
    if (dest.IsEmpty() || src.IsEmpty())
        return;
    auto work = StretchedCopy(bitmap, dest, src);
    auto mask = work->Mask(transparentColor);
    const TRect whole = ui::Rect(0, 0, dest.Width(), dest.Height());
    // A black key needs no such step, because its pixels already add nothing when OR-ed in.
    if (ui::ColorToRGB(transparentColor) != ui::clBlack) {
        // Key pixels made black, so that OR-ing the picture in leaves the canvas there.
        TBitmap inverse(dest.Width(), dest.Height());
        // The inverted mask is black at the key pixels and white elsewhere, so the AND below
        // blackens the key and leaves the rest of the picture alone.
        inverse.Canvas().SetCopyMode(ui::cmNotSrcCopy);
        inverse.Canvas().CopyRect(whole, mask->Canvas(), whole);
        work->Canvas().SetCopyMode(ui::cmSrcAnd);
        work->Canvas().CopyRect(whole, inverse.Canvas(), whole);
    }
    const ui::TCopyMode mode = canvas.CopyMode();
    // The mask is white at the key pixels: AND keeps the canvas there and blackens it elsewhere,
    // and OR then puts the picture into the black part. The other order would blacken the picture
    // just drawn.
    canvas.SetCopyMode(ui::cmSrcAnd);
    canvas.CopyRect(dest, mask->Canvas(), whole);
    canvas.SetCopyMode(ui::cmSrcPaint);
    canvas.CopyRect(dest, work->Canvas(), whole);
    canvas.SetCopyMode(mode);
}

void DrawFullTransparentBitmap(TCanvas& canvas, TBitmap& bitmap, const TRect& dest, TColor transparentColor)
{
    DrawFullTransparentBitmap(canvas, bitmap, dest, transparentColor,
                              ui::Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void DrawTiledTransparent(TCanvas& canvas, TBitmap& bitmap, const TRect& dest, TColor transparentColor)
{
    ForEachTile(bitmap, dest, [&](const TRect& t) {
        // The source rectangle has the tile's own size, so a cut tile at the edge is cropped and
        // not squeezed.
        DrawFullTransparentBitmap(canvas, bitmap, t, transparentColor, ui::Rect(0, 0, t.Width(), t.Height()));
    });
}

void TileBitmap(TCanvas& canvas, TBitmap& bitmap, const TRect& r)
{
    ForEachTile(bitmap, r, [&](const TRect& t) {
        canvas.CopyRect(t, bitmap.Canvas(), ui::Rect(0, 0, t.Width(), t.Height()));
    });
}

void FlipBitmapVertical(TBitmap& bitmap)
{
    const TRect whole = ui::Rect(0, 0, bitmap.Width(), bitmap.Height());
    TBitmap flipped(bitmap.Width(), bitmap.Height());
    // A negative height starting at the last row writes upwards, so row 0 lands on row Height() -
    // 1. A second bitmap is needed because copying in place would overwrite rows not yet read.
    flipped.Canvas().StretchCopy(0, bitmap.Height() - 1, bitmap.Width(), -bitmap.Height(), bitmap.Canvas(), 0, 0,
                                 bitmap.Width(), bitmap.Height());
    const ui::TCopyMode mode = bitmap.Canvas().CopyMode();
    // The copy back must replace the pixels, whatever copy mode the caller had left on this
    // canvas; that mode is put back afterwards.
    bitmap.Canvas().SetCopyMode(ui::cmSrcCopy);
    bitmap.Canvas().CopyRect(whole, flipped.Canvas(), whole);
    bitmap.Canvas().SetCopyMode(mode);
}

// ---- gradient ----

namespace {

// The colour at step i of n from a to b: each channel in 16.16 fixed point, difference * 65536 /
// steps per step, rounded to whole channel values.
class ColorStepper {
public:
    ColorStepper(TColor a, TColor b, int steps)
    {
        const TColor ca = ui::ColorToRGB(a), cb = ui::ColorToRGB(b);
        const int from[3] = {ui::GetRValue(ca), ui::GetGValue(ca), ui::GetBValue(ca)};
        const int to[3] = {ui::GetRValue(cb), ui::GetGValue(cb), ui::GetBValue(cb)};
        for (int c = 0; c < 3; ++c) {
            // From 0 to 255 in 2 steps the increment is 127.5 in fixed point, and At(1) rounds it
            // to 128. With no steps the increment stays zero and every position has the start
            // colour.
            start_[c] = int64_t(from[c]) << 16;
            inc_[c] = steps > 0 ? (int64_t(to[c] - from[c]) << 16) / steps : 0;
        }
    }
    TColor At(int i) const
    {
        int v[3];
        // Adding 0x8000, half a unit, before the shift rounds to the nearest value; the clamp
        // keeps a channel within a byte.
        for (int c = 0; c < 3; ++c)
            v[c] = int(std::clamp<int64_t>((start_[c] + inc_[c] * i + 0x8000) >> 16, 0, 255));
        return ui::RGB(v[0], v[1], v[2]);
    }

private:
    int64_t start_[3] = {};
    int64_t inc_[3] = {};
};

// Paints count positions (columns or rows) from first, position i in colour(i), as bands of one
// colour at least minBand positions wide.
void Bands(int count, int minBand, const std::function<TColor(int)>& colour,
           const std::function<void(int from, int to, TColor c)>& fill)
{
    // A colour change that comes too early is passed over, and the band runs on until it is wide
    // enough and the colour still differs. With minBand 3, the colours A A B C C C give A for 0 to
    // 3 and C for 3 to 6, and B is not painted. The last band may be narrower. colour(0) is read
    // at once, so count must be at least 1.
    int from = 0;
    TColor current = colour(0);
    for (int i = 1; i <= count; ++i) {
        const TColor next = i < count ? colour(i) : current;
        if (i == count || (next != current && i - from >= minBand)) {
            fill(from, i, current);
            from = i;
            current = next;
        }
    }
}

// From start at position 0 to stop at position mid, and back to start at count - 1.
TColor CenterColour(const ColorStepper& in, const ColorStepper& out, int mid, int count, int i)
{
    // For count 10 and mid 5, position 5 is the stop colour, position 6 is out.At(3) and position
    // 9 is out.At(0), the start colour again.
    return i <= mid ? in.At(i) : out.At(count - 1 - i);
}

void FillSolid(TCanvas& canvas, const TRect& r, TColor c)
{
    canvas.Brush().SetColor(c);
    canvas.FillRect(r);
}

// Concentric rectangles from the quarter's corner to its centre, mirrored into the other three.
void PaintBox(TBitmap& bmp, TGradientDirection direction, TColor start, TColor stop)
{
    TCanvas& canvas = bmp.Canvas();
    const int w = bmp.Width(), h = bmp.Height();
    // Rounded up so that the middle column and row of an odd size belong to the painted quarter.
    const int qw = (w + 1) / 2, qh = (h + 1) / 2;
    int hw = w / 2, hh = h / 2;
    // Stopping short of the centre leaves a larger core in the stop colour: at a width of 100 the
    // last rectangle starts at 25 and, once mirrored, reaches to 75.
    if (direction == gdHorizontalBox || direction == gdBigSquareBox)
        hw -= w / 4;
    if (direction == gdVerticalBox || direction == gdBigSquareBox)
        hh -= h / 4;
    if (direction == gdHorizontalBox || direction == gdSquareBox)
        FillSolid(canvas, ui::Rect(0, 0, w, h), start);
    // The longer axis moves one pixel per step and the shorter one a fraction, so both arrive at
    // their ends together.
    const int steps = std::max(hw, hh);
    const ColorStepper colours(start, stop, steps);
    const int64_t dx = steps > 0 ? (int64_t(hw) << 16) / steps : 0;
    const int64_t dy = steps > 0 ? (int64_t(hh) << 16) / steps : 0;
    // Each rectangle covers the inner part of the one before, which leaves a ring of the earlier
    // colour; the order must run from outside in.
    for (int i = 0; i <= steps; ++i)
        FillSolid(canvas, ui::Rect(int((dx * i) >> 16), int((dy * i) >> 16), qw, qh), colours.At(i));
    // The left quarter is mirrored to the right first, because the second copy mirrors the full
    // width of the top half downwards.
    canvas.StretchCopy(w - 1, 0, -qw, qh, canvas, 0, 0, qw, qh);
    canvas.StretchCopy(0, h - 1, w, -qh, canvas, 0, 0, w, qh);
}

// Bands across the diagonal: position along it from the start corner, in pixel steps.
void PaintDiagonal(TBitmap& bmp, bool up, TColor start, TColor stop)
{
    TCanvas& canvas = bmp.Canvas();
    const int w = bmp.Width(), h = bmp.Height();
    // The value of along at the far corner, so along / span is the share of the way across. It is
    // zero for a single pixel, which the lambda checks before dividing.
    const int64_t span = int64_t(w - 1) * w + int64_t(h - 1) * h;
    const int steps = w + h - 2;
    const ColorStepper colours(start, stop, steps);
    for (int y = 0; y < h; ++y) {
        // Going up, rows are counted from the bottom, which puts the start colour in the
        // bottom-left corner.
        const int dy = up ? h - 1 - y : y;
        Bands(w, 1, [&](int x) {
            const int64_t along = int64_t(x) * w + int64_t(dy) * h;
            // Doubling and adding span rounds to the nearest step. For a 3 by 3 bitmap span is 12
            // and steps is 4; the centre has along 6, and (48 + 12) / 24 gives step 2, halfway.
            return colours.At(span > 0 ? int((along * steps * 2 + span) / (span * 2)) : 0);
        }, [&](int from, int to, TColor c) { FillSolid(canvas, ui::Rect(from, y, to, y + 1), c); });
    }
}

} // namespace

void PaintGradient(TCanvas& canvas, const TRect& r, TGradientDirection direction, TColor startColor,
                   TColor stopColor, int steps)
{
    // A rectangle with swapped edges is accepted: its size is taken as absolute here and the
    // result is drawn at the smaller coordinates.
    const int w = std::abs(r.Width()), h = std::abs(r.Height());
    if (w == 0 || h == 0)
        return;
    TBitmap bmp(w, h);
    TCanvas& c = bmp.Canvas();
    // Up to 8, steps is the band width itself, at least 1. Above that, more steps give narrower
    // bands: 16 gives 16, 64 gives 4 and 256 gives 1. Boxes and diagonals do not use it.
    const int minBand = steps <= 8 ? std::max(steps, 1) : 1 + 255 / steps;
    const bool box = direction == gdHorizontalBox || direction == gdVerticalBox || direction == gdSquareBox
                     || direction == gdBigSquareBox;
    // Equal colours need no gradient, and a box this small is filled with the start colour alone.
    if (ui::ColorToRGB(startColor) == ui::ColorToRGB(stopColor) || (box && (w < 5 || h <= 4))) {
        FillSolid(c, ui::Rect(0, 0, w, h), startColor);
    } else if (box) {
        PaintBox(bmp, direction, startColor, stopColor);
    } else if (direction == gdDiagonalUp || direction == gdDiagonalDown) {
        PaintDiagonal(bmp, direction == gdDiagonalUp, startColor, stopColor);
    } else {
        const bool across = direction == gdHorizontalEnd || direction == gdHorizontalCenter;
        const int count = across ? w : h;
        const auto fill = [&](int from, int to, TColor col) {
            FillSolid(c, across ? ui::Rect(from, 0, to, h) : ui::Rect(0, from, w, to), col);
        };
        if (direction == gdHorizontalEnd || direction == gdVerticalEnd) {
            // One step fewer than positions, so the first has the start colour and the last the
            // stop colour.
            const ColorStepper colours(startColor, stopColor, count - 1);
            Bands(count, minBand, [&](int i) { return colours.At(i); }, fill);
        } else {
            const int mid = count / 2;
            const ColorStepper in(startColor, stopColor, mid), out(startColor, stopColor, count - 1 - mid);
            Bands(count, minBand, [&](int i) { return CenterColour(in, out, mid, count, i); }, fill);
        }
    }
    canvas.Draw(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), bmp);
}

// ---- trapezoid ----

void GetTrapezoidPoints(TTrapezoid& p, const TRect& r, int shortSide, TTrapDirect trapDirection,
                        TDirection direction, TTrapShape shape)
{
    // The growth starts at the long end for tdLargeToSmall, so with dirUp the short side is on top
    // and with dirDown at the bottom. The short side is limited to the side it lies on. For a side
    // of 100, a short side of 40 and tsCenter, the offset is 30 and the short side runs from 30 to
    // 70.
    const bool vertical = direction == dirUp || direction == dirDown;
    const int side = vertical ? r.Width() : r.Height();
    const int s = std::min(side, shortSide);
    const int offset = shape == tsLeft ? 0 : shape == tsCenter ? (side - s) / 2 : side - s;
    if (vertical) {
        const bool shortOnTop = (trapDirection == tdLargeToSmall) == (direction == dirUp);
        const int a = r.Left + offset, b = a + s;
        if (shortOnTop) {
            p[0] = {a, r.Top}; p[1] = {b, r.Top}; p[2] = {r.Right, r.Bottom}; p[3] = {r.Left, r.Bottom};
        } else {
            p[0] = {r.Left, r.Top}; p[1] = {r.Right, r.Top}; p[2] = {b, r.Bottom}; p[3] = {a, r.Bottom};
        }
        return;
    }
    const bool shortOnRight = (trapDirection == tdLargeToSmall) == (direction == dirRight);
    const int a = r.Top + offset, b = a + s;
    if (shortOnRight) {
        p[0] = {r.Left, r.Top}; p[1] = {r.Right, a}; p[2] = {r.Right, b}; p[3] = {r.Left, r.Bottom};
    } else {
        p[0] = {r.Left, a}; p[1] = {r.Right, r.Top}; p[2] = {r.Right, r.Bottom}; p[3] = {r.Left, b};
    }
}

namespace {

// The coordinate across the line through a and b where the other coordinate is at (truncated).
int Cut(int ax, int ay, int bx, int by, int at)
{
    // Without extent along the axis there is no slope to divide by, so the second point's
    // coordinate is used. Otherwise an edge from (20, 0) to (0, 40) cut at 20 gives 10.
    if (by == ay)
        return bx;
    return int(std::trunc(bx - double(bx - ax) / double(by - ay) * double(by - at)));
}

} // namespace

void GetTrapezoidSlice(const TTrapezoid& p, const TRect& slice, TDirection direction, TTrapezoid& out)
{
    // Vertical directions use just the slice's top and bottom; its left and right are ignored,
    // since the slanted edges supply them.
    if (direction == dirUp || direction == dirDown) {
        const auto left = [&](int y) { return Cut(p[0].X, p[0].Y, p[3].X, p[3].Y, y); };
        const auto right = [&](int y) { return Cut(p[1].X, p[1].Y, p[2].X, p[2].Y, y); };
        out[0] = {left(slice.Top), slice.Top};
        out[1] = {right(slice.Top), slice.Top};
        out[2] = {right(slice.Bottom), slice.Bottom};
        out[3] = {left(slice.Bottom), slice.Bottom};
        return;
    }
    // X and Y are swapped in these calls, because here the position is along X and the result is a
    // Y.
    const auto top = [&](int x) { return Cut(p[0].Y, p[0].X, p[1].Y, p[1].X, x); };
    const auto bottom = [&](int x) { return Cut(p[3].Y, p[3].X, p[2].Y, p[2].X, x); };
    out[0] = {slice.Left, top(slice.Left)};
    out[1] = {slice.Right, top(slice.Right)};
    out[2] = {slice.Right, bottom(slice.Right)};
    out[3] = {slice.Left, bottom(slice.Left)};
}

void InflateTrapezoid(TTrapezoid& p, int n)
{
    // Each corner moves n outwards on both axes; a negative n shrinks the shape.
    p[0] = {p[0].X - n, p[0].Y - n};
    p[1] = {p[1].X + n, p[1].Y - n};
    p[2] = {p[2].X + n, p[2].Y + n};
    p[3] = {p[3].X - n, p[3].Y + n};
}

void DrawTrapezoidBorder(TCanvas& canvas, const TTrapezoid& p, int style, int width)
{
    ui::TPen saved;
    saved.Assign(canvas.Pen());
    const TColor c1 = style == 1 ? ui::clBtnHighlight : ui::clBtnShadow;
    const TColor c2 = style == 1 ? ui::clBtnShadow : ui::clBtnHighlight;
    canvas.Pen().SetWidth(1);
    for (int i = 0; i < width; ++i) {
        canvas.Pen().SetColor(c1);
        // The right and bottom edges are exclusive, hence the extra 1, and each pass lies one
        // pixel further in. The line goes down the right side and along the bottom in c1, then
        // continues from there up the left and across the top in c2.
        canvas.MoveTo(p[1].X - i - 1, p[1].Y + i);
        canvas.LineTo(p[2].X - i - 1, p[2].Y - i - 1);
        canvas.LineTo(p[3].X + i, p[3].Y - i - 1);
        canvas.Pen().SetColor(c2);
        canvas.LineTo(p[0].X + i, p[0].Y + i);
        canvas.LineTo(p[1].X - i - 1, p[1].Y + i);
    }
    canvas.Pen().Assign(saved);
}

void DrawParentImage(ui::TControl& control, TCanvas& canvas, bool invalidateParent)
{
    ui::TWinControl* parent = control.Parent();
    if (!parent)
        return;
    ui::PaintParentImage(control, canvas);
    if (invalidateParent && !ui::Is<ui::TCustomControl>(parent) && !ui::Is<ui::TForm>(parent))
        parent->Invalidate();
}
