#pragma once
// The windows shaped for one of the processor's four input/output configurations.
#include <string>
#include <vector>

// Hides the channel editors, enables the configuration menu items unless linked, shows the
// channels the configuration has and hides the others in every window, sizes the main window's
// group boxes, marks the configuration's menu item, clears the routing selection, redraws the
// routing image and sets the main window's caption. A config outside 0 to 3 changes no channel,
// size or mark but does the rest.
void ApplyModelLayout(int config);

// The controls of one optional channel's group in one window (by their names).
struct ChannelGroupPart {
    std::string window;
    std::vector<std::string> controls;
};
// The group of channel 3 or 4 (inputs C, D) or 9 to 12 (outputs 5 to 8); empty for the others.
const std::vector<ChannelGroupPart>& ChannelGroup(int channel);
