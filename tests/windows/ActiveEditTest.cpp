// The edit that keys, the wheel and the step buttons act on is made so by a click or a key press in
// it, never by the focus alone. Against the processor simulator, from a fresh start: Tab through
// an editor window's untouched edits sends nothing; a value typed where Tab landed goes out when
// Tab leaves it, and nothing else does; a click on another edit sends nothing of the edit the
// window opened with the focus in.
#include "tests/windows/ChannelWindowFixture.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace channel_test;

ui::TForm* MainWindow() { return AppWindows().Form1; }
ui::TForm* GainWindow() { return AppWindows().Form11; }
ui::TForm* EqualiserWindow() { return AppWindows().Form8; }
ui::TForm* CrossoverWindow() { return AppWindows().Form2; }
ui::TForm* DelayWindow() { return AppWindows().Form6; }
ui::TForm* LimiterWindow() { return AppWindows().Form7; }

// A window as the user opens it: by a button of the main window for its channel (none: the main
// window itself, entered by a click in the first output name).
struct Opening {
    const char* button;
    ui::TForm* (*window)();
};

class EditFocus : public ChannelWindowFixture {
protected:
    ui::TForm& OpenBy(const Opening& how)
    {
        ui::TForm& form = *how.window();
        if (how.button)
            test::Click(app.Find("Form1", how.button));
        Open(form);
        if (!how.button)
            ClickIn(app.Main().OutEdit1);
        return form;
    }

    static TFrEdit* FocusedEdit(ui::TForm& form)
    {
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* edit = dynamic_cast<TFrEdit*>(form.Components(i)); edit && edit->Focused())
                return edit;
        return nullptr;
    }

    // Tab, or Shift and then Tab with it held (Backtab, which types nothing), as the window system
    // gives them; the number of edits it left.
    static int Tab(ui::TForm& form, int times, bool backwards = false)
    {
        int left = 0;
        for (int i = 0; i < times; ++i) {
            TFrEdit* before = FocusedEdit(form);
            if (backwards) {
                test::WindowKey(&form, Qt::Key_Shift, Qt::ShiftModifier);
                test::WindowKey(&form, Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                test::WindowKey(&form, Qt::Key_Tab, Qt::NoModifier, "\t");
            }
            if (before && !before->Focused())
                ++left;
        }
        return left;
    }
};

struct Walk {
    const char* name;
    Opening opening;
    int tabs;
    int editsLeft;
    bool backwards = false;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

// The gain window opens with the focus in input A's edit, the equaliser (input A) in band 1's gain,
// the crossover in the first enabled visibility box, with only the opening output's group enabled.
// At the start the refresh has shown output 8's low-pass frequency last. The delay and limiter
// windows keep Tab. Backwards, the Shift key reaches each edit as a key of its own first.
const Walk Walks[] = {
    {"Gain", {"GainBtn", GainWindow}, 12, 12},
    {"Equaliser", {"GEQBtn", EqualiserWindow}, 102, 77},
    {"CrossoverOutput1", {"HLPBtn1", CrossoverWindow}, 24, 4},
    {"CrossoverOutput8", {"SkGlassButton47", CrossoverWindow}, 24, 4},
    {"Delay", {"DelayBtn", DelayWindow}, 3, 0},
    {"Limiter", {"LimitBtn", LimiterWindow}, 3, 0},
    {"MainWindowNames", {nullptr, MainWindow}, 20, 18},
    {"GainBackwards", {"GainBtn", GainWindow}, 12, 12, true},
    {"EqualiserBackwards", {"GEQBtn", EqualiserWindow}, 36, 27, true},
    {"CrossoverBackwards", {"HLPBtn1", CrossoverWindow}, 24, 5, true},
    {"MainWindowNamesBackwards", {nullptr, MainWindow}, 20, 18, true},
};

class TabWalk : public EditFocus, public ::testing::WithParamInterface<Walk> {};

TEST_P(TabWalk, PassesTheUntouchedEditsWithNothingSent)
{
    ui::TForm& form = OpenBy(GetParam().opening);
    const size_t mark = Settled();
    EXPECT_EQ(Tab(form, GetParam().tabs, GetParam().backwards), GetParam().editsLeft);
    EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
}

INSTANTIATE_TEST_SUITE_P(EditorWindows, TabWalk, ::testing::ValuesIn(Walks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

// The key press makes the edit Tab reached the active one: its value goes out when Tab leaves it.
TEST_F(EditFocus, AValueTypedWhereTabLandedIsAllThatTabSends)
{
    const struct {
        Opening opening;
        int tabs;
        const char* typed;
        SimWrite sent;
    } cases[] = {
        {{"GainBtn", GainWindow}, 2, "3", {3 * 256 + InGain, 430}},
        {{"GEQBtn", EqualiserWindow}, 4, "3", {256 + 31, 330}},
        {{"HLPBtn1", CrossoverWindow}, 8, "1000", {5 * 256 + OutHighPassFreq, 204}},
        {{nullptr, MainWindow}, 2, "Sub", {SubName, OutputNameEntry + 1}},
    };
    for (const auto& c : cases) {
        ui::TForm& form = OpenBy(c.opening);
        SCOPED_TRACE(form.Name());
        const size_t mark = Settled();
        Tab(form, c.tabs);
        test::WindowType(&form, c.typed);
        ASSERT_EQ(Tab(form, 1), 1);
        EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{c.sent});
    }
}

// The limiter opened from output 1 has the focus in output 1's threshold and no active edit; the
// equaliser in band 1's gain.
TEST_F(EditFocus, AClickOnAnotherEditSendsNothingOfTheEditTheWindowOpenedIn)
{
    TForm7& limiter = *AppWindows().Form7;
    TForm8& equaliser = *AppWindows().Form8;
    const struct {
        Opening opening;
        TFrEdit* openedIn;
        TFrEdit* clicked;
    } cases[] = {
        {{"LimitBtn", LimiterWindow}, limiter.Chn1LimitGainEdit, limiter.Chn3LimitAttackEdit},
        {{"GEQBtn", EqualiserWindow}, equaliser.ChnGainEdit1, equaliser.ChnFreEdit3},
    };
    for (const auto& c : cases) {
        ui::TForm& form = OpenBy(c.opening);
        SCOPED_TRACE(form.Name());
        ASSERT_EQ(FocusedEdit(form), c.openedIn);
        const size_t mark = Settled();
        ClickIn(c.clicked);
        EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
    }
}

} // namespace
