// Scans, events, check-out and check-in of the device controller over a fake sysfs tree.
#include "platform/hid/HidSystem.h"
#include "platform/ui/Handover.h"
#include "tests/support/FakeHidTree.h"
#include "transport/HidDevice.h"
#include "transport/HidDeviceController.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <thread>

namespace {

using Log = std::vector<std::string>;

// Fixture whose handlers write each arrival, removal, unplug and change as one line of text in
// log, so a test can check the events and their order with a single comparison.
class HidControllerTest : public ::testing::Test {
protected:
    // The test's own thread acts as the window thread. Handed-over work waits until
    // ServeUntilWithin runs on it.
    void SetUp() override { ui::SetWindowThread(); }
    void TearDown() override
    {
        // Deleting a checked-out device is what checks it in, so this runs while the controller
        // still exists.
        for (THidDevice* d : held)
            delete d;
        controller.reset();
    }

    // The extra 1 skips the slash after the root, so a path of DevRoot plus "/hidraw1" becomes
    // "hidraw1".
    std::string Name(THidDevice* d) { return d->PnPInfo().DevicePath.substr(tree.DevRoot().size() + 1); }

    // Makes the controller with logging handlers and serves its first scan.
    void Start()
    {
        // The first scan waits for this thread to serve, so handlers set after construction still
        // see its events.
        controller = std::make_unique<THidDeviceController>();
        controller->OnArrival = [this](THidDevice* d) {
            log.push_back("arrival " + Name(d) + (d->IsEnumerated() ? "" : " (not enumerated)"));
        };
        controller->OnRemoval = [this](THidDevice* d) { log.push_back("removal " + Name(d)); };
        controller->SetOnDeviceUnplug([this](THidDevice* d) { log.push_back("unplug " + Name(d)); });
        controller->OnDeviceChange = [this](THidDeviceController*) { log.push_back("change"); };
        // A scan reports "change" after its arrivals, so waiting for it as the last entry means
        // they are all in. An old "change" left in log would end this wait at once, so a second
        // Start needs a cleared log.
        ASSERT_TRUE(ServeUntilWithin([this] { return !log.empty() && log.back() == "change"; }));
    }

    // Returns the events of one scan alone. WindowProc scans before it returns, so nothing has to
    // be served here. An exception from a handler passes through to the caller.
    Log Scan()
    {
        log.clear();
        controller->WindowProc(THidDeviceController::WM_DEVICECHANGE, THidDeviceController::DBT_DEVNODES_CHANGED, 0);
        return log;
    }

    // The index is a position in Devices(). The test owns the returned object until CheckIn or
    // TearDown. A refused check-out leaves null in held, which delete ignores.
    THidDevice* CheckOut(int index)
    {
        THidDevice* d = nullptr;
        EXPECT_TRUE(controller->CheckOutAt(index, d));
        held.push_back(d);
        return d;
    }

    // The pointer leaves held first, otherwise TearDown would delete the device a second time.
    void CheckIn(THidDevice* d)
    {
        std::erase(held, d);
        delete d;
    }

    // Declared first and therefore destroyed last, after the controller that works on its paths.
    FakeHidTree tree;
    std::unique_ptr<THidDeviceController> controller;
    std::vector<THidDevice*> held;
    Log log;
};

TEST_F(HidControllerTest, FirstScanRunsOnceTheWindowThreadServes)
{
    tree.Plug(0);
    tree.Plug(1);
    controller = std::make_unique<THidDeviceController>();
    controller->OnArrival = [this](THidDevice* d) { log.push_back("arrival " + Name(d)); };
    controller->OnDeviceChange = [this](THidDeviceController*) { log.push_back("change"); };
    // Gives a scan started on some other thread time to show up in the empty log check below.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(log.empty()) << "nothing happens before the window thread serves";
    // Three entries are the two arrivals and the closing "change".
    ASSERT_TRUE(ServeUntilWithin([this] { return log.size() == 3; }));
    EXPECT_EQ(log, (Log{"arrival hidraw0", "arrival hidraw1", "change"}));
    EXPECT_EQ(controller->Devices().size(), 2u);
    EXPECT_EQ(controller->Devices()[0]->Attributes().VendorID, 0x0483);
    EXPECT_EQ(controller->Devices()[0]->Attributes().ProductID, 0x6909);
}

TEST_F(HidControllerTest, FirstScanWithoutDevicesOrWithoutHidrawStillReportsAChange)
{
    Start();
    EXPECT_EQ(log, Log{"change"});
    // The old controller and its log entry must both go first, since the leftover "change" would
    // satisfy the wait in the second Start before its scan ran.
    controller.reset();
    log.clear();
    hid::System().SysfsRoot = tree.SysfsRoot() + "/nowhere";
    Start();
    EXPECT_EQ(log, Log{"change"});
}

TEST_F(HidControllerTest, MessagesOtherThanDeviceChangesDoNothing)
{
    Start();
    // With an interface waiting to be found, a scan set off by one of these messages would leave
    // an entry in Devices().
    tree.Plug(0);
    EXPECT_EQ(controller->WindowProc(THidDeviceController::WM_QUERYENDSESSION, 0, 0), 1);
    // The right message with another event code, and below it the right code under another
    // message. Only the pair together starts a scan.
    EXPECT_EQ(controller->WindowProc(THidDeviceController::WM_DEVICECHANGE, 0x8000, 0), 0);
    EXPECT_EQ(controller->WindowProc(0x0400, THidDeviceController::DBT_DEVNODES_CHANGED, 0), 0);
    EXPECT_TRUE(controller->Devices().empty());
}

TEST_F(HidControllerTest, ScanScenarios)
{
    tree.Plug(0);
    Start();
    EXPECT_EQ(Scan(), Log{}) << "an unchanged set gives no event";

    tree.Plug(1);
    EXPECT_EQ(Scan(), (Log{"arrival hidraw1", "change"}));

    tree.Unplug(1);
    // Unplug comes from the device's own handler and precedes the controller's removal event.
    EXPECT_EQ(Scan(), (Log{"unplug hidraw1", "removal hidraw1", "change"}));
    EXPECT_EQ(controller->Devices().size(), 1u);

    // From here the list must keep an object the test still owns. Unplug is reported once, at the
    // scan that notices it, while removal repeats with each scan until check-in.
    THidDevice* d = CheckOut(0);
    tree.Unplug(0);
    EXPECT_EQ(Scan(), (Log{"unplug hidraw0", "removal hidraw0", "change"}));
    ASSERT_EQ(controller->Devices().size(), 1u) << "a checked-out device stays listed";
    EXPECT_FALSE(d->IsPluggedIn());
    EXPECT_EQ(Scan(), (Log{"removal hidraw0", "change"})) << "and is reported again by every scan";

    tree.Plug(0);
    // The stale object still gives its removal, then the new interface arrives under the same node
    // name.
    EXPECT_EQ(Scan(), (Log{"removal hidraw0", "arrival hidraw0", "change"}));
    ASSERT_EQ(controller->Devices().size(), 2u) << "the new interface is listed beside the old object";
    // Both entries share the path of hidraw0, so DeviceID is what tells one plug-in from the next.
    EXPECT_NE(controller->Devices()[1]->PnPInfo().DeviceID, d->PnPInfo().DeviceID);

    // Check-in takes out the unplugged object, which moves the new hidraw0 from index 1 to index 0
    // and ends the repeated removals.
    CheckIn(d);
    ASSERT_EQ(controller->Devices().size(), 1u) << "an unplugged device leaves the list at check-in";
    EXPECT_TRUE(controller->Devices()[0]->IsPluggedIn());
    EXPECT_EQ(Scan(), Log{});
}

TEST_F(HidControllerTest, InterfacesThatCannotBeIdentifiedAreLeftOut)
{
    // The unreadable ID sits on the lower node, which shows that the scan carries on to hidraw1
    // after leaving hidraw0 out.
    FakeHidSpec bad;
    bad.hidId = "garbage";
    tree.Plug(0, bad);
    tree.Plug(1);
    Start();
    EXPECT_EQ(log, (Log{"arrival hidraw1", "change"}));
}

TEST_F(HidControllerTest, EachScanProbesListedInterfacesAndDiscardsTheNewObjects)
{
    tree.Plug(0);
    Start();
    THidDevice* listed = controller->Devices()[0];
    // The count is taken after the first scan, so the difference of one belongs to the second scan
    // alone. The pointer check below shows that a listed device keeps its object across scans.
    int opens = tree.OpenCount(0);
    EXPECT_EQ(Scan(), Log{});
    EXPECT_EQ(tree.OpenCount(0), opens + 1);
    ASSERT_EQ(controller->Devices().size(), 1u);
    EXPECT_EQ(controller->Devices()[0], listed);
}

TEST_F(HidControllerTest, NoticeDuringAScanLeadsToOneMoreScan)
{
    tree.Plug(0);
    bool nested = false;
    controller = std::make_unique<THidDeviceController>();
    controller->OnArrival = [&](THidDevice* d) {
        log.push_back("arrival " + Name(d));
        // The flag limits this to the first arrival. Without it, the arrival of hidraw1 would plug
        // and notify again.
        if (!nested) {
            nested = true;  // a handler waiting in a nested loop while a device comes
            tree.Plug(1);
            controller->WindowProc(THidDeviceController::WM_DEVICECHANGE, THidDeviceController::DBT_DEVNODES_CHANGED, 0);
        }
    };
    controller->OnDeviceChange = [this](THidDeviceController*) { log.push_back("change"); };
    ASSERT_TRUE(ServeUntilWithin([this] { return log.size() == 4; }));
    // The first "change" stands before the second arrival: the notice does not scan inside the
    // running scan but is kept until that one has finished.
    EXPECT_EQ(log, (Log{"arrival hidraw0", "change", "arrival hidraw1", "change"}));
}

TEST_F(HidControllerTest, AScanWhoseHandlerRaisedDoesNotBlockLaterScans)
{
    Start();
    tree.Plug(0);
    controller->OnArrival = [](THidDevice* d) {
        EXPECT_TRUE(d->IsEnumerated());
        // Thrown while the device is marked as enumerated, so the checks below can show that the
        // mark is cleared on the way out.
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(Scan(), std::runtime_error);
    // The device was listed before its handler ran and stays listed although the handler failed.
    ASSERT_EQ(controller->Devices().size(), 1u);
    EXPECT_FALSE(controller->Devices()[0]->IsEnumerated());
    controller->OnArrival = nullptr;
    tree.Plug(1);
    // With no arrival handler, hidraw1 is listed silently and only the change is logged. It also
    // proves that the failed scan left no state behind that holds up the next one.
    EXPECT_EQ(Scan(), Log{"change"});
    EXPECT_EQ(controller->Devices().size(), 2u);
}

TEST_F(HidControllerTest, CheckOutAtRefusesBadIndexesAndTakenDevices)
{
    tree.Plug(0);
    tree.Plug(1);
    Start();
    // With two devices listed, -1 lies just below the valid indexes and 2 just above them.
    for (int index : {-1, 2}) {
        // A non-null start value makes it visible that a refusal writes null to the output. The
        // pointer is never followed.
        THidDevice* d = reinterpret_cast<THidDevice*>(1);
        EXPECT_FALSE(controller->CheckOutAt(index, d)) << index;
        EXPECT_EQ(d, nullptr);
    }
    THidDevice* d = CheckOut(1);
    EXPECT_TRUE(d->IsCheckedOut());
    EXPECT_EQ(d, controller->Devices()[1]);
    THidDevice* again = reinterpret_cast<THidDevice*>(1);
    EXPECT_FALSE(controller->CheckOutAt(1, again));
    EXPECT_EQ(again, nullptr);
}

// Counts the descriptors this process has open. The directory being read adds one of its own to
// every count, so only the difference between two calls means anything.
int OpenDescriptors()
{
    return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(HidControllerTest, EnumerationSkipsUnpluggedDevicesAndKeepsListIndexes)
{
    for (int i = 0; i < 4; ++i)
        tree.Plug(i);
    Start();
    // A checked-out device stays listed after its unplug, which leaves a dead entry at index 1 in
    // a list of four.
    CheckOut(1);
    tree.Unplug(1);
    Scan();
    std::vector<std::pair<std::string, int>> seen;
    controller->OnEnumerate = [&](THidDevice* d, int32_t index) {
        EXPECT_TRUE(d->IsEnumerated());
        seen.emplace_back(Name(d), index);
        return true;
    };
    EXPECT_EQ(controller->EnumerateDevices(), 3);
    // The handler gets list positions, not a running count: 0, 2 and 3, so each can be passed to
    // CheckOutAt as it is.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"hidraw0", 0}, {"hidraw2", 2}, {"hidraw3", 3}}));
    // The mark holds only while the handler is running.
    EXPECT_FALSE(controller->Devices()[0]->IsEnumerated());

    seen.clear();
    controller->OnEnumerate = [&](THidDevice* d, int32_t index) {
        seen.emplace_back(Name(d), index);
        // Index 0 returns true and index 2 returns false, so hidraw3 is not visited. The result of
        // 2 includes the call that returned false.
        return index < 2;
    };
    EXPECT_EQ(controller->EnumerateDevices(), 2) << "False ends the enumeration";

    controller->OnEnumerate = nullptr;
    EXPECT_EQ(controller->EnumerateDevices(), 1) << "without a handler the first plugged device ends it";
}

TEST_F(HidControllerTest, EnumerationClosesWhatTheHandlerOpenedOnDevicesNotCheckedOut)
{
    tree.Plug(0);
    Start();
    // Taken before the handler's write opens the node, so an equal count afterwards means that
    // handle was closed again.
    int before = OpenDescriptors();
    controller->OnEnumerate = [&](THidDevice* d, int32_t) {
        // 65 bytes are the report ID byte and 64 bytes of data.
        uint8_t report[65] = {};
        uint32_t written;
        EXPECT_TRUE(d->WriteReport(report, sizeof report, written)) << "accessible while enumerated";
        return true;
    };
    controller->EnumerateDevices();
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(tree.Receive(0).size(), 65u);
}

TEST_F(HidControllerTest, CheckInListsAFreshObjectWithTheOldHandlers)
{
    tree.Plug(0);
    tree.Plug(1);
    Start();
    THidDevice* d = CheckOut(1);
    int ownCalls = 0;
    // Set on the device itself, not through the controller, to show that check-in passes on the
    // device's current settings.
    d->SetDataEvent([&](THidDevice*, uint8_t, const uint8_t*, uint16_t) { ++ownCalls; });
    d->SetThreadSleepTime(50);
    CheckIn(d);
    ASSERT_EQ(controller->Devices().size(), 2u);
    // Check-in destroyed d, so it must not be used any more. The replacement takes the same index.
    THidDevice* fresh = controller->Devices()[1];
    EXPECT_FALSE(fresh->IsCheckedOut());
    EXPECT_TRUE(fresh->IsPluggedIn());
    EXPECT_EQ(fresh->ThreadSleepTime(), 50);
    EXPECT_EQ(fresh->PnPInfo().DevicePath, tree.DevRoot() + "/hidraw1");
    EXPECT_TRUE(fresh->OnUnplug()) << "the controller's unplug handler is carried over";

    THidDevice* again = CheckOut(1);
    ASSERT_EQ(again, fresh);
    tree.Send(1, {1});
    // The report reaches the handler given to the destroyed object, so it works on the new one
    // without being set again.
    ASSERT_TRUE(ServeUntilWithin([&] { return ownCalls == 1; })) << "and the handler set by hand";
}

TEST_F(HidControllerTest, CheckInOfAVanishedInterfaceRemovesItsEntry)
{
    tree.Plug(0);
    Start();
    THidDevice* d = CheckOut(0);
    tree.Unplug(0);  // gone, but no scan has seen it yet
    // Check-in looks at the interface itself instead of trusting the last scan, so no new object
    // is listed for a node that has gone.
    CheckIn(d);
    EXPECT_TRUE(controller->Devices().empty());
    tree.Plug(0);
    // There is no removal here, because the old entry already left the list at check-in.
    EXPECT_EQ(Scan(), (Log{"arrival hidraw0", "change"}));
}

TEST_F(HidControllerTest, HandlersAndSleepTimeReachDevicesStillHoldingTheOldOnes)
{
    tree.Plug(0);
    tree.Plug(1);
    Start();
    THidDevice* own = controller->Devices()[1];
    int ownErrors = 0;
    // This device gets handlers and a sleep time of its own before the controller's change. A
    // controller setter replaces a value only on devices that still hold the controller's previous
    // one.
    own->SetOnDataError([&](THidDevice*, uint32_t) { ++ownErrors; });
    own->SetDataEvent([](THidDevice*, uint8_t, const uint8_t*, uint16_t) {});
    own->SetThreadSleepTime(20);

    int data = 0;
    controller->SetOnDeviceData([&](THidDevice*, uint8_t, const uint8_t*, uint16_t) { ++data; });
    controller->SetOnDeviceDataError([](THidDevice*, uint32_t) {});
    controller->SetDevThreadSleepTime(200);
    EXPECT_TRUE(controller->Devices()[0]->OnData());
    EXPECT_TRUE(controller->Devices()[0]->OnDataError());
    EXPECT_EQ(controller->Devices()[0]->ThreadSleepTime(), 200);
    EXPECT_EQ(own->ThreadSleepTime(), 20);
    // Calls the stored handler directly, since the device is not checked out and has no read
    // thread to raise an error.
    own->OnDataError()(own, 0);
    EXPECT_EQ(ownErrors, 1) << "a handler set by hand is kept";

    controller->SetDevThreadSleepTime(5);
    EXPECT_EQ(controller->DevThreadSleepTime(), 5) << "the controller stores any value";
    EXPECT_EQ(controller->Devices()[0]->ThreadSleepTime(), 200) << "a device takes only 10 to 10000";

    THidDevice* d = CheckOut(0);
    // The device still holds the controller's handler, so the null reaches it and its read thread
    // ends. The next setter finds that null as the old value and starts the thread again.
    controller->SetOnDeviceData(nullptr);
    EXPECT_FALSE(d->HasReadThread()) << "no handler, no thread";
    controller->SetOnDeviceData([&](THidDevice*, uint8_t, const uint8_t*, uint16_t) { ++data; });
    EXPECT_TRUE(d->HasReadThread());
    tree.Send(0, {1});
    EXPECT_TRUE(ServeUntilWithin([&] { return data == 1; }));
    EXPECT_EQ(controller->Version(), "1.0.32");
    controller->SetVersion("2");
    EXPECT_EQ(controller->Version(), "1.0.32");
}

TEST_F(HidControllerTest, DestroyingTheControllerUnplugsCheckedOutDevicesAndStopsTheirThreads)
{
    tree.Plug(0);
    tree.Plug(1);
    Start();
    controller->SetOnDeviceData([](THidDevice*, uint8_t, const uint8_t*, uint16_t) {});
    THidDevice* d = CheckOut(0);
    ASSERT_TRUE(d->HasReadThread());
    // Drops the events of the first scan, so the log holds only what the destructor reports.
    log.clear();
    controller.reset();
    // Only the checked-out device is told. hidraw1 was listed but not checked out, and it goes
    // without an event.
    EXPECT_EQ(log, Log{"unplug hidraw0"});
    EXPECT_EQ(d->Controller(), nullptr);
    EXPECT_FALSE(d->IsPluggedIn());
    EXPECT_FALSE(d->HasReadThread());
    EXPECT_FALSE(d->OnData());
    // The device outlives its controller here, so its destructor has to cope with a null
    // Controller().
    CheckIn(d);
}

TEST_F(HidControllerTest, UnplugDuringReadsReportsOneReadError)
{
    tree.Plug(0);
    Start();
    std::vector<uint32_t> errors;
    controller->SetOnDeviceData([](THidDevice*, uint8_t, const uint8_t*, uint16_t) {});
    controller->SetOnDeviceDataError([&](THidDevice*, uint32_t e) { errors.push_back(e); });
    // The check-out starts the read thread that could report the loss a second time, next to the
    // scan.
    CheckOut(0);
    // The scan sees the interface gone before the node hangs up.
    std::filesystem::remove_all(tree.SysfsRoot() + "/class/hidraw/hidraw0");
    EXPECT_EQ(Scan(), (Log{"unplug hidraw0", "removal hidraw0", "change"}));
    ASSERT_TRUE(ServeUntilWithin([&] { return !errors.empty(); }));
    // The node now hangs up as well, which is the second chance for an error.
    tree.Unplug(0);
    // The condition is never true, so this serves for the full 100 ms and gives a late second
    // error time to arrive.
    ServeUntilWithin([] { return false; }, 100);
    EXPECT_EQ(errors, std::vector<uint32_t>{ENODEV});
}

TEST_F(HidControllerTest, DeviceNodesAppearingInDevLeadToOneDebouncedScan)
{
    // Both settings are made before Start, because the controller is created there.
    hid::System().ChangeSource = hid::ChangeSourceKind::DevInotify;
    hid::System().DebounceMs = 30;
    Start();
    log.clear();
    tree.Plug(0);
    tree.Plug(1);
    ASSERT_TRUE(ServeUntilWithin([this] { return !log.empty() && log.back() == "change"; }));
    // Waits well past the 30 ms debounce time, so a second scan for the other node would still be
    // caught.
    ServeUntilWithin([] { return false; }, 100);
    EXPECT_EQ(log, (Log{"arrival hidraw0", "arrival hidraw1", "change"}));
}

} // namespace
