#pragma once
// Platform-internal: how a mouse press ends. Qt gives the widget a press went to the release of that
// button wherever it happens; the system gives a release to the control holding the capture (a left
// press only) or to the one under the pointer, and cancels a press when its control is disabled (by
// itself or through a parent) or hidden, when its window loses the activation, or when a box takes
// the mouse. Here every press ends once: the control that heard it hears the release as its
// mouse-up; when the release reaches another control (which hears it first) or none, it hears it as
// a release off the control, with no click and no menu; a cancelled press reaches it as a cancel
// (TControl::MouseCancel), never as a mouse-up, and its late release is that of no press of the
// control's. The mouse filters of its widget forget the press then (MouseFilter::ForgetPress).
#include <QEvent>

#include <cstdint>

class QMouseEvent;
class QWidget;

namespace ui {

// The presses on a widget that an event ends without their release reaching it: the buttons (bits
// 1 << TMouseButton; none for an event that ends nothing), and whether the system cancelled them
// rather than their release reaching another control or none.
struct PressesEnd {
    uint8_t buttons = 0;
    bool cancelled = false;
};
PressesEnd PressesEnded(const QWidget& widget, const QEvent& event);
// Remembers the widget a press went to.
void NotePress(QWidget& widget, const QEvent& event);
// The release reached receiver (nullptr: no control); the press it ends, when it went to another
// widget, ends there now (a cancelled one is over already).
void ReleaseReached(const QWidget* receiver, const QMouseEvent& release);
// Cancels every press, as a box does that takes the mouse.
void CancelPresses();

} // namespace ui
