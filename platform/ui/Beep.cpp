/*
 * Routes the beep through one shared function slot, made at first use, which InstallBeep swaps.
 */
#include "platform/ui/Beep.h"

#include <QApplication>

#include <utility>

namespace ui {

namespace {

struct BeepState {
    std::function<void()> beep;  // empty: the display's bell
};

BeepState& State()
{
    static BeepState state;
    return state;
}

} // namespace

void MessageBeep()
{
    if (State().beep)
        State().beep();
    else
        QApplication::beep();
}

std::function<void()> InstallBeep(std::function<void()> beep)
{
    // The old function is handed back so the caller can restore it.
    return std::exchange(State().beep, std::move(beep));
}

} // namespace ui
