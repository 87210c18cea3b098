#pragma once
// The system's frame controls: parts of standard controls drawn by the system for controls that
// paint themselves. Only the classic radio button exists here: a 13 x 13 circle, dark at the upper
// left and light at the lower right, with a white ground and an optional dot; nothing outside the
// circle is drawn, so what lies under it shows through.
#include "platform/ui/Canvas.h"

namespace ui {

constexpr unsigned DFC_BUTTON = 4;
constexpr unsigned DFCS_BUTTONRADIO = 0x0004, DFCS_CHECKED = 0x0400, DFCS_PUSHED = 0x0200,
                   DFCS_INACTIVE = 0x0100, DFCS_TRANSPARENT = 0x0800;

// Draws the part named by type and state centred in r; false (nothing drawn) for a part the
// platform does not have. Pushed or inactive: a button-face ground; inactive: a grey dot.
bool DrawFrameControl(TCanvas& canvas, const TRect& r, unsigned type, unsigned state);

} // namespace ui
