#include "platform/serial/PortList.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <fstream>
#include <memory>

namespace serial {
namespace {

std::unique_ptr<SerialPlatformState>& Instance()
{
    static auto instance = std::make_unique<SerialPlatformState>();
    return instance;
}

bool IsPort(const std::string& dir)
{
    if (access((dir + "/device").c_str(), F_OK) != 0)
        return false;
    // Serial-core ports carry a type; 0 means no UART behind the name.
    std::ifstream type(dir + "/type");
    int value = -1;
    return !(type >> value) || value != 0;
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// ASCII order without regard to case ("ttyS10" before "ttyS2"); names that differ only in case
// keep a fixed order.
bool LessNoCase(const std::string& a, const std::string& b)
{
    std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
}

} // namespace

SerialPlatformState& SerialPlatform() { return *Instance(); }

void ResetSerialPlatform() { Instance() = std::make_unique<SerialPlatformState>(); }

int ListSerialPorts(std::vector<std::string>& names)
{
    names.clear();
    const std::string base = SerialPlatform().SysfsRoot + "/class/tty";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(base.c_str()), closedir);
    if (!dir)
        return errno;
    while (dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && IsPort(base + "/" + name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return 0;
}

} // namespace serial
