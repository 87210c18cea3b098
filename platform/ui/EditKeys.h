#pragma once
// The keys of the system's edit boxes. Qt's text widgets take more: the line-editing bindings of
// the desktop's keyboard scheme and some of their own for Unix (Ctrl+U empties the line, Ctrl+K
// cuts to its end, F14 to F20 undo and use the clipboard, ...), which would change a name the user
// never meant to touch. The program's edits pass Qt's editing only the system's keys; the control's
// own key handling and the window's key preview have seen every key before.
#include <QKeyEvent>

namespace ui {

// A key that types its character: a printable one, without Ctrl, Alt or Meta.
bool TypesCharacter(const QKeyEvent& e);
// Ctrl+V or Shift+Insert.
bool IsPasteKey(const QKeyEvent& e);
// Ctrl+H: on the system the Backspace character (8), which an edit takes as Backspace.
bool IsBackspaceCharacter(const QKeyEvent& e);
// The character the key types on the system, 0 for none: X gives Delete the character DEL (127),
// but on the system Delete is an editing key that types none, so no key-press filter drops it;
// Ctrl+H types 8.
char32_t TypedCharacter(const QKeyEvent& e);
// A key the system's edit acts on: typing; Left, Right, Home and End (Shift selects, Ctrl goes by
// word or to the ends); Delete and Backspace; Ctrl+C or Ctrl+Insert, Ctrl+X or Shift+Delete, Ctrl+V
// or Shift+Insert; Ctrl+Z; Ctrl+A. A multi-line edit adds Up, Down, Page Up and Page Down (Shift
// selects) and Enter.
bool IsSystemEditKey(const QKeyEvent& e, bool multiLine);

// A Qt text widget whose editing gets only the system edit's keys; it leaves the others unhandled,
// as the system's edit does.
template <class Base, bool MultiLine = false>
class SystemEditKeys : public Base {
public:
    using Base::Base;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (IsBackspaceCharacter(*e)) {
            QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
            Base::keyPressEvent(&backspace);
            e->setAccepted(backspace.isAccepted());
        } else if (IsSystemEditKey(*e, MultiLine)) {
            Base::keyPressEvent(e);
        } else {
            e->ignore();
        }
    }
};

} // namespace ui
