// Which keys reach Qt's editing in the program's edits. The widget tests show the rule at work
// under the tests' keyboard scheme, which lacks the Unix line-editing bindings; this table holds
// those keys to the rule directly, so a desktop with a Unix scheme gets the same edits.
#include "platform/ui/EditKeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

TEST(EditKeys, OnlyTheSystemEditsKeysReachQtsEditing)
{
    constexpr auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier,
                   none = Qt::NoModifier;
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool line, memo;  // whether a one-line edit and a memo take it
    } cases[] = {
        {"a letter", Qt::Key_A, none, "a", true, true},
        {"a Chinese character", 0, none, "音", true, true},
        {"a keypad digit", Qt::Key_5, Qt::KeypadModifier, "5", true, true},
        {"Left", Qt::Key_Left, none, "", true, true},
        {"Ctrl+Shift+Right", Qt::Key_Right, ctrl | shift, "", true, true},
        {"Shift+Home", Qt::Key_Home, shift, "", true, true},
        {"Ctrl+End", Qt::Key_End, ctrl, "", true, true},
        {"Delete", Qt::Key_Delete, none, "\x7f", true, true},
        {"Backspace", Qt::Key_Backspace, none, "\b", true, true},
        {"Shift+Delete cuts", Qt::Key_Delete, shift, "", true, true},
        {"Ctrl+Insert copies", Qt::Key_Insert, ctrl, "", true, true},
        {"Shift+Insert pastes", Qt::Key_Insert, shift, "", true, true},
        {"Ctrl+A", Qt::Key_A, ctrl, "\x01", true, true},
        {"Ctrl+C", Qt::Key_C, ctrl, "\x03", true, true},
        {"Ctrl+V", Qt::Key_V, ctrl, "\x16", true, true},
        {"Ctrl+X", Qt::Key_X, ctrl, "\x18", true, true},
        {"Ctrl+Z", Qt::Key_Z, ctrl, "\x1a", true, true},
        {"Up", Qt::Key_Up, none, "", false, true},
        {"Shift+Page Down", Qt::Key_PageDown, shift, "", false, true},
        {"Enter", Qt::Key_Return, none, "\r", false, true},
        // Qt's Unix bindings and its own extras: none is a system edit's key.
        {"Ctrl+U deletes the line", Qt::Key_U, ctrl, "\x15", false, false},
        {"Ctrl+K deletes to the end", Qt::Key_K, ctrl, "\x0b", false, false},
        {"Ctrl+D deletes a character", Qt::Key_D, ctrl, "\x04", false, false},
        {"Ctrl+E goes to the end", Qt::Key_E, ctrl, "\x05", false, false},
        {"Ctrl+H deletes back", Qt::Key_H, ctrl, "\x08", false, false},
        {"Ctrl+Y redoes", Qt::Key_Y, ctrl, "\x19", false, false},
        {"Ctrl+Shift+Z redoes", Qt::Key_Z, ctrl | shift, "", false, false},
        {"Ctrl+Backspace deletes a word", Qt::Key_Backspace, ctrl, "", false, false},
        {"Ctrl+Delete deletes a word", Qt::Key_Delete, ctrl, "", false, false},
        {"F14 undoes", Qt::Key_F14, none, "", false, false},
        {"F16 copies", Qt::Key_F16, none, "", false, false},
        {"F18 pastes", Qt::Key_F18, none, "", false, false},
        {"F20 cuts", Qt::Key_F20, none, "", false, false},
        {"Alt+x types", Qt::Key_X, alt, "x", false, false},
        {"Tab", Qt::Key_Tab, none, "\t", false, false},
        {"Escape", Qt::Key_Escape, none, "\x1b", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(ui::IsSystemEditKey(e, false), c.line);
        EXPECT_EQ(ui::IsSystemEditKey(e, true), c.memo);
    }
}

} // namespace
