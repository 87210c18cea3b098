// Tab, Shift+Tab and the arrows as the user presses them in the windows, against the processor
// simulator: a value typed in an edit goes out when Tab leaves it, as a click elsewhere sends it,
// whatever characters the edit's own filter drops; the delay and limiter windows keep Tab; the
// arrows walk a group of radio buttons, checking each one they reach.
#include "tests/windows/ChannelWindowFixture.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace channel_test;

class DialogKeys : public ChannelWindowFixture {
protected:
    // The control of form that has the focus, by name.
    static std::string Focused(ui::TForm& form)
    {
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<ui::TWinControl*>(form.Components(i)); c && c->Focused())
                return c->Name();
        return "nothing";
    }

    // Tab with its character, or Shift+Tab (Backtab, which types none), as the window system
    // gives them.
    static void Key(ui::TForm& form, int key)
    {
        if (key == Qt::Key_Backtab)
            test::WindowKey(&form, key, Qt::ShiftModifier);
        else
            test::WindowKey(&form, key, Qt::NoModifier, "\t");
    }
};

// The equaliser shows input A (row 1), opened by its button in the main window; the crossover
// output 1 (row 5). The value goes out as a click elsewhere sends it: the main window's output
// names as the frame of their pair. The focus goes to the next tab stop in the order the controls
// were placed, glass buttons and faders included.
TEST_F(DialogKeys, TabAndShiftTabLeaveAValueEditWithItsValueSent)
{
    TForm11& gain = *AppWindows().Form11;
    TForm8& eq = *AppWindows().Form8;
    TForm2& xo = *AppWindows().Form2;
    TForm6& delay = *AppWindows().Form6;
    TForm7& limiter = *AppWindows().Form7;
    TForm1& main = app.Main();
    const struct {
        ui::TForm& form;
        const char* button;  // of the main window, which opens the form for its channel
        TFrEdit* edit;
        int key;
        const char* typed;
        int code;
        std::optional<int> sent;  // none: the window keeps Tab, the text stays as typed
        const char* focused;
    } cases[] = {
        {gain, nullptr, gain.Mus2InGainEdit, Qt::Key_Tab, "3", 2 * 256 + InGain, 430, "Mus3PhaseBtn"},
        {gain, nullptr, gain.Mus2InGainEdit, Qt::Key_Backtab, "6", 2 * 256 + InGain, 460, "Mus2InGainBar"},
        {eq, "GEQBtn", eq.ChnGainEdit2, Qt::Key_Tab, "3", 256 + 31, 330, "ChnFreEdit2"},
        {eq, "GEQBtn", eq.ChnGainEdit2, Qt::Key_Backtab, "-3", 256 + 31, 270, "ChnModeBtn1"},
        {xo, "HLPBtn1", xo.ChnHPFreEdit, Qt::Key_Tab, "1000", 5 * 256 + OutHighPassFreq, 204, "ChnLPTypeBox"},
        {xo, "HLPBtn1", xo.ChnHPFreEdit, Qt::Key_Backtab, "1020", 5 * 256 + OutHighPassFreq, 205, "ChnHPTypeBox"},
        {delay, nullptr, delay.Mus1DelayEdit, Qt::Key_Tab, "3", 256 + InDelay, std::nullopt, "Mus1DelayEdit"},
        {delay, nullptr, delay.Mus1DelayEdit, Qt::Key_Backtab, "3", 256 + InDelay, std::nullopt, "Mus1DelayEdit"},
        {limiter, nullptr, limiter.Chn2LimitGainEdit, Qt::Key_Tab, "3", 6 * 256 + OutLimiterThreshold, std::nullopt,
         "Chn2LimitGainEdit"},
        // An output name goes out with its pair.
        {main, nullptr, main.OutEdit1, Qt::Key_Tab, "Sub", SubName, OutputNameEntry, "Chn2OutMuteBtn"},
        {main, nullptr, main.OutEdit2, Qt::Key_Backtab, "Top", SubName, OutputNameEntry, "SkGlassButton4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->Name() + (c.key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
        if (c.button)
            test::Click(app.Find("Form1", c.button));
        Open(c.form);
        ClickIn(c.edit);
        c.edit->SelectAll();
        test::WindowType(&c.form, c.typed);
        const size_t mark = Settled();
        Key(c.form, c.key);
        const std::vector<SimWrite> sent = c.sent ? std::vector<SimWrite>{{c.code, *c.sent}} : std::vector<SimWrite>{};
        EXPECT_EQ(WritesOf(c.code, mark), sent);
        EXPECT_EQ(Focused(c.form), c.focused);
        if (!c.sent) {
            EXPECT_EQ(c.edit->Text(), c.typed);
        }
    }
}

// The entries of the password change, which take digits only, pass the focus on with Tab.
TEST_F(DialogKeys, TabAndShiftTabMoveBetweenThePasswordEntries)
{
    TForm12& security = *AppWindows().Form12;
    test::Choose(app.Main().N3);
    Open(security);
    test::Type(security.PasswordLabel, Model().SysPassword);
    test::Click(security.LoginBtn);
    ClickIn(security.SysPanelLabel1);
    test::WindowType(&security, Model().SysPassword);
    ASSERT_TRUE(security.NewSysPassLabel1->Enabled());
    Key(security, Qt::Key_Tab);
    EXPECT_EQ(Focused(security), "NewSysPassLabel1");
    Key(security, Qt::Key_Backtab);
    EXPECT_EQ(Focused(security), "SysPanelLabel1");
}

// Down, Right and Up from the clicked radio button: the next or previous one takes the focus and
// is checked, and its click shows its output. An edit keeps the arrows to step its value.
TEST_F(DialogKeys, ArrowsWalkTheLimitersOutputButtonsAndStepAnEdit)
{
    TForm7& limiter = *AppWindows().Form7;
    Open(limiter);
    Select(limiter.FrRadioButton2);
    const struct {
        int key;
        TFrRadioButton* focused;
        const char* shown;
    } steps[] = {{Qt::Key_Down, limiter.FrRadioButton3, "Out 3"},
                 {Qt::Key_Right, limiter.FrRadioButton4, "Out 4"},
                 {Qt::Key_Up, limiter.FrRadioButton3, "Out 3"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        test::WindowKey(&limiter, step.key);
        EXPECT_TRUE(step.focused->Focused());
        EXPECT_TRUE(step.focused->Checked());
        EXPECT_EQ(limiter.TitleCaptionText->Caption(), step.shown);
    }
    EXPECT_FALSE(limiter.FrRadioButton2->Checked());
    EXPECT_FALSE(limiter.FrRadioButton4->Checked());

    ClickIn(limiter.Chn3LimitGainEdit);
    const std::string before = limiter.Chn3LimitGainEdit->Text();
    test::WindowKey(&limiter, Qt::Key_Up);
    EXPECT_TRUE(limiter.Chn3LimitGainEdit->Focused());
    EXPECT_NE(limiter.Chn3LimitGainEdit->Text(), before);
}

TEST_F(DialogKeys, ArrowsSwitchThePresetsWindowsMode)
{
    TForm14& presets = *AppWindows().Form14;
    test::Choose(app.Main().N10);
    Open(presets);
    Select(presets.FrRadioButton6);
    test::WindowKey(&presets, Qt::Key_Down);
    EXPECT_TRUE(presets.FrRadioButton5->Focused());
    EXPECT_TRUE(presets.FrRadioButton5->Checked());
    EXPECT_FALSE(presets.FrRadioButton6->Checked());
    test::WindowKey(&presets, Qt::Key_Up);
    EXPECT_TRUE(presets.FrRadioButton6->Focused());
    EXPECT_TRUE(presets.FrRadioButton6->Checked());
}

} // namespace
