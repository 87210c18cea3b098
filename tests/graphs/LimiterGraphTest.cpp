/*
 * Checks the limiter chart against worked pixel values: first the curve geometry, then the two
 * handles placed from it and the lines in the picture. Each case writes threshold, ratio and pass
 * flag into a channel's model row, then draws with a code whose high byte is that channel. Handle
 * positions, captions and pixels are read back afterwards, so a model write has to come before the
 * draw it is meant to affect. The selected channel is shared state that a refused draw must leave
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "graphs/LimiterGraph.h"
#include "model/ParamImages.h"
#include "model/ValueTables.h"
#include "tests/support/ChartFixture.h"

namespace {

using ui::TColor;

class LimiterGraphTest : public ChartFixture {
protected:
    static void SetLimiter(int ch, int threshold, int ratio, int pass)
    {
        Model().DevParams[ch][OutLimiterThreshold] = threshold;
        Model().DevParams[ch][OutLimiterRatio] = ratio;
        Model().DevParams[ch][OutLimiterOn] = pass;
    }
    GraphImage Image() { return {&RMSImage, nullptr}; }
    // How much yellow, or grey, a line puts into a few rows of a column on the black background.
    int Yellow(int x, int y1, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            const TColor c = At(RMSImage, x, y);
            // Only the part of red and green above blue counts, so white and grey pixels add 0 and
            // a full yellow one adds 255. The sum over the rows measures width even where
            // smoothing spreads the line.
            n += std::min(ui::GetRValue(c), ui::GetGValue(c)) - ui::GetBValue(c);
        }
        return n;
    }
    int Grey(int x, int y1, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            const TColor c = At(RMSImage, x, y);
            // Yellow has no blue, so the blue channel alone picks out the grey line.
            n += ui::GetBValue(c);
        }
        return n;
    }
};

TEST_F(LimiterGraphTest, KneeEndAndHandlePositions)
{
    struct Case { int threshold, ratio; double kneeX, kneeY, endY; int p1Left, p1Top, p2Top; };
    // The knee fits 253 * (threshold + 15) / 60: 25 gives 168.67, rounded to 169, and KneeY is 253
    // - 169 = 84. Beyond it the line rises by 1/ratio, so 4.0 ends at 84 - 84 / 4 = 63. Handles
    // sit 4 pixels left of and above their point.
    const Case cases[] = {
        {0, 0, 63, 190, 0, 59, 186, -4},       // ratio 1.0
        {0, 10, 63, 190, 142, 59, 186, 138},   // 4.0
        {0, 40, 63, 190, 188, 59, 186, 184},   // 100
        {15, 10, 126, 127, 95, 122, 123, 91},  // 126.5 to the even neighbour
        {25, 10, 169, 84, 63, 165, 80, 59},
        {45, 10, 253, 0, 0, 249, -4, -4},
        {45, 40, 253, 0, 0, 249, -4, -4},
    };
    for (const Case& c : cases) {
        const LimiterGeometry g = LimiterCurveGeometry(253, 253, c.threshold, c.ratio);
        EXPECT_EQ(g.KneeX, c.kneeX) << c.threshold << " " << c.ratio;
        EXPECT_EQ(g.KneeY, c.kneeY) << c.threshold << " " << c.ratio;
        EXPECT_EQ(g.EndX, 253);
        EXPECT_EQ(g.EndY, c.endY) << c.threshold << " " << c.ratio;

        SetLimiter(7, c.threshold, c.ratio, 0);
        ShowLimiterCurve(Image(), 7 * 256 + 14);
        EXPECT_EQ(PImage1->Left(), c.p1Left);
        EXPECT_EQ(PImage1->Top(), c.p1Top);
        EXPECT_EQ(PImage2->Left(), 249);
        EXPECT_EQ(PImage2->Top(), c.p2Top);
    }
    // Output rows start at 5, so channel 7 is button index 2 and number 3 in the caption.
    EXPECT_EQ(LimiterGraph().CurrentLimiterChannel, 7);
    EXPECT_TRUE(OutputButtons[2]->Checked());
    EXPECT_FALSE(OutputButtons[0]->Checked());
    EXPECT_EQ(TitleCaptionText->Caption(), "Out 3");
    EXPECT_EQ(TitleCaptionText->Hint(), "输出 3");
}

TEST_F(LimiterGraphTest, GridAndThePassFlagSwapTheThickLine)
{
    SetLimiter(5, 0, 10, 0);  // active: thick yellow over thin grey
    ShowLimiterCurve(Image(), 5 * 256);
    for (int n = 0; n <= 6; ++n) {
        EXPECT_EQ(At(RMSImage, 20, 42 * n), ui::clWhite) << n;
        EXPECT_EQ(At(RMSImage, 42 * n, 20), ui::clWhite) << n;
    }
    EXPECT_EQ(At(RMSImage, 20, 251), ui::clBlack);  // 6 * 42 = 252: the grid stops short of 253
    EXPECT_EQ(At(RMSImage, 20, 252), ui::clWhite);
    EXPECT_EQ(At(RMSImage, 100, 100), ui::clBlack);
    // At x = 200 the characteristic is at y 155.75, the diagonal at 53.
    const int activeYellow = Yellow(200, 150, 160), activeGrey = Grey(200, 50, 56);
    SetLimiter(5, 0, 10, 1);  // passed: thin yellow under a thick grey diagonal
    ShowLimiterCurve(Image(), 5 * 256);
    const int passedYellow = Yellow(200, 150, 160), passedGrey = Grey(200, 50, 56);
    EXPECT_GT(activeYellow, passedYellow * 3 / 2);
    EXPECT_GT(passedGrey, activeGrey * 3 / 2);
    // Without these floors a missing thin line would sum to about 0 and still satisfy the two
    // comparisons above.
    EXPECT_GT(passedYellow, 100);
    EXPECT_GT(activeGrey, 50);
    SavePng(RMSImage, "limiter-passed.png");
}

TEST_F(LimiterGraphTest, BadValuesAndChannelsAreHeldOrRefused)
{
    SetLimiter(12, 99, 77, 0);
    ShowLimiterCurve(Image(), 12 * 256);
    EXPECT_EQ(PImage1->Left(), 249);  // threshold held to +20 dBu
    EXPECT_EQ(PImage2->Top(), -4);
    // Limits apply to the drawing only; the model keeps the stored values.
    EXPECT_EQ(Model().DevParams[12][OutLimiterThreshold], 99);
    EXPECT_EQ(Model().DevParams[12][OutLimiterRatio], 77);
    const LimiterGeometry g = LimiterCurveGeometry(253, 253, -1000, -5);
    EXPECT_EQ(g.KneeX, 63);
    EXPECT_EQ(g.EndY, 0);

    // Channels that are no outputs, and images without room: nothing drawn, placed or changed.
    RMSImage.Canvas().Brush().SetColor(ui::clRed);
    RMSImage.Canvas().FillRect(ui::Rect(0, 0, 253, 253));
    const GraphRecord before = RecordGraphState();
    // The channels here are 0, 4, 13 and -1, just outside 5 to 12 or far from it; the 14 in the
    // low byte makes no difference.
    for (int code : {0, 4 * 256 + 14, 13 * 256, -256}) {
        ShowLimiterCurve(Image(), code);
        EXPECT_EQ(At(RMSImage, 100, 100), ui::clRed) << code;
    }
    EXPECT_EQ(LimiterGraph().CurrentLimiterChannel, 12);
    ui::TBitmap empty(0, 0), line(253, 1);
    ShowLimiterCurve(GraphImage{&empty, nullptr}, 5 * 256);
    ShowLimiterCurve(GraphImage{&line, nullptr}, 5 * 256);
    EXPECT_EQ(At(line, 100, 0), ui::clWhite);
    EXPECT_EQ(ChangedParts(before), "");
}

} // namespace
