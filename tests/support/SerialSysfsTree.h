#pragma once
// A sysfs tree in a temporary folder that the serial port list reads instead of the machine's own.
#include <filesystem>
#include <string>

class SerialSysfsTree {
public:
    SerialSysfsTree();   // empty: not even the tty class folder
    ~SerialSysfsTree();  // removes the tree and points the port list back at the system
    SerialSysfsTree(const SerialSysfsTree&) = delete;
    SerialSysfsTree& operator=(const SerialSysfsTree&) = delete;

    // A tty entry: with a device link when it belongs to a device, with a type when it is a
    // serial-core port (type 0: no UART behind it).
    void Tty(const std::string& name, bool device = true, int type = -1);
    const std::filesystem::path& Root() const { return FRoot; }

private:
    std::filesystem::path FRoot;
};
