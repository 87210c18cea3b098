#pragma once
// Runs the processor simulator at the far end of a real transport, in a thread of its own: on the
// master side of a pty (serial bytes) or on the test's end of a fake HID node (whole reports). It
// answers at once; serial replies that the simulator splits go out piece by piece, so that the
// program sees each piece arrive on its own.
#include "tests/support/ProcessorSim.h"

#include <atomic>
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
    // True while it handles what it read or sends the answers, or has something left to read.
    bool Busy() const;
    // Bytes (serial) or reports (HID) taken off the wire and put on it.
    long Received() const { return received_; }
    long Sent() const { return sent_; }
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

    ProcessorSim& sim_;
    Wire wire_;
    int fd_;
    int stopFd_;
    std::mutex mutex_;
    std::atomic<bool> busy_{false};
    std::atomic<long> received_{0};
    std::atomic<long> sent_{0};
    std::thread thread_;
};
