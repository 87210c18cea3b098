/*
 * Decides what a mouse button or a focus move means around Qt's pop-ups. ChoosesNothing picks out
 * button events inside a pop-up that must not select anything; ClosesMenus handles a press outside
 * them, closes them and names the window below, for which MovedPress rebuilds the press in that
 * window's coordinates.
 */
#include "platform/ui/PopupInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

bool IsButtonEvent(const QEvent& e)
{
    return e.type() == QEvent::MouseButtonPress || e.type() == QEvent::MouseButtonRelease
           || e.type() == QEvent::MouseButtonDblClick;
}

bool OnAPopup(QPoint global)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Popup && w->geometry().contains(global))
            return true;
    return false;
}

QWidget* TopLevelOf(const QWindow* window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// The widget under the pointer: in the window the system gave the press to, unless that is the
// pop-up holding the pointer (as the window system does while a menu is open); then in the window
// at the point.
QWidget* WidgetUnder(const QWindow* window, QPoint global)
{
    QWidget* top = TopLevelOf(window);
    if (!top || top->windowType() == Qt::Popup)
        return QApplication::widgetAt(global);
    // childAt gives null where no child covers the point; the press then belongs to the window
    // itself.
    QWidget* child = top->childAt(top->mapFromGlobal(global));
    return child ? child : top;
}

bool IsOnMenuBar(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QMenuBar*>(w))
            return true;
    return false;
}

void ClosePopups()
{
    // Closing one pop-up makes the one beneath it active, so the loop works down the stack. One
    // that refuses to close is hidden, as otherwise the loop would not end.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            popup->hide();  // one that would not close
    }
}

} // namespace

bool MenuFocusMove(const QFocusEvent& e)
{
    return e.reason() == Qt::PopupFocusReason || e.reason() == Qt::MenuBarFocusReason;
}

bool ChoosesNothing(const QObject* receiver, const QEvent* event)
{
    if (!receiver->isWidgetType() || !IsButtonEvent(*event))
        return false;
    // The receiver may be a child inside the pop-up, so the test is on its window.
    const QWidget* popup = static_cast<const QWidget*>(receiver)->window();
    if (popup->windowType() != Qt::Popup)
        return false;
    const auto* me = static_cast<const QMouseEvent*>(event);
    if (!popup->rect().contains(popup->mapFromGlobal(me->globalPosition()).toPoint()))
        return false;  // a press outside closes the pop-up
    // A middle press in a menu gives (left | right) & middle = 0, so it chooses nothing; a right
    // press chooses in a menu but not in a drop-down list.
    const Qt::MouseButtons choosing =
        qobject_cast<const QMenu*>(popup) ? Qt::LeftButton | Qt::RightButton : Qt::MouseButtons(Qt::LeftButton);
    return !(choosing & me->button());
}

bool ClosesMenus(const QObject* receiver, const QEvent* event, QWindow*& under)
{
    // Qt gives the system's press to the QWindow before a widget sees it, so it is caught here
    // while the menu is still open.
    if (event->type() != QEvent::MouseButtonPress || !event->spontaneous() || !receiver->isWindowType()
        || !qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return false;
    const QPoint global = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
    if (OnAPopup(global))
        return false;
    const QWidget* widget = WidgetUnder(static_cast<const QWindow*>(receiver), global);
    if (IsOnMenuBar(widget))
        return false;
    ClosePopups();
    under = widget ? widget->window()->windowHandle() : nullptr;
    return true;
}

// Only the local positions change: a global press at (500, 300) over a window at (400, 250)
// becomes (100, 50) there.
MovedPress::MovedPress(const QMouseEvent& press, QWindow* to)
    : QMouseEvent(press.type(), to->mapFromGlobal(press.globalPosition()), to->mapFromGlobal(press.globalPosition()),
                  press.globalPosition(), press.button(), press.buttons(), press.modifiers(), press.pointingDevice())
{
    QEvent::operator=(press);  // its type, and the mark of the system's input
    setTimestamp(press.timestamp());
}

} // namespace ui
