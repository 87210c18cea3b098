// The equaliser window worked as a user works it, against the processor simulator: the channel
// labels, the value edits with their commits, keys, spin buttons and the wheel, the type boxes and
// PASS buttons, the reset, and the marker drags with the 20 ms apply timer.
#include "tests/windows/ChartWindowFixture.h"

#include "controls/skinned/SkTrackBar.h"
#include "graphs/CurveArrays.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/Refresh.h"
#include "platform/ui/Label.h"
#include "windows/Form11.h"

#include <optional>

namespace {

using namespace chart_test;

using Writes = std::vector<SimWrite>;

class Equaliser : public ChartWindowTest {
protected:
    void SetUp() override {}

    TForm8& Eq() { return *AppWindows().Form8; }
    TFrEdit* Edit(const std::string& name) { return app.Find<TFrEdit>("Form8", name); }
};

// --- channel choice

// Distinct values per channel in band 1 (index 0): gain ch dB, frequency index 200 + ch, Q index 20 + ch,
// type ch mod 3, bypassed for odd channels.
TEST_F(Equaliser, EachChannelLabelShowsItsChannelInTheSharedControls)
{
    ASSERT_TRUE(Link());
    const char* freqTexts[12] = {"944.0",  "962.0",  "981.0",  "1000.0", "1020.0", "1040.0",
                                 "1060.0", "1080.0", "1100.0", "1120.0", "1140.0", "1170.0"};
    const char* qTexts[12] = {"0.79", "0.84", "0.89", "0.94", "1.00", "1.06", "1.12", "1.19", "1.26", "1.30", "1.40", "1.50"};
    const char* titles[12] = {"Input-A",  "Input-B",  "Input-C",  "Input-D",  "Output-1", "Output-2",
                              "Output-3", "Output-4", "Output-5", "Output-6", "Output-7", "Output-8"};
    for (int ch = 1; ch <= 12; ++ch) {
        ParamModel& m = Model();
        const int values[5] = {ch % 3 + (ch % 2 ? 10 : 0), 200 + ch, 300 + 10 * ch, 20 + ch, 20 + ch};
        for (int f = 0; f < 5; ++f)
            m.DevParams[ch][24 + f] = values[f];
    }
    OpenEqualiser(5);
    std::vector<int> refreshes;
    ModelHook().RefreshFromParams = [&refreshes, refresh = ModelHook().RefreshFromParams](int channel) {
        refreshes.push_back(channel);
        refresh(channel);
    };
    TForm8& eq = Eq();
    TFrLabel* labels[12] = {eq.INALabel,  eq.INBLabel,  eq.INCLabel,  eq.INDLabel,  eq.Out1Label, eq.Out2Label,
                            eq.Out3Label, eq.Out4Label, eq.Out5Label, eq.Out6Label, eq.Out7Label, eq.Out8Label};
    for (int ch = 1; ch <= 12; ++ch) {
        SCOPED_TRACE(titles[ch - 1]);
        refreshes.clear();
        test::Click(labels[ch - 1]);
        test::Click(labels[ch - 1]);  // the channel shown already: no second refresh
        EXPECT_EQ(refreshes, std::vector<int>{ch});
        EXPECT_EQ(Model().SelectedEqChannel, ch);
        EXPECT_EQ(eq.ChnGainEdit1->Text(), std::to_string(ch) + ".0dB");
        EXPECT_EQ(eq.ChnFreEdit1->Text(), freqTexts[ch - 1]);
        EXPECT_EQ(eq.ChnQEdit1->Text(), qTexts[ch - 1]);
        EXPECT_EQ(eq.ChnModeBox1->ItemIndex(), ch % 3);
        EXPECT_EQ(eq.ChnModeBtn1->Down(), ch % 2 == 1);
        EXPECT_EQ(eq.EQFormLabel->Caption(), titles[ch - 1]);
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(labels[c]->Transparent(), c != ch - 1) << "label " << c + 1;
        // The shared controls take the channel's codes; the spin buttons keep row 5's.
        EXPECT_EQ(eq.ChnModeBox1->Tag(), BandCode(ch, 0, 0));
        EXPECT_EQ(eq.ChnModeBtn1->Tag(), BandCode(ch, 0, 0));
        EXPECT_EQ(eq.ChnFreEdit1->Tag(), BandCode(ch, 0, 1));
        EXPECT_EQ(eq.ChnGainEdit9->Tag(), BandCode(ch, 8, 2));
        EXPECT_EQ(eq.ChnQEdit9->Tag(), BandCode(ch, 8, 4));
        EXPECT_EQ(eq.ChnEQAllPassBtn->Tag(), ch * 256 + 23);
        EXPECT_EQ(eq.ChnFUpDownBtn1->Tag(), BandCode(5, 0, 1));
        EXPECT_EQ(eq.ChnGUpDownBtn9->Tag(), BandCode(5, 8, 2));
    }
}

// --- value edits

enum class Commit { Enter, Leave, ClickAgain };

struct EditCase {
    const char* edit;
    const char* typed;
    int code;                 // the code the edit's value goes to
    std::optional<int> sent;  // what the processor gets; nothing for a text that is no value
    const char* shown;
};

// Band 4 (index 3) of output 3 is a peaking band, band 5 (index 4) a low shelf.
const EditCase EditCases[] = {
    {"ChnGainEdit4", "15", BandCode(Output3, 3, 2), 420, "12.0dB"},
    {"ChnFreEdit4", "1000", BandCode(Output3, 3, 1), 204, "1000.0"},
    {"ChnQEdit4", "1.45", BandCode(Output3, 3, 3), 32, "1.50"},
    {"ChnQEdit5", "5", BandCode(Output3, 4, 4), 30, "1.30"},
    {"ChnFreEdit4", "-", BandCode(Output3, 3, 1), std::nullopt, "218.0"},
    {"ChnGainEdit4", "1.2.3", BandCode(Output3, 3, 2), std::nullopt, "0.0dB"},
    {"ChnQEdit4", "", BandCode(Output3, 3, 3), std::nullopt, "1.00"},
};

class EqualiserEdits : public Equaliser, public ::testing::WithParamInterface<Commit> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Link([](ProcessorSim& sim) {
            sim.Params[Output3][BandCode(0, 3, 3)] = 25;  // "1.00"
            sim.Params[Output3][BandCode(0, 4, 0)] = 1;
            sim.Params[Output3][BandCode(0, 4, 4)] = 19;  // "0.71"
        }));
        OpenEqualiser(Output3);
    }
};

TEST_P(EqualiserEdits, ATypedValueIsAppliedOnceBySendingItsIndexAndShowingTheTableText)
{
    ParamModel& m = Model();
    const std::vector<int32_t> start(m.DevParams[Output3], m.DevParams[Output3] + DevSlots);
    for (const EditCase& c : EditCases) {
        SCOPED_TRACE(std::string(c.edit) + " \"" + c.typed + "\"");
        // Each case starts from the values at the link, shown again as a refresh shows them.
        std::copy(start.begin(), start.end(), m.DevParams[Output3]);
        RefreshFromParams(Output3);
        TFrEdit* edit = Edit(c.edit);
        test::Click(edit);
        Retype(edit, c.typed);
        const size_t mark = Mark();
        switch (GetParam()) {
        case Commit::Enter:
            test::Enter(edit);
            break;
        case Commit::Leave:
            test::Focus(Eq().ChnGainEdit1);
            break;
        case Commit::ClickAgain:
            test::Click(edit);
            break;
        }
        const Writes expected = c.sent ? Writes{{c.code, *c.sent}} : Writes{};
        EXPECT_EQ(SentSince(mark), expected);
        EXPECT_EQ(m.DevParams[Output3][c.code % 256], c.sent.value_or(start[size_t(c.code % 256)]));
        EXPECT_EQ(edit->Text(), c.shown);
    }
}

void PrintTo(Commit commit, std::ostream* os)
{
    const char* names[] = {"Enter", "Leave", "ClickAgain"};
    *os << names[int(commit)];
}

INSTANTIATE_TEST_SUITE_P(ByEnterByLeavingAndByAnotherClick, EqualiserEdits,
                         ::testing::Values(Commit::Enter, Commit::Leave, Commit::ClickAgain),
                         ::testing::PrintToStringParamName());

TEST_F(Equaliser, AClickOnAnUnchangedEditSendsNothing)
{
    ASSERT_TRUE(Link());
    OpenEqualiser(Output3);
    for (const char* name : {"ChnGainEdit4", "ChnFreEdit4", "ChnQEdit4"}) {
        SCOPED_TRACE(name);
        test::Click(Edit(name));
        const size_t mark = Mark();
        test::Click(Edit(name));
        EXPECT_EQ(SentSince(mark), Writes{});
        EXPECT_EQ(ControlTables().ActiveEdit, Edit(name));
    }
}


// --- keys, spin buttons and the wheel

struct StepCase {
    const char* edit;
    int code;
    int start;
    const char* up;    // the text one index up
    const char* down;  // one index down
};

const StepCase StepCases[] = {
    {"ChnGainEdit4", BandCode(Output3, 3, 2), 300, "0.1dB", "-0.1dB"},
    {"ChnFreEdit4", BandCode(Output3, 3, 1), 125, "223.0", "214.0"},
    {"ChnQEdit4", BandCode(Output3, 3, 3), 32, "1.60", "1.40"},
};

TEST_F(Equaliser, ArrowKeysStepTheEditByOneIndexAndSendEachStep)
{
    ASSERT_TRUE(Link());
    OpenEqualiser(Output3);
    for (const StepCase& c : StepCases) {
        SCOPED_TRACE(c.edit);
        TFrEdit* edit = Edit(c.edit);
        test::Click(edit);
        const size_t mark = Mark();
        const std::pair<int, const char*> keys[] = {
            {Qt::Key_Up, c.up}, {Qt::Key_Left, c.start == 300 ? "0.0dB" : nullptr}, {Qt::Key_Down, c.down},
            {Qt::Key_Right, nullptr}};
        Writes expected;
        int value = c.start;
        for (const auto& [key, text] : keys) {
            value += key == Qt::Key_Up || key == Qt::Key_Right ? 1 : -1;
            test::Key(edit, key);
            if (text) {
                EXPECT_EQ(edit->Text(), text) << "key " << key;
            }
            expected.push_back({c.code, value});
            app.Advance(100);
        }
        EXPECT_EQ(SentSince(mark), expected);
        EXPECT_EQ(Held(c.code), c.start);
    }
}

// An edit entered with Tab steps itself, whichever edit of another window was made active last.
TEST_F(Equaliser, KeysStepTheEditTheyAreTypedInNotTheEditOfAnotherWindow)
{
    ASSERT_TRUE(Link());
    OpenEqualiser(Output3);
    TFrEdit* delay = app.Find<TFrEdit>("Form6", "Chn1DelayEdit");
    SetActiveEdit(delay);
    const std::string delayText = delay->Text();
    test::Focus(Eq().ChnFreEdit4);
    const size_t mark = Mark();
    test::Key(Eq().ChnFreEdit4, Qt::Key_Up);
    EXPECT_EQ(SentSince(mark), (Writes{{BandCode(Output3, 3, 1), 126}}));
    EXPECT_EQ(Eq().ChnFreEdit4->Text(), "223.0");
    EXPECT_EQ(delay->Text(), delayText);
}

TEST_F(Equaliser, SpinButtonsStepOncePerClickAndRepeatWhileHeld)
{
    ASSERT_TRUE(Link());
    OpenEqualiser(Output3);
    TFrSpinButtons* spin = Eq().ChnGUpDownBtn4;
    const int code = BandCode(Output3, 3, 2);
    size_t mark = Mark();
    test::Click(spin->UpRightButton());
    // The focus is on the window's first tab stop (EQ PASS), so no edit is left and applied.
    EXPECT_EQ(SentSince(mark), (Writes{{code, 301}}));
    EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnGainEdit4);
    EXPECT_EQ(Eq().ChnGainEdit4->Text(), "0.1dB");

    // Held for a second: a step at 400 ms, then every 100 ms (7 in all), one more at the release.
    mark = Mark();
    test::Press(spin->DownLeftButton(), 3, 3);
    app.Advance(1000);
    test::Release(spin->DownLeftButton(), 3, 3);
    const Writes sent = SentSince(mark);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (SimWrite{code, 293}));
    EXPECT_EQ(Held(code), 293);
    EXPECT_EQ(Eq().ChnGainEdit4->Text(), "-0.7dB");
}

// A spin button whose Tag names a fader's parameter moves the fader one position per click.
TEST_F(Equaliser, ASpinButtonOnAFadersParameterMovesTheFaderByOne)
{
    ASSERT_TRUE(Link());
    OpenEqualiser(Output3);
    const int code = MakeParamCode(1, InGain);
    TSkTrackBar* fader = AppWindows().Form11->Mus1InGainBar;
    ASSERT_EQ(PrimaryControl(code), fader);
    TFrSpinButtons* spin = Eq().ChnGUpDownBtn4;
    spin->SetTag(code);
    const int start = fader->Position();
    const size_t mark = Mark();
    Writes expected;
    for (auto [button, step] : {std::pair{spin->UpRightButton(), 1}, {spin->DownLeftButton(), -1},
                                {spin->DownLeftButton(), -1}}) {
        const int before = fader->Position();
        test::Click(button);
        EXPECT_EQ(fader->Position(), before + step);
        expected.push_back({code, before + step});
        app.Advance(100);
    }
    EXPECT_EQ(fader->Position(), start - 1);
    EXPECT_EQ(SentSince(mark), expected);
}

TEST_F(Equaliser, TheWheelStepsTheActiveEditOfThisWindowOnlyOnceAnEditWasClicked)
{
    ASSERT_TRUE(Link());
    OpenEqualiser(Output3);
    TForm8& eq = Eq();
    const int code = BandCode(Output3, 3, 2);
    auto wheel = [&eq](int delta) {
        bool handled = false;
        eq.OnMouseWheel(&eq, 0, delta, {}, handled);
        return handled;
    };
    // Before any edit was clicked: an edit made active otherwise (here by a spin button) is not
    // stepped by the wheel, and the wheel goes on to the control under it.
    test::Click(eq.ChnGUpDownBtn4->UpRightButton());
    size_t mark = Mark();
    test::Wheel(eq.SkPanel2, 120);
    EXPECT_FALSE(wheel(120));
    EXPECT_EQ(SentSince(mark), Writes{});

    test::Click(eq.ChnGainEdit4);
    mark = Mark();
    for (int delta : {120, -120, -120, 40}) {
        test::Wheel(eq.SkPanel2, delta);
        app.Advance(100);
    }
    EXPECT_EQ(SentSince(mark), (Writes{{code, 302}, {code, 301}, {code, 300}, {code, 301}}));
    EXPECT_TRUE(wheel(0));

    // Anywhere over the window: controls without a window of their own pass the wheel on.
    const int value = 301;
    for (ui::TControl* under : std::initializer_list<ui::TControl*>{eq.Image1, eq.EP4, eq.EQFormLabel, eq.INALabel,
                                                                     eq.GainCaption, eq.ChnQEdit2, &eq}) {
        SCOPED_TRACE(under->Name());
        mark = Mark();
        test::Wheel(under, 120);
        app.Advance(100);
        test::Wheel(under, -120);
        app.Advance(100);
        EXPECT_EQ(SentSince(mark), (Writes{{code, value + 1}, {code, value}}));
    }

    // The active edit is another window's: the wheel over this window changes nothing.
    TFrEdit* delay = app.Find<TFrEdit>("Form6", "Chn1DelayEdit");
    SetActiveEdit(delay);
    const std::string delayText = delay->Text();
    mark = Mark();
    test::Wheel(eq.SkPanel2, 120);
    EXPECT_FALSE(wheel(120));
    EXPECT_EQ(SentSince(mark), Writes{});
    EXPECT_EQ(delay->Text(), delayText);
}

// --- type boxes, PASS buttons and the whole equaliser's bypass

TEST_F(Equaliser, TypeBoxesKeepABandsBypassAndSwitchItsQEdit)
{
    ASSERT_TRUE(Link([](ProcessorSim& sim) { sim.Params[Output3][BandCode(0, 3, 0)] = 10; }));  // bypassed
    TForm8& eq = OpenEqualiser(Output3);
    size_t mark = Mark();
    Choose(eq.ChnModeBox4, 1);
    EXPECT_EQ(SentSince(mark), (Writes{{BandCode(Output3, 3, 0), 11}}));

    // Band 5 from peaking to high shelf: its Q edit is made active showing the shelf Q, and the
    // next tick redraws that band.
    mark = Mark();
    Choose(eq.ChnModeBox5, 2);
    EXPECT_EQ(ControlTables().ActiveEdit, eq.ChnQEdit5);
    EXPECT_EQ(eq.ChnQEdit5->Text(), "0.71");
    EXPECT_EQ(Model().LastChangedCode, BandCode(Output3, 4, 0));
    app.Advance(20);
    EXPECT_EQ(Model().LastDrawnCode, BandCode(Output3, 4, 0));
    EXPECT_EQ(Model().LastDrawnValue, 2);

    test::Click(eq.ChnModeBtn5);
    EXPECT_TRUE(eq.ChnModeBtn5->Down());
    test::Click(eq.ChnModeBtn5);
    EXPECT_EQ(SentSince(mark), (Writes{{BandCode(Output3, 4, 0), 2}, {BandCode(Output3, 4, 0), 12},
                                       {BandCode(Output3, 4, 0), 2}}));
}

TEST_F(Equaliser, EqPassBypassesTheWholeEqualiserAndDrawsTheFlatLine)
{
    // Band 4 at +12 dB: a curve off the 0 dB row.
    ASSERT_TRUE(Link([](ProcessorSim& sim) { sim.Params[Output3][BandCode(0, 3, 2)] = 420; }));
    TForm8& eq = OpenEqualiser(Output3);
    ui::TCanvas& chart = eq.Image1->Picture().Bitmap().Canvas();
    const int zeroRow = Px(DbToY(0)), peakX = Px(FreqToX(218));
    auto yellow = [](ui::TColor c) { return (c & 0xFF) > 150 && (c >> 8 & 0xFF) > 150 && (c >> 16 & 0xFF) < 100; };
    EXPECT_FALSE(yellow(chart.Pixel(peakX, zeroRow)));
    EXPECT_FALSE(eq.EQPassLabel->Visible());

    const size_t mark = Mark();
    test::Click(eq.ChnEQAllPassBtn);
    EXPECT_TRUE(eq.EQPassLabel->Visible());
    EXPECT_TRUE(yellow(chart.Pixel(peakX, zeroRow)));
    EXPECT_TRUE(yellow(chart.Pixel(20, zeroRow)));
    app.Advance(100);
    test::Click(eq.ChnEQAllPassBtn);
    EXPECT_FALSE(eq.EQPassLabel->Visible());
    EXPECT_FALSE(yellow(chart.Pixel(peakX, zeroRow)));
    EXPECT_EQ(SentSince(mark), (Writes{{Output3 * 256 + 23, 1}, {Output3 * 256 + 23, 0}}));
}

// --- reset

TEST_F(Equaliser, ResetAfterYesSendsTheShownChannelsFortyFiveDefaultsInBandAndFieldOrder)
{
    ASSERT_TRUE(Link([](ProcessorSim& sim) {
        for (int b = 0; b < 9; ++b)
            for (int f = 0; f < 5; ++f)
                sim.Params[Output3][BandCode(0, b, f)] = uint16_t(f == 0 ? 1 : 7 + b + f);
    }));
    TForm8& eq = OpenEqualiser(Output3);
    size_t mark = Mark();
    app.Dialogs.QueueNo();
    test::Click(eq.FrBmpButton1);
    EXPECT_EQ(SentSince(mark), Writes{});
    EXPECT_EQ(app.Dialogs.Calls().back(),
              (test::DialogCall{test::DialogKind::YesNo, "Confirm", "Reset all EQ parameters?"}));

    mark = Mark();
    app.Dialogs.QueueYes();
    test::Click(eq.FrBmpButton1);
    Writes expected;
    for (int b = 0; b < 9; ++b) {
        const int defaults[5] = {0, 40 * b + 5, 300, 32, 19};
        for (int f = 0; f < 5; ++f)
            expected.push_back({BandCode(Output3, b, f), defaults[f]});
    }
    app.Advance(3000);
    // Then the first frequency edit is selected; the focus came from the Reset button, so no edit
    // is left and applied.
    EXPECT_EQ(SentSince(mark), expected);
    EXPECT_EQ(ControlTables().ActiveEdit, eq.ChnFreEdit1);
    EXPECT_EQ(eq.ChnFreEdit9->Text(), "10300.0");
}

TEST(EqualiserOffline, ResetAfterYesResetsTheImagesAndSendsNothing)
{
    SimEditor app;
    test::Click(app.Find("Form1", "SkGlassButton22"));
    TForm8& eq = *AppWindows().Form8;
    Model().DevParams[Output3][BandCode(0, 2, 2)] = 50;
    Model().ShownParams[Output3][BandCode(0, 2, 2)] = 50;
    app.Dialogs.QueueYes();
    test::Click(eq.FrBmpButton1);
    app.Advance(500);
    EXPECT_EQ(Model().DevParams[Output3][BandCode(0, 2, 2)], 300);
    EXPECT_EQ(eq.ChnGainEdit3->Text(), "0.0dB");
    EXPECT_TRUE(app.Sim.Received.empty());
}


// --- marker drags

// Band 4 (index 3) of output 3: 218.0 Hz (index 125) at 0 dB, Q index 32 ("1.50"); its marker EP4.
constexpr int FreqCode = BandCode(Output3, 3, 1), GainCode = BandCode(Output3, 3, 2), QCode = BandCode(Output3, 3, 3);

struct Spot {
    int x, y;  // chart point the mouse goes to
};

struct DragCase {
    const char* name;
    std::vector<Spot> moves;
    Writes sent;                   // after the next apply tick
    const char* freqText;          // ChnFreEdit4 then
    const char* gainText;          // ChnGainEdit4 then
    int left, top;                 // EP4 right after the moves
};

// The press is on the marker's centre, (273, 65): FreqToX(218) = 273.2, DbToY(0) = 64.9.
std::vector<DragCase> DragCases()
{
    const int x0 = Px(FreqToX(218)), y0 = Px(DbToY(0));
    const int y30 = y0 + 30;
    return {
        // 40 px right: XToFreq(313) = 341.5 Hz, rounded 341, nearest table entry 340.0 (index 148).
        {"right", {{x0 + 40, y0}}, {{FreqCode, FreqIndex(std::nearbyint(XToFreq(x0 + 40)))}}, "340.0", "0.0dB",
         x0 + 40 - MarkerHalf, y0 - MarkerHalf},
        // 30 px down: YToDb(95) = -5.58 dB, index 244.
        {"down", {{x0, y30}}, {{GainCode, GainIndex(YToDb(y30))}}, "218.0", "-5.6dB", x0 - MarkerHalf,
         y30 - MarkerHalf},
        // Below the chart: the centre stays on the bottom edge (y 228), -30 dB.
        {"below", {{x0, 400}}, {{GainCode, 0}}, "218.0", "-30.0dB", x0 - MarkerHalf, ChartH - MarkerHalf},
        // Left of 19 Hz: pinned at 19 Hz, index 0; right of 20600 Hz: pinned there, index 361.
        {"left end", {{x0 - 300, y0}}, {{FreqCode, 0}}, "19.7", "0.0dB", Px(FreqToX(19) - MarkerHalf),
         y0 - MarkerHalf},
        {"right end", {{x0 + 500, y0}}, {{FreqCode, 361}}, "20600.0", "0.0dB", Px(FreqToX(20600) - MarkerHalf),
         y0 - MarkerHalf},
        // Out and back: nothing changed, nothing sent.
        {"out and back", {{x0 + 50, y0 + 20}, {x0, y0}}, {}, "218.0", "0.0dB", x0 - MarkerHalf, y0 - MarkerHalf},
    };
}

// Selecting an edit moves the focus, and the edit left is applied: starting in band 4's frequency
// edit, a left press on EP4 (which selects that edit) sends nothing of its own.
class EqualiserMarkers : public Equaliser {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Link());
        OpenEqualiser(Output3);
        test::Click(Eq().ChnFreEdit4);
    }
    ui::TImage* Marker() { return Eq().EP4; }
};

TEST_F(EqualiserMarkers, ALeftDragSetsTheBandsFrequencyAndGainOnTheNextTick)
{
    ASSERT_EQ(Marker()->Left(), Px(FreqToX(218) - MarkerHalf));
    ASSERT_EQ(Marker()->Top(), Px(DbToY(0) - MarkerHalf));
    const int startLeft = Marker()->Left(), startTop = Marker()->Top();
    for (const DragCase& c : DragCases()) {
        SCOPED_TRACE(c.name);
        const size_t mark = Mark();
        PressMarker(Marker());
        EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnFreEdit4);
        EXPECT_EQ(Marker()->Cursor(), ui::crCross);
        for (const Spot& s : c.moves)
            MoveMarkerTo(Marker(), s.x, s.y);
        EXPECT_EQ(Marker()->Left(), c.left);
        EXPECT_EQ(Marker()->Top(), c.top);
        ReleaseMarkerAt(Marker(), c.moves.back().x, c.moves.back().y);
        EXPECT_EQ(Marker()->Cursor(), ui::crDefault);
        EXPECT_EQ(SentSince(mark), c.sent);
        EXPECT_EQ(Eq().ChnFreEdit4->Text(), c.freqText);
        EXPECT_EQ(Eq().ChnGainEdit4->Text(), c.gainText);
        // Back to the start for the next case (the redraw puts the marker on its stored point).
        const size_t back = Mark();
        PressMarker(Marker());
        MoveMarkerTo(Marker(), CentreX(Marker()) + startLeft - Marker()->Left(),
                     CentreY(Marker()) + startTop - Marker()->Top());
        ReleaseMarkerAt(Marker(), startLeft + MarkerHalf, startTop + MarkerHalf);
        SentSince(back);
        ASSERT_EQ(Held(FreqCode), 125);
        ASSERT_EQ(Held(GainCode), 300);
    }
}

TEST_F(EqualiserMarkers, TheRedrawSnapsTheMarkerToItsBandsPointAndFillsUnderTheBand)
{
    ui::TCanvas& chart = Eq().Image1->Picture().Bitmap().Canvas();
    const int x0 = Px(FreqToX(218)), y0 = Px(DbToY(0));
    // Between the 0 dB row and the band's dip, clear of grid lines (-3 dB is row 81).
    const int fillY = Px(DbToY(-2.5));
    EXPECT_EQ(chart.Pixel(x0, fillY), ui::clBlack);
    PressMarker(Marker());
    MoveMarkerTo(Marker(), x0 + 40, y0 + 30);
    app.Advance(20);
    EXPECT_EQ(Model().LastDrawnCode, GainCode);
    EXPECT_EQ(Marker()->Left(), Px(FreqToX(340) - MarkerHalf));
    EXPECT_EQ(Marker()->Top(), Px(DbToY(-5.6) - MarkerHalf));
    EXPECT_EQ(chart.Pixel(Px(FreqToX(340)), fillY), ui::RGB(50, 50, 50));
    EXPECT_EQ(chart.Pixel(x0 - 30, fillY), ui::clBlack);
    // The summed curve (this band alone off 0 dB) dips to the band's level at its frequency.
    auto yellowAt = [&chart](int x, int yFrom, int yTo) {
        for (int y = yFrom; y <= yTo; ++y)
            if (const ui::TColor c = chart.Pixel(x, y); (c & 0xFF) > 150 && (c >> 8 & 0xFF) > 150 && (c >> 16) < 100)
                return true;
        return false;
    };
    const int dipY = Px(DbToY(-5.6));
    EXPECT_TRUE(yellowAt(Px(FreqToX(340)), dipY - 1, dipY + 1));
    EXPECT_FALSE(yellowAt(Px(FreqToX(340)), y0 - 2, y0 + 2));
    ReleaseMarkerAt(Marker(), x0 + 40, y0 + 30);
}

TEST_F(EqualiserMarkers, ARightDragSidewaysStepsTheQOncePerThreePixelsAndMovesNothing)
{
    const int x0 = CentreX(Marker()), y0 = CentreY(Marker());
    const int left = Marker()->Left(), top = Marker()->Top();
    size_t mark = Mark();
    PressMarker(Marker(), ui::mbRight);
    EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnQEdit4);
    for (int dx = 1; dx <= 10; ++dx) {
        MoveMarkerTo(Marker(), x0 + dx, y0 + dx, ui::mbRight);
        app.Advance(30);
    }
    EXPECT_EQ(Marker()->Left(), left);
    EXPECT_EQ(Marker()->Top(), top);
    EXPECT_EQ(Eq().ChnQEdit4->Text(), "1.80");
    // Past the marker's edge the right button's moves and release are the chart's (only a left
    // press captures the mouse); the chart's release selects the Q edit.
    ReleaseMarkerAt(Marker(), x0 + 10, y0 + 10, ui::mbRight);
    EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnQEdit4);
    // The press selects the Q edit: the frequency edit left holds its value and sends nothing.
    EXPECT_EQ(SentSince(mark), (Writes{{QCode, 33}, {QCode, 34}, {QCode, 35}}));

    // One move of 10 pixels steps once; a 2-pixel jitter steps nothing; leftwards steps down; a
    // release on the marker selects the gain edit.
    mark = Mark();
    PressMarker(Marker(), ui::mbRight);
    MoveMarkerTo(Marker(), x0 + 10, y0, ui::mbRight);
    app.Advance(30);
    MoveMarkerTo(Marker(), x0 + 12, y0, ui::mbRight);
    MoveMarkerTo(Marker(), x0 + 10, y0, ui::mbRight);
    MoveMarkerTo(Marker(), x0 + 11, y0, ui::mbRight);
    app.Advance(30);
    MoveMarkerTo(Marker(), x0 + 7, y0, ui::mbRight);
    ReleaseMarkerAt(Marker(), x0 + 7, y0, ui::mbRight);
    EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnGainEdit4);
    EXPECT_EQ(SentSince(mark), (Writes{{QCode, 36}, {QCode, 35}}));
}

TEST_F(EqualiserMarkers, AMarkerPressAppliesTheTextTypedInAnotherEditFirst)
{
    TFrEdit* gain = Eq().ChnGainEdit5;
    test::Click(gain);
    Retype(gain, "6");
    const size_t mark = Mark();
    PressMarker(Marker());
    ReleaseMarkerAt(Marker(), CentreX(Marker()), CentreY(Marker()));
    EXPECT_EQ(SentSince(mark), (Writes{{BandCode(Output3, 4, 2), 360}}));
    EXPECT_EQ(gain->Text(), "6.0dB");
    EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnFreEdit4);

    // An emptied edit left that way gets its own text back, not the text of the marker's edit.
    test::Click(gain);
    Retype(gain, "");
    PressMarker(Marker());
    ReleaseMarkerAt(Marker(), CentreX(Marker()), CentreY(Marker()));
    EXPECT_EQ(gain->Text(), "6.0dB");
}

TEST_F(EqualiserMarkers, NothingHappensBeforeTheLinkWindowsSetUpIsDone)
{
    app.Comm().SetupDone = 0;
    const int left = Marker()->Left(), top = Marker()->Top();
    const size_t mark = Mark();
    for (ui::TMouseButton button : {ui::mbLeft, ui::mbRight}) {
        PressMarker(Marker(), button);
        MoveMarkerTo(Marker(), CentreX(Marker()) + 40, CentreY(Marker()) + 30, button);
        ReleaseMarkerAt(Marker(), CentreX(Marker()) + 40, CentreY(Marker()) + 30, button);
    }
    EXPECT_EQ(Marker()->Left(), left);
    EXPECT_EQ(Marker()->Top(), top);
    EXPECT_EQ(Marker()->Cursor(), ui::crDefault);
    EXPECT_EQ(SentSince(mark), Writes{});
}

// The drag reaches the processor on the apply tick after the move: at once when the link is idle,
// one service tick (50 ms) later at most behind a write in flight.
TEST_F(EqualiserMarkers, ADraggedValueIsSentOnTheNextApplyTick)
{
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "behind a write in flight" : "link idle");
        const size_t mark = Mark();
        if (busy)
            test::Click(Eq().ChnModeBtn9);
        PressMarker(Marker());
        MoveMarkerTo(Marker(), CentreX(Marker()) + (busy ? -40 : 40), CentreY(Marker()));
        const int64_t moved = app.Clock.Now();
        const int wanted = FreqIndex(std::nearbyint(XToFreq(CentreX(Marker()))));
        auto arrived = [&] {
            for (const SimWrite& w : app.Writes(mark))
                if (w == SimWrite{FreqCode, wanted})
                    return true;
            return false;
        };
        ASSERT_TRUE(app.AdvanceUntil(arrived, 500));
        EXPECT_LE(app.Clock.Now() - moved, busy ? 20 + 50 + 5 : 20 + 5);
        ReleaseMarkerAt(Marker(), CentreX(Marker()), CentreY(Marker()));
    }
}

// During a right drag the chart itself may get the moves and the release (outside the marker): it
// steps the Q the same way, and its release selects the Q edit.
TEST_F(EqualiserMarkers, TheChartStepsTheQOfARightDragAndItsReleaseSelectsTheQEdit)
{
    const size_t mark = Mark();
    PressMarker(Marker(), ui::mbRight);
    app.Advance(100);
    test::MoveTo(Eq().Image1, MarkerHalf + 20, 50, ui::mbRight);
    test::MoveTo(Eq().Image1, MarkerHalf + 18, 50, ui::mbRight);
    EXPECT_EQ(Eq().Image1->Cursor(), ui::crCross);
    app.Advance(100);
    test::MoveTo(Eq().Image1, MarkerHalf + 10, 50, ui::mbRight);
    test::Release(Eq().Image1, MarkerHalf + 10, 50, ui::mbRight);
    EXPECT_EQ(Eq().Image1->Cursor(), ui::crDefault);
    EXPECT_EQ(ControlTables().ActiveEdit, Eq().ChnQEdit4);
    EXPECT_EQ(SentSince(mark), (Writes{{QCode, 33}, {QCode, 32}}));
}

// A second drag, of another band, that ends on the index the first one applied is still applied.
TEST_F(EqualiserMarkers, ADragOfAnotherBandEndingOnTheLastAppliedIndexIsSent)
{
    const int target = Px(FreqToX(340));
    PressMarker(Eq().EP4);
    MoveMarkerTo(Eq().EP4, target, CentreY(Eq().EP4));
    ReleaseMarkerAt(Eq().EP4, target, CentreY(Eq().EP4));
    const size_t mark = Mark();
    PressMarker(Eq().EP5);
    MoveMarkerTo(Eq().EP5, target, CentreY(Eq().EP5));
    ReleaseMarkerAt(Eq().EP5, target, CentreY(Eq().EP5));
    // Selecting band 5's frequency edit leaves band 4's, which holds its value and sends nothing.
    EXPECT_EQ(SentSince(mark), (Writes{{BandCode(Output3, 4, 1), 148}}));
    EXPECT_EQ(Held(FreqCode), 148);
}

} // namespace
