#pragma once
// Calls the model makes into units above it (the windows, the link). Their owners fill them in at
// set-up; an empty hook does nothing (an empty LinkState reads as offline). RefreshFromParams
// starts as the model's own refresh; tests may put another in place.
#include "model/Refresh.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class TControl;
}

struct ModelHooks {
    std::function<void(int channel)> RefreshFromParams = ::RefreshFromParams;  // the windows from the images
    std::function<void()> StartWriteAll;                 // link event: write the device image
    std::function<void()> StartImageWrite;               // link event: write the preset memory

    // --- the link
    // The parameter-change entry: stores the value in both images and sends or queues it.
    std::function<void(int32_t code, int32_t value)> ParamChanged;
    // The link state: 0 offline, 1 present, 2 linked.
    std::function<int()> LinkState;
    // The preset-memory block size in 256-byte pages and its pieces, from the processor's report.
    std::function<void(int32_t blockSize, int32_t piecesPerBlock)> SetBlockSize;

    // --- the windows, for the refresh
    // Points the equaliser rows of SelectedEqChannel at the shared equaliser controls (flag not 0).
    std::function<void(int flag)> RetargetControls;
    // The equaliser window's bypass click handler, run on its bypass button.
    std::function<void(ui::TControl* button)> EqBypassClick;
    // The delay window recomputes its distance texts.
    std::function<void()> UpdateDelayDistances;
    // The preset window's two lists get the entries, the current-preset list selects current and
    // the name edit shows name.
    std::function<void(const std::vector<std::string>& entries, int current, const std::string& name)>
        ShowPresetLists;
    // The preset part of the main window's caption.
    std::function<void(const std::string& text)> SetPresetCaptionText;
    // The routing selection is cleared and the routing image redrawn.
    std::function<void()> ClearRouting;
    // The main window's device number box selects an index.
    std::function<void(int index)> SelectDeviceNumber;
    // The windows a locked system keeps closed (delay, limiter, equaliser, gain, security, presets)
    // are hidden.
    std::function<void()> HideLockedWindows;
    // The equaliser response of SelectedEqChannel and the crossover responses are redrawn.
    std::function<void()> RedrawCurves;
};

ModelHooks& ModelHook();
void ResetModelHooks();
