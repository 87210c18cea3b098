#include "platform/ui/Timer.h"

#include "platform/ui/ExceptionHandler.h"

#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

namespace ui {

namespace {

class QtTimerService : public TimerService {
public:
    void Start(TTimer& timer) override
    {
        auto& qt = timers_[&timer];
        if (!qt) {
            qt = std::make_unique<QTimer>();
            qt->setTimerType(Qt::PreciseTimer);
            TTimer* t = &timer;
            QObject::connect(qt.get(), &QTimer::timeout, [t] { t->Fire(); });
        }
        qt->start(timer.Interval());
    }

    // The Qt timer is only stopped, never deleted here: Stop may run inside its own timeout
    // signal. A timer created later at the same address takes it over.
    void Stop(TTimer& timer) override
    {
        if (auto it = timers_.find(&timer); it != timers_.end())
            it->second->stop();
    }

    std::vector<TTimer*> Running() const override
    {
        std::vector<TTimer*> running;
        for (const auto& [timer, qt] : timers_)
            if (qt->isActive())
                running.push_back(timer);
        return running;
    }

private:
    std::map<TTimer*, std::unique_ptr<QTimer>> timers_;
};

struct TimerState {
    QtTimerService qt;
    std::unique_ptr<VirtualClock> virtualClock;
    TimerService* current = &qt;
};

TimerState& State()
{
    static TimerState state;
    return state;
}

} // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    Restart();
}

TTimer::~TTimer()
{
    Halt();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    Restart();
}

void TTimer::Fire()
{
    // A copy, so that a handler may destroy its own timer.
    const TNotifyEvent handler = OnTimer;
    Guarded([&] {
        if (handler)
            handler(this);
    });
}

void TTimer::Restart()
{
    Halt();
    if (enabled_ && interval_ > 0) {
        service_ = &Timers();
        service_->Start(*this);
    }
}

void TTimer::Halt()
{
    if (service_) {
        service_->Stop(*this);
        service_ = nullptr;
    }
}

VirtualClock::~VirtualClock()
{
    for (const Entry& e : entries_)
        e.timer->service_ = nullptr;
}

void VirtualClock::Start(TTimer& timer)
{
    Stop(timer);
    entries_.push_back({&timer, now_ + timer.Interval(), nextOrder_++});
}

void VirtualClock::Stop(TTimer& timer)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

std::vector<TTimer*> VirtualClock::Running() const
{
    std::vector<TTimer*> running;
    for (const Entry& e : entries_)
        running.push_back(e.timer);
    return running;
}

int64_t VirtualClock::NextTick() const
{
    int64_t next = -1;
    for (const Entry& e : entries_)
        if (next < 0 || e.due < next)
            next = e.due;
    return next;
}

void VirtualClock::Advance(int64_t ms)
{
    const int64_t target = now_ + std::max<int64_t>(ms, 0);
    for (;;) {
        auto due = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->due <= target
                && (due == entries_.end() || it->due < due->due
                    || (it->due == due->due && it->order < due->order)))
                due = it;
        if (due == entries_.end())
            break;
        now_ = std::max(now_, due->due);
        // Scheduled before the handler runs, so the handler may stop or retime the timer.
        due->due += due->timer->Interval();
        due->order = nextOrder_++;
        due->timer->Fire();
    }
    // A handler may have advanced the clock itself (a nested wait); time never runs backwards.
    now_ = std::max(now_, target);
}

TimerService& Timers()
{
    return *State().current;
}

void SwitchTimerService(TimerService& to)
{
    TimerState& s = State();
    const std::vector<TTimer*> running = s.current->Running();
    s.current = &to;
    for (TTimer* t : running)
        t->Restart();
}

VirtualClock& UseVirtualClock()
{
    TimerState& s = State();
    auto fresh = std::make_unique<VirtualClock>();
    SwitchTimerService(*fresh);
    s.virtualClock = std::move(fresh);  // the old clock has no timers left
    return *s.virtualClock;
}

void UseQtTimers()
{
    SwitchTimerService(State().qt);
}

} // namespace ui
