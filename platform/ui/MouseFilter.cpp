/*
 * Watches one widget and hands its mouse events to FilterMouse, whose result decides whether they
 * go any further.
 */
#include "platform/ui/MouseFilter.h"

#include "platform/ui/MouseInput.h"
#include "platform/ui/MousePress.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui {

MouseFilter::MouseFilter(QWidget* widget) : QObject(widget), widget_(widget)
{
    widget->installEventFilter(this);
}

bool MouseFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    // Events that end a press are not mouse events, so the type test below would drop them before
    // ForgetPress could run.
    if (PressesEnded(*widget_, *event).buttons) {
        ForgetPress();
        return false;
    }
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
         && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        || MouseBarred(*widget_, *event))
        return false;
    NotePress(*widget_, *event);
    return FilterMouse(static_cast<QMouseEvent*>(event));
}

} // namespace ui
