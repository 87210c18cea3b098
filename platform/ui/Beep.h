#pragma once
// The message beep: the sound a control makes when it refuses a key. The program rings the
// display's bell; tests put a counter in place.
#include <functional>

namespace ui {

void MessageBeep();

// Puts another sound in place and returns the one it replaces (empty while the bell was in
// place). An empty function restores the bell.
std::function<void()> InstallBeep(std::function<void()> beep);

} // namespace ui
