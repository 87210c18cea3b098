#pragma once
// The step buttons of the delay and limiter windows, and the keys and wheel that act as them. A
// click steps the window's active edit once; a press held down steps it on every tick of the
// window's timer, first after 150 ms and then 10 ms sooner each time down to every 30 ms, and
// once more with the click at the release. The first press after start does not repeat: the
// released flag starts at 0 and only a release sets it.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrEdit.h"
#include "platform/ui/Timer.h"

#include <cstdint>

namespace editors {

// A window's step buttons and the state they work on.
struct StepButtonSet {
    TFrBmpButton* Add;    // Tag StepUp
    TFrBmpButton* Reduce; // Tag StepDown
    ui::TTimer* Timer;    // the auto-repeat
    TFrBmpButton*& Held;  // the button the auto-repeat steps with
    int& Released;        // 1 when no step button is held
    TFrEdit*& Active;     // the edit the buttons step
    TFrEdit* None;        // the hidden edit that stands for no edit
};

// A click: the window's active edit becomes ActiveEdit and is stepped with the button's Tag, and
// the auto-repeat stops. False, and nothing done, when the window has no active edit.
bool StepButtonClick(const StepButtonSet& set, ui::TObject* sender);
// A press: the auto-repeat starts unless a button is held already; the button becomes the held one.
void StepButtonPress(const StepButtonSet& set, ui::TObject* sender);
// A release, wherever it happens: the auto-repeat stops.
void StepButtonRelease(const StepButtonSet& set);
// A tick while a button is held: the window's active edit is stepped as a click of the held button
// steps it, and the next tick comes 10 ms sooner while the interval is above 30 ms. True when a
// step was made.
bool StepButtonTick(const StepButtonSet& set);

// Up and Right click the up button, Down and Left the down button.
void ArrowKeyAsStepButton(const StepButtonSet& set, uint16_t key);
// One notch of a standard wheel (exactly +120 or -120) clicks the up or down button; every wheel
// turn over the window is handled, so no control under it changes.
void WheelAsStepButton(const StepButtonSet& set, int wheelDelta, bool& handled);
// The focus does not move with Tab (nor Shift+Tab) in these windows.
void SwallowTab(uint16_t key, bool& handled);

} // namespace editors
