// Caption shades read off their bitmap (a white caption colour, so a pixel's grey level is its
// light), the caption-shade painter's outlines and bitmaps, the gradients and the colour blend.
#include <gtest/gtest.h>

#include "controls/skinned/CaptionShades.h"
#include "tests/support/ChartTestApp.h"

namespace {

using namespace SkPanel;

class CaptionShades : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureChartTestApp();
        caption.SetColor(ui::clWhite);
    }
    // The light of a shade pixel: its red level on a white caption.
    int Light(int x, int y) { return ui::GetRValue(shade.Canvas().Pixel(x, y)); }
    void Build(TShadeType type, int width = 100, int height = 200, uint32_t seed = 1)
    {
        caption.SetShadeType(type);
        BuildCaptionShade(shade, caption, width, height, seed);
    }
    TPanelCaption caption;
    ui::TBitmap shade;
};

TEST_F(CaptionShades, ShadesFollowTheirFormulas)
{
    Build(stVShade);
    ASSERT_EQ(shade.Width(), 100);
    ASSERT_EQ(shade.Height(), 20);
    EXPECT_EQ(Light(0, 0), 198);
    EXPECT_EQ(Light(50, 19), 142);
    Build(stVShadeInv);  // row 0 takes the value of row 20
    EXPECT_EQ(Light(0, 0), 139);
    Build(stHShade);
    EXPECT_EQ(Light(0, 5), 77);
    Build(stHShadeInv);  // column 0 takes the value of column w
    EXPECT_EQ(Light(0, 5), 196);
    Build(stDiagShade);  // from the white bitmap's blue 255: S - ((S - 255) + ...) / 2
    EXPECT_EQ(Light(0, 0), 227);
    EXPECT_EQ(Light(50, 10), 164);
    Build(stNormal);
    EXPECT_EQ(shade.Canvas().Pixel(3, 3), ui::clWhite);

    caption.SetShadeLight(300);
    Build(stVShade);
    EXPECT_EQ(Light(0, 0), 255);
}

TEST_F(CaptionShades, NoiseStaysInItsRangeAndRepeatsWithItsSeed)
{
    Build(stNoise, 60, 200, 7);
    std::vector<int> first;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y) {
            first.push_back(Light(x, y));
            EXPECT_GE(first.back(), 200 - (31 + 128) / 2);
            EXPECT_LE(first.back(), 200 - 128 / 2);
        }
    Build(stNoise, 60, 200, 7);
    std::vector<int> again;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            again.push_back(Light(x, y));
    EXPECT_EQ(first, again);
    Build(stNoise, 60, 200, 8);
    std::vector<int> other;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            other.push_back(Light(x, y));
    EXPECT_NE(first, other);
}

TEST_F(CaptionShades, RadialShadesIncludingASquareBitmap)
{
    // A left caption 40 wide on a panel 40 high: square, so the half-diagonal (28) normalises.
    caption.SetPosition(cpLeft);
    caption.SetHeight(40);
    Build(stIRadial, 300, 40);
    ASSERT_EQ(shade.Width(), 40);
    EXPECT_EQ(Light(20, 20), 200);
    EXPECT_EQ(Light(0, 0), 0);
    EXPECT_EQ(Light(39, 39), Light(1, 1));
    Build(stORadial, 300, 40);
    EXPECT_EQ(Light(20, 20), 0);
    EXPECT_EQ(Light(0, 0), 200);
    // Not square: |w - h| = 160 - 40.
    caption.SetPosition(cpTop);
    caption.SetHeight(40);
    Build(stIRadial, 160, 300);
    EXPECT_EQ(Light(80, 20), 200);
    EXPECT_EQ(Light(0, 0), 63);  // d = round(82.46) = 82, (120 - 82) / 120 * 200
}

TEST_F(CaptionShades, BumpsStayWithinTheirBandAndMetalStreaksFollowTheSeed)
{
    for (TShadeType type : {stHBump, stVBump, stSoftBump, stHardBump}) {
        Build(type, 120);
        for (int x = 0; x < 120; x += 7)
            for (int y = 0; y < 20; y += 3) {
                EXPECT_LE(Light(x, y), 200 - 4) << type;
                EXPECT_GE(Light(x, y), 200 - 124) << type;
            }
    }
    Build(stHBump, 120);
    EXPECT_LT(Light(0, 5), Light(119, 5));
    Build(stVBump, 120);
    EXPECT_GT(Light(5, 0), Light(5, 19));

    auto pixels = [this] {
        std::vector<int> all;
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 20; ++y)
                all.push_back(Light(x, y));
        return all;
    };
    Build(stDiagShade, 120);
    const auto plain = pixels();
    for (TShadeType type : {stLMetal, stRMetal}) {
        Build(type, 120, 200, 3);
        const auto first = pixels();
        EXPECT_NE(first, plain) << type;  // the streaks show through the diagonal shade
        Build(type, 120, 200, 3);
        EXPECT_EQ(pixels(), first) << type;
    }
}

// The painter draws the shade at the bar's top-left through the shape's outline.
class ShadePainting : public CaptionShades {
protected:
    ui::TColor At(int x, int y) { return target.Canvas().Pixel(x, y); }
    void Paint(TCaptionShape shape, bool flat = false)
    {
        caption.SetShape(shape);
        caption.SetFlat(flat);
        caption.SetColor(ui::RGB(0, 0, 255));
        Build(stVShade, 120);
        target.SetSize(140, 40);
        target.Canvas().Brush().SetColor(ui::clLime);
        target.Canvas().FillRect(ui::Rect(0, 0, 140, 40));
        DrawCaptionShade(target.Canvas(), ui::Rect(10, 10, 130, 30), caption, shade, 120, 100);
    }
    ui::TBitmap target;
};

TEST_F(ShadePainting, RectangleHasARaisedEdgeUnlessFlat)
{
    Paint(csRectangle);
    // Grey along the bottom and up the right, white on along the top and down the left.
    EXPECT_EQ(At(10, 10), ui::clWhite);
    EXPECT_EQ(At(10, 28), ui::clWhite);
    EXPECT_EQ(At(10, 29), ui::clGray);
    EXPECT_EQ(At(129, 29), ui::clGray);
    EXPECT_EQ(At(129, 11), ui::clGray);
    EXPECT_EQ(At(129, 10), ui::clWhite);
    EXPECT_EQ(At(11, 11), shade.Canvas().Pixel(0, 0));
    EXPECT_EQ(At(130, 20), ui::clLime);
    Paint(csRectangle, true);
    EXPECT_EQ(At(10, 10), shade.Canvas().Pixel(0, 0));
}

TEST_F(ShadePainting, SemiRoundedHasSquareLeftAndRoundedRightCorners)
{
    Paint(csSemiRounded);
    EXPECT_EQ(At(10, 10), ui::clWhite);               // the square corner's outline
    EXPECT_EQ(At(11, 11), shade.Canvas().Pixel(0, 0)); // shaded right into the corner
    EXPECT_EQ(At(128, 11), ui::clLime);              // outside the rounded corner
    EXPECT_EQ(At(90, 20), shade.Canvas().Pixel(79, 9));
    Paint(csRounded);
    EXPECT_EQ(At(11, 11), ui::clLime);
    EXPECT_EQ(At(128, 11), ui::clLime);
    EXPECT_EQ(At(60, 20), shade.Canvas().Pixel(50, 9));
}

TEST_F(ShadePainting, CaptionBitmaps)
{
    ui::TBitmap picture(10, 20);
    picture.Canvas().Brush().SetColor(ui::clRed);
    picture.Canvas().FillRect(ui::Rect(0, 0, 10, 20));
    picture.Canvas().Brush().SetColor(ui::clBlue);
    picture.Canvas().FillRect(ui::Rect(7, 0, 10, 20));  // the last three columns
    picture.Canvas().SetPixel(0, 19, ui::clWhite);       // the transparent colour
    caption.SetBackground(picture);
    target.SetSize(140, 40);
    struct Case {
        TShadeType type;
        ui::TPoint red, blue;
    } cases[] = {
        {stBitmap, {15, 20}, {128, 20}},          // stretched over the whole bar
        {stBitmapRStretch, {12, 20}, {100, 20}},  // drawn at the left, its end stretched on
        {stBitmapLStretch, {122, 20}, {127, 20}}, // drawn at the right end (x0 = 110)
    };
    for (const Case& c : cases) {
        caption.SetShadeType(c.type);
        target.Canvas().Brush().SetColor(ui::clLime);
        target.Canvas().FillRect(ui::Rect(0, 0, 140, 40));
        DrawCaptionShade(target.Canvas(), ui::Rect(10, 10, 130, 30), caption, shade, 120, 100);
        EXPECT_EQ(target.Canvas().Pixel(c.red.X, c.red.Y), ui::clRed) << c.type;
        EXPECT_EQ(target.Canvas().Pixel(c.blue.X, c.blue.Y), ui::clBlue) << c.type;
    }
}

TEST(PanelGradients, StepsBandsAndHalves)
{
    EnsureChartTestApp();
    ui::TBitmap b(64, 8);
    ui::TCanvas& c = b.Canvas();
    DrawGradient(c, ui::clBlack, ui::RGB(248, 0, 0), true, ui::Rect(0, 0, 64, 8), 64);
    // 32 bands of 2 pixels: band i in round(i * 248 / 32).
    const std::pair<int, int> bands[] = {{0, 0}, {1, 0}, {2, 8}, {3, 8}, {4, 16}, {62, 240}, {63, 240}};
    for (const auto& [x, red] : bands)
        EXPECT_EQ(c.Pixel(x, 4), ui::RGB(red, 0, 0)) << x;
    DrawGradient(c, ui::clBlue, ui::clRed, false, ui::Rect(0, 0, 64, 8), 0);
    EXPECT_EQ(c.Pixel(0, 0), ui::clBlue);
    EXPECT_EQ(c.Pixel(63, 7), ui::clBlue);

    ui::TBitmap s(40, 40);
    DrawSplitGradient(s.Canvas(), ui::Rect(0, 0, 40, 40), ui::clRed, ui::clRed, ui::clBlue, ui::clBlue, gdHorizontal,
                      ui::clNone, true);
    EXPECT_EQ(s.Canvas().Pixel(19, 30), ui::clRed);
    EXPECT_EQ(s.Canvas().Pixel(20, 30), ui::clBlue);
    DrawSplitGradient(s.Canvas(), ui::Rect(0, 0, 40, 40), ui::clLime, ui::clLime, ui::clNavy, ui::clNavy,
                      gdVertical, ui::clRed, true);
    EXPECT_EQ(s.Canvas().Pixel(30, 19), ui::clLime);
    EXPECT_EQ(s.Canvas().Pixel(30, 20), ui::clNavy);
    EXPECT_EQ(s.Canvas().Pixel(0, 5), ui::clRed);
    EXPECT_EQ(s.Canvas().Pixel(39, 39), ui::clRed);
    // Without a mirror colour gdVertical runs left to right.
    DrawSplitGradient(s.Canvas(), ui::Rect(0, 0, 40, 40), ui::clBlack, ui::clWhite, ui::clNone, ui::clNone,
                      gdVertical, ui::clNone, true);
    EXPECT_EQ(s.Canvas().Pixel(0, 30), ui::clBlack);
    EXPECT_EQ(s.Canvas().Pixel(0, 0), ui::clBlack);
    EXPECT_NE(s.Canvas().Pixel(39, 0), ui::clBlack);
    s.Canvas().Brush().SetColor(ui::clAqua);
    s.Canvas().FillRect(ui::Rect(0, 0, 40, 40));
    DrawSplitGradient(s.Canvas(), ui::Rect(0, 0, 40, 40), ui::clBlack, ui::clWhite, ui::clNone, ui::clNone,
                      gdVertical, ui::clNone, false);
    EXPECT_EQ(s.Canvas().Pixel(0, 0), ui::clAqua);
}

TEST(PanelColours, BlendColor)
{
    EXPECT_EQ(BlendColor(ui::clBlack, ui::clWhite, 50), ui::RGB(128, 128, 128));
    EXPECT_EQ(BlendColor(ui::clBtnFace, ui::clWhite, 100), ui::clBtnFace);
    EXPECT_EQ(BlendColor(ui::clWhite, ui::clBlack, 20), ui::RGB(51, 51, 51));
    EXPECT_EQ(BlendColor(ui::clBtnFace, ui::clBlack, 0), ui::clBlack);
    EXPECT_TRUE(IsWinXP());
    EXPECT_EQ(CurrentXPTheme(), 0);
}

} // namespace
