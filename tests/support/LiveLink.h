#pragma once
// The communication window with its real transports, run by the test's thread as the window
// thread: hand-overs are served and virtual time moves on one timer tick at a time, each tick once
// nothing is on its way: every request has reached its simulator and been answered, and every
// answer has reached the window (or was thrown away by a close). This is counted, not waited for,
// so a reply that is on its way is in before the next tick however slow the machine. The HID layer
// sees only a fake tree and the system lists no serial ports; simulators are attached to ptys or
// fake HID nodes through drivers that the fixture keeps.
#include "link/Form9.h"
#include "platform/ui/Timer.h"
#include "tests/support/FakeHidTree.h"
#include "tests/support/ProcessorSim.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SerialSysfsTree.h"
#include "tests/support/SimDriver.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The processor's HID interface: 64-byte reports numbered by the frames' lead bytes (replies 5
// and 6 in, frames 1, 2 and 3 out).
std::vector<uint8_t> ProcessorDescriptor();

// A fake HID node with the processor's identity and descriptor.
FakeHidSpec ProcessorSpec(const std::string& serial = "0001");

class LiveLink {
public:
    // Creates the window and runs its set-up; its first device scan waits for the first run.
    LiveLink();
    ~LiveLink();

    FakeHidTree Hid;
    SerialSysfsTree Ports;
    ui::VirtualClock& Clock;
    test::ScriptedDialogs& Dialogs;

private:
    std::unique_ptr<TForm9> own_;  // the window, when this fixture creates it

public:
    TForm9& Form;

    StandInLinkWindows& Windows() { return Form.StandIns(); }

    // Serves a simulator on a pty's master side or on fake HID node number's test end.
    SimDriver& ServeSerial(ProcessorSim& sim, int master);
    SimDriver& ServeHid(ProcessorSim& sim, int number);
    // Takes fake HID node number away, with the driver that served it.
    void Unplug(int number);
    // The notice the system sends after a device was plugged in or taken away.
    void NoticeDeviceChange();

    // Runs until done() holds (checked after every tick) or limitMs of virtual time passed; true
    // when done. Fails the test when something stays on its way for longer than any machine needs.
    bool RunUntil(const std::function<bool()>& done, int64_t limitMs);
    void Run(int64_t ms) { RunUntil(nullptr, ms); }
    // Serves hand-overs without moving the clock until done() holds: for what a thread does in its
    // own time and nothing counts, such as a read thread noticing that its device went away.
    bool WaitFor(const std::function<bool()>& done);
    bool Linked() const { return Link().LinkState == lsLinked; }

    // What the window shows: its device list and its log; the texts of the message boxes.
    std::vector<std::string> DeviceItems() const { return Form.DevListBox->Items().ToVector(); }
    std::vector<std::string> History() const { return Form.HistoryListBox->Items().ToVector(); }
    std::vector<std::string> Messages() const { return Dialogs.Texts(); }

protected:
    // For fixtures that create the window in their own way: create runs on the fresh state, with the
    // fake trees in place, and returns the communication window with its set-up done.
    explicit LiveLink(const std::function<TForm9&()>& create);
    // Ends every simulator driver (before the window that they talk to goes).
    void StopServing() { drivers_.clear(); }

private:
    // What went to and came from one serial port of the window.
    struct Tally {
        long Written = 0;
        long Read = 0;
        long Discarded = 0;  // thrown away unread when the port closed
        // Bytes the window has been told of: read before, or waiting when an arrival was handed
        // over (the link may leave the start of a reply waiting until the rest comes).
        long Offered = 0;
    };

    // The window's own serial transport, counting what goes through it per port.
    class CountingSerial : public LinkSerialPort {
    public:
        LinkSerialPort* Port = nullptr;
        TCustomSerialPort* Component = nullptr;  // the port behind Port
        std::map<std::string, Tally> Tallies;
        bool Connected() override { return Port->Connected(); }
        void SetPort(const std::string& name) override;
        void Open() override;
        void Close() override;
        int WriteString(const std::string& bytes) override;
        int ReadString(std::string& bytes, int count) override;
        // An arrival of count bytes handed over to the window.
        void Offer(int count);

    private:
        Tally& Current() { return Tallies[Component->Port()]; }
        // Runs a call that may close the port, and puts what the close threw away down to the port
        // that was open.
        void Closing(const std::function<void()>& call);
    };

    struct Driver {
        int number;        // HID node, or -1 for a pty
        std::string port;  // the pty's name as the window opens it
        std::unique_ptr<SimDriver> sim;
    };

    // What is still on its way (empty when nothing is): the first device scan, requests not yet
    // taken or answered by a simulator, answers not yet taken in by the window.
    std::string OnItsWay() const;
    bool Settle(std::chrono::steady_clock::time_point giveUp);

    CountingSerial serial_;
    // The device list's first scan comes from its watcher thread; until it is in, it is on its way.
    bool scanned_ = false;

    std::vector<Driver> drivers_;
};
