// The device-change watcher over inotify on a temporary /dev folder.
#include "platform/hid/HidChangeWatcher.h"
#include "platform/hid/HidSystem.h"
#include "tests/support/FakeHidTree.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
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
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (notices < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return notices >= count;
    }

    FakeHidTree tree;
    std::atomic<int> notices{0};
};

TEST_F(HidChangeWatcherTest, ReportsOnceAtStartThenOncePerBurstOfHidrawNodes)
{
    hid::ChangeWatcher watcher([this](const std::atomic<bool>&) { ++notices; });
    ASSERT_TRUE(WaitFor(1));
    for (int i = 0; i < 5; ++i) {  // 5 nodes 20 ms apart: one burst
        Touch("hidraw" + std::to_string(i));
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(WaitFor(2));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(notices, 2);

    Touch("ttyUSB0");
    Touch("event3");
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(notices, 2) << "other nodes are no HID change";

    std::remove((tree.DevRoot() + "/hidraw2").c_str());
    EXPECT_TRUE(WaitFor(3));
}

TEST_F(HidChangeWatcherTest, StopsPromptlyWhileWaiting)
{
    auto watcher = std::make_unique<hid::ChangeWatcher>([this](const std::atomic<bool>&) { ++notices; });
    ASSERT_TRUE(WaitFor(1));
    auto start = std::chrono::steady_clock::now();
    watcher.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(HidChangeWatcherTest, WithoutASourceStillReportsTheFirstChange)
{
    hid::System().ChangeSource = hid::ChangeSourceKind::None;
    hid::ChangeWatcher watcher([this](const std::atomic<bool>&) { ++notices; });
    EXPECT_TRUE(WaitFor(1));
}

} // namespace
