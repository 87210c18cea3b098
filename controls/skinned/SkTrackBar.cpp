/*
 * A slider whose thumb stands for a whole number between a minimum and a maximum. Clicks, drags
 * and the wheel all go through SetPosition, which clamps, repaints and fires OnChange. ThumbOffset
 * turns the position into pixels and ValueAt turns pixels back; both rest on TrackExtent, so they
 * have to change together.
 */
#include "controls/skinned/SkTrackBar.h"

#include <algorithm>
#include <cmath>

TSkTrackBar::TSkTrackBar(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    SetBevelOuter(ui::bvNone);
    SetBounds(Left(), Top(), 150, 26);
}

void TSkTrackBar::SetMin(int v)
{
    if (v == min_)
        return;
    min_ = v;
    // min_ is stored first because SetPosition clamps against it: with a maximum of 100, raising
    // the minimum to 20 moves a position of 5 to 20 and fires OnChange.
    if (min_ > position_)
        SetPosition(min_);
    Invalidate();
}

void TSkTrackBar::SetMax(int v)
{
    if (v == max_)
        return;
    max_ = v;
    if (max_ < position_)
        SetPosition(max_);
    Invalidate();
}

void TSkTrackBar::SetPosition(int position)
{
    // Lets an OnChange handler set the current position again without endless recursion.
    if (position == position_)
        return;
    position_ = position < min_ ? min_ : position > max_ ? max_ : position;
    Invalidate();
    Change();
}

void TSkTrackBar::Change()
{
    if (OnChange)
        OnChange(this);
}

void TSkTrackBar::SetOrientation(TTrackBarOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    // Height is passed as the width and Width as the height, so 150 by 26 becomes 26 by 150.
    SetBounds(Left(), Top(), Height(), Width());
}

void TSkTrackBar::SetThumbLength(int length)
{
    if (length == thumbLength_)
        return;
    thumbLength_ = length;
    Invalidate();
}

int TSkTrackBar::TrackExtent() const
{
    // At least 1, even when the thumb is longer than the control, because ValueAt divides by it.
    return std::max((orientation_ == trVertical ? Height() : Width()) - thumbLength_, 1);
}

// Distance of the thumb's leading edge from the track's start (top or left).
int TSkTrackBar::ThumbOffset() const
{
    if (max_ == min_)
        return 0;
    // With a range of 0 to 100, position 25 and extent 140 this gives 35. A vertical bar has its
    // minimum at the bottom, so there the offset from the top is 140 - 35 = 105.
    const int along = static_cast<int>(std::nearbyint(double(position_ - min_) * TrackExtent() / (max_ - min_)));
    return orientation_ == trVertical ? TrackExtent() - along : along;
}

ui::TRect TSkTrackBar::ThumbRect() const
{
    const int offset = ThumbOffset();
    if (orientation_ == trVertical)
        return ui::Rect(0, offset, Width(), offset + thumbLength_);
    return ui::Rect(offset, 0, offset + thumbLength_, Height());
}

int TSkTrackBar::ValueAt(int x, int y) const
{
    const int extent = TrackExtent();
    // Half the thumb is taken off so that its middle follows the pointer. With a thumb of 10 and
    // an extent of 140, x = 40 gives 35 / 140 = 0.25, or 25 in a range of 0 to 100.
    const double along = orientation_ == trVertical ? extent - (y - thumbLength_ / 2.0) : x - thumbLength_ / 2.0;
    const double f = std::clamp(along / extent, 0.0, 1.0);
    return static_cast<int>(std::nearbyint(f * (max_ - min_) + min_));
}

void TSkTrackBar::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseDown(button, shift, x, y);
    if (button != ui::mbLeft)
        return;
    const ui::TRect thumb = ThumbRect();
    if (x >= thumb.Left && x < thumb.Right && y >= thumb.Top && y < thumb.Bottom) {
        dragging_ = true;
        return;
    }
    // A click beside the thumb moves it one page toward the click.
    const bool towardMax = orientation_ == trVertical ? y < thumb.Top : x >= thumb.Right;
    SetPosition(position_ + (towardMax ? pageSize_ : -pageSize_));
}

void TSkTrackBar::MouseMove(ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseMove(shift, x, y);
    if (dragging_)
        SetPosition(ValueAt(x, y));
}

void TSkTrackBar::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft)
        dragging_ = false;
    ui::TCustomPanel::MouseUp(button, shift, x, y);
}

bool TSkTrackBar::MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos)
{
    if (ui::TCustomPanel::MouseWheel(shift, delta, mousePos))
        return true;
    if (delta > 0 && position_ < max_)
        SetPosition(position_ + 1);
    else if (delta < 0 && position_ > min_)
        SetPosition(position_ - 1);
    // Reported as handled even at the end of the range, where nothing moves.
    return true;
}

void TSkTrackBar::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    if (Color() != ui::clNone) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(r);
    }
    // The groove through the middle, then the thumb over it.
    canvas.Brush().SetColor(ui::clBtnShadow);
    // The groove stops half a thumb short of each end, where the thumb's middle rests at the
    // minimum and the maximum.
    if (orientation_ == trVertical)
        canvas.FillRect(ui::Rect(r.Width() / 2 - 2, thumbLength_ / 2, r.Width() / 2 + 2, r.Bottom - thumbLength_ / 2));
    else
        canvas.FillRect(ui::Rect(thumbLength_ / 2, r.Height() / 2 - 2, r.Right - thumbLength_ / 2, r.Height() / 2 + 2));
    const ui::TRect thumb = ThumbRect();
    canvas.Brush().SetColor(dragging_ ? ui::clHighlight : ui::clSilver);
    canvas.FillRect(thumb);
    canvas.Brush().SetColor(ui::clBlack);
    canvas.FrameRect(thumb);
}
