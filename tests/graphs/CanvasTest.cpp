/*
 * Checks drawing by reading pixels back: lines, fills, clipping, pen and copy modes, text, shapes,
 * antialiased graphics and drawing through a borrowed painter. The canvas tests draw on small
 * bitmaps that start out white, then compare single pixels or count a colour. Brush, pen, clip,
 * origin and copy mode carry over from call to call, so the order of the setters within a test
 * matters. Text depends on the font, so its checks use measured widths and tolerances rather than
 * exact glyph pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "tests/support/ChartTestApp.h"

using namespace ui;

namespace {

// A 20 x 20 white bitmap.
struct CanvasFixture : ::testing::Test {
    CanvasFixture() { EnsureChartTestApp(); }
    TBitmap bmp{20, 20};
    // Refers into bmp, so bmp has to be declared first.
    TCanvas& c = bmp.Canvas();
    TColor At(int x, int y) { return c.Pixel(x, y); }
    // Reads through Pixel, which applies the origin, so the count covers the whole bitmap only
    // while the origin is (0, 0).
    int Count(TColor colour)
    {
        int n = 0;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x)
                n += At(x, y) == colour;
        return n;
    }
};

TEST(ColourTest, RgbLayoutAndSystemColours)
{
    // Red is the low byte and blue the high one: 1 + 2 * 0x100 + 3 * 0x10000 = 0x030201.
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
    EXPECT_EQ(GetRValue(0x030201), 1);
    EXPECT_EQ(GetBValue(0x030201), 3);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(212, 208, 200));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clSystemColor | 200), clBlack);  // unknown index
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456u);
}

TEST_F(CanvasFixture, LinesLeaveOutTheEndPixel)
{
    // painted is the longer of the two distances: (1, 1) to (9, 5) gives max(8, 4) = 8, one pixel
    // per column.
    struct Case { int x1, y1, x2, y2, endX, endY, painted; };
    const Case cases[] = {
        {2, 5, 10, 5, 10, 5, 8},   // rightwards
        {10, 6, 2, 6, 2, 6, 8},    // leftwards
        {4, 2, 4, 12, 4, 12, 10},  // downwards
        {5, 12, 5, 2, 5, 2, 10},   // upwards
        {1, 1, 9, 5, 9, 5, 8},     // shallow diagonal
        {3, 3, 3, 3, 3, 3, 0},     // no length: nothing
    };
    for (const Case& k : cases) {
        // Wipes the red of the previous case, which Count would otherwise include.
        c.Brush().SetColor(clWhite);
        c.FillRect(Rect(0, 0, 20, 20));
        c.Pen().SetColor(clRed);
        c.MoveTo(k.x1, k.y1);
        c.LineTo(k.x2, k.y2);
        EXPECT_EQ(Count(clRed), k.painted) << k.x1 << "," << k.y1 << "->" << k.x2 << "," << k.y2;
        EXPECT_EQ(At(k.endX, k.endY), clWhite);
        // With no length the start is also the end pixel, which has just been checked to be white.
        if (k.painted) {
            EXPECT_EQ(At(k.x1, k.y1), clRed);
        }
        // The pen rests on the unpainted end point, so a following LineTo starts there and paints
        // it: joined lines leave no gap and paint no pixel twice.
        EXPECT_EQ(c.PenPos(), (TPoint{k.x2, k.y2}));
    }
}

TEST_F(CanvasFixture, FillRectAndRectangleAreHalfOpen)
{
    c.Brush().SetColor(clBlue);
    c.FillRect(Rect(2, 3, 6, 8));
    // Right and bottom are left out: columns 2 to 5 by rows 3 to 7.
    EXPECT_EQ(Count(clBlue), 4 * 5);
    EXPECT_EQ(At(2, 3), clBlue);
    EXPECT_EQ(At(5, 7), clBlue);
    EXPECT_EQ(At(6, 7), clWhite);
    EXPECT_EQ(At(5, 8), clWhite);

    c.Pen().SetColor(clRed);
    c.Brush().SetColor(clLime);
    c.Rectangle(10, 10, 15, 14);
    EXPECT_EQ(At(10, 10), clRed);
    EXPECT_EQ(At(14, 13), clRed);
    EXPECT_EQ(At(15, 13), clWhite);
    EXPECT_EQ(At(12, 12), clLime);
    // The shape covers 5 x 4 = 20 pixels. Its border takes two full rows of 5 and two pixels on
    // each of the 2 rows between, 14 in all, which leaves 6 for the brush.
    EXPECT_EQ(Count(clLime), 3 * 2);
    EXPECT_EQ(Count(clRed), 5 * 2 + 2 * 2);
}

TEST_F(CanvasFixture, ClearBrushFillsNothing)
{
    c.Brush().SetStyle(bsClear);
    c.FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(Count(clWhite), 400);
    c.Brush().SetColor(clBlack);  // a colour makes the brush solid again
    c.FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(At(0, 0), clBlack);
}

TEST_F(CanvasFixture, WidePenIsCentredWithRoundEnds)
{
    c.Pen().SetColor(clBlack);
    c.Pen().SetWidth(3);
    c.MoveTo(10, 5);
    c.LineTo(10, 12);
    for (int x : {9, 10, 11})
        EXPECT_EQ(At(x, 8), clBlack) << x;
    EXPECT_EQ(At(8, 8), clWhite);
    EXPECT_EQ(At(12, 8), clWhite);
    EXPECT_EQ(At(10, 12), clBlack);  // wide pens paint their whole stroke, end included
}

TEST_F(CanvasFixture, ClippingOriginAndPixels)
{
    c.SetClipRect(Rect(5, 5, 10, 10));
    EXPECT_EQ(c.ClipRect(), Rect(5, 5, 10, 10));
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(Count(clRed), 25);
    // Takes one pixel out of the 5 x 5 clip and keeps the rest in force, hence 24.
    c.ExcludeClipRect(Rect(5, 5, 6, 6));
    c.Brush().SetColor(clBlue);
    c.FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(Count(clBlue), 24);
    c.ClearClip();
    EXPECT_EQ(c.ClipRect(), Rect(0, 0, 20, 20));

    // The origin shifts reading as well as writing, so it has to be reset before At can look at
    // device position (3, 4).
    c.SetOrigin(3, 4);
    c.SetPixel(0, 0, clLime);
    EXPECT_EQ(c.Pixel(0, 0), clLime);
    c.SetOrigin(0, 0);
    EXPECT_EQ(At(3, 4), clLime);
    // Outside the bitmap the result has its top byte set, so it cannot be mistaken for white,
    // 0xFFFFFF.
    EXPECT_EQ(At(-1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(At(20, 0), 0xFFFFFFFFu);
}

TEST_F(CanvasFixture, PenModesAndFocusRectUndoThemselves)
{
    c.Pen().SetColor(clWhite);
    // White has all its colour bits set, so xor inverts what lies below and a second pass restores
    // it.
    c.Pen().SetMode(pmXor);
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    EXPECT_EQ(At(3, 0), clBlack);  // white xor white
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    EXPECT_EQ(At(3, 0), clWhite);

    // The outline inverts alternate pixels, so drawing it again removes it. The final count of 400
    // also needs the xor line above to be fully undone.
    c.DrawFocusRect(Rect(2, 2, 12, 12));
    EXPECT_EQ(At(2, 2), clBlack);
    EXPECT_EQ(At(3, 2), clWhite);
    c.DrawFocusRect(Rect(2, 2, 12, 12));
    EXPECT_EQ(Count(clWhite), 400);
}

TEST_F(CanvasFixture, DrawTextMeasuresAndAligns)
{
    c.Font().SetHeight(-11);
    TRect r = Rect(0, 0, 200, 0);
    // DT_CALCRECT measures into r. The returned height equals r.Bottom because r starts at 0.
    const int h = c.DrawText("Hello", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_GT(h, 8);
    EXPECT_EQ(r.Bottom, h);
    // The default face's advances are fractional: the box rounds up what the width rounds to the nearest.
    EXPECT_GE(r.Right, c.TextWidth("Hello"));
    EXPECT_LE(r.Right, c.TextWidth("Hello") + 1);
    // A prefix character is not measured unless prefixes are off.
    TRect p1 = Rect(0, 0, 200, 0), p2 = p1;
    c.DrawText("&Go", p1, DT_CALCRECT | DT_SINGLELINE);
    c.DrawText("&Go", p2, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_LT(p1.Width(), p2.Width());
    // Word breaking makes more lines in a narrow rectangle.
    TRect narrow = Rect(0, 0, 40, 0);
    const int wrapped = c.DrawText("one two three four", narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(wrapped, 2 * h);
    // The bound lets the box exceed the given 40 by up to the width of one word.
    EXPECT_EQ(narrow.Right - narrow.Left <= 40 + c.TextWidth("three"), true);

    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(clBlack);
    TRect box = Rect(0, 0, 20, 20);
    const int offset = c.DrawText("x", box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The result is the bottom of the text measured from the top of the box: the space above plus
    // the height. With h = 14 that is 3 + 14 = 17.
    EXPECT_EQ(offset, (20 - h) / 2 + h);
    EXPECT_GT(400 - Count(clWhite), 0);  // something drawn
    // Nothing drawn outside a clipped rectangle.
    bool outside = false;
    for (int y = 0; y < 20; ++y)
        outside |= At(19, y) != clWhite;
    EXPECT_FALSE(outside);
}

TEST_F(CanvasFixture, CopyModesAndTransparentDraw)
{
    TBitmap src(4, 4);
    src.Canvas().Brush().SetColor(RGB(0x0F, 0xF0, 0x00));
    src.Canvas().FillRect(Rect(0, 0, 4, 4));
    src.Canvas().SetPixel(0, 0, clFuchsia);

    c.Brush().SetColor(RGB(0xFF, 0x0F, 0x00));
    c.FillRect(Rect(0, 0, 20, 20));
    // Combines source and destination bit by bit: red 0x0F & 0xFF = 0x0F, green 0xF0 & 0x0F = 0.
    c.SetCopyMode(cmSrcAnd);
    c.CopyRect(Rect(0, 0, 4, 4), src.Canvas(), Rect(0, 0, 4, 4));
    EXPECT_EQ(At(1, 1), RGB(0x0F, 0x00, 0x00));

    c.SetCopyMode(cmSrcCopy);
    // Going from 4 to 8 pixels turns each source pixel into a 2 x 2 block, so the fuchsia corner
    // fills 4 to 5 and green starts at 6.
    c.CopyRect(Rect(4, 4, 12, 12), src.Canvas(), Rect(0, 0, 4, 4));  // stretched twice
    EXPECT_EQ(At(4, 4), clFuchsia);
    EXPECT_EQ(At(5, 5), clFuchsia);
    EXPECT_EQ(At(6, 6), RGB(0x0F, 0xF0, 0x00));

    src.SetTransparent(true);
    src.SetTransparentColor(clFuchsia);
    // The fuchsia corner is skipped and shows the earlier fill at (14, 14); the other source
    // pixels are copied.
    c.Draw(14, 14, src);
    EXPECT_EQ(At(14, 14), RGB(0xFF, 0x0F, 0x00));
    EXPECT_EQ(At(15, 15), RGB(0x0F, 0xF0, 0x00));
}

TEST(BitmapTest, ResizeKeepsPixelsAndEmptySizesAreSafe)
{
    TBitmap b(3, 3);
    b.Canvas().SetPixel(1, 1, clRed);
    b.SetSize(5, 4);
    EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(b.Canvas().Pixel(4, 3), clWhite);
    // A negative or zero side makes the bitmap empty. The calls below must then cope with having
    // no pixels, including a TGraphics made on the empty canvas.
    b.SetSize(-2, 0);
    EXPECT_TRUE(b.Empty());
    b.Canvas().Brush().SetColor(clRed);
    b.Canvas().FillRect(Rect(0, 0, 10, 10));  // nothing to draw on, no fault
    b.Canvas().MoveTo(0, 0);
    b.Canvas().LineTo(5, 5);
    TGraphics g(b.Canvas());
    g.Clear(0xFF000000);
    g.DrawLine(TGPPen(0xFFFF0000, 1), 0, 0, 3, 3);
}

// The antialiased graphics: pixel centres on integers, flat ends, the cardinal curve.
TEST(GraphicsTest, CrispLinesFlatEndsAndCurves)
{
    TBitmap b(30, 30);
    TCanvas& c = b.Canvas();
    TGraphics g(c);
    g.SetSmoothingMode(smHighQuality);
    g.Clear(0xFF000000);
    EXPECT_EQ(c.Pixel(29, 29), clBlack);
    g.DrawLine(TGPPen(0xFFFFFFFF, 1), 2, 10, 27, 10);
    EXPECT_EQ(c.Pixel(15, 10), clWhite);  // a 1-pixel line on an integer row is crisp
    EXPECT_EQ(c.Pixel(15, 9), clBlack);
    EXPECT_EQ(c.Pixel(15, 11), clBlack);

    g.DrawLine(TGPPen(0xFFFF0000, 2), 20, 20, 20, 20);  // no length: nothing with flat ends
    EXPECT_EQ(c.Pixel(20, 20), clBlack);

    // A curve through collinear points is their straight line.
    const TPoint pts[] = {{2, 25}, {10, 25}, {18, 25}, {26, 25}};
    g.DrawCurve(TGPPen(0xFF00FF00, 1), pts, 4, 0.5f);
    EXPECT_EQ(c.Pixel(14, 25), clLime);
    EXPECT_EQ(c.Pixel(14, 24), clBlack);
    // Through a bend, the curve passes through every point.
    const TPoint bend[] = {{2, 2}, {8, 2}, {8, 8}};
    // Pen colours here are alpha, red, green, blue from the high byte down, so this one is blue. A
    // TColor holds blue in its high byte, hence the 0xFF0000 mask below.
    g.DrawCurve(TGPPen(0xFF0000FF, 1), bend, 3, 0.5f);
    // Antialiasing may blend the pen with the black ground at the bend and at the end, so some
    // colour is enough here.
    EXPECT_NE(c.Pixel(8, 2), clBlack);
    EXPECT_NE(c.Pixel(8, 8) & 0xFF0000, 0u);
}

} // namespace

namespace {

// Columns and rows that hold something other than white.
struct Ink {
    // The starting values lose against the first inked pixel in min and max. A blank bitmap keeps
    // them, so right and bottom stay -1. All four bounds are inclusive.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Ink InkOf(ui::TBitmap& b)
{
    Ink k;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Canvas().Pixel(x, y) != ui::clWhite) {
                k.left = std::min(k.left, x);
                k.right = std::max(k.right, x);
                k.top = std::min(k.top, y);
                k.bottom = std::max(k.bottom, y);
            }
    return k;
}

TEST(CanvasTextTest, AlignmentEllipsisRotationAndOpaqueBackground)
{
    EnsureChartTestApp();
    ui::TBitmap b(200, 100);
    ui::TCanvas& c = b.Canvas();
    c.Brush().SetStyle(ui::bsClear);
    c.Font().SetColor(ui::clBlack);
    c.Font().SetHeight(-12);
    const int w = c.TextWidth("Wide");
    // The limits are for the leftmost inked column. The slack of 3 is there because a glyph's ink
    // need not start exactly at the edge of its text box.
    struct Case { unsigned flags; int expectLeftMin, expectLeftMax; };
    const Case cases[] = {
        {ui::DT_LEFT | ui::DT_SINGLELINE, 0, 3},
        {ui::DT_CENTER | ui::DT_SINGLELINE, (200 - w) / 2 - 3, (200 - w) / 2 + 3},
        {ui::DT_RIGHT | ui::DT_SINGLELINE, 200 - w - 3, 200 - w + 3},
    };
    for (const Case& k : cases) {
        // The wipe needs a solid brush and the text a clear one. SetColor makes the brush solid,
        // so bsClear has to be set again after each wipe.
        c.Brush().SetColor(ui::clWhite);
        c.FillRect(ui::Rect(0, 0, 200, 100));
        c.Brush().SetStyle(ui::bsClear);
        ui::TRect r = ui::Rect(0, 0, 200, 100);
        c.DrawText("Wide", r, k.flags);
        const Ink ink = InkOf(b);
        EXPECT_GE(ink.left, k.expectLeftMin) << k.flags;
        EXPECT_LE(ink.left, k.expectLeftMax) << k.flags;
        EXPECT_LT(ink.bottom, 30) << k.flags;  // top-aligned
    }
    // Bottom placement of a single line.
    c.Brush().SetColor(ui::clWhite);
    c.FillRect(ui::Rect(0, 0, 200, 100));
    c.Brush().SetStyle(ui::bsClear);
    ui::TRect r = ui::Rect(0, 0, 200, 100);
    c.DrawText("Wide", r, ui::DT_BOTTOM | ui::DT_SINGLELINE);
    EXPECT_GT(InkOf(b).top, 70);

    // An ellipsis keeps the text within its rectangle.
    ui::TRect narrow = ui::Rect(0, 0, 40, 0);
    c.DrawText("a rather long caption", narrow, ui::DT_CALCRECT | ui::DT_SINGLELINE | ui::DT_END_ELLIPSIS);
    EXPECT_LE(narrow.Width(), 40);

    // An opaque brush fills behind the text; TextOut moves the pen position past it.
    c.Brush().SetColor(ui::clYellow);
    c.TextOut(10, 50, "x");
    EXPECT_EQ(c.Pixel(10, 50), ui::clYellow);
    EXPECT_EQ(c.PenPos().X, 10 + c.TextWidth("x"));

    // A font turned by 90 degrees writes upwards from its start point.
    c.Brush().SetColor(ui::clWhite);
    c.FillRect(ui::Rect(0, 0, 200, 100));
    c.Brush().SetStyle(ui::bsClear);
    // Orientation is in tenths of a degree, so 900 is a quarter turn anticlockwise.
    c.Font().SetOrientation(900);
    c.TextOut(50, 90, "Wide");
    const Ink up = InkOf(b);
    // The text now runs up from row 90 for about its width w, so its ink ends near 90 - w, and its
    // extent across the columns is only the height of the letters.
    EXPECT_LT(up.top, 90 - w + 5);
    EXPECT_GE(up.bottom, 80);
    EXPECT_LT(up.right - up.left, 20);
}

TEST(CanvasShapeTest, EllipsesPolygonsAndFontSizes)
{
    EnsureChartTestApp();
    ui::TBitmap b(30, 30);
    ui::TCanvas& c = b.Canvas();
    c.Pen().SetColor(ui::clBlack);
    c.Brush().SetColor(ui::clRed);
    c.Ellipse(0, 0, 10, 10);
    Ink k = InkOf(b);
    EXPECT_EQ(k.left, 0);
    // Right and bottom are left out here too: a shape from 0 to 10 ends at pixel 9.
    EXPECT_EQ(k.right, 9);
    EXPECT_EQ(k.bottom, 9);
    EXPECT_EQ(c.Pixel(5, 5), ui::clRed);

    c.Brush().SetColor(ui::clWhite);
    c.FillRect(ui::Rect(0, 0, 30, 30));
    const ui::TPoint tri[] = {{10, 10}, {20, 10}, {10, 20}};
    c.Brush().SetColor(ui::clBlue);
    c.Polygon(tri, 3);
    // (12, 12) lies between the corner and the slanted side. (19, 19) is inside the bounding
    // square but beyond that side, so it stays white.
    EXPECT_EQ(c.Pixel(12, 12), ui::clBlue);
    EXPECT_EQ(c.Pixel(10, 10), ui::clBlack);
    EXPECT_EQ(c.Pixel(19, 19), ui::clWhite);

    ui::TFont f;
    f.SetSize(8);
    // Points become pixels at 96 per inch: 8 * 96 / 72 = 10.67 rounds to 11, and 9 points give
    // exactly 12. The minus sign marks a character height rather than a cell height.
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(9);
    EXPECT_EQ(f.Height(), -12);
    int changes = 0;
    // Hooked up when the size is already 9, so the repeated SetSize(9) reports nothing and only
    // the bold style counts.
    f.OnChange = [&] { ++changes; };
    f.SetSize(9);
    f.SetStyle(ui::fsBold);
    EXPECT_EQ(changes, 1);
}

TEST(CanvasPainterTest, DrawsThroughAnotherPainterWithinItsClip)
{
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        p.translate(1, 0);  // the borrowed painter's own offset is kept
        // Set after the translation, so columns -1 to 8 here are device columns 0 to 9.
        p.setClipRect(QRect(-1, 0, 10, 20));
        ui::TCanvas c;
        c.BeginOn(&p);
        c.Brush().SetColor(ui::clRed);
        c.FillRect(ui::Rect(0, 0, 20, 20));
        // Column 5 is device column 6 because of the painter's offset. This clip narrows the
        // painter's own instead of replacing it, so blue fills 6 to 9 and device column 10 stays
        // white.
        c.SetClipRect(ui::Rect(5, 0, 20, 20));
        c.Brush().SetColor(ui::clBlue);
        c.FillRect(ui::Rect(0, 0, 20, 20));
        // Ends the canvas's use of p while p still exists. The pixels are read after the block,
        // once the painter has finished with target.
        c.EndOn();
    }
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(5, 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(6, 2), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(9, 2), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(10, 2), qRgb(255, 255, 255));
}

} // namespace
