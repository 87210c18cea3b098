#include "tests/support/LiveLink.h"

#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Handover.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

#if defined(__SANITIZE_THREAD__)
constexpr auto QuietTime = std::chrono::milliseconds(12);
#else
constexpr auto QuietTime = std::chrono::milliseconds(4);
#endif
constexpr auto RealTimeLimit = std::chrono::seconds(60);

// Fresh process-wide state before the members are built; the test's thread is the window thread.
ui::VirtualClock& FreshClock()
{
    ResetModel();
    ResetModelHooks();
    ResetLink();
    ResetTextState();
    Texts().Language = 0;
    ui::SetWindowThread();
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
    FakeHidSpec spec;
    spec.serial = serial;
    spec.descriptor = ProcessorDescriptor();
    return spec;
}

LiveLink::LiveLink() : Clock(FreshClock()), Dialogs(test::InstallScriptedDialogs()) { Form.FormCreate(); }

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

void LiveLink::ListPorts(const std::vector<std::string>& ports)
{
    Form.SerialComboBox1.Items = ports;
    Form.SerialComboBox1.SetItemIndex(0);
}

// Serves hand-overs until nothing has moved, here or at a simulator, for QuietTime.
void LiveLink::Settle()
{
    auto quietSince = Steady::now();
    for (;;) {
        bool active = ui::ServeHandovers() > 0;
        for (const auto& driver : drivers_)
            active = active || driver.second->Busy();
        if (active)
            quietSince = Steady::now();
        else if (Steady::now() - quietSince >= QuietTime)
            return;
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
