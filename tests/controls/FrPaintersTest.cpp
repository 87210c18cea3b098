/*
 * Runs the painting functions on an off-screen bitmap and then counts or samples its pixels. The
 * canvas starts filled with Sentinel, so a pixel still in that colour was never painted, which is
 * how transparency and the cases that draw nothing are proved. Bars are measured by colour runs
 * and totals, arrows by tip, base and area, and radio glyphs by single pixels that stand for the
 * parts of the ring. The colour depth flag behind FrDisplay() is shared by the tests, so one that
 * switches it off must switch it on again.
 */
#include "controls/framed/FrPainters.h"
#include "tests/controls/FrCanvasFixture.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class FrBars : public FrCanvasFixture {
protected:
    // Runs of colour along row y: (first column, length) each.
    std::vector<std::pair<int, int>> Runs(int y, TColor colour)
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < bmp.Width(); ++x) {
            if (At(x, y) != colour)
                continue;
            // The last run covers first to first + length - 1, so it grows only when x follows
            // directly: {3, 2} holds columns 3 and 4 and grows at 5. A gap starts a new run.
            if (!runs.empty() && runs.back().first + runs.back().second == x)
                ++runs.back().second;
            else
                runs.push_back({x, 1});
        }
        return runs;
    }
};

TEST_F(FrBars, LedSegmentsFollowTheLengthAndCountRules)
{
    struct Case { int length, segments, n, segLen, margin; };
    // The count drawn may differ from the one asked for, in both directions: 20 segments in 60
    // pixels become 10 of 6, and 15 in 81 become 16 of 5. The margin is half of what is left over,
    // rounded down: 261 - 15 * 17 = 6 gives 3, and 81 - 16 * 5 = 1 gives 0.
    const Case cases[] = {{60, 20, 10, 6, 0}, {100, 7, 7, 14, 1}, {80, 15, 10, 8, 0}, {81, 15, 16, 5, 0},
                          {261, 15, 15, 17, 3}};
    for (const Case& k : cases) {
        // A clear pen: lit segments touch, each exactly SegLen wide, from the margin on.
        Clear(k.length + 10, 12);
        DrawLEDBar(c, Rect(0, 0, k.length, 12), 0, clRed, clBlack, k.segments, 100, false, true);
        // Touching segments merge into one run, so at length 261 the row holds the single run {3,
        // 255}.
        EXPECT_EQ(Runs(5, clRed), (std::vector<std::pair<int, int>>{{k.margin, k.n * k.segLen}})) << k.length;
        EXPECT_EQ(Count(clRed), k.n * k.segLen * 12) << k.length;
        // A solid pen outlines every segment in the back colour.
        Clear(k.length + 10, 12);
        DrawLEDBar(c, Rect(0, 0, k.length, 12), 0, clRed, clBlack, k.segments, 100, false, false);
        const auto runs = Runs(5, clRed);
        ASSERT_EQ(int(runs.size()), k.n) << k.length;
        // The outline takes one pixel at each end of a segment. At length 261 the first red run
        // starts at 3 + 1 = 4 and is 17 - 2 = 15 long, while the distance between segments stays
        // 17.
        EXPECT_EQ(runs.front(), (std::pair<int, int>{k.margin + 1, k.segLen - 2})) << k.length;
        EXPECT_EQ(runs[1].first - runs[0].first, k.segLen);
        EXPECT_EQ(At(k.margin, 5), clBlack);
    }
}

TEST_F(FrBars, LedPercentLightsItsShareAndNeverMoreThanAll)
{
    struct Case { int percent, lit; };
    // The share is rounded down to whole segments: 6% of 15 is 0.9 and lights none, 7% is 1.05 and
    // lights one, 50% is 7.5 and lights seven.
    for (const Case& k : {Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{50, 7}, Case{100, 15}, Case{150, 15}}) {
        Clear(265, 20);
        DrawLEDBar(c, Rect(2, 3, 263, 17), 0, clRed, clBlack, 15, k.percent, false, true);
        // A segment is 261 / 15 = 17 wide, rounded down, and 17 - 3 = 14 high.
        EXPECT_EQ(Count(clRed), k.lit * 17 * 14) << k.percent;
        EXPECT_EQ(At(2, 5), Sentinel);  // a transparent bar leaves its margins
    }
    Clear(40, 100);
    // Ten segments of ten rows; 30% lights the lowest three, rows 70 to 99.
    DrawLEDBar(c, Rect(0, 0, 10, 100), 1, clRed, clBlack, 10, 30, false, false);
    EXPECT_EQ(At(5, 95), clRed);  // vertical bars fill from the bottom
    EXPECT_EQ(At(5, 5), clBlack);
    Clear();
    DrawLEDBar(c, Rect(0, 0, 40, 30), 0, clRed, clBlack, 0, 50, false, false);
    EXPECT_EQ(Count(Sentinel), 40 * 30);  // no segments: nothing
}

TEST_F(FrBars, TraditionalBarRoundsHalfToEvenAndItsTextChangesColourAtTheBarsEnd)
{
    Clear(270, 20);
    DrawTraditionalBar(c, Rect(0, 0, 261, 20), 0, clRed, clWhite, 50, false, TBarText{});
    // Half of 261 is 130.5, which goes to the even 130; rounding halves up would give 131 columns.
    EXPECT_EQ(Count(clRed), 130 * 20);
    EXPECT_EQ(At(129, 10), clRed);
    EXPECT_EQ(At(130, 10), clWhite);

    Clear(200, 30);
    c.Font().SetHeight(-20);
    // The bar ends at column 100, under the middle of the text. White to the left of it and red to
    // the right can therefore only be text pixels.
    DrawTraditionalBar(c, Rect(0, 0, 200, 30), 0, clRed, clWhite, 50, false, TBarText{true});
    EXPECT_EQ(At(2, 2), clRed);
    EXPECT_EQ(At(197, 2), clWhite);
    EXPECT_GT(Count(clWhite, Rect(80, 0, 100, 30)), 0);  // text in the back colour over the bar
    EXPECT_GT(Count(clRed, Rect(100, 0, 120, 30)), 0);   // and in the bar colour past it

    Clear(200, 30);
    DrawTraditionalBar(c, Rect(0, 0, 200, 30), 1, clRed, clWhite, 150, true, TBarText{});
    EXPECT_EQ(Count(clRed), 200 * 30);  // beyond 100: the whole bar
}

TEST(FrBarText, PercentOrParts)
{
    // The first flag decides whether there is any text, the second chooses parts instead of the
    // percentage. With the first off, the second has no effect.
    EXPECT_EQ(BarText(TBarText{true}, 42), "42%");
    EXPECT_EQ(BarText(TBarText{true, true, 3, 4}, 42), "3 / 4");
    EXPECT_EQ(BarText(TBarText{false, true, 3, 4}, 42), "");
}

TEST_F(FrBars, GradientBarFillsBothPartsUnlessTransparent)
{
    // Equal start and end colours turn each gradient into a plain area that can be counted: 25% of
    // 40 is 10 red columns, and the other 30 are blue.
    DrawGradientBar(c, Rect(0, 0, 40, 30), 0, clRed, clRed, clBlue, clBlue, gdHorizontalEnd, 25, false, TBarText{});
    EXPECT_EQ(Count(clRed), 10 * 30);
    EXPECT_EQ(Count(clBlue), 30 * 30);
    Clear();
    // Transparent now, so the 30 columns beyond the bar keep the canvas colour.
    DrawGradientBar(c, Rect(0, 0, 40, 30), 0, clRed, clRed, clBlue, clBlue, gdHorizontalEnd, 25, true, TBarText{});
    EXPECT_EQ(Count(Sentinel), 30 * 30);
}

// Adds nothing to the canvas fixture; it gives the arrow and ring tests a suite of their own.
class FrArrows : public FrCanvasFixture {};

TEST_F(FrArrows, ClassicArrowsByDirectionOnEvenAndOddHeights)
{
    // The tip and the seven-pixel base (a row for up and down, a column for left and right).
    struct Case { int kind; int height; TPoint tip; TPoint baseStart; bool baseIsRow; };
    // A marker for the drop-down arrow, which has its own painter; the other kinds are cast back
    // to TDirection.
    const int dropDown = -1;
    // Each odd height puts the arrow one row lower than the even height before it. The drop-down
    // base, for example, moves from row 4 to 5 and its tip from 7 to 8.
    const Case cases[] = {
        {dropDown, 12, {8, 7}, {5, 4}, true},   {dropDown, 13, {8, 8}, {5, 5}, true},
        {dirUp, 12, {8, 3}, {5, 6}, true},      {dirUp, 13, {8, 4}, {5, 7}, true},
        {dirDown, 12, {8, 6}, {5, 3}, true},    {dirDown, 13, {8, 7}, {5, 4}, true},
        {dirLeft, 12, {6, 5}, {9, 2}, false},   {dirLeft, 13, {6, 6}, {9, 3}, false},
        {dirRight, 12, {9, 5}, {6, 2}, false},  {dirRight, 13, {9, 6}, {6, 3}, false},
    };
    for (const Case& k : cases) {
        // 13 rows hold both heights; at height 12 the last row is spare.
        Clear(16, 13);
        c.Brush().SetColor(clWhite);
        if (k.kind == dropDown)
            DrawDropDownArrow(c, Rect(0, 0, 16, k.height), 0, true);
        else
            DrawDirectionArrow(c, Rect(0, 0, 16, k.height), 0, true, TDirection(k.kind));
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " height " << k.height);
        // Rows of 7, 5, 3 and 1 pixels make 16. Together with the tip and the full base, this
        // count leaves little room for a wrong shape.
        EXPECT_EQ(Count(clBlack), 16);
        EXPECT_EQ(At(k.tip.X, k.tip.Y), clBlack);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(k.baseIsRow ? At(k.baseStart.X + i, k.baseStart.Y) : At(k.baseStart.X, k.baseStart.Y + i), clBlack);
        EXPECT_EQ(c.Brush().Color(), clWhite);  // the brush colour comes back
    }
}

TEST_F(FrArrows, DisabledAndDarkGroundColours)
{
    DrawDirectionArrow(c, Rect(0, 0, 16, 12), 0, false, dirUp);
    EXPECT_EQ(Count(clBtnShadow), 16);
    Clear();
    // The painter judges the ground by the canvas brush: on this dark one the arrow changes from
    // black to cl3DDkShadow.
    c.Brush().SetColor(RGB(20, 20, 20));
    DrawDropDownArrow(c, Rect(0, 0, 16, 12), 1, true);
    EXPECT_EQ(Count(cl3DDkShadow), 16);
}

TEST_F(FrArrows, GradientRingIsTwoPixelsWideOnHighColourOnly)
{
    DrawGradientRing(c, Rect(0, 0, 40, 30), gdHorizontalEnd, clRed, clRed);
    EXPECT_EQ(At(0, 15), clRed);
    EXPECT_EQ(At(1, 15), clRed);
    EXPECT_EQ(At(2, 15), Sentinel);
    // The whole area less the inside, which is two pixels smaller on every side: 1200 - 936 = 264.
    EXPECT_EQ(Count(clRed), 40 * 30 - 36 * 26);
    Clear();
    FrDisplay().highColorDisplay = false;
    DrawGradientRing(c, Rect(0, 0, 40, 30), gdHorizontalEnd, clRed, clRed);
    // Set back before the check, because the flag outlives this test and the blended glyph colours
    // depend on it.
    FrDisplay().highColorDisplay = true;
    EXPECT_EQ(Count(Sentinel), 40 * 30);
}

class FrRadioGlyph : public FrCanvasFixture {
protected:
    // A distinct colour for every role.
    TCheckRadioGlyph Glyph()
    {
        // With no two roles alike, a pixel painted from the wrong role fails the comparison.
        TCheckRadioGlyph g;
        g.frameColor = RGB(0, 0, 200);
        g.highlightColor = RGB(200, 0, 0);
        g.fillColor = RGB(250, 250, 250);
        g.focusColor = RGB(240, 250, 200);
        g.disabledColor = RGB(180, 180, 180);
        g.hotColor1 = RGB(255, 200, 0);
        g.hotColor2 = RGB(0, 150, 0);
        g.color = RGB(220, 210, 190);
        g.readOnlyColor = RGB(255, 255, 200);
        return g;
    }
    void Draw(const TCheckRadioGlyph& g)
    {
        Clear(13, 13);
        DrawCheckRadioGlyph(c, Rect(0, 0, 13, 13), g);
    }
};

TEST_F(FrRadioGlyph, BackgroundByStateFocusAndReadOnly)
{
    struct Case { int state; bool focused, readOnly, onFocus; TColor TCheckRadioGlyph::*colour; TColor expected; };
    const TCheckRadioGlyph g0 = Glyph();
    // The rows fix the precedence: focus beats read-only unless readOnlyColorOnFocus is set, state
    // 1 takes a darker focus colour even without focus, and state 3 ignores the focus.
    const Case cases[] = {
        {0, false, false, false, &TCheckRadioGlyph::fillColor, g0.fillColor},
        {0, true, false, false, &TCheckRadioGlyph::focusColor, g0.focusColor},
        {0, false, true, false, &TCheckRadioGlyph::readOnlyColor, g0.readOnlyColor},
        {0, true, true, false, &TCheckRadioGlyph::focusColor, g0.focusColor},
        {0, true, true, true, &TCheckRadioGlyph::readOnlyColor, g0.readOnlyColor},
        {1, false, false, false, nullptr, DarkerColor(g0.focusColor, 20)},
        {3, true, false, false, &TCheckRadioGlyph::disabledColor, g0.disabledColor},
    };
    for (const Case& k : cases) {
        TCheckRadioGlyph g = Glyph();
        g.state = k.state;
        g.focused = k.focused;
        g.readOnly = k.readOnly;
        g.readOnlyColorOnFocus = k.onFocus;
        Draw(g);
        EXPECT_EQ(At(6, 6), k.expected) << k.state << k.focused << k.readOnly << k.onFocus;
        EXPECT_EQ(At(4, 4), k.expected);
    }
}

TEST_F(FrRadioGlyph, RingPixelsBlendsAndDot)
{
    TCheckRadioGlyph g = Glyph();
    g.checked = true;
    Draw(g);
    // BlendColors takes the weight of its first colour out of 255, so 128 is about half frame and
    // 40 mostly ground. Outside the ring the ground is g.color, inside it is the fill.
    const TColor f = g.frameColor, bg = g.fillColor;
    EXPECT_EQ(At(0, 0), g.color);                          // O
    EXPECT_EQ(At(4, 0), BlendColors(f, g.color, 128));     // S1
    EXPECT_EQ(At(3, 0), BlendColors(f, g.color, 40));      // S2
    EXPECT_EQ(At(6, 0), f);                                // F
    EXPECT_EQ(At(5, 0), LighterColor(f, 10));              // F'
    // Inside the ring the frame's weight falls from 128 through 80 to 40 towards the middle of the
    // arc.
    EXPECT_EQ(At(4, 1), BlendColors(f, bg, 128));          // inner edge
    EXPECT_EQ(At(5, 1), BlendColors(f, bg, 80));
    EXPECT_EQ(At(6, 1), BlendColors(f, bg, 40));
    EXPECT_EQ(At(6, 6), g.highlightColor);                 // D
    EXPECT_EQ(At(6, 4), g.highlightColor);
    EXPECT_EQ(At(5, 4), BlendColors(g.highlightColor, bg, 153));  // D'

    // In state 2 the frame style replaces frameColor with hotColor2 and also tints pixels further
    // in, at (3, 2) and (4, 2).
    g.state = 2;
    g.hotTrackStyle = htsFrame;
    Draw(g);
    EXPECT_EQ(At(6, 0), g.hotColor2);  // the hot frame colour
    EXPECT_EQ(At(3, 2), BlendColors(g.hotColor2, bg, 150));
    EXPECT_EQ(At(4, 2), BlendColors(g.hotColor2, bg, 80));

    g.state = 3;
    Draw(g);
    // In state 3 the dot turns grey. Rgb() resolves the system colour, as the bitmap holds plain
    // RGB values.
    EXPECT_EQ(At(6, 6), Rgb(clBtnShadow));

    // Without high colour nothing is blended: each smoothed pixel takes one plain colour, as the
    // checks below show for frame, ground and silver.
    FrDisplay().highColorDisplay = false;
    g = Glyph();
    g.checked = true;
    Draw(g);
    FrDisplay().highColorDisplay = true;
    EXPECT_EQ(At(4, 0), g.frameColor);  // S1 = F
    EXPECT_EQ(At(3, 0), g.color);       // S2 = Color
    EXPECT_EQ(At(5, 0), g.frameColor);
    EXPECT_EQ(At(4, 1), g.frameColor);
    EXPECT_EQ(At(5, 1), clSilver);
    EXPECT_EQ(At(5, 4), g.highlightColor);

    // High colour is on again here, yet the edge pixel at (4, 0) stays unpainted as well as the
    // corner, where the opaque glyph had a blend.
    g.transparent = true;
    Draw(g);
    EXPECT_EQ(At(0, 0), Sentinel);  // the transparent colour lets the canvas show
    EXPECT_EQ(At(4, 0), Sentinel);
}

} // namespace
