#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/FilterCurves.h"
#include "graphs/XoResponse.h"
#include "model/ParamImages.h"
#include "tests/support/ChartFixture.h"

namespace {

using ui::TColor;

TEST(XoFillTest, ColumnLinesByRelation)
{
    struct Case {
        const char* name;
        int p, o, current, yo, yp, ys;
        XoFillColumn expected;
    };
    const int h = 228;
    const Case cases[] = {
        {"drawn and current", 2, 2, 2, 65, 0, 65, {1, {{68, h, 2, false}, {}}}},
        {"drawn, current above", 2, 2, 4, 80, 0, 60, {2, {{61, 80, 4, false}, {81, h, 2, true}}}},
        {"drawn, current level", 2, 2, 4, 80, 0, 80, {2, {{81, 80, 4, false}, {81, h, 2, true}}}},
        {"drawn, current below", 2, 2, 4, 60, 0, 80, {2, {{61, 80, 2, false}, {81, h, 2, true}}}},
        {"other below", 5, 2, 2, 60, 90, 0, {2, {{61, 90, 2, false}, {91, h, 2, true}}}},
        {"other level", 5, 2, 2, 70, 70, 0, {2, {{71, 70, 2, false}, {71, h, 2, true}}}},
        {"other above", 5, 2, 2, 90, 60, 0, {2, {{61, 90, 5, false}, {91, h, 2, true}}}},
    };
    for (const Case& c : cases) {
        const XoFillColumn got = XoFillLines(c.p, c.o, c.current, c.yo, c.yp, c.ys, h);
        ASSERT_EQ(got.Count, c.expected.Count) << c.name;
        for (int n = 0; n < got.Count; ++n) {
            EXPECT_EQ(got.Lines[n].Y1, c.expected.Lines[n].Y1) << c.name << " " << n;
            EXPECT_EQ(got.Lines[n].Y2, c.expected.Lines[n].Y2) << c.name << " " << n;
            EXPECT_EQ(got.Lines[n].Output, c.expected.Lines[n].Output) << c.name << " " << n;
            EXPECT_EQ(got.Lines[n].Half, c.expected.Lines[n].Half) << c.name << " " << n;
        }
    }
    EXPECT_EQ(HalfColour(ui::RGB(64, 64, 0)), ui::RGB(32, 32, 0));
    EXPECT_EQ(HalfColour(ui::RGB(0, 64, 16)), ui::RGB(0, 32, 8));
}

class XoResponseTest : public ChartFixture {
protected:
    XoResponseTest()
    {
        for (int o = 0; o < 8; ++o) {
            Boxes[o] = new ui::TLabel(nullptr);
            Boxes[o]->SetParent(Xo.Form.get());
            CurveArrays().XoVisibilityBoxes[size_t(o)] = Boxes[o];
        }
    }
    // The window opened for output o: its box disabled, the others enabled, only its curve shown.
    void OpenFor(int o)
    {
        for (int p = 0; p < 8; ++p) {
            Boxes[p]->SetEnabled(p != o);
            CurveArrays().XoCurveVisible[p] = p == o;
        }
        CurveArrays().CurrentXoOutput = o;
    }
    static void SetFilters(int output, int hpType, int hpFreq, int lpType, int lpFreq)
    {
        int32_t* s = Model().ShownParams[5 + output];
        s[OutHighPassType] = hpType;
        s[OutHighPassFreq] = hpFreq;
        s[OutLowPassType] = lpType;
        s[OutLowPassFreq] = lpFreq;
    }
    static int Column(int point) { return RoundPx(690.0 * point / 512); }
    ui::TLabel* Boxes[8]{};
};

TEST_F(XoResponseTest, NothingDrawnForOtherChannelsOrDuringRefresh)
{
    for (int channel : {0, 4, 13, 200}) {
        DrawXOResponse(20, uint8_t(channel));
        EXPECT_EQ(At(Xo.Image, 300, 100), ui::clWhite) << channel;
    }
    Model().RefreshBusy = 1;
    DrawXOResponse(20, 7);
    EXPECT_EQ(At(Xo.Image, 300, 100), ui::clWhite);
}

TEST_F(XoResponseTest, OpeningForAnOutputFillsUnderItsCurve)
{
    OpenFor(2);  // output 3
    SetFilters(2, 0, 20, 0, 361);
    DrawXOResponse(20, 7);
    SavePng(Xo.Image, "xo-open3.png");
    // Both filters OFF: a flat curve on the 0 dB row, 0xFFFFFF00 and 1.8 wide, over the grid row.
    ExpectLineAcross(Xo.Image, 300, 65, XoCurveColours[2], 1.8, ui::RGB(255, 255, 0));
    EXPECT_EQ(At(Xo.Image, 300, 67), ui::clBlack);
    EXPECT_EQ(At(Xo.Image, 300, 68), ui::RGB(64, 64, 0));
    EXPECT_EQ(At(Xo.Image, 300, 200), ui::RGB(64, 64, 0));
    EXPECT_EQ(At(Xo.Image, 300, 227), ui::RGB(160, 160, 160));  // the grid lies over the fill
    EXPECT_EQ(At(Xo.Image, 300, 40), ui::clBlack);
    // Markers on the 0 dB row at their frequencies (28.9 Hz and 20600 Hz).
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(Xo.Markers[2 * p]->Top(), 59) << p;
        EXPECT_EQ(Xo.Markers[2 * p]->Left(), 88) << p;
        EXPECT_EQ(Xo.Markers[2 * p + 1]->Left(), 670) << p;
    }
}

TEST_F(XoResponseTest, OtherVisibleOutputsLieUnderTheGridAndTheDrawnOneOnTop)
{
    OpenFor(2);
    SetFilters(4, 6, 204, 0, 361);  // output 5: 24 dB Linkwitz-Riley high-pass at 1 kHz
    CurveArrays().XoCurveVisible[4] = 1;
    DrawXOResponse(20, 7);
    SetFilters(2, 2, 168, 6, 288);  // output 3: 12 dB Butterworth high-pass at 500 Hz, low-pass at 5 kHz
    DrawXOResponse(9, 7);
    SavePng(Xo.Image, "xo-two.png");

    // Output 5's curve is drawn thin in its colour, and the 700 Hz grid column lies over it.
    const int p700 = RoundPx(FreqToPoint(700));
    const int y5 = CurveArrays().XoPoints[4][size_t(p700)].Y;
    EXPECT_EQ(At(Xo.Image, RoundPx(FreqToX(700)), y5), ui::RGB(100, 100, 100));
    bool teal = false;
    for (int y = 0; y < 228; ++y) {
        const TColor c = At(Xo.Image, 380, y);
        teal |= ui::GetRValue(c) < 40 && ui::GetGValue(c) > 60 && ui::GetBValue(c) > 60;
    }
    EXPECT_TRUE(teal);
    // At 730 Hz (point 282, column 380) output 5's curve runs through output 3's fill and lies over it.
    const int y3at380 = CurveArrays().XoPoints[2][282].Y, y5at380 = CurveArrays().XoPoints[4][282].Y;
    ASSERT_GT(y5at380, y3at380 + 10);
    EXPECT_EQ(At(Xo.Image, 380, y5at380 - 8), ui::RGB(64, 64, 0));
    EXPECT_GT(ui::GetBValue(At(Xo.Image, 380, y5at380)), 40);
    EXPECT_EQ(At(Xo.Image, 380, y5at380 + 8), ui::RGB(64, 64, 0));
    // At 16 kHz output 5 is flat on the 0 dB row, 1.2 wide under the grid row, and output 3 lies
    // far below the chart.
    ExpectLineAcross(Xo.Image, 650, 65, XoCurveColours[4], 1.2, ui::RGB(160, 160, 160));
    // Output 3's curve lies on top of the 500 Hz grid column.
    const int p3 = RoundPx(FreqToPoint(500));
    const int y3 = CurveArrays().XoPoints[2][size_t(p3)].Y;
    EXPECT_EQ(y3, RoundPx(DbToY(-3.01)));
    const TColor top = At(Xo.Image, Column(p3), y3);
    EXPECT_GE(ui::GetRValue(top), 200);
    EXPECT_LT(ui::GetBValue(top), 60);
    // The markers of output 3 moved; their Top stayed on the 0 dB row.
    EXPECT_EQ(Xo.Markers[4]->Left(), RoundPx(FreqToX(500) - 6));
    EXPECT_EQ(Xo.Markers[4]->Top(), 59);
    // Output 5 kept its curve and points from the full drawing.
    EXPECT_EQ(CurveArrays().XoPoints[4][size_t(RoundPx(FreqToPoint(1000)))].Y, RoundPx(DbToY(-6.02)));
}

TEST_F(XoResponseTest, HiddenOutputsAreNeitherDrawnNorFilled)
{
    OpenFor(2);
    CurveArrays().XoCurveVisible[2] = 0;  // the drawn output shows whatever its switch
    SetFilters(0, 0, 20, 0, 361);         // output 1, hidden: flat, above output 3 low in the chart
    SetFilters(2, 8, 204, 0, 361);        // output 3: 48 dB Linkwitz-Riley high-pass at 1 kHz
    DrawXOResponse(20, 7);
    ExpectLineAcross(Xo.Image, 600, 65, XoCurveColours[2], 1.8, ui::RGB(255, 255, 0));
    EXPECT_EQ(At(Xo.Image, 600, 68), ui::RGB(64, 64, 0));
    // Neither output 1's curve (0xFF800000) nor its fill (32, 0, 0) is anywhere: no pixel leans red.
    int maroon = 0, fill = 0, reddish = 0;
    for (int y = 0; y < 228; ++y) {
        for (int x = 0; x < 690; ++x) {
            const TColor c = At(Xo.Image, x, y);
            maroon += c == ui::RGB(128, 0, 0);
            fill += c == ui::RGB(32, 0, 0);
            reddish += ui::GetRValue(c) > ui::GetGValue(c) + 8;
        }
    }
    EXPECT_EQ(maroon, 0);
    EXPECT_EQ(fill, 0);
    EXPECT_EQ(reddish, 0);
}

TEST_F(XoResponseTest, ShadedAgainstAnotherCurrentOutput)
{
    OpenFor(2);
    SetFilters(2, 0, 20, 2, 204);  // output 3: low-pass at 1 kHz
    SetFilters(4, 2, 204, 0, 361); // output 5: high-pass at 1 kHz
    DrawXOResponse(20, 7);
    CurveArrays().CurrentXoOutput = 4;  // the window's current output is now output 5
    DrawXOResponse(10, 7);
    SavePng(Xo.Image, "xo-shaded.png");
    // Low in the chart output 3 is higher: its own colour between, half of it below output 5.
    const int point = RoundPx(FreqToPoint(420));
    const int x = Column(point);
    const auto& p3 = CurveArrays().XoPoints[2][size_t(point)];
    const auto& p5 = CurveArrays().XoPoints[4][size_t(point)];
    ASSERT_LT(p3.Y + 4, p5.Y);
    EXPECT_EQ(At(Xo.Image, x, (p3.Y + p5.Y) / 2), ui::RGB(64, 64, 0));
    EXPECT_EQ(At(Xo.Image, x, 220), ui::RGB(32, 32, 0));
}

TEST_F(XoResponseTest, BadStoredValuesDrawAsOff)
{
    OpenFor(0);
    SetFilters(0, 15, -4, -1, 9999);
    DrawXOResponse(20, 5);
    EXPECT_EQ(CurveArrays().XoType[0], 100);
    EXPECT_EQ(CurveArrays().XoType[1], 200);
    EXPECT_FLOAT_EQ(CurveArrays().XoFreq[0], 19.7f);
    EXPECT_EQ(Model().ShownParams[5][OutLowPassFreq], 361);
    EXPECT_EQ(Model().ShownParams[5][OutHighPassFreq], -4);  // drawn within the table, never written
    EXPECT_EQ(Model().ShownParams[5][OutHighPassType], 15);
    EXPECT_EQ(Model().ShownParams[5][OutLowPassType], -1);
    for (int i = 0; i <= 512; ++i)
        ASSERT_EQ(CurveArrays().XoPoints[0][size_t(i)].Y, 65);
    CurveArrays().CurrentXoOutput = 77;  // not an output: taken as the drawn one
    DrawXOResponse(9, 5);
    EXPECT_EQ(At(Xo.Image, 300, 100), ui::RGB(32, 0, 0));
}

// A single output's redraw lays the other outputs' curves as kept from earlier redraws; after any
// run of them the chart must be, pixel for pixel, what a full redraw of the same state draws.
TEST_F(XoResponseTest, SingleOutputRedrawsEqualAFullRedraw)
{
    struct Step {
        int output;     // 0 to 7: the output whose filters change and which is redrawn
        int hpFreq;     // its new high-pass frequency index
        int current;    // the window's current output meanwhile
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int width = 690, height = 228;  // the chart's size for the steps
    };
    const Case cases[] = {
        {"a high-pass marker dragged to and fro", {{2, 60, 2}, {2, 90, 2}, {2, 75, 2}, {2, 140, 2}}},
        {"shaded against another current output", {{2, 60, 4}, {2, 120, 4}}},
        {"one output dragged, then another", {{2, 60, 2}, {2, 100, 2}, {4, 150, 2}, {4, 170, 2}, {2, 80, 2}}},
        {"a smaller chart", {{2, 60, 2}, {2, 100, 2}}, 600, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xo.Image.SetSize(c.width, c.height);
        OpenFor(2);
        for (int p = 0; p < 8; ++p) {
            SetFilters(p, 1 + p, 40 + 15 * p, 8 - p, 250 + 12 * p);
            CurveArrays().XoCurveVisible[p] = 1;
        }
        Boxes[4]->SetEnabled(false);  // output 5 filled as well
        DrawXOResponse(20, 7);
        for (const Step& step : c.steps) {
            CurveArrays().CurrentXoOutput = step.current;
            Model().ShownParams[5 + step.output][OutHighPassFreq] = step.hpFreq;
            DrawXOResponse(9, uint8_t(5 + step.output));
        }
        const QImage dragged = Xo.Image.Image().copy();
        DrawXOResponse(20, uint8_t(5 + c.steps.back().output));
        const QImage& full = Xo.Image.Image();
        int differing = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                differing += dragged.pixel(x, y) != full.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(XoResponseTest, ChartWithoutRoomChangesNothing)
{
    OpenFor(2);
    SetFilters(2, 2, 400, 6, 288);  // a frequency index above the table is not even written back
    DrawXOResponse(20, 7);
    SetFilters(2, 2, 400, 6, 288);
    const GraphRecord before = RecordGraphState();
    ui::TBitmap tiny(0, 0), flat(690, 1);
    for (ui::TBitmap* image : {&tiny, &flat}) {
        ChartFrame().XoChart.Image = {image, nullptr};
        DrawXOResponse(20, 7);
        DrawXOResponse(9, 7);
        EXPECT_EQ(ChangedParts(before), "") << image->Height();
    }
}

} // namespace
