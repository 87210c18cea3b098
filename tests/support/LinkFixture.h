#pragma once
// The communication window against the processor simulator, in virtual time: a fresh model, link
// state, virtual clock and scripted dialogs, English texts; the simulator attached to a USB device and a serial
// port; replies delivered to the window's handlers when the clock reaches them.
#include "link/Form9.h"
#include "platform/ui/Timer.h"
#include "tests/support/ProcessorSim.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimSeams.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a communication window needs in a test: the application (offscreen; the test's thread is
// the window thread), and a HID layer that never sees the machine's own devices or their changes.
void PrepareLinkWindow();

// The serial ports as if the system listed them, the first selected.
void ListPorts(TForm9& form, const std::vector<std::string>& ports);

// Hands one output of the simulator to the communication window by the way it came: a USB report
// to the device data handler, serial bytes to the port's input (only while it is open on the
// simulator) and the received-characters handler.
void DeliverReply(TForm9& form, SimHidDevice& hid, SimSerialPort& serial, SimOutput& out);

// Moves the clock on until done() holds (checked after every event) or limitMs passed: timer ticks
// and the simulator's replies in time order, deliver() after each step (replies after the ticks due
// at the same moment). True when done.
bool AdvanceWithSim(ui::VirtualClock& clock, const ProcessorSim& sim, const std::function<void()>& deliver,
                    const std::function<bool()>& done, int64_t limitMs);

class LinkFixture {
public:
    LinkFixture();
    ~LinkFixture();

    ui::VirtualClock& Clock;
    test::ScriptedDialogs& Dialogs;
    ProcessorSim Sim;
    SimHidDevice Hid{Sim};
    SimSerialPort Serial{Sim};
    TForm9 Form;

    // CPU time the window spent handling delivered replies, and their number.
    int64_t DeliveryNs = 0;
    long Delivered = 0;

    int64_t Now() const { return Clock.Now(); }
    StandInLinkWindows& Windows() { return Form.StandIns(); }

    // Moves time on by ms: timer ticks and replies in time order, replies after the ticks due at
    // the same moment.
    void Advance(int64_t ms);
    // Advances until done() holds (checked after every event) or limitMs passed; true when done.
    bool AdvanceUntil(const std::function<bool()>& done, int64_t limitMs);
    // Hands every reply due now to the window.
    void Deliver();

    // The processor found on USB: selected, present, link started (as the device selection does).
    void StartUsb();
    // Serial: the port list, the serial scan started from offline.
    void StartSerial(const std::vector<std::string>& ports);
    // StartUsb, then time until the read-all is done and the link is up. True when linked.
    bool LinkUsb();
    bool LinkSerial();

    // Requests the simulator received from index first on.
    std::vector<SimRequest> RequestsFrom(size_t first) const;
};
