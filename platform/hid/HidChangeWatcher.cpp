#include "platform/hid/HidChangeWatcher.h"

#include "platform/hid/HidChangeSource.h"
#include "platform/hid/HidSystem.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace hid {

ChangeWatcher::ChangeWatcher(std::function<void(const std::atomic<bool>&)> notice)
    : notice_(std::move(notice)),
      source_(ChangeSource::Open(System().ChangeSource, System().DevRoot)),
      debounceMs_(System().DebounceMs),
      stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    thread_ = std::thread([this] { Run(); });
}

ChangeWatcher::~ChangeWatcher()
{
    RequestStop();
    Join();
    if (stopFd_ >= 0)
        close(stopFd_);
}

void ChangeWatcher::RequestStop()
{
    stopping_ = true;
    uint64_t one = 1;
    if (stopFd_ >= 0)
        (void)!write(stopFd_, &one, sizeof one);
}

void ChangeWatcher::Join()
{
    if (thread_.joinable())
        thread_.join();
}

// Waits up to timeoutMs (-1: without limit) for a stop or a notice. False when asked to stop;
// changed tells whether a hidraw notice came.
bool ChangeWatcher::Wait(int timeoutMs, bool& changed)
{
    pollfd fds[2] = {{stopFd_, POLLIN, 0}, {source_ ? source_->Fd() : -1, POLLIN, 0}};
    int n = poll(fds, 2, timeoutMs);
    if (stopping_)
        return false;
    if (n > 0 && fds[1].revents) {
        // An error (a netlink overflow) means notices were lost: report a change to be safe.
        bool lost = fds[1].revents & POLLERR;
        changed = source_->Drain() || lost;
    }
    return true;
}

void ChangeWatcher::Run()
{
    notice_(stopping_);
    if (stopFd_ < 0)
        return;
    for (;;) {
        bool changed = false;
        if (!Wait(-1, changed))
            return;
        if (!changed)
            continue;
        while (changed) {  // the burst ends after debounceMs_ without a notice
            changed = false;
            if (!Wait(debounceMs_, changed))
                return;
        }
        notice_(stopping_);
    }
}

} // namespace hid
