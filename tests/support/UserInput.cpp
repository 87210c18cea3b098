#include "tests/support/UserInput.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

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

void Mouse(ui::TControl* control, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* w = control->Widget();
    const QPointF at(x, y);
    QCursor::setPos(w->mapToGlobal(at.toPoint()));
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// What the application does with a press from the system (synthesized events do not get it): the
// first widget from the pressed one up that takes the focus by click gets it.
void FocusOnPress(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

void SendKey(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text)
{
    const QString typed = QString::fromStdString(text);
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, typed);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, typed);
    QApplication::sendEvent(w, &release);
}

} // namespace

void Press(ui::TControl* control, int x, int y, ui::TMouseButton button)
{
    FocusOnPress(control->Widget());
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
    FocusOnPress(control->Widget());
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
    for (const QChar ch : QString::fromStdString(text)) {
        const int key = ch.isLetterOrNumber() && ch.unicode() < 128 ? ch.toUpper().unicode() : 0;
        SendKey(control->Widget(), key, Qt::NoModifier, QString(ch).toStdString());
    }
}

void Enter(ui::TWinControl* control) { Key(control, Qt::Key_Return, Qt::NoModifier, "\r"); }

void Wheel(ui::TControl* control, int delta)
{
    QWidget* w = control->Widget();
    const QPointF at(2, 2);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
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

void Focus(ui::TWinControl* control)
{
    control->Widget()->setFocus(Qt::MouseFocusReason);
}

} // namespace test
