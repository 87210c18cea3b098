// A checked-out device over a socket pair standing in for its hidraw node, with the real read thread.
#include "platform/ui/Handover.h"
#include "tests/support/FakeHidTree.h"
#include "tests/support/ScriptedDialogs.h"
#include "transport/HidDevice.h"
#include "transport/HidDeviceController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <numeric>
#include <sys/socket.h>
#include <thread>

namespace {

// The longest input report has 32 data bytes, 33 with its ID, and that sets where an oversize
// report is cut in the cases below.
std::vector<uint8_t> IdDescriptor()
{
    return {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
            0x85, 0x01, 0x95, 0x08, 0x09, 0x01, 0x81, 0x02,   // input 1: 8 bytes
            0x85, 0x02, 0x95, 0x20, 0x09, 0x01, 0x81, 0x02,   // input 2: 32 bytes
            0x85, 0x03, 0x95, 0x10, 0x09, 0x01, 0x91, 0x02,   // output 3: 16 bytes
            0xC0};
}

// Counts up from first, so Bytes(3, 7) is 7, 8, 9. Values wrap from 255 to 0.
std::vector<uint8_t> Bytes(size_t n, uint8_t first)
{
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Holds one OnData call. The data is copied, so it can be checked after the handler has returned.
struct Received {
    THidDevice* device;
    uint8_t id;
    std::vector<uint8_t> data;
    bool onWindowThread;
};

// Fixture that collects reports and errors through handlers set on the controller, from which the
// devices get theirs. A test owns the devices in checkedOut.
class HidDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ui::SetWindowThread(); }
    void TearDown() override
    {
        // Runs before the controller goes, because deleting a device checks it in.
        for (THidDevice* d : checkedOut)
            delete d;
        controller.reset();
    }

    // Plugs the given interfaces, runs the first scan and checks out device 0.
    THidDevice* Start(const std::vector<FakeHidSpec>& specs = {FakeHidSpec{}})
    {
        // Spec i becomes node hidraw i. As nodes are listed in number order, it is also at index i
        // in Devices().
        for (size_t i = 0; i < specs.size(); ++i)
            tree.Plug(int(i), specs[i]);
        // Nothing is scanned until this thread serves, so the handlers below are in place before
        // the first device is listed.
        controller = std::make_unique<THidDeviceController>();
        controller->OnDeviceChange = [this](THidDeviceController*) { ++scans; };
        controller->SetOnDeviceData([this](THidDevice* d, uint8_t id, const uint8_t* data, uint16_t size) {
            received.push_back({d, id, std::vector<uint8_t>(data, data + size), ui::IsWindowThread()});
        });
        controller->SetOnDeviceDataError([this](THidDevice* d, uint32_t error) { errors.emplace_back(d, error); });
        // One change event marks the end of the first scan.
        EXPECT_TRUE(ServeUntilWithin([this] { return scans == 1; }));
        return CheckOut(0);
    }

    THidDevice* CheckOut(int index)
    {
        THidDevice* d = nullptr;
        EXPECT_TRUE(controller->CheckOutAt(index, d));
        checkedOut.push_back(d);
        return d;
    }

    void CheckIn(THidDevice* d)
    {
        // Taken out of the list before the delete, so TearDown does not free it again.
        std::erase(checkedOut, d);
        delete d;
    }

    FakeHidTree tree;
    std::unique_ptr<THidDeviceController> controller;
    std::vector<THidDevice*> checkedOut;
    int scans = 0;
    std::vector<Received> received;
    std::vector<std::pair<THidDevice*, uint32_t>> errors;
};

TEST_F(HidDeviceTest, ReportsReachOnDataOnTheWindowThreadWithTheirIdByte)
{
    FakeHidSpec numbered;
    numbered.descriptor = IdDescriptor();
    struct Case {
        const char* name;
        FakeHidSpec identity;
        std::vector<uint8_t> sent;
        uint8_t id;
        std::vector<uint8_t> data;
    };
    // A report is cut at the longest input report: 100 bytes sent without an ID leave 64. With
    // IDs, Bytes(40, 2) is read as 33 bytes, of which the first, 2, is the ID and the other 32
    // start at 3, hence Bytes(32, 3). A lone ID byte gives a call with empty data.
    const Case cases[] = {
        {"unnumbered: a 0 ID is put in front", FakeHidSpec{}, Bytes(64, 1), 0, Bytes(64, 1)},
        {"unnumbered short report", FakeHidSpec{}, Bytes(3, 7), 0, Bytes(3, 7)},
        {"unnumbered oversize report is cut", FakeHidSpec{}, Bytes(100, 1), 0, Bytes(64, 1)},
        {"numbered: first byte is the ID", numbered, Bytes(33, 2), 2, Bytes(32, 3)},
        {"numbered one-byte report", numbered, {1}, 1, {}},
        {"numbered oversize report is cut", numbered, Bytes(40, 2), 2, Bytes(32, 3)},
    };
    std::vector<FakeHidSpec> specs;
    for (const auto& c : cases)
        specs.push_back(c.identity);
    Start(specs);
    // Start has already checked out device 0. Going on in order keeps checkedOut[i] and node i the
    // same device.
    for (size_t i = 1; i < specs.size(); ++i)
        CheckOut(int(i));
    for (size_t i = 0; i < specs.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a size of 1 means the report just sent.
        received.clear();
        ASSERT_TRUE(checkedOut[i]->HasReadThread());
        tree.Send(int(i), c.sent);
        ASSERT_TRUE(ServeUntilWithin([&] { return received.size() == 1; }));
        EXPECT_EQ(received[0].device, checkedOut[i]);
        EXPECT_EQ(received[0].id, c.id);
        EXPECT_EQ(received[0].data, c.data);
        EXPECT_TRUE(received[0].onWindowThread);
    }
}

TEST_F(HidDeviceTest, EmptyReportCallsNoHandler)
{
    Start();
    // The empty message goes first. If it reached the handler, the first entry would have no data,
    // and if it were taken for a hang-up, the 9 would not arrive.
    ASSERT_EQ(send(tree.Peer(0), "", 0, MSG_NOSIGNAL), 0);
    tree.Send(0, {9});
    ASSERT_TRUE(ServeUntilWithin([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].data, std::vector<uint8_t>{9});
    EXPECT_TRUE(errors.empty());
}

TEST_F(HidDeviceTest, WritesWholeOutputReports)
{
    THidDevice* d = Start();
    hid::Caps caps;
    d->GetCaps(caps);
    // 64 data bytes and one for the ID, although this device does not number its reports.
    ASSERT_EQ(caps.OutputReportByteLength, 65);
    // Starts at 0, so the first byte is the ID 0 and the data runs from 1 to 64.
    std::vector<uint8_t> report = Bytes(caps.OutputReportByteLength, 0);
    uint32_t written = 0;
    ASSERT_TRUE(d->WriteReport(report.data(), uint32_t(report.size()), written));
    EXPECT_EQ(written, 65u);
    EXPECT_EQ(tree.Receive(0), report);
    ASSERT_TRUE(d->WriteReport(report.data(), uint32_t(report.size()), written));  // the handle stays open
    EXPECT_EQ(tree.Receive(0), report);
}

TEST_F(HidDeviceTest, WriteFailuresReportTheirError)
{
    FakeHidSpec inputOnly;
    inputOnly.descriptor = {0x75, 0x08, 0x95, 0x08, 0x81, 0x02};
    FakeHidSpec noAccess;
    noAccess.readWrite = false;
    // Indexes in the list: 0 is an ordinary device and gets checked out by Start, 1 is ordinary
    // but only listed, 2 has no output report and 3 cannot be opened for writing.
    Start({FakeHidSpec{}, FakeHidSpec{}, inputOnly, noAccess});
    THidDevice* listed = controller->Devices()[1];  // not checked out
    THidDevice* noOutput = CheckOut(2);
    THidDevice* locked = CheckOut(3);
    const uint8_t report[65] = {};
    // The 99 makes it visible that a failed write sets the count to 0.
    uint32_t written = 99;

    // Access is refused before the node is touched, so EACCES here does not come from an open
    // call.
    int opens = tree.OpenCount(1);
    EXPECT_FALSE(listed->WriteReport(report, 65, written));
    EXPECT_EQ(listed->LastError(), uint32_t(EACCES));
    EXPECT_EQ(tree.OpenCount(1), opens) << "nothing is opened for a device that is not accessible";
    EXPECT_EQ(written, 0u);

    // An empty report is refused even on a device that could be written to.
    EXPECT_FALSE(checkedOut[0]->WriteReport(report, 0, written));
    EXPECT_EQ(checkedOut[0]->LastError(), uint32_t(EINVAL));
    EXPECT_FALSE(noOutput->WriteReport(report, 65, written));
    EXPECT_EQ(noOutput->LastError(), uint32_t(EINVAL));
    // The check-out of a node without access succeeds. The failure shows only at the write, and no
    // read thread runs.
    EXPECT_FALSE(locked->WriteReport(report, 65, written));
    EXPECT_EQ(locked->LastError(), uint32_t(EACCES));
    EXPECT_FALSE(locked->HasReadThread());

    tree.Unplug(0);
    EXPECT_FALSE(checkedOut[0]->WriteReport(report, 65, written));
    // Which error a vanished node gives is left open. The check is that errno and LastError agree,
    // so it has to follow the write directly.
    EXPECT_EQ(errno, int(checkedOut[0]->LastError()));
}

TEST_F(HidDeviceTest, ThreadSleepTimeTakesOnly10To10000)
{
    THidDevice* d = Start();
    // The steps run in order on one device, and a refused value leaves the last one standing: 9
    // keeps the initial 100, while 10001 and -1 keep 10000.
    const std::pair<int32_t, int32_t> cases[] = {{9, 100}, {10, 10}, {10000, 10000}, {10001, 10000}, {-1, 10000}};
    for (auto [set, expected] : cases) {
        d->SetThreadSleepTime(set);
        EXPECT_EQ(d->ThreadSleepTime(), expected) << set;
    }
}

TEST_F(HidDeviceTest, NoDataHandlerStopsTheThreadAndANewOneStartsIt)
{
    THidDevice* d = Start();
    ASSERT_TRUE(d->HasReadThread());
    d->SetDataEvent(nullptr);
    EXPECT_FALSE(d->HasReadThread());
    // Sent while no thread is reading, so it waits in the socket until the new handler starts one.
    tree.Send(0, {1});
    int calls = 0;
    d->SetDataEvent([&](THidDevice*, uint8_t, const uint8_t*, uint16_t) { ++calls; });
    EXPECT_TRUE(d->HasReadThread());
    ASSERT_TRUE(ServeUntilWithin([&] { return calls == 1; }));
    // The new handler replaced the controller's, which would have filled this list.
    EXPECT_TRUE(received.empty());
}

TEST_F(HidDeviceTest, HangUpIsReportedOnce)
{
    THidDevice* d = Start();
    // This report is still unread or just being read when the peer closes, so the reader has to
    // deliver it before it reports the hang-up.
    tree.Send(0, {5});
    tree.Unplug(0);
    ASSERT_TRUE(ServeUntilWithin([&] { return !errors.empty(); }));
    // Serves for the full 200 ms, which gives a repeated error time to appear.
    ServeUntilWithin([] { return false; }, 200);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::make_pair(d, uint32_t(ENODEV)));
    ASSERT_EQ(received.size(), 1u) << "a report sent before the hang-up still arrives";
}

TEST_F(HidDeviceTest, CheckInDropsAReportWaitingForTheWindowThread)
{
    THidDevice* d = Start();
    tree.Send(0, {1, 2, 3});
    // Waits without serving, so the read thread has taken the report but cannot deliver it.
    // Check-in then meets a thread that is waiting for this one, and would hang if it simply
    // waited for that thread to end.
    while (!tree.Consumed(0))
        std::this_thread::yield();
    CheckIn(d);
    // Runs whatever is still queued for the window thread. The dropped report must not be among
    // it.
    ServeUntilWithin([] { return false; }, 50);
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(controller->Devices().size(), 1u);
    EXPECT_FALSE(controller->Devices()[0]->IsCheckedOut());
}

TEST_F(HidDeviceTest, CheckInFromInsideOnDataNeitherBlocksNorUsesTheFreedDevice)
{
    THidDevice* d = Start();
    int calls = 0;
    d->SetDataEvent([&](THidDevice* self, uint8_t, const uint8_t* data, uint16_t size) {
        // The count goes up before the check-in, because self is destroyed by it and must not be
        // touched afterwards.
        if (calls++ == 0)
            CheckIn(self);  // the thread that handed this report over is still waiting for it
        else
            received.push_back({self, 0, std::vector<uint8_t>(data, data + size), true});
    });
    tree.Send(0, {1});
    ASSERT_TRUE(ServeUntilWithin([&] { return calls == 1; }));
    // The first handler call freed the device and emptied checkedOut, so this is the object listed
    // in its place.
    THidDevice* again = CheckOut(0);  // the fresh object carries the handler
    ASSERT_TRUE(again->HasReadThread());
    tree.Send(0, {3});
    ASSERT_TRUE(ServeUntilWithin([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].device, again);
    EXPECT_EQ(received[0].data, std::vector<uint8_t>{3});
}

TEST_F(HidDeviceTest, AHandlerThatRaisesIsReportedAndReadingGoesOn)
{
    // Replaces the real dialogs with recorded ones, so the error report can be read back and does
    // not wait for a user.
    auto& dialogs = test::InstallScriptedDialogs();
    THidDevice* d = Start();
    int calls = 0;
    d->SetDataEvent([&](THidDevice*, uint8_t, const uint8_t*, uint16_t) {
        if (++calls == 1)
            throw std::runtime_error("boom");
    });
    tree.Send(0, {1});
    tree.Send(0, {2});
    // The second report arrives only if the read thread outlived the exception from the first.
    ASSERT_TRUE(ServeUntilWithin([&] { return calls == 2; }));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "boom");
}

// Repeats check-in under steady traffic, so it meets the read thread at varying points: reading,
// handing over or idle.
TEST_F(HidDeviceTest, CheckOutAndInWhileReportsFlow)
{
    Start();
    // Written here and read by the sender thread, hence atomic.
    std::atomic<bool> done{false};
    int peer = tree.Peer(0);
    std::thread sender([&] {
        uint8_t n = 0;
        while (!done) {
            uint8_t report[64] = {n++};
            // MSG_DONTWAIT drops a report when the socket is full. A blocking send could keep the
            // sender from seeing done, and join would then hang. MSG_NOSIGNAL turns a closed peer
            // into an error instead of a signal that ends the process.
            send(peer, report, sizeof report, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 40; ++round) {
        size_t before = received.size();
        // Waits up to 2 seconds for a new report, so the device is known to be reading when it is
        // checked in.
        ServeUntilWithin([&] { return received.size() > before; }, 2000);
        CheckIn(checkedOut.front());
        size_t atCheckIn = received.size();
        ServeUntilWithin([] { return false; }, 2);
        // EXPECT rather than ASSERT, because leaving the test here would destroy a thread that is
        // still joinable, which ends the whole process.
        EXPECT_EQ(received.size(), atCheckIn) << "nothing arrives for a checked-in device";
        CheckOut(0);
    }
    done = true;
    sender.join();
    EXPECT_GT(received.size(), 0u);
}

} // namespace
