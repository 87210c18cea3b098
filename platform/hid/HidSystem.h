#pragma once
// Where the HID layer looks for devices, and how it opens their nodes. The program keeps the
// defaults; tests point the roots at a tree in a temporary folder and put their own ends of socket
// pairs behind the node paths, so no test ever touches a real device.
#include <functional>
#include <string>

namespace hid {

enum class ChangeSourceKind {
    Auto,           // udev monitor when a udev daemon runs, else kernel uevents, else inotify on DevRoot
    Udev,
    KernelUevents,
    DevInotify,
    None,           // no change notices after the first scan
};

struct HidSystem {
    std::string SysfsRoot = "/sys";
    std::string DevRoot = "/dev";
    // Opens a device node and returns its descriptor, or -errno. Empty: the real open(2).
    std::function<int(const std::string& path, int flags)> OpenNode;
    ChangeSourceKind ChangeSource = ChangeSourceKind::Auto;
    // Quiet time that ends a burst of device-change notices (also gives udev time to set modes).
    int DebounceMs = 200;
};

HidSystem& System();
void ResetSystem();

// Opens a node through System().OpenNode; returns a descriptor or -errno.
int OpenNode(const std::string& path, int flags);

} // namespace hid
