#include "platform/ui/MousePress.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <array>

namespace ui {

namespace {

constexpr uint8_t AllButtons = 7;

// Sent to the widget of a press that ends without its release reaching it.
class PressEnd : public QEvent {
public:
    PressEnd(uint8_t buttons, bool cancelled) : QEvent(Type()), end{buttons, cancelled} {}
    static QEvent::Type Type()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    const PressesEnd end;
};

// The widget the press of each button (left, right, middle) went to, until it ends.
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

void End(QWidget* widget, uint8_t buttons, bool cancelled)
{
    if (!widget)
        return;
    PressEnd end(buttons, cancelled);
    QCoreApplication::sendEvent(widget, &end);
}

} // namespace

PressesEnd PressesEnded(const QWidget& widget, const QEvent& event)
{
    constexpr PressesEnd cancel{AllButtons, true};
    switch (event.type()) {
    case QEvent::EnabledChange: return widget.isEnabled() ? PressesEnd{} : cancel;
    case QEvent::Hide:
    case QEvent::WindowDeactivate: return cancel;
    default: return event.type() == PressEnd::Type() ? static_cast<const PressEnd&>(event).end : PressesEnd{};
    }
}

void NotePress(QWidget& widget, const QEvent& event)
{
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return;
    if (const int i = IndexOf(static_cast<const QMouseEvent&>(event).button()); i >= 0)
        Pressed()[size_t(i)] = &widget;
}

void ReleaseReached(const QWidget* receiver, const QMouseEvent& release)
{
    const int i = IndexOf(release.button());
    if (i < 0)
        return;
    const QPointer<QWidget> pressed = Pressed()[size_t(i)];
    Pressed()[size_t(i)] = nullptr;
    if (pressed != receiver)
        End(pressed, uint8_t(1u << i), false);
}

// The presses stay noted: their late releases still end them where they land.
void CancelPresses()
{
    for (const QPointer<QWidget>& pressed : Pressed())
        End(pressed, AllButtons, true);
}

} // namespace ui
