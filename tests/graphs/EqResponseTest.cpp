#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/FilterCurves.h"
#include "model/ParamImages.h"
#include "tests/support/ChartFixture.h"

namespace {

using ui::TColor;

constexpr TColor Fill = ui::RGB(50, 50, 50);

bool Yellowish(TColor c) { return ui::GetRValue(c) > 150 && ui::GetGValue(c) > 150 && ui::GetBValue(c) < 60; }

class EqResponseTest : public ChartFixture {
protected:
    int CountColour(TColor colour)
    {
        int n = 0;
        for (int y = 0; y < 228; ++y)
            for (int x = 0; x < 690; ++x)
                n += At(Eq.Image, x, y) == colour;
        return n;
    }
    int Column(int point) { return RoundPx(690.0 * point / 512); }
};

TEST_F(EqResponseTest, NothingDrawnOrLoadedWhenItMustNotBe)
{
    struct Case { int band, channel, busy; };
    const Case cases[] = {{20, 1, 1}, {9, 1, 0}, {10, 1, 0}, {20, 0, 0}, {20, 13, 0}, {3, 255, 0}};
    for (const Case& c : cases) {
        Model().RefreshBusy = uint8_t(c.busy);
        CurveArrays().BandFreq[0] = -1;
        DrawEQResponse(uint8_t(c.band), uint8_t(c.channel));
        EXPECT_EQ(CurveArrays().BandFreq[0], -1) << c.band << " " << c.channel;
        EXPECT_EQ(At(Eq.Image, 300, 100), ui::clWhite) << c.band << " " << c.channel;
    }
}

TEST_F(EqResponseTest, FlatBandsGiveAYellowLineOnTheZeroRowAndNoFill)
{
    DrawEQResponse(EqAllBands, 1);
    const int lefts[] = {62, 130, 198, 266, 335, 403, 471, 540, 608};
    for (int b = 0; b < 9; ++b) {
        EXPECT_EQ(Eq.Markers[b]->Left(), lefts[b]) << b;
        EXPECT_EQ(Eq.Markers[b]->Top(), 58) << b;
        EXPECT_TRUE(Eq.Markers[b]->Visible());
    }
    for (int m = 9; m < 17; ++m)
        EXPECT_FALSE(Eq.Markers[m]->Visible()) << m;
    const auto& pts = CurveArrays().EqPoints;
    EXPECT_EQ(pts[128].X, 172);  // 172.5, halves to even
    EXPECT_EQ(pts[384].X, 518);  // 517.5
    EXPECT_EQ(pts[512].X, 690);
    for (const ui::TPoint& p : pts)
        ASSERT_EQ(p.Y, 65);
    ExpectLineAcross(Eq.Image, 300, 65, EqCurveColour, 1.8, ui::RGB(244, 244, 0));  // over the grid row
    EXPECT_EQ(CountColour(Fill), 0);
    EXPECT_EQ(At(Eq.Image, 300, 100), ui::clBlack);
    EXPECT_EQ(At(Eq.Image, 408, 100), ui::RGB(160, 160, 160));  // the grid is drawn
}

TEST_F(EqResponseTest, EditedBandIsFilledUnderTheSummedCurve)
{
    SetBand(1, 3, 0, 125, 12.0);  // 218 Hz, +12 dB, Q 1.5
    SetBand(1, 6, 0, 245, 6.0);   // 2.2 kHz, +6 dB
    DrawEQResponse(EqAllBands, 1);
    EXPECT_EQ(CountColour(Fill), 0);  // a full drawing fills nothing
    DrawEQResponse(3, 1);
    SavePng(Eq.Image, "eq-band3.png");

    EXPECT_EQ(Eq.Markers[3]->Left(), 266);
    EXPECT_EQ(Eq.Markers[3]->Top(), RoundPx(DbToY(12) - 7));
    const int peak = Column(203);  // 219 Hz
    EXPECT_EQ(CurveArrays().EqPoints[203].Y, 0);
    EXPECT_EQ(At(Eq.Image, peak, 30), Fill);
    EXPECT_EQ(At(Eq.Image, peak, 16), ui::RGB(100, 100, 100));  // grid over the fill
    EXPECT_TRUE(Yellowish(At(Eq.Image, peak, 0)));             // curve over everything
    // Band 6 is in the sum but not filled.
    const int other = Column(RoundPx(FreqToPoint(2200)));
    EXPECT_TRUE(Yellowish(At(Eq.Image, other, 32)));
    EXPECT_EQ(At(Eq.Image, other, 45), ui::clBlack);
    // Where band 3's own curve rounds to the 0 dB row nothing is filled.
    EXPECT_EQ(At(Eq.Image, 650, 70), ui::clBlack);
    EXPECT_EQ(At(Eq.Image, 650, 60), ui::clBlack);
}

TEST_F(EqResponseTest, OtherBandNumbersRedrawTheStoredSumUnfilled)
{
    for (int band : {11, 15, 19, 255}) {
        SCOPED_TRACE(band);
        SetBand(1, 3, 0, 125, 12.0);  // 218 Hz, +12 dB
        DrawEQResponse(EqAllBands, 1);
        SetBand(1, 3, 0, 125, 0.0);   // changed in the image but not redrawn
        SetBand(1, 0, 0, 400, 0.0);   // a frequency index above the table
        for (ui::TLabel* m : Eq.Markers)
            m->SetVisible(true);
        const int markerTop = Eq.Markers[3]->Top();
        const auto curves = CurveArrays().Curves;

        DrawEQResponse(uint8_t(band), 1);
        // Loaded (with the write-back), the markers of no band hidden, no curve recomputed.
        EXPECT_EQ(CurveArrays().BandGain[3], 0.0f);
        EXPECT_EQ(Model().ShownParams[1][BandFieldIndex(24, 0, EqFieldFreq)], 361);
        for (int m = 9; m < 17; ++m)
            EXPECT_FALSE(Eq.Markers[m]->Visible()) << m;
        EXPECT_TRUE(Eq.Markers[3]->Visible());
        EXPECT_EQ(Eq.Markers[3]->Top(), markerTop);
        EXPECT_EQ(CurveArrays().Curves, curves);
        // The stored curves' sum drawn over the grid, with no fill.
        EXPECT_EQ(CurveArrays().EqPoints[203].Y, 0);
        EXPECT_TRUE(Yellowish(At(Eq.Image, Column(203), 0)));
        EXPECT_EQ(At(Eq.Image, 408, 100), ui::RGB(160, 160, 160));
        EXPECT_EQ(CountColour(Fill), 0);
    }
}

TEST_F(EqResponseTest, SingleBandRedrawSumsTheStoredCurves)
{
    SetBand(1, 3, 0, 125, 12.0);
    DrawEQResponse(EqAllBands, 1);
    SetBand(1, 3, 0, 125, 0.0);  // changed in the image but not redrawn
    SetBand(1, 5, 0, 324, -6.0);  // 10.1 kHz
    DrawEQResponse(5, 1);
    EXPECT_EQ(CurveArrays().EqPoints[203].Y, 0);         // band 3's stored +12 dB curve still counts
    EXPECT_EQ(Eq.Markers[3]->Top(), RoundPx(DbToY(12) - 7));  // its marker was not moved
    EXPECT_EQ(CurveArrays().EqPoints[RoundPx(FreqToPoint(10100))].Y, RoundPx(DbToY(-6)));
}

TEST_F(EqResponseTest, BypassViewShowsTheDimmedSumAndAFlatLine)
{
    Model().SelectedEqChannel = 5;
    Model().EQAllPassFlags[5] = true;
    SetBand(5, 3, 0, 125, 12.0);
    DrawEQResponse(EqAllBands, 5);
    SavePng(Eq.Image, "eq-bypass.png");
    const int peak = Column(203);
    EXPECT_EQ(At(Eq.Image, peak, 30), Fill);
    // The dimmed curve on the band's slope: olive, darker than the yellow line.
    bool dimmed = false;
    for (int y = 1; y < 64; ++y) {
        const TColor c = At(Eq.Image, Column(190), y);
        dimmed |= ui::GetRValue(c) >= 80 && ui::GetRValue(c) <= 130 && ui::GetBValue(c) < 45;
    }
    EXPECT_TRUE(dimmed);
    // The grid lies over the fill and the dimmed curve: the 200 Hz column, with the fill on either
    // side of it, is grey all the way down except where the flat line crosses it.
    EXPECT_EQ(At(Eq.Image, 265, 20), Fill);
    EXPECT_EQ(At(Eq.Image, 267, 20), Fill);
    for (int y = 1; y < 227; ++y) {
        if (y >= 64 && y <= 66)
            continue;
        ASSERT_EQ(At(Eq.Image, 266, y), ui::RGB(100, 100, 100)) << y;
    }
    EXPECT_TRUE(Yellowish(At(Eq.Image, peak, 65)));
    // The flat line over the dot of fill a column of no height leaves.
    ExpectLineAcross(Eq.Image, 650, 65, EqCurveColour, 1.8, ui::RGB(244, 244, 0), Fill);
    for (const ui::TPoint& p : CurveArrays().EqPoints)
        ASSERT_EQ(p.Y, 65);
    // Another channel shown in the window: the normal view.
    Model().SelectedEqChannel = 6;
    DrawEQResponse(EqAllBands, 5);
    EXPECT_TRUE(Yellowish(At(Eq.Image, peak, 0)));
    EXPECT_EQ(At(Eq.Image, peak, 30), ui::clBlack);
}

TEST_F(EqResponseTest, LoadingReadsTheShownImageAndGuardsTheTables)
{
    SetBand(2, 0, 0, 204, 0.0, 40, 5);    // peaking: field 3
    SetBand(2, 1, 11, 200, 3.0, 40, 5);   // bypassed low shelf: field 4
    SetBand(2, 2, 10, 200, -3.0, 40, 5);  // bypassed peaking: field 3
    SetBand(2, 3, 0, 400, 0.0, 500, 5);   // frequency above the table, Q beyond it
    SetBand(2, 4, 2, -7, 0.0, -2, -9);    // negative indexes
    Model().DevParams[2][BandFieldIndex(24, 3, EqFieldFreq)] = 77;
    EXPECT_EQ(LoadChannelFilters(2, 0), 8);
    const CurveArrayState& a = CurveArrays();
    EXPECT_FLOAT_EQ(a.BandFreq[0], 1000.0f);
    EXPECT_FLOAT_EQ(a.BandGain[0], 0.0f);
    EXPECT_FLOAT_EQ(a.BandQ[0], 2.4f);
    EXPECT_FLOAT_EQ(a.BandQ[1], 0.25f);
    EXPECT_FLOAT_EQ(a.BandGain[1], 3.0f);
    EXPECT_EQ(a.BandType[1], 11);
    EXPECT_FLOAT_EQ(a.BandQ[2], 2.4f);
    EXPECT_FLOAT_EQ(a.BandFreq[3], 20600.0f);
    EXPECT_FLOAT_EQ(a.BandQ[3], 128.0f);
    EXPECT_EQ(Model().ShownParams[2][BandFieldIndex(24, 3, EqFieldFreq)], 361);  // written back
    EXPECT_EQ(Model().DevParams[2][BandFieldIndex(24, 3, EqFieldFreq)], 77);     // device image untouched
    EXPECT_FLOAT_EQ(a.BandFreq[4], 19.7f);
    EXPECT_FLOAT_EQ(a.BandQ[4], 0.1f);
    EXPECT_EQ(Model().ShownParams[2][BandFieldIndex(24, 4, EqFieldFreq)], -7);  // drawn only
    EXPECT_EQ(LoadChannelFilters(0, 0), 0);
    EXPECT_EQ(LoadChannelFilters(13, 0), 0);
    EXPECT_EQ(LoadChannelFilters(6, 1), 200);
    EXPECT_EQ(LoadChannelFilters(3, 1), 0);  // an input has no crossover
}

TEST_F(EqResponseTest, WildImageValuesDrawWithoutFault)
{
    int32_t* s = Model().ShownParams[1];
    for (int b = 0; b < 9; ++b) {
        s[BandFieldIndex(24, b, EqFieldType)] = b % 2 ? std::numeric_limits<int32_t>::max() : -5;
        s[BandFieldIndex(24, b, EqFieldGain)] = b % 3 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        s[BandFieldIndex(24, b, EqFieldQ)] = std::numeric_limits<int32_t>::min();
        s[BandFieldIndex(24, b, EqFieldShelfQ)] = std::numeric_limits<int32_t>::max();
    }
    DrawEQResponse(EqAllBands, 1);
    DrawEQResponse(4, 1);
    for (const ui::TPoint& p : CurveArrays().EqPoints)
        EXPECT_LE(std::abs(p.Y), 1000000);
    // A chart too small to draw on: nothing is loaded, drawn or placed.
    SetBand(1, 2, 0, 999, 6.0);
    const GraphRecord before = RecordGraphState();
    ui::TBitmap tiny(0, 0), flat(690, 1);
    for (ui::TBitmap* image : {&tiny, &flat}) {
        ChartFrame().EqChart.Image = {image, nullptr};
        DrawEQResponse(EqAllBands, 1);
        DrawEQResponse(4, 1);
        EXPECT_EQ(ChangedParts(before), "") << image->Height();
    }
}

} // namespace
