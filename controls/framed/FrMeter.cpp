/*
 * Keeps a level between two limits and turns it into pixels. The setters hold min_ below max_ and
 * value_ within them, then repaint. Paint clears an off-screen bitmap, works out the rectangle r
 * and, for that shape, the trapezoid, hands both to PaintLeds or PaintBar, and copies the bitmap
 * to the control last. Both painters divide by max_ - min_, so the limits must never meet, and
 * both work in the bitmap's coordinates, not the control's.
 */
#include "controls/framed/FrMeter.h"

#include <algorithm>
#include <string>

TFrMeter::TFrMeter(ui::TComponent* owner) : TFrBorder(owner)
{
    opaque_ = true;
    SetOpaque(true);
    SetBorderOuter(fsStatus);
    SetBounds(Left(), Top(), 150, 30);
}

void TFrMeter::SetMin(int v)
{
    // Stops one short of max_, so the range is at least 1: with max_ 100, a call with 150 stores
    // 99, and value_ is then pulled up into 99 .. 100.
    v = std::min(v, max_ - 1);
    if (v == min_)
        return;
    min_ = v;
    value_ = std::clamp(value_, min_, max_);
    Repaint();
}

void TFrMeter::SetMax(int v)
{
    v = std::max(v, min_ + 1);
    if (v == max_)
        return;
    max_ = v;
    value_ = std::clamp(value_, min_, max_);
    Repaint();
}

void TFrMeter::SetValue(int v)
{
    if (v == value_)
        return;
    v = std::clamp(v, min_, max_);
    // Compared again after clamping: at 100 of 100, a report of 250 becomes 100 and costs no
    // repaint.
    if (v == value_)
        return;
    value_ = v;
    Repaint();
}

void TFrMeter::SetBitmap(ui::TBitmap& bitmap)
{
    bitmap_.Assign(bitmap);
    Repaint();
}

uint8_t TFrMeter::SegCount(int group) const
{
    return group >= 0 && group < 3 ? segCount_[group] : 0;
}

void TFrMeter::SetSegCount(int group, uint8_t count)
{
    if (group >= 0 && group < 3)
        Set(segCount_[group], count);
}

ui::TColor TFrMeter::SegColor(int group) const
{
    return group >= 0 && group < 3 ? segColor_[group] : ui::clNone;
}

void TFrMeter::SetSegColor(int group, ui::TColor color)
{
    if (group >= 0 && group < 3)
        Set(segColor_[group], color);
}

void TFrMeter::Paint()
{
    if (Width() < 4 || Height() < 4)
        return;
    const bool trapezoidal = meterShape_ == msTrapezoidal;
    if (!trapezoidal)
        PaintBorder();
    const ui::TRect interior = InteriorRect();
    const ui::TRect area = trapezoidal ? ClientRect() : interior;
    ui::TBitmap bmp(area.Width(), area.Height());
    ui::TCanvas& canvas = bmp.Canvas();
    canvas.Font().Assign(Font());
    canvas.Brush().SetColor(trapezoidal ? ui::clBtnFace : backColor_);
    canvas.FillRect(ui::Rect(0, 0, area.Width(), area.Height()));
    // Starts one pixel outside the bitmap at the left and top; for a 146 x 26 interior r is (-1,
    // -1, 146, 26), and what falls outside is cut off.
    ui::TRect r = ui::Rect(-1, -1, area.Width(), area.Height());
    TTrapezoid trapezoid;
    if (trapezoidal) {
        r = ui::Rect(0, 0, area.Width(), area.Height());
        GetTrapezoidPoints(trapezoid, r, trapezoidMin_, trapezoidDir_, direction_, trapezoidShape_);
        if (BorderOuter() == fsLowered || BorderOuter() == fsRaised) {
            if (ui::ColorToRGB(backColor_) != ui::ColorToRGB(ui::clBtnFace)) {
                canvas.Brush().SetColor(backColor_);
                canvas.Pen().SetColor(backColor_);
                canvas.Polygon(trapezoid, 4);
            }
            DrawTrapezoidBorder(canvas, trapezoid, BorderOuter() == fsRaised ? 1 : 0, BevelWidth());
            // The trapezoid and r shrink by the same bevel, so slices taken along r still match
            // the shape and leave its border uncovered.
            InflateTrapezoid(trapezoid, -BevelWidth());
            r = ui::Rect(r.Left + BevelWidth(), r.Top + BevelWidth(), r.Right - BevelWidth(), r.Bottom - BevelWidth());
        }
    }
    if (meterType_ == mtLED)
        PaintLeds(canvas, r, trapezoidal ? &trapezoid : nullptr);
    else
        PaintBar(canvas, r, trapezoidal ? &trapezoid : nullptr);
    Canvas().Draw(area.Left, area.Top, bmp);
}

void TFrMeter::PaintLeds(ui::TCanvas& canvas, ui::TRect r, const TTrapezoid* trapezoid)
{
    const int n = segCount_[0] + segCount_[1] + segCount_[2];
    if (n == 0)
        return;
    const int s = segSpacing_;
    r = ui::Rect(r.Left + s + 1, r.Top + s, r.Right - s - 1, r.Bottom - s);
    TTrapezoid shape;
    if (trapezoid) {
        std::copy(*trapezoid, *trapezoid + 4, shape);
        InflateTrapezoid(shape, -s);
    }
    const bool vertical = direction_ == dirUp || direction_ == dirDown;
    // N - 2 spacings: the column reaches one spacing beyond the rectangle.
    const int size = ((vertical ? r.Height() : r.Width()) - (n - 2) * s) / n;
    // Rounds down: 10 LEDs at 59 of 0 .. 100 give 590 / 100 = 5 lit, and the last one lights only
    // at max_.
    const int lit = n * (value_ - min_) / (max_ - min_);
    for (int i = 0; i < n; ++i) {
        // Groups follow the direction of growth: counts 5, 3, 2 put LEDs 0 to 4 in group 0, 5 to 7
        // in group 1, and 8 and 9 in group 2.
        const int group = i < segCount_[0] ? 0 : i < segCount_[0] + segCount_[1] ? 1 : 2;
        const int along = i * (size + s);
        ui::TRect led = r;
        switch (direction_) {
        case dirUp: led.Top = r.Bottom - along - size; led.Bottom = led.Top + size; break;
        case dirDown: led.Top = r.Top + along; led.Bottom = led.Top + size; break;
        case dirLeft: led.Left = r.Right - along - size; led.Right = led.Left + size; break;
        case dirRight: led.Left = r.Left + along; led.Right = led.Left + size; break;
        }
        canvas.Brush().SetColor(i < lit ? segColor_[group] : segOffColor_);
        if (trapezoid) {
            TTrapezoid slice;
            GetTrapezoidSlice(shape, led, direction_, slice);
            canvas.Pen().SetColor(ui::clBlack);
            canvas.Polygon(slice, 4);
        } else {
            canvas.FillRect(ui::Rect(led.Left, led.Top + 1, led.Right, led.Bottom));
        }
    }
}

void TFrMeter::PaintBar(ui::TCanvas& canvas, ui::TRect r, const TTrapezoid* trapezoid)
{
    const int range = max_ - min_, v = value_ - min_;
    ui::TRect bar = r;
    // The moving edge is scaled by r's far coordinate, not its length, then clamped into r.
    // Growing right with r from -1 to 146, 50 of 100 gives 50 * 146 / 100 = 73; with r.Left at 2,
    // a result of 1 is raised to 2 and the bar is empty.
    switch (direction_) {
    case dirUp: bar.Top = std::clamp(r.Bottom + r.Top - v * r.Bottom / range, r.Top, r.Bottom); break;
    case dirDown: bar.Bottom = std::clamp(v * r.Bottom / range, r.Top, r.Bottom); break;
    case dirLeft: bar.Left = std::clamp(r.Right + r.Left - v * r.Right / range, r.Left, r.Right); break;
    case dirRight: bar.Right = std::clamp(v * r.Right / range, r.Left, r.Right); break;
    }
    TTrapezoid slice;
    if (trapezoid)
        GetTrapezoidSlice(*trapezoid, bar, direction_, slice);
    if (!bitmap_.Empty()) {
        // At v 0 the slice has no length, but a polygon's outline would still leave a line, so
        // nothing is drawn.
        if (trapezoid && v > 0) {
            // Clipped to the trapezoid's slice by a mask of it.
            ui::TBitmap tiles(r.Width(), r.Height());
            TileBitmap(tiles.Canvas(), bitmap_, ui::Rect(0, 0, r.Width(), r.Height()));
            ui::TBitmap shape(r.Width(), r.Height());
            shape.Canvas().Brush().SetColor(ui::clBlack);
            shape.Canvas().FillRect(ui::Rect(0, 0, r.Width(), r.Height()));
            shape.Canvas().Brush().SetColor(ui::clWhite);
            shape.Canvas().Pen().SetColor(ui::clWhite);
            // slice is in the coordinates of canvas, while this bitmap begins at r's corner. The
            // origin moves only after the black fill, which has to cover the whole bitmap.
            shape.Canvas().SetOrigin(-r.Left, -r.Top);
            shape.Canvas().Polygon(slice, 4);
            auto mask = shape.Mask(ui::clBlack);
            canvas.MaskedStretchCopy(r, tiles.Canvas(), ui::Rect(0, 0, r.Width(), r.Height()), *mask);
        } else if (!trapezoid) {
            TileBitmap(canvas, bitmap_, bar);
        }
    } else {
        canvas.Brush().SetColor(barColor_);
        canvas.Brush().SetStyle(brushStyle_);
        canvas.Pen().SetColor(barColor_);
        if (trapezoid) {
            if (v > 0)
                canvas.Polygon(slice, 4);
        } else if (brushStyle_ == ui::bsSolid) {
            canvas.FillRect(bar);
        } else {
            canvas.Rectangle(bar);
        }
        canvas.Brush().SetStyle(ui::bsSolid);
    }
    // The raised edge needs more than two bevels each way: with a bevel of 2, a bar under 5 pixels
    // long or thick stays flat.
    if (meterType_ == mtBar3D && 2 * BevelWidth() < bar.Width() && 2 * BevelWidth() < bar.Height()) {
        if (trapezoid)
            DrawTrapezoidBorder(canvas, slice, 1, BevelWidth());
        else
            DrawFrameRings(canvas, bar, ui::clBtnHighlight, ui::clBtnShadow, BevelWidth(), AllSides);
    }
    // Reached for bars only, so an LED column carries no text. The clear brush keeps the bar
    // visible behind the digits.
    if (showPercent_) {
        canvas.Brush().SetStyle(ui::bsClear);
        const ui::TRect client = InteriorRect();
        DrawCenteredString(canvas, std::to_string(Percent()) + "%", ui::Rect(0, 0, client.Width(), client.Height()));
        canvas.Brush().SetStyle(ui::bsSolid);
    }
}
