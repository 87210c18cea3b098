/*
 * Builds a throwaway folder laid out like sysfs and makes it the serial platform's root for as
 * long as the object lives.
 */
#include "tests/support/SerialSysfsTree.h"

#include "platform/serial/PortList.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace fs = std::filesystem;

SerialSysfsTree::SerialSysfsTree()
{
    static std::atomic<int> made{0};
    // The process id keeps parallel test processes apart, the counter several trees within one
    // process.
    FRoot = fs::temp_directory_path() /
            ("serial-sysfs-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    fs::remove_all(FRoot);
    fs::create_directories(FRoot);
    serial::SerialPlatform().SysfsRoot = FRoot.string();
}

SerialSysfsTree::~SerialSysfsTree()
{
    serial::ResetSerialPlatform();
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(FRoot, ignored);
}

void SerialSysfsTree::Tty(const std::string& name, bool device, int type)
{
    fs::path dir = FRoot / "class/tty" / name;
    fs::create_directories(dir);
    if (device)
        fs::create_directory_symlink(FRoot, dir / "device");
    // A negative type writes no file at all, whereas 0 writes "0".
    if (type >= 0)
        std::ofstream(dir / "type") << type << "\n";
}
