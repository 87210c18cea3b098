// The track bar's properties, geometry and Position rules.
#include "controls/skinned/CustomTrackBar.h"

#include "controls/skinned/TrackBarDrawing.h"
#include "platform/ui/InvalidateRect.h"

#include <algorithm>

namespace {

// The value that Exists tests for. Geometry methods return it for a part that is not there, so a
// caller checks with Exists before using an edge.
const ui::TRect Missing{-1, -1, -1, -1};

ui::TRect Grown(const ui::TRect& r, int by)
{
    return ui::Rect(r.Left - by, r.Top - by, r.Right + by, r.Bottom + by);
}

} // namespace

TCustomTrackBar::TCustomTrackBar(ui::TComponent* owner)
    : ui::TCustomControl(owner), thumb_(this), buttons_(this), hintWindow_(std::make_unique<TTrackHintWindow>(nullptr))
{
    CreateSurface();
    SetColor(ui::clNone);
    SetBounds(Left(), Top(), 150, 26);
    // A press of any button takes the focus itself (MouseDown); Tab reaches the bar while TabStop.
    SetClickFocus(false);
    SetTabStop(true);
    SetDoubleClicks(false);
    MeasureTickText();
    // The slider is not in this list because Slider() creates it on demand and hooks up its
    // OnChange itself.
    for (TTrackBarPart* part : std::initializer_list<TTrackBarPart*>{&thumb_, &buttons_, &trackLabel_})
        part->OnChange = [this](ui::TObject*) { PartChanged(); };
    // A new tick font changes the height of the tick text, which the tick rectangles are built on,
    // so it is measured again before the repaint.
    tickMark_.OnChange = [this](ui::TObject*) {
        MeasureTickText();
        PartChanged();
    };
    for (TSkPicture* p : {&backGround_, &backGroundDisabled_, &rateActive_, &rateInActive_})
        p->OnChange = [this](ui::TObject*) { Invalidate(); };
}

TCustomTrackBar::~TCustomTrackBar() = default;

TTrackBarSlider& TCustomTrackBar::Slider() const
{
    // Made on first use, so a derived class's CreateSlider is the one that runs.
    if (!slider_) {
        slider_ = CreateSlider();
        slider_->OnChange = [this](ui::TObject*) { const_cast<TCustomTrackBar*>(this)->PartChanged(); };
    }
    return *slider_;
}

std::unique_ptr<TTrackBarSlider> TCustomTrackBar::CreateSlider() const
{
    return std::make_unique<TTrackBarSlider>(const_cast<TCustomTrackBar*>(this));
}

void TCustomTrackBar::PartChanged()
{
    Invalidate();
}

// Sets the depth that the tick rectangles reserve for text. "gh" has both an ascender and a
// descender, so its height stands for any label; the width is not used. A measured height of 13
// gives 13 + 2 * 2 = 17.
void TCustomTrackBar::MeasureTickText()
{
    int width = 0, height = 0;
    SkTrackBar::MeasureText(Canvas(), tickMark_.Font(), "gh", width, height);
    tickTextHeight_ = height + 2 * TickTextGap;
}

void TCustomTrackBar::SetTickImages(ui::TCustomImageList* v)
{
    if (v == tickImages_)
        return;
    Follow(tickImages_, v);
    Invalidate();
}

void TCustomTrackBar::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TCustomControl::Notification(component, operation);
    // The bar does not own the image list. Clearing the pointer here keeps later painting from
    // reaching a destroyed list.
    if (operation == ui::opRemove && component == tickImages_) {
        tickImages_ = nullptr;
        Invalidate();
    }
}

// Loading can change the tick font and the part pictures, so the sizes derived from them are taken
// again once it is done.
void TCustomTrackBar::Loaded()
{
    ui::TCustomControl::Loaded();
    MeasureTickText();
    buttons_.AdoptPictureSize();
    thumb_.AdoptPictureSize();
}

// ---- range and position ----

void TCustomTrackBar::SetMin(int v)
{
    if (v == min_)
        return;
    // The new limit is stored first because SetPosition clamps against it. With Position 3,
    // raising Min from 0 to 5 moves Position to 5 and fires OnChange. Max is not adjusted: a Min
    // of 20 over a Max of 10 leaves Position at 10.
    min_ = v;
    if (min_ > position_)
        SetPosition(min_);
    Invalidate();
}

void TCustomTrackBar::SetMax(int v)
{
    if (v == max_)
        return;
    max_ = v;
    if (max_ < position_)
        SetPosition(max_);
    Invalidate();
}

void TCustomTrackBar::SetOrientation(TTrackBarOrientation v)
{
    if (v == orientation_)
        return;
    orientation_ = v;
    // Turning the bar swaps its width and height, so 150 by 26 becomes 26 by 150. While loading,
    // the bounds are left as they are. The equality test above keeps a repeated assignment from
    // swapping them back.
    if (!Loading())
        SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TCustomTrackBar::SetPosition(int v)
{
    if (v == position_)
        return;
    // Min first, then Max: with Max below Min every value ends at Max.
    v = std::min(std::max(v, min_), max_);
    // The thumb rectangle follows from position_, so the old one must be taken before the
    // assignment and the new one after it.
    const ui::TRect oldThumb = GetThumbRect();
    const int old = position_;
    position_ = v;
    const ui::TRect newThumb = GetThumbRect();
    if (IsRatingMode()) {
        // Repaints the cells between the two values, both included: going from 3 to 5 covers 3, 4
        // and 5. Values up to Min have no cell, so a missing rectangle there does not end the
        // loop.
        for (int cell = std::min(old, v); cell <= std::max(old, v); ++cell)
            if (const ui::TRect r = RatingCellRect(cell); Exists(r))
                ui::InvalidateRect(this, r);
            else if (cell > min_)
                break;  // the cells past this one do not exist either
    } else {
        ui::InvalidateRect(this, Grown(oldThumb, 1));
        ui::InvalidateRect(this, Grown(newThumb, 1));
        // A completed part with its own colour or picture changes length with the thumb, so the
        // whole groove is repainted and not just the two thumb areas.
        if (Slider().ColorCompleted() != ui::clNone || !Slider().PictureCompleted().Empty())
            ui::InvalidateRect(this, GetSliderRect());
        // Tick images drawn just at the thumb lie outside its rectangle, so the full depth of the
        // track is repainted at both the old and the new place.
        if (tickMark_.ShowImageAtThumbOnly()) {
            const ui::TRect track = GetTrackRect();
            for (const ui::TRect& t : {oldThumb, newThumb})
                ui::InvalidateRect(this, Vertical() ? ui::Rect(track.Left, t.Top, track.Right, t.Bottom)
                                                    : ui::Rect(t.Left, track.Top, t.Right, track.Bottom));
        }
        InvalidateTrackLabel();
    }
    // Runs last, so a handler already reads the new Position.
    Change();
}

void TCustomTrackBar::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomTrackBar::StepDown()
{
    // The test keeps a step at the limit from firing OnChange. The 64-bit difference cannot wrap,
    // and SetPosition clamps the rest: Position 3 with a Step of 5 and Min 0 passes -2 and ends at
    // 0.
    if (position_ > min_)
        SetPosition(int(std::max<int64_t>(int64_t(position_) - buttons_.Step(), INT32_MIN)));
}

void TCustomTrackBar::StepUp()
{
    if (position_ < max_)
        SetPosition(int(std::min<int64_t>(int64_t(position_) + buttons_.Step(), INT32_MAX)));
}

// ---- geometry ----

ui::TRect TCustomTrackBar::GetInnerRect() const
{
    // The inset is 1 + 2 = 3, so a client area of 150 by 26 gives (3, 3, 147, 23).
    const int inset = BorderWidth + InnerMargin;
    return ui::Rect(inset, inset, ClientWidth() - inset, ClientHeight() - inset);
}

// The base of the other geometry: the inner rectangle less Slider.Offset, a label at the top or
// left, and the buttons. The tick, slider and thumb rectangles are derived from it, so it must not
// call them.
ui::TRect TCustomTrackBar::GetTrackRect() const
{
    ui::TRect r = GetInnerRect();
    int across = Slider().Offset();
    // Relies on the top label positions coming first in the enum, up to lpTopRight. It also
    // prevents endless recursion: LabelRect asks for the tick rectangles, and so for this track,
    // just for the bottom positions.
    if (trackLabel_.Visible() && trackLabel_.Position() <= lpTopRight) {
        const ui::TRect label = LabelRect(false);
        across += (Vertical() ? label.Width() : label.Height()) + 1;
    }
    (Vertical() ? r.Left : r.Top) += across;
    // With inner edges 3 and 147, a button Size of 20 and a Spacing of 2, a horizontal track runs
    // from 25 to 125.
    if (buttons_.Visible()) {
        const ui::TRect minButton = GetMinButtonRect(), maxButton = GetMaxButtonRect();
        if (Vertical()) {
            r.Bottom = minButton.Top - buttons_.Spacing();
            r.Top = maxButton.Bottom + buttons_.Spacing();
        } else {
            r.Left = minButton.Right + buttons_.Spacing();
            r.Right = maxButton.Left - buttons_.Spacing();
        }
    }
    return r;
}

// Min sits at the left or, on a vertical bar, at the bottom, because the value grows upward there.
ui::TRect TCustomTrackBar::GetMinButtonRect() const
{
    const ui::TRect inner = GetInnerRect();
    const int size = buttons_.Size();
    return Vertical() ? ui::Rect(inner.Left, inner.Bottom - size, inner.Right, inner.Bottom)
                      : ui::Rect(inner.Left, inner.Top, inner.Left + size, inner.Bottom);
}

ui::TRect TCustomTrackBar::GetMaxButtonRect() const
{
    const ui::TRect inner = GetInnerRect();
    const int size = buttons_.Size();
    return Vertical() ? ui::Rect(inner.Left, inner.Top, inner.Right, inner.Top + size)
                      : ui::Rect(inner.Right - size, inner.Top, inner.Right, inner.Bottom);
}

// How far the ticks are inset at both ends of the track. A centred pointer on a thumb 10 wide
// gives 5, so the first tick lies under the middle of the thumb when Position is Min.
int TCustomTrackBar::GetPointerOffset() const
{
    const int width = thumb_.Width();
    if (width < 1)
        return 0;
    switch (thumb_.ThumbPointer()) {
    case tpLeft: return 0;
    case tpCenter: return width / 2;
    case tpRight: return width;
    }
    return 0;
}

ui::TRect TCustomTrackBar::GetTopLeftTickRect() const
{
    if (tickMark_.Style() == tsNone || tickMark_.Position() == tmBottomRight)
        return Missing;
    const ui::TRect track = GetTrackRect();
    const int extent = tickMark_.Size() + (tickMark_.ShowText() ? tickTextHeight_ : 0);
    const int pointer = GetPointerOffset();
    return Vertical() ? ui::Rect(track.Left, track.Top + pointer, track.Left + extent, track.Bottom - pointer)
                      : ui::Rect(track.Left + pointer, track.Top, track.Right - pointer, track.Top + extent);
}

// Stacked after the slider, or after the top-left ticks when there is no slider, or else at the
// track's start. With a Spacing of 2 and a slider ending at 12 it starts at 14, or at 13 with
// Border3D. The calls run one way, from these ticks to the slider to the top-left ticks to the
// track; a call back would never end.
ui::TRect TCustomTrackBar::GetBottomRightTickRect() const
{
    if (tickMark_.Style() == tsNone || tickMark_.Position() == tmTopLeft)
        return Missing;
    const ui::TRect track = GetTrackRect();
    const ui::TRect slider = GetSliderRect();
    const ui::TRect topLeft = GetTopLeftTickRect();
    int start = Vertical() ? track.Left : track.Top;
    if (Exists(slider))
        start = (Vertical() ? slider.Right : slider.Bottom) + tickMark_.Spacing() - (Slider().Border3D() ? 1 : 0);
    else if (Exists(topLeft))
        start = (Vertical() ? topLeft.Right : topLeft.Bottom) + 2 * tickMark_.Spacing();
    const int extent = tickMark_.Size() + (tickMark_.ShowText() ? tickTextHeight_ : 0);
    const int pointer = GetPointerOffset();
    return Vertical() ? ui::Rect(start, track.Top + pointer, start + extent, track.Bottom - pointer)
                      : ui::Rect(track.Left + pointer, start, track.Right - pointer, start + extent);
}

ui::TRect TCustomTrackBar::GetSliderRect() const
{
    if (!Slider().Visible() || Slider().Size() < 1)
        return Missing;
    ui::TRect r = GetTrackRect();
    const ui::TRect topLeft = GetTopLeftTickRect();
    // References into r, so that one set of assignments below serves both orientations.
    int& start = Vertical() ? r.Left : r.Top;
    int& end = Vertical() ? r.Right : r.Bottom;
    if (Exists(topLeft))
        start = (Vertical() ? topLeft.Right : topLeft.Bottom) + tickMark_.Spacing();
    end = start + Slider().Size();
    return r;
}

// The distance the thumb can travel: its own length is taken off so that at Max its far edge meets
// the end of the track.
int TCustomTrackBar::TrackLength() const
{
    const ui::TRect track = GetTrackRect();
    return (Vertical() ? track.Height() : track.Width()) - GetThumbLength();
}

ui::TRect TCustomTrackBar::GetThumbRect() const
{
    const ui::TRect track = GetTrackRect();
    const ui::TRect slider = GetSliderRect();
    const ui::TRect topLeft = GetTopLeftTickRect(), bottomRight = GetBottomRightTickRect();
    const int size = thumb_.Size();
    int across;
    // Centred on the slider when there is one: a slider from 10 to 14 and a thumb Size of 16 give
    // 10 + 2 - 8 = 4, so the thumb spans 4 to 20. Without a slider it is placed by the ticks, or
    // at the track's start when there are none.
    if (Exists(slider))
        across = Vertical() ? slider.Left + slider.Width() / 2 - size / 2 : slider.Top + slider.Height() / 2 - size / 2;
    else if (!Exists(topLeft) && !Exists(bottomRight))
        across = Vertical() ? track.Left : track.Top;
    else if (!Exists(topLeft))
        across = Vertical() ? bottomRight.Left : bottomRight.Top;
    else
        across = (Vertical() ? topLeft.Left : topLeft.Top) + tickMark_.Spacing() - size / 2;
    int acrossEnd = across + size;
    // A line thumb without a picture ignores Size and crosses the bar from the inner edge to the
    // border.
    if (thumb_.Shape() == tsLine && thumb_.Picture().Empty()) {
        const ui::TRect inner = GetInnerRect();
        across = Vertical() ? inner.Left : inner.Top;
        acrossEnd = (Vertical() ? Width() : Height()) - BorderWidth;
    }
    // 64 bits: the Part's arithmetic wherever 32 bits hold it, and no overflow where they do not.
    const int64_t range = Range();
    // An empty range puts the thumb at the start and avoids dividing by zero. With a track from 3
    // to 147, a thumb 10 wide, Min 0, Max 10 and Position 5, d is 134 * 5 / 10 = 67 and the thumb
    // spans 70 to 80. A vertical bar measures d up from the bottom.
    const int64_t d = range == 0 ? 0 : int64_t(TrackLength()) * (int64_t(position_) - min_) / range;
    const int width = thumb_.Width();
    if (Vertical()) {
        const int bottom = int(track.Bottom - d);
        return ui::Rect(across, bottom - width, acrossEnd, bottom);
    }
    const int left = int(track.Left + d);
    return ui::Rect(left, across, left + width, acrossEnd);
}

// ---- rating mode ----

bool TCustomTrackBar::IsRatingMode() const
{
    return !rateActive_.Empty() && !rateInActive_.Empty();
}

ui::TRect TCustomTrackBar::RatingCellRect(int value) const
{
    auto& self = const_cast<TCustomTrackBar&>(*this);
    // Cells take the larger of the two pictures' sizes, so a cell keeps its place whichever
    // picture it shows.
    const int w = std::max(self.rateActive_.Width(), self.rateInActive_.Width());
    const int h = std::max(self.rateActive_.Height(), self.rateInActive_.Height());
    if (!IsRatingMode() || value <= min_ || value > max_ || w < 1 || h < 1)
        return Missing;
    // Cells flow from the track's top-left, a new row whenever the next would pass the right edge.
    const ui::TRect track = GetTrackRect();
    // At least one cell per row, which also keeps the divisions below valid. With a track 144 wide
    // and cells 40 wide there are 3 per row; with Min 0, value 5 has index 4 and lands in the
    // second row, second column.
    const int perRow = std::max(1, (track.Width()) / w);
    const int64_t index = int64_t(value) - min_ - 1;
    const int64_t top = track.Top + index / perRow * h;
    // A row that starts below the track does not exist, while one that starts inside it does, even
    // if it runs past the bottom. The test also keeps top small enough for the cast to int.
    if (top > track.Bottom)
        return Missing;
    const int left = int(track.Left + index % perRow * w);
    return ui::Bounds(left, int(top), w, h);
}

int TCustomTrackBar::RatingCellAt(int x, int y) const
{
    // The counter is 64 bits wide so that it can pass a Max of INT32_MAX and end the loop. Cells
    // are laid out in order, so the first missing one ends the search.
    for (int64_t v = int64_t(min_) + 1; v <= max_; ++v) {
        const ui::TRect r = RatingCellRect(int(v));
        if (!Exists(r))
            break;
        if (Contains(r, x, y))
            return int(v);
    }
    return -1;
}

// ---- label ----

std::string TCustomTrackBar::GetTrackLabelText() const
{
    std::string text = FormatTrackLabel(trackLabel_.Format(), position_);
    // The handler gets the formatted text and may replace it. It runs whenever the label is
    // measured, so geometry queries can call it as well as painting.
    if (OnGetTrackLabelText)
        OnGetTrackLabelText(const_cast<TCustomTrackBar*>(this), position_, text);
    return text;
}

ui::TRect TCustomTrackBar::GetTrackLabelRect() const
{
    return LabelRect(true);
}

// Across: after the inner start and Slider.Offset (top positions) or just after the bottom/right
// ticks (bottom positions), text height + Spacing deep. Along: aligned on the inner rectangle, bottom
// up on a vertical bar; only measured along when aligned.
ui::TRect TCustomTrackBar::LabelRect(bool aligned) const
{
    auto& self = const_cast<TCustomTrackBar&>(*this);
    std::string text = GetTrackLabelText();
    // When a handler leaves the text empty, a placeholder is measured so that the label keeps its
    // depth.
    if (text.empty() && HasTrackLabelEvent())
        text = "Pos";
    int width = 0, height = 0;
    SkTrackBar::MeasureText(self.Canvas(), trackLabel_.Font(), text, width, height);
    const ui::TRect inner = GetInnerRect();
    const bool top = trackLabel_.Position() <= lpTopRight;
    int across;
    if (top) {
        across = (Vertical() ? inner.Left : inner.Top) + Slider().Offset();
    } else {
        const ui::TRect ticks = GetBottomRightTickRect();
        const ui::TRect below = Exists(ticks) ? ticks : GetSliderRect();
        across = (Vertical() ? below.Right : below.Bottom) + 1;
    }
    const int depth = height + trackLabel_.Spacing();
    int from = Vertical() ? inner.Bottom : inner.Left;
    int to = Vertical() ? inner.Top : inner.Right;
    if (aligned) {
        const int length = width + 5;
        // On a vertical bar from is the bottom and to the top, so lengths are subtracted. For a
        // length of 40 between 3 and 147, a centred label runs from 55 to 95 horizontally and from
        // 95 up to 55 vertically.
        const int dir = Vertical() ? -1 : 1;
        switch (trackLabel_.Position()) {
        case lpTopCenter:
        case lpBottomCenter: from = (from + to) / 2 - dir * length / 2; break;
        case lpTopRight:
        case lpBottomRight: from = to - dir * length; break;
        default: break;
        }
        to = from + dir * length;
    }
    return Vertical() ? ui::Rect(across, from, across + depth, to) : ui::Rect(from, across, to, across + depth);
}

void TCustomTrackBar::InvalidateTrackLabel()
{
    if (!trackLabel_.Visible())
        return;
    // Position has already changed, so this measures the new text. The margins added below allow
    // for an old text that was a little longer; with a handler the text may be of any length, so
    // the full extent is repainted.
    ui::TRect r = LabelRect(!HasTrackLabelEvent());
    if (Vertical()) {
        // Bottom-up: its top is below its bottom.
        r = ui::Rect(r.Left, std::min(r.Top, r.Bottom) - 10, r.Right, std::max(r.Top, r.Bottom) + 10);
    } else {
        r = ui::Rect(r.Left - 5, r.Top, r.Right + 5, r.Bottom);
    }
    ui::InvalidateRect(this, r);
}
