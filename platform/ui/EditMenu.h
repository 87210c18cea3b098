#pragma once
// Platform-internal: the system edit's own menu, which a right click on an edit opens when the
// control has no PopupMenu of its own: Undo | Cut, Copy, Paste, Delete | Select All, in Qt's texts
// (the program's language switch gives Qt's Chinese). An item is enabled as the system's is: Undo
// when there is something to undo; Cut, Copy and Delete with a selection (Cut and Delete not in a
// read-only edit, Cut and Copy not in a password edit); Paste with text on the clipboard, not
// read-only; Select All when there is text. The menu opens without waiting; a chosen item acts at
// once. Paste is Shift+Insert given to keys (the control's widget), so it takes the key's way: the
// window's and the control's key handling first, which may refuse it.
#include <QPoint>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ui {

void PopupEditMenu(QLineEdit* edit, QWidget* keys, QPoint at);
void PopupEditMenu(QPlainTextEdit* edit, QPoint at);

} // namespace ui
