/*
 * Translates the version codes into tests of the platform, major and minor numbers the system
 * reports. Platform 1 is the 95, 98 and ME line, platform 2 the NT line; one function asks for a
 * given version, the other for that version or a later one.
 */
#include "controls/framed/FrSystem.h"

#include "platform/ui/SystemVersion.h"

bool IsWindowsVersion(int code)
{
    const ui::TSystemVersion& v = ui::SystemVersion();
    const bool nine = v.Platform == 1, nt = v.Platform == 2;
    switch (code) {
    case 0: return nine && v.Major < 5 && v.Minor == 0;
    case 1: return nt && v.Major < 5;
    case 2: return nine && v.Major < 5 && v.Minor == 10;
    case 3: return nine && v.Major < 5 && v.Minor == 90;
    case 4: return nt && v.Major == 5 && v.Minor == 0;
    case 5: return nt && v.Major == 5 && v.Minor == 1;
    case 6: return nt && v.Major == 5 && v.Minor == 2;
    case 7: return nt && v.Major == 6 && v.Minor == 0;
    // Code 7 matches 6.0 alone: on 6.1 this function is false for it, while
    // IsWindowsVersionOrHigher is true.
    default: return false;
    }
}

bool IsWindowsVersionOrHigher(int code)
{
    const ui::TSystemVersion& v = ui::SystemVersion();
    // Codes 0, 2 and 3 accept both lines, so 2000 (NT 5.0) counts as 98 or higher; the other codes
    // need NT, so ME never passes them.
    const bool either = v.Platform == 1 || v.Platform == 2, nt = v.Platform == 2;
    switch (code) {
    case 0: return either && v.Major >= 4;
    case 1: return nt && v.Major >= 4;
    // 98 is 4.10: every later version counts, whatever its minor number.
    case 2: return either && (v.Major > 4 || (v.Major == 4 && v.Minor >= 10));
    // The minor number matters only within major version 4: 4.10 fails, 4.90 and 5.0 pass.
    case 3: return either && ((v.Major >= 4 && v.Minor >= 90) || v.Major >= 5);
    case 4: return nt && v.Major >= 5;
    case 5: return nt && ((v.Major == 5 && v.Minor >= 1) || v.Major >= 6);
    case 6: return nt && ((v.Major >= 5 && v.Minor >= 2) || v.Major >= 6);
    case 7: return nt && v.Major >= 6;
    default: return false;
    }
}
