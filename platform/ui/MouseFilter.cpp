#include "platform/ui/MouseFilter.h"

#include "platform/ui/MouseInput.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui {

MouseFilter::MouseFilter(QWidget* widget) : QObject(widget), widget_(widget)
{
    widget->installEventFilter(this);
}

bool MouseFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != widget_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
                               && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        || MouseBarred(*widget_, *event))
        return false;
    return FilterMouse(static_cast<QMouseEvent*>(event));
}

} // namespace ui
