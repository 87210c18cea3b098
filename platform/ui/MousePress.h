#pragma once
// Platform-internal: how a mouse press ends. Qt gives the widget a press went to the release of that
// button wherever it happens; the system gives a release to the control holding the capture (a left
// press only) or to the one under the pointer, and cancels a press when its control is disabled (by
// itself or through a parent) or hidden, when its window loses the activation, or when a box takes
// the mouse. Here every press ends once: the control that heard it hears the release as its
// mouse-up; when the release reaches another control (which hears it first) or none, or the press is
// cancelled, it hears it as a release off the control, with no click and no menu. The mouse filters
// of its widget forget the press then (MouseFilter::ForgetPress).
#include <QEvent>

#include <cstdint>

class QMouseEvent;
class QWidget;

namespace ui {

// The buttons (bits 1 << TMouseButton) whose presses on widget event ends without their release
// reaching it: all for a cancel, none for an event that ends nothing.
uint8_t PressesEnded(const QWidget& widget, const QEvent& event);
// Remembers the widget a press went to.
void NotePress(QWidget& widget, const QEvent& event);
// The release reached receiver (nullptr: no control); the press it ends, when it went to another
// widget, ends there now.
void ReleaseReached(const QWidget* receiver, const QMouseEvent& release);
// Cancels every press, as a box does that takes the mouse.
void CancelPresses();

} // namespace ui
