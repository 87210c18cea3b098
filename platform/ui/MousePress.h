#pragma once
// Platform-internal: how a mouse press ends. Qt gives the widget a press went to the release of that
// button wherever it happens; the system gives a release to the control holding the capture (a left
// press only) or to the one under the pointer, and cancels a press when its control is disabled (by
// itself or through a parent) or hidden, when its window loses the activation, or when a box takes
// the mouse. Here every press ends once: the control that heard it hears the release as its
// mouse-up wherever it happens, a cancelled press ends the same way, and the mouse filters of its
// widget forget it (MouseFilter::ForgetPress).
#include <QEvent>

class QWidget;

namespace ui {

// True when event cancels the presses on widget.
bool CancelsPress(const QWidget& widget, const QEvent& event);
// Remembers the widget a press went to, so that a box can cancel the press.
void NotePress(QWidget& widget, const QEvent& event);
// Cancels every press, as a box does that takes the mouse.
void CancelPresses();

} // namespace ui
