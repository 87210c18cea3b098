/*
 * Checks, pixel by pixel, what a canvas draws: clear-pen rectangles, hatch and bitmap brushes,
 * mirrored copies, aligned text, restored state and clipping. The fixture first floods a 24 by 24
 * bitmap with a sentinel colour, so a pixel that a call leaves alone still shows it, and the tests
 * then count a colour or read single points. Steps of one test share one canvas, so pen, brush,
 * origin and alignment carry over until they are set again. Two tests at the end stand apart from
 * the fixture: one draws through a painter on an image, the other follows colour and font from
 * parent to child.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {

// Nearly black, yet different from clBlack and from the other colours drawn here, so background
// pixels are not counted as drawn ones.
constexpr TColor Sentinel = RGB(1, 2, 3);

struct CanvasPatterns : ::testing::Test {
    CanvasPatterns()
    {
        Application().Initialize();
        c.Brush().SetColor(Sentinel);
        c.FillRect(Rect(0, 0, 24, 24));
    }
    TColor At(int x, int y) { return c.Pixel(x, y); }
    // Right and bottom of r are exclusive, so the default rectangle covers all 24 * 24 = 576
    // pixels.
    int Count(TColor colour, TRect r = Rect(0, 0, 24, 24))
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += At(x, y) == colour;
        return n;
    }
    // Declared before c, because members are initialised in declaration order and c refers to this
    // bitmap's canvas.
    TBitmap bmp{24, 24};
    TCanvas& c = bmp.Canvas();
};

TEST_F(CanvasPatterns, RectangleWithAClearPenLeavesItsRightAndBottomEdges)
{
    c.Pen().SetStyle(psClear);
    c.Brush().SetColor(clRed);
    c.Rectangle(2, 3, 8, 10);
    // The rectangle spans 6 columns and 7 rows; without a visible pen the last of each stays
    // unpainted, which leaves columns 2 to 6 and rows 3 to 8, 30 pixels.
    EXPECT_EQ(Count(clRed), 5 * 6);
    EXPECT_EQ(At(6, 8), clRed);
    EXPECT_EQ(At(7, 8), Sentinel);
    EXPECT_EQ(At(6, 9), Sentinel);
}

TEST_F(CanvasPatterns, HatchesRepeatEveryEightPixelsFromTheSurfaceOrigin)
{
    // perTile is the number of coloured pixels in one 8 by 8 tile, and on and off are surface
    // points. The cross has 8 + 8 - 1 = 15 because its lines share a pixel; the two diagonals of
    // an even-sized tile share none, hence 16.
    struct Case { TBrushStyle style; int perTile; TPoint on, off; };
    const Case cases[] = {{bsHorizontal, 8, {3, 8}, {3, 9}}, {bsVertical, 8, {16, 5}, {17, 5}},
                          {bsFDiagonal, 8, {9, 9}, {9, 10}}, {bsBDiagonal, 8, {0, 7}, {0, 8}},
                          {bsCross, 15, {0, 5}, {1, 5}},     {bsDiagCross, 16, {7, 0}, {6, 0}}};
    for (const Case& k : cases) {
        c.Brush().SetColor(Sentinel);
        c.FillRect(Rect(0, 0, 24, 24));
        c.SetOrigin(3, 5);  // the pattern stays where the surface puts it
        c.Brush().SetColor(clBlue);
        c.Brush().SetStyle(k.style);
        // With the origin at (3, 5) this is the whole surface, 0 to 24 both ways, so nine full
        // tiles are drawn. A pattern that moved with the origin would miss the on points.
        c.FillRect(Rect(-3, -5, 21, 19));
        c.SetOrigin(0, 0);
        EXPECT_EQ(Count(clBlue), 9 * k.perTile) << k.style;
        EXPECT_EQ(Count(Sentinel), 24 * 24 - 9 * k.perTile) << k.style;
        EXPECT_EQ(At(k.on.X, k.on.Y), clBlue) << k.style;
        EXPECT_EQ(At(k.off.X, k.off.Y), Sentinel) << k.style;
    }

    TBitmap pattern(8, 8);
    // Tiled over 16 by 16 pixels the single red point appears four times, at (1, 2), (9, 2), (1,
    // 10) and (9, 10).
    pattern.Canvas().SetPixel(1, 2, clRed);
    c.Brush().SetBitmap(&pattern);
    c.FillRect(Rect(0, 0, 16, 16));
    // The pattern is a local that is destroyed before the fixture's canvas, so the brush is
    // detached from it while it still exists.
    c.Brush().SetBitmap(nullptr);
    EXPECT_EQ(Count(clRed), 4);
    EXPECT_EQ(At(9, 10), clRed);
    EXPECT_EQ(Count(clWhite), 16 * 16 - 4);
}

TEST_F(CanvasPatterns, MirroredStretchCopies)
{
    TBitmap src(4, 2);
    src.Canvas().SetPixel(0, 0, clRed);
    src.Canvas().SetPixel(3, 1, clBlue);
    // A negative width runs leftwards from x = 3: source column 0 lands on 3 and column 3 on 0.
    c.StretchCopy(3, 0, -4, 2, src.Canvas(), 0, 0, 4, 2);  // mirrored left to right
    EXPECT_EQ(At(3, 0), clRed);
    EXPECT_EQ(At(0, 1), clBlue);
    // A negative height runs upwards from y = 11, so source row 1 lands on row 10.
    c.StretchCopy(10, 11, 4, -2, src.Canvas(), 0, 0, 4, 2);  // upside down
    EXPECT_EQ(At(10, 11), clRed);
    EXPECT_EQ(At(13, 10), clBlue);
    EXPECT_EQ(At(14, 10), Sentinel);
}

TEST_F(CanvasPatterns, TextAlignmentNamesTheReferencePoint)
{
    c.Font().SetColor(clBlack);
    c.Font().SetHeight(-14);
    // With a clear brush the text's background is not filled, so only the glyphs change pixels.
    c.Brush().SetStyle(bsClear);
    const int w = c.TextWidth("MM");
    c.SetTextAlign(TA_CENTER);
    c.TextOut(12, 2, "MM");
    // One pixel of slack covers the rounding of w / 2: for w = 20 just column 0 has to stay blank.
    EXPECT_EQ(Count(clBlack, Rect(0, 0, 12 - w / 2 - 1, 24)), 0);
    EXPECT_GT(Count(clBlack, Rect(0, 0, 12, 24)), 0);
    EXPECT_GT(Count(clBlack, Rect(12, 0, 24, 24)), 0);

    c.Brush().SetColor(Sentinel);
    c.FillRect(Rect(0, 0, 24, 24));
    c.Brush().SetStyle(bsClear);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOut(20, 20, "MM");
    EXPECT_EQ(Count(clBlack, Rect(20, 0, 24, 24)), 0);
    EXPECT_EQ(Count(clBlack, Rect(0, 21, 24, 24)), 0);  // "M" sits on the base line
    EXPECT_GT(Count(clBlack), 0);

    const TTextMetric m = c.TextMetrics();
    EXPECT_EQ(m.tmHeight, c.TextHeight("X"));
    EXPECT_TRUE(m.tmPitchAndFamily & TMPF_TRUETYPE);
}

TEST_F(CanvasPatterns, RestoreBringsBackWhatWasSaved)
{
    c.Pen().SetColor(clRed);
    c.SetTextAlign(TA_CENTER);
    c.Save();
    c.SetOrigin(5, 5);
    // If this clip outlived Restore, the fill below would reach at most 4 of the 576 pixels.
    c.IntersectClipRect(Rect(0, 0, 2, 2));
    c.Pen().SetColor(clBlue);
    c.SetTextAlign(TA_LEFT);
    c.Restore();
    EXPECT_EQ(c.Pen().Color(), clRed);
    EXPECT_EQ(c.TextAlign(), TA_CENTER);
    EXPECT_EQ(c.Origin(), (TPoint{0, 0}));
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(0, 0, 24, 24));
    EXPECT_EQ(Count(clRed), 24 * 24);  // no clipping left
    c.Restore();  // nothing saved: nothing changes
    EXPECT_EQ(c.Pen().Color(), clRed);
}

// A canvas drawing through a painter without clipping of its own (a widget's paint event):
// excluding a rectangle leaves the rest of the surface drawable.
TEST(CanvasOnPainter, ExcludingARectangleClipsOnlyThatRectangle)
{
    Application().Initialize();
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The block ends the painter before the image is read; the canvas lets go of the painter
        // first.
        QPainter painter(&image);
        TCanvas canvas;
        canvas.BeginOn(&painter);
        EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 10, 8));
        // The hole covers columns 2 to 7 and rows 2 to 5, so (2, 2) and (7, 5), read below, are
        // its opposite corners.
        canvas.ExcludeClipRect(Rect(2, 2, 8, 6));
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect(Rect(0, 0, 10, 8));
        canvas.EndOn();
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(9, 7), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(7, 5), QColor(Qt::black));
}

TEST(ParentColourAndFont, FollowTheParentUntilSetThemselves)
{
    Application().Initialize();
    TForm form;
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetColor(clYellow);
    auto* label = new TLabel(&form);
    // Both flags are set before the label has its parent, so placing it on the panel is what gives
    // it the yellow.
    label->SetParentColor(true);
    label->SetParentFont(true);
    label->SetParent(panel);
    EXPECT_EQ(label->Color(), clYellow);
    panel->SetColor(clAqua);
    panel->Font().SetName("Verdana");
    EXPECT_EQ(label->Color(), clAqua);
    EXPECT_EQ(label->Font().Name(), "Verdana");
    EXPECT_TRUE(label->ParentColor());

    label->SetColor(clRed);
    // Setting just the height ends the following of the parent's font, but the name taken over
    // earlier stays: Verdana, not the Arial set on the panel afterwards.
    label->Font().SetHeight(-20);
    EXPECT_FALSE(label->ParentColor());
    EXPECT_FALSE(label->ParentFont());
    panel->SetColor(clGreen);
    panel->Font().SetName("Arial");
    EXPECT_EQ(label->Color(), clRed);
    EXPECT_EQ(label->Font().Name(), "Verdana");
}

} // namespace
