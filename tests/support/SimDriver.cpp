/*
 * Runs a loop on its own thread that waits for requests on the wire, feeds them to the simulator
 * and sends back whatever it has due. A second descriptor, an eventfd, wakes the loop to end it.
 * One mutex guards the simulator and another the counters, so progress can be read while the
 * simulator is busy.
 */
#include "tests/support/SimDriver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace {
constexpr int PieceGapMs = 2;  // between pieces of one reply: long enough to arrive apart
}

SimDriver::SimDriver(ProcessorSim& sim, Wire wire, int fd)
    : sim_(sim), wire_(wire), fd_(fcntl(fd, F_DUPFD_CLOEXEC, 0)), stopFd_(eventfd(0, EFD_CLOEXEC))
{
    // Checked before the thread starts, so Run never sees a bad descriptor.
    if (fd_ < 0 || stopFd_ < 0)
        throw std::runtime_error("simulator driver without descriptors");
    thread_ = std::thread([this] { Run(); });
}

SimDriver::~SimDriver() { Stop(); }

void SimDriver::Stop()
{
    // Makes a second call harmless, as when the destructor follows an explicit Stop.
    if (!thread_.joinable())
        return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopFd_, &one, sizeof one);
    // The thread has to be gone before the descriptors are closed, or it could poll a number that
    // has since been given to another file.
    thread_.join();
    ::close(fd_);
    ::close(stopFd_);
}

SimDriver::Progress SimDriver::Counts() const
{
    std::lock_guard lock(countMutex_);
    return progress_;
}

bool SimDriver::RequestsWaiting() const
{
    // A zero timeout makes this a look at the wire that neither blocks nor takes anything off it.
    pollfd fd{fd_, POLLIN, 0};
    return poll(&fd, 1, 0) == 1 && (fd.revents & POLLIN) != 0;
}

void SimDriver::Run()
{
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        if (poll(fds, 2, 100) < 0 && errno != EINTR)
            return;
        // Looked at before the data, so a steady stream of requests cannot hold up Stop.
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents == 0)
            continue;
        if (!Serve())
            return;
    }
}

// Answering from before the read on: whoever finds the wire empty and the driver not answering
// knows that every request taken off it has been answered.
bool SimDriver::Serve()
{
    Count([](Progress& p) { p.Answering = true; });
    uint8_t buffer[4096];
    const ssize_t n = wire_ == Wire::Hid ? recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) : ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
        Count([](Progress& p) { p.Answering = false; });
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return true;
        if (wire_ == Wire::Hid)
            return false;  // the device is gone
        // No one has the pty's port open (yet, or any more): look again in a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    }
    Count([&](Progress& p) { p.Received += wire_ == Wire::Hid ? 1 : long(n); });
    std::vector<SimOutput> outputs;
    {
        // Feeding the request and taking its replies happen under one lock, so With cannot step in
        // between. The lock is dropped before Send, whose pauses would otherwise keep With
        // waiting.
        std::lock_guard lock(mutex_);
        if (wire_ == Wire::Hid)
            sim_.ReceiveReport(buffer, size_t(n));
        else
            sim_.ReceiveSerial(std::string(reinterpret_cast<const char*>(buffer), size_t(n)));
        outputs = sim_.TakeDue();
    }
    Send(outputs);
    // Cleared only once the replies are out, which lets a caller take false as finished.
    Count([](Progress& p) { p.Answering = false; });
    return true;
}

void SimDriver::Send(const std::vector<SimOutput>& outputs)
{
    for (size_t i = 0; i < outputs.size(); ++i) {
        const std::vector<uint8_t>& bytes = outputs[i].Bytes;
        if (wire_ == Wire::Hid) {
            // MSG_NOSIGNAL turns a closed far end into an error return instead of a SIGPIPE that
            // would end the test process. One send is one whole report, so it counts as 1.
            if (send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0)
                Count([](Progress& p) { ++p.Sent; });
            continue;
        }
        // The pause falls only between pieces: three pieces take two pauses, 4 ms in all.
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(PieceGapMs));
        size_t done = 0;
        // A write may take only part of a piece: if 6 of 10 bytes go, the next round starts at
        // offset 6. An error gives up the remaining pieces too.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return;
            done += size_t(n);
            Count([n](Progress& p) { p.Sent += long(n); });
        }
    }
}
