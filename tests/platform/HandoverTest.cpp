/*
 * Passes calls from a worker thread to the window thread and checks where they run, what a cancel
 * does and where an exception surfaces. The test's own thread plays the window thread and must
 * serve the calls while the worker waits; plain results are read only after the join.
 */
#include "platform/ui/Handover.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

TEST(Handover, WorkerCallRunsOnTheWindowThreadAndWaits)
{
    ui::SetWindowThread();
    std::atomic<bool> cancel{false};
    std::thread::id ranOn;
    bool returned = false;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        returned = ui::Synchronize([&] { ranOn = std::this_thread::get_id(); }, cancel);
        finished = true;
    });
    ui::ServeUntil([&] { return finished.load(); });
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Handover, CancelledCallNeverRuns)
{
    ui::SetWindowThread();
    std::atomic<bool> cancel{false};
    std::atomic<bool> ran{false}, finished{false};
    bool returned = true;
    std::thread worker([&] {
        returned = ui::Synchronize([&] { ran = true; }, cancel);
        finished = true;
    });
    // Cancels and wakes repeatedly, because the worker may not have reached its wait at the first
    // wake. This loop serves no calls, so the worker can get out only through the cancel.
    while (!finished) {
        cancel = true;
        ui::WakeWaiters();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_FALSE(returned);
    EXPECT_EQ(ui::ServeHandovers(), 0);
    EXPECT_FALSE(ran);
}

TEST(Handover, ExceptionGoesBackToTheWorker)
{
    ui::SetWindowThread();
    std::atomic<bool> cancel{false}, finished{false};
    std::string caught;
    std::thread worker([&] {
        try {
            ui::Synchronize([] { throw std::runtime_error("read failed"); }, cancel);
        } catch (const std::exception& e) {
            caught = e.what();
        }
        finished = true;
    });
    ui::ServeUntil([&] { return finished.load(); });
    worker.join();
    EXPECT_EQ(caught, "read failed");
}

} // namespace
