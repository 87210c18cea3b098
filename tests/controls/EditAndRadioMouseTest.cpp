// The mouse buttons on radio buttons and edits as the system gives them: a radio button is checked
// by a left click over it or a keyboard focus move onto it, never by a press, whether its window is
// active or not; the middle button changes no edit (no paste, the selection kept), and the control
// still hears it.
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrRadioButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RadioButton.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

class MouseButtons : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        other = std::make_unique<TForm>();
        other->SetClientSize(100, 100);
        other->Show();
        QApplication::setActiveWindow(form->Widget()->window());
    }
    void TearDown() override
    {
        test::CloseMenus();
        form.reset();
        other.reset();
    }

    std::unique_ptr<TForm> other;
};

// A group of two radio buttons of one class, the first checked, and an edit with the focus.
struct RadioGroup {
    TWinControl* first;
    TWinControl* second;
    std::function<bool(TWinControl*)> checked;
};

template <class Radio>
RadioGroup Group(TForm& form)
{
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 10, 100, 22);
    Radio* radios[2];
    for (int i = 0; i < 2; ++i) {
        radios[i] = new Radio(&form);
        radios[i]->SetParent(&form);
        radios[i]->SetBounds(10, 50 + 30 * i, 120, 20);
        radios[i]->SetCaption("Unit");
    }
    radios[0]->SetChecked(true);
    test::Focus(edit);
    return {radios[0], radios[1], [](TWinControl* r) { return static_cast<Radio*>(r)->Checked(); }};
}

TEST_F(MouseButtons, ARadioButtonIsCheckedByALeftClickOverItNeverByAPress)
{
    const struct {
        const char* name;
        std::function<RadioGroup(TForm&)> group;
    } classes[] = {{"platform radio button", Group<TRadioButton>}, {"framed radio button", Group<TFrRadioButton>}};
    const struct {
        const char* gesture;
        std::function<void(TWinControl*)> act;
        bool checks;
    } gestures[] = {
        {"right click", [](TWinControl* r) { test::Click(r, 8, 8, mbRight); }, false},
        {"middle click", [](TWinControl* r) { test::Click(r, 8, 8, mbMiddle); }, false},
        {"left press released beside",
         [](TWinControl* r) {
             test::Press(r, 8, 8);
             test::Release(r, 8, 40);
         },
         false},
        {"left click", [](TWinControl* r) { test::Click(r, 8, 8); }, true},
    };
    for (const bool active : {true, false}) {
        for (const auto& c : classes) {
            for (const auto& g : gestures) {
                SCOPED_TRACE(std::string(c.name) + ", " + g.gesture + (active ? "" : ", window not active"));
                const RadioGroup group = c.group(*form);
                if (!active)
                    QApplication::setActiveWindow(other->Widget()->window());
                g.act(group.second);
                EXPECT_EQ(group.checked(group.second), g.checks);
                EXPECT_EQ(group.checked(group.first), !g.checks);
                QApplication::setActiveWindow(form->Widget()->window());
                delete group.first;
                delete group.second;
            }
        }
    }
}

// The edit's widget that holds the text: a line edit, a combo box's line edit or a text edit.
struct TextWidget {
    QWidget* w;
    QString Selected() const
    {
        if (auto* line = qobject_cast<QLineEdit*>(w))
            return line->selectedText();
        return static_cast<QPlainTextEdit*>(w)->textCursor().selectedText();
    }
    void Select(int from, int length) const
    {
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setSelection(from, length);
            return;
        }
        auto* text = static_cast<QPlainTextEdit*>(w);
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
};

TEST_F(MouseButtons, AMiddleClickInAnEditChangesNothingAndTheControlHearsIt)
{
    const struct {
        const char* name;
        std::function<TWinControl*()> make;
        bool heard;  // the combo box hears no mouse in its edit
    } edits[] = {
        {"edit", [this] { return Make<TEdit>(10, 100, 150, 40); }, true},
        {"framed edit", [this] { return Make<TFrEdit>(10, 100, 150, 40); }, true},
        {"combo box's edit",
         [this] {
             auto* box = Make<TComboBox>(10, 100, 150, 22);
             box->SetStyle(csDropDown);
             return box;
         },
         false},
        {"memo", [this] { return Make<TMemo>(10, 100, 150, 40); }, true},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        TWinControl* edit = e.make();
        edit->SetText("abc def");
        edit->OnMouseDown = LogMouse("down");
        edit->OnMouseUp = LogMouse("up");
        test::Focus(edit);
        QWidget* w = edit->Widget();
        if (auto* box = qobject_cast<QComboBox*>(w))
            w = box->lineEdit();
        const TextWidget text{w};
        text.Select(4, 3);
        const std::string before = edit->Text();
        log.clear();

        test::Click(edit, 6, 8, mbMiddle);
        EXPECT_EQ(edit->Text(), before);
        EXPECT_EQ(text.Selected().toStdString(), "def");
        const std::vector<std::string> heard = e.heard ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{};
        EXPECT_EQ(log, heard);
        delete edit;
    }
}

} // namespace
