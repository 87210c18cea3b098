#pragma once
// Notices that hidraw nodes came or went: a libudev monitor where a udev daemon runs, else the
// kernel's uevent netlink socket, else inotify on the /dev folder.
#include "platform/hid/HidSystem.h"

#include <memory>
#include <string>

namespace hid {

class ChangeSource {
public:
    // Opens the source of the given kind (Auto: the first that works); null when none can be opened.
    static std::unique_ptr<ChangeSource> Open(ChangeSourceKind kind, const std::string& devRoot);
    virtual ~ChangeSource() = default;
    // Readable when notices are waiting.
    virtual int Fd() const = 0;
    // Reads every waiting notice; true when one of them concerned a hidraw node.
    virtual bool Drain() = 0;
};

} // namespace hid
