#pragma once
// The system's serial ports, from the tty class of sysfs. The sysfs root can be moved (tests build a
// tree of their own so the machine's real ports are never touched).
#include <string>
#include <vector>

namespace serial {

struct SerialPlatformState {
    std::string SysfsRoot = "/sys";
};

SerialPlatformState& SerialPlatform();
void ResetSerialPlatform();

// Fills names with the ttys that belong to a device (no virtual consoles, no serial-core ports
// without a UART), sorted without regard to case. Returns 0, or errno when the tty class folder
// cannot be read; an entry that cannot be read is left out.
int ListSerialPorts(std::vector<std::string>& names);

} // namespace serial
