#pragma once
// Framed labels as the windows' layouts make them: rows centred in the height, Arial, no bevel,
// their own colour rather than the parent's, one-second blink intervals, a one-pixel shadow and,
// for those with a band, the grey band they show on a button-face window.
#include "controls/framed/FrLabel.h"

#include <string>

void DressLabel(TFrLabel& label);
// A new dressed label owned by owner, shown in parent at its bounds.
TFrLabel* PlaceLabel(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, int left, int top,
                     int width, int height);
