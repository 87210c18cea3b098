/*
 * Holds the one settings object that the HID code shares, built on first use, and opens nodes
 * through its hook if set, else through open(2).
 */
#include "platform/hid/HidSystem.h"

#include <cerrno>
#include <fcntl.h>

namespace hid {

namespace {
HidSystem& Instance()
{
    static HidSystem system;
    return system;
}
} // namespace

HidSystem& System() { return Instance(); }

void ResetSystem() { Instance() = HidSystem{}; }

int OpenNode(const std::string& path, int flags)
{
    if (System().OpenNode)
        return System().OpenNode(path, flags);
    int fd;
    // A signal can interrupt open, so EINTR means trying again.
    do
        fd = ::open(path.c_str(), flags);
    while (fd < 0 && errno == EINTR);
    return fd >= 0 ? fd : -errno;
}

} // namespace hid
