/*
 * Offers three ways to learn that a hidraw node changed, each behind the same descriptor and drain
 * interface. Open starts the one asked for or tries them in order, and a source whose Start fails
 * is destroyed at once. A caller polls Fd and then calls Drain, which empties the queue and
 * reduces it to a yes or no, so what exactly changed has to be found by a new scan.
 */
#include "platform/hid/HidChangeSource.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <libudev.h>
#include <linux/netlink.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hid {
namespace {

class UdevSource : public ChangeSource {
public:
    bool Start()
    {
        // Only a running udev daemon sends on the "udev" group; without one the monitor stays silent.
        if (access("/run/udev/control", F_OK) != 0)
            return false;
        udev_ = udev_new();
        if (!udev_)
            return false;
        monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
        return monitor_ && udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) >= 0
               && udev_monitor_enable_receiving(monitor_) >= 0;
    }
    ~UdevSource() override
    {
        // Either pointer may still be null after a failed Start. The monitor goes before the
        // context it was made from.
        if (monitor_)
            udev_monitor_unref(monitor_);
        if (udev_)
            udev_unref(udev_);
    }
    int Fd() const override { return udev_monitor_get_fd(monitor_); }
    bool Drain() override
    {
        bool any = false;
        while (udev_device* d = udev_monitor_receive_device(monitor_)) {
            any = true;  // the filter passes hidraw devices only
            // Receiving a device hands over a reference, which has to be given back for each one.
            udev_device_unref(d);
        }
        return any;
    }

private:
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
};

class KernelUeventSource : public ChangeSource {
public:
    bool Start()
    {
        // The non-blocking flag is what ends the loop in Drain; without it, the recv after the
        // last notice would wait for another.
        fd_ = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
        if (fd_ < 0)
            return false;
        sockaddr_nl addr{};
        addr.nl_family = AF_NETLINK;
        addr.nl_groups = 1;  // the kernel's own uevents
        return bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~KernelUeventSource() override
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int Fd() const override { return fd_; }
    bool Drain() override
    {
        bool any = false;
        char buffer[8192];
        for (;;) {
            ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            // An empty queue arrives here as -1 with EAGAIN; other errors end the drain in the
            // same way.
            if (n <= 0)
                return any;
            // A uevent is "action@path" followed by KEY=value strings, each ending in a zero.
            for (ssize_t i = 0; i < n;) {
                // The bound keeps a last string without its zero from being read past the received
                // bytes.
                std::string_view field(buffer + i, strnlen(buffer + i, size_t(n - i)));
                if (field == "SUBSYSTEM=hidraw")
                    any = true;
                // "SUBSYSTEM=hidraw" has 16 characters, so the next field starts 17 bytes further
                // on.
                i += ssize_t(field.size()) + 1;
            }
        }
    }

private:
    int fd_ = -1;
};

class DevInotifySource : public ChangeSource {
public:
    bool Start(const std::string& devRoot)
    {
        fd_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        // IN_ATTRIB also reports a change of a node's permissions, which may follow its creation
        // and decide whether it can be opened.
        return fd_ >= 0 && inotify_add_watch(fd_, devRoot.c_str(), IN_CREATE | IN_DELETE | IN_ATTRIB) >= 0;
    }
    ~DevInotifySource() override
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int Fd() const override { return fd_; }
    bool Drain() override
    {
        bool any = false;
        // Events are read in place through a cast, so the buffer needs the alignment of the
        // struct.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return any;
            for (ssize_t i = 0; i + ssize_t(sizeof(inotify_event)) <= n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
                // An event on the watched folder itself has no name and a len of 0.
                if (e->len > 0 && strncmp(e->name, "hidraw", 6) == 0)
                    any = true;
                // len includes the zero padding after the name, so this lands on the next event
                // header.
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd_ = -1;
};

template <class Source, class... Args>
std::unique_ptr<ChangeSource> Try(Args&&... args)
{
    auto source = std::make_unique<Source>();
    if (!source->Start(std::forward<Args>(args)...))
        return nullptr;
    return source;
}

} // namespace

std::unique_ptr<ChangeSource> ChangeSource::Open(ChangeSourceKind kind, const std::string& devRoot)
{
    switch (kind) {
    case ChangeSourceKind::Udev: return Try<UdevSource>();
    case ChangeSourceKind::KernelUevents: return Try<KernelUeventSource>();
    case ChangeSourceKind::DevInotify: return Try<DevInotifySource>(devRoot);
    case ChangeSourceKind::None: return nullptr;
    case ChangeSourceKind::Auto: break;
    }
    if (auto s = Try<UdevSource>())
        return s;
    if (auto s = Try<KernelUeventSource>())
        return s;
    return Try<DevInotifySource>(devRoot);
}

} // namespace hid
