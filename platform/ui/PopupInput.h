#pragma once
// Platform-internal: Qt's own pop-ups (the menus and the drop-down lists of combo boxes) and its
// menu bar take input as the system's do, decided in one place for every menu and list of the
// program. Qt lets any button choose an item, keeps the press that closes a menu from the window
// under the pointer, and takes the focus from the control for the menu bar.
//
// - A menu chooses with the left or the right button (as the class library opens its pop-up
//   menus); a drop-down list with the left button alone. The other buttons do nothing there.
// - A press outside every open pop-up while a menu is open closes the menus and goes on to the
//   control under the pointer, as the system's own press. On a menu bar Qt's handling stays (the
//   bar opens and closes its menus itself); outside a dropped list the press only closes it.
// - The menu bar, selected by F10 or Alt, and an open menu leave the control its focus: such a
//   move of Qt's focus is no exit and no enter.
#include <QMouseEvent>

class QFocusEvent;
class QObject;
class QWindow;

namespace ui {

// A move of Qt's focus to or back from a menu or the menu bar.
bool MenuFocusMove(const QFocusEvent& e);

// A press, release or double click at a pop-up, by a button that chooses nothing there.
bool ChoosesNothing(const QObject* receiver, const QEvent* event);

// True for the system's press outside every open pop-up while a menu is open (not on a menu bar):
// the open pop-ups are closed, and under is the window under the pointer the press goes on to
// (nullptr: none of the program's).
bool ClosesMenus(const QObject* receiver, const QEvent* event, QWindow*& under);

// The system's press moved to another window: its place there, and the system's own mark, which
// Qt needs to give a click's focus.
class MovedPress : public QMouseEvent {
public:
    MovedPress(const QMouseEvent& press, QWindow* to);
};

} // namespace ui
