// The change queue and the parameter-change entry: the ring itself, and what reaches the
// processor through it while linked and after the link was busy.
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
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
    // Index of the first request from first on with this sub-address and value, or -1.
    long Find(size_t first, int sub, int value) const
    {
        for (size_t i = first; i < Sim.Received.size(); ++i)
            if (Sim.Received[i].SubAddress == sub && Sim.Received[i].Value == value)
                return static_cast<long>(i);
        return -1;
    }
    // Starts a new link and runs its read-all until the simulator is asked for row's first slots.
    void ReadAllUntilRow(size_t from, int row)
    {
        Form.LinkBtnClick();
        ASSERT_TRUE(AdvanceUntil([&] { return Find(from, SubParamsRead, row * 256) >= 0; }, 10000));
    }
};

// Input B's band 8 type (its PASS adds 10), and a slot of output 6: rows 2 and 10.
constexpr int RowTwoCode = 2 * 256 + 59;
constexpr int RowTenCode = 10 * 256 + 5;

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

// ---- changes made while the link is busy

// Made during a read-all, they go out after it in their order, as a burst: the last twice; the
// refresh at its end shows them, also where the read-all brought the processor's value later.
TEST_F(Changes, MadeDuringAReadAllTheyGoOutAfterItByTheQueuesRules)
{
    const size_t from = Sim.Received.size();
    ReadAllUntilRow(from, 3);
    Form.ParamChanged(RowTwoCode, 10);
    Form.ParamChanged(RowTwoCode, 11);  // replaces the newest queued change
    Form.ParamChanged(RowTenCode, 7);   // a row still to be read
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 10000));
    Advance(500);
    const long done = Find(from, SubSystem, SysReadDone);
    ASSERT_GE(done, 0);
    EXPECT_EQ(Writes(static_cast<size_t>(done)),
              (std::vector<std::pair<int, int>>{{RowTwoCode, 11}, {RowTenCode, 7}, {RowTenCode, 7}}));
    EXPECT_EQ(Writes(from).size(), 3u) << "nothing written during the read-all";
    const auto read = RequestsFrom(from);
    EXPECT_EQ(std::count_if(read.begin(), read.end(), [](const SimRequest& r) { return r.Command == CmdRead; }), 104);
    EXPECT_EQ(Sim.Params[2][59], 11);
    EXPECT_EQ(Sim.Params[10][5], 7);
    EXPECT_EQ(Model().DevParams[2][59], 11);
    EXPECT_EQ(Model().DevParams[10][5], 7);
}

// Started while a burst's last change waited to go out a second time, a read-all leaves the
// change made during it a burst of its own: it goes out twice.
TEST_F(Changes, MadeDuringAReadAllStartedBeforeABurstEndedItGoesOutTwice)
{
    Link().AckFlag = 1;
    Form.ParamChanged(0x0101, 1);  // at once
    Form.ParamChanged(0x0102, 2);  // sent on the acknowledgement, to be repeated on the next one
    ASSERT_TRUE(AdvanceUntil([&] { return Find(0, 0x0102, 2) >= 0; }, 1000));
    const size_t from = Sim.Received.size();
    ReadAllUntilRow(from, 3);
    Form.ParamChanged(RowTwoCode, 10);
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 10000));
    Advance(500);
    EXPECT_EQ(Writes(from), (std::vector<std::pair<int, int>>{{RowTwoCode, 10}, {RowTwoCode, 10}}));
}

// Made while a store waits, they go out once the processor confirmed it; made while the store
// itself waits behind queued changes, they go out before it, with them.
struct StoreCase {
    const char* name;
    bool deferred;
    std::vector<std::pair<int, int>> writes;
};
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

const StoreCase StoreCases[] = {
    {"StoreSentAtOnce", false, {{13, 2}, {RowTwoCode, 10}, {RowTwoCode, 10}}},
    {"StoreAfterQueuedChanges", true, {{0x0101, 1}, {0x0201, 1}, {RowTwoCode, 10}, {13, 2}}},
};

class StoreWait : public Changes, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreWait, ChangesMadeMeanwhileReachTheProcessor)
{
    Link().AckFlag = 1;
    Dialogs.ClearCalls();
    const size_t from = Sim.Received.size();
    const int64_t start = Now();
    if (GetParam().deferred) {
        HoldTheNextReply();
        Form.ParamChanged(0x0101, 1);  // in flight
        Form.ParamChanged(0x0201, 1);  // queued
    }
    Form.ParamChanged(13, 2);
    Link().LinkState = lsPresent;  // as the preset window leaves it until the store is confirmed
    Form.ParamChanged(RowTwoCode, 10);
    ASSERT_TRUE(AdvanceUntil([&] { return !Dialogs.Calls().empty(); }, 5000));
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Save Successfully!"}));
    EXPECT_GE(Now() - start, Sim.WaitedRequestMs) << "not before the processor confirmed it";
    Advance(500);
    EXPECT_EQ(Writes(from), GetParam().writes);
    EXPECT_EQ(Sim.Params[2][59], 10);
}

INSTANTIATE_TEST_SUITE_P(Each, StoreWait, ::testing::ValuesIn(StoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A read-all cut short leaves the change made during it in the program alone, as a change made
// offline: nothing of it is sent, and the next read-all shows the processor's value.
struct CutShortCase {
    const char* name;
    std::function<void(LinkFixture&)> cut;
};
void PrintTo(const CutShortCase& c, std::ostream* os) { *os << c.name; }

const CutShortCase CutShortCases[] = {
    {"ProcessorSilent", [](LinkFixture& f) { f.Sim.Faults.Silent = true; }},
    {"Disconnected", [](LinkFixture& f) { f.Form.UnLinkBtnClick(); }},
    {"OtherModel", [](LinkFixture& f) { f.Sim.Faults.ClaimOtherModel = 1; }},
};

class ReadAllCutShort : public Changes, public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(ReadAllCutShort, LeavesAChangeMadeDuringItAsOffline)
{
    const size_t from = Sim.Received.size();
    ReadAllUntilRow(from, 3);
    Form.ParamChanged(RowTwoCode, 10);
    GetParam().cut(*this);
    Advance(5000);  // a silent processor is given up after 111 ticks
    EXPECT_NE(Link().LinkState, lsLinked);
    EXPECT_FALSE(Form.Timer2->Enabled());
    EXPECT_EQ(Model().DevParams[2][59], 10);
    Sim.Faults = {};
    ASSERT_TRUE(LinkUsb());
    Advance(500);
    EXPECT_TRUE(Writes(from).empty());
    EXPECT_EQ(Model().DevParams[2][59], Sim.Params[2][59]);
    EXPECT_NE(Sim.Params[2][59], 10);
}

INSTANTIATE_TEST_SUITE_P(Each, ReadAllCutShort, ::testing::ValuesIn(CutShortCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
