// The program's edits take the system edit's keys and no others: the plain and the framed edit,
// the inner edit of the plain and the framed combo box, and the memo. Their editing keys act; Qt's
// Unix line-editing bindings (Ctrl+U, Ctrl+K, Ctrl+D, the F14 to F20 clipboard keys, ...) change
// neither the text, nor the caret, nor the clipboard. Which bindings Qt has depends on the
// desktop's keyboard scheme (its default one, in the tests, has the word deletes, Ctrl+Y and typing
// with Alt; the Unix ones have Ctrl+U and the rest besides): the cases hold under every scheme. Keys
// go through the window, as the system gives them, with the control characters X11 types along.
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Menus.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Key {
    int qtKey;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    std::string text = {};
};

// Ctrl with a letter, typing its control character.
Key Ctrl(int letter, Qt::KeyboardModifiers more = Qt::NoModifier)
{
    return {letter, Qt::ControlModifier | more, std::string(1, char(letter - Qt::Key_A + 1))};
}

const Key Home{Qt::Key_Home}, End{Qt::Key_End}, Backspace{Qt::Key_Backspace, Qt::NoModifier, "\b"};

// What Qt holds of the edit: the text, the caret and the selection, and the clipboard.
struct EditState {
    std::string text;
    int caret = 0;
    std::string selected;
    std::string clipboard;
    bool operator==(const EditState&) const = default;
};

void PrintTo(const EditState& s, std::ostream* os)
{
    *os << "\"" << s.text << "\" caret " << s.caret << " selected \"" << s.selected << "\" clipboard \""
        << s.clipboard << "\"";
}

EditState StateOf(ui::TWinControl* edit)
{
    QWidget* w = edit->Widget();
    if (auto* box = qobject_cast<QComboBox*>(w))
        w = box->lineEdit();
    const std::string clip = QApplication::clipboard()->text().toStdString();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return {line->text().toStdString(), line->cursorPosition(), line->selectedText().toStdString(), clip};
    auto* memo = static_cast<QPlainTextEdit*>(w);
    const QTextCursor cursor = memo->textCursor();
    // A selection across lines holds paragraph separators; shown as the line breaks they are.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
    return {memo->toPlainText().toStdString(), cursor.position(), selected.toStdString(), clip};
}

// The edit kinds, each made on the form.
struct EditKind {
    const char* name;
    std::function<ui::TWinControl*(ui::TForm*)> make;
};

template <class T>
ui::TWinControl* Place(ui::TForm* form)
{
    auto* c = new T(form);
    c->SetParent(form);
    c->SetBounds(10, 10, 160, 80);
    return c;
}

const EditKind Kinds[] = {
    {"Edit", Place<ui::TEdit>},           {"FrEdit", Place<TFrEdit>}, {"ComboBox", Place<ui::TComboBox>},
    {"FrComboBox", Place<TFrComboBox>},   {"Memo", Place<ui::TMemo>},
};

void PrintTo(const EditKind& kind, std::ostream* os) { *os << kind.name; }

class EditKeys : public FrControlFixture, public ::testing::WithParamInterface<EditKind> {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        QApplication::setActiveWindow(form->Widget()->window());
        edit = GetParam().make(form.get());
        edit->SetFocus();
    }

    // The edit holding text with the caret at its end, as typing leaves it, and the clipboard
    // holding "clip".
    void Start(const std::string& text)
    {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(edit->Widget())) {
            memo->setPlainText(QString::fromStdString(text));
            memo->moveCursor(QTextCursor::End);
        } else {
            edit->SetText({});  // a text set again would stay as the keys before left it
            edit->SetText(text);
        }
        QApplication::clipboard()->setText("clip");
    }
    void Press(const std::vector<Key>& keys)
    {
        for (const Key& k : keys)
            test::WindowKey(form.get(), k.qtKey, k.modifiers, k.text);
    }
    bool MultiLine() const { return qobject_cast<QPlainTextEdit*>(edit->Widget()) != nullptr; }

    ui::TWinControl* edit = nullptr;
};

// A key pressed in "ab cd" (in lines "ab", "cd", "ef") after the keys before it: what it leaves,
// or nothing changed at all.
struct KeyCase {
    const char* what;
    std::vector<Key> before;
    Key key;
    std::optional<EditState> after;
    bool lines = false;  // the multi-line edit's keys
};

// The clipboard as the case found it, unless given.
std::optional<EditState> Shows(const std::string& text, int caret, const std::string& selected = {},
                               const std::string& clipboard = "clip")
{
    return EditState{text, caret, selected, clipboard};
}

constexpr std::nullopt_t Unchanged = std::nullopt;
const Key CtrlHome{Qt::Key_Home, Qt::ControlModifier}, ShiftHome{Qt::Key_Home, Qt::ShiftModifier};

const KeyCase Cases[] = {
    // the system's keys
    {"select all", {Home}, Ctrl(Qt::Key_A), Shows("ab cd", 5, "ab cd")},
    {"copy", {Ctrl(Qt::Key_A)}, Ctrl(Qt::Key_C), Shows("ab cd", 5, "ab cd", "ab cd")},
    {"copy by Ctrl+Insert", {Ctrl(Qt::Key_A)}, {Qt::Key_Insert, Qt::ControlModifier},
     Shows("ab cd", 5, "ab cd", "ab cd")},
    {"cut", {Ctrl(Qt::Key_A)}, Ctrl(Qt::Key_X), Shows("", 0, "", "ab cd")},
    {"cut by Shift+Delete", {ShiftHome}, {Qt::Key_Delete, Qt::ShiftModifier}, Shows("", 0, "", "ab cd")},
    {"paste", {Home}, Ctrl(Qt::Key_V), Shows("clipab cd", 4)},
    {"paste by Shift+Insert", {}, {Qt::Key_Insert, Qt::ShiftModifier}, Shows("ab cdclip", 9)},
    {"undo", {Backspace}, Ctrl(Qt::Key_Z), Shows("ab cd", 5)},
    {"delete", {Home}, {Qt::Key_Delete}, Shows("b cd", 0)},
    {"backspace", {}, Backspace, Shows("ab c", 4)},
    {"Ctrl+H, the Backspace character", {}, Ctrl(Qt::Key_H), Shows("ab c", 4)},
    {"home", {}, Home, Shows("ab cd", 0)},
    {"end", {Home}, End, Shows("ab cd", 5)},
    {"select to the start", {}, ShiftHome, Shows("ab cd", 0, "ab cd")},
    {"select a character", {}, {Qt::Key_Left, Qt::ShiftModifier}, Shows("ab cd", 4, "d")},
    {"word left", {}, {Qt::Key_Left, Qt::ControlModifier}, Shows("ab cd", 3)},
    {"select a word", {Home}, {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}, Shows("ab cd", 3, "ab ")},
    {"type", {Home}, {Qt::Key_X, Qt::NoModifier, "x"}, Shows("xab cd", 1)},
    {"type on the number pad", {Home}, {Qt::Key_5, Qt::KeypadModifier, "5"}, Shows("5ab cd", 1)},
    {"type a Chinese character", {Home}, {0, Qt::NoModifier, "中"}, Shows("中ab cd", 1)},
    // Qt's own
    {"Ctrl+U deletes the line", {Home}, Ctrl(Qt::Key_U), Unchanged},
    {"Ctrl+K deletes to the end", {Home}, Ctrl(Qt::Key_K), Unchanged},
    {"Ctrl+D deletes a character", {Home}, Ctrl(Qt::Key_D), Unchanged},
    {"Ctrl+E goes to the end", {Home}, Ctrl(Qt::Key_E), Unchanged},
    {"Ctrl+Backspace deletes a word", {}, {Qt::Key_Backspace, Qt::ControlModifier}, Unchanged},
    {"Ctrl+Delete deletes a word", {Home}, {Qt::Key_Delete, Qt::ControlModifier}, Unchanged},
    {"Ctrl+Y redoes", {Backspace, Ctrl(Qt::Key_Z)}, Ctrl(Qt::Key_Y), Unchanged},
    {"Ctrl+Shift+Z redoes", {Backspace, Ctrl(Qt::Key_Z)}, Ctrl(Qt::Key_Z, Qt::ShiftModifier), Unchanged},
    {"F14 undoes", {Backspace}, {Qt::Key_F14}, Unchanged},
    {"F16 copies", {Ctrl(Qt::Key_A)}, {Qt::Key_F16}, Unchanged},
    {"F18 pastes", {Home}, {Qt::Key_F18}, Unchanged},
    {"F20 cuts", {Ctrl(Qt::Key_A)}, {Qt::Key_F20}, Unchanged},
    {"Alt types nothing", {Home}, {Qt::Key_X, Qt::AltModifier, "x"}, Unchanged},
    // the memo's line keys
    {"down", {CtrlHome}, {Qt::Key_Down}, Shows("ab\ncd\nef", 3), true},
    {"up", {}, {Qt::Key_Up}, Shows("ab\ncd\nef", 5), true},
    {"select a line", {CtrlHome}, {Qt::Key_Down, Qt::ShiftModifier}, Shows("ab\ncd\nef", 3, "ab\n"), true},
    {"page down", {CtrlHome}, {Qt::Key_PageDown}, Shows("ab\ncd\nef", 6), true},
    {"page up", {}, {Qt::Key_PageUp}, Shows("ab\ncd\nef", 2), true},
    {"to the start", {}, CtrlHome, Shows("ab\ncd\nef", 0), true},
    {"to the end", {CtrlHome}, {Qt::Key_End, Qt::ControlModifier}, Shows("ab\ncd\nef", 8), true},
    {"enter", {CtrlHome, End}, {Qt::Key_Return, Qt::NoModifier, "\r"}, Shows("ab\n\ncd\nef", 3), true},
};

TEST_P(EditKeys, TheSystemEditKeysActAndQtsOwnBindingsChangeNothing)
{
    for (const KeyCase& c : Cases) {
        if (c.lines && !MultiLine())
            continue;
        SCOPED_TRACE(c.what);
        Start(c.lines ? "ab\ncd\nef" : "ab cd");
        Press(c.before);
        const EditState before = StateOf(edit);
        Press({c.key});
        EXPECT_EQ(StateOf(edit), c.after.value_or(before));
    }
}

// Shift+F10, and the Menu key at its release, open the menu a right click opens: the edit's own
// (Undo | Cut, Copy, Paste, Delete | Select All), or the control's PopupMenu when it has one; a
// key handler that takes the key opens none.
TEST_P(EditKeys, ShiftF10AndTheMenuKeyOpenTheMenuOfARightClick)
{
    ui::TPopupMenu own(form.get());
    auto* item = new ui::TMenuItem(&own);
    item->SetCaption("Own");
    own.Items()->Add(item);
    const Key shiftF10{Qt::Key_F10, Qt::ShiftModifier}, menuKey{Qt::Key_Menu};
    const struct {
        const char* what;
        Key key;
        bool taken, popupMenu;
        size_t editItems;  // of the edit's menu open, 0 for none
    } cases[] = {
        {"Shift+F10", shiftF10, false, false, 8},
        {"the Menu key", menuKey, false, false, 8},
        {"Shift+F10 taken by the control's key handler", shiftF10, true, false, 0},
        {"Shift+F10 with a PopupMenu", shiftF10, false, true, 0},
        {"the Menu key with a PopupMenu", menuKey, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start("ab cd");
        edit->OnKeyDown = [&c](ui::TObject*, uint16_t& key, ui::TShiftState) {
            if (c.taken)
                key = 0;
        };
        edit->SetPopupMenu(c.popupMenu ? &own : nullptr);
        Press({c.key});
        QMenu* open = test::OpenMenu();
        EXPECT_EQ(open ? size_t(open->actions().size()) : 0u, c.editItems + (c.popupMenu ? 1 : 0));
        EXPECT_EQ(test::IsOpen(&own), c.popupMenu);
        EXPECT_EQ(own.PopupComponent(), c.popupMenu ? edit : nullptr);
        EXPECT_TRUE(edit->Focused());
        test::CloseMenus();
        own.SetPopupComponent(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, EditKeys, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<EditKind>& info) { return std::string(info.param.name); });

} // namespace
