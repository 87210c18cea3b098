#pragma once
// TTimer and the timer service it runs on.
//
// The program runs timers on Qt timers (the default service). A test switches to virtual time with
// one call and then moves time on by hand:
//
//     ui::VirtualClock& clock = ui::UseVirtualClock();   // a fresh clock at time 0
//     form.Timer1->SetEnabled(true);
//     clock.Advance(100);                                 // fires every tick due up to now + 100 ms
//
// A switch moves every running timer over to the new service, restarted there (so a timer created
// before the switch, for instance a window's, keeps running in virtual time from the switch on).
// UseQtTimers() switches back the same way.
//
// Semantics (those of the class library's timer):
// - A timer runs while Enabled is true and Interval is above 0. A new timer is enabled with an
//   interval of 1000 ms, so it runs from its creation unless it is switched off.
// - The first tick comes Interval ms after the timer was (re)started, then one every Interval ms.
// - Setting Interval to a different value restarts a running timer from now; setting the same value
//   changes nothing. Setting Enabled to the value it has changes nothing, so Enabled := true on a
//   running timer does not restart it; false and then true does.
// - OnTimer may stop, start, retime or destroy any timer, itself included.
// - An exception escaping OnTimer goes to the application's default exception handler.
#include "platform/ui/Component.h"

#include <cstdint>
#include <vector>

namespace ui {

class TTimer;

class TimerService {
public:
    virtual ~TimerService() = default;
    virtual void Start(TTimer& timer) = 0;  // (re)starts: first tick timer.Interval() ms from now
    virtual void Stop(TTimer& timer) = 0;
    virtual std::vector<TTimer*> Running() const = 0;
};

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner = nullptr);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int ms);

    TNotifyEvent OnTimer;

    // One tick: runs OnTimer through the default exception handler. The services call it.
    void Fire();

private:
    friend class VirtualClock;
    friend void SwitchTimerService(TimerService& to);
    void Restart();
    void Halt();

    bool enabled_ = true;
    int interval_ = 1000;
    TimerService* service_ = nullptr;  // where the timer is running, nullptr while stopped
};

// Virtual time for tests. Time is in milliseconds from 0 and passes only in Advance.
class VirtualClock : public TimerService {
public:
    ~VirtualClock() override;

    // Moves time on by ms, firing every tick that falls due on the way, in time order. Ticks due at
    // the same moment fire in the order their timers were started or last ticked.
    void Advance(int64_t ms);
    int64_t Now() const { return now_; }
    // Time of the next tick of any running timer, or -1 when none runs.
    int64_t NextTick() const;

    void Start(TTimer& timer) override;
    void Stop(TTimer& timer) override;
    std::vector<TTimer*> Running() const override;

private:
    struct Entry {
        TTimer* timer;
        int64_t due;
        uint64_t order;
    };
    std::vector<Entry> entries_;
    int64_t now_ = 0;
    uint64_t nextOrder_ = 0;
};

TimerService& Timers();
// Installs a fresh virtual clock (at time 0) as the timer service and returns it.
VirtualClock& UseVirtualClock();
void UseQtTimers();

} // namespace ui
