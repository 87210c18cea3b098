/*
 * Opens the context menu for both kinds of Qt text widget. Each PopupEditMenu overload reads the
 * widget's state into an EditTarget, from which Popup builds the items. Whether an item is enabled
 * is settled at opening; its action runs later, under Guarded, and only if its widget still
 * exists.
 */
#include "platform/ui/EditMenu.h"

#include "platform/ui/ExceptionHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <functional>

namespace ui {

namespace {

// What the menu acts on, and what it may do now.
struct EditTarget {
    // The edit is the menu's parent and the target of the actions; keys is the widget that gets
    // the paste key.
    QWidget* edit;
    QWidget* keys;
    bool canUndo, selection, readOnly, password, text;
    std::function<void()> undo, cut, copy, clear, selectAll;
};

QString Text(const char* source)
{
    // The text is looked up by its exact source, the ampersand included; without a translation,
    // translate returns the source itself.
    return QCoreApplication::translate("QLineEdit", source);
}

void SendPasteKey(QWidget* keys)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Insert, Qt::ShiftModifier);
        // sendEvent delivers before it returns, so the event can live on the stack.
        QApplication::sendEvent(keys, &key);
    }
}

void AddItem(QMenu& menu, const char* source, bool enabled, QWidget* edit, const std::function<void()>& act)
{
    QAction* item = menu.addAction(Text(source));
    item->setEnabled(enabled);
    // The menu does not block, so the edit may be gone when an item is chosen. The actions hold
    // bare pointers to it and may run only after this check.
    QPointer<QWidget> alive(edit);
    QObject::connect(item, &QAction::triggered, item, [alive, act] {
        if (alive)
            Guarded(act);
    });
}

void Popup(const EditTarget& t, QPoint at)
{
    // On the heap because popup returns at once; the menu deletes itself when closed, or goes with
    // the edit.
    auto* menu = new QMenu(t.edit);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool clipboardText = !QApplication::clipboard()->text().isEmpty();
    AddItem(*menu, "&Undo", t.canUndo, t.edit, t.undo);
    menu->addSeparator();
    AddItem(*menu, "Cu&t", t.selection && !t.readOnly && !t.password, t.edit, t.cut);
    AddItem(*menu, "&Copy", t.selection && !t.password, t.edit, t.copy);
    QPointer<QWidget> keys(t.keys);
    AddItem(*menu, "&Paste", clipboardText && !t.readOnly, t.edit, [keys] {
        if (keys)
            SendPasteKey(keys);
    });
    AddItem(*menu, "Delete", t.selection && !t.readOnly, t.edit, t.clear);
    menu->addSeparator();
    AddItem(*menu, "Select All", t.text, t.edit, t.selectAll);
    menu->popup(at);
}

} // namespace

void PopupEditMenu(QLineEdit* edit, QWidget* keys, QPoint at)
{
    // An echo mode other than Normal counts as a password.
    Popup({edit, keys, edit->isUndoAvailable(), edit->hasSelectedText(), edit->isReadOnly(),
           edit->echoMode() != QLineEdit::Normal, !edit->text().isEmpty(), [edit] { edit->undo(); },
           [edit] { edit->cut(); }, [edit] { edit->copy(); }, [edit] { edit->del(); }, [edit] { edit->selectAll(); }},
          at);
}

void PopupEditMenu(QPlainTextEdit* edit, QPoint at)
{
    // A plain text edit has no echo mode, hence the false. textCursor returns a copy, but removing
    // text through it changes the document.
    Popup({edit, edit, edit->document()->isUndoAvailable(), edit->textCursor().hasSelection(), edit->isReadOnly(),
           false, !edit->document()->isEmpty(), [edit] { edit->undo(); }, [edit] { edit->cut(); },
           [edit] { edit->copy(); }, [edit] { edit->textCursor().removeSelectedText(); },
           [edit] { edit->selectAll(); }},
          at);
}

} // namespace ui
