/*
 * Flips one on/off state from a single timer and passes it to the controls in the list, so that
 * they change together. Controls enter through AcquireBlinkingList and Add; they leave through
 * Remove, and ReleaseBlinkingList then frees an empty list.
 */
#include "controls/framed/FrBlinkingList.h"

#include <algorithm>

namespace {

std::unique_ptr<TFrBlinkingControlsList>& TheList()
{
    static std::unique_ptr<TFrBlinkingControlsList> list;
    return list;
}

} // namespace

TFrBlinkingControlsList::TFrBlinkingControlsList() : timer_(std::make_unique<ui::TTimer>())
{
    timer_->SetInterval(500);
    timer_->OnTimer = [this](ui::TObject*) { Tick(); };
}

TFrBlinkingControlsList::~TFrBlinkingControlsList() = default;

void TFrBlinkingControlsList::Add(IFrBlinking* control)
{
    controls_.push_back(control);
}

void TFrBlinkingControlsList::Remove(IFrBlinking* control)
{
    // Drops every entry for the control, so one added twice is gone after one call; an absent
    // control changes nothing.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TFrBlinkingControlsList::Tick()
{
    on_ = !on_;
    // The interval belongs to the state just begun, so a changed setting counts from the next
    // tick.
    timer_->SetInterval(on_ ? intervalOn_ : intervalOff_);
    // A control may leave the list from its handler.
    const std::vector<IFrBlinking*> controls = controls_;
    for (IFrBlinking* c : controls)
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end() && c->WantsBlinkState())
            c->BlinkStateChanged(on_);
}

TFrBlinkingControlsList* BlinkingControlsList()
{
    return TheList().get();
}

TFrBlinkingControlsList& AcquireBlinkingList()
{
    if (!TheList())
        TheList() = std::make_unique<TFrBlinkingControlsList>();
    return *TheList();
}

void ReleaseBlinkingList()
{
    if (TheList() && TheList()->Count() == 0)
        TheList().reset();
}
