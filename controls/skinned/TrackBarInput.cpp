// The track bar's mouse, keys, wheel, repeat timer and drag hint.
#include "controls/skinned/CustomTrackBar.h"

#include "platform/ui/InvalidateRect.h"
#include "platform/ui/MouseCapture.h"

#include <cmath>

namespace {

// The value nearest v, halves to even, within the 32-bit range.
int RoundToInt(double v)
{
    return int(std::clamp(std::nearbyint(v), double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

// The value whose pointing point (the pointer offset into the thumb) lies at the point, clamped;
// Position when there is no track to move along.
int TCustomTrackBar::ValueAtPoint(int x, int y) const
{
    const int length = TrackLength();
    if (length <= 0)
        return position_;
    const ui::TRect track = GetTrackRect();
    const int pointer = GetPointerOffset();
    const double f = Vertical() ? double(track.Bottom - pointer - y) / length : double(x - track.Left - pointer) / length;
    const int64_t v = std::clamp<int64_t>(RoundToInt(f * double(Range()) + min_), std::min(min_, max_), max_);
    return IsValidPosition(int(v)) ? int(v) : position_;
}

// The value a drag has reached: the position at the press moved by the pointer's travel along the
// track since then, so grabbing the thumb never moves it.
int TCustomTrackBar::DragValue(int x, int y) const
{
    const int length = TrackLength();
    if (length <= 0)
        return position_;
    const int travel = Vertical() ? clickPoint_.Y - y : x - clickPoint_.X;
    const double moved = double(travel) * double(Range()) / length;
    const int64_t v = std::clamp<int64_t>(int64_t(dragStartPosition_) + RoundToInt(moved), std::min(min_, max_), max_);
    return IsValidPosition(int(v)) ? int(v) : position_;
}

void TCustomTrackBar::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseDown(button, shift, x, y);
    if (!Focused() && CanFocus())
        SetFocus();
    const bool onMin = buttons_.Visible() && Contains(GetMinButtonRect(), x, y);
    const bool onMax = buttons_.Visible() && Contains(GetMaxButtonRect(), x, y);
    if (button != ui::mbLeft || IsRatingMode())
        return;
    const bool onThumb = Contains(GetThumbRect(), x, y);
    const ui::TRect track = GetTrackRect();
    if (moveOnClick_ == mcMove && !onThumb && !onMin && !onMax) {
        SetPosition(ValueAtPoint(x, y));
        return;
    }
    if (onThumb && CanStartDrag()) {
        dragging_ = true;
        thumbDown_ = true;
        clickPoint_ = {x, y};
        dragStartPosition_ = position_;
        InvalidateThumb();
    } else if (Contains(ui::Rect(track.Left - 4, track.Top - 4, track.Right + 4, track.Bottom + 4), x, y)
               && CanStartPageStep()) {
        pageRepeat_ = true;
        pageDirection_ = 0;
        clickPoint_ = {x, y};
        PageStepToClick();
        StartRepeatTimer();
    } else if (onMin && !minDown_) {
        minDown_ = true;
        ui::InvalidateRect(this, GetMinButtonRect());
        if (buttons_.RepeatClick())
            StartRepeatTimer();
    } else if (onMax && !maxDown_) {
        maxDown_ = true;
        ui::InvalidateRect(this, GetMaxButtonRect());
        if (buttons_.RepeatClick())
            StartRepeatTimer();
    }
}

void TCustomTrackBar::StartRepeatTimer()
{
    if (!repeatTimer_) {
        repeatTimer_ = new ui::TTimer(this);
        repeatTimer_->OnTimer = [this](ui::TObject*) { RepeatTimerTick(); };
    }
    repeatTimer_->SetEnabled(false);
    repeatTimer_->SetInterval(buttons_.InitRepeatPause());
    repeatTimer_->SetEnabled(true);
}

// One page toward the click point. The walk of one press stops once the thumb covers the point and
// never turns back: below a pixel per unit the thumb would otherwise swing across the point on
// every tick.
void TCustomTrackBar::PageStepToClick()
{
    const ui::TRect thumb = GetThumbRect();
    const int click = Vertical() ? clickPoint_.Y : clickPoint_.X;
    if (Vertical() ? click >= thumb.Top && click < thumb.Bottom : click >= thumb.Left && click < thumb.Right)
        return;
    const ui::TRect track = GetTrackRect();
    const int64_t range = Range();
    const double perUnit = range == 0 ? 0 : double(TrackLength()) / double(range);
    const double along = std::nearbyint((double(position_) - min_) * perUnit);
    const int pointer = GetPointerOffset();
    int direction;
    double distance;
    if (Vertical()) {
        const double edge = track.Bottom - along;
        const double target = edge <= click ? click + pointer : click;
        direction = edge <= click ? -1 : 1;
        distance = std::abs(target - edge);
    } else {
        const double edge = along + track.Left;
        const double target = edge > click ? click - pointer : click;
        direction = edge <= click ? 1 : -1;
        distance = std::abs(target - edge);
    }
    if (distance < perUnit || (pageDirection_ != 0 && direction != pageDirection_))
        return;
    pageDirection_ = direction;
    const int64_t next = int64_t(position_) + int64_t(direction) * pageSize_;
    SetPosition(int(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
}

void TCustomTrackBar::RepeatTimerTick()
{
    repeatTimer_->SetInterval(buttons_.RepeatPause());
    if (ui::GetCaptureControl() != this)
        return;
    if (pageRepeat_)
        PageStepToClick();
    else if (minDown_)
        StepDown();
    else if (maxDown_)
        StepUp();
    else
        repeatTimer_->SetEnabled(false);
}

void TCustomTrackBar::MouseMove(ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseMove(shift, x, y);
    if (IsRatingMode())
        return;
    if (!dragging_) {
        if (buttons_.Visible()) {
            const struct {
                ui::TRect r;
                bool& hot;
                bool& down;
            } ends[] = {{GetMinButtonRect(), minHot_, minDown_}, {GetMaxButtonRect(), maxHot_, maxDown_}};
            for (const auto& end : ends) {
                const bool inside = Contains(end.r, x, y);
                if (inside && !end.hot) {
                    end.hot = true;
                    ui::InvalidateRect(this, end.r);
                } else if (!inside && (end.hot || end.down)) {
                    end.hot = end.down = false;
                    ui::InvalidateRect(this, end.r);
                }
            }
        }
        const bool inThumb = Contains(GetThumbRect(), x, y);
        if (inThumb && !thumbHot_ && CanStartDrag()) {
            thumbHot_ = true;
            InvalidateThumb();
        } else if (!inThumb && (thumbHot_ || thumbDown_)) {
            thumbHot_ = thumbDown_ = false;
            InvalidateThumb();
        }
        return;
    }
    const int value = DragValue(x, y);
    if (value == position_)
        return;
    if (trackHint_ && value != lastHinted_)
        ShowDragHint(value, x, y);
    pageRepeat_ = false;
    SetPosition(value);
}

void TCustomTrackBar::ShowDragHint(int value, int x, int y)
{
    lastHinted_ = value;
    std::string text = std::to_string(value);
    if (OnGetTrackHint)
        OnGetTrackHint(this, value, text);
    hintWindow_->SetColor(ui::clInfoBk);
    const ui::TRect size = hintWindow_->CalcHintRect(0, text);
    const ui::TPoint at = ClientToScreen({x + 10, y});
    hintWindow_->ActivateHint(ui::Bounds(at.X, at.Y, size.Width(), size.Height()), text);
    hintShown_ = true;
}

void TCustomTrackBar::StopRepeat()
{
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
    pageRepeat_ = false;
}

void TCustomTrackBar::HideDragHint()
{
    if (hintShown_) {
        hintWindow_->ReleaseHandle();
        hintShown_ = false;
    }
}

void TCustomTrackBar::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    StopRepeat();
    if (button == ui::mbLeft && IsRatingMode()) {
        const ui::TRect first = RatingCellRect(min_ + 1);
        if (const int cell = RatingCellAt(x, y); cell >= 0)
            SetPosition(cell);
        else if (x < first.Left && first.Left - x < 4 && y >= first.Top && y < first.Bottom)
            SetPosition(min_);
    } else if (button == ui::mbLeft) {
        HideDragHint();
        dragging_ = false;
        if (thumbDown_) {
            thumbDown_ = false;
            if (!Contains(GetThumbRect(), x, y))
                thumbHot_ = false;
            InvalidateThumb();
        }
        if (buttons_.Visible() && minDown_ && Contains(GetMinButtonRect(), x, y)) {
            minDown_ = false;
            ui::InvalidateRect(this, GetMinButtonRect());
            StepDown();
        } else if (buttons_.Visible() && maxDown_ && Contains(GetMaxButtonRect(), x, y)) {
            maxDown_ = false;
            ui::InvalidateRect(this, GetMaxButtonRect());
            StepUp();
        }
    }
    ui::TCustomControl::MouseUp(button, shift, x, y);
}

// A cancelled press ends the drag, the repeat and the pressed looks where they are: no step.
void TCustomTrackBar::MouseCancel(ui::TMouseButton button)
{
    StopRepeat();
    if (button == ui::mbLeft && !IsRatingMode()) {
        HideDragHint();
        dragging_ = thumbDown_ = thumbHot_ = minDown_ = maxDown_ = false;
        Invalidate();
    }
    ui::TCustomControl::MouseCancel(button);
}

void TCustomTrackBar::MouseLeave()
{
    ui::TCustomControl::MouseLeave();
    if (minHot_ || minDown_) {
        minHot_ = minDown_ = false;
        ui::InvalidateRect(this, GetMinButtonRect());
    }
    if (maxHot_ || maxDown_) {
        maxHot_ = maxDown_ = false;
        ui::InvalidateRect(this, GetMaxButtonRect());
    }
    if ((thumbHot_ || thumbDown_) && !dragging_) {
        thumbHot_ = thumbDown_ = false;
        InvalidateThumb();
    }
}

void TCustomTrackBar::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    ui::TCustomControl::KeyDown(key, shift);
    if (shift & ui::ssShift)
        return;
    const auto moveBy = [this](int64_t by) { SetPosition(int(std::clamp<int64_t>(position_ + by, INT32_MIN, INT32_MAX))); };
    switch (key) {
    case ui::VK_PRIOR: moveBy(pageSize_); break;
    case ui::VK_NEXT: moveBy(-int64_t(pageSize_)); break;
    case ui::VK_END: SetPosition(Vertical() ? MinPosition() : MaxPosition()); break;
    case ui::VK_HOME: SetPosition(Vertical() ? MaxPosition() : MinPosition()); break;
    case ui::VK_LEFT:
    case ui::VK_DOWN:
        if (position_ > min_)
            SetPosition(position_ - 1);
        break;
    case ui::VK_UP:
    case ui::VK_RIGHT:
        if (position_ < max_)
            SetPosition(position_ + 1);
        break;
    default: break;
    }
}

bool TCustomTrackBar::MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos)
{
    if (ui::TCustomControl::MouseWheel(shift, delta, mousePos))
        return true;
    if (delta < 0 && position_ > min_)
        SetPosition(position_ - 1);
    else if (delta > 0 && position_ < max_)
        SetPosition(position_ + 1);
    return delta != 0;
}

void TCustomTrackBar::DoEnter()
{
    ui::TCustomControl::DoEnter();
    Invalidate();
}

void TCustomTrackBar::DoExit()
{
    ui::TCustomControl::DoExit();
    Invalidate();
}

void TCustomTrackBar::InvalidateThumb()
{
    ui::InvalidateRect(this, GetThumbRect());
}

