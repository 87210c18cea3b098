/*
 * Joins virtual time to real transports: the window uses real descriptors, a SimDriver answers at
 * the far end of each, and timers follow the virtual clock. RunUntil moves the clock only after
 * Settle finds nothing in flight, so results do not depend on the machine's speed. For serial
 * ports that is judged by comparing the simulator's byte counts with those of a wrapper placed
 * before the form's port; for HID nodes by their queues.
 */
#include "tests/support/LiveLink.h"

#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/serial/SerialDevice.h"
#include "platform/ui/Application.h"
#include "platform/ui/Handover.h"
#include "tests/support/LinkFixture.h"
#include "transport/HidDeviceReadThread.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

// Longer than any machine needs for what one run sends, however loaded: only a hang reaches it.
constexpr auto RealTimeLimit = std::chrono::minutes(2);

// Fresh process-wide state before the members are built; the application (its thread is the window
// thread).
ui::VirtualClock& FreshClock()
{
    ResetModel();
    ResetModelHooks();
    ResetLink();
    ResetTextState();
    Texts().Language = 0;
    ui::Application().Initialize();
    return ui::UseVirtualClock();
}

} // namespace

std::vector<uint8_t> ProcessorDescriptor()
{
    std::vector<uint8_t> d = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,   // vendor page, usage 1, application
                              0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x40};  // 64 bytes
    // Size and count are global items in a HID descriptor, so those set above hold for each report
    // added here; just the ID and the main item differ.
    const struct {
        uint8_t id, main;
    } reports[] = {{0x05, 0x81}, {0x06, 0x81}, {0x01, 0x91}, {0x02, 0x91}, {0x03, 0x91}};
    for (const auto& r : reports)
        d.insert(d.end(), {0x85, r.id, 0x09, 0x01, r.main, 0x02});
    d.push_back(0xC0);
    return d;
}

FakeHidSpec ProcessorSpec(const std::string& serial)
{
    FakeHidSpec identity;
    identity.serial = serial;
    identity.descriptor = ProcessorDescriptor();
    return identity;
}

LiveLink::LiveLink()
    : LiveLink([this]() -> TForm9& {
          // This runs while Form is being initialised, so own_ must be declared before Form;
          // otherwise its own initialisation would come later and lose the window.
          own_ = std::make_unique<TForm9>();
          own_->FormCreate();
          return *own_;
      })
{
}

// The set-up sends nothing, so the serial transport can be counted from here on.
LiveLink::LiveLink(const std::function<TForm9&()>& create)
    : Clock(FreshClock()), Dialogs(test::InstallScriptedDialogs()), Form(create())
{
    // The form's port is saved before the wrapper takes its place; in the other order the wrapper
    // would forward to itself.
    serial_.Port = Form.SerialLink;
    serial_.Component = Form.SerialPort;
    Form.SerialLink = &serial_;
    Form.SerialPort->OnRxChar = [this, rx = Form.SerialPort->OnRxChar](ui::TObject* sender, int32_t count) {
        // Counted before the form's handler runs, because the handler may read, and count is what
        // was waiting before that.
        serial_.Offer(count);
        if (rx)
            rx(sender, count);
    };
    Form.HidCtl->OnDeviceChange = [this, scan = Form.HidCtl->OnDeviceChange](THidDeviceController* sender) {
        // OnItsWay holds the clock until this has been set once, so no tick runs ahead of the
        // first scan.
        scanned_ = true;
        if (scan)
            scan(sender);
    };
}

// DiscardedInput is a running total, so the difference across the call is what the call threw
// away. Current() is taken beforehand, so input dropped while changing ports is booked on the old
// port rather than the new one.
void LiveLink::CountingSerial::Closing(const std::function<void()>& call)
{
    // Also when the call fails: a close that raises has closed all the same.
    struct Note {
        Tally& open;
        uint64_t before;
        ~Note() { open.Discarded += long(serial::DiscardedInput() - before); }
    } note{Current(), serial::DiscardedInput()};
    call();
}

void LiveLink::CountingSerial::SetPort(const std::string& name)
{
    Closing([&] { Port->SetPort(name); });
}

void LiveLink::CountingSerial::Open()
{
    Closing([&] { Port->Open(); });
}

void LiveLink::CountingSerial::Close()
{
    Closing([&] { Port->Close(); });
}

int LiveLink::CountingSerial::WriteString(const std::string& bytes)
{
    const int n = Port->WriteString(bytes);
    Current().Written += n;
    return n;
}

int LiveLink::CountingSerial::ReadString(std::string& bytes, int count)
{
    const int n = Port->ReadString(bytes, count);
    Current().Read += n;
    return n;
}

void LiveLink::CountingSerial::Offer(int count)
{
    Tally& t = Current();
    // The furthest point of the simulator's byte stream known to have reached the window: with 10
    // read, 2 discarded and 5 waiting it is 17. The maximum keeps a later, smaller count from
    // lowering it.
    t.Offered = std::max(t.Offered, t.Read + t.Discarded + count);
}

// The drivers work on descriptors that Hid owns, so they end before the members are destroyed.
LiveLink::~LiveLink() { drivers_.clear(); }

SimDriver& LiveLink::ServeSerial(ProcessorSim& sim, int master)
{
    char name[128] = {};
    // The terminal's name is the key under which the window's byte counts are later found. The -1
    // below marks a driver as serial.
    if (ptsname_r(master, name, sizeof name) != 0)
        ADD_FAILURE() << "no pty behind descriptor " << master;
    drivers_.push_back({-1, name, std::make_unique<SimDriver>(sim, SimDriver::Wire::Serial, master)});
    // The driver sits behind a pointer, so this reference survives growth of the list.
    return *drivers_.back().sim;
}

SimDriver& LiveLink::ServeHid(ProcessorSim& sim, int number)
{
    drivers_.push_back({number, "", std::make_unique<SimDriver>(sim, SimDriver::Wire::Hid, Hid.Peer(number))});
    return *drivers_.back().sim;
}

void LiveLink::Unplug(int number)
{
    // The driver goes first because Hid.Unplug closes the descriptor it works on.
    std::erase_if(drivers_, [number](const Driver& d) { return d.number == number; });
    Hid.Unplug(number);
}

void LiveLink::NoticeDeviceChange()
{
    // The fake tree sends no change notices of its own, so a test calls this after plugging or
    // unplugging.
    Form.HidCtl->WindowProc(THidDeviceController::WM_DEVICECHANGE, THidDeviceController::DBT_DEVNODES_CHANGED, 0);
}

// Each check is made after those that could hand something on to it, so that nothing slips
// between two of them: a request waiting on a node before the simulator's answering, a simulator's
// counts in one piece, a node's queue before the reports in hand of the threads that read it.
std::string LiveLink::OnItsWay() const
{
    if (!scanned_)
        return "the first device scan";
    for (const Driver& d : drivers_) {
        if (d.number >= 0) {
            if (d.sim->RequestsWaiting() || d.sim->Counts().Answering)
                return "requests to the processor on HID node " + std::to_string(d.number);
            if (!Hid.Consumed(d.number))
                return "answers on HID node " + std::to_string(d.number);
            continue;
        }
        const SimDriver::Progress sim = d.sim->Counts();
        const auto found = serial_.Tallies.find(d.port);
        // A port the window has not used yet counts as all zeros.
        const Tally window = found == serial_.Tallies.end() ? Tally{} : found->second;
        // If the window wrote 20 bytes and the simulator has received 12, 8 are still in the
        // terminal.
        if (sim.Answering || sim.Received < window.Written)
            return "requests to the processor on " + d.port;
        // Bytes count as arrived once announced to the window, even if still unread; reading
        // without an announcement counts as well. With 30 sent, 17 offered and 12 read or
        // discarded, 13 are outstanding.
        if (sim.Sent > std::max(window.Offered, window.Read + window.Discarded))
            return "answers from the processor on " + d.port;
    }
    if (THidDeviceReadThread::ReportsInHand() > 0)
        return "reports on their way to the window";
    return "";
}

// Serves hand-overs until nothing is on its way; false when giveUp comes first.
bool LiveLink::Settle(Steady::time_point giveUp)
{
    for (;;) {
        // A served hand-over may send new requests, so the check waits for a pass that served
        // none.
        if (ui::ServeHandovers() > 0)
            continue;
        const std::string away = OnItsWay();
        if (away.empty())
            return true;
        if (Steady::now() > giveUp) {
            ADD_FAILURE() << "still on its way after " << RealTimeLimit.count() << " minutes: " << away;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

bool LiveLink::WaitFor(const std::function<bool()>& done)
{
    // Only real time passes here; the virtual clock stands still and no timer ticks.
    const auto giveUp = Steady::now() + RealTimeLimit;
    while (!done()) {
        if (ui::ServeHandovers() > 0)
            continue;
        if (Steady::now() > giveUp) {
            ADD_FAILURE() << "nothing came after " << RealTimeLimit.count() << " minutes";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

bool LiveLink::RunUntil(const std::function<bool()>& done, int64_t limitMs)
{
    const int64_t target = Clock.Now() + limitMs;
    // One real-time limit covers the whole run, not each step.
    const auto giveUp = Steady::now() + RealTimeLimit;
    for (;;) {
        // Settling comes before both the check and the choice of the next tick, since an answer
        // may fulfil done or start and stop timers.
        if (!Settle(giveUp))
            return false;
        if (done && done())
            return true;
        const int64_t next = Clock.NextTick();
        if (next < 0 || next > target)
            break;
        Clock.Advance(next - Clock.Now());
    }
    Clock.Advance(target - Clock.Now());
    // Without a done function the result is false even when the time passed without trouble.
    return Settle(giveUp) && done && done();
}
