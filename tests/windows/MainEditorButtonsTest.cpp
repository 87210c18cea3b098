// The main window's 52 editor buttons, clicked as a user clicks them, in every link state with the
// security lock off and on: which window opens and what each sets up there.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/LimiterGraph.h"
#include "link/LinkData.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The five kinds of editor that the buttons open. WindowOf maps each to its window, and the test
// body picks the checks that follow a click by it.
enum class Editor { Gain, Delay, Equaliser, Filter, Limiter };

// The tag's base depends on the editor: gain, delay and equaliser count channels 1 to 12, filter
// counts the outputs as 5 to 12, and limiter counts them as 0 to 7. The checks convert from these
// bases, so a tag means nothing without its editor.
struct EditorButton {
    std::string name;
    Editor editor;
    int tag;
};

// The buttons of the inputs A to D, then of outputs 1 to 8, per editor.
std::vector<EditorButton> EditorButtons()
{
    std::vector<EditorButton> buttons;
    // Tags go up by one along the list, so the order of the names decides which channel a button
    // is expected to select. Moving a name changes the expectations of every name between its old
    // and new place.
    auto add = [&](Editor editor, std::initializer_list<const char*> names, int firstTag) {
        int tag = firstTag;
        for (const char* name : names)
            buttons.push_back({name, editor, tag++});
    };
    add(Editor::Gain,
        {"GainBtn", "SkGlassButton2", "SkGlassButton6", "SkGlassButton10", "SkGlassButton14", "SkGlassButton16",
         "SkGlassButton21", "SkGlassButton25", "SkGlassButton29", "SkGlassButton33", "SkGlassButton37",
         "SkGlassButton41"},
        1);
    add(Editor::Delay,
        {"DelayBtn", "SkGlassButton5", "SkGlassButton9", "SkGlassButton13", "SkGlassButton17", "SkGlassButton20",
         "SkGlassButton24", "SkGlassButton28", "SkGlassButton32", "SkGlassButton36", "SkGlassButton40",
         "SkGlassButton44"},
        1);
    add(Editor::Equaliser,
        {"GEQBtn", "SkGlassButton3", "SkGlassButton7", "SkGlassButton11", "PEQBtn", "SkGlassButton18",
         "SkGlassButton22", "SkGlassButton26", "SkGlassButton30", "SkGlassButton34", "SkGlassButton38",
         "SkGlassButton42"},
        1);
    // Filter and limiter have eight buttons each, for the outputs alone. Output 1 is 5 here
    // because the four inputs come first, but 0 in the limiter list.
    add(Editor::Filter,
        {"HLPBtn1", "SkGlassButton4", "SkGlassButton8", "SkGlassButton12", "SkGlassButton15", "SkGlassButton45",
         "SkGlassButton46", "SkGlassButton47"},
        5);
    add(Editor::Limiter,
        {"LimitBtn", "SkGlassButton19", "SkGlassButton23", "SkGlassButton27", "SkGlassButton31", "SkGlassButton35",
         "SkGlassButton39", "SkGlassButton43"},
        0);
    return buttons;
}

const char* WindowOf(Editor editor)
{
    switch (editor) {
    case Editor::Gain:
        return "Form11";
    case Editor::Delay:
        return "Form6";
    case Editor::Equaliser:
        return "Form8";
    case Editor::Filter:
        return "Form2";
    default:
        return "Form7";
    }
}

// Form12 and Form14 belong to none of the buttons. They are listed so that a click that wrongly
// opens one of them fails too.
const char* const EditorWindows[] = {"Form2", "Form6", "Form7", "Form8", "Form11", "Form12", "Form14"};

// The order matters: PrintTo uses the value as an index into its array of names.
enum class LinkCase { Offline, Present, Linked };

struct StateCase {
    bool locked;
    LinkCase link;
};

// GoogleTest finds this function by its name and argument type, and PrintToStringParamName builds
// the test names from it, such as LockOnPresent. The text must therefore stay unique per case and
// free of spaces and punctuation.
void PrintTo(const StateCase& state, std::ostream* os)
{
    const char* link[] = {"Offline", "Present", "Linked"};
    *os << (state.locked ? "LockOn" : "LockOff") << link[int(state.link)];
}

class MainEditorButtons : public ::testing::TestWithParam<StateCase> {
protected:
    void SetUp() override
    {
        if (GetParam().link == LinkCase::Present)
            app.PresentUsb();
        if (GetParam().link == LinkCase::Linked) {
            ASSERT_TRUE(app.LinkUsb());
        }
        app.Find<TFrComboBox>("Form12", "SysLockBox")->SetItemIndex(GetParam().locked ? 1 : 0);
        // The capture copies the installed hook before the assignment replaces it, so the wrapper
        // records the channel and then runs the real refresh instead of calling itself.
        ModelHook().RefreshFromParams = [this, refresh = ModelHook().RefreshFromParams](int channel) {
            refreshes.push_back(channel);
            refresh(channel);
        };
    }

    // The lock refuses a click when a device is present as well as when it is linked; offline it
    // has no effect.
    bool Allowed() const { return !GetParam().locked || GetParam().link == LinkCase::Offline; }

    // Clicks the button with every editor window closed; checks the window it opens (if any) and
    // the lock's message.
    void ClickOpening(const EditorButton& b)
    {
        // Hiding them all first means that a window visible afterwards was opened by this click
        // and not by an earlier button.
        for (const char* name : EditorWindows)
            WindowNamed(name)->Hide();
        app.Dialogs.ClearCalls();
        refreshes.clear();
        test::Click(app.Find("Form1", b.name));
        for (const char* name : EditorWindows)
            EXPECT_EQ(WindowNamed(name)->Visible(), Allowed() && name == std::string(WindowOf(b.editor))) << name;
        // The message is expected only when linked: with a device merely present, the lock refuses
        // without a word. Comparing the whole list of calls also catches a dialog nobody expected.
        std::vector<test::DialogCall> lockMessage;
        if (GetParam().locked && GetParam().link == LinkCase::Linked)
            lockMessage.push_back({test::DialogKind::MessageBox, "information", "System Security is Locked!"});
        EXPECT_EQ(app.Dialogs.Calls(), lockMessage);
    }

    void CheckEqualiser(const EditorButton& b)
    {
        ParamModel& m = Model();
        if (!Allowed()) {
            // No equaliser click gets through in a refused state, so the selection is still on
            // channel 5, output 1, for all twelve buttons.
            EXPECT_EQ(m.SelectedEqChannel, 5);
            EXPECT_TRUE(refreshes.empty());
            return;
        }
        EXPECT_EQ(m.SelectedEqChannel, b.tag);
        EXPECT_EQ(m.LastShownChannel, b.tag);
        // Neighbouring equaliser buttons have different tags, so the first click on each is a
        // change of channel and must refresh exactly once.
        EXPECT_EQ(refreshes, std::vector<int>{b.tag});
        // Tag 3 gives "Input-C" and tag 7 gives "Output-3".
        const std::string title = b.tag <= 4 ? std::string("Input-") + char('A' + b.tag - 1)
                                             : "Output-" + std::to_string(b.tag - 4);
        EXPECT_EQ(app.Find("Form8", "EQFormLabel")->Caption(), title);
        // The selected channel's label is the one drawn opaque. Labels are indexed from 0, so tag
        // 7 expects index 6 to be opaque and the other eleven transparent.
        for (int c = 0; c < EqChannelCount; ++c) {
            auto* label = dynamic_cast<ui::TCustomLabel*>(ControlTables().EqChannelLabels[c]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Transparent(), c != b.tag - 1) << "label of channel " << c + 1;
        }
        EXPECT_TRUE(AppWindows().Form8->Timer1->Enabled());
        // The channel shown already is not refreshed again.
        ClickOpening(b);
        // ClickOpening emptied the list before its click, so anything in it now would come from
        // the second click alone.
        EXPECT_TRUE(refreshes.empty());
        EXPECT_EQ(m.SelectedEqChannel, b.tag);
    }

    // boxClicks is the running total since the test began, so once a handler has run, the checks
    // of all later filter buttons fail as well.
    void CheckFilter(const EditorButton& b, int boxClicks)
    {
        TForm2& xo = *AppWindows().Form2;
        EXPECT_EQ(boxClicks, 0) << "the visibility boxes' handler ran";
        if (!Allowed()) {
            EXPECT_FALSE(xo.Timer1->Enabled());
            return;
        }
        // Tag 5, output 1, becomes index 0, the base of the tables compared below.
        const int shown = b.tag - 5;
        for (int k = 0; k < 8; ++k) {
            auto* box = dynamic_cast<ui::TCheckBox*>(ControlTables().CrossoverVisibilityBoxes[k]);
            EXPECT_EQ(box->Checked(), k == shown) << "output " << k + 1;
            // The box of the output on show is checked but disabled, so the user cannot uncheck
            // it; the other seven stay available.
            EXPECT_EQ(box->Enabled(), k != shown) << "output " << k + 1;
            EXPECT_EQ(ControlTables().CrossoverGroups[k]->Enabled(), k == shown) << "output " << k + 1;
            EXPECT_EQ(CurveArrays().XoCurveVisible[k], k == shown ? 1 : 0) << "output " << k + 1;
            // Each output owns two neighbouring markers: output 3, at k = 2, has markers 4 and 5.
            for (int m : {2 * k, 2 * k + 1})
                EXPECT_EQ(ChartFrame().XoChart.Markers[m]->Visible(), k == shown) << "marker " << m;
        }
        // Two bases are kept side by side: the label's tag holds the channel number, 5 to 12, and
        // CurrentXoOutput the index, 0 to 7.
        EXPECT_EQ(xo.EQVisibleLabel->Tag(), b.tag);
        EXPECT_EQ(CurveArrays().CurrentXoOutput, shown);
        EXPECT_TRUE(xo.Timer1->Enabled());
    }

    void CheckLimiter(const EditorButton& b)
    {
        TForm7& limiter = *AppWindows().Form7;
        if (!Allowed()) {
            // A refused click must leave the radio buttons as they were, with the eighth checked.
            EXPECT_TRUE(limiter.FrRadioButton8->Checked());
            return;
        }
        TFrRadioButton* radios[8] = {limiter.FrRadioButton1, limiter.FrRadioButton2, limiter.FrRadioButton3,
                                     limiter.FrRadioButton4, limiter.FrRadioButton5, limiter.FrRadioButton6,
                                     limiter.FrRadioButton7, limiter.FrRadioButton8};
        for (int o = 0; o < 8; ++o)
            EXPECT_EQ(radios[o]->Checked(), o == b.tag) << "radio button " << o + 1;
        EXPECT_EQ(limiter.TitleCaptionText->Caption(), "Out " + std::to_string(b.tag + 1));
        // For tag 2 the caption is "Out 3" and the channel is 7, because outputs follow the four
        // inputs in the channel numbers.
        EXPECT_EQ(LimiterGraph().CurrentLimiterChannel, 5 + b.tag);
        EXPECT_EQ(ControlTables().ActiveEdit, limiter.ActiveLimiterEdit);
    }

    // GoogleTest builds a new fixture for each state, but the 52 buttons of one state share this
    // editor, so what one click leaves behind is there for the next.
    SimEditor app;
    std::vector<int> refreshes;
};

TEST_P(MainEditorButtons, OpenTheirWindowOnTheirChannelWhenTheLockAllows)
{
    // The visibility boxes' own handler must not run while the filter buttons set the boxes.
    int boxClicks = 0;
    // Counting handlers replace the boxes' own. A filter button that set the boxes in a way that
    // fires OnClick would raise the count.
    for (ui::TControl* box : ControlTables().CrossoverVisibilityBoxes)
        box->OnClick = [&boxClicks](ui::TObject*) { ++boxClicks; };
    TForm6& delay = *AppWindows().Form6;
    TForm7& limiter = *AppWindows().Form7;

    for (const EditorButton& b : EditorButtons()) {
        SCOPED_TRACE(b.name);
        // The delay and limiter windows' last active edits, not active now, with texts of their own.
        delay.ActiveDelayEdit = delay.Chn3DelayEdit;
        limiter.ActiveLimiterEdit = limiter.Chn2LimitAttackEdit;
        // The placeholder and a known text are put back before each button, so a refused click can
        // be seen to change neither and an allowed one cannot pass on what the previous button
        // left.
        ControlTables().ActiveEdit = ControlTables().Example;
        Model().LastEditText = "5.00ms";
        ClickOpening(b);
        switch (b.editor) {
        case Editor::Equaliser:
            CheckEqualiser(b);
            break;
        case Editor::Filter:
            CheckFilter(b, boxClicks);
            break;
        case Editor::Limiter:
            CheckLimiter(b);
            break;
        // Gain buttons have no check beyond the window and the message; delay buttons get theirs
        // below, shared with the limiter.
        default:
            break;
        }
        if (b.editor == Editor::Delay || b.editor == Editor::Limiter) {
            ui::TControl* edit = b.editor == Editor::Delay ? static_cast<ui::TControl*>(delay.ActiveDelayEdit)
                                                           : limiter.ActiveLimiterEdit;
            EXPECT_EQ(ControlTables().ActiveEdit, Allowed() ? edit : ControlTables().Example);
            EXPECT_EQ(Model().LastEditText, Allowed() ? edit->Text() : "5.00ms");
        }
    }
}

// Both lock settings are crossed with the three link states, six cases in all.
INSTANTIATE_TEST_SUITE_P(LockAndLink, MainEditorButtons,
                         ::testing::Values(StateCase{false, LinkCase::Offline}, StateCase{false, LinkCase::Present},
                                           StateCase{false, LinkCase::Linked}, StateCase{true, LinkCase::Offline},
                                           StateCase{true, LinkCase::Present}, StateCase{true, LinkCase::Linked}),
                         ::testing::PrintToStringParamName());

// Making an edit active takes the text of the value it holds as the one to bring back, whatever
// it shows (a text pasted in); making it active again keeps what is to be brought back now.
TEST(ActiveEditRoutine, TakesTheTextOfTheValueOfAnEditThatBecomesActive)
{
    SimEditor app;
    TFrEdit* gain = app.Find<TFrEdit>("Form11", "Chn1GainEdit");
    TFrEdit* delay = app.Find<TFrEdit>("Form6", "Chn1DelayEdit");
    Model().ShownParams[5][OutGain] = 370;   // -3.0 dB
    Model().ShownParams[5][OutDelay] = 250;  // 5.00 ms
    // Neither text is a valid value, so the strings expected below can only come from ShownParams.
    gain->SetText("abc");
    delay->SetText("-");
    SetActiveEdit(delay);
    EXPECT_EQ(Model().LastEditText, "5.00ms");
    SetActiveEdit(gain);
    EXPECT_EQ(ControlTables().ActiveEdit, gain);
    EXPECT_EQ(Model().LastEditText, "-3.0dB");
    // This differs from the -3.0dB that the stored 370 gives, so a second activation that read the
    // value again would be noticed.
    Model().LastEditText = "-2.5dB";  // applied since
    SetActiveEdit(gain);
    EXPECT_EQ(Model().LastEditText, "-2.5dB");
    SetActiveEdit(ControlTables().Example);  // the placeholder stands for no edit
    EXPECT_EQ(ControlTables().ActiveEdit, ControlTables().Example);
    EXPECT_EQ(Model().LastEditText, "-2.5dB");
}

} // namespace
