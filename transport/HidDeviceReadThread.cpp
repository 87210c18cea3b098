#include "transport/HidDeviceReadThread.h"

#include "platform/hid/HidSystem.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Handover.h"
#include "transport/HidDevice.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
std::atomic<int> reportsInHand{0};

// Counts a report as in hand from before it is taken off the node until it was handed over or
// dropped, so that it is always either on the node or counted.
struct InHand {
    InHand() { ++reportsInHand; }
    ~InHand() { --reportsInHand; }
    InHand(const InHand&) = delete;
    InHand& operator=(const InHand&) = delete;
};

// Marks the time a handler runs inside one of the thread's hand-overs.
struct HandoverScope {
    bool& running;
    explicit HandoverScope(bool& flag) : running(flag) { running = true; }
    ~HandoverScope() { running = false; }
};
} // namespace

std::shared_ptr<THidDeviceReadThread> THidDeviceReadThread::Start(THidDevice* device, const std::string& nodePath,
                                                                  uint16_t reportLength, bool usesReportIds,
                                                                  int32_t sleepTime)
{
    int fd = hid::OpenNode(nodePath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::shared_ptr<THidDeviceReadThread> t(new THidDeviceReadThread(device, fd, reportLength, usesReportIds, sleepTime));
    // The thread keeps itself alive: after a Stop from inside its own hand-over it outlives its device.
    t->thread_ = std::thread([self = t] { self->Execute(); });
    return t;
}

THidDeviceReadThread::THidDeviceReadThread(THidDevice* device, int fd, uint16_t reportLength, bool usesReportIds,
                                           int32_t sleepTime)
    : Device(device), Report(reportLength), fd_(fd), usesReportIds_(usesReportIds),
      sleepTime_(sleepTime), wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

THidDeviceReadThread::~THidDeviceReadThread()
{
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

void THidDeviceReadThread::Wake()
{
    uint64_t one = 1;
    (void)!write(wakeFd_, &one, sizeof one);
}

void THidDeviceReadThread::Stop()
{
    terminated_ = true;
    Wake();
    ui::WakeWaiters();  // a report waiting for the window thread is withdrawn
    if (inHandover_)
        thread_.detach();
    else if (thread_.joinable())
        thread_.join();
}

int THidDeviceReadThread::ReportsInHand() { return reportsInHand; }

void THidDeviceReadThread::NotifyUnplug()
{
    unplugged_ = true;
    Wake();
}

void THidDeviceReadThread::Execute()
{
    if (fd_ < 0) {
        Fail(uint32_t(-fd_));
        return;
    }
    uint32_t fault = ReadReports(fd_);
    close(fd_);
    if (fault != 0)
        Fail(fault);
}

// Reads until asked to stop (result 0) or until a fault (its errno; ENODEV when the device is gone).
uint32_t THidDeviceReadThread::ReadReports(int fd)
{
    const size_t offset = usesReportIds_ ? 0 : 1;  // hidraw leaves the 0 ID of unnumbered reports out
    for (;;) {
        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {fd, POLLIN, 0}};
        int n = poll(fds, 2, sleepTime_);
        if (terminated_)
            return 0;
        if (unplugged_)
            return ENODEV;
        if (n < 0 && errno != EINTR)
            return uint32_t(errno);
        if (n <= 0)
            continue;
        short events = fds[1].revents;
        if (events & POLLIN) {
            const InHand held;
            std::fill(Report.begin(), Report.end(), 0);
            ssize_t got = read(fd, Report.data() + offset, Report.size() - offset);
            if (got > 0) {
                NumBytesRead = uint32_t(got + ssize_t(offset));
                HandOver(&THidDeviceReadThread::DoData);
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (got < 0)
                return uint32_t(errno);
            if (!(events & POLLHUP))
                continue;  // an empty report: nothing to hand over
            return ENODEV;
        }
        if (events & (POLLHUP | POLLERR | POLLNVAL))
            return ENODEV;
    }
}

// Reports a fault once, then reads no more until stopped (no retry loop flooding the window thread).
void THidDeviceReadThread::Fail(uint32_t error)
{
    if (terminated_)
        return;
    Error = error;
    HandOver(&THidDeviceReadThread::DoDataError);
    WaitForStop();
}

void THidDeviceReadThread::WaitForStop()
{
    for (;;) {
        uint64_t count;
        (void)!read(wakeFd_, &count, sizeof count);
        if (terminated_)
            return;
        pollfd fd{wakeFd_, POLLIN, 0};
        poll(&fd, 1, sleepTime_);
    }
}

void THidDeviceReadThread::HandOver(void (THidDeviceReadThread::*call)())
{
    ui::Synchronize([this, call] { (this->*call)(); }, terminated_);
}

void THidDeviceReadThread::DoData()
{
    if (terminated_)
        return;  // stopped after the report was read: it is dropped
    auto handler = Device->onData_;  // a copy: the handler may check the device in
    if (!handler)
        return;
    HandoverScope scope(inHandover_);
    // A handler's exception goes to the application's handler; the thread reads on.
    ui::Guarded([&] { (*handler)(Device, Report[0], Report.data() + 1, uint16_t(NumBytesRead - 1)); });
}

void THidDeviceReadThread::DoDataError()
{
    if (terminated_)
        return;
    auto handler = Device->onDataError_;
    if (!handler)
        return;
    HandoverScope scope(inHandover_);
    ui::Guarded([&] { (*handler)(Device, Error); });
}
