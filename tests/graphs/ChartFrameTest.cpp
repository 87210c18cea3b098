/*
 * Checks the chart frame on a 690 by 228 pixel chart: the frequency and decibel mappings with
 * their inverses, pixel rounding, the grid, the axis labels and the refusal of images without
 * room. Tests that need a chart first call InitChart, which sets up the mapping and, depending on
 * the mode, draws the grid and adds the labels. They then read the result back as pixels, child
 * controls and the shared ChartFrame() state. Expected positions are plain numbers, so a change in
 * scale or rounding shows as a shifted row or column.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphs/ChartFrame.h"
#include "platform/ui/Image.h"
#include "tests/support/ChartFixture.h"

namespace {

using ui::TColor;

// Accent marks the -30, 0 and 12 dB rows, the decade columns and the right border; Minor marks the
// other grid lines.
constexpr TColor Accent = ui::RGB(160, 160, 160), Minor = ui::RGB(100, 100, 100);

class ChartFrameTest : public ChartFixture {
protected:
    // Every axis label: no owner, white text in no font style on the button face, drawn transparent.
    static void ExpectLabelLook(ui::TLabel* label)
    {
        SCOPED_TRACE(label->Name());
        EXPECT_EQ(label->Color(), ui::clBtnFace);
        EXPECT_TRUE(label->Transparent());
        EXPECT_EQ(label->Font().Color(), ui::clWhite);
        EXPECT_EQ(label->Font().Style(), ui::TFontStyles(0));
        EXPECT_EQ(label->Owner(), nullptr);
    }
    // Searches the panel's direct children. The result is nullptr both when no name matches and
    // when the match is not a TLabel, so callers assert on it before use.
    ui::TLabel* Label(const std::string& name)
    {
        for (int k = 0; k < Eq.LabelPanel->ControlCount(); ++k)
            if (Eq.LabelPanel->Controls(k)->Name() == name)
                return dynamic_cast<ui::TLabel*>(Eq.LabelPanel->Controls(k));
        return nullptr;
    }
};

TEST_F(ChartFrameTest, MappingOfTheShippedChart)
{
    ASSERT_TRUE(InitChart(ChartFrame().EqChart, 2));
    EXPECT_DOUBLE_EQ(ChartFrame().XScale, 690.0 / 512);
    EXPECT_NEAR(FreqToX(10), 0, 1e-12);
    // 24000 Hz falls on 690, one past the last column, whereas -30 dB falls on 227, which is the
    // last row itself.
    EXPECT_NEAR(FreqToX(24000), 690, 1e-9);
    EXPECT_NEAR(FreqToX(1000), 2 / FreqDecades * 690, 1e-9);
    EXPECT_NEAR(FreqToX(1000), 408.2585, 1e-4);
    EXPECT_NEAR(DbToY(12), 0, 1e-12);
    EXPECT_NEAR(DbToY(-30), 227, 1e-12);
    EXPECT_NEAR(DbToY(0), 12.0 / 42 * 227, 1e-12);
    for (double f : {10.0, 20.0, 1000.0, 12345.0, 24000.0})
        EXPECT_NEAR(XToFreq(FreqToX(f)), f, 1e-9 * f);
    for (double d : {-30.0, -7.5, 0.0, 12.0})
        EXPECT_NEAR(YToDb(DbToY(d)), d, 1e-9);
    // Nothing is clamped; a frequency that is no frequency counts as 1 Hz.
    EXPECT_LT(FreqToX(5), 0);
    EXPECT_GT(DbToY(-40), 227);
    EXPECT_TRUE(std::isfinite(FreqToX(0)));
    EXPECT_TRUE(std::isfinite(FreqToX(-5)));
}

TEST_F(ChartFrameTest, RoundingHalvesToEven)
{
    // Ties go to the even neighbour, so 172.5 drops and 517.5 rises. NaN and infinity give 0,
    // while finite values of any size are held to plus or minus 1000000.
    EXPECT_EQ(RoundPx(172.5), 172);
    EXPECT_EQ(RoundPx(517.5), 518);
    EXPECT_EQ(RoundPx(-2.5), -2);
    EXPECT_EQ(RoundPx(NAN), 0);
    EXPECT_EQ(RoundPx(INFINITY), 0);
    EXPECT_EQ(RoundPx(3e9), 1000000);
    EXPECT_EQ(RoundPx(-1e300), -1000000);
}

TEST_F(ChartFrameTest, GridRowsAndColumnsInTheirGreys)
{
    ASSERT_TRUE(InitChart(ChartFrame().EqChart, 0));
    ui::TBitmap& img = Eq.Image;
    // From -30 dB at the bottom to 12 dB at the top in steps of 3 dB. For -27 dB, 39 / 42 * 227 =
    // 210.79, which rounds to 211.
    const int rows[] = {227, 211, 195, 178, 162, 146, 130, 114, 97, 81, 65, 49, 32, 16, 0};
    for (int i = 0; i < 15; ++i) {
        const int dB = -30 + 3 * i;
        const TColor expected = (dB == -30 || dB == 0 || dB == 12) ? Accent : Minor;
        EXPECT_EQ(At(img, 100, rows[i]), expected) << dB << " dB";
        EXPECT_EQ(At(img, 688, rows[i]), expected) << dB << " dB";
    }
    for (int x : {0, 204, 408, 612, 689})
        EXPECT_EQ(At(img, x, 100), Accent) << x;
    // Multiples 2 to 9 of 10, 100 and 1000 Hz, then 20 kHz. For 20 Hz, log10(2) / FreqDecades *
    // 690 = 61.45, so column 61.
    const int minor[] = {61,  97,  123, 143, 159, 173, 184, 195, 266, 302, 327, 347, 363,
                         377, 388, 399, 470, 506, 531, 551, 567, 581, 593, 603, 674};
    for (int x : minor)
        EXPECT_EQ(At(img, x, 100), Minor) << x;
    EXPECT_EQ(At(img, 300, 50), ui::clBlack);
    EXPECT_EQ(At(img, 62, 100), ui::clBlack);
    // The right border is drawn after the rows: its pixels are accent on every row.
    EXPECT_EQ(At(img, 689, 81), Accent);
    // The vertical lines stop one short of their end point; the right border above the bottom row.
    EXPECT_EQ(At(img, 204, 227), Accent);
    // No column is wider than one pixel.
    EXPECT_EQ(At(img, 205, 100), ui::clBlack);
    EXPECT_EQ(At(img, 203, 100), ui::clBlack);
}

TEST_F(ChartFrameTest, ModeTwoLeavesABlackImage)
{
    ASSERT_TRUE(InitChart(ChartFrame().EqChart, 2));
    // The coarse steps still land on places where a grid would lie, rows 0 and 49 and columns 0,
    // 195 and 470, so a grid drawn by mistake is caught.
    for (int y = 0; y < 228; y += 7)
        for (int x = 0; x < 690; x += 5)
            ASSERT_EQ(At(Eq.Image, x, y), ui::clBlack) << x << "," << y;
    EXPECT_EQ(Eq.LabelPanel->ControlCount(), 1);  // only the reference panel: no labels
    EXPECT_EQ(Eq.Image.Canvas().Pen().Color(), ui::clRed);
}

TEST_F(ChartFrameTest, AxisLabelsNamedPlacedAndMadeOnce)
{
    // EqChart comes second because the last chart set up is the current one. Each panel then holds
    // its reference panel, 11 dB labels and 10 frequency labels.
    ASSERT_TRUE(InitChart(ChartFrame().XoChart, 0));
    ASSERT_TRUE(InitChart(ChartFrame().EqChart, 0));
    ASSERT_EQ(Eq.LabelPanel->ControlCount(), 22);
    ASSERT_EQ(Xo.LabelPanel->ControlCount(), 22);
    EXPECT_EQ(ChartFrame().CurrentChart.Reference, Eq.Reference);

    const char* yTexts[] = {"-30dB", "-24dB", "-18dB", "-12dB", "-6dB", "0dB",
                            "6dB",   "12dB",  "18dB",  "24dB",  "30dB"};
    // Each top is DbToY plus 9, rounded: 0 dB gives 64.86 + 9 = 73.86, so 74. The labels above 12
    // dB would stand over the chart, so they exist but stay hidden.
    const int yTops[] = {236, 204, 171, 139, 106, 74, 41, 9, -23, -56, -88};
    for (int i = 0; i <= 10; ++i) {
        ui::TLabel* label = Label("EQLabelY" + std::to_string(i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->Caption(), yTexts[i]);
        EXPECT_EQ(label->Left(), 4);
        EXPECT_EQ(label->Top(), yTops[i]) << yTexts[i];
        EXPECT_EQ(label->Width(), 32);
        EXPECT_EQ(label->Height(), 13);
        EXPECT_EQ(label->Alignment(), ui::taRightJustify);
        ExpectLabelLook(label);
        EXPECT_EQ(label->Visible(), i < 8) << yTexts[i];
    }
    const char* xTexts[] = {"20Hz", "50Hz", "100Hz", "200Hz", "500Hz", "1KHz", "2KHz", "5KHz", "10KHz", "20KHz"};
    // Each left is FreqToX plus 20, rounded: 20 Hz gives 61.45 + 20 = 81.45, so 81.
    const int xLefts[] = {81, 163, 224, 286, 367, 428, 490, 571, 632, 694};
    for (int i = 11; i <= 20; ++i) {
        ui::TLabel* label = Label("EQLabelX" + std::to_string(i));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->Caption(), xTexts[i - 11]);
        EXPECT_EQ(label->Left(), xLefts[i - 11]) << xTexts[i - 11];
        EXPECT_EQ(label->Top(), 243);
        EXPECT_EQ(label->Width(), 36);
        EXPECT_EQ(label->Height(), 13);
        EXPECT_EQ(label->Alignment(), ui::taCenter);
        ExpectLabelLook(label);
        EXPECT_TRUE(label->Visible());
    }
    // A second creation makes no second set.
    ASSERT_TRUE(InitChart(ChartFrame().EqChart, 0));
    EXPECT_EQ(Eq.LabelPanel->ControlCount(), 22);
}

TEST_F(ChartFrameTest, AnImageControlIsDrawnOnThroughItsPicture)
{
    auto* image = new ui::TImage(nullptr);
    image->SetParent(Eq.Reference);
    image->SetBounds(0, 0, 690, 228);
    // Only the control's bounds were set; its picture must come out at the same width with the 1
    // kHz column drawn in it.
    const GraphImage surface(image);
    ASSERT_TRUE(InitChart(surface, Eq.LabelPanel, Eq.Reference, 0));
    EXPECT_EQ(image->Picture().Width(), 690);
    EXPECT_EQ(image->Picture().Bitmap().Canvas().Pixel(408, 100), Accent);
    EXPECT_EQ(GraphImage(static_cast<ui::TImage*>(nullptr)).Bitmap, nullptr);
}

TEST_F(ChartFrameTest, ImagesWithoutRoomChangeNothing)
{
    // A single row leaves a span of height - 1 = 0, nothing to spread the 42 dB range over.
    ui::TBitmap empty(0, 0), flat(10, 1);
    EXPECT_FALSE(InitChart(GraphImage{&empty, nullptr}, nullptr, nullptr, 0));
    EXPECT_FALSE(InitChart(GraphImage{&flat, nullptr}, nullptr, nullptr, 0));
    EXPECT_FALSE(InitChart(GraphImage{}, nullptr, nullptr, 0));
    // Still white, so the refusal comes before the background is painted black.
    EXPECT_EQ(At(flat, 3, 0), ui::clWhite);
    EXPECT_DOUBLE_EQ(ChartFrame().XScale, 1.0);
    DrawChartGrid(0);  // no current chart: nothing happens
    DrawChartLine(0, 0, 5, 5);
    EXPECT_TRUE(std::isfinite(XToFreq(3)));
    EXPECT_TRUE(std::isfinite(YToDb(3)));
}

} // namespace
