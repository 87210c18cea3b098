/*
 * Runs the communication window against the simulator on one thread and without real waiting.
 * StartUsb and StartSerial begin a link through the window's button; AdvanceWithSim then jumps the
 * clock from one timer tick or reply to the next, and Deliver hands the due replies straight to
 * the window's handlers. Those handlers may send new requests, whose replies the loop picks up on
 * its next turn.
 */
#include "tests/support/LinkFixture.h"

#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/hid/HidSystem.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <ctime>

namespace {
// CPU time of the window thread, so that a busy machine does not inflate the handling time.
int64_t ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Fresh process-wide state before the members are built.
ui::VirtualClock& FreshClock()
{
    ResetModel();
    ResetModelHooks();
    ResetLink();
    ResetTextState();
    Texts().Language = 0;  // English unless a test says otherwise
    PrepareLinkWindow();
    return ui::UseVirtualClock();
}
} // namespace

void PrepareLinkWindow()
{
    ui::Application().Initialize();
    hid::System().SysfsRoot = "/nonexistent";
    hid::System().DevRoot = "/nonexistent";
    hid::System().ChangeSource = hid::ChangeSourceKind::None;
}

void ListPorts(TForm9& form, const std::vector<std::string>& ports)
{
    form.SerialComboBox1->Items().Clear();
    for (const std::string& port : ports)
        form.SerialComboBox1->Items().Add(port);
    form.SerialComboBox1->SetItemIndex(0);
}

// Clock is the first member, so FreshClock resets the global state before the simulator and the
// window are built; moving it down would let them start on the state of an earlier test.
LinkFixture::LinkFixture() : Clock(FreshClock()), Dialogs(test::InstallScriptedDialogs())
{
    Sim.Clock = [this] { return Clock.Now(); };
    Sim.ReplyLatencyMs = 2;
    Form.SerialLink = &Serial;
    Serial.Close();
}

LinkFixture::~LinkFixture() = default;

void DeliverReply(TForm9& form, SimHidDevice& hid, SimSerialPort& serial, SimOutput& out)
{
    if (out.Via == SimVia::Usb) {
        // The first byte is the report ID and is passed separately: 65 bytes become the ID and 64
        // bytes of data.
        form.HidCtlDeviceData(&hid, out.Bytes[0], out.Bytes.data() + 1, static_cast<int>(out.Bytes.size()) - 1);
    } else if (serial.OnSimulator()) {
        // The handler is told the whole backlog, not just the new bytes: with 3 unread and 5
        // arriving it gets 8. While the port is not open on the simulator, the reply is dropped.
        serial.Input.append(out.Bytes.begin(), out.Bytes.end());
        form.SerialPortRxChar(static_cast<int>(serial.Input.size()));
    }
}

bool AdvanceWithSim(ui::VirtualClock& clock, const ProcessorSim& sim, const std::function<void()>& deliver,
                    const std::function<bool()>& done, int64_t limitMs)
{
    const int64_t target = clock.Now() + limitMs;
    deliver();
    // An empty done never holds, so the loop then runs for the whole limit.
    while (!(done && done())) {
        int64_t next = clock.NextTick();
        const int64_t reply = sim.NextDue();
        // With a tick at 100 and a reply at 40 the clock goes to 40 first. A negative time means
        // nothing is pending, and an overdue reply is raised to the present so that the clock is
        // never moved backwards.
        if (reply >= 0 && (next < 0 || reply < next))
            next = std::max(reply, clock.Now());
        // An event exactly at the limit is still run.
        if (next < 0 || next > target)
            break;
        clock.Advance(next - clock.Now());
        deliver();
    }
    if (done && done())
        return true;
    // A wait that fails uses up its full time, so the clock ends at the target.
    clock.Advance(target - clock.Now());
    deliver();
    return false;
}

void LinkFixture::Deliver()
{
    for (SimOutput& out : Sim.TakeDue()) {
        const int64_t start = ThreadCpuNs();
        DeliverReply(Form, Hid, Serial, out);
        DeliveryNs += ThreadCpuNs() - start;
        ++Delivered;
    }
}

bool LinkFixture::AdvanceUntil(const std::function<bool()>& done, int64_t limitMs)
{
    return AdvanceWithSim(Clock, Sim, [this] { Deliver(); }, done, limitMs);
}

void LinkFixture::Advance(int64_t ms) { AdvanceUntil(nullptr, ms); }

void LinkFixture::StartUsb()
{
    Form.SelectedDevice = &Hid;
    Form.DataDevice = &Hid;
    ShowLinkStatus(lskPresent, "", 0);
    Link().LinkMode = lmUsb;
    Form.LinkBtnClick();
}

void LinkFixture::StartSerial(const std::vector<std::string>& ports)
{
    ListPorts(Form, ports);
    Link().LinkMode = lmSerial;
    Form.LinkBtnClick();
}

bool LinkFixture::LinkUsb()
{
    StartUsb();
    // The limit is a minute of virtual time, so a link that never comes up does not cost a real
    // minute.
    return AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000);
}

bool LinkFixture::LinkSerial()
{
    StartSerial({Serial.SimPort});
    return AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000);
}

std::vector<SimRequest> LinkFixture::RequestsFrom(size_t first) const
{
    // Keeps the iterator within the list. A caller that notes Received.size() beforehand gets just
    // the later requests.
    if (first >= Sim.Received.size())
        return {};
    return {Sim.Received.begin() + static_cast<long>(first), Sim.Received.end()};
}
