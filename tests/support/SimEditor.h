#pragma once
// The whole program in one test, in virtual time: the ten windows created as the start-up creates
// them (fresh process-wide state, English locale, a HID layer that sees no device of the machine),
// scripted dialogs, and the application's own communication window (AppWindows().Form9) wired to
// the processor simulator through the seams of SimSeams.h. Replies reach the window when the
// clock reaches them, as LinkFixture delivers them. The main window is shown and active, so clicks
// move the focus and keys reach the focused control after the window's key preview.
//
//     SimEditor app;
//     ASSERT_TRUE(app.LinkUsb());                       // handshake and read-all
//     const size_t mark = app.Mark();
//     test::Click(app.Main().Chn1OutMuteBtn);           // tests/support/UserInput.h
//     EXPECT_EQ(app.Writes(mark), (std::vector<SimWrite>{{1286, 1}}));
//     EXPECT_EQ(app.Requests(mark).at(0).Frame[3], CmdWrite);   // the unscrambled frame
//
// Offline nothing reaches the simulator; Present...() and Link...() put the link in the state named.
#include "link/Form9.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "tests/support/ProcessorSim.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimSeams.h"
#include "windows/Windows.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class TForm1;

// A write frame as the simulator received it: (code, value), the code being the frame's
// sub-address bytes (a parameter's ParamCode, or SubName, SubSystem, ...).
struct SimWrite {
    int Code = 0;
    int Value = 0;
    bool operator==(const SimWrite&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SimWrite& write);

class SimEditor {
public:
    SimEditor();
    ~SimEditor();
    SimEditor(const SimEditor&) = delete;
    SimEditor& operator=(const SimEditor&) = delete;

    ui::VirtualClock& Clock;
    test::ScriptedDialogs& Dialogs;
    ProcessorSim Sim;
    SimHidDevice Hid{Sim};
    SimSerialPort Serial{Sim};  // closed until the link opens it; "/dev/ttyS1" is the simulator's

    TForm1& Main() const { return *AppWindows().Form1; }
    TForm9& Comm() const { return *AppWindows().Form9; }

    // A control of a window by name, or nullptr.
    template <class T = ui::TControl>
    static T* Find(const std::string& window, const std::string& name)
    {
        ui::TForm* form = WindowNamed(window);
        return form ? dynamic_cast<T*>(form->FindComponent(name)) : nullptr;
    }

    // --- time: timer ticks and replies in time order
    void Advance(int64_t ms);
    // Until done() holds (checked after every event) or limitMs passed; true when done.
    bool AdvanceUntil(const std::function<bool()>& done, int64_t limitMs);
    // Hands every reply due now to the communication window.
    void Deliver();

    // --- link states
    // The processor found on USB: selected and present (LinkState lsPresent); no link started.
    void PresentUsb();
    // PresentUsb, the link started and time run until the read-all is done. True when linked.
    bool LinkUsb();
    // The serial port list (the simulator's port first) and a serial link from offline, run until
    // linked. True when linked.
    bool LinkSerial();

    // --- what reached the simulator
    // A mark in the simulator's list of received requests.
    size_t Mark() const { return Sim.Received.size(); }
    // The write frames received since mark, as (code, value); the link's keep-alives left out.
    std::vector<SimWrite> Writes(size_t mark) const;
    // The changes received since mark: the writes without a repeat of the write just before (the
    // link sends the last of a burst twice).
    std::vector<SimWrite> Changes(size_t mark) const;
    // Every request received since mark, with its whole unscrambled frame.
    std::vector<SimRequest> Requests(size_t mark) const;
};
