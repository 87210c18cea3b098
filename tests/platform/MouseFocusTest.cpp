// The focus by mouse as the system gives it: a left press moves it to the control that takes it,
// a press of another button moves it nowhere, and a right click on an edit gives the edit the
// focus and the system edit's menu, whose items act on the edit (Paste as Shift+Insert does).
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RadioButton.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ui;
using Lines = std::vector<std::string>;

// Starts each test with the focus in one edit, whose exit is logged, so a test can tell from both
// the active control and the log whether a press moved the focus.
class MouseFocus : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        // Qt gives a widget the keyboard focus only while its window is active.
        QApplication::setActiveWindow(form->Widget()->window());
        typed = Make<TEdit>(10, 10, 100, 22);
        typed->OnExit = Log("exit");
        test::Focus(typed);
    }
    void TearDown() override
    {
        // An open menu acts on a control of the form, so it is closed before the form goes.
        test::CloseMenus();
        form.reset();
    }

    // A combo box with an inner edit (the framed boxes' style).
    TComboBox* EditBox()
    {
        auto* box = Make<TComboBox>(10, 100, 120, 22);
        box->SetStyle(csDropDown);
        box->Items().Add("PEQ");
        return box;
    }

    TEdit* typed = nullptr;
};

TEST_F(MouseFocus, OnlyALeftPressMovesTheFocusAndAnEditTakesItAtItsRightClick)
{
    const struct {
        const char* name;
        std::function<TWinControl*()> make;
        bool edit;  // takes the focus at a right click, for its menu
    } kinds[] = {
        {"button", [this] { return Make<TButton>(10, 100, 120, 40); }, false},
        {"check box", [this] { return Make<TCheckBox>(10, 100, 120, 40); }, false},
        {"radio button", [this] { return Make<TRadioButton>(10, 100, 120, 40); }, false},
        {"drop-down list",
         [this] {
             auto* box = Make<TComboBox>(10, 100, 120, 22);
             box->SetStyle(csDropDownList);
             return box;
         },
         false},
        {"combo box's edit", [this] { return EditBox(); }, true},
        {"edit", [this] { return Make<TEdit>(10, 100, 120, 40); }, true},
        {"memo", [this] { return Make<TMemo>(10, 100, 120, 40); }, true},
    };
    // The right button is tried as a press alone and as a click, since an edit must take the focus
    // only with the release.
    const struct {
        TMouseButton button;
        bool release;  // the click, not the press alone
    } presses[] = {{mbRight, false}, {mbRight, true}, {mbMiddle, false}, {mbMiddle, true}, {mbLeft, false}};
    for (const auto& kind : kinds) {
        for (const auto& p : presses) {
            SCOPED_TRACE(std::string(kind.name) + ", button " + std::to_string(p.button) + (p.release ? " click" : " press"));
            TWinControl* pressed = kind.make();
            // Puts the focus back before the log is cleared, so that the log holds only what the
            // press below causes.
            test::Focus(typed);
            log.clear();
            const int x = 20, y = 10;  // in the text of an edit, in a box's edit
            test::Press(pressed, x, y, p.button);
            if (p.release)
                test::Release(pressed, x, y, p.button);
            // For a memo, a right press leaves the focus in typed, while a right click moves it,
            // logs one exit and opens the menu. For a button, the same right click does none of
            // these.
            const bool moves = p.button == mbLeft || (p.button == mbRight && p.release && kind.edit);
            EXPECT_EQ(form->ActiveControl(), moves ? pressed : static_cast<TWinControl*>(typed));
            EXPECT_EQ(log, moves ? Lines{"exit"} : Lines{});
            EXPECT_EQ(test::OpenMenu() != nullptr, p.button == mbRight && p.release && kind.edit);
            // Ends a press that was checked on its own, so no button stays held into the next
            // case. On an edit this late right release completes a click, which is why the menus
            // are closed after it and before the control is deleted.
            if (!p.release)
                test::Release(pressed, x, y, p.button);
            test::CloseMenus();
            delete pressed;
        }
    }
}

// The menu's items, "-" for a separator, each with "(off)" when disabled.
std::vector<std::string> Items(QMenu* menu)
{
    std::vector<std::string> items;
    // No menu gives an empty list, so a comparison with the expected items fails instead of
    // crashing.
    if (!menu)
        return items;
    for (QAction* a : menu->actions())
        items.push_back(a->isSeparator() ? "-" : a->text().toStdString() + (a->isEnabled() ? "" : " (off)"));
    return items;
}

// The open menu's item with the text; none when no menu is open.
QAction* Item(const std::string& text)
{
    QMenu* menu = test::OpenMenu();
    for (QAction* a : menu ? menu->actions() : QList<QAction*>())
        if (a->text().toStdString() == text)
            return a;
    // Records the failure without stopping the test; callers have to check for the null that
    // follows.
    ADD_FAILURE() << "no item " << text;
    return nullptr;
}

// Acts on the menu that is already open, so a click has to open it first. A missing item has been
// reported by Item and is skipped here.
void Choose(const std::string& item)
{
    if (QAction* a = Item(item))
        test::Choose(a);
}

// One edit goes through all the situations, so each round sets text, read-only state, password
// character and clipboard anew. Undo depends on typing, Paste on clipboard text and a writable
// edit, and Cut, Copy and Delete on a selection; a password character turns off Cut and Copy but
// leaves Delete.
TEST_F(MouseFocus, TheEditsMenuEnablesItsItemsAsTheSystemsDoes)
{
    using Items_ = std::vector<std::string>;
    const struct {
        const char* situation;
        const char* text;
        bool select, readOnly, password, clipboard, typedBefore;
        Items_ items;
    } cases[] = {
        {"empty, clipboard empty", "", false, false, false, false, false,
         {"&Undo (off)", "-", "Cu&t (off)", "&Copy (off)", "&Paste (off)", "Delete (off)", "-", "Select All (off)"}},
        {"text, clipboard text", "abc", false, false, false, true, false,
         {"&Undo (off)", "-", "Cu&t (off)", "&Copy (off)", "&Paste", "Delete (off)", "-", "Select All"}},
        {"selection", "abc", true, false, false, false, false,
         {"&Undo (off)", "-", "Cu&t", "&Copy", "&Paste (off)", "Delete", "-", "Select All"}},
        {"typed", "", false, false, false, false, true,
         {"&Undo", "-", "Cu&t (off)", "&Copy (off)", "&Paste (off)", "Delete (off)", "-", "Select All"}},
        {"read-only with a selection", "abc", true, true, false, true, false,
         {"&Undo (off)", "-", "Cu&t (off)", "&Copy", "&Paste (off)", "Delete (off)", "-", "Select All"}},
        {"password with a selection", "123456", true, false, true, true, false,
         {"&Undo (off)", "-", "Cu&t (off)", "&Copy (off)", "&Paste", "Delete", "-", "Select All"}},
    };
    auto* edit = Make<TEdit>(10, 100, 120, 22);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        QApplication::clipboard()->setText(c.clipboard ? "pasted" : "");
        // Lifted first, because the round before may have left the edit read-only and the typing
        // below needs it writable. The case's own setting follows after the typing.
        edit->SetReadOnly(false);
        edit->SetText(c.text);  // no undo of its own
        // The typed 7 gives the edit something to undo and also makes it non-empty, which is why
        // Select All is enabled in that case although its text is "".
        if (c.typedBefore)
            test::Type(edit, "7");
        edit->SetReadOnly(c.readOnly);
        edit->SetPasswordChar(c.password ? '*' : 0);
        // Moves the focus away, so that the right click has to bring it to the edit. The selection
        // made next must survive that click, or Cut and Copy would be off.
        test::Focus(typed);
        if (c.select)
            edit->SelectAll();
        test::Click(edit, mbRight);
        EXPECT_EQ(Items(test::OpenMenu()), c.items);
        EXPECT_TRUE(edit->Focused());
        test::CloseMenus();
    }
}

// The steps build on each other: every item is chosen through a new right click, and the text,
// selection and clipboard left by one are what the next works on.
TEST_F(MouseFocus, TheEditsMenuActsOnTheEditAndPastesAsShiftInsertDoes)
{
    auto* edit = Make<TEdit>(10, 100, 120, 22);
    std::vector<uint16_t> keys;
    bool refusePaste = false;
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
        // Noted before any refusal, so a refused paste is recorded too. Setting the key to 0 tells
        // the control that it has been dealt with.
        keys.push_back(key);
        if (refusePaste && key == VK_INSERT && (shift & ssShift))
            key = 0;
    };
    const auto choose = [&](const std::string& item) {
        test::Click(edit, mbRight);
        Choose(item);
    };
    // Differs from the edit's text, so finding "abc" on the clipboard later proves that Cut wrote
    // it.
    QApplication::clipboard()->setText("xy");
    edit->SetText("abc");
    edit->SelectAll();
    choose("Cu&t");
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "abc");
    choose("&Undo");
    EXPECT_EQ(edit->Text(), "abc");
    // The selection made here has to outlast two more right clicks, as both Copy and Delete work
    // on it.
    choose("Select All");
    choose("&Copy");
    choose("Delete");
    EXPECT_EQ(edit->Text(), "");
    choose("&Paste");
    EXPECT_EQ(edit->Text(), "abc");
    // A single entry also shows that Cut, Undo, Select All, Copy and Delete sent no key through
    // the handler.
    EXPECT_EQ(keys, std::vector<uint16_t>{VK_INSERT}) << "the paste took the key's way";
    refusePaste = true;
    choose("&Paste");
    EXPECT_EQ(edit->Text(), "abc") << "the control's key handling refused it";

    // The memo and the combo box's edit have the same menu.
    auto* memo = Make<TMemo>(150, 100, 120, 60);
    memo->SetText("line");
    test::Click(memo, mbRight);
    // Six items and two separators.
    EXPECT_EQ(Items(test::OpenMenu()).size(), 8u);
    Choose("Select All");
    test::Click(memo, mbRight);
    Choose("Delete");
    EXPECT_EQ(memo->Text(), "");
    TComboBox* box = EditBox();
    test::Click(box, 20, 10, mbRight);
    EXPECT_TRUE(box->Focused());
    // The clipboard still holds the "abc" copied from the edit; the memo's Delete did not replace
    // it.
    Choose("&Paste");
    EXPECT_EQ(box->Text(), "abc");
}

} // namespace
