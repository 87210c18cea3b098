// The connection state machine against the simulator in virtual time: handshake, read-all,
// keep-alive and watchdog, serial port scan, disconnect.
#include "link/Protocol.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds a send time to each request in Sim.Received. The two lists are matched by index alone, so a
// test that cleared Sim.Received would leave the times shifted against the requests.
class Connection : public ::testing::Test, public LinkFixture {
protected:
    // Passing an earlier Sim.Received.size() as from leaves out what was sent before that moment,
    // such as the traffic of connecting.
    std::vector<int64_t> TimesOf(const std::function<bool(const SimRequest&)>& match, size_t from = 0)
    {
        std::vector<int64_t> times;
        for (size_t i = from; i < Sim.Received.size(); ++i)
            if (match(Sim.Received[i]))
                times.push_back(requestTimes_[i]);
        return times;
    }
    // Records the time of every request the simulator receives.
    void SetUp() override
    {
        // The simulator's clock query doubles as the recorder: requests that have arrived since
        // the last query are all stamped with the current time.
        Sim.Clock = [this] {
            while (requestTimes_.size() < Sim.Received.size())
                requestTimes_.push_back(Clock.Now());
            return Clock.Now();
        };
    }
    std::vector<int64_t> requestTimes_;
};

bool IsHandshake(const SimRequest& r) { return r.Handshake; }
// Both parts are needed, since the end of the read-all and the disconnect are also values under
// SubSystem.
bool IsKeepAlive(const SimRequest& r) { return r.SubAddress == SubSystem && r.Value == SysKeepAlive; }

TEST_F(Connection, UsbHandshakeRepeatsEvery800msUntilTheFirstLevelReport)
{
    // A silent simulator still records requests but answers none, so the repeats can be counted.
    Sim.Faults.Silent = true;
    StartUsb();
    Advance(800 * 3 + 10);
    Sim.Faults.Silent = false;
    // At 2410 ms the next handshake is 790 ms away, so the limit of 1000 covers exactly the one at
    // 3200, which is answered.
    AdvanceUntil([] { return Link().HandshakeAnswered == 1; }, 1000);
    Advance(800 * 3);  // answered: no more handshakes
    const auto times = TimesOf(IsHandshake);
    EXPECT_EQ(times, (std::vector<int64_t>{0, 800, 1600, 2400, 3200}));
    EXPECT_EQ(Windows().TransportName, "  USB");
    // Not linked yet: the read-all takes 105 requests 30 ms apart, over 3100 ms, and only 2400 ms
    // have passed since the answer.
    EXPECT_EQ(Link().LinkState, lsPresent);
}

TEST_F(Connection, ReadAllAsksForEverythingInOrderOneRequestPerTickAfterEachReply)
{
    Sim.Params[0][40] = 0;
    StartUsb();
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 20000));
    std::vector<std::string> asked;
    std::vector<int64_t> times;
    for (size_t i = 0; i < Sim.Received.size(); ++i) {
        const SimRequest& r = Sim.Received[i];
        // Handshakes repeat on their own 800 ms rhythm and would upset both the order and the 30
        // ms spacing checked below.
        if (r.Handshake)
            continue;
        times.push_back(requestTimes_[i]);
        if (r.SubAddress == SubParamsRead)
            asked.push_back(std::to_string(r.Value));
        else if (r.SubAddress == SubName)
            asked.push_back("name" + std::to_string(r.Value));
        else if (r.SubAddress == SubSystem)
            asked.push_back("sys" + std::to_string(r.Value));
    }
    // One request covers 10 slots. Row 0 takes addresses 0 to 50 for 60 slots, the names follow,
    // then rows 1 to 12 take 0 to 60 for 70 slots each. The row is the high byte, so the last
    // block is 12 * 256 + 60 = 3132.
    std::vector<std::string> expected;
    for (int a = 0; a <= 50; a += 10)
        expected.push_back(std::to_string(a));
    for (int n = 0; n < 14; ++n)
        expected.push_back("name" + std::to_string(n));
    for (int row = 1; row <= 12; ++row)
        for (int a = 0; a <= 60; a += 10)
            expected.push_back(std::to_string(row * 256 + a));
    expected.push_back("sys" + std::to_string(SysReadDone));
    ASSERT_EQ(asked, expected);
    // The first request goes out with the connect tick, each later one on the first 30 ms tick
    // after the reply to the one before.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 30) << "request " << i;

    const ParamModel& model = Model();
    // Row 0 is compared over 60 slots only, because the read-all asks for no more of it.
    for (int row = 0; row <= 12; ++row)
        for (int slot = 0; slot < (row == 0 ? 60 : 70); ++slot)
            ASSERT_EQ(model.DevParams[row][slot], Sim.Params[static_cast<size_t>(row)][static_cast<size_t>(slot)])
                << row << "/" << slot;
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(model.PresetNames[static_cast<size_t>(n)], Sim.Names[static_cast<size_t>(n)]);
    // The length has left the short read setting by the time the link is up, and over USB too.
    EXPECT_EQ(Link().SerialFrameLength, 27);
    EXPECT_TRUE(Form.HoldTimer->Enabled());
    EXPECT_FALSE(Form.Timer1->Enabled());
    EXPECT_FALSE(Form.Timer2->Enabled());
    EXPECT_EQ(Windows().Refreshes, (std::vector<int>{20, 0}));
    EXPECT_EQ(Windows().Layouts, (std::vector<int>{3}));
}

TEST_F(Connection, StatusDisplayGoesFromConnectingThroughRisingPercentagesToConnected)
{
    std::vector<int> percents;
    std::vector<std::string> texts;
    StartUsb();
    AdvanceUntil(
        [&] {
            // Sampling happens inside the condition, which sees each intermediate state. An entry
            // is added only when text or percentage changes, and both lists grow together, so the
            // check for empty texts also guards percents.back().
            if (Windows().StatusVisible && (texts.empty() || texts.back() != Windows().StatusText ||
                                            percents.back() != Windows().StatusPercent)) {
                texts.push_back(Windows().StatusText);
                percents.push_back(Windows().StatusPercent);
            }
            return Link().LinkState == lsLinked;
        },
        20000);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Status：Connecting ...");
    // Equal neighbours are allowed, since a new text may come with an unchanged percentage.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_FALSE(Windows().StatusVisible);
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "connected");
    EXPECT_EQ(Windows().MainLinkLabel.Hint(), "设备已连接");
    EXPECT_EQ(Windows().MainLinkLabel.FontColor, LinkRgb(0, 255, 0));
}

TEST_F(Connection, ChineseTextsFollowTheLanguage)
{
    // Language 1 swaps the roles: the Chinese text becomes the caption and the English one the
    // hint.
    Texts().Language = 1;
    ASSERT_TRUE(LinkUsb());
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "设备已连接");
    EXPECT_EQ(Windows().MainLinkLabel.Hint(), "connected");
    Sim.Faults.Silent = true;
    // Longer than the roughly 20 seconds after which a silent processor is dropped.
    Advance(25000);
    ASSERT_FALSE(Dialogs.Calls().empty());
    EXPECT_EQ(Dialogs.Calls().back(), (test::DialogCall{test::DialogKind::MessageBox, "提示", "已断开连接!"}));
}

TEST_F(Connection, KeepAlivesAbout200msApartWhileAcknowledged)
{
    ASSERT_TRUE(LinkUsb());
    const size_t from = Sim.Received.size();
    Advance(2000);
    const auto times = TimesOf(IsKeepAlive, from);
    // 2000 ms hold ten intervals of 200 ms; nine allow for where in the interval the window
    // starts.
    ASSERT_GE(times.size(), 9u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(static_cast<double>(times[i] - times[i - 1]), 200.0, 20.0);
    EXPECT_EQ(Link().LinkState, lsLinked);
}

TEST_F(Connection, SilentProcessorIsDroppedAfterAbout20Seconds)
{
    ASSERT_TRUE(LinkUsb());
    // Layouts and dialogs from connecting are dropped here, so what is found later comes from the
    // loss of the link.
    Windows().Layouts.clear();
    const int64_t silentFrom = Now();
    Sim.Faults.Silent = true;
    Dialogs.ClearCalls();
    ASSERT_TRUE(AdvanceUntil([&] { return !Dialogs.Calls().empty(); }, 30000));
    const int64_t after = Now() - silentFrom;
    EXPECT_GT(after, 19000);
    EXPECT_LT(after, 22000);
    EXPECT_EQ(Dialogs.Calls()[0], (test::DialogCall{test::DialogKind::MessageBox, "Confirm", "Disconnected!"}));
    // A lost processor leaves the state at lsPresent, while a model mismatch goes down to
    // lsOffline.
    EXPECT_EQ(Link().LinkState, lsPresent);
    // The watchdog stops this timer as well, unlike a disconnect by the button, which leaves it
    // running.
    EXPECT_FALSE(Form.HoldTimer->Enabled());
    for (ui::TTimer* timer : {Form.Timer1, Form.Timer2, Form.Timer3})
        EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "OffLine");
    EXPECT_EQ(Windows().MainLinkLabel.Hint(), "设备未连接");
    ASSERT_FALSE(Windows().Layouts.empty());
    // Only the low byte of the slot holds the configuration number.
    EXPECT_EQ(Windows().Layouts.back(), Model().DevParams[0][15] & 0xff) << "laid out for the configuration";
    // Without acknowledgement a keep-alive still goes out every 20 slow counts.
    const auto keepAlives = TimesOf([&](const SimRequest& r) { return IsKeepAlive(r); });
    // The first second of silence is skipped, so that keep-alives still paced by earlier
    // acknowledgements do not count.
    EXPECT_GE(std::count_if(keepAlives.begin(), keepAlives.end(), [&](int64_t t) { return t > silentFrom + 1000; }), 4);
}

TEST_F(Connection, DisconnectSendsTheCodeOnlyWhileLinked)
{
    ASSERT_TRUE(LinkUsb());
    Form.UnLinkBtnClick();
    EXPECT_EQ(Sim.Received.back().Value, SysDisconnect);
    EXPECT_EQ(Link().LinkState, lsPresent);
    EXPECT_TRUE(Form.HoldTimer->Enabled()) << "the service timer keeps running";
    const size_t count = Sim.Received.size();
    // A second click finds the link already down: it sends nothing and, as the single dialog text
    // shows, reports nothing either.
    Form.UnLinkBtnClick();
    EXPECT_EQ(Sim.Received.size(), count);
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Disconnected!"}));
}

TEST_F(Connection, SerialScanProbesEachListedPortOncePerTick)
{
    Serial.ExistingPorts = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"};
    // The simulator sits on a port outside the list, so each probe goes unanswered and the scan
    // runs to its end.
    Serial.SimPort = "/dev/none";
    ListPorts(Form, {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"});
    Form.LinkBtnClick();  // over USB while offline: the first tick turns to the serial scan
    Advance(800 * 3);
    EXPECT_EQ(Serial.WrittenPorts, (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"}));
    EXPECT_EQ(Link().LinkMode, lmSerial);
    EXPECT_EQ(Windows().TransportName, "/dev/ttyUSB0");
    Advance(800);
    EXPECT_EQ(Serial.WrittenPorts.size(), 3u) << "the fourth tick probes nothing";
    // Running past the last port clears the choice. The failure message comes only one tick later,
    // and the index of -1 is what makes the next attempt fail on its first tick.
    EXPECT_EQ(Form.SerialComboBox1->ItemIndex(), -1);
    EXPECT_TRUE(Dialogs.Calls().empty());
    Advance(800);
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Connection failed!"}));
    EXPECT_FALSE(Form.Timer1->Enabled());
    // A new attempt fails at once unless a port is chosen.
    Dialogs.ClearCalls();
    Form.LinkBtnClick();
    Advance(800);
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Connection failed!"}));
}

TEST_F(Connection, ScanStepWhosePortCannotBeClosedProbesNothing)
{
    Serial.ExistingPorts = {"/dev/ttyS0", "/dev/ttyS1"};
    Serial.SimPort = "/dev/none";
    StartSerial({"/dev/ttyS0", "/dev/ttyS1"});
    Advance(800);
    ASSERT_EQ(Serial.WrittenPorts, (std::vector<std::string>{"/dev/ttyS0"}));
    // The second tick has to close the first port before it can open the next. When that fails,
    // both the open port and the selected index stay where they were.
    Serial.FailClose = true;
    Advance(800);
    EXPECT_EQ(Serial.WrittenPorts.size(), 1u) << "no handshake goes out on the port still open";
    EXPECT_EQ(Serial.Port(), "/dev/ttyS0");
    EXPECT_EQ(Form.SerialComboBox1->ItemIndex(), 0);
}

TEST_F(Connection, EmptyPortListFailsOnTheFirstTick)
{
    // With nothing to probe there is no spare tick before the failure, unlike after a scan of real
    // entries.
    StartSerial({});
    Advance(800);
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Connection failed!"}));
    EXPECT_TRUE(Serial.WrittenPorts.empty());
}

TEST_F(Connection, SerialScanFindsTheProcessorAndReadsAll)
{
    Serial.ExistingPorts = {"/dev/ttyS0", "/dev/ttyS1"};
    Serial.SimPort = "/dev/ttyS1";
    // The middle entry is listed but does not exist, so the scan has to step over a port that
    // cannot be opened.
    StartSerial({"/dev/ttyS0", "/dev/missing", "/dev/ttyS1"});
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 30000));
    EXPECT_EQ(Windows().TransportName, "/dev/ttyS1");
    EXPECT_EQ(Serial.WrittenPorts.front(), "/dev/ttyS0");
    // Slot 69 of row 12 is the last parameter and name 13 the last name, so both reads ran to
    // their end.
    EXPECT_EQ(Model().DevParams[12][69], Sim.Params[12][69]);
    EXPECT_EQ(Model().PresetNames[13], Sim.Names[13]);
    // Read requests went out as 11-byte frames, the handshakes at full length.
    for (const SimRequest& r : Sim.Received)
        EXPECT_EQ(r.Frame.size(), r.Handshake ? 30u : r.Command == CmdRead ? 11u : r.Frame.size());
    EXPECT_EQ(Sim.Received.back().Frame.size(), 11u) << "the end of the read-all still goes at read length";
}

TEST_F(Connection, WriteAllAndImageTransfersNeedALink)
{
    StartUsb();
    for (TLinkEvent e : {leWriteAll, leImageRead, leImageWrite}) {
        // Counted afresh for each event, because starting the connection may already have sent a
        // handshake.
        const size_t count = Sim.Received.size();
        Form.LinkEvent(e);
        EXPECT_EQ(Sim.Received.size(), count);
        EXPECT_FALSE(Form.Timer2->Enabled());
        EXPECT_FALSE(Form.Timer3->Enabled());
    }
}

TEST_F(Connection, ModelMismatchDropsTheLink)
{
    ASSERT_TRUE(LinkUsb());
    Sim.Faults.ClaimOtherModel = 1;
    // Leaves time for a keep-alive, due about every 200 ms, and its reply.
    Advance(300);
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Device model is inconsistent!"}));
    EXPECT_EQ(Link().LinkState, lsOffline);
    EXPECT_FALSE(Form.HoldTimer->Enabled());
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "OffLine");
    EXPECT_EQ(Windows().MainLinkLabel.Color, LinkRgb(160, 160, 164));
}

TEST_F(Connection, TheModelReachesTheLinkThroughItsHooks)
{
    ModelHooks& hooks = ModelHook();
    hooks.SetBlockSize(7, 56);
    EXPECT_EQ(Link().BlockSize, 7);
    EXPECT_EQ(Link().PiecesPerBlock, 56);
    // The same hook is harmless before the link exists because the link state is tested first;
    // once linked, parameter changes and image writes go through.
    hooks.StartWriteAll();  // not linked: nothing
    EXPECT_FALSE(Form.Timer2->Enabled());
    ASSERT_TRUE(LinkUsb());
    EXPECT_EQ(hooks.LinkState(), lsLinked);
    Link().AckFlag = 1;
    // The address packs row and slot: 0x0509 is row 5, slot 9. One call both stores the value in
    // the model and sends it under that same address.
    hooks.ParamChanged(0x0509, 480);
    EXPECT_EQ(Model().DevParams[5][9], 480);
    EXPECT_EQ(Sim.Received.back().SubAddress, 0x0509);
    hooks.StartImageWrite();
    EXPECT_TRUE(Form.Timer3->Enabled());
}

} // namespace
