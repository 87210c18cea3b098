#pragma once
// The mouse capture: the control that a left press went down on holds it until the left button is
// released there, or until the capture is taken away (ReleaseCapture, the press cancelled, the
// control's widget gone). A control that takes it at a press of another button (a drag that any
// button starts) holds it until the last button held, or the left one, is released.
// Controls that repeat an action while the button is held ask whether they still hold it.
namespace ui {

class TControl;

// The control holding the capture, or nullptr.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// Ends any capture.
void ReleaseCapture();

} // namespace ui
