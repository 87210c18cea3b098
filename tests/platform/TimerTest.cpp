/*
 * Drives timers with a virtual clock, so no test waits for real time. Advance moves the clock
 * forward and runs the ticks that fall due on the way, in time order, each calling its timer's
 * OnTimer at the moment it was due. The handlers append to a shared log or counter, which the
 * tests compare with exact times. Several handlers also stop, retime, destroy or start timers, or
 * advance the clock again, while a tick is in progress.
 */
#include "platform/ui/Timer.h"

#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh clock; ticks are logged as "name@time".
class TimerTest : public ::testing::Test {
protected:
    // Kept as a pointer because a test may swap in another clock; the logging handlers read it at
    // each tick and so follow the swap.
    ui::VirtualClock* clock = &ui::UseVirtualClock();
    std::vector<std::string> log;

    std::unique_ptr<ui::TTimer> Make(const std::string& name, int interval, bool enabled = true)
    {
        auto t = std::make_unique<ui::TTimer>();
        // A new timer is already enabled, so it is switched off while it is being set up. The
        // final SetEnabled then fixes both its starting time and its place among timers due at the
        // same moment.
        t->SetEnabled(false);
        t->SetInterval(interval);
        t->OnTimer = [this, name](ui::TObject*) { log.push_back(name + "@" + std::to_string(clock->Now())); };
        t->SetEnabled(enabled);
        return t;
    }
};

TEST_F(TimerTest, NewTimerRunsAtOneSecond)
{
    ui::TTimer t;
    int ticks = 0;
    t.OnTimer = [&](ui::TObject* sender) {
        EXPECT_EQ(sender, &t);
        ++ticks;
    };
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000);
    clock->Advance(999);
    EXPECT_EQ(ticks, 0);
    // 999 + 2001 reaches 3000, which includes the ticks at 1000, 2000 and 3000.
    clock->Advance(2001);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, TicksFireInTimeOrderAcrossTimers)
{
    auto a = Make("a", 30);
    auto b = Make("b", 20);
    // At 60 both are due and "a", started first, goes first. The clock then runs on to 65 although
    // no tick falls there.
    clock->Advance(65);
    EXPECT_EQ(log, (std::vector<std::string>{"b@20", "a@30", "b@40", "a@60", "b@60"}));
    EXPECT_EQ(clock->Now(), 65);
}

TEST_F(TimerTest, TiesFireInStartOrderAndStayDeterministic)
{
    // Made first but started second, so the order at a tie shows that starting counts, not
    // creation.
    auto late = Make("late", 10, false);
    auto early = Make("early", 10);
    late->SetEnabled(true);
    clock->Advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"early@10", "late@10", "early@20", "late@20"}));
}

TEST_F(TimerTest, IntervalChangeRestartsOnlyWhenDifferent)
{
    auto t = Make("t", 50);
    clock->Advance(40);
    t->SetInterval(50);  // same value: keeps its phase
    clock->Advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"t@50"}));
    clock->Advance(20);   // now 70
    // Counting anew from 70 gives a tick at 100; keeping the old phase from 50 would give ticks at
    // 80 and 110.
    t->SetInterval(30);  // restarts from 70
    clock->Advance(40);
    EXPECT_EQ(log, (std::vector<std::string>{"t@50", "t@100"}));
}

TEST_F(TimerTest, EnabledTrueOnRunningTimerKeepsPhaseButOffOnRestarts)
{
    auto t = Make("t", 50);
    clock->Advance(30);
    t->SetEnabled(true);
    clock->Advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"t@50"}));
    clock->Advance(30);  // 80
    // Off and on at 80 discards the tick due at 100, and the next comes a full interval later, at
    // 130.
    t->SetEnabled(false);
    t->SetEnabled(true);
    clock->Advance(50);
    EXPECT_EQ(log, (std::vector<std::string>{"t@50", "t@130"}));
}

TEST_F(TimerTest, ZeroIntervalOrDisabledNeverTicks)
{
    auto zero = Make("zero", 0);
    auto off = Make("off", 10, false);
    clock->Advance(1000);
    EXPECT_TRUE(log.empty());
    // With nothing running there is no next tick, which the clock reports as -1.
    EXPECT_EQ(clock->NextTick(), -1);
}

TEST_F(TimerTest, HandlerMayStopRetimeAndStartTimers)
{
    auto a = Make("a", 10);
    auto b = Make("b", 10, false);
    auto self = Make("self", 15);
    a->OnTimer = [&](ui::TObject*) {
        log.push_back("a@" + std::to_string(clock->Now()));
        // Started at 10, "b" first ticks at 20 and not within the same moment.
        a->SetEnabled(false);
        b->SetEnabled(true);
    };
    self->OnTimer = [&](ui::TObject*) {
        log.push_back("self@" + std::to_string(clock->Now()));
        self->SetInterval(self->Interval() - 5);  // the step buttons shorten their own timer
    };
    // "self" ticks at 15, shortens to 10 and ticks at 25, shortens to 5 and ticks at 30, then
    // reaches 0. Only "b" is still running at 36.
    clock->Advance(36);
    EXPECT_EQ(log, (std::vector<std::string>{"a@10", "self@15", "b@20", "self@25", "b@30", "self@30"}));
    // "self" went to interval 0 at 30 and stopped.
    EXPECT_EQ(clock->Running().size(), 1u);
}

TEST_F(TimerTest, HandlerMayDestroyItsOwnTimer)
{
    auto t = Make("t", 10);
    auto other = Make("other", 10);
    // The timer is gone when its handler returns, so the clock must not touch it afterwards, and
    // "other", due at the same moment, must still get its tick.
    t->OnTimer = [&](ui::TObject*) { t.reset(); };
    clock->Advance(30);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"other@10", "other@20", "other@30"}));
}

TEST_F(TimerTest, OwnerDestroysItsTimers)
{
    auto owner = std::make_unique<ui::TComponent>();
    // The owner deletes the timer, hence the plain pointer; the deletion must also take it off the
    // clock.
    auto* t = new ui::TTimer(owner.get());
    t->SetInterval(10);
    int ticks = 0;
    t->OnTimer = [&](ui::TObject*) { ++ticks; };
    owner.reset();
    clock->Advance(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(clock->Running().empty());
}

TEST_F(TimerTest, EscapedExceptionIsShownAndTheTimerGoesOn)
{
    auto& dialogs = test::InstallScriptedDialogs();
    auto t = Make("t", 10);
    t->OnTimer = [](ui::TObject*) { throw std::runtime_error("tick failed"); };
    clock->Advance(20);
    // Ticks at 10 and 20 both throw. The second entry proves that the first exception neither left
    // Advance nor stopped the timer.
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].text, "tick failed");
    EXPECT_EQ(dialogs.Calls()[0].kind, test::DialogKind::MessageBox);
}

TEST_F(TimerTest, FreshClockTakesOverRunningTimers)
{
    auto t = Make("t", 10);
    clock->Advance(5);
    // The timer had 5 of its 10 left on the old clock. On the new one it starts a full interval
    // from 0 and ticks at 10, not at 5.
    clock = &ui::UseVirtualClock();
    EXPECT_EQ(clock->Now(), 0);
    clock->Advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"t@10"}));
    EXPECT_EQ(clock->NextTick(), 20);
}

TEST_F(TimerTest, NestedAdvanceFromAHandlerNeverRunsTimeBackwards)
{
    auto t = Make("t", 10);
    bool nested = false;
    t->OnTimer = [&](ui::TObject*) {
        log.push_back("t@" + std::to_string(clock->Now()));
        if (!nested) {
            nested = true;
            // Called at 10, this runs on to 35 and fires the ticks at 20 and 30 from inside the
            // first one. The outer call was heading for 20, which has already passed, so it must
            // leave the clock at 35. The flag keeps the inner ticks from advancing again.
            clock->Advance(25);  // a modal wait inside a handler
        }
    };
    clock->Advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"t@10", "t@20", "t@30"}));
    EXPECT_EQ(clock->Now(), 35);
}

} // namespace
