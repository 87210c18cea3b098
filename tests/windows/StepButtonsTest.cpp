// The step buttons of the delay and limiter windows, with the keys and the wheel that act as them,
// against the processor simulator in virtual time: a click steps once; a press held down repeats
// after 150 ms and then 10 ms sooner each time down to every 30 ms, and steps once more with the
// click at the release; the first press after start does not repeat; a step button acts on its own
// window's edit only; the wheel steps on exact notches only; Tab keeps the focus where it is.
#include "tests/windows/ChannelWindowFixture.h"

#include "graphs/LimiterGraph.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Dialogs.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace channel_test;

constexpr int Output3Delay = 7 * 256 + 8;       // 10.00 ms at the start of each test
constexpr int Output2Threshold = 6 * 256 + 14;  // 20 (-5 dBu) at the start of each test

// One window's step buttons and the edit they step in a test.
struct Window {
    const char* name;
    ui::TForm* form;
    TFrBmpButton *add, *reduce;
    TFrEdit* edit;
    int code;
    std::function<std::string(int)> textOf;  // the edit's text for a device value
};

class StepButtons : public ChannelWindowFixture {
protected:
    void Prepare(ProcessorSim& sim) override
    {
        sim.Params[7][8] = 500;
        sim.Params[6][14] = 20;
        sim.Params[6][15] = 6;  // ratio 2.4: the graph changes with the threshold
    }

    std::vector<Window> Windows()
    {
        auto delayText = [](int v) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2fms", v / 50.0);
            return std::string(text);
        };
        auto thresholdText = [](int v) { return std::to_string(v - 25) + ".0dB"; };
        return {{"delay", &delay, delay.Add1Btn, delay.Reduce1Btn, delay.Chn3DelayEdit, Output3Delay, delayText},
                {"limiter", &limiter, limiter.Add1Btn, limiter.Reduce1Btn, limiter.Chn2LimitGainEdit,
                 Output2Threshold, thresholdText}};
    }

    int Value(const Window& w) const { return Model().DevParams[w.code / 256][w.code % 256]; }

    TForm6& delay = *AppWindows().Form6;
    TForm7& limiter = *AppWindows().Form7;
};

// The tick times of a press held for 1000 ms, from the press: 150, then 140, 130, ... ms apart.
std::vector<int> TickTimes()
{
    std::vector<int> times;
    for (int t = 150, interval = 140; t < 1000; t += interval, interval = std::max(30, interval - 10))
        times.push_back(t);
    return times;
}

TEST_F(StepButtons, AHeldButtonRepeatsFasterAndFasterAndStepsOnceMoreAtTheRelease)
{
    ASSERT_EQ(TickTimes(), (std::vector<int>{150, 290, 420, 540, 650, 750, 840, 920, 990}));
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        Open(*w.form);
        ClickIn(w.edit);
        const int start = Value(w);

        // The first press after start steps once, at the click, however long it is held.
        test::Press(w.add, 5, 5);
        app.Advance(1000);
        EXPECT_EQ(Value(w), start);
        test::Release(w.add, 5, 5);
        EXPECT_EQ(Value(w), start + 1);
        test::Click(w.reduce);
        ASSERT_EQ(Value(w), start);

        // From then on a press held repeats; the graph waits for the click at the release.
        const int knee = limiter.PImage1->Left();
        test::Press(w.add, 5, 5);
        int elapsed = 0, steps = 0;
        for (int t : TickTimes()) {
            app.Advance(t - 1 - elapsed);
            EXPECT_EQ(Value(w), start + steps) << "before the tick at " << t;
            app.Advance(1);
            elapsed = t;
            EXPECT_EQ(Value(w), start + ++steps) << "at " << t;
            EXPECT_EQ(w.edit->Text(), w.textOf(start + steps));
            EXPECT_EQ(limiter.PImage1->Left(), knee);
        }
        app.Advance(1000 - elapsed);
        test::Release(w.add, 5, 5);
        EXPECT_EQ(Value(w), start + 10);
        const size_t mark = Settled();
        EXPECT_EQ(app.Sim.Params[w.code / 256][w.code % 256], start + 10);
        app.Advance(1000);
        EXPECT_EQ(app.Writes(mark), std::vector<SimWrite>{});  // the repeat stopped
        if (&limiter == w.form) {
            EXPECT_GT(limiter.PImage1->Left(), knee);
        }

        // A release away from the button stops the repeat without a click.
        test::Press(w.reduce, 5, 5);
        app.Advance(300);
        test::Release(w.reduce, -40, 60);
        app.Advance(1000);
        EXPECT_EQ(Value(w), start + 8);
    }
    EXPECT_EQ(delay.Chn3DelayEdit->Text(), "10.16ms");
}

TEST_F(StepButtons, HeldStepButtonsNeverChangeAParameterOfAnotherEdit)
{
    TFrEdit* equaliserGain = AppWindows().Form8->ChnGainEdit1;
    const struct {
        const char* what;
        std::function<void()> before;
        Window window;
    } cases[] = {
        {"limiter, after the equaliser's edit became the active edit",
         [&] { SetActiveEdit(equaliserGain); }, Windows()[1]},
        {"delay, after typing a temperature",
         [&] {
             Open(delay);
             ClickIn(delay.Chn3DelayEdit);
             TypeValue(delay.TempEdit, "12", Commit::Enter, nullptr);
         },
         Windows()[0]},
        {"delay, after typing a temperature and the equaliser's edit became the active edit",
         [&] {
             Open(delay);
             TypeValue(delay.TempEdit, "12", Commit::Enter, nullptr);
             SetActiveEdit(equaliserGain);
         },
         Windows()[0]},
        {"limiter, after a press on an output's radio button",
         [&] {
             Open(limiter);
             ClickIn(limiter.Chn2LimitGainEdit);
             Select(limiter.FrRadioButton5);
         },
         Windows()[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        const std::string equaliserText = equaliserGain->Text();
        const size_t mark = Settled();
        for (TFrBmpButton* button : {c.window.add, c.window.reduce}) {
            test::Click(button);
            test::Press(button, 5, 5);
            app.Advance(1000);
            test::Release(button, 5, 5);
        }
        EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
        EXPECT_EQ(equaliserGain->Text(), equaliserText);
    }
}

// The repeat a press starts ends with that press, whichever button it was and however the press
// ends: released on the button or away from it, or cancelled (the button or its window disabled,
// the window hidden or no longer active, a box shown).
TEST_F(StepButtons, TheRepeatEndsWithThePressThatStartedIt)
{
    const struct {
        const char* what;
        std::function<void(const Window&, TFrBmpButton*, ui::TMouseButton)> end;
        std::function<void(const Window&)> after;  // puts the window back
    } ends[] = {
        {"released on the button",
         [](const Window&, TFrBmpButton* held, ui::TMouseButton b) { test::Release(held, 5, 5, b); }, {}},
        {"released over the edit",
         [](const Window& w, TFrBmpButton*, ui::TMouseButton b) { test::Release(w.edit, 5, 5, b); }, {}},
        {"released beside the window",
         [](const Window&, TFrBmpButton* held, ui::TMouseButton b) {
             test::Release(held, -held->Left() - 30, 5, b);
         },
         {}},
        {"button disabled", [](const Window&, TFrBmpButton* held, ui::TMouseButton) { held->SetEnabled(false); },
         [](const Window& w) {
             w.add->SetEnabled(true);
             w.reduce->SetEnabled(true);
         }},
        {"window disabled", [](const Window& w, TFrBmpButton*, ui::TMouseButton) { w.form->SetEnabled(false); },
         [](const Window& w) { w.form->SetEnabled(true); }},
        {"window hidden", [](const Window& w, TFrBmpButton*, ui::TMouseButton) { w.form->Hide(); }, {}},
        {"another window active",
         [this](const Window& w, TFrBmpButton*, ui::TMouseButton) {
             Open(&delay == w.form ? static_cast<ui::TForm&>(limiter) : static_cast<ui::TForm&>(delay));
         },
         {}},
        {"a box shown",
         [](const Window&, TFrBmpButton*, ui::TMouseButton) { ui::Dialogs().MessageBox("Note", "Shown"); }, {}},
    };
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        const int start = Value(w);
        for (const auto& e : ends) {
            for (const ui::TMouseButton button : {ui::mbLeft, ui::mbRight, ui::mbMiddle}) {
                SCOPED_TRACE(testing::Message() << e.what << ", button " << button);
                TFrBmpButton* held = Value(w) > start ? w.reduce : w.add;
                Open(*w.form);
                ClickIn(w.edit);
                test::Click(held);  // a release before: this press repeats
                const int before = Value(w);
                test::Press(held, 5, 5, button);
                app.Advance(300);
                ASSERT_NE(Value(w), before) << "repeating";
                e.end(w, held, button);
                if (e.after)
                    e.after(w);
                const size_t mark = Settled();
                const int ended = Value(w);
                app.Advance(1500);
                EXPECT_EQ(app.Writes(mark), std::vector<SimWrite>{});
                EXPECT_EQ(Value(w), ended);
                test::Release(held, 5, 5, button);  // the button comes up in the end, wherever
            }
        }
    }
}

TEST_F(StepButtons, OneWheelNotchStepsAndEveryWheelTurnIsHandled)
{
    const struct {
        int delta;
        int step;
    } turns[] = {{120, +1}, {-120, -1}, {-120, -1}, {40, 0}, {240, 0}, {-240, 0}, {-1, 0}, {120, +1}};
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        Open(*w.form);
        ClickIn(w.edit);
        // Under the mouse: the edit, and a focused control that a wheel could change.
        ui::TWinControl* box = &delay == w.form ? static_cast<ui::TWinControl*>(delay.RadioButton2)
                                                : limiter.Chn4LimitSW;
        for (ui::TWinControl* under : {static_cast<ui::TWinControl*>(w.edit), box}) {
            SCOPED_TRACE(under->Name());
            if (under == box)
                test::Focus(box);
            const bool boxChecked = limiter.Chn4LimitSW->Checked();
            int expected = Value(w);
            for (const auto& t : turns) {
                test::Wheel(under, t.delta);
                expected += t.step;
                EXPECT_EQ(Value(w), expected) << t.delta;
                EXPECT_EQ(w.edit->Text(), w.textOf(expected));
            }
            EXPECT_FALSE(delay.RadioButton2->Checked());
            EXPECT_EQ(limiter.Chn4LimitSW->Checked(), boxChecked);
        }
    }
}

// Every control of both windows that takes the focus keeps it on Tab and Shift+Tab.
TEST_F(StepButtons, TabAndShiftTabLeaveTheFocusWhereItIs)
{
    for (ui::TForm* form : {static_cast<ui::TForm*>(&delay), static_cast<ui::TForm*>(&limiter)}) {
        SCOPED_TRACE(form->Name());
        Open(*form);
        int checked = 0;
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* control = dynamic_cast<ui::TWinControl*>(form->Components(i));
            if (!control || !control->CanFocus() || !(control->Widget()->focusPolicy() & Qt::TabFocus))
                continue;
            SCOPED_TRACE(control->Name());
            test::Focus(control);
            ASSERT_TRUE(control->Focused());
            test::Key(form, Qt::Key_Tab, Qt::NoModifier, "\t");
            EXPECT_TRUE(control->Focused());
            test::Key(form, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(control->Focused());
            ++checked;
        }
        // The radios of either window are one tab stop: the checked one.
        EXPECT_GE(checked, &delay == form ? 14 : 41);
        // Without the window's short-cut handler the same key moves the focus (from a control
        // whose own key filter does not drop it).
        ui::TWinControl* first = &delay == form ? static_cast<ui::TWinControl*>(delay.RadioButton1)
                                                : limiter.Chn1LimitSW;
        test::Focus(first);
        form->OnShortCut = nullptr;
        test::Key(form, Qt::Key_Tab, Qt::NoModifier, "\t");
        EXPECT_FALSE(first->Focused());
    }
}

} // namespace
