// The serial port on Linux: a tty opened non-blocking, its line set through termios, our own timeouts
// kept with poll deadlines, and line events waited for with epoll.
#include "platform/serial/CustomBaud.h"
#include "platform/serial/SerialDevice.h"

#include <linux/serial.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

namespace serial {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t UnsupportedFlags =
    DCB_OUTX_DSR_FLOW | DCB_DSR_SENSITIVITY | DCB_TX_CONTINUE_ON_XOFF | DCB_NULL;
constexpr uint32_t LineEvents = EV_CTS | EV_DSR | EV_RLSD | EV_RING | EV_BREAK | EV_ERR;
constexpr int LinePollMs = 50;
constexpr int DrainMarginMs = 200;
constexpr int DrainStepMs = 2;

// A device without modem lines (a pseudo-terminal) answers these ioctls so; its lines read as off.
bool NoModemLines(int error) { return error == ENOTTY || error == EINVAL; }

speed_t StandardSpeed(uint32_t baud)
{
    switch (baud) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

bool ValidDcb(const Dcb& d)
{
    if (d.Flags & UnsupportedFlags)
        return false;
    if ((d.Flags & DCB_DTR_MASK) == DCB_DTR_HANDSHAKE || (d.Flags & DCB_RTS_MASK) == DCB_RTS_TOGGLE)
        return false;
    if (d.BaudRate == 0 || d.ByteSize < 5 || d.ByteSize > 8 || d.Parity > SPACEPARITY)
        return false;
    // 1.5 stop bits exist only with 5 data bits, 2 stop bits only with more.
    if (d.StopBits == ONE5STOPBITS)
        return d.ByteSize == 5;
    if (d.StopBits == TWOSTOPBITS)
        return d.ByteSize > 5;
    return d.StopBits == ONESTOPBIT;
}

void FillTermios(const Dcb& d, termios& t)
{
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
    t.c_cflag |= d.ByteSize == 5 ? CS5 : d.ByteSize == 6 ? CS6 : d.ByteSize == 7 ? CS7 : CS8;
    if (d.StopBits != ONESTOPBIT)
        t.c_cflag |= CSTOPB;
    if (d.Parity == ODDPARITY)
        t.c_cflag |= PARENB | PARODD;
    else if (d.Parity == EVENPARITY)
        t.c_cflag |= PARENB;
    else if (d.Parity == MARKPARITY)
        t.c_cflag |= PARENB | CMSPAR | PARODD;
    else if (d.Parity == SPACEPARITY)
        t.c_cflag |= PARENB | CMSPAR;
    // The kernel couples CTS output flow and RTS handshake in one flag.
    if ((d.Flags & DCB_OUTX_CTS_FLOW) || (d.Flags & DCB_RTS_MASK) == DCB_RTS_HANDSHAKE)
        t.c_cflag |= CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | INPCK);
    if (d.Flags & DCB_OUTX)
        t.c_iflag |= IXON;
    if (d.Flags & DCB_INX)
        t.c_iflag |= IXOFF;
    if (d.Flags & DCB_PARITY)
        t.c_iflag |= INPCK;
    t.c_cc[VSTART] = d.XonChar;
    t.c_cc[VSTOP] = d.XoffChar;
    t.c_cc[VMIN] = 1;  // with O_NONBLOCK: no data is EAGAIN, and a read of 0 means hang-up
    t.c_cc[VTIME] = 0;
}

// tcsetattr succeeds when any part of a change took, so the result is compared with the request.
bool SameLine(const termios& want, const termios& got)
{
    const tcflag_t c = CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS;
    const tcflag_t i = IXON | IXOFF | INPCK;
    return (want.c_cflag & c) == (got.c_cflag & c) && (want.c_iflag & i) == (got.c_iflag & i);
}

int ModemLine(int fd, int line, bool on)
{
    if (ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0 || NoModemLines(errno))
        return 0;
    return errno;
}

int PollMs(Clock::time_point until)
{
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// Waits until fd is ready for events or the deadline passes; false when it passed.
bool WaitReady(int fd, short events, std::optional<Clock::time_point> until)
{
    for (;;) {
        int ms = until ? PollMs(*until) : -1;
        if (until && ms == 0)
            return false;
        pollfd p{fd, events, 0};
        int n = poll(&p, 1, ms);
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return true;  // the next read or write reports the error
    }
}

uint64_t Deadline(uint32_t multiplier, uint32_t constant, size_t count)
{
    return uint64_t(multiplier) * count + constant;  // 64 bits: cannot wrap
}

class TtyDevice final : public CommDevice {
public:
    ~TtyDevice() override
    {
        Close();
        if (epoll_ >= 0)
            ::close(epoll_);
        if (stop_ >= 0)
            ::close(stop_);
    }

    int Open(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return errno;
        termios t{};
        if (tcgetattr(fd_, &t) != 0)
            return Fail(errno);
        // The lock holds against every other opener, also root; TIOCEXCL only against others.
        if (flock(fd_, LOCK_EX | LOCK_NB) != 0)
            return Fail(errno == EWOULDBLOCK ? EBUSY : errno);
        ioctl(fd_, TIOCEXCL);
        cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        if (tcsetattr(fd_, TCSANOW, &t) != 0)
            return Fail(errno);
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (epoll_ < 0 || stop_ < 0)
            return Fail(errno);
        // Edge-triggered input: each arrival is reported once, bytes left unread are not again.
        epoll_event in{EPOLLIN | EPOLLET, {}};
        in.data.fd = fd_;
        epoll_event stop{EPOLLIN, {}};
        stop.data.fd = stop_;
        if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd_, &in) != 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, stop_, &stop) != 0)
            return Fail(errno);
        Counters(errorCounts_);
        return 0;
    }

    void Close() override
    {
        if (fd_ < 0)
            return;
        // Bytes a write reported as written are still on their way: let them go out first. What is
        // left after the bound (a far end that stopped reading) is dropped, so that the kernel's own
        // close does not wait for it either.
        if (!Drain())
            tcflush(fd_, TCOFLUSH);
        ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }

    int SetupComm(int32_t, int32_t) override { return fd_ < 0 ? EBADF : 0; }

    int SetCommState(const Dcb& d) override
    {
        if (fd_ < 0)
            return EBADF;
        if (!ValidDcb(d))
            return EINVAL;
        termios t{};
        if (tcgetattr(fd_, &t) != 0)
            return errno;
        FillTermios(d, t);
        speed_t speed = StandardSpeed(d.BaudRate);
        cfsetispeed(&t, speed == B0 ? B38400 : speed);
        cfsetospeed(&t, speed == B0 ? B38400 : speed);
        if (tcsetattr(fd_, TCSANOW, &t) != 0)
            return errno;
        if (speed == B0) {
            if (int e = SetCustomBaud(fd_, d.BaudRate))
                return e;
        }
        if (int e = ModemLine(fd_, TIOCM_DTR, (d.Flags & DCB_DTR_MASK) == DCB_DTR_ENABLE))
            return e;
        if ((d.Flags & DCB_RTS_MASK) != DCB_RTS_HANDSHAKE) {
            if (int e = ModemLine(fd_, TIOCM_RTS, (d.Flags & DCB_RTS_MASK) == DCB_RTS_ENABLE))
                return e;
        }
        termios got{};
        uint32_t baud = 0;
        if (tcgetattr(fd_, &got) != 0)
            return errno;
        if (int e = GetBaud(fd_, baud))
            return e;
        if (!SameLine(t, got) || baud != d.BaudRate)
            return EINVAL;
        baud_ = baud;
        bitsPerChar_ = 1 + d.ByteSize + (d.Parity != NOPARITY ? 1 : 0) + (d.StopBits != ONESTOPBIT ? 2 : 1);
        return 0;
    }

    int SetCommTimeouts(const CommTimeouts& t) override
    {
        if (fd_ < 0)
            return EBADF;
        timeouts_ = t;
        return 0;
    }

    int WriteFile(const void* data, size_t count, size_t& written) override
    {
        written = 0;
        if (fd_ < 0)
            return EBADF;
        uint64_t total = Deadline(timeouts_.WriteTotalTimeoutMultiplier, timeouts_.WriteTotalTimeoutConstant, count);
        std::optional<Clock::time_point> until;
        if (total > 0)
            until = Clock::now() + std::chrono::milliseconds(total);
        auto bytes = static_cast<const char*>(data);
        while (written < count) {
            ssize_t n = ::write(fd_, bytes + written, count - written);
            if (n > 0) {
                written += size_t(n);
            } else if (n < 0 && errno == EAGAIN) {
                if (!WaitReady(fd_, POLLOUT, until))
                    return 0;  // the line is stuck: the caller learns how much went out
            } else if (n < 0 && errno != EINTR) {
                return errno;
            }
        }
        return 0;
    }

    int ReadFile(void* data, size_t count, size_t& read) override
    {
        read = 0;
        if (fd_ < 0)
            return EBADF;
        const CommTimeouts& t = timeouts_;
        // Two special forms: return at once with what is there; or as soon as anything is there.
        const bool atOnce = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 &&
                            t.ReadTotalTimeoutConstant == 0;
        const bool anyByte = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == MAXDWORD &&
                             t.ReadTotalTimeoutConstant > 0 && t.ReadTotalTimeoutConstant < MAXDWORD;
        const bool interval = t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != MAXDWORD;
        uint64_t total = anyByte ? t.ReadTotalTimeoutConstant
                                 : Deadline(t.ReadTotalTimeoutMultiplier, t.ReadTotalTimeoutConstant, count);
        std::optional<Clock::time_point> until;
        if (total > 0)
            until = Clock::now() + std::chrono::milliseconds(total);
        auto bytes = static_cast<char*>(data);
        while (read < count) {
            ssize_t n = ::read(fd_, bytes + read, count - read);
            if (n > 0) {
                read += size_t(n);
                if (anyByte)
                    return 0;
                if (interval) {
                    auto gap = Clock::now() + std::chrono::milliseconds(t.ReadIntervalTimeout);
                    until = until ? std::min(*until, gap) : gap;
                }
            } else if (n == 0) {
                return read > 0 ? 0 : EIO;  // the other end hung up
            } else if (errno == EAGAIN) {
                if (atOnce || !WaitReady(fd_, POLLIN, until))
                    return 0;
            } else if (errno != EINTR) {
                return read > 0 ? 0 : errno;
            }
        }
        return 0;
    }

    int ClearCommError(uint32_t& errors, uint32_t& inQueue) override
    {
        errors = 0;
        inQueue = 0;
        if (fd_ < 0)
            return EBADF;
        int queued = 0;
        if (ioctl(fd_, FIONREAD, &queued) != 0)
            return errno;
        inQueue = uint32_t(queued);
        serial_icounter_struct now{};
        if (Counters(now)) {
            if (now.frame != errorCounts_.frame) errors |= CE_FRAME;
            if (now.parity != errorCounts_.parity) errors |= CE_RXPARITY;
            if (now.overrun != errorCounts_.overrun) errors |= CE_OVERRUN;
            if (now.buf_overrun != errorCounts_.buf_overrun) errors |= CE_RXOVER;
            if (now.brk != errorCounts_.brk) errors |= CE_BREAK;
            errorCounts_ = now;
        }
        return 0;
    }

    int GetCommModemStatus(uint32_t& status) override
    {
        status = 0;
        if (fd_ < 0)
            return EBADF;
        int lines = 0;
        if (ioctl(fd_, TIOCMGET, &lines) != 0)
            return NoModemLines(errno) ? 0 : errno;
        status = ModemStatus(lines);
        return 0;
    }

    int PurgeComm(uint32_t flags) override
    {
        if (fd_ < 0)
            return EBADF;
        // The abort flags cancel requests under way; every read and write here has finished when
        // its call returns, so they have nothing to cancel and must not touch queued bytes.
        bool tx = flags & PURGE_TXCLEAR;
        bool rx = flags & PURGE_RXCLEAR;
        if (!tx && !rx)
            return 0;
        return tcflush(fd_, tx && rx ? TCIOFLUSH : tx ? TCOFLUSH : TCIFLUSH) == 0 ? 0 : errno;
    }

    int SetCommMask(uint32_t mask) override
    {
        if (fd_ < 0)
            return EBADF;
        mask_ = mask;
        // Modem lines and line errors have no wake-up of their own: they are polled while watched.
        int lines = 0;
        pollLines_ = (mask & LineEvents) && ioctl(fd_, TIOCMGET, &lines) == 0;
        lastLines_ = lines;
        Counters(eventCounts_);
        return 0;
    }

    int WaitCommEvent(uint32_t& events) override
    {
        events = 0;
        for (;;) {
            epoll_event ev[2];
            int n = epoll_wait(epoll_, ev, 2, pollLines_ ? LinePollMs : -1);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            for (int i = 0; i < n; ++i) {
                if (ev[i].data.fd == stop_)
                    return ECANCELED;
            }
            for (int i = 0; i < n; ++i) {
                if (ev[i].events & (EPOLLHUP | EPOLLERR))
                    return EIO;
                if (ev[i].events & EPOLLIN)
                    events |= EV_RXCHAR;
            }
            if (pollLines_) {
                if (int e = LineChanges(events))
                    return e;
            }
            events &= mask_;
            if (events)
                return 0;
        }
    }

    void CancelWait() override
    {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(stop_, &one, sizeof one);
    }

private:
    int Fail(int error)
    {
        Close();
        return error;
    }

    bool Counters(serial_icounter_struct& c) { return ioctl(fd_, TIOCGICOUNT, &c) == 0; }

    // Waits until the output queue is empty, at most as long as its bytes need at the line's speed
    // plus a margin, and no longer than a margin without progress. True when nothing is left or
    // nothing can be sent any more (a hung-up line, where the driver no longer answers).
    bool Drain()
    {
        int queued = 0;
        if (ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0)
            return true;
        const auto margin = std::chrono::milliseconds(DrainMarginMs);
        const auto need = std::chrono::milliseconds(uint64_t(queued) * bitsPerChar_ * 1000 / std::max(baud_, 1u));
        const auto until = Clock::now() + need + margin;
        auto stalledUntil = Clock::now() + margin;
        for (int last = queued; Clock::now() < until && Clock::now() < stalledUntil; last = queued) {
            std::this_thread::sleep_for(std::chrono::milliseconds(DrainStepMs));
            if (ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0)
                return true;
            if (queued < last)
                stalledUntil = Clock::now() + margin;
        }
        return false;
    }

    static uint32_t ModemStatus(int lines)
    {
        return (lines & TIOCM_CTS ? MS_CTS_ON : 0) | (lines & TIOCM_DSR ? MS_DSR_ON : 0) |
               (lines & TIOCM_RNG ? MS_RING_ON : 0) | (lines & TIOCM_CD ? MS_RLSD_ON : 0);
    }

    // Event thread only: what changed on the modem lines and error counters since the last look.
    int LineChanges(uint32_t& events)
    {
        int lines = 0;
        if (ioctl(fd_, TIOCMGET, &lines) != 0)
            return errno;
        int changed = lines ^ lastLines_;
        if (changed & TIOCM_CTS) events |= EV_CTS;
        if (changed & TIOCM_DSR) events |= EV_DSR;
        if (changed & TIOCM_CD) events |= EV_RLSD;
        if (changed & lines & TIOCM_RNG) events |= EV_RING;
        lastLines_ = lines;
        serial_icounter_struct now{};
        if (Counters(now)) {
            if (now.brk != eventCounts_.brk)
                events |= EV_BREAK;
            if (now.frame != eventCounts_.frame || now.parity != eventCounts_.parity ||
                now.overrun != eventCounts_.overrun || now.buf_overrun != eventCounts_.buf_overrun)
                events |= EV_ERR;
            eventCounts_ = now;
        }
        return 0;
    }

    int fd_ = -1;
    int epoll_ = -1;
    int stop_ = -1;
    CommTimeouts timeouts_{};
    uint32_t baud_ = 9600;
    uint32_t bitsPerChar_ = 10;
    serial_icounter_struct errorCounts_{};  // window thread: line errors already reported
    uint32_t mask_ = 0;                     // event thread from here on
    bool pollLines_ = false;
    int lastLines_ = 0;
    serial_icounter_struct eventCounts_{};
};

bool ValidName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    return name[0] == '/' || name.find('/') == std::string::npos;
}

} // namespace

std::shared_ptr<CommDevice> OpenCommDevice(const std::string& name, int& error)
{
    if (!ValidName(name)) {
        error = EINVAL;
        return nullptr;
    }
    auto device = std::make_shared<TtyDevice>();
    error = device->Open(name[0] == '/' ? name : "/dev/" + name);
    return error ? nullptr : device;
}

} // namespace serial
