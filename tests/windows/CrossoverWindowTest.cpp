// The crossover window worked as a user works it, against the processor simulator: the visibility
// boxes, the type boxes, the frequency edits (the equaliser's edit behaviour), and the sideways
// marker drags with the 20 ms apply timer, alone and beside the equaliser window's.
#include "tests/windows/ChartWindowFixture.h"

#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/GraphImage.h"
#include "graphs/XoResponse.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"

#include <QImage>

#include <algorithm>

namespace {

using namespace chart_test;

using Writes = std::vector<SimWrite>;

// Output 3's high-pass filter: code 1809, marker EP5 (marker 4); its low-pass filter code 1812.
constexpr int HpTypeCode = Output3 * 256 + 16, HpFreqCode = Output3 * 256 + 17, LpFreqCode = Output3 * 256 + 20;

// Opened from output 3's filter button, with the focus in output 3's high-pass edit (so that a
// left press on its marker, which selects that edit, leaves no other edit).
class Crossover : public ChartWindowTest {
protected:
    void SetUp() override
    {
        ChartWindowTest::SetUp();
        OpenCrossover(Output3);
        test::Click(Xo().Chn3HPFreEdit);
    }
    TForm2& Xo() { return *AppWindows().Form2; }
};

struct BoxStep {
    const char* box;
    int current;                // CurrentXoOutput after the click
    std::vector<int> outputs;   // outputs (1 to 8) shown: markers visible, group enabled
};

TEST_F(Crossover, VisibilityBoxesShowTheirOutputAndMoveTheTopCurve)
{
    // A full redraw looks up the bound frequency edits of all eight outputs: sixteen look-ups.
    int lookUps = 0;
    CurveArrays().PrimaryControl = [&lookUps](ParamCode code) {
        ++lookUps;
        return PrimaryControl(code);
    };
    const BoxStep steps[] = {
        {"CheckBox4", 4, {3, 5}},     // output 5 checked: drawn on top
        {"CheckBox6", 6, {3, 5, 7}},  // output 7
        {"CheckBox6", 4, {3, 5}},     // unchecked: the highest output still checked
        {"CheckBox4", 2, {3}},        // none but the opening output
    };
    TForm2& xo = Xo();
    ui::TControl* const markers[16] = {xo.EP1, xo.EP2,  xo.EP3,  xo.EP4,  xo.EP5,  xo.EP6,  xo.EP7,  xo.EP8,
                                       xo.EP9, xo.EP10, xo.EP11, xo.EP12, xo.EP13, xo.EP14, xo.EP15, xo.HPF};
    ui::TControl* const groups[8] = {xo.EQHLPFGroup1, xo.EQHLPFGroup2, xo.EQHLPFGroup3, xo.EQHLPFGroup4,
                                     xo.EQHLPFGroup5, xo.EQHLPFGroup6, xo.EQHLPFGroup7, xo.EQHLPFGroup8};
    for (const BoxStep& step : steps) {
        SCOPED_TRACE(step.box);
        lookUps = 0;
        test::Click(app.Find("Form2", step.box));
        EXPECT_EQ(lookUps, 16) << "one full redraw";
        EXPECT_EQ(CurveArrays().CurrentXoOutput, step.current);
        for (int o = 1; o <= 8; ++o) {
            const bool shown = std::find(step.outputs.begin(), step.outputs.end(), o) != step.outputs.end();
            EXPECT_EQ(CurveArrays().XoCurveVisible[o - 1], shown ? 1 : 0) << "output " << o;
            EXPECT_EQ(groups[o - 1]->Enabled(), shown) << "output " << o;
            EXPECT_EQ(markers[2 * o - 2]->Visible(), shown) << "output " << o;
            EXPECT_EQ(markers[2 * o - 1]->Visible(), shown) << "output " << o;
        }
    }
}

TEST_F(Crossover, ATypeBoxSendsItsItemAndTheNextTickRedrawsThatOutput)
{
    const size_t mark = Mark();
    Choose(Xo().Chn3HPTypeBox, 3);
    EXPECT_EQ(Model().LastChangedCode, HpTypeCode);
    EXPECT_EQ(Model().LastChangedValue, 3);
    app.Advance(20);
    EXPECT_EQ(Model().LastDrawnCode, HpTypeCode);
    EXPECT_EQ(Model().LastDrawnValue, 3);
    EXPECT_EQ(SentSince(mark), (Writes{{HpTypeCode, 3}}));
}

// The frequency edits behave as the equaliser's: typed, stepped by a spin button and by the wheel.
TEST_F(Crossover, FrequencyEditsAreTypedSteppedAndWheeledAsTheEqualisersAre)
{
    TFrEdit* lp = Xo().Chn3LPFreEdit;
    const size_t mark = Mark();
    test::Click(lp);
    Retype(lp, "1000");
    test::Enter(lp);
    EXPECT_EQ(lp->Text(), "1000.0");
    app.Advance(100);
    test::Click(Xo().Chn3LPUpDownBtn->UpRightButton());
    EXPECT_EQ(lp->Text(), "1020.0");
    app.Advance(100);
    test::Wheel(Xo().SkPanel2, -120);
    EXPECT_EQ(lp->Text(), "1000.0");
    app.Advance(100);
    // Over the chart and its markers as well.
    test::Wheel(Xo().Image1, 120);
    EXPECT_EQ(lp->Text(), "1020.0");
    app.Advance(100);
    test::Wheel(Xo().EP5, -120);
    EXPECT_EQ(lp->Text(), "1000.0");
    // Leaving the high-pass edit for the low-pass one applies it as it stands.
    EXPECT_EQ(SentSince(mark), (Writes{{HpFreqCode, 20}, {LpFreqCode, 204}, {LpFreqCode, 205}, {LpFreqCode, 204},
                                       {LpFreqCode, 205}, {LpFreqCode, 204}}));
}

// Output 4's filters are greyed while its box is clear. A click on its high-pass frequency does not
// make that edit the active one, so the wheel over the chart goes on stepping output 3's frequency
// and nothing of output 4 reaches the processor.
TEST_F(Crossover, AGreyedOutputsFrequencyTakesNoClickAndTheWheelLeavesItAlone)
{
    TFrEdit* greyed = Xo().Chn4HPFreEdit;
    ASSERT_FALSE(greyed->Widget()->isEnabled());
    const std::string shown = greyed->Text();
    const size_t mark = Mark();
    test::Click(greyed);
    EXPECT_EQ(ControlTables().ActiveEdit, Xo().Chn3HPFreEdit);
    for (int notch = 0; notch < 3; ++notch) {
        test::Wheel(Xo().Image1, 120);
        app.Advance(100);
    }
    EXPECT_EQ(greyed->Text(), shown);
    const int output4HpFreq = (Output3 + 1) * 256 + 17;
    const Writes sent = SentSince(mark);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [&](const SimWrite& w) { return w.Code == output4HpFreq; }), 0);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const SimWrite& w) { return w.Code == HpFreqCode; }), 3);
}

TEST_F(Crossover, AHighPassMarkerDraggedPastTheLeftEndIsPinnedAt19Hz)
{
    ui::TImage* marker = Xo().EP5;
    const size_t mark = Mark();
    PressMarker(marker);
    EXPECT_EQ(ControlTables().ActiveEdit, Xo().Chn3HPFreEdit);
    MoveMarkerTo(marker, -200, CentreY(marker));
    EXPECT_EQ(marker->Left(), Px(FreqToX(19) - MarkerHalf));
    ReleaseMarkerAt(marker, -200, CentreY(marker));
    EXPECT_EQ(SentSince(mark), (Writes{{HpFreqCode, 0}}));
    EXPECT_EQ(Xo().Chn3HPFreEdit->Text(), "19.7");
}

// A press of either button captures the mouse, so the marker follows the mouse, sideways only.
TEST_F(Crossover, MarkersMoveSidewaysOnlyWithEitherButton)
{
    ui::TImage* marker = Xo().EP5;
    const struct {
        ui::TMouseButton button;
        int step, dy;
    } cases[] = {{ui::mbLeft, 40, 50}, {ui::mbRight, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button == ui::mbLeft ? "left" : "right");
        const int top = marker->Top(), x0 = CentreX(marker), y0 = CentreY(marker);
        const int x = x0 + 40, y = y0 + c.dy;
        const size_t mark = Mark();
        PressMarker(marker, c.button);
        for (int dx = c.step; dx <= 40; dx += c.step)
            MoveMarkerTo(marker, x0 + dx, y0 + c.dy * dx / 40, c.button);
        EXPECT_EQ(marker->Top(), top);
        EXPECT_EQ(CentreX(marker), x);
        ReleaseMarkerAt(marker, x, y, c.button);
        EXPECT_EQ(SentSince(mark), (Writes{{HpFreqCode, FreqIndex(std::nearbyint(XToFreq(x)))}}));
    }
}

// While a marker is dragged only its output is drawn again, over the other outputs' curves as kept;
// the chart must come out as a full redraw of the same state draws it.
TEST_F(Crossover, ADraggedChartEqualsAFullRedrawPixelForPixel)
{
    // Its marker away from the other outputs' at the same frequency, which would cover it.
    test::Click(Xo().Chn3HPFreEdit);
    Retype(Xo().Chn3HPFreEdit, "200");
    test::Enter(Xo().Chn3HPFreEdit);
    for (const char* box : {"Chn1LimitSW", "CheckBox4", "CheckBox6"})  // outputs 1, 5 and 7 shown, 7 current
        test::Click(app.Find("Form2", box));
    ui::TImage* marker = Xo().EP5;
    PressMarker(marker);
    for (const int dx : {40, 90, -60, 150, 20}) {
        MoveMarkerTo(marker, CentreX(marker) + dx, CentreY(marker));
        app.Advance(20);
    }
    ReleaseMarkerAt(marker, CentreX(marker), CentreY(marker));
    app.Advance(100);
    ASSERT_EQ(Model().LastDrawnCode, HpFreqCode);
    const GraphImage chart(Xo().Image1);
    const QImage dragged = chart.Bitmap->Image().copy();
    DrawXOResponse(EqAllBands, Output3);
    const QImage& full = chart.Bitmap->Image();
    int differing = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            differing += dragged.pixel(x, y) != full.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Both windows open, both apply timers running: each drag reaches only its own window's parameters.
TEST_F(Crossover, BesideTheEqualiserEachWindowsDragSendsOnlyItsOwnParameter)
{
    TForm8& eq = OpenEqualiser(Output3);
    test::Click(eq.ChnFreEdit4);
    ASSERT_TRUE(eq.Timer1->Enabled());
    ASSERT_TRUE(Xo().Timer1->Enabled());

    size_t mark = Mark();
    Activated(Xo());
    PressMarker(Xo().EP5);
    MoveMarkerTo(Xo().EP5, -200, CentreY(Xo().EP5));
    ReleaseMarkerAt(Xo().EP5, -200, CentreY(Xo().EP5));
    EXPECT_EQ(SentSince(mark), (Writes{{HpFreqCode, 0}}));

    mark = Mark();
    Activated(eq);
    const int x = CentreX(eq.EP4) + 40, y = CentreY(eq.EP4) + 30;
    PressMarker(eq.EP4);
    MoveMarkerTo(eq.EP4, x, y);
    ReleaseMarkerAt(eq.EP4, x, y);
    EXPECT_EQ(SentSince(mark), (Writes{{BandCode(Output3, 3, 1), FreqIndex(std::nearbyint(XToFreq(x)))},
                                       {BandCode(Output3, 3, 2), GainIndex(YToDb(y))}}));
}

} // namespace
