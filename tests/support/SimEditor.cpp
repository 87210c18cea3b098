#include "tests/support/SimEditor.h"

#include "link/LinkData.h"
#include "link/Protocol.h"
#include "platform/ui/Application.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/ProgramState.h"
#include "windows/Form1.h"
#include "windows/Startup.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

namespace {

// Fresh process-wide state, the application and a HID layer blind to the machine, before the
// members are built.
ui::VirtualClock& FreshClock()
{
    ResetProgramState();
    setenv("LC_ALL", "en_US.UTF-8", 1);
    PrepareLinkWindow();
    return ui::UseVirtualClock();
}

} // namespace

std::ostream& operator<<(std::ostream& out, const SimWrite& write)
{
    return out << "(" << write.Code << ", " << write.Value << ")";
}

SimEditor::SimEditor() : Clock(FreshClock()), Dialogs(test::InstallScriptedDialogs())
{
    Sim.Clock = [this] { return Clock.Now(); };
    Sim.ReplyLatencyMs = 2;
    CreateEditorWindows(ui::Application());
    Comm().SerialLink = &Serial;
    Serial.Close();
    // The start-up's device scan waits for the message loop, which a test does not run. When it
    // comes (Application().Run()), it lists the devices anew, finds no processor in the HID layer
    // that is blind to the machine and forgets the one attached here: a test that runs the loop
    // links over serial.
    Comm().NoDeviceSeen = 1;
    Main().Show();
    QApplication::setActiveWindow(Main().Widget()->window());
}

SimEditor::~SimEditor()
{
    DestroyEditorWindows(ui::Application());
    // No table or hook is left pointing at the destroyed controls.
    ResetProgramState();
    unsetenv("LC_ALL");
    ui::UseQtTimers();
}

void SimEditor::Deliver()
{
    for (SimOutput& out : Sim.TakeDue())
        DeliverReply(Comm(), Hid, Serial, out);
}

bool SimEditor::AdvanceUntil(const std::function<bool()>& done, int64_t limitMs)
{
    return AdvanceWithSim(Clock, Sim, [this] { Deliver(); }, done, limitMs);
}

void SimEditor::Advance(int64_t ms) { AdvanceUntil(nullptr, ms); }

void SimEditor::PresentUsb()
{
    Comm().SelectedDevice = &Hid;
    Comm().DataDevice = &Hid;
    Link().LinkMode = lmUsb;
    ShowLinkStatus(lskPresent, "", 0);
}

bool SimEditor::LinkUsb()
{
    PresentUsb();
    Comm().LinkBtnClick();
    return AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000);
}

bool SimEditor::LinkSerial()
{
    ListPorts(Comm(), {Serial.SimPort});
    Link().LinkMode = lmSerial;
    Comm().LinkBtnClick();
    return AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000);
}

std::vector<SimWrite> SimEditor::Writes(size_t mark) const
{
    std::vector<SimWrite> writes;
    for (const SimRequest& r : Requests(mark))
        if (!r.Handshake && r.Command == CmdWrite && !(r.SubAddress == SubSystem && r.Value == SysKeepAlive))
            writes.push_back({r.SubAddress, r.Value});
    return writes;
}

std::vector<SimWrite> SimEditor::Changes(size_t mark) const
{
    std::vector<SimWrite> changes;
    for (const SimWrite& w : Writes(mark))
        if (changes.empty() || !(changes.back() == w))
            changes.push_back(w);
    return changes;
}

std::vector<SimRequest> SimEditor::Requests(size_t mark) const
{
    if (mark >= Sim.Received.size())
        return {};
    return {Sim.Received.begin() + static_cast<long>(mark), Sim.Received.end()};
}
