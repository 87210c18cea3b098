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

// Qt gives the moves and the release of any button held to the widget pressed first, and so the
// presses of other buttons meanwhile. The system gives them to the control holding the capture,
// which a left press takes, or else to the control under the pointer: the moves of another
// button's drag, and its release, go on over whatever lies there (a right drag from a chart's
// marker goes on over the chart), and a left press during it goes to the control it lands on.
// A capture a handler took for another button's drag keeps that drag's moves and release, not a
// left press, which takes the capture for the control it lands on.
// A release that reaches another control ends the press of the control pressed (MousePress.h).
bool ControlBridge::HandOnOutsideDrag(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool pressing = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease && !pressing)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->buttons() == Qt::NoButton && type == QEvent::MouseMove)
        return false;  // a hover move comes to the widget under the pointer anyway
    if (pressing && me->buttons() == me->button())
        return false;  // a first press comes to the widget under the pointer as well
    TControl* const capture = pressing && me->button() == Qt::LeftButton ? nullptr : GetCaptureControl();
    if (capture == control_ || (!capture && widget_->rect().contains(me->position().toPoint())))
        return false;
    TControl* target = capture ? capture : ControlUnder(me->globalPosition().toPoint());
    const bool handed = target && target != control_ && target->Widget();
    if (handed) {
        QMouseEvent moved(type, target->Widget()->mapFromGlobal(me->globalPosition()), me->globalPosition(),
                          me->button(), me->buttons(), me->modifiers());
        if (pressing)
            NotePress(*target->Widget(), moved);
        Guarded([&] { target->Dispatch(&moved); });
    }
    if (type != QEvent::MouseButtonRelease)
        return handed;
    ReleaseReached(handed ? target->Widget() : nullptr, *me);
    return true;
}

TControl* ControlBridge::ControlUnder(QPoint global)
{
    QWidget* under = QApplication::widgetAt(global);
    while (under && !under->isEnabled())
        under = under->parentWidget();
    return under ? ControlOf(under) : nullptr;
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
    if (HandOnOutsideDrag(event))
        return true;
    NotePress(*widget_, *event);
    bool consumed = false;
    if (!control_->TakeCancelledRelease(*event))
        Guarded([&] { consumed = control_->Dispatch(event); });
    if (event->type() == QEvent::MouseButtonRelease)
        ReleaseReached(widget_, *static_cast<QMouseEvent*>(event));
    return consumed;
}

} // namespace ui
