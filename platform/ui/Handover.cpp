/*
 * Passes calls from worker threads to one window thread through a queue guarded by a single mutex.
 * Synchronize queues a call and sleeps; ServeHandovers takes calls off in order, runs them and
 * wakes their workers through the shared condition variable. A call ends either done or withdrawn
 * after a cancel, and its started flag decides which of the two is still possible.
 */
#include "platform/ui/Handover.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace ui {
namespace {

// Lives on the waiting worker's stack, so the queue's pointer is good only until Synchronize
// returns.
struct Call {
    const std::function<void()>* fn;
    const std::atomic<bool>* cancel;
    bool started = false;
    bool done = false;
    std::exception_ptr error;
};

struct HandoverState {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Call*> waiting;
    std::function<void()> wake;
    std::atomic<std::thread::id> windowThread{std::this_thread::get_id()};
};

HandoverState& State()
{
    static HandoverState state;
    return state;
}

} // namespace

void SetWindowThread() { State().windowThread = std::this_thread::get_id(); }

bool IsWindowThread() { return State().windowThread.load() == std::this_thread::get_id(); }

void SetHandoverWakeup(std::function<void()> wake)
{
    std::lock_guard lock(State().mutex);
    State().wake = std::move(wake);
}

bool Synchronize(const std::function<void()>& fn, const std::atomic<bool>& cancel)
{
    if (IsWindowThread()) {
        fn();
        return true;
    }
    auto& s = State();
    Call call{&fn, &cancel};
    std::function<void()> wake;
    {
        std::lock_guard lock(s.mutex);
        if (cancel)
            return false;
        s.waiting.push_back(&call);
        wake = s.wake;
    }
    // Called with the mutex released, so the hook may itself enter functions here that lock it.
    if (wake)
        wake();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return call.done || (cancel && !call.started); });
    if (!call.done) {
        // Cancelled before the window thread took it: withdraw it, it must never run.
        std::erase(s.waiting, &call);
        return false;
    }
    if (call.error)
        std::rethrow_exception(call.error);
    return true;
}

void WakeWaiters()
{
    // The lock keeps the notification from falling between a worker's look at its flag and its
    // going to sleep.
    std::lock_guard lock(State().mutex);
    State().changed.notify_all();
}

int ServeHandovers()
{
    auto& s = State();
    int count = 0;
    for (;;) {
        Call* call;
        {
            std::lock_guard lock(s.mutex);
            while (!s.waiting.empty() && *s.waiting.front()->cancel) {
                s.waiting.pop_front();  // its worker withdraws it when it wakes
                s.changed.notify_all();
            }
            if (s.waiting.empty())
                return count;
            call = s.waiting.front();
            s.waiting.pop_front();
            // From here a cancel no longer releases the worker, because fn and the call must
            // outlive the run.
            call->started = true;
        }
        try {
            (*call->fn)();
        } catch (...) {
            call->error = std::current_exception();
        }
        {
            // The worker cannot return and destroy the call before this lock is released.
            std::lock_guard lock(s.mutex);
            call->done = true;
            s.changed.notify_all();
        }
        ++count;
    }
}

void ServeUntil(const std::function<bool()>& done)
{
    auto& s = State();
    while (!done()) {
        if (ServeHandovers() > 0)
            continue;
        std::unique_lock lock(s.mutex);
        // The time limit matters because done() can turn true without anyone notifying.
        s.changed.wait_for(lock, std::chrono::milliseconds(2), [&] { return !s.waiting.empty(); });
    }
}

} // namespace ui
