#pragma once
// The system's frame controls: parts of standard controls drawn by the system for controls that
// paint themselves. Two exist here, in the classic look:
// - the radio button: a 13 x 13 circle, dark at the upper left and light at the lower right, with
//   a white ground and an optional dot; nothing outside the circle is drawn, so what lies under it
//   shows through;
// - the combo box's drop-down button: a raised button face filling r with a small black arrow
//   (grey when inactive); pushed, a flat one-pixel shadow frame with the arrow one pixel lower right.
#include "platform/ui/Canvas.h"

namespace ui {

constexpr unsigned DFC_SCROLL = 3, DFC_BUTTON = 4;
constexpr unsigned DFCS_BUTTONRADIO = 0x0004, DFCS_SCROLLCOMBOBOX = 0x0005, DFCS_CHECKED = 0x0400,
                   DFCS_PUSHED = 0x0200, DFCS_INACTIVE = 0x0100, DFCS_TRANSPARENT = 0x0800, DFCS_FLAT = 0x4000;

// Draws the part named by type and state centred in r; false (nothing drawn) for a part the
// platform does not have. Pushed or inactive: a button-face ground; inactive: a grey dot.
bool DrawFrameControl(TCanvas& canvas, const TRect& r, unsigned type, unsigned state);

} // namespace ui
