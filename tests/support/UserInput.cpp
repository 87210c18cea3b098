#include "tests/support/UserInput.h"

#include "platform/ui/Cursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace test {

namespace {

Qt::MouseButton QtButton(ui::TMouseButton button)
{
    switch (button) {
    case ui::mbRight:
        return Qt::RightButton;
    case ui::mbMiddle:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

// The window-system time of the input, in ms: presses that are not meant as a double click lie
// further apart than any double-click interval.
int stamp = 0;

QWindow* WindowOf(QWidget* w)
{
    QWidget* top = w->window();
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

// The window the pointer is in. The system tells a window when the pointer comes in and goes out;
// the widgets' own enter and leave follow from that and from the moves inside.
QPointer<QWindow> pointerWindow;

void LeaveWindow()
{
    if (pointerWindow) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(pointerWindow.data(), &leave);
    }
    pointerWindow = nullptr;
}

// Where the pointer is: its window, and the point in the window and on the screen.
struct Spot {
    QWindow* window;
    QPointF local, global;
};

// The pointer over the widget at `at`, in the widget's coordinates.
Spot PointerOver(QWidget* w, QPointF at)
{
    const QPointF global = w->mapToGlobal(at);
    const Spot spot{WindowOf(w), w->window()->mapFromGlobal(global), global};
    // Placed, not moved: the real cursor's move would reach the window as a move of its own.
    ui::SetCursorPos({int(global.x()), int(global.y())});
    if (pointerWindow != spot.window) {
        LeaveWindow();
        pointerWindow = spot.window;
        QEnterEvent enter(spot.local, spot.local, spot.global);
        QApplication::sendEvent(spot.window, &enter);
    }
    return spot;
}

void SendKey(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    const QString typed = QString::fromStdString(text);
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, typed);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, typed);
    QApplication::sendEvent(w, &release);
}

// The key a character types: its letter or digit key, none for the rest.
int KeyOf(QChar ch)
{
    return ch.isLetterOrNumber() && ch.unicode() < 128 ? ch.toUpper().unicode() : 0;
}

} // namespace

void Mouse(ui::TControl* control, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The window system knows no double-click event: it is a press that comes at once.
    if (type == QEvent::MouseButtonDblClick)
        type = QEvent::MouseButtonPress;
    else if (type == QEvent::MouseButtonPress)
        stamp += 10000;
    ++stamp;
    const Spot spot = PointerOver(control->Widget(), QPointF(x, y));
    qt_handleMouseEvent(spot.window, spot.local, spot.global, held, button, type, Qt::NoModifier, stamp);
}

void Press(ui::TControl* control, int x, int y, ui::TMouseButton button)
{
    Mouse(control, QEvent::MouseButtonPress, x, y, QtButton(button), QtButton(button));
}

void MoveTo(ui::TControl* control, int x, int y, ui::TMouseButton button)
{
    Mouse(control, QEvent::MouseMove, x, y, Qt::NoButton, QtButton(button));
}

void MoveFree(ui::TControl* control, int x, int y)
{
    Mouse(control, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
}

void Release(ui::TControl* control, int x, int y, ui::TMouseButton button)
{
    Mouse(control, QEvent::MouseButtonRelease, x, y, QtButton(button), Qt::NoButton);
}

void Click(ui::TControl* control, int x, int y, ui::TMouseButton button)
{
    Press(control, x, y, button);
    Release(control, x, y, button);
}

void Click(ui::TControl* control, ui::TMouseButton button)
{
    Click(control, control->Width() / 2, control->Height() / 2, button);
}

void DoubleClick(ui::TControl* control, int x, int y)
{
    Click(control, x, y);
    Mouse(control, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
    Release(control, x, y);
}

void Key(ui::TWinControl* control, int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    SendKey(control->Widget(), qtKey, modifiers, text);
}

void Key(ui::TForm* form, int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    QWidget* window = form->Widget()->window();
    QWidget* focused = window->focusWidget();
    SendKey(focused ? focused : form->Widget(), qtKey, modifiers, text);
}

void Type(ui::TWinControl* control, const std::string& text)
{
    for (const QChar ch : QString::fromStdString(text))
        SendKey(control->Widget(), KeyOf(ch), Qt::NoModifier, QString(ch).toStdString());
}

void WindowKey(ui::TForm* form, int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    WindowKey(form->Widget(), qtKey, modifiers, text);
}

void WindowKey(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    QWindow* window = WindowOf(w);
    const QString typed = QString::fromStdString(text);
    qt_handleKeyEvent(window, QEvent::KeyPress, qtKey, modifiers, typed);
    qt_handleKeyEvent(window, QEvent::KeyRelease, qtKey, modifiers, typed);
}

void WindowKey(ui::TForm* form, const Keystroke& k)
{
    WindowKey(form, k.key, k.modifiers, k.text);
}

void WindowKey(QWidget* window, const Keystroke& k)
{
    WindowKey(window, k.key, k.modifiers, k.text);
}

void WindowType(ui::TForm* form, const std::string& text)
{
    for (const QChar ch : QString::fromStdString(text))
        WindowKey(form, KeyOf(ch), Qt::NoModifier, QString(ch).toStdString());
}

void WindowLineEditingKeys(ui::TForm* form)
{
    WindowKey(form, Qt::Key_Home);
    WindowKey(form, Qt::Key_K, Qt::ControlModifier, "\x0b");
    WindowKey(form, Qt::Key_D, Qt::ControlModifier, "\x04");
    WindowKey(form, Qt::Key_Delete, Qt::ControlModifier);
    WindowKey(form, Qt::Key_End);
    WindowKey(form, Qt::Key_Backspace, Qt::ControlModifier);
}

void Enter(ui::TWinControl* control) { Key(control, Qt::Key_Return, Qt::NoModifier, "\r"); }

void MoveOut(ui::TControl* control)
{
    // Out of the control's window, wherever the pointer was.
    pointerWindow = WindowOf(control->Widget());
    LeaveWindow();
}

void Wheel(ui::TControl* control, int delta, Qt::KeyboardModifiers modifiers)
{
    Wheel(control->Widget(), delta, modifiers);
}

void Click(QWidget* w, QPoint at, Qt::MouseButton button)
{
    stamp += 10000;
    const Spot spot = PointerOver(w, QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        qt_handleMouseEvent(spot.window, spot.local, spot.global, held, button, type, Qt::NoModifier, ++stamp);
    }
}

void PressHeldBy(QWidget* menu, ui::TControl* control, int x, int y)
{
    stamp += 10000;
    const QPointF global = control->Widget()->mapToGlobal(QPointF(x, y));
    const Spot spot = PointerOver(menu, menu->mapFromGlobal(global));
    qt_handleMouseEvent(spot.window, spot.local, spot.global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, ++stamp);
}

void Wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers)
{
    // Where the pointer rests over the widget; the window hands it to the widget under it.
    const Spot spot = PointerOver(w, QPointF(2, 2));
    const QPoint turn = modifiers & Qt::AltModifier ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent e(spot.local, spot.global, QPoint(), turn, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spot.window, &e);
}

void Choose(ui::TMenuItem* item)
{
    if (ui::TMenuItem* parent = item->Parent(); parent && parent->SubMenu())
        parent->SubMenu()->close();
    item->Action()->trigger();
}

void Choose(ui::TComboBox* box, int index)
{
    auto* list = static_cast<QComboBox*>(box->Widget());
    list->setCurrentIndex(index);
    emit list->activated(index);
}

bool IsOpen(ui::TPopupMenu* menu) { return menu->Items()->SubMenu()->isVisible(); }

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void Choose(QAction* item)
{
    CloseMenus();
    item->trigger();
}

void Focus(ui::TWinControl* control)
{
    control->Widget()->setFocus(Qt::MouseFocusReason);
}

} // namespace test
