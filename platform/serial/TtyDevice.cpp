// The serial port on Linux: a tty opened non-blocking, its line set through termios, our own timeouts
// kept with poll deadlines, and line events waited for with epoll. Received bytes pass through an
// input queue of our own (of the port's input size), so that the event thread sees the event
// character and the queue's fill level as they arrive.
#include "platform/serial/CustomBaud.h"
#include "platform/serial/SerialDevice.h"

#include <linux/serial.h>
#include <pthread.h>
#include <signal.h>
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
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <string>
#include <thread>

namespace serial {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t UnsupportedFlags =
    DCB_OUTX_DSR_FLOW | DCB_DSR_SENSITIVITY | DCB_TX_CONTINUE_ON_XOFF | DCB_NULL;
constexpr uint32_t ModemEvents = EV_CTS | EV_DSR | EV_RLSD | EV_RING;
constexpr int ModemLines = TIOCM_CTS | TIOCM_DSR | TIOCM_CD | TIOCM_RNG;
constexpr int LinePollMs = 50;
constexpr int DrainMarginMs = 200;
constexpr int DrainStepMs = 2;
constexpr int32_t KernelInputBytes = 4096;  // the input size where the port names none
constexpr int FullPercent = 80;

std::atomic<uint64_t> discardedInput{0};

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

// Waits until fd is ready for events (or also, for a read, until the event thread has taken bytes
// into the input queue) or the deadline passes; false when it passed.
bool WaitReady(int fd, short events, std::optional<Clock::time_point> until, int also = -1)
{
    for (;;) {
        int ms = until ? PollMs(*until) : -1;
        if (until && ms == 0)
            return false;
        pollfd p[2] = {{fd, events, 0}, {also, POLLIN, 0}};
        int n = poll(p, also >= 0 ? 2 : 1, ms);
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return true;  // the next read or write reports the error
    }
}

// The signal that ends a modem-line wait in the driver: caught by a handler that does nothing, and
// installed without SA_RESTART, so the wait returns EINTR.
int InterruptSignal()
{
    static const int number = [] {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        sigaction(SIGRTMIN, &action, nullptr);
        return SIGRTMIN;
    }();
    return number;
}

void Signal(int eventFd)
{
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(eventFd, &one, sizeof one);
}

void Clear(int eventFd)
{
    uint64_t count = 0;
    [[maybe_unused]] ssize_t n = ::read(eventFd, &count, sizeof count);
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
        for (int fd : {epoll_, stop_, wake_, pulled_})
            if (fd >= 0)
                ::close(fd);
    }

    int Open(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return errno;
        termios t{};
        if (tcgetattr(fd_, &t) != 0)
            return Fail(errno);
        // Advisory: the lock keeps out every opener that takes it too (another copy of this program,
        // most serial tools), TIOCEXCL every further open but root's. Another root process that
        // uses neither can still open the port.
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
        wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        pulled_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (epoll_ < 0 || stop_ < 0 || wake_ < 0 || pulled_ < 0)
            return Fail(errno);
        // Edge-triggered input: each arrival is reported once, bytes left unread are not again.
        epoll_event in{EPOLLIN | EPOLLET, {}};
        in.data.fd = fd_;
        epoll_event stop{EPOLLIN, {}};
        stop.data.fd = stop_;
        epoll_event wake{EPOLLIN, {}};
        wake.data.fd = wake_;
        if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd_, &in) != 0 || epoll_ctl(epoll_, EPOLL_CTL_ADD, stop_, &stop) != 0 ||
            epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &wake) != 0)
            return Fail(errno);
        Counters(errorCounts_);
        return 0;
    }

    void Close() override
    {
        if (fd_ < 0)
            return;
        StopLineWait();
        // Bytes a write reported as written are still on their way: let them go out first. What is
        // left after the bound (a far end that stopped reading) is dropped, so that the kernel's own
        // close does not wait for it either.
        if (!Drain())
            tcflush(fd_, TCOFLUSH);
        {
            std::lock_guard lock(inMutex_);
            discardedInput += InputLocked();
        }
        ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }

    int SetupComm(int32_t inputSize, int32_t) override
    {
        if (fd_ < 0)
            return EBADF;
        std::lock_guard lock(inMutex_);
        inputSize_ = inputSize > 0 ? inputSize : KernelInputBytes;
        return 0;
    }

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
        std::lock_guard lock(inMutex_);
        eventChar_ = static_cast<char>(d.EvtChar);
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
                NoteSent();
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
            int error = 0;
            const size_t n = Take(bytes + read, count - read, error);
            if (n > 0) {
                read += n;
                if (anyByte)
                    return 0;
                if (interval) {
                    auto gap = Clock::now() + std::chrono::milliseconds(t.ReadIntervalTimeout);
                    until = until ? std::min(*until, gap) : gap;
                }
            } else if (error) {
                return read > 0 ? 0 : error;  // EIO: the other end hung up
            } else if (atOnce || !WaitReady(fd_, POLLIN, until, pulled_)) {
                return 0;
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
        {
            std::lock_guard lock(inMutex_);
            inQueue = uint32_t(queued) + uint32_t(in_.size());
        }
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
        if (rx) {
            std::lock_guard lock(inMutex_);
            discardedInput += InputLocked();
            in_.clear();
            full_ = false;
        }
        return tcflush(fd_, tx && rx ? TCIOFLUSH : tx ? TCOFLUSH : TCIFLUSH) == 0 ? 0 : errno;
    }

    int SetCommMask(uint32_t mask) override
    {
        if (fd_ < 0)
            return EBADF;
        {
            std::lock_guard lock(inMutex_);
            mask_ = mask;
        }
        StopLineWait();
        // Modem lines are waited for in the driver where it keeps line counters (and with them the
        // wait), and polled where it has modem lines but no such wait. Line errors and breaks come
        // with received bytes and are looked for at each arrival.
        int lines = 0;
        const bool modem = (mask & ModemEvents) && ioctl(fd_, TIOCMGET, &lines) == 0;
        lastLines_ = lines;
        const bool counters = Counters(eventCounts_);
        pollLines_ = modem && !counters;
        if (modem && counters)
            StartLineWait();
        return 0;
    }

    int WaitCommEvent(uint32_t& events) override
    {
        events = 0;
        for (;;) {
            // Wake-ups only for what is watched: modem lines without a wait of their own are
            // polled, and the output queue while it empties.
            int timeout = pollLines_ ? LinePollMs : -1;
            if (TxPending())
                timeout = timeout < 0 ? DrainStepMs : std::min(timeout, DrainStepMs);
            epoll_event ev[3];
            int n = epoll_wait(epoll_, ev, 3, timeout);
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
                if (ev[i].data.fd == wake_) {
                    Clear(wake_);
                } else if (ev[i].events & (EPOLLHUP | EPOLLERR)) {
                    return EIO;
                } else if (ev[i].events & EPOLLIN) {
                    events |= EV_RXCHAR;
                    if (int e = Arrived(events))
                        return e;
                }
            }
            if (lineWaitEnded_.exchange(false))
                pollLines_ = true;  // the driver refused the wait after all
            if (pollLines_ || linesChanged_.exchange(false)) {
                if (int e = LineChanges(events))
                    return e;
            }
            events |= QueueEvents();
            events &= mask_;
            if (events)
                return 0;
        }
    }

    void CancelWait() override
    {
        Signal(stop_);
        lineWaitStop_ = true;
    }

private:
    int Fail(int error)
    {
        Close();
        return error;
    }

    // Moves what the driver holds into the input queue, up to limit bytes, and notes the event
    // character among them. 0, or EIO when the other end hung up.
    int PullLocked(size_t limit)
    {
        char buffer[4096];
        while (limit > 0) {
            ssize_t n = ::read(fd_, buffer, std::min(limit, sizeof buffer));
            if (n == 0)
                return EIO;
            if (n < 0)
                return errno == EINTR ? 0 : errno == EAGAIN ? 0 : errno;
            const std::string_view got(buffer, size_t(n));
            if ((mask_ & EV_RXFLAG) && got.find(eventChar_) != std::string_view::npos) {
                flagged_ = true;
                Signal(wake_);  // also when a reader pulled it: the event thread must hear of it
            }
            in_.append(got);
            limit -= size_t(n);
        }
        return 0;
    }

    // Bytes received and not yet read: in the input queue and still in the driver.
    uint64_t InputLocked()
    {
        int queued = 0;
        if (ioctl(fd_, FIONREAD, &queued) != 0)
            queued = 0;
        return in_.size() + uint64_t(std::max(queued, 0));
    }

    // Takes up to count bytes for a reader: from the input queue, then from the driver.
    size_t Take(char* to, size_t count, int& error)
    {
        std::lock_guard lock(inMutex_);
        Clear(pulled_);
        if (in_.size() < count)
            error = PullLocked(count - in_.size());
        const size_t n = std::min(count, in_.size());
        in_.copy(to, n);
        in_.erase(0, n);
        if (n > 0)
            error = 0;
        return n;
    }

    // Event thread: an arrival. The driver's bytes go into the input queue as far as it has room
    // (the rest waits in the driver, where flow control sees it); line errors and breaks come with
    // the bytes they spoiled.
    int Arrived(uint32_t& events)
    {
        {
            std::lock_guard lock(inMutex_);
            const size_t before = in_.size();
            const size_t room = size_t(inputSize_) > in_.size() ? size_t(inputSize_) - in_.size() : 0;
            if (int e = PullLocked(room); e && in_.size() == before)
                return e;
            if (in_.size() > before)
                Signal(pulled_);
        }
        if (!pollLines_ && (mask_ & (EV_ERR | EV_BREAK)))
            CounterChanges(events);
        return 0;
    }

    // Event thread: the event character seen, the input queue reaching 80 % of its size, the
    // output queue run empty.
    uint32_t QueueEvents()
    {
        uint32_t events = 0;
        std::lock_guard lock(inMutex_);
        if (std::exchange(flagged_, false))
            events |= EV_RXFLAG;
        int queued = 0;
        ioctl(fd_, FIONREAD, &queued);
        const bool full = (int64_t(in_.size()) + queued) * 100 >= int64_t(inputSize_) * FullPercent;
        if (full && !full_)
            events |= EV_RX80FULL;
        full_ = full;
        if (txPending_) {
            int left = 0;
            if (ioctl(fd_, TIOCOUTQ, &left) != 0 || left <= 0) {
                txPending_ = false;
                events |= EV_TXEMPTY;
            }
        }
        return events;
    }

    void NoteSent()
    {
        std::lock_guard lock(inMutex_);
        if (!(mask_ & EV_TXEMPTY))
            return;
        txPending_ = true;
        Signal(wake_);
    }

    bool TxPending()
    {
        std::lock_guard lock(inMutex_);
        return txPending_;
    }

    bool Counters(serial_icounter_struct& c) { return ioctl(fd_, TIOCGICOUNT, &c) == 0; }

    // A thread that waits in the driver for a modem line to change and wakes the event thread.
    void StartLineWait()
    {
        InterruptSignal();
        lineWaitStop_ = false;
        lineWaitDone_ = false;
        lineWait_ = std::thread([this] {
            while (!lineWaitStop_) {
                if (ioctl(fd_, TIOCMIWAIT, ModemLines) == 0) {
                    linesChanged_ = true;
                } else if (errno != EINTR) {
                    lineWaitEnded_ = true;
                    Signal(wake_);
                    break;
                }
                Signal(wake_);
            }
            lineWaitDone_ = true;
        });
    }

    // The wait only returns when a line changes or a signal comes: signal until it has ended (a
    // signal that comes just before the wait begins is not seen by it).
    void StopLineWait()
    {
        if (!lineWait_.joinable())
            return;
        lineWaitStop_ = true;
        while (!lineWaitDone_) {
            pthread_kill(lineWait_.native_handle(), InterruptSignal());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        lineWait_.join();
    }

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
        CounterChanges(events);
        return 0;
    }

    // What the driver's counters say changed since the last look: also a line that went and came
    // back before it was read, and a ring that ended.
    void CounterChanges(uint32_t& events)
    {
        serial_icounter_struct now{};
        if (Counters(now)) {
            if (now.cts != eventCounts_.cts) events |= EV_CTS;
            if (now.dsr != eventCounts_.dsr) events |= EV_DSR;
            if (now.dcd != eventCounts_.dcd) events |= EV_RLSD;
            if (now.rng != eventCounts_.rng) events |= EV_RING;
            if (now.brk != eventCounts_.brk)
                events |= EV_BREAK;
            if (now.frame != eventCounts_.frame || now.parity != eventCounts_.parity ||
                now.overrun != eventCounts_.overrun || now.buf_overrun != eventCounts_.buf_overrun)
                events |= EV_ERR;
            eventCounts_ = now;
        }
    }

    int fd_ = -1;
    int epoll_ = -1;
    int stop_ = -1;
    int wake_ = -1;    // tells the event thread of the event character or of bytes sent
    int pulled_ = -1;  // tells a waiting reader of bytes the event thread took in
    CommTimeouts timeouts_{};
    uint32_t baud_ = 9600;
    uint32_t bitsPerChar_ = 10;
    serial_icounter_struct errorCounts_{};  // window thread: line errors already reported
    std::mutex inMutex_;  // guards the input queue and the fields up to txPending_
    std::string in_;
    int32_t inputSize_ = 1024;
    char eventChar_ = 0;
    uint32_t mask_ = 0;
    bool flagged_ = false;  // the event character came
    bool full_ = false;     // the input queue is at 80 % or more
    bool txPending_ = false;
    bool pollLines_ = false;  // event thread from here on
    std::thread lineWait_;
    std::atomic<bool> lineWaitStop_{false}, lineWaitDone_{false}, lineWaitEnded_{false}, linesChanged_{false};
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

uint64_t DiscardedInput() { return discardedInput; }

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
