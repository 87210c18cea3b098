// The device-change watcher over inotify on a temporary /dev folder.
#include "platform/hid/HidChangeSource.h"
#include "platform/hid/HidChangeWatcher.h"
#include "platform/hid/HidSystem.h"
#include "tests/support/FakeHidTree.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

class HidChangeWatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hid::System().ChangeSource = hid::ChangeSourceKind::DevInotify;
        hid::System().DebounceMs = 60;
    }
    void Touch(const std::string& name) { std::ofstream(tree.DevRoot() + "/" + name) << ""; }
    bool WaitFor(int count)
    {
        auto deadline = std::chrono::steady_clock::now() + 30s;  // only a hang reaches it
        while (notices < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return notices >= count;
    }

    FakeHidTree tree;
    std::atomic<int> notices{0};
};

// Timing-free: each burst is made while the watcher is held inside its previous report, so every
// notice of the burst waits in the source before the watcher looks, whatever the load.
TEST_F(HidChangeWatcherTest, ReportsOnceAtStartThenOncePerBurstOfHidrawNodes)
{
    std::mutex mutex;
    std::condition_variable released;
    int heldAt = 1;  // the report that waits until the test lets it go; the first is held from the start
    hid::ChangeWatcher watcher([&](const std::atomic<bool>&) {
        std::unique_lock lock(mutex);
        ++notices;
        released.wait(lock, [&] { return notices != heldAt; });
    });
    auto releaseAndHold = [&](int next) {
        std::lock_guard lock(mutex);
        heldAt = next;
        released.notify_all();
    };
    ASSERT_TRUE(WaitFor(1));
    for (int i = 0; i < 5; ++i)
        Touch("hidraw" + std::to_string(i));
    releaseAndHold(2);
    ASSERT_TRUE(WaitFor(2));
    EXPECT_EQ(notices, 2) << "five nodes, one burst, one report";
    std::remove((tree.DevRoot() + "/hidraw2").c_str());
    releaseAndHold(0);
    EXPECT_TRUE(WaitFor(3));
    EXPECT_EQ(notices, 3);
}

TEST_F(HidChangeWatcherTest, OnlyHidrawNodesAreAChange)
{
    auto source = hid::ChangeSource::Open(hid::ChangeSourceKind::DevInotify, tree.DevRoot());
    ASSERT_NE(source, nullptr);
    struct Case {
        std::string node;
        bool change;
    };
    for (const Case& c : {Case{"ttyUSB0", false}, Case{"event3", false}, Case{"hidraw7", true}}) {
        Touch(c.node);  // the notice is queued when the file exists
        pollfd p{source->Fd(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 0), 1) << c.node;
        EXPECT_EQ(source->Drain(), c.change) << c.node;
    }
}

TEST_F(HidChangeWatcherTest, StopsPromptlyWhileWaiting)
{
    auto watcher = std::make_unique<hid::ChangeWatcher>([this](const std::atomic<bool>&) { ++notices; });
    ASSERT_TRUE(WaitFor(1));
    auto start = std::chrono::steady_clock::now();
    watcher.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "not stopped";
}

TEST_F(HidChangeWatcherTest, WithoutASourceStillReportsTheFirstChange)
{
    hid::System().ChangeSource = hid::ChangeSourceKind::None;
    hid::ChangeWatcher watcher([this](const std::atomic<bool>&) { ++notices; });
    EXPECT_TRUE(WaitFor(1));
}

} // namespace
