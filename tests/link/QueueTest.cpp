// The change queue and the parameter-change entry: the ring itself, and what reaches the
// processor through it while linked.
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// ---- the ring

class Ring : public ::testing::Test {
protected:
    void SetUp() override { ResetLink(); }
    TParamQueue& Q() { return Link().ParamQueue; }
};

TEST_F(Ring, PushTakeAndCollapseOfTheNewestEntry)
{
    QueueParamChange(qoPush, 0x0105, 1);
    QueueParamChange(qoPush, 0x0105, 2);  // same code as the newest: replaced
    QueueParamChange(qoPush, 0x0205, 3);
    QueueParamChange(qoPush, 0x0105, 4);  // not the newest: a new entry
    EXPECT_EQ(Q().QueueWriteIndex, 3);
    int index = QueueParamChange(qoTake, 0, 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Q().Values[index], 2);
    index = QueueParamChange(qoTake, 0, 0);
    EXPECT_EQ(Q().Codes[index], 0x0205);
    // Taking the last entry moves it to index 0 and empties the ring there.
    index = QueueParamChange(qoTake, 0, 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Q().Codes[0], 0x0105);
    EXPECT_EQ(Q().Values[0], 4);
    EXPECT_EQ(Q().QueueReadIndex, 0);
    EXPECT_EQ(Q().QueueWriteIndex, 0);
    // Taking from an empty ring gives entry 0 again.
    EXPECT_EQ(QueueParamChange(qoTake, 0, 0), 0);
    EXPECT_EQ(Q().Values[0], 4);
}

TEST_F(Ring, FullRingOverwritesItsNewestEntryAndWrapsAround)
{
    for (int i = 0; i < 520; ++i)
        QueueParamChange(qoPush, 0x0100 + i % 7 * 2, i);  // never the same code twice in a row
    EXPECT_EQ(Q().QueueWriteIndex, 499);
    EXPECT_EQ(Q().Values[499], 519);
    for (int i = 0; i < 498; ++i)
        QueueParamChange(qoTake, 0, 0);
    QueueParamChange(qoPush, 0x0201, 1000);
    QueueParamChange(qoPush, 0x0202, 1001);
    EXPECT_EQ(Q().QueueWriteIndex, 1) << "wrapped past the end";
    EXPECT_EQ(Q().Values[0], 1000);
    EXPECT_EQ(Q().Values[QueueParamChange(qoTake, 0, 0)], 519);
}

// ---- the entry, linked to the simulator

class Changes : public ::testing::Test, public LinkFixture {
protected:
    void SetUp() override { ASSERT_TRUE(LinkUsb()); }

    // Single writes that reached the simulator from request index first on: code and value.
    std::vector<std::pair<int, int>> Writes(size_t first)
    {
        std::vector<std::pair<int, int>> writes;
        for (const SimRequest& r : RequestsFrom(first))
            if (!r.Handshake && r.Command == CmdWrite && r.SubAddress != SubSystem)
                writes.emplace_back(r.SubAddress, r.Value);
        return writes;
    }
    // Lets the write in flight stay unanswered: the next reply is lost.
    void HoldTheNextReply() { Sim.Faults.DropReplies = 1; }
};

TEST_F(Changes, ImagesChangeEvenWhenNotLinked)
{
    Link().LinkState = lsPresent;
    const size_t count = Sim.Received.size();
    Form.ParamChanged(0x0509, 321);
    EXPECT_EQ(Model().DevParams[5][9], 321);
    EXPECT_EQ(Model().ShownParams[5][9], 321);
    EXPECT_EQ(Sim.Received.size(), count);
    EXPECT_TRUE(Link().ParamQueue.Empty());
}

TEST_F(Changes, SuppressedChangeTouchesNothing)
{
    Model().SuppressChange = 1;
    const int before = Model().DevParams[5][9];
    Form.ParamChanged(0x0509, before + 1);
    EXPECT_EQ(Model().DevParams[5][9], before);
    EXPECT_NE(Model().ShownParams[5][9], before + 1);
}

TEST_F(Changes, CodeOutsideTheImagesIsIgnored)
{
    for (int code : {-1, 16 * 256, 5 * 256 + 86, 0x7fffffff})
        Form.ParamChanged(code, 1);
    EXPECT_TRUE(Link().ParamQueue.Empty());
}

TEST_F(Changes, ChangeWithAnEmptyRingAndAnAcknowledgementGoesOutAtOnce)
{
    Link().AckFlag = 1;
    const size_t from = Sim.Received.size();
    Form.ParamChanged(0x0509, 400);
    EXPECT_EQ(Writes(from), (std::vector<std::pair<int, int>>{{0x0509, 400}}));
    EXPECT_TRUE(Link().ParamQueue.Empty());
    EXPECT_EQ(Link().ParamQueue.QueueWriteIndex, 0);
    EXPECT_EQ(Link().ParamQueue.Codes[0], 0x0509);
    EXPECT_EQ(Link().AckFlag, 0);
}

TEST_F(Changes, ChangesInFlightCollapseOnlyWhenRepeatingTheNewest)
{
    Link().AckFlag = 1;
    HoldTheNextReply();
    Form.ParamChanged(0x0101, 1);  // in flight
    for (int v : {10, 11, 12})
        Form.ParamChanged(0x0509, v);
    const TParamQueue& q = Link().ParamQueue;
    EXPECT_EQ(q.QueueWriteIndex - q.QueueReadIndex, 1);
    EXPECT_EQ(q.Values[q.QueueWriteIndex], 12);
    for (int code : {0x0609, 0x0509})  // A, B, A
        Form.ParamChanged(code, 5);
    EXPECT_EQ(q.QueueWriteIndex - q.QueueReadIndex, 3);
}

TEST_F(Changes, BurstGoesOutOneWritePerAcknowledgementAndTheLastTwice)
{
    Link().AckFlag = 1;
    const size_t from = Sim.Received.size();
    Form.ParamChanged(0x0105, 1);  // A, at once
    Form.ParamChanged(0x0205, 2);  // B, queued
    Form.ParamChanged(0x0305, 3);  // C, queued
    Advance(300);
    EXPECT_EQ(Writes(from), (std::vector<std::pair<int, int>>{{0x0105, 1}, {0x0205, 2}, {0x0305, 3}, {0x0305, 3}}));
    EXPECT_EQ(Sim.Params[3][5], 3);
}

TEST_F(Changes, TenTicksWithoutAcknowledgementLetTheNextChangeGo)
{
    Link().AckFlag = 1;
    Sim.Faults.Silent = true;
    const size_t from = Sim.Received.size();
    Form.ParamChanged(0x0105, 1);
    Form.ParamChanged(0x0205, 2);
    Advance(20 * 9);
    EXPECT_EQ(Writes(from).size(), 1u);
    Advance(20 * 2);
    EXPECT_EQ(Writes(from), (std::vector<std::pair<int, int>>{{0x0105, 1}, {0x0205, 2}}));
}

// A store keeps the user's last changes: those still queued go out first, one per
// acknowledgement and in their order, then the store with the name staged for it.
TEST_F(Changes, StoreRequestGoesOutAfterTheQueuedChanges)
{
    HoldTheNextReply();
    Link().AckFlag = 1;
    Form.ParamChanged(0x0101, 1);
    for (int i = 0; i < 5; ++i)
        Form.ParamChanged(0x0201 + i, i);
    ASSERT_EQ(Link().ParamQueue.QueueWriteIndex - Link().ParamQueue.QueueReadIndex, 5);
    const size_t from = Sim.Received.size();
    Model().PresetNames[3] = "Hall";
    const std::string staged = "Hall            ";
    std::copy(staged.begin(), staged.end(), Link().TxFrame + 8);
    Form.ParamChanged(13, 3);
    EXPECT_TRUE(Writes(from).empty());
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "Save Waiting...");
    ASSERT_TRUE(AdvanceUntil([&] { return Link().PendingWait == pwSave; }, 5000));
    EXPECT_EQ(Writes(from), (std::vector<std::pair<int, int>>{{0x0201, 0}, {0x0202, 1}, {0x0203, 2}, {0x0204, 3},
                                                               {0x0205, 4}, {13, 3}}));
    EXPECT_TRUE(Link().ParamQueue.Empty());
    EXPECT_EQ(std::string(Sim.Received.back().Frame.begin() + 8, Sim.Received.back().Frame.begin() + 24), staged);
    Dialogs.ClearCalls();
    Advance(500);  // the processor takes a second
    EXPECT_TRUE(Windows().StatusVisible);
    EXPECT_EQ(Windows().StatusText, "Status：Save Waiting...");
    EXPECT_GE(Windows().StatusPercent, 10) << "one percent every other tick";
    ASSERT_TRUE(AdvanceUntil([&] { return !Dialogs.Calls().empty(); }, 5000));
    EXPECT_EQ(Dialogs.Calls()[0], (test::DialogCall{test::DialogKind::MessageBox, "Confirm", "Save Successfully!"}));
    EXPECT_EQ(Link().LinkState, lsLinked);
    ASSERT_EQ(Windows().PresetEntries.size(), 10u);
    EXPECT_EQ(Windows().PresetEntries[3], "4-Hall");
    EXPECT_EQ(Windows().PresetEntries[9], "10-" + Model().PresetNames[9]);
    EXPECT_EQ(Windows().CurrentPreset, 3);
    EXPECT_EQ(Windows().PresetName, "Hall");
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "connected");
    EXPECT_FALSE(Windows().StatusVisible);
}

TEST_F(Changes, LoadAndRestoreGoOutAtOnceDropTheQueueAndEndWithANewReadAll)
{
    for (int code : {14, 32}) {
        const int value = code == 32 ? 85 : 6;
        HoldTheNextReply();
        Link().AckFlag = 1;
        Form.ParamChanged(0x0101, 1);  // in flight
        for (int i = 0; i < 3; ++i)
            Form.ParamChanged(0x0201 + i, i);
        ASSERT_FALSE(Link().ParamQueue.Empty());
        Sim.Params[2][5] = 111;  // changed on the processor's side
        const size_t from = Sim.Received.size();
        Sim.WaitedRequestMs = 2000;
        Form.ParamChanged(code, value);
        EXPECT_EQ(Writes(from), (std::vector<std::pair<int, int>>{{code, value}})) << code;
        EXPECT_TRUE(Link().ParamQueue.Empty());
        EXPECT_EQ(Link().LinkState, lsPresent);
        EXPECT_TRUE(Windows().StatusVisible);
        EXPECT_EQ(Windows().StatusText, code == 14 ? "Status：Load Waiting..." : "Status：Recovery Waiting...");
        Advance(1000);
        EXPECT_GE(Windows().StatusPercent, 20) << "the wait shows its progress";
        ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 20000)) << code;
        int reads = 0;
        for (const SimRequest& r : RequestsFrom(from))
            reads += r.Command == CmdRead;
        EXPECT_EQ(reads, 104) << "a full read-all";
        EXPECT_EQ(Model().DevParams[2][5], Sim.Params[2][5]);
        EXPECT_NE(Model().DevParams[2][5], 111);
        EXPECT_EQ(Writes(from).size(), 1u) << "the dropped changes never went out";
    }
}

TEST_F(Changes, WaitNeverAcknowledgedEndsAfterAbout260Seconds)
{
    Sim.Faults.Silent = true;
    Form.ParamChanged(14, 1);
    const int64_t start = Now();
    Dialogs.ClearCalls();
    ASSERT_TRUE(AdvanceUntil([&] { return !Form.HoldTimer->Enabled(); }, 400000));
    const int64_t took = Now() - start;
    EXPECT_GT(took, 250000);
    EXPECT_LT(took, 270000);
    EXPECT_EQ(Link().LinkState, lsPresent);
    for (ui::TTimer* timer : {Form.Timer1, Form.Timer2, Form.Timer3})
        EXPECT_FALSE(timer->Enabled());
    EXPECT_TRUE(Dialogs.Calls().empty()) << "not linked: leDisconnected shows nothing";
}

} // namespace
