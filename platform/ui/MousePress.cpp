#include "platform/ui/MousePress.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <array>

namespace ui {

namespace {

// Sent to the widget of a press that a box cancels.
QEvent::Type PressCancelType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// The widget the last press of each button (left, right, middle) went to.
std::array<QPointer<QWidget>, 3>& Pressed()
{
    static std::array<QPointer<QWidget>, 3> pressed;
    return pressed;
}

int IndexOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return -1;
    }
}

} // namespace

bool CancelsPress(const QWidget& widget, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::EnabledChange: return !widget.isEnabled();
    case QEvent::Hide:
    case QEvent::WindowDeactivate: return true;
    default: return event.type() == PressCancelType();
    }
}

void NotePress(QWidget& widget, const QEvent& event)
{
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return;
    if (const int i = IndexOf(static_cast<const QMouseEvent&>(event).button()); i >= 0)
        Pressed()[size_t(i)] = &widget;
}

void CancelPresses()
{
    for (QPointer<QWidget>& pressed : Pressed()) {
        QPointer<QWidget> widget = pressed;
        pressed = nullptr;
        if (widget) {
            QEvent cancel(PressCancelType());
            QCoreApplication::sendEvent(widget, &cancel);
        }
    }
}

} // namespace ui
