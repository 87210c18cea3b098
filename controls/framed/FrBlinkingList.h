#pragma once
// The process-wide blink timer that lets any number of labels and panes blink in step. The first
// control that blinks creates the list (AcquireBlinkingList); each removes itself when destroyed
// and ReleaseBlinkingList frees the list once it is empty, so the next one starts afresh.
#include "platform/ui/Timer.h"

#include <cstdint>
#include <memory>
#include <vector>

// What the list asks of a registered control at every tick.
class IFrBlinking {
public:
    virtual ~IFrBlinking() = default;
    // True when the control blinks and wants the new state.
    virtual bool WantsBlinkState() = 0;
    virtual void BlinkStateChanged(bool on) = 0;
};

class TFrBlinkingControlsList {
public:
    TFrBlinkingControlsList();
    ~TFrBlinkingControlsList();

    void Add(IFrBlinking* control);
    void Remove(IFrBlinking* control);
    int Count() const { return static_cast<int>(controls_.size()); }

    bool BlinkState() const { return on_; }
    uint16_t IntervalOff() const { return intervalOff_; }
    void SetIntervalOff(uint16_t ms) { intervalOff_ = ms; }
    uint16_t IntervalOn() const { return intervalOn_; }
    void SetIntervalOn(uint16_t ms) { intervalOn_ = ms; }
    const ui::TTimer& Timer() const { return *timer_; }

private:
    void Tick();
    bool on_ = true;
    std::unique_ptr<ui::TTimer> timer_;
    std::vector<IFrBlinking*> controls_;
    uint16_t intervalOff_ = 500;
    uint16_t intervalOn_ = 500;
};

// The list, or nullptr while no control holds it.
TFrBlinkingControlsList* BlinkingControlsList();
// The list, created when there is none.
TFrBlinkingControlsList& AcquireBlinkingList();
// Frees the list when no control is left in it.
void ReleaseBlinkingList();
