#pragma once
// Framed combo boxes as the windows' layouts make them: an edit style that completes typed text
// to an item and refuses the rest, white with a grey one-pixel frame and the system's button, the
// list as wide as the box.
#include "controls/framed/FrComboBox.h"

void DressComboBox(TFrComboBox& box);
