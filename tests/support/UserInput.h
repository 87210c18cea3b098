#pragma once
// Input as a user gives it. The mouse and the wheel go to the control's window, as the system
// delivers them, so Qt's rules for disabled, covered and modal-blocked widgets apply; keys go to
// the control through the application (the window's key preview sees every key before the focused
// control). Positions are in the control's own coordinates.
//
//     test::Press(point, 5, 5);                 // the left button goes down on a control
//     test::MoveTo(point, 140, -30);            // the button held: moves reach the pressed control,
//                                               // also outside it (the mouse grab)
//     test::Release(point, 140, -30);
//     test::Click(button);                      // press and release in the middle
//     test::Click(label, ui::mbRight);          // opens the control's pop-up menu after the release
//     test::DoubleClick(form, 3, 3);
//     test::Key(edit, Qt::Key_Delete);          // to the control (and the window's key preview)
//     test::Key(form, Qt::Key_J, Qt::ControlModifier);  // to the window's focused control
//     test::Type(edit, "Front L");              // one key per character (UTF-8 text)
//     test::WindowKey(form, Qt::Key_Tab);       // through the window to its focused control
//     test::Wheel(edit, -120);
//     test::Choose(main.InPasteBtn);            // a menu item, as the user chooses it
//     test::Choose(main.SysIdBox, 4);           // an item of a drop-down list
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <Qt>

#include <string>

namespace test {

// One mouse event given to the control's window as the window system gives it, at the point's place
// in it: Qt picks the widget under the point (or the one the pressed button holds), gives the focus
// as a click does, hands the input of a disabled widget to its parent and drops input to a window
// that a modal one blocks. MouseButtonDblClick stands for a press that follows the last at once,
// which the system makes a double click; every other press comes too late for one.
void Mouse(ui::TControl* control, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held);

void Press(ui::TControl* control, int x, int y, ui::TMouseButton button = ui::mbLeft);
// A move with button held (none for a plain move).
void MoveTo(ui::TControl* control, int x, int y, ui::TMouseButton button = ui::mbLeft);
void MoveFree(ui::TControl* control, int x, int y);
void Release(ui::TControl* control, int x, int y, ui::TMouseButton button = ui::mbLeft);
void Click(ui::TControl* control, int x, int y, ui::TMouseButton button = ui::mbLeft);
// At the middle of the control.
void Click(ui::TControl* control, ui::TMouseButton button = ui::mbLeft);
// Press, release, double click and release, as the system reports a double click.
void DoubleClick(ui::TControl* control, int x, int y);

// A key pressed and released in the control, with the text it types (none for keys that type
// nothing; Enter types "\r").
void Key(ui::TWinControl* control, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const std::string& text = {});
// The same in the control of the window that has the focus (the window itself when none has).
void Key(ui::TForm* form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const std::string& text = {});
// Types text into the control, one key per character.
void Type(ui::TWinControl* control, const std::string& text);
// Enter in the control.
void Enter(ui::TWinControl* control);

// A key pressed and released as the window system gives it to the form's window: Qt's short-cut
// override first, then the window's focused control (the window itself when none has it), so the
// focus is wherever the user's clicks and keys left it.
void WindowKey(ui::TForm* form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const std::string& text = {});
// The same to a window that is no form (a Qt message box).
void WindowKey(QWidget* window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const std::string& text = {});
// A row of a table of keys: the key, its modifiers and the text it types.
struct Keystroke {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = "";
};
void WindowKey(ui::TForm* form, const Keystroke& k);
void WindowKey(QWidget* window, const Keystroke& k);
// Types text into the form's window the same way, one key per character.
void WindowType(ui::TForm* form, const std::string& text);
// Through the window, Qt's own line-editing keys that a system edit lacks, at the start and at the
// end of the focused edit: Ctrl+K, Ctrl+D, Ctrl+Delete, then Ctrl+Backspace.
void WindowLineEditingKeys(ui::TForm* form);

// A click at a point of a widget that is no control (an item of an open menu or drop-down list).
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// A left press on the control while an open menu holds the pointer: the window system gives it to
// the menu's window, at the control's place on the screen.
void PressHeldBy(QWidget* menu, ui::TControl* control, int x, int y);

// The wheel over the control: +120 a notch away from the user, with the keys held. As Qt's X
// platform gives it: with Alt held, a turn of the (vertical) wheel comes as a horizontal one.
void Wheel(ui::TControl* control, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same over a widget that is no control (a drop-down's open list).
void Wheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The pointer leaves the control's window (a move away from the control inside the window is a
// MoveFree over whatever lies there).
void MoveOut(ui::TControl* control);

// Chooses a menu item as the user does: its open menu closes, then the item runs, unless it is
// disabled.
void Choose(ui::TMenuItem* item);
// Chooses an item of a drop-down list as the user does from its list.
void Choose(ui::TComboBox* box, int index);
// Whether a pop-up menu is open.
bool IsOpen(ui::TPopupMenu* menu);
// The pop-up menu open now (a control's own, an edit's), or nullptr.
QMenu* OpenMenu();
// Chooses an item of the open menu as the user does: the menu closes, then the item runs, unless it
// is disabled.
void Choose(QAction* item);
// Closes every open pop-up menu.
void CloseMenus();

// Gives the control the focus as a click would (the focus events run).
void Focus(ui::TWinControl* control);

} // namespace test
