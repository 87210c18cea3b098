/*
 * Looks texts up with gettext in a catalogue located relative to the running executable, binding
 * the domain on first use.
 */
#include "platform/serial/SerialText.h"

#include <libintl.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace serial {
namespace {

constexpr const char* Domain = "serialport";

std::string ProgramFolder()
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    // readlink writes no terminating null, so n sets the length.
    std::string exe(path, size_t(n));
    return exe.substr(0, exe.rfind('/'));
}

void RegisterDomain()
{
    // The static's initializer runs once, even when threads race here.
    static const bool registered = [] {
        bindtextdomain(Domain, (ProgramFolder() + "/locale").c_str());
        bind_textdomain_codeset(Domain, "UTF-8");
        return true;
    }();
    (void)registered;
}

} // namespace

const char* SerialText(const char* text)
{
    RegisterDomain();
    return dgettext(Domain, text);
}

} // namespace serial
