/*
 * Builds a throwaway folder tree that looks like sysfs and /dev to the HID layer and answers its
 * node opens from socket pairs. Plug writes the files and registers the node last; from then on
 * Open hands out duplicates of the device end, while Send and Receive use the peer end. Opens can
 * come from other threads than the test's, so Plug, Unplug, Open and the queries take mutex_
 * around nodes_. The constructor redirects the process-wide HID system to this object, so only one
 * tree can be in effect at a time.
 */
#include "tests/support/FakeHidTree.h"

#include "platform/hid/HidSystem.h"
#include "platform/ui/Handover.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string Hex(unsigned value, int digits)
{
    // The digits are a minimum width: Hex(0x483, 4) gives "0483", and a wider value is not cut.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*x", digits, value);
    return buffer;
}

} // namespace

bool ServeUntilWithin(const std::function<bool()>& done, int timeoutMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        // The deadline is looked at only when no hand-over was waiting, so a window thread that is
        // still being fed is not cut short.
        if (ui::ServeHandovers() == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

std::vector<uint8_t> PlainDescriptor(uint8_t bytes)
{
    return {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,        // vendor page, usage 1, application
            0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,        // bytes
            0x95, bytes, 0x09, 0x01, 0x81, 0x02,             // input
            0x95, bytes, 0x09, 0x01, 0x91, 0x02, 0xC0};      // output, end
}

FakeHidTree::FakeHidTree()
{
    // mkdtemp replaces the X's inside the string itself, so the path is taken into root_ only
    // after the call.
    std::string pattern = (fs::temp_directory_path() / "fakehid-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    root_ = pattern;
    sysfs_ = root_ + "/sys";
    dev_ = root_ + "/dev";
    fs::create_directories(sysfs_ + "/class/hidraw");
    fs::create_directories(dev_);
    std::signal(SIGPIPE, SIG_IGN);  // a write to a hung-up socket must fail, not end the test
    hid::ResetSystem();
    hid::System().SysfsRoot = sysfs_;
    hid::System().DevRoot = dev_;
    hid::System().ChangeSource = hid::ChangeSourceKind::None;
    hid::System().OpenNode = [this](const std::string& path, int) { return Open(path); };
}

FakeHidTree::~FakeHidTree()
{
    // The OpenNode hook captures this object, so it is taken out before the sockets and the map
    // go.
    hid::ResetSystem();
    for (auto& [number, node] : nodes_) {
        close(node.deviceEnd);
        close(node.peer);
    }
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

int FakeHidTree::Plug(int number, const FakeHidSpec& identity)
{
    // The first Plug(0) with the default identity gives usb1/1-1/1-1:1.0/0003:0483:6909.0001. The
    // instance number rises with each plug, so a replugged device gets a new folder, as under the
    // kernel.
    std::string usb = sysfs_ + "/devices/pci0000:00/usb1/1-" + std::to_string(number + 1);
    std::string hidDir = usb + "/1-" + std::to_string(number + 1) + ":1.0/0003:" + Hex(identity.vendor, 4) + ":"
                         + Hex(identity.product, 4) + "." + Hex(unsigned(++instance_), 4);
    fs::create_directories(hidDir);
    std::string hidId = identity.hidId.empty() ? "0003:" + Hex(identity.vendor, 8) + ":" + Hex(identity.product, 8) : identity.hidId;
    std::string uevent = "DRIVER=hid-generic\nHID_ID=" + hidId + "\n";
    // Off USB the texts travel in the uevent file; on USB they are attribute files in the device
    // folder two levels above hidDir.
    if (!identity.onUsb)
        uevent += "HID_NAME=" + identity.productName + "\nHID_UNIQ=" + identity.serial + "\n";
    WriteText(hidDir + "/uevent", uevent);
    std::vector<uint8_t> descriptor = identity.descriptor.empty() ? PlainDescriptor() : identity.descriptor;
    WriteText(hidDir + "/report_descriptor", std::string(descriptor.begin(), descriptor.end()));
    if (identity.onUsb) {
        WriteText(usb + "/idVendor", Hex(identity.vendor, 4) + "\n");
        WriteText(usb + "/idProduct", Hex(identity.product, 4) + "\n");
        WriteText(usb + "/bcdDevice", Hex(identity.version, 4) + "\n");
        WriteText(usb + "/product", identity.productName + "\n");
        WriteText(usb + "/serial", identity.serial + "\n");
    }
    std::string name = "hidraw" + std::to_string(number);
    fs::create_directories(sysfs_ + "/class/hidraw/" + name);
    fs::create_directory_symlink(hidDir, sysfs_ + "/class/hidraw/" + name + "/device");
    // An empty file is enough for the node to be listed; opening it goes through the OpenNode
    // hook.
    WriteText(dev_ + "/" + name, "");

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    fcntl(ends[0], F_SETFL, O_NONBLOCK);  // shared by every descriptor the device opens
    std::lock_guard lock(mutex_);
    nodes_[number] = Node{ends[0], ends[1], identity.readWrite, 0, hidDir};
    return ends[1];
}

void FakeHidTree::Unplug(int number)
{
    std::string name = "hidraw" + std::to_string(number);
    Node node;
    {
        std::lock_guard lock(mutex_);
        // A number that is not plugged in throws here, before anything is removed. Once erased,
        // further opens get ENOENT, although the files go a little later.
        node = nodes_.at(number);
        nodes_.erase(number);
    }
    fs::remove_all(sysfs_ + "/class/hidraw/" + name);
    fs::remove_all(node.hidDir);
    fs::remove(dev_ + "/" + name);
    close(node.deviceEnd);
    // Duplicates that the device still holds keep its end alive after the close above; closing the
    // peer is what makes their reads see the hang-up.
    close(node.peer);
}

int FakeHidTree::Peer(int number) const
{
    std::lock_guard lock(mutex_);
    return nodes_.at(number).peer;
}

int FakeHidTree::OpenCount(int number) const
{
    std::lock_guard lock(mutex_);
    return nodes_.at(number).opens;
}

int FakeHidTree::Open(const std::string& path)
{
    std::lock_guard lock(mutex_);
    for (auto& [number, node] : nodes_) {
        if (path != dev_ + "/hidraw" + std::to_string(number))
            continue;
        // Counted before the access check, so a refused open counts too.
        ++node.opens;
        if (!node.readWrite)
            return -EACCES;
        // Each open gets its own descriptor, which the device can close without harming the node,
        // but all of them share one queue. Errors are returned as negative errno values.
        int fd = fcntl(node.deviceEnd, F_DUPFD_CLOEXEC, 0);
        return fd >= 0 ? fd : -errno;
    }
    return -ENOENT;
}

void FakeHidTree::Send(int number, const std::vector<uint8_t>& report) const
{
    if (send(Peer(number), report.data(), report.size(), MSG_NOSIGNAL) != ssize_t(report.size()))
        throw std::runtime_error("report not sent");
}

std::vector<uint8_t> FakeHidTree::Receive(int number) const
{
    pollfd fd{Peer(number), POLLIN, 0};
    // A timeout and a failed poll both give an empty report, as does a hang-up or a failed read
    // below.
    if (poll(&fd, 1, 2000) != 1)
        return {};
    std::vector<uint8_t> report(8192);
    ssize_t n = recv(fd.fd, report.data(), report.size(), 0);
    report.resize(n > 0 ? size_t(n) : 0);
    return report;
}

bool FakeHidTree::Consumed(int number) const
{
    std::lock_guard lock(mutex_);
    char byte;
    // Peeks at the queue through the fake's own device end and leaves any report in place. EAGAIN
    // means that nothing is queued; it does not tell whether the device has finished handling what
    // it took.
    return recv(nodes_.at(number).deviceEnd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
}
