/*
 * Checks the drawing helpers by painting on a small canvas and reading the pixels back. The canvas
 * tests begin on a sentinel colour, which Clear restores between rounds, so counting it shows what
 * a call left untouched. Trapezoid corners and slices are compared as plain points, without a
 * canvas. The parent picture is tested with real controls on a form, where one control draws a
 * known mark and a child copies it.
 */
#include "controls/framed/FrGrafx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "tests/controls/FrCanvasFixture.h"
#include "tests/controls/FrControlFixture.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class FrGradient : public FrCanvasFixture {
protected:
    // Channels never turn back along a row or column of pixels.
    static bool Monotonic(const std::vector<TColor>& run)
    {
        // Each channel is followed alone because they may run in opposite directions: from A to B
        // red rises from 10 to 250 while green falls from 200 to 20.
        for (int ch = 0; ch < 3; ++ch) {
            int dir = 0;
            for (size_t i = 1; i < run.size(); ++i) {
                const int a = int(run[i - 1] >> (8 * ch) & 255), b = int(run[i] >> (8 * ch) & 255);
                // The sign of the step: 1, 0 or -1. Equal neighbours are skipped, so flat bands
                // pass, and the first real change fixes the direction for the rest of the run.
                const int d = (b > a) - (b < a);
                if (d != 0 && dir != 0 && d != dir)
                    return false;
                if (d != 0)
                    dir = d;
            }
        }
        return true;
    }
    // Both ends are included, so a full row of width w is read as 0 to w - 1.
    std::vector<TColor> Row(int y, int from, int to)
    {
        std::vector<TColor> v;
        for (int x = from; x <= to; ++x)
            v.push_back(At(x, y));
        return v;
    }
    std::vector<TColor> Column(int x, int from, int to)
    {
        std::vector<TColor> v;
        for (int y = from; y <= to; ++y)
            v.push_back(At(x, y));
        return v;
    }
    static constexpr TColor A = RGB(10, 200, 40), B = RGB(250, 20, 140);
};

TEST_F(FrGradient, EqualColoursAreSolidAndEmptyRectanglesPaintNothing)
{
    // Runs through the enumerators by number, so a mode added between these two ends is tested
    // too.
    for (int mode = gdDiagonalUp; mode <= gdBigSquareBox; ++mode) {
        Clear();
        PaintGradient(c, Rect(3, 2, 33, 27), TGradientDirection(mode), clRed, clRed);
        EXPECT_EQ(Count(clRed), 30 * 25) << mode;
        // One rectangle has no width and the other no height. The sentinel count must still be
        // 1200 - 750 = 450, which is the canvas less the solid rectangle painted first.
        PaintGradient(c, Rect(0, 0, 0, 20), TGradientDirection(mode), A, B);
        PaintGradient(c, Rect(0, 5, 20, 5), TGradientDirection(mode), A, B);
        EXPECT_EQ(Count(Sentinel), 40 * 30 - 30 * 25) << mode;
    }
}

TEST_F(FrGradient, EndAndCentreModesRunFromTheEdgesToTheirStopColour)
{
    // An odd and an even width, since the middle is found by integer division: 37 gives column 18
    // and 38 gives 19. Of the two middle columns of the even width, the right one must have the
    // stop colour.
    for (int w : {37, 38}) {
        Clear(40, 30);
        PaintGradient(c, Rect(0, 0, w, 30), gdHorizontalEnd, A, B);
        EXPECT_EQ(At(0, 5), A) << w;
        EXPECT_EQ(At(w - 1, 25), B) << w;
        EXPECT_TRUE(Monotonic(Row(12, 0, w - 1))) << w;
        EXPECT_EQ(Row(0, 0, w - 1), Row(29, 0, w - 1));

        // Needs no Clear, because it covers the same rectangle as the gradient before it.
        PaintGradient(c, Rect(0, 0, w, 30), gdHorizontalCenter, A, B);
        EXPECT_EQ(At(0, 3), A);
        EXPECT_EQ(At(w - 1, 3), A);
        EXPECT_EQ(At(w / 2, 3), B) << w;
        EXPECT_TRUE(Monotonic(Row(3, 0, w / 2)));
        EXPECT_TRUE(Monotonic(Row(3, w / 2, w - 1)));
    }
    for (int h : {29, 30}) {
        Clear(40, 30);
        PaintGradient(c, Rect(0, 0, 40, h), gdVerticalEnd, A, B);
        EXPECT_EQ(At(7, 0), A);
        EXPECT_EQ(At(7, h - 1), B) << h;
        EXPECT_TRUE(Monotonic(Column(20, 0, h - 1)));
        PaintGradient(c, Rect(0, 0, 40, h), gdVerticalCenter, A, B);
        EXPECT_EQ(At(7, 0), A);
        EXPECT_EQ(At(7, h - 1), A);
        EXPECT_EQ(At(7, h / 2), B) << h;
    }
}

TEST_F(FrGradient, BoxModesAreSymmetricWithTheStopColourAtTheCentreAndSmallBoxesSolid)
{
    for (int mode : {gdHorizontalBox, gdVerticalBox, gdSquareBox, gdBigSquareBox}) {
        // Odd sizes give a single centre pixel, (20, 15), and mirror images at 40 - x and 30 - y.
        Clear(41, 31);
        PaintGradient(c, Rect(0, 0, 41, 31), TGradientDirection(mode), A, B);
        EXPECT_EQ(At(20, 15), B) << mode;
        EXPECT_EQ(At(0, 0), A) << mode;
        for (TPoint p : {TPoint{3, 4}, {10, 12}, {17, 2}})
            EXPECT_TRUE(At(p.X, p.Y) == At(40 - p.X, p.Y) && At(p.X, p.Y) == At(p.X, 30 - p.Y)) << mode;
        EXPECT_TRUE(Monotonic(Row(15, 0, 20))) << mode;
    }
    // A box only 4 pixels across in either direction gets no gradient: all 80 pixels take the
    // start colour.
    for (TRect small : {Rect(0, 0, 4, 20), Rect(0, 0, 20, 4)}) {
        Clear();
        PaintGradient(c, small, gdSquareBox, A, B);
        EXPECT_EQ(Count(A), small.Width() * small.Height());
    }
}

TEST_F(FrGradient, DiagonalModesRunCornerToCorner)
{
    PaintGradient(c, Rect(0, 0, 40, 30), gdDiagonalDown, A, B);
    EXPECT_EQ(At(0, 0), A);
    EXPECT_EQ(At(39, 29), B);
    // Upwards means from the bottom left to the top right. It paints over the first gradient, so
    // the corners checked next come from this call.
    PaintGradient(c, Rect(0, 0, 40, 30), gdDiagonalUp, A, B);
    EXPECT_EQ(At(0, 29), A);
    EXPECT_EQ(At(39, 0), B);
}

class FrBitmaps : public FrCanvasFixture {};

TEST_F(FrBitmaps, TilesStartAtTheBitmapsOriginAndAreCutAtTheEdges)
{
    TBitmap tile(16, 16);
    tile.Canvas().Brush().SetColor(clGreen);
    tile.Canvas().FillRect(Rect(0, 0, 16, 16));
    tile.Canvas().SetPixel(0, 0, clRed);
    // Tiles begin at columns 0, 16 and 32 and rows 0 and 16, which makes six. The last column is
    // cut to 8 pixels and the second row to 4.
    TileBitmap(c, tile, Rect(0, 0, 40, 20));
    EXPECT_EQ(Count(clRed), 6);
    for (TPoint p : {TPoint{0, 0}, {16, 0}, {32, 0}, {0, 16}, {16, 16}, {32, 16}})
        EXPECT_EQ(At(p.X, p.Y), clRed);
    EXPECT_EQ(Count(clGreen), 40 * 20 - 6);
    EXPECT_EQ(At(5, 20), Sentinel);

    Clear();
    // One key pixel per tile. All six fall inside the rectangle, so six sentinel pixels remain
    // there in addition to the 400 outside it.
    tile.Canvas().SetPixel(1, 1, clOlive);
    DrawTiledTransparent(c, tile, Rect(0, 0, 40, 20), clOlive);
    EXPECT_EQ(Count(clRed), 6);
    EXPECT_EQ(At(17, 17), Sentinel);  // the key pixel of the fifth tile
    EXPECT_EQ(Count(Sentinel), 40 * 30 - 40 * 20 + 6);
}

TEST_F(FrBitmaps, ColourKeyedCopiesLeaveTheCanvasOnKeyPixels)
{
    // The result must not depend on the key, so black is tried as well as a colour.
    for (TColor key : {clOlive, clBlack}) {
        TBitmap pic(10, 10);
        pic.Canvas().Brush().SetColor(key);
        pic.Canvas().FillRect(Rect(0, 0, 10, 10));
        pic.Canvas().Brush().SetColor(clBlue);
        pic.Canvas().FillRect(Rect(2, 2, 8, 8));
        // The same picture goes through three calls, the last at double size. The blue square of 6
        // x 6 = 36 pixels then has to be exactly 144, so stretching may not blend blue with the
        // key at the edges.
        for (int way = 0; way < 3; ++way) {
            Clear();
            if (way == 0)
                DrawTransparentStretch(c, pic, Rect(0, 0, 10, 10), key, Rect(0, 0, 10, 10));
            else if (way == 1)
                DrawFullTransparentBitmap(c, pic, Rect(0, 0, 10, 10), key, Rect(0, 0, 10, 10));
            else
                DrawFullTransparentBitmap(c, pic, Rect(0, 0, 20, 20), key);  // stretched twice
            const int scale = way == 2 ? 2 : 1;
            EXPECT_EQ(Count(clBlue), 36 * scale * scale) << key << " way " << way;
            EXPECT_EQ(At(0, 0), Sentinel) << key << " way " << way;
            EXPECT_EQ(Count(Sentinel), 40 * 30 - 36 * scale * scale) << key << " way " << way;
        }
    }
}

// Row 0 trades places with row 3 and row 1 with row 2, while the columns stay. The two marks cover
// the outer and the inner pair.
TEST_F(FrBitmaps, FlippingTurnsTheRowsOver)
{
    TBitmap pic(3, 4);
    pic.Canvas().SetPixel(1, 0, clRed);
    pic.Canvas().SetPixel(2, 1, clBlue);
    FlipBitmapVertical(pic);
    EXPECT_EQ(pic.Canvas().Pixel(1, 3), clRed);
    EXPECT_EQ(pic.Canvas().Pixel(2, 2), clBlue);
    EXPECT_EQ(pic.Canvas().Pixel(1, 0), clWhite);
}

TEST(FrTrapezoid, CornersBySideDirectionAndShape)
{
    // 20 wide, 40 high; short side 6.
    struct Case { TDirection dir; TTrapDirect td; TTrapShape shape; int shortSide; TPoint p[4]; };
    // Corners run clockwise from the top left, on exclusive edges. A centred short side of 6
    // starts at (20 - 6) / 2 = 7 across, or at (40 - 6) / 2 = 17 down. For the sideways directions
    // tsLeft puts it at the top and tsRight at the bottom. A short side of 50 exceeds the width
    // and is limited to it.
    const Case cases[] = {
        {dirUp, tdLargeToSmall, tsLeft, 6, {{0, 0}, {6, 0}, {20, 40}, {0, 40}}},
        {dirUp, tdLargeToSmall, tsCenter, 6, {{7, 0}, {13, 0}, {20, 40}, {0, 40}}},
        {dirUp, tdLargeToSmall, tsRight, 6, {{14, 0}, {20, 0}, {20, 40}, {0, 40}}},
        {dirUp, tdSmallToLarge, tsCenter, 6, {{0, 0}, {20, 0}, {13, 40}, {7, 40}}},
        {dirDown, tdLargeToSmall, tsRight, 6, {{0, 0}, {20, 0}, {20, 40}, {14, 40}}},
        {dirDown, tdSmallToLarge, tsLeft, 6, {{0, 0}, {6, 0}, {20, 40}, {0, 40}}},
        {dirRight, tdLargeToSmall, tsCenter, 6, {{0, 0}, {20, 17}, {20, 23}, {0, 40}}},
        {dirRight, tdSmallToLarge, tsRight, 6, {{0, 34}, {20, 0}, {20, 40}, {0, 40}}},
        {dirLeft, tdLargeToSmall, tsLeft, 6, {{0, 0}, {20, 0}, {20, 40}, {0, 6}}},
        {dirLeft, tdSmallToLarge, tsCenter, 6, {{0, 0}, {20, 17}, {20, 23}, {0, 40}}},
        {dirUp, tdLargeToSmall, tsCenter, 50, {{0, 0}, {20, 0}, {20, 40}, {0, 40}}},  // a rectangle
    };
    for (const Case& k : cases) {
        TTrapezoid p;
        GetTrapezoidPoints(p, Rect(0, 0, 20, 40), k.shortSide, k.td, k.dir, k.shape);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p[i], k.p[i]) << int(k.dir) << " " << int(k.td) << " " << int(k.shape) << " corner " << i;
    }

    TTrapezoid t = {{7, 0}, {13, 0}, {20, 40}, {0, 40}}, s;
    GetTrapezoidSlice(t, Rect(0, 20, 20, 30), dirUp, s);
    // The left edge runs from 7 to 0 over 40 rows: 3.5 at row 20 becomes 3, and 1.75 at row 30
    // becomes 1. The right edge gives 16.5 and 18.25, cut to 16 and 18.
    const TPoint slice[4] = {{3, 20}, {16, 20}, {18, 30}, {1, 30}};  // cut x truncated
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s[i], slice[i]) << i;
    TTrapezoid h = {{0, 0}, {20, 17}, {20, 23}, {0, 40}};
    // Sideways the cut is made by x instead. At x = 10 the top edge is at 8.5 and the bottom edge
    // at 31.5, cut to 8 and 31.
    GetTrapezoidSlice(h, Rect(10, 0, 15, 40), dirRight, s);
    EXPECT_EQ(s[0], (TPoint{10, 8}));
    EXPECT_EQ(s[3], (TPoint{10, 31}));
}

TEST_F(FrBitmaps, TrapezoidBorderRaisedOrSunken)
{
    const TTrapezoid r = {{0, 0}, {20, 0}, {20, 30}, {0, 30}};
    DrawTrapezoidBorder(c, r, 1, 1);
    EXPECT_EQ(At(19, 15), Rgb(clBtnHighlight));
    EXPECT_EQ(At(10, 29), Rgb(clBtnHighlight));
    EXPECT_EQ(At(0, 15), Rgb(clBtnShadow));
    EXPECT_EQ(At(10, 0), Rgb(clBtnShadow));
    // Turns the light round: the right side is now dark and the left light. The probes sit one
    // pixel further in, at columns 18 and 1.
    DrawTrapezoidBorder(c, r, 0, 2);
    EXPECT_EQ(At(18, 15), Rgb(clBtnShadow));
    EXPECT_EQ(At(1, 15), Rgb(clBtnHighlight));
}

// A parent that draws a ground and one mark of its own.
class MarkedParent : public TCustomControl {
public:
    explicit MarkedParent(TComponent* owner) : TCustomControl(owner) { AttachSurface(false); }

protected:
    void Paint() override
    {
        Canvas().Brush().SetColor(clYellow);
        Canvas().FillRect(ClientRect());
        // A single pixel, so a copy shifted by even one pixel misses it.
        Canvas().SetPixel(30, 25, clRed);
    }
};

// A control that shows its parent's picture.
class SeeThrough : public TGraphicControl {
public:
    explicit SeeThrough(TComponent* owner) : TGraphicControl(owner) { AttachSurface(false); }

protected:
    void Paint() override { DrawParentImage(*this, Canvas()); }
};

class FrParentImage : public FrControlFixture {};

TEST_F(FrParentImage, ShowsWhatTheParentDrewButNotItsOtherChildren)
{
    auto* parent = Make<MarkedParent>(10, 10, 100, 80);
    auto* child = new SeeThrough(form.get());
    child->SetParent(parent);
    child->SetBounds(20, 15, 30, 30);
    auto* sibling = new TPanel(form.get());
    sibling->SetParent(parent);
    // Overlaps the child in columns 40 to 49 of the parent. The child's point (25, 20) is the
    // parent's (45, 35), which this panel covers, so a copy of the finished screen would show blue
    // there.
    sibling->SetBounds(40, 15, 40, 40);
    sibling->SetColor(clBlue);
    child->BringToFront();
    EXPECT_EQ(PixelAt(child, 10, 10), clRed);   // the mark at (30, 25) in the parent
    EXPECT_EQ(PixelAt(child, 25, 20), clYellow);  // the sibling's place shows the parent's ground

    TBitmap canvasOnly(10, 10);
    // Has no parent to copy from: the call must return and leave the new bitmap's white ground as
    // it was.
    SeeThrough orphan(nullptr);
    DrawParentImage(orphan, canvasOnly.Canvas());
    EXPECT_EQ(canvasOnly.Canvas().Pixel(5, 5), clWhite);
}

} // namespace
