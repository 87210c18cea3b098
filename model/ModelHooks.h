#pragma once
// Calls the model makes into units above it (the windows' refresh, the link's transfers). Their
// owners fill them in at set-up; an empty hook does nothing.
#include <functional>

struct ModelHooks {
    std::function<void(int channel)> RefreshFromParams;  // refresh the windows from the images
    std::function<void()> StartWriteAll;                 // link event: write the device image
    std::function<void()> StartImageWrite;               // link event: write the preset memory
};

ModelHooks& ModelHook();
void ResetModelHooks();
