// The windows under the right and middle buttons, against the processor simulator: a press of
// either moves no focus to the system's own controls, so a value typed and not yet entered stays
// unsent, while a step button and a fader take the focus at a press of any button, so the value
// goes out first; a press in a window that is not active checks no unit radio button; a middle
// click pastes into no delay edit.
#include "tests/windows/ChartWindowFixture.h"

#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form6.h"
#include "windows/Form7.h"

#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace chart_test;

class MouseButtonsInWindows : public ChartWindowTest {
protected:
    template <class F>
    static F& Opened(F& form)
    {
        form.Show();
        return Activated(form);
    }
};

TEST_F(MouseButtonsInWindows, ARightOrMiddlePressLeavesTheTypedValueUnsentAndTheFocusInItsEdit)
{
    const struct {
        const char* window;
        std::function<ui::TForm&()> open;
        std::function<TFrEdit*()> edit;
        const char* typed;
        std::function<ui::TWinControl*()> pressed;
    } cases[] = {
        {"equaliser, band 6's type box", [this]() -> ui::TForm& { return OpenEqualiser(Output3); },
         [] { return AppWindows().Form8->ChnGainEdit5; }, "5", [] { return AppWindows().Form8->ChnModeBox6; }},
        {"delay, Fahrenheit", [] () -> ui::TForm& { return Opened(*AppWindows().Form6); },
         [] { return AppWindows().Form6->Mus2DelayEdit; }, "3", [] { return AppWindows().Form6->RadioButton2; }},
        {"limiter, output 3's pass box", [] () -> ui::TForm& { return Opened(*AppWindows().Form7); },
         [] { return AppWindows().Form7->Chn2LimitAttackEdit; }, "30",
         [] { return AppWindows().Form7->Chn3LimitSW; }},
        {"main, the device-number box", [this] () -> ui::TForm& { return Activated(app.Main()); },
         [this] { return app.Main().OutEdit2; }, "Sub", [this] { return app.Main().SysIdBox; }},
    };
    for (const ui::TMouseButton button : {ui::mbRight, ui::mbMiddle}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.window) + (button == ui::mbRight ? ", right" : ", middle"));
            ui::TForm& form = c.open();
            TFrEdit* edit = c.edit();
            test::Click(edit);
            edit->SelectAll();
            test::Type(edit, c.typed);
            const size_t mark = Mark();
            ui::TWinControl* pressed = c.pressed();
            const int x = 8, y = pressed->Height() / 2;

            test::Press(pressed, x, y, button);
            EXPECT_EQ(SentSince(mark), std::vector<SimWrite>{});
            EXPECT_EQ(form.ActiveControl(), edit);
            EXPECT_EQ(edit->Text(), c.typed);
            test::Release(pressed, x, y, button);
            test::CloseMenus();
        }
    }
}

// A value typed and not entered, then a press of any button on a step button or a fader: the
// control takes the focus, so the edit left sends the value; then only a left press acts (a step,
// a page toward the press).
TEST_F(MouseButtonsInWindows, APressOfAnyButtonOnAStepButtonOrAFaderSendsTheTypedValueFirst)
{
    const struct {
        const char* what;
        std::function<ui::TForm&()> open;
        TFrEdit* edit;
        const char* typed;
        int code;
        int typedValue, leftValue;  // the processor's value after a press of another button, of the left
        ui::TWinControl* pressed;
    } cases[] = {
        {"delay +", [] () -> ui::TForm& { return Opened(*AppWindows().Form6); }, AppWindows().Form6->Mus2DelayEdit,
         "12", 2 * 256 + 4, 600, 601, AppWindows().Form6->Add1Btn},
        {"delay -", [] () -> ui::TForm& { return Opened(*AppWindows().Form6); }, AppWindows().Form6->Chn2DelayEdit,
         "3", 6 * 256 + 8, 150, 149, AppWindows().Form6->Reduce1Btn},
        {"gain fader", [] () -> ui::TForm& { return Opened(*AppWindows().Form11); },
         AppWindows().Form11->Chn1GainEdit, "6", 5 * 256 + 9, 460, 465, AppWindows().Form11->Chn1GainBar},
    };
    for (const ui::TMouseButton button : {ui::mbLeft, ui::mbRight, ui::mbMiddle}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", button " + std::to_string(button));
            ui::TForm& form = c.open();
            test::Click(c.edit);
            c.edit->SelectAll();
            test::Type(c.edit, c.typed);
            const size_t mark = Mark();

            // Above the fader's thumb, wherever the typed value puts it: a page up at a left press.
            test::Press(c.pressed, c.pressed->Width() / 2, 6, button);
            test::Release(c.pressed, c.pressed->Width() / 2, 6, button);
            const int expected = button == ui::mbLeft ? c.leftValue : c.typedValue;
            const std::vector<SimWrite> sent = SentSince(mark);
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back(), (SimWrite{c.code, expected}));
            EXPECT_EQ(Held(c.code), expected);
            EXPECT_EQ(form.ActiveControl(), c.pressed);
        }
    }
}

TEST_F(MouseButtonsInWindows, APressOnAUnitInTheDelayWindowWhileAnotherWindowIsActiveChecksNothing)
{
    TForm6& delay = Opened(*AppWindows().Form6);
    ui::TRadioButton* fahrenheit = delay.RadioButton2;
    ASSERT_TRUE(delay.RadioButton1->Checked());
    const std::string temperature = delay.TempEdit->Text();
    const struct {
        const char* gesture;
        std::function<void()> act;
    } gestures[] = {
        {"right click", [&] { test::Click(fahrenheit, 8, 10, ui::mbRight); }},
        {"middle click", [&] { test::Click(fahrenheit, 8, 10, ui::mbMiddle); }},
        {"left press released beside",
         [&] {
             test::Press(fahrenheit, 8, 10);
             test::Release(fahrenheit, 8, -40);
         }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.gesture);
        Activated(app.Main());
        g.act();
        EXPECT_FALSE(fahrenheit->Checked());
        EXPECT_EQ(delay.TempEdit->Text(), temperature);
    }
}

// A middle click at the left end of the focused delay edit, its text selected, and at the left end
// of input D's delay: no text changes, the selection stays, and no delay is sent, also once another
// edit is clicked.
TEST_F(MouseButtonsInWindows, AMiddleClickInADelayEditPastesNothing)
{
    TForm6& delay = Opened(*AppWindows().Form6);
    test::Click(delay.Chn4DelayEdit);
    delay.Chn4DelayEdit->SelectAll();
    const std::string selected = delay.Chn4DelayEdit->Text();
    const std::string inputD = delay.Mus4DelayEdit->Text();
    const size_t mark = Mark();

    for (TFrEdit* clicked : {delay.Chn4DelayEdit, delay.Mus4DelayEdit})
        test::Click(clicked, 3, clicked->Height() / 2, ui::mbMiddle);
    EXPECT_EQ(delay.Chn4DelayEdit->Text(), selected);
    EXPECT_EQ(delay.Mus4DelayEdit->Text(), inputD);
    EXPECT_EQ(static_cast<QLineEdit*>(delay.Chn4DelayEdit->Widget())->selectedText().toStdString(), selected);
    EXPECT_EQ(delay.ActiveControl(), delay.Chn4DelayEdit);
    test::Click(delay.Mus1DelayEdit);
    const std::vector<SimWrite> sent = SentSince(mark);
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const SimWrite& w) { return w.Code == 4 * 256 + 4; }));
    EXPECT_EQ(delay.Mus4DelayEdit->Text(), inputD);
}

} // namespace
