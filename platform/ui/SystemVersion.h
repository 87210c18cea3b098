#pragma once
// The version of the system the program believes it runs on, for the control libraries' version
// tests: the NT line (platform 2), 6.1. Tests may change it and must put it back.
namespace ui {

struct TSystemVersion {
    int Platform = 2;  // 1 the 9x line, 2 the NT line
    int Major = 6;
    int Minor = 1;
};

TSystemVersion& SystemVersion();

} // namespace ui
