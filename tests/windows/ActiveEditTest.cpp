// The edit that keys, the wheel and the step buttons act on is made so by a click or a key press in
// it, never by the focus alone. Against the processor simulator, from a fresh start: Tab through
// an editor window's untouched edits sends nothing; a value typed where Tab landed goes out when
// Tab leaves it, and nothing else does; a click on another edit sends nothing of the edit Tab
// reached. A text the edit refuses, pasted through its menu before a key made it active, gets the
// text of the value held back.
#include "tests/windows/ChannelWindowFixture.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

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

    static ui::TWinControl* Focused(ui::TForm& form)
    {
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<ui::TWinControl*>(form.Components(i)); c && c->Focused())
                return c;
        return nullptr;
    }

    // Tab, or Shift and then Tab with it held (Backtab, which types nothing), as the window system
    // gives them. True when it left an edit.
    static bool Tab(ui::TForm& form, bool backwards = false)
    {
        auto* edit = dynamic_cast<TFrEdit*>(Focused(form));
        if (backwards) {
            test::WindowKey(&form, Qt::Key_Shift, Qt::ShiftModifier);
            test::WindowKey(&form, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            test::WindowKey(&form, Qt::Key_Tab, Qt::NoModifier, "\t");
        }
        return edit && !edit->Focused();
    }

    // Tab until the focus is back where it started, laps times; the number of edits left.
    static int TabLaps(ui::TForm& form, int laps, bool backwards)
    {
        ui::TWinControl* start = Focused(form);
        int left = 0;
        for (int presses = 0; laps > 0 && presses < MaxPresses; ++presses) {
            left += Tab(form, backwards) ? 1 : 0;
            laps -= Focused(form) == start ? 1 : 0;
        }
        return left;
    }

    // Tab until edit has the focus.
    static void TabTo(ui::TForm& form, TFrEdit* edit)
    {
        for (int presses = 0; !edit->Focused() && presses < MaxPresses; ++presses)
            Tab(form);
        ASSERT_TRUE(edit->Focused());
    }

    static constexpr int MaxPresses = 500;
};

struct Walk {
    const char* name;
    Opening opening;
    int editsLeft;  // in two laps
    bool backwards = false;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

// The crossover enables only the opening output's group. At the start the refresh has shown output
// 8's low-pass frequency last. The delay and limiter windows keep Tab. Backwards, the Shift key
// reaches each edit as a key of its own first.
const Walk Walks[] = {
    {"Gain", {"GainBtn", GainWindow}, 24},
    {"Equaliser", {"GEQBtn", EqualiserWindow}, 54},
    {"CrossoverOutput1", {"HLPBtn1", CrossoverWindow}, 4},
    {"CrossoverOutput8", {"SkGlassButton47", CrossoverWindow}, 4},
    {"Delay", {"DelayBtn", DelayWindow}, 0},
    {"Limiter", {"LimitBtn", LimiterWindow}, 0},
    {"MainWindowNames", {nullptr, MainWindow}, 18},
    {"GainBackwards", {"GainBtn", GainWindow}, 24, true},
    {"EqualiserBackwards", {"GEQBtn", EqualiserWindow}, 54, true},
    {"CrossoverBackwards", {"HLPBtn1", CrossoverWindow}, 4, true},
    {"MainWindowNamesBackwards", {nullptr, MainWindow}, 18, true},
};

class TabWalk : public EditFocus, public ::testing::WithParamInterface<Walk> {};

TEST_P(TabWalk, PassesTheUntouchedEditsWithNothingSent)
{
    ui::TForm& form = OpenBy(GetParam().opening);
    const size_t mark = Settled();
    EXPECT_EQ(TabLaps(form, 2, GetParam().backwards), GetParam().editsLeft);
    EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
}

INSTANTIATE_TEST_SUITE_P(EditorWindows, TabWalk, ::testing::ValuesIn(Walks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

// The key press makes the edit Tab reached the active one: its value goes out when Tab leaves it.
TEST_F(EditFocus, AValueTypedWhereTabLandedIsAllThatTabSends)
{
    TForm11& gain = *AppWindows().Form11;
    TForm8& equaliser = *AppWindows().Form8;
    TForm2& crossover = *AppWindows().Form2;
    TForm1& main = app.Main();
    const struct {
        Opening opening;
        TFrEdit* edit;
        const char* typed;
        SimWrite sent;
    } cases[] = {
        {{"GainBtn", GainWindow}, gain.Mus3InGainEdit, "3", {3 * 256 + InGain, 430}},
        {{"GEQBtn", EqualiserWindow}, equaliser.ChnGainEdit2, "3", {256 + 31, 330}},
        {{"HLPBtn1", CrossoverWindow}, crossover.ChnHPFreEdit, "1000", {5 * 256 + OutHighPassFreq, 204}},
        {{nullptr, MainWindow}, main.OutEdit3, "Sub", {SubName, OutputNameEntry + 1}},
    };
    for (const auto& c : cases) {
        ui::TForm& form = OpenBy(c.opening);
        SCOPED_TRACE(c.edit->Name());
        const size_t mark = Settled();
        TabTo(form, c.edit);
        test::WindowType(&form, c.typed);
        ASSERT_TRUE(Tab(form));
        EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{c.sent});
    }
}

// The limiter opened from output 1 has the focus in output 1's threshold and no active edit.
TEST_F(EditFocus, AClickOnAnotherEditSendsNothingOfTheEditTabReached)
{
    TForm7& limiter = *AppWindows().Form7;
    TForm8& equaliser = *AppWindows().Form8;
    const struct {
        Opening opening;
        TFrEdit* reached;
        TFrEdit* clicked;
    } cases[] = {
        {{"LimitBtn", LimiterWindow}, limiter.Chn1LimitGainEdit, limiter.Chn3LimitAttackEdit},
        {{"GEQBtn", EqualiserWindow}, equaliser.ChnGainEdit1, equaliser.ChnFreEdit3},
    };
    for (const auto& c : cases) {
        ui::TForm& form = OpenBy(c.opening);
        SCOPED_TRACE(form.Name());
        TabTo(form, c.reached);
        const size_t mark = Settled();
        ClickIn(c.clicked);
        EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
    }
}

// The item of the edit's menu, opened by a right click, chosen.
void ChooseInEditMenu(TFrEdit* edit, const std::string& text)
{
    test::Click(edit, ui::mbRight);
    QMenu* menu = test::OpenMenu();
    for (QAction* item : menu ? menu->actions() : QList<QAction*>())
        if (item->text().toStdString() == text)
            return test::Choose(item);
    ADD_FAILURE() << "no item " << text;
}

// Another edit of the window clicked last; then a right click in the edit, Select All and Paste of a
// text that is no number, and Enter or leaving it: the edit shows its value again, and nothing of
// it is sent.
TEST_F(EditFocus, ARefusedTextPastedIntoAnEditGetsTheTextOfItsValueBack)
{
    TForm6& delay = *AppWindows().Form6;
    TForm7& limiter = *AppWindows().Form7;
    TForm11& gain = *AppWindows().Form11;
    TForm8& equaliser = *AppWindows().Form8;
    const struct {
        Opening opening;
        TFrEdit *edit, *before;
    } edits[] = {
        {{"DelayBtn", DelayWindow}, delay.Chn3DelayEdit, delay.Mus1DelayEdit},
        {{"LimitBtn", LimiterWindow}, limiter.Chn1LimitAttackEdit, limiter.Chn1LimitGainEdit},
        {{"GainBtn", GainWindow}, gain.Chn2GainEdit, gain.Chn1GainEdit},
        {{"GEQBtn", EqualiserWindow}, equaliser.ChnGainEdit2, equaliser.ChnGainEdit1},
    };
    for (const auto& e : edits) {
        for (const char* pasted : {"abc", "-", "1.2.3"}) {
            for (Commit how : {Commit::Enter, Commit::Leave}) {
                SCOPED_TRACE(e.edit->Name() + " \"" + pasted + "\" " + Name(how));
                OpenBy(e.opening);
                ClickIn(e.before);
                const std::string shown = e.edit->Text();
                const size_t mark = Settled();
                QApplication::clipboard()->setText(pasted);
                ChooseInEditMenu(e.edit, "Select All");
                ChooseInEditMenu(e.edit, "&Paste");
                ASSERT_EQ(e.edit->Text(), pasted);
                if (how == Commit::Enter)
                    test::Enter(e.edit);
                else
                    test::Focus(e.before);
                EXPECT_EQ(e.edit->Text(), shown);
                EXPECT_EQ(WritesOf(e.edit->Tag(), mark), std::vector<SimWrite>{});
            }
        }
    }
}

} // namespace
