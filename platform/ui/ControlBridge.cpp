#include "platform/ui/ControlBridge.h"

#include "platform/ui/Controls.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/MouseCapture.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/MousePress.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QVariant>

namespace ui {

namespace {
const char* const ControlProperty = "ui_control";
}

ControlBridge::ControlBridge(TControl* control, QWidget* widget) : control_(control), widget_(widget)
{
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(control)));
    // Every control hears the moves over it, not only those with a button held, as on the system.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

ControlBridge::~ControlBridge()
{
    if (widget_) {
        widget_->removeEventFilter(this);
        widget_->setProperty(ControlProperty, QVariant());
    }
}

TControl* ControlBridge::ControlOf(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(ControlProperty);
        if (v.isValid())
            return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

// Qt gives the moves and the release of any button held to the widget pressed. The system does so
// only for the control holding the capture, which a left press takes: the moves of another button's
// drag, and its release, go to the control under the pointer (a right drag from a chart's marker
// goes on over the chart). That release ends the press of the control pressed after it (MousePress.h).
bool ControlBridge::HandOnOutsideDrag(QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->buttons() == Qt::NoButton && event->type() == QEvent::MouseMove)
        return false;  // a hover move comes to the widget under the pointer anyway
    if (GetCaptureControl() == control_ || widget_->rect().contains(me->position().toPoint()))
        return false;
    const QPoint global = me->globalPosition().toPoint();
    QWidget* under = QApplication::widgetAt(global);
    while (under && !under->isEnabled())
        under = under->parentWidget();
    TControl* target = under ? ControlOf(under) : nullptr;
    const bool handed = target && target != control_ && target->Widget();
    if (handed) {
        QMouseEvent moved(event->type(), target->Widget()->mapFromGlobal(me->globalPosition()),
                          me->globalPosition(), me->button(), me->buttons(), me->modifiers());
        Guarded([&] { target->Dispatch(&moved); });
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return handed;
    ReleaseReached(handed ? target->Widget() : nullptr, *me);
    return true;
}

// The mouse over a disabled control goes to its parent, as the system sends it (Qt would keep a
// disabled button's, and stops at a control's widget, which keeps its own mouse events).
void ControlBridge::HandToParent(QEvent* event)
{
    QWidget* parent = widget_->isWindow() ? nullptr : widget_->parentWidget();
    if (!parent)
        return;
    if (event->type() == QEvent::Wheel) {
        auto* we = static_cast<QWheelEvent*>(event);
        QWheelEvent copy(widget_->mapToParent(we->position()), we->globalPosition(), we->pixelDelta(),
                         we->angleDelta(), we->buttons(), we->modifiers(), we->phase(), we->inverted());
        QApplication::sendEvent(parent, &copy);
    } else if (auto* me = dynamic_cast<QMouseEvent*>(event)) {
        QMouseEvent copy(me->type(), widget_->mapToParent(me->position()), me->globalPosition(), me->button(),
                         me->buttons(), me->modifiers());
        QApplication::sendEvent(parent, &copy);
    }
}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    if (const PressesEnd ended = PressesEnded(*widget_, *event); ended.buttons)
        Guarded([&] { control_->EndPresses(ended.buttons, ended.cancelled); });
    if (MouseBarred(*widget_, *event)) {
        HandToParent(event);
        return true;
    }
    NotePress(*widget_, *event);
    if (HandOnOutsideDrag(event))
        return true;
    bool consumed = false;
    if (!control_->TakeCancelledRelease(*event))
        Guarded([&] { consumed = control_->Dispatch(event); });
    if (event->type() == QEvent::MouseButtonRelease)
        ReleaseReached(widget_, *static_cast<QMouseEvent*>(event));
    return consumed;
}

} // namespace ui
