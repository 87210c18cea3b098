#include "windows/Windows.h"

namespace {

WindowRefs& Refs()
{
    static WindowRefs refs;
    return refs;
}

} // namespace

WindowRefs& AppWindows() { return Refs(); }
void ResetAppWindows() { Refs() = WindowRefs{}; }
