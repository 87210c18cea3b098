#pragma once
// A Tab key-down posted to a control, as the framed controls' TabOnEnter does with Enter: it
// arrives after the current event, and the focus moves on to the next control in tab order as if
// the user had pressed Tab (unless a key handler consumes it).
namespace ui {

class TWinControl;

void PostTab(TWinControl& control);

} // namespace ui
