// The communication window over its real transports against the processor simulator: the serial
// port's event thread on a pty, the HID devices' read threads on fake nodes, and the choice of the
// USB processor among the devices found.
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/LiveLink.h"
#include "tests/support/PtyPair.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The device list's text for a device plugged in with ProcessorSpec() and no argument. The
// history's arrival and removal lines contain the same text, so a change of its format breaks both
// kinds of check.
const std::string Processor = "ProcessorDevice VID=0483 PID=6909 (自定义HID描述符=0001)";

// Counts over the whole Received list, so a caller that wants the keep-alives of a period takes
// the difference of two calls. Handshakes are left out before the address and value are compared.
int KeepAlives(SimDriver& driver)
{
    return driver.With([](ProcessorSim& sim) {
        return static_cast<int>(std::count_if(sim.Received.begin(), sim.Received.end(), [](const SimRequest& r) {
            return !r.Handshake && r.SubAddress == SubSystem && r.Value == SysKeepAlive;
        }));
    });
}

// Counts handshakes too, so a result of 0 means that the simulator was not even addressed.
size_t Requests(SimDriver& driver)
{
    return driver.With([](ProcessorSim& sim) { return sim.Received.size(); });
}

// rfind with position 0 can match only at the start of a line, which makes it a prefix test. The
// history lines may go on after the head, as the READ ERROR lines do.
int LinesStartingWith(const std::vector<std::string>& lines, const std::string& head)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; }));
}

// The whole parameter image of the program is the simulator's.
void ExpectImageOf(SimDriver& driver)
{
    // Differences are summed instead of asserted one by one, so a bad image gives one failure with
    // a count. Row 0 has 60 slots and rows 1 to 12 have 70, which makes 60 + 12 * 70 = 900
    // comparisons.
    const int differing = driver.With([](ProcessorSim& sim) {
        int n = 0;
        for (int row = 0; row <= 12; ++row)
            for (int slot = 0; slot < (row == 0 ? 60 : 70); ++slot)
                n += Model().DevParams[row][slot] != sim.Params[size_t(row)][size_t(slot)];
        return n;
    });
    EXPECT_EQ(differing, 0);
}

// Linked processors are kept awake about every 200 ms while they answer.
void ExpectKeptAlive(LiveLink& live, SimDriver& driver)
{
    // Taken first because requests from linking may already be in the list. 3000 ms at 200 ms
    // would give 15 keep-alives; asking for 12 leaves room for timing.
    const int before = KeepAlives(driver);
    live.Run(3000);
    EXPECT_TRUE(live.Linked());
    EXPECT_GE(KeepAlives(driver) - before, 12);
}

// No USB device is plugged in, so the link has to come from the serial scan. Both cases go through
// the same checks with a fresh window, simulator and pty.
TEST(LiveLink, SerialScanLinksOverAPtyKeepsAliveAndTakesRepliesInPieces)
{
    const struct {
        const char* name;
        std::vector<int> pieces;
        // Built below with an explicit length of 3, because its first byte is zero and a plain C
        // string would end there, leaving no garbage.
        std::string garbage;
    } cases[] = {
        {"whole replies", {}, ""},
        {"replies in pieces after garbage", {5, 17}, std::string("\x00\x13\x7f", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveLink live;
        ProcessorSim sim;
        sim.Faults.SerialPieces = c.pieces;
        sim.Faults.Garbage = c.garbage;
        // A value unlike its neighbours, so that the image comparison has something to find if the
        // transfer did not happen.
        sim.Params[4][4] = 4321;
        PtyPair pty;
        ListPorts(live.Form, {pty.SlavePath()});
        SimDriver& driver = live.ServeSerial(sim, pty.Master());

        ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));
        EXPECT_EQ(Link().LinkMode, lmSerial) << "no USB processor: the serial scan found it";
        EXPECT_EQ(live.Form.SerialPort->Port(), pty.SlavePath());
        EXPECT_EQ(live.Windows().TransportName, pty.SlavePath());
        ExpectImageOf(driver);
        ExpectKeptAlive(live, driver);
        EXPECT_THAT(live.Messages(), IsEmpty());
    }
}

TEST(LiveLink, UsbProcessorLinksKeepsAliveAndIsDroppedAtOnceWhenTakenAway)
{
    LiveLink live;
    ProcessorSim sim;
    sim.Params[7][3] = 777;
    live.Hid.Plug(0, ProcessorSpec());
    SimDriver& driver = live.ServeHid(sim, 0);

    ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));
    EXPECT_EQ(Link().LinkMode, lmUsb);
    EXPECT_THAT(live.DeviceItems(), ElementsAre(Processor));
    EXPECT_EQ(live.History().front(), "Arrival of " + Processor);
    EXPECT_EQ(live.Form.ReportID->Text(), "01");
    ExpectImageOf(driver);
    ExpectKeptAlive(live, driver);

    // Unplugging takes the device away; NoticeDeviceChange makes the program look. The state is
    // checked with no Run in between, which is what shows that the drop does not wait for a
    // timeout.
    live.Unplug(0);
    live.NoticeDeviceChange();
    EXPECT_EQ(Link().LinkState, lsOffline);
    EXPECT_THAT(live.Messages(), ElementsAre("Disconnected!"));
    EXPECT_EQ(LinesStartingWith(live.History(), "Removal of " + Processor), 1);
    EXPECT_THAT(live.DeviceItems(), IsEmpty());

    // Later scans that find no processor change nothing.
    live.Hid.Plug(1, {.vendor = 0x046d, .product = 0xc077});
    live.NoticeDeviceChange();
    live.Run(2000);
    EXPECT_THAT(live.Messages(), ElementsAre("Disconnected!"));
    // A serial scan would have changed the mode to lmSerial, as it does when the program finds no
    // processor at the start.
    EXPECT_EQ(Link().LinkMode, lmUsb);
}

// Unplugs halfway through the transfer of the parameters and follows the failure through the read
// thread, the link's timeout and the next device scan.
TEST(LiveLink, UsbProcessorTakenAwayDuringTheReadAllEndsItWithoutHanging)
{
    LiveLink live;
    ProcessorSim sim;
    live.Hid.Plug(0, ProcessorSpec());
    live.ServeHid(sim, 0);
    ASSERT_TRUE(live.RunUntil([] { return Link().TransferItemIndex >= 4; }, 30000));
    // Makes sure that the transfer is still going on. On a finished link the removal would be the
    // other case, which ends with "Disconnected!".
    ASSERT_EQ(Link().LinkState, lsPresent);

    live.Unplug(0);
    // The read thread notices the loss in its own time; the link's time moves on only after that.
    ASSERT_TRUE(live.WaitFor([&] { return LinesStartingWith(live.History(), "READ ERROR: ") > 0; }));
    ASSERT_TRUE(live.RunUntil([&] { return !live.Messages().empty(); }, 20000));
    EXPECT_THAT(live.Messages(), ElementsAre("Connection failed!"));
    EXPECT_EQ(Link().LinkState, lsPresent);
    EXPECT_EQ(LinesStartingWith(live.History(), "READ ERROR: "), 1) << "the lost device is reported once";

    // The scan that follows the removal finds no processor: the serial ports are tried (none here).
    live.NoticeDeviceChange();
    EXPECT_EQ(LinesStartingWith(live.History(), "Removal of " + Processor), 1);
    EXPECT_EQ(Link().LinkMode, lmSerial);
    live.Run(2000);
    // The first message came from the broken transfer, the second from the serial scan that had no
    // port to try.
    EXPECT_THAT(live.Messages(), ElementsAre("Connection failed!", "Connection failed!"));
}

TEST(LiveLink, OfTwoProcessorsTheOneListedLastIsUsed)
{
    LiveLink live;
    // Separate simulators with separate drivers, so the request counts show which of the two
    // devices was spoken to.
    ProcessorSim first, last;
    live.Hid.Plug(0, ProcessorSpec("A1"));
    live.Hid.Plug(1, ProcessorSpec("B2"));
    SimDriver& firstDriver = live.ServeHid(first, 0);
    SimDriver& lastDriver = live.ServeHid(last, 1);

    ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));
    EXPECT_THAT(live.DeviceItems(), ElementsAre("ProcessorDevice VID=0483 PID=6909 (自定义HID描述符=A1)",
                                                "ProcessorDevice VID=0483 PID=6909 (自定义HID描述符=B2)"));
    EXPECT_EQ(Requests(firstDriver), 0u);
    EXPECT_GT(Requests(lastDriver), 100u);
}

TEST(LiveLink, WithoutAProcessorTheSerialScanRunsOnceAndAProcessorPluggedInLaterLinksOverUsb)
{
    LiveLink live;
    // The vendor is left at the default, which is why the device is listed although it is no
    // processor. With an empty serial the list text has no bracketed part.
    live.Hid.Plug(0, {.product = 0x5750, .productName = "Bridge", .serial = ""});
    live.Run(2000);
    EXPECT_THAT(live.DeviceItems(), ElementsAre("BridgeDevice VID=0483 PID=5750"));
    ASSERT_EQ(live.Form.HidCtl->Devices().size(), 1u);
    EXPECT_TRUE(live.Form.HidCtl->Devices()[0]->IsCheckedOut()) << "listed devices are checked out";
    // Being listed and checked out does not make a device the selected one; that takes a
    // processor.
    EXPECT_EQ(live.Form.SelectedDevice, nullptr);
    EXPECT_EQ(Link().LinkMode, lmSerial);
    EXPECT_THAT(live.Messages(), ElementsAre("Connection failed!")) << "no serial port listed";

    live.Hid.Plug(1, {.vendor = 0x046d, .product = 0xc077, .productName = "Mouse"});
    live.NoticeDeviceChange();
    live.Run(2000);
    EXPECT_EQ(LinesStartingWith(live.History(), "Arrival of MouseDevice VID=046d PID=c077"), 1);
    EXPECT_THAT(live.DeviceItems(), ElementsAre("BridgeDevice VID=0483 PID=5750")) << "other vendors are not listed";
    EXPECT_THAT(live.Messages(), ElementsAre("Connection failed!")) << "the serial scan is not started again";

    ProcessorSim sim;
    // Slots 0 and 1 are still taken by the bridge and the mouse, so the processor has to be found
    // beside devices that do not qualify.
    live.Hid.Plug(2, ProcessorSpec());
    SimDriver& driver = live.ServeHid(sim, 2);
    live.NoticeDeviceChange();
    ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));
    EXPECT_EQ(Link().LinkMode, lmUsb);
    EXPECT_THAT(live.DeviceItems(), ElementsAre("BridgeDevice VID=0483 PID=5750", Processor));
    ExpectImageOf(driver);
}

} // namespace
