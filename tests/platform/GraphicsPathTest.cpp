/*
 * Draws paths, gradients, clips, images, line caps and text through a TGraphics onto a small white
 * bitmap, then reads single pixels back from the bitmap's canvas to judge the result. Each test
 * gets a fresh bitmap from the fixture. Colours are compared exactly where a shape covers whole
 * pixels, and within a tolerance where a gradient, alpha or smoothing blends them.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ImageDecoder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace ui;

// A white 40 × 40 bitmap and antialiased graphics on it.
class GraphicsPathTest : public ::testing::Test {
protected:
    GraphicsPathTest() : bitmap(40, 40), g(bitmap.Canvas()) { g.SetSmoothingMode(smAntiAlias); }
    TColor At(int x, int y) { return bitmap.Canvas().Pixel(x, y); }
    static bool Near(TColor c, int r, int gr, int b, int tolerance)
    {
        return std::abs(GetRValue(c) - r) <= tolerance && std::abs(GetGValue(c) - gr) <= tolerance &&
               std::abs(GetBValue(c) - b) <= tolerance;
    }
    // Declared before g, which is constructed on this bitmap's canvas and, as the later member, is
    // destroyed first.
    TBitmap bitmap;
    TGraphics g;
};

TEST_F(GraphicsPathTest, ArcsRunClockwiseOnTheScreenAndEmptyArcsAddNothing)
{
    TGPPath arc;
    arc.AddArc(0, 0, 20, 20, 0, 90);  // from 3 o'clock down to 6 o'clock
    // The circle has its centre at (10, 10) and radius 10, so the arc goes from (20, 10) to (10,
    // 20). Run the other way it would end at (10, 0), and the bounds would start at y = 0.
    const TRectF b = arc.Bounds();
    EXPECT_NEAR(b.X, 10, 0.01);
    EXPECT_NEAR(b.Y, 10, 0.01);
    EXPECT_NEAR(b.Width, 10, 0.01);
    EXPECT_NEAR(b.Height, 10, 0.01);
    TGPPath none;
    none.AddArc(5, 5, 0, 0, 180, 90);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(GraphicsPathTest, OpenFiguresJoinAndClosedFiguresStandAlone)
{
    // Two lines and a closing: a filled square, the join supplying its right side.
    TGPPath square;
    square.AddLine(10, 10, 30, 10);
    // Starts at (30, 30) while the first line ended at (30, 10): the join adds the side at x = 30,
    // and CloseFigure the one at x = 10.
    square.AddLine(30, 30, 10, 30);
    square.CloseFigure();
    g.FillPath(TGPSolidBrush(0xFF0000FF), square);
    EXPECT_EQ(At(20, 20), clBlue);
    EXPECT_EQ(At(5, 20), clWhite);
    // A crisp 1-pixel outline on integer coordinates.
    TGPPath frame;
    // Spans 2 to 2 + 6, so the outline's far side falls on pixel 8, not 7.
    frame.AddRectangle(2, 2, 6, 6);
    g.DrawPath(TGPPen(0xFF000000, 1), frame);
    EXPECT_EQ(At(2, 5), clBlack);
    EXPECT_EQ(At(8, 5), clBlack);
    EXPECT_EQ(At(5, 5), clWhite);
}

TEST_F(GraphicsPathTest, GradientsRunAcrossTheirShapes)
{
    // Vertical: red at the rectangle's top to blue at its bottom, repeated below it.
    g.FillRectangle(TGPLinearGradientBrush({0, 0, 20, 20}, 0xFFFF0000, 0xFF0000FF, LinearGradientModeVertical),
                    0, 0, 20, 40);
    // One row from either end is 1/20 of the way, about 13 of 255, hence the tolerance of 16. Row
    // 21 is past the brush's 20 rows and must start again at red.
    EXPECT_TRUE(Near(At(10, 1), 255, 0, 0, 16));
    EXPECT_TRUE(Near(At(10, 19), 0, 0, 255, 16));
    EXPECT_TRUE(Near(At(10, 21), 255, 0, 0, 32));
    // Path gradient: the centre colour in the middle of the ellipse, the surround at its edge.
    TGPPath ellipse;
    ellipse.AddEllipse(20, 0, 20, 40);
    TGPPathGradientBrush glow(ellipse);
    glow.SetCenterColor(0xFF00FF00);
    glow.SetSurroundColor(0xFFFFFFFF);
    g.FillPath(glow, ellipse);
    EXPECT_TRUE(Near(At(30, 20), 0, 255, 0, 16));
    EXPECT_TRUE(Near(At(30, 1), 255, 255, 255, 40));
}

TEST_F(GraphicsPathTest, ClipLimitsDrawingUntilReset)
{
    TGPPath left;
    left.AddRectangle(0, 0, 20, 40);
    g.SetClip(left);
    g.FillRectangle(TGPSolidBrush(0xFFFF0000), 0, 0, 40, 40);
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(30, 10), clWhite);
    g.ResetClip();
    // Lies wholly in the half that the clip kept white, so blue there proves the reset.
    g.FillRectangle(TGPSolidBrush(0xFF0000FF), 25, 0, 10, 10);
    EXPECT_EQ(At(30, 5), clBlue);
}

TEST_F(GraphicsPathTest, ImagesBlendTheirAlphaAndStretch)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0, 0, 0, 128));
    source.setPixel(1, 0, qRgba(255, 0, 0, 255));
    TGPImage image;
    image.SetImage(source);
    g.DrawImage(image, 4, 4, 2, 1);
    EXPECT_TRUE(Near(At(4, 4), 127, 127, 127, 2));  // half black over white
    EXPECT_EQ(At(5, 4), clRed);
    EXPECT_EQ(At(6, 4), clWhite);
    // Ten columns for each source pixel; x = 18 is far enough into the red one that smoothing
    // towards its neighbour hardly shows.
    g.DrawImage(image, 0, 10, 20, 10);
    EXPECT_TRUE(Near(At(18, 15), 255, 0, 0, 8));
}

TEST_F(GraphicsPathTest, ArrowAnchorCapPutsAHeadAtTheLineEnd)
{
    TGPPen pen(0xFF000000, 4);
    TGPPath plain, arrow;
    plain.AddLine(30, 10, 10, 10);
    arrow.AddLine(30, 30, 10, 30);
    g.DrawPath(pen, plain);
    pen.SetEndCap(LineCapArrowAnchor);
    g.DrawPath(pen, arrow);
    // The head (8 long, 8 wide) is wider than the line near its end only.
    EXPECT_EQ(At(17, 10 - 3), clWhite);
    // The 4-wide line reaches 2 rows from its axis, so 3 rows up only the head can colour a pixel.
    // x = 17 is 7 from the line's end, within the head's length; x = 25 is 15 away.
    EXPECT_NE(At(17, 30 - 3), clWhite);
    EXPECT_EQ(At(25, 30 - 3), clWhite);
}

TEST_F(GraphicsPathTest, StringsAreLaidOutByTheirFormat)
{
    Application().Initialize();
    TFont font;
    font.SetName("DejaVu Sans");
    font.SetHeight(-12);
    TStringFormat format;
    format.Alignment = StringAlignmentFar;
    format.LineAlignment = StringAlignmentCenter;
    const TRectF box{0, 0, 40, 40};
    const TRectF measured = g.MeasureString("ab", font, box, format);
    EXPECT_GT(measured.Width, 4);
    EXPECT_NEAR(measured.X + measured.Width, 40, 1);
    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    g.DrawString("ab", font, box, format, 0xFF000000);
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (GetRValue(At(x, y)) < 128) {
                ++dark;
                EXPECT_GE(x, int(measured.X) - 1);
                EXPECT_GE(y, int(measured.Y) - 1);
            }
    // Without this count a blank bitmap would pass, since the loop checks only the dark pixels it
    // finds.
    EXPECT_GT(dark, 5);
}

} // namespace
