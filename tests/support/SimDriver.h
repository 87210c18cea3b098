#pragma once
// Runs the processor simulator at the far end of a real transport, in a thread of its own: on the
// master side of a pty (serial bytes) or on the test's end of a fake HID node (whole reports). It
// answers at once; serial replies that the simulator splits go out piece by piece, so that the
// program sees each piece arrive on its own.
#include "tests/support/ProcessorSim.h"

#include <mutex>
#include <thread>

class SimDriver {
public:
    enum class Wire { Serial, Hid };

    // Starts serving fd (a copy of it is taken, so the caller may close its own).
    SimDriver(ProcessorSim& sim, Wire wire, int fd);
    ~SimDriver();
    SimDriver(const SimDriver&) = delete;
    SimDriver& operator=(const SimDriver&) = delete;

    // Ends the thread and lets go of the copy of fd.
    void Stop();
    // What it has done so far, read in one piece: bytes (serial) or reports (HID) taken off the
    // wire and put on it, and whether it is still answering what it took.
    struct Progress {
        long Received = 0;
        long Sent = 0;
        bool Answering = false;
    };
    Progress Counts() const;
    // True while requests wait on its end of the wire. Exact for a HID node; a pty passes bytes on
    // a moment after they were written, so serial callers compare Received with what they wrote.
    bool RequestsWaiting() const;
    // Runs f on the simulator while the thread keeps off it.
    template <class F>
    auto With(F f)
    {
        std::lock_guard lock(mutex_);
        return f(sim_);
    }

private:
    void Run();
    bool Serve();  // false once the far end is gone for good
    void Send(const std::vector<SimOutput>& outputs);
    template <class F>
    void Count(F change)
    {
        std::lock_guard lock(countMutex_);
        change(progress_);
    }

    ProcessorSim& sim_;
    Wire wire_;
    int fd_;
    int stopFd_;
    std::mutex mutex_;  // keeps the thread off the simulator
    mutable std::mutex countMutex_;
    Progress progress_;
    std::thread thread_;
};
