/*
 * Runs a Qt scroll bar whose position is decided here and not by Qt. A user's action arrives from
 * the widget in Act, which computes the target, lets OnScroll alter it and stores it through
 * SetPosition; Show then writes the state back to the widget. scrolling_ ties an action to the
 * later release of the button or key, so EndScroll reports an end only when something was
 * scrolled.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/ui/ExceptionHandler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

// The Qt bar, which tells its control when the user lets go of a button or key after an action.
class TScrollBar::ScrollWidget : public QScrollBar {
public:
    explicit ScrollWidget(TScrollBar* bar) : bar_(bar) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Both values are read before Qt's handler runs, because that handler ends the drag.
        const bool thumb = isSliderDown();
        const int at = sliderPosition();
        QScrollBar::mouseReleaseEvent(event);
        Guarded([&] {
            if (thumb)
                bar_->Act(scPosition, at);
            bar_->EndScroll();
        });
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QScrollBar::keyReleaseEvent(event);
        Guarded([&] { bar_->EndScroll(); });
    }

private:
    TScrollBar* bar_;
};

namespace {

TScrollCode CodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return scLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return scLineDown;
    case QAbstractSlider::SliderPageStepSub:
        return scPageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return scPageDown;
    case QAbstractSlider::SliderToMinimum:
        return scTop;
    case QAbstractSlider::SliderToMaximum:
        return scBottom;
    default:
        // Thumb movement lands here, and Act then takes the slider's own position instead of
        // computing a step.
        return scTrack;
    }
}

} // namespace

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner)
{
    auto* bar = new ScrollWidget(this);
    bar->setOrientation(Qt::Horizontal);
    // The user's action: Qt has moved its thumb; the position is ours to compute, as the
    // action's step from Position.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [this, bar](int action) {
        Guarded([&] { Act(CodeOf(action), bar->sliderPosition()); });
    });
    Attach(bar);
    Show();
}

void TScrollBar::Act(TScrollCode code, int trackPosition)
{
    // position_ may lie beyond the last place the thumb can show, so steps start from it and not
    // from the slider.
    int p = position_;
    switch (code) {
    case scLineUp:
        p -= smallChange_;
        break;
    case scLineDown:
        p += smallChange_;
        break;
    case scPageUp:
        p -= largeChange_;
        break;
    case scPageDown:
        p += largeChange_;
        break;
    case scTop:
        p = min_;
        break;
    case scBottom:
        p = max_;
        break;
    default:
        p = trackPosition;
    }
    // The inner max keeps the bounds in order when Max is below Min; the position is then Min.
    p = std::clamp(p, min_, std::max(min_, max_));
    scrolling_ = true;
    // The handler may change p through the reference, even to a value out of range; SetPosition
    // clamps it again.
    Scroll(code, p);
    SetPosition(p);
    Show();  // Qt takes its thumb from what it just did otherwise
}

void TScrollBar::EndScroll()
{
    if (!scrolling_)
        return;
    // Cleared before the handler runs, so a nested call cannot report the same end twice.
    scrolling_ = false;
    int p = position_;
    Scroll(scEndScroll, p);
    SetPosition(p);
}

void TScrollBar::Scroll(TScrollCode code, int& position)
{
    if (OnScroll)
        OnScroll(this, code, position);
}

void TScrollBar::Show()
{
    auto* bar = static_cast<QScrollBar*>(TControl::Widget());
    // Setting the slider position can itself emit actionTriggered, which would lead back into Act
    // from here.
    const QSignalBlocker quiet(bar);
    bar->setOrientation(kind_ == sbVertical ? Qt::Vertical : Qt::Horizontal);
    // The furthest place of the thumb: Min 0, Max 100 and PageSize 10 give 91, where the view
    // covers 91 to 100. Without a page size it reaches Max.
    const int top = pageSize_ > 0 ? std::max(min_, max_ - pageSize_ + 1) : std::max(min_, max_);
    bar->setRange(min_, top);
    bar->setPageStep(pageSize_ > 0 ? pageSize_ : largeChange_);
    bar->setSingleStep(smallChange_);
    bar->setSliderPosition(std::clamp(position_, min_, top));
    bar->setValue(bar->sliderPosition());
}

void TScrollBar::SetKind(TScrollBarKind kind)
{
    kind_ = kind;
    Show();
}

void TScrollBar::SetPosition(int position)
{
    // Clamped before the comparison, so asking for 120 while already at a Max of 100 changes
    // nothing and fires no OnChange.
    position = std::clamp(position, min_, std::max(min_, max_));
    if (position == position_)
        return;
    position_ = position;
    Show();
    if (OnChange)
        OnChange(this);
}

void TScrollBar::SetMin(int min)
{
    min_ = min;
    Show();
    // Brings the old position into the new range: raising Min from 0 to 20 with the position at 5
    // moves it to 20 and fires OnChange. Show is called separately above because SetPosition skips
    // it when the position still fits.
    SetPosition(position_);
}

void TScrollBar::SetMax(int max)
{
    max_ = max;
    Show();
    SetPosition(position_);
}

void TScrollBar::SetPageSize(int size)
{
    pageSize_ = std::max(size, 0);
    Show();
}

void TScrollBar::SetSmallChange(int step)
{
    smallChange_ = step;
    Show();
}

void TScrollBar::SetLargeChange(int step)
{
    largeChange_ = step;
    Show();
}

} // namespace ui
