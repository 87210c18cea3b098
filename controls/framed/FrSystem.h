#pragma once
// Tests of the running system's version, codes 0 to 7: 95, NT 4, 98, ME, 2000, XP, Server 2003,
// Vista. Any other code is False.
bool IsWindowsVersion(int code);
bool IsWindowsVersionOrHigher(int code);
