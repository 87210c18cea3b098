#pragma once
// Serves the window thread's hand-overs for the serial tests until a condition holds or time is up.
#include "platform/ui/Handover.h"

#include <chrono>
#include <functional>
#include <thread>

// Longer than any machine needs to pass bytes through a pty and hand them over, however loaded:
// only a hang reaches it.
constexpr int HangMs = 30000;

// Returns whether done() became true within ms milliseconds.
inline bool ServeWhile(const std::function<bool()>& done, int ms = HangMs)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        if (ui::ServeHandovers() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Serves hand-overs for ms milliseconds.
inline void ServeFor(int ms)
{
    ServeWhile([] { return false; }, ms);
}
