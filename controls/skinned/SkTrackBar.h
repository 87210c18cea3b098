#pragma once
// TSkTrackBar: the skinned fader the windows place (the gain faders); all its behaviour is
// TCustomTrackBar's.
#include "controls/skinned/CustomTrackBar.h"

class TSkTrackBar : public TCustomTrackBar {
public:
    using TCustomTrackBar::TCustomTrackBar;
};
