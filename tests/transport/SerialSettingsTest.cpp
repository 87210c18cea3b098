// The settings groups and what they ask their port to re-apply.
#include "transport/SerialPort.h"
#include "transport/SerialSettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the re-apply calls instead of reaching a driver.
class CountingPort : public TSerialPort {
public:
    // Three separate counters, so a setter that re-applies the wrong group fails twice: once for
    // the missing call and once for the extra one.
    int line = 0, timeouts = 0, queues = 0;
    void ApplyLineSettings() override { ++line; }
    void ApplyTimeoutSettings() override { ++timeouts; }
    void ApplyQueueSizes() override { ++queues; }
};

// One table row: set runs on a fresh port, and the three numbers are the exact call counts
// expected afterwards, with zeros checked as strictly as ones.
struct Change {
    const char* name;
    std::function<void(CountingPort&)> set;
    int line, timeouts, queues;
};

TEST(SerialSettings, ChangedValueReappliesItsGroupOnce)
{
    // Rows named "same" pass the constructed value (-1, 19, 1024, br9600) and expect no call,
    // because these setters compare first. The flow control preset and the whole-group setters do
    // not: fcNone on a port already without flow control, or a default TSerialTimeouts, still
    // counts one. SetEvents re-applies none of the three groups, though 0 differs from the
    // constructed 0x3FF.
    const Change changes[] = {
        {"ReadInterval", [](CountingPort& p) { p.Timeouts().SetReadInterval(5); }, 0, 1, 0},
        {"ReadTotalConstant", [](CountingPort& p) { p.Timeouts().SetReadTotalConstant(1000); }, 0, 1, 0},
        {"WriteTotalMultiplier", [](CountingPort& p) { p.Timeouts().SetWriteTotalMultiplier(0); }, 0, 1, 0},
        {"ControlDTR", [](CountingPort& p) { p.FlowControl().SetControlDTR(dtrEnable); }, 1, 0, 0},
        {"XonChar", [](CountingPort& p) { p.FlowControl().SetXonChar(1); }, 1, 0, 0},
        {"Parity.Bits", [](CountingPort& p) { p.Parity().SetBits(prEven); }, 1, 0, 0},
        {"Parity.ReplaceChar", [](CountingPort& p) { p.Parity().SetReplaceChar(7); }, 1, 0, 0},
        {"InputSize", [](CountingPort& p) { p.Buffer().SetInputSize(4096); }, 0, 0, 1},
        {"BaudRate", [](CountingPort& p) { p.SetBaudRate(br115200); }, 1, 0, 0},
        {"EventChar", [](CountingPort& p) { p.SetEventChar(13); }, 1, 0, 0},
        {"same ReadInterval", [](CountingPort& p) { p.Timeouts().SetReadInterval(-1); }, 0, 0, 0},
        {"same XoffChar", [](CountingPort& p) { p.FlowControl().SetXoffChar(19); }, 0, 0, 0},
        {"same OutputSize", [](CountingPort& p) { p.Buffer().SetOutputSize(1024); }, 0, 0, 0},
        {"same BaudRate", [](CountingPort& p) { p.SetBaudRate(br9600); }, 0, 0, 0},
        {"fcNone on no flow control", [](CountingPort& p) { p.FlowControl().SetFlowControl(fcNone); }, 1, 0, 0},
        {"fcCustom", [](CountingPort& p) { p.FlowControl().SetFlowControl(fcCustom); }, 1, 0, 0},
        {"whole Timeouts", [](CountingPort& p) { p.SetTimeouts(TSerialTimeouts()); }, 0, 1, 0},
        {"whole Parity", [](CountingPort& p) { p.SetParity(TSerialParity()); }, 1, 0, 0},
        {"whole Buffer", [](CountingPort& p) { p.SetBuffer(TSerialBuffer()); }, 0, 0, 1},
        {"Events", [](CountingPort& p) { p.SetEvents(0); }, 0, 0, 0},
    };
    for (const Change& c : changes) {
        // A new port per row resets both counters and settings. On a shared port, the first row
        // would leave ReadInterval at 5, and the later "same ReadInterval" row setting -1 would
        // count as a change.
        CountingPort port;
        c.set(port);
        // The row name is streamed into the message because every row fails on the same source
        // line. EXPECT lets the remaining rows run.
        EXPECT_EQ(port.line, c.line) << c.name;
        EXPECT_EQ(port.timeouts, c.timeouts) << c.name;
        EXPECT_EQ(port.queues, c.queues) << c.name;
    }
}

// These starting values also underpin the "same" rows above and the store tests that begin from an
// untouched port, so changing a default means revisiting those too.
TEST(SerialSettings, ConstructionValues)
{
    TSerialPort port;
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(port.BaudRate(), br9600);
    EXPECT_EQ(port.CustomBaudRate(), 9600);
    EXPECT_EQ(port.Port(), "COM1");
    EXPECT_EQ(port.StopBits(), sbOneStopBit);
    EXPECT_EQ(port.DataBits(), dbEight);
    EXPECT_EQ(port.Events(), 0x3FF);
    EXPECT_EQ(port.SyncMethod(), smThreadSync);
    EXPECT_EQ(port.StoredGroups(), GroupSet(sgBasic));
    EXPECT_EQ(port.Timeouts().ReadInterval(), -1);
    EXPECT_EQ(port.Timeouts().ReadTotalMultiplier(), 0);
    EXPECT_EQ(port.Timeouts().ReadTotalConstant(), 0);
    EXPECT_EQ(port.Timeouts().WriteTotalMultiplier(), 100);
    EXPECT_EQ(port.Timeouts().WriteTotalConstant(), 1000);
    EXPECT_EQ(port.FlowControl().XonChar(), 17);
    EXPECT_EQ(port.FlowControl().XoffChar(), 19);
    EXPECT_EQ(port.FlowControl().FlowControl(), fcNone);
    EXPECT_EQ(port.Parity().Bits(), prNone);
    EXPECT_EQ(port.Buffer().InputSize(), 1024);
    EXPECT_EQ(port.Buffer().OutputSize(), 1024);
    // The group points back at the port that holds it, which is how a setter on the group can ask
    // that port to re-apply.
    EXPECT_EQ(port.Buffer().Owner(), &port);
}

// The flow control mode is worked out from the stored line and Xon/Xoff fields. A preset writes
// those fields, and reading gives fcCustom once they match no preset.
TEST(SerialSettings, DerivedFlowControl)
{
    TSerialFlowControl f;  // free-standing: only stores
    f.SetFlowControl(fcHardware);
    EXPECT_EQ(f.ControlRTS(), rtsHandshake);
    EXPECT_TRUE(f.OutCTSFlow());
    EXPECT_EQ(f.FlowControl(), fcHardware);
    // Hardware mode needs RTS on handshake, so moving this one field is enough to turn the mode
    // into fcCustom.
    f.SetControlRTS(rtsEnable);
    EXPECT_EQ(f.FlowControl(), fcCustom);

    // DTR and DSR get values off their defaults before the next preset, so the checks below can
    // tell "left alone" from "reset".
    f.SetControlDTR(dtrHandshake);
    f.SetOutDSRFlow(true);
    // Switching presets also undoes the previous one: RTS goes to disabled and CTS flow is
    // cleared.
    f.SetFlowControl(fcSoftware);
    EXPECT_EQ(f.FlowControl(), fcSoftware);
    EXPECT_EQ(f.ControlRTS(), rtsDisable);
    EXPECT_FALSE(f.OutCTSFlow());
    EXPECT_EQ(f.ControlDTR(), dtrHandshake);  // never touched
    EXPECT_TRUE(f.OutDSRFlow());
    // Software mode needs both Xon/Xoff directions, so one alone reads as custom.
    f.SetXonXoffIn(false);
    EXPECT_EQ(f.FlowControl(), fcCustom);
    f.SetFlowControl(fcNone);
    EXPECT_EQ(f.FlowControl(), fcNone);
    // Asking for fcCustom writes no field, so the mode stays what the fields say, here fcNone.
    f.SetFlowControl(fcCustom);
    EXPECT_EQ(f.FlowControl(), fcNone);

    // The communication window's port: DTR and RTS held on, no handshake.
    f.SetControlDTR(dtrEnable);
    // RTS tips the mode here: it still read as fcNone above with DTR on handshake, but an enabled
    // RTS no longer fits that preset.
    f.SetControlRTS(rtsEnable);
    EXPECT_EQ(f.FlowControl(), fcCustom);
}

TEST(SerialSettings, QueueSizesAreEven)
{
    TSerialBuffer b;
    b.SetInputSize(1025);
    EXPECT_EQ(b.InputSize(), 1024);
    // Rounding down to even leaves this negative odd value as it is, while 1025 becomes 1024 and 7
    // becomes 6.
    b.SetOutputSize(-3);
    EXPECT_EQ(b.OutputSize(), -3);
    b.SetOutputSize(7);
    EXPECT_EQ(b.OutputSize(), 6);
}

TEST(SerialSettings, AssignCopiesEveryValue)
{
    TSerialFlowControl a, b;
    // Each character differs from its default of 17 or 19, so a value that Assign skipped would
    // show up in b.
    a.SetOutCTSFlow(true);
    a.SetOutDSRFlow(true);
    a.SetControlDTR(dtrHandshake);
    a.SetControlRTS(rtsToggle);
    a.SetXonXoffOut(true);
    a.SetXonXoffIn(true);
    a.SetDSRSensitivity(true);
    a.SetTxContinueOnXoff(true);
    a.SetXonChar(1);
    a.SetXoffChar(2);
    b.Assign(a);
    EXPECT_TRUE(b.OutCTSFlow() && b.OutDSRFlow() && b.XonXoffOut() && b.XonXoffIn() && b.DSRSensitivity() &&
                b.TxContinueOnXoff());
    EXPECT_EQ(b.ControlDTR(), dtrHandshake);
    EXPECT_EQ(b.ControlRTS(), rtsToggle);
    EXPECT_EQ(b.XonChar(), 1);
    EXPECT_EQ(b.XoffChar(), 2);

    CountingPort port;
    TSerialTimeouts t;
    // 1000 and 100 differ from the default 0 and from each other, so both a missed copy and a swap
    // of the two fields are caught.
    t.SetReadTotalConstant(1000);
    t.SetReadTotalMultiplier(100);
    port.SetTimeouts(t);
    EXPECT_EQ(port.Timeouts().ReadTotalConstant(), 1000);
    EXPECT_EQ(port.Timeouts().ReadTotalMultiplier(), 100);
    EXPECT_EQ(port.Timeouts().Owner(), &port);  // the port keeps its own object
    // Assignment copies values but not ownership, so the temporary group stays free-standing and
    // the port does not depend on its lifetime.
    EXPECT_EQ(t.Owner(), nullptr);
}

} // namespace
