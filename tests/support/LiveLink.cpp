#include "tests/support/LiveLink.h"

#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Handover.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

#if defined(__SANITIZE_THREAD__)
constexpr auto QuietTime = std::chrono::milliseconds(6);
#else
constexpr auto QuietTime = std::chrono::milliseconds(2);
#endif
constexpr auto RealTimeLimit = std::chrono::seconds(60);
// Bytes that never arrive (dropped with a closed port) hold a tick back no longer than this; bytes
// that do arrive may take long on a loaded machine, and a tick before them fails the link.
constexpr auto InFlightLimit = std::chrono::seconds(15);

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
    serial_.Port = Form.SerialLink;
    Form.SerialLink = &serial_;
    Form.HidCtl->OnDeviceChange = [this, scan = Form.HidCtl->OnDeviceChange](THidDeviceController* sender) {
        scanned_ = true;
        if (scan)
            scan(sender);
    };
}

int LiveLink::CountingSerial::WriteString(const std::string& bytes)
{
    const int n = Port->WriteString(bytes);
    Written += n;
    return n;
}

int LiveLink::CountingSerial::ReadString(std::string& bytes, int count)
{
    const int n = Port->ReadString(bytes, count);
    Read += n;
    return n;
}

LiveLink::~LiveLink() { drivers_.clear(); }

SimDriver& LiveLink::ServeSerial(ProcessorSim& sim, int master)
{
    drivers_.emplace_back(-1, std::make_unique<SimDriver>(sim, SimDriver::Wire::Serial, master));
    return *drivers_.back().second;
}

SimDriver& LiveLink::ServeHid(ProcessorSim& sim, int number)
{
    drivers_.emplace_back(number, std::make_unique<SimDriver>(sim, SimDriver::Wire::Hid, Hid.Peer(number)));
    return *drivers_.back().second;
}

void LiveLink::Unplug(int number)
{
    std::erase_if(drivers_, [number](const auto& d) { return d.first == number; });
    Hid.Unplug(number);
}

void LiveLink::NoticeDeviceChange()
{
    Form.HidCtl->WindowProc(THidDeviceController::WM_DEVICECHANGE, THidDeviceController::DBT_DEVNODES_CHANGED, 0);
}

// Whether the first device scan is still to come, a simulator has something to answer, a fake HID
// device has a report to read, or serial bytes are on their way either way.
bool LiveLink::InFlight() const
{
    if (!scanned_)
        return true;
    for (const auto& [number, driver] : drivers_)
        if (driver->Busy() || (number >= 0 && !Hid.Consumed(number)))
            return true;
    return SerialBytesAway() != serialLost_;
}

// Serial bytes written and not yet taken by a simulator, and bytes a simulator sent that the
// window has not read.
std::pair<long, long> LiveLink::SerialBytesAway() const
{
    long received = 0, sent = 0;
    for (const auto& [number, driver] : drivers_) {
        if (number < 0) {
            received += driver->Received();
            sent += driver->Sent();
        }
    }
    return {serial_.Written - received, sent - serial_.Read};
}

// Serves hand-overs until nothing has moved, here or at a simulator, for QuietTime and nothing is
// on its way.
void LiveLink::Settle()
{
    const auto start = Steady::now();
    auto quietSince = start;
    for (;;) {
        const bool served = ui::ServeHandovers() > 0;
        if (served || (InFlight() && Steady::now() - start < InFlightLimit))
            quietSince = Steady::now();
        else if (Steady::now() - quietSince >= QuietTime) {
            // What is still away after the limit was lost with a closed port: later ticks do not
            // wait for it again.
            if (InFlight())
                serialLost_ = SerialBytesAway();
            return;
        }
        else
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

bool LiveLink::RunUntil(const std::function<bool()>& done, int64_t limitMs)
{
    const int64_t target = Clock.Now() + limitMs;
    const auto realLimit = Steady::now() + RealTimeLimit;
    for (;;) {
        Settle();
        if (done && done())
            return true;
        const int64_t next = Clock.NextTick();
        if (next < 0 || next > target)
            break;
        if (Steady::now() > realLimit) {
            ADD_FAILURE() << "the link did not get on within real time";
            return false;
        }
        Clock.Advance(next - Clock.Now());
    }
    Clock.Advance(target - Clock.Now());
    Settle();
    return done && done();
}
