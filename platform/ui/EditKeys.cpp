/*
 * Sorts key events into those the system's edit acts on and those it does not, from the key code,
 * the modifiers and the text. The functions keep no state; SystemEditKeys asks them before it lets
 * Qt edit.
 */
#include "platform/ui/EditKeys.h"

namespace ui {

namespace {

// Where the key lies (the number pad) and the keyboard group: no part of what the key means.
constexpr Qt::KeyboardModifiers Placing = Qt::KeypadModifier | Qt::GroupSwitchModifier;

Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& e)
{
    // Shift with Left on the number pad arrives as Shift plus Keypad and is compared as Shift
    // alone.
    return e.modifiers() & ~Placing;
}

} // namespace

bool TypesCharacter(const QKeyEvent& e)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = e.text();
    // Enter's text is a carriage return (13), below the space, so it is no typed character.
    return !text.isEmpty() && text.front() >= QChar(' ') && text.front() != QChar(0x7F);
}

bool IsPasteKey(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = ModifiersOf(e);
    return (e.key() == Qt::Key_V && m == Qt::ControlModifier) || (e.key() == Qt::Key_Insert && m == Qt::ShiftModifier);
}

bool IsBackspaceCharacter(const QKeyEvent& e)
{
    return e.key() == Qt::Key_H && ModifiersOf(e) == Qt::ControlModifier;
}

char32_t TypedCharacter(const QKeyEvent& e)
{
    if (e.key() == Qt::Key_Delete)
        return 0;
    if (IsBackspaceCharacter(e))
        return 8;
    // UCS-4 joins a surrogate pair, so a character beyond 16 bits is returned whole.
    const QList<uint> chars = e.text().toUcs4();
    return chars.isEmpty() ? 0 : chars.front();
}

bool IsSystemEditKey(const QKeyEvent& e, bool multiLine)
{
    // Must come first: a plain A is accepted here, and the letter cases below matter only with
    // Ctrl.
    if (TypesCharacter(e))
        return true;
    const Qt::KeyboardModifiers m = ModifiersOf(e);
    const bool plain = m == Qt::NoModifier;
    const bool shift = m == Qt::ShiftModifier;
    const bool ctrl = m == Qt::ControlModifier;
    switch (e.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    // Ctrl+Shift+Left passes, Alt+Left does not.
    case Qt::Key_End: return (m & ~(Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return multiLine && (plain || shift);
    case Qt::Key_Return:
    case Qt::Key_Enter: return multiLine && plain;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return plain || shift;  // Shift+Delete cuts
    case Qt::Key_Insert: return ctrl || shift;   // copy, paste
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z: return ctrl;
    default: return false;
    }
}

} // namespace ui
