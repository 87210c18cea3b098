// Glass buttons, faders and bitmap buttons worked from the keyboard, and a press on a button that
// takes the focus from an edit, against the processor simulator: Tab reaches them, Space and Enter
// click a focused button, a focused fader takes its keys, and the edit left applies its value
// before the button acts.
#include "tests/windows/ChannelWindowFixture.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <string>
#include <vector>

namespace {

using namespace channel_test;

class KeyboardReach : public ChannelWindowFixture {
protected:
    // Tab with its character, or Shift+Tab (Backtab, which types none), as the window system
    // gives them.
    static void Tab(ui::TForm& form, bool forward = true)
    {
        if (forward)
            test::WindowKey(&form, Qt::Key_Tab, Qt::NoModifier, "\t");
        else
            test::WindowKey(&form, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    static void Space(ui::TForm& form) { test::WindowKey(&form, Qt::Key_Space, Qt::NoModifier, " "); }
    static void Enter(ui::TForm& form) { test::WindowKey(&form, Qt::Key_Return, Qt::NoModifier, "\r"); }
};

// Tab from output name 1 reaches output 2's MUTE (the next control placed); Space mutes it and
// Enter unmutes it, one frame each.
TEST_F(KeyboardReach, TabFromAnOutputNameReachesAMuteThatSpaceAndEnterClick)
{
    TForm1& main = app.Main();
    constexpr int Output2Mute = 6 * 256 + 6;
    Open(main);
    ClickIn(main.OutEdit1);
    Tab(main);
    ASSERT_TRUE(main.Chn2OutMuteBtn->Focused());
    const bool down = main.Chn2OutMuteBtn->Down();
    size_t mark = Settled();
    Space(main);
    EXPECT_EQ(WritesOf(Output2Mute, mark), (std::vector<SimWrite>{{Output2Mute, down ? 0 : 1}}));
    mark = Settled();
    Enter(main);
    EXPECT_EQ(WritesOf(Output2Mute, mark), (std::vector<SimWrite>{{Output2Mute, down ? 1 : 0}}));
    EXPECT_EQ(main.Chn2OutMuteBtn->Down(), down);
}

// Output 1's fader, reached by Shift+Tab from its gain edit (the fader was placed just before it),
// set to 160: each key moves it as a vertical bar's keys do and sends the new gain.
TEST_F(KeyboardReach, AFocusedFaderTakesItsKeysAndSendsEachChange)
{
    TForm11& gain = *AppWindows().Form11;
    constexpr int Output1Gain = 5 * 256 + 9;
    Open(gain);
    ClickIn(gain.Chn1GainEdit);
    Tab(gain, false);
    ASSERT_TRUE(gain.Chn1GainBar->Focused());
    gain.Chn1GainBar->SetPosition(160);
    const struct {
        const char* what;
        int key;
        int position;
    } steps[] = {
        {"Up", Qt::Key_Up, 161},          {"Right", Qt::Key_Right, 162},     {"Down", Qt::Key_Down, 161},
        {"Left", Qt::Key_Left, 160},      {"Page Up", Qt::Key_PageUp, 165},  {"Page Down", Qt::Key_PageDown, 160},
        {"Home: the top", Qt::Key_Home, 550}, {"End: the bottom", Qt::Key_End, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const size_t mark = Settled();
        test::WindowKey(&gain, step.key);
        EXPECT_EQ(gain.Chn1GainBar->Position(), step.position);
        EXPECT_EQ(WritesOf(Output1Gain, mark), (std::vector<SimWrite>{{Output1Gain, step.position}}));
        EXPECT_TRUE(gain.Chn1GainBar->Focused()) << "the fader keeps the arrows";
    }
}

// The equaliser of input A: Shift+Tab from band 1's gain passes EQ Reset and reaches EQ PASS, the
// window's first tab stop; Space and Enter each toggle it once.
TEST_F(KeyboardReach, EqPassByTabAndSpace)
{
    TForm8& eq = *AppWindows().Form8;
    constexpr int InputAPass = 256 + 23;
    test::Click(app.Find("Form1", "GEQBtn"));
    Open(eq);
    ClickIn(eq.ChnGainEdit1);
    Tab(eq, false);
    EXPECT_TRUE(eq.FrBmpButton1->Focused());
    Tab(eq, false);
    ASSERT_TRUE(eq.ChnEQAllPassBtn->Focused());
    const bool passed = eq.EQPassLabel->Visible();
    size_t mark = Settled();
    Space(eq);
    EXPECT_EQ(WritesOf(InputAPass, mark), (std::vector<SimWrite>{{InputAPass, passed ? 0 : 1}}));
    EXPECT_NE(eq.EQPassLabel->Visible(), passed);
    mark = Settled();
    Enter(eq);
    EXPECT_EQ(WritesOf(InputAPass, mark), (std::vector<SimWrite>{{InputAPass, passed ? 1 : 0}}));
    EXPECT_EQ(eq.EQPassLabel->Visible(), passed);
}

// A name typed into output name 1, then a click on a MUTE: the press takes the focus, so the name
// goes out (the edit's exit) before the mute. A right press takes no focus and sends nothing.
TEST_F(KeyboardReach, AClickOnAMuteAppliesTheNameTypedBeforeIt)
{
    TForm1& main = app.Main();
    Open(main);
    ClickIn(main.OutEdit1);
    main.OutEdit1->SelectAll();
    test::WindowType(&main, "Sub");
    size_t mark = Settled();
    test::Click(main.Chn3OutMuteBtn, ui::mbRight);
    EXPECT_TRUE(main.OutEdit1->Focused());
    EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});

    const bool down = main.Chn3OutMuteBtn->Down();
    test::Click(main.Chn3OutMuteBtn);
    EXPECT_TRUE(main.Chn3OutMuteBtn->Focused());
    EXPECT_EQ(WritesSince(mark),
              (std::vector<SimWrite>{{SubName, OutputNameEntry}, {7 * 256 + 6, down ? 0 : 1}}));
}

// Delete and Shift+Delete are editing keys (X types DEL with them, which no filter may drop);
// Ctrl+H is the Backspace character, which every value edit's filter keeps. In "-6.5" typed into
// the value edits of each window.
TEST_F(KeyboardReach, DeleteShiftDeleteAndCtrlHEditTheValueEdits)
{
    ui::TForm* windows[] = {AppWindows().Form11, AppWindows().Form6, AppWindows().Form8, AppWindows().Form7};
    const char* editNames[] = {"Chn1GainEdit", "Chn1DelayEdit", "ChnGainEdit1", "Chn1LimitGainEdit"};
    using Key = test::Keystroke;
    const Key home{Qt::Key_Home, Qt::NoModifier, ""}, end{Qt::Key_End, Qt::NoModifier, ""},
        shiftEnd{Qt::Key_End, Qt::ShiftModifier, ""}, del{Qt::Key_Delete, Qt::NoModifier, "\x7f"},
        shiftDel{Qt::Key_Delete, Qt::ShiftModifier, "\x7f"}, ctrlH{Qt::Key_H, Qt::ControlModifier, "\b"};
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* left;
    } cases[] = {
        {"Home, Delete", {home, del}, "6.5"},
        {"Home, Shift+End, Shift+Delete cuts", {home, shiftEnd, shiftDel}, ""},
        {"End, Ctrl+H", {end, ctrlH}, "-6."},
    };
    for (size_t w = 0; w < std::size(windows); ++w) {
        ui::TForm& form = *windows[w];
        auto* edit = dynamic_cast<TFrEdit*>(form.FindComponent(editNames[w]));
        ASSERT_NE(edit, nullptr);
        Open(form);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(editNames[w]) + ": " + c.what);
            ClickIn(edit);
            edit->SelectAll();
            test::WindowType(&form, "-6.5");
            ASSERT_EQ(edit->Text(), "-6.5");
            for (const Key& k : c.keys)
                test::WindowKey(&form, k);
            EXPECT_EQ(edit->Text(), c.left);
            EXPECT_TRUE(edit->Focused());
        }
    }
}

} // namespace
