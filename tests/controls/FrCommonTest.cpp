/*
 * Checks the colour arithmetic, the text helpers and the border painters against fixed numbers and
 * single pixels. The painter tests draw on a 40 by 30 bitmap filled with a sentinel colour, then
 * read pixels to see what was drawn and what was left alone, and compare the returned rectangle,
 * which is the room left inside the border. Several cases share one bitmap, so Clear has to come
 * between them wherever old pixels could pass for new ones. Some painter tests compute their
 * expected colours with DarkerColor and LighterColor, so a fault there shows up in the colour
 * tests first.
 */
#include "controls/framed/FrCommon.h"
#include "tests/controls/FrCanvasFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui;

namespace {

// The order is hue, saturation, lightness, each on a scale from 0 to 240. The tables below are
// written in this order.
struct Hls {
    int h, s, l;
    friend bool operator==(const Hls&, const Hls&) = default;
};
Hls HlsOf(TColor c)
{
    uint8_t h, s, l;
    ColorToHLS(c, h, s, l);
    return {h, s, l};
}

// Expected values from an independent computation of the same formulas (half-even rounding) on
// the classic system colours.
TEST(FrColour, HueLightnessSaturationBothWays)
{
    struct Case { TColor colour; Hls hls; };
    // For clBtnFace, RGB(212, 208, 200), the lightness is (212 + 200) * 240 / 510 = 193.9, so 194,
    // and the hue is 40 * (208 - 200) / (212 - 200) = 26.7, so 27. A grey has neither hue nor
    // saturation and gets 0 for both.
    const Case toHls[] = {
        {clBtnFace, {27, 29, 194}},      {clBtnShadow, {0, 0, 120}},
        {RGB(255, 128, 0), {20, 240, 120}}, {RGB(60, 255, 60), {80, 240, 148}},
        {clHighlight, {149, 199, 55}},   {RGB(240, 155, 20), {25, 211, 122}},
    };
    for (const Case& k : toHls)
        EXPECT_EQ(HlsOf(k.colour), k.hls) << std::hex << k.colour;
    EXPECT_EQ(ColorHue(RGB(240, 155, 20)), 25);

    // Saturated colours come back only near themselves on a 240 scale.
    struct Trip { TColor colour, back; };
    // The deviation itself is fixed here, so a change in the rounding is noticed: blue comes back
    // with 4 in its red part.
    const Trip trips[] = {{clHighlight, RGB(10, 35, 107)}, {clBlue, RGB(4, 0, 255)},
                          {RGB(240, 155, 20), RGB(240, 158, 19)}};
    for (const Trip& t : trips) {
        const Hls v = HlsOf(t.colour);
        EXPECT_EQ(HLSToColor(v.h, v.s, v.l), t.back) << std::hex << t.colour;
    }
    // Greys do return exactly: 64 becomes lightness 60, and 60 * 255 / 240 is 63.75, which rounds
    // to 64.
    for (int grey : {0, 64, 128, 160, 192, 255}) {
        const Hls v = HlsOf(RGB(grey, grey, grey));
        EXPECT_EQ(v.h, 0);
        EXPECT_EQ(v.s, 0);
        EXPECT_EQ(HLSToColor(v.h, v.s, v.l), RGB(grey, grey, grey)) << grey;
    }
}

TEST(FrColour, DarkerLighterAdjustAndBlend)
{
    struct Case { TColor got, expected; const char* what; };
    // The amounts are steps of lightness on the 240 scale: clBtnShadow has 120, plus 30 is 150,
    // which gives grey 159. Results outside the scale stop at white or black, as 120 + 121 and 120
    // - 200 do. In BlendColors the number is the weight of the first colour, so 40 stays nearer to
    // clBtnFace than 128.
    const Case cases[] = {
        {AdjustColor(clBtnShadow, 30), RGB(159, 159, 159), "default flat colour"},
        {AdjustColor(RGB(51, 51, 51), 30), RGB(83, 83, 83), "pane frame"},
        {AdjustColor(clBtnFace, -20), DarkerColor(clBtnFace, 20), "negative darkens"},
        {AdjustColor(clBtnFace, 0), clBtnFace, "zero keeps the colour itself"},
        {DarkerColor(clBtnFace, 10), RGB(203, 198, 188), "D10"},
        {DarkerColor(clBtnFace, 20), RGB(193, 188, 176), "D20"},
        {DarkerColor(clBtnFace, 30), RGB(184, 178, 164), "D30"},
        {DarkerColor(clBtnFace, 40), RGB(175, 168, 153), "D40"},
        {DarkerColor(clBtnFace, 80), RGB(136, 126, 106), "D80"},
        {LighterColor(clBtnFace, 20), RGB(231, 229, 224), "L20"},
        {LighterColor(clBtnFace, 30), RGB(240, 239, 236), "L30"},
        {LighterColor(clBtnShadow, 10), RGB(138, 138, 138), "radio F'"},
        {BlendColors(clBtnShadow, clBtnFace, 128), RGB(170, 168, 164), "S1"},
        {BlendColors(clBtnShadow, clBtnFace, 40), RGB(199, 195, 189), "S2"},
        {DarkerColor(clWhite, 50), RGB(202, 202, 202), "D50 of white"},
        {DarkerColor(clWhite, 100), RGB(149, 149, 149), "D100 of white"},
        {LighterColor(clWhite, 50), clWhite, "white stays white"},
        {LighterColor(clWhite, 100), clWhite, "L100 of white"},
        {LighterColor(RGB(128, 128, 128), 121), clWhite, "lightness above 240"},
        {DarkerColor(RGB(128, 128, 128), 200), clBlack, "over-darkened"},
        {OppositeHueColor(clRed, 120), RGB(0, 252, 255), "red turned by 120"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.got, k.expected) << k.what;
}

TEST(FrColour, SimilarColoursCompareHueAndLightnessWithoutWrapping)
{
    // These two are 47 steps of lightness apart and still similar, the next two are 60 apart and
    // not, so the limit lies between.
    EXPECT_TRUE(ColorsSimilar(clBlack, RGB(50, 50, 50)));
    EXPECT_FALSE(ColorsSimilar(clBlack, cl3DDkShadow));              // lightness 60 apart
    EXPECT_TRUE(ColorsSimilar(RGB(255, 0, 0), RGB(255, 40, 0)));     // hue 0 and 9
    EXPECT_FALSE(ColorsSimilar(RGB(255, 0, 0), RGB(255, 0, 20)));    // hue 0 and 237: no wrap-around
}

TEST(FrColour, WithoutVisualStylesTheSchemeColoursAreTheClassicShades)
{
    // Start as 0, so an output that the function failed to write would not pass for one of the
    // expected colours.
    TColor start = 0, stop = 0, c1 = 0, c2 = 0, c3 = 0;
    GetGradientPanelColors(gcsMSOffice, start, stop);
    // The system colour constant itself is expected, not the RGB value it stands for.
    EXPECT_EQ(start, clWindow);
    EXPECT_EQ(stop, DarkerColor(clBtnFace, 10));
    EXPECT_EQ(GetGradientFrameColor(gcsMSOffice), LighterColor(clBtnShadow, 30));
    GetGroupBarColors(gcsSystem, c1, c2, c3);
    EXPECT_EQ(c1, DarkerColor(clBtnFace, 20));
    EXPECT_EQ(c2, clWindow);
    EXPECT_EQ(c3, DarkerColor(clBtnFace, 40));
    EXPECT_EQ(GetThemedElementColor(3), clBtnFace);
    EXPECT_EQ(GetXPColorScheme(), 0);
}

TEST(FrText, AcceleratorsCentringAndDrawing)
{
    struct Case { const char* in; const char* out; };
    // A pair "&&" becomes one "&", and a single one goes when a character follows it. In "&&&x"
    // the first two give "&" and the third marks the x. At the end of the text nothing follows, so
    // it stays.
    const Case cases[] = {{"&File", "File"}, {"a&&b", "a&b"}, {"x&", "x&"}, {"&&&x", "&x"}, {"", ""}};
    for (const Case& k : cases)
        EXPECT_EQ(StripAccelerators(k.in), k.out) << k.in;

    EXPECT_EQ(CenterRect(Rect(0, 0, 10, 10), 4, 4), Rect(3, 3, 7, 7));
    // The left edge is (-5 + 0 - 2) / 2 = -3.5, and integer division makes it -3. The top is (-6 +
    // 0 - 1) / 2, also -3.
    EXPECT_EQ(CenterRect(Rect(-5, -6, 0, 0), 2, 1), Rect(-3, -3, -1, -2));  // halves toward zero
    // In UTF-8 the character takes several bytes; the first counts as a lead byte, a following one
    // does not, nor does plain ASCII.
    EXPECT_TRUE(IsLeadByteChar("中"[0]));
    EXPECT_FALSE(IsLeadByteChar("中"[1]));
    EXPECT_FALSE(IsLeadByteChar('A'));
}

class FrPainters : public FrCanvasFixture {};

TEST_F(FrPainters, DrawStringHandsTheCalculatedRectangleBack)
{
    // Just one pixel wide, so a right edge beyond 20 can come from measuring the text alone.
    TRect r = Rect(5, 5, 6, 6);
    DrawString(c, "Wide text", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_GT(r.Right, 20);
    EXPECT_EQ(Count(Sentinel), 40 * 30);  // measuring draws nothing

    c.Font().SetColor(clRed);
    c.Brush().SetStyle(bsClear);
    DrawCenteredString(c, "X", Rect(0, 0, 40, 30));
    // The area is 12 by 14 pixels round the middle of the bitmap. The exact shape of the letter
    // depends on the font, so the test asks only that something was drawn here and nothing in the
    // left ten columns.
    EXPECT_LT(Count(Sentinel, Rect(14, 8, 26, 22)), 12 * 14);  // the text's pixels, smoothed or not
    EXPECT_EQ(Count(Sentinel, Rect(0, 0, 10, 30)), 10 * 30);
}

// Colours of a side's rings from the edge inwards.
using Rings = std::vector<TColor>;

// Draws each style with five sets of sides. A side in the set must show its rings and shrink the
// rectangle; a side outside it must do neither.
TEST_F(FrPainters, StyledBordersDrawAndSubtractOnlyTheirSides)
{
    const TSides all = AllSides, upperLeft = SideBit(sdLeft) | SideBit(sdTop);
    const TSides lowerRight = SideBit(sdRight) | SideBit(sdBottom), topBottom = SideBit(sdTop) | SideBit(sdBottom);
    const TColor hi = clBtnHighlight, sh = clBtnShadow, dk = cl3DDkShadow, lt = cl3DLight;
    struct Case {
        TFrameStyle style;
        Rings ul, lr;  // rings on the left and top sides, on the right and bottom ones
    };
    // Both lists of a style need the same length, since the loop below takes the number of rings
    // from the first. For fsLowered, columns 0 and 1 are sh and dk, and columns 39 and 38 are hi
    // and lt.
    const Case cases[] = {
        {fsFlat, {dk}, {dk}},
        {fsFlatBold, {sh, sh}, {sh, sh}},
        {fsStatus, {sh}, {hi}},
        {fsPopup, {hi}, {sh}},
        {fsLowered, {sh, dk}, {hi, lt}},
        {fsRaised, {lt, hi}, {dk, sh}},
        {fsButtonUp, {hi, lt}, {dk, sh}},
        {fsButtonDown, {clBtnText, sh}, {clBtnText, sh}},
        {fsGroove, {sh, hi}, {hi, sh}},  // etched: the two offset rings
        {fsBump, {hi, sh}, {sh, hi}},
    };
    for (const TSides sides : {all, upperLeft, lowerRight, topBottom, TSides(SideBit(sdLeft))}) {
        for (const Case& k : cases) {
            Clear();
            const TRect got = DrawStyledBorder(c, Rect(0, 0, 40, 30), k.style, sides);
            const int n = int(k.ul.size());
            SCOPED_TRACE(testing::Message() << "style " << int(k.style) << " sides " << int(sides));
            // With the left side alone and two rings the result is Rect(2, 0, 40, 30).
            EXPECT_EQ(got, Rect(HasSide(sides, sdLeft) ? n : 0, HasSide(sides, sdTop) ? n : 0,
                                40 - (HasSide(sides, sdRight) ? n : 0), 30 - (HasSide(sides, sdBottom) ? n : 0)));
            for (int i = 0; i < n; ++i) {
                // Row 15 and column 20 cross the sides near their middle, away from the corners
                // where two sides meet. The table holds system colours, so they are converted
                // before they are compared with pixels.
                EXPECT_EQ(At(i, 15), HasSide(sides, sdLeft) ? Rgb(k.ul[i]) : Sentinel) << "left ring " << i;
                EXPECT_EQ(At(20, i), HasSide(sides, sdTop) ? Rgb(k.ul[i]) : Sentinel) << "top ring " << i;
                EXPECT_EQ(At(39 - i, 15), HasSide(sides, sdRight) ? Rgb(k.lr[i]) : Sentinel) << "right ring " << i;
                EXPECT_EQ(At(20, 29 - i), HasSide(sides, sdBottom) ? Rgb(k.lr[i]) : Sentinel) << "bottom ring " << i;
            }
            // A border must not fill what it surrounds.
            EXPECT_EQ(At(20, 15), Sentinel);
        }
    }
}

TEST_F(FrPainters, ColourBordersShadeTheirColour)
{
    // Its lightness is 113, so 100 steps up or down stay within 0 and 240 and no shade is cut off
    // at white or black.
    const TColor base = RGB(40, 120, 200);
    const TColor d50 = DarkerColor(base, 50), d100 = DarkerColor(base, 100);
    const TColor l50 = LighterColor(base, 50), l100 = LighterColor(base, 100);
    struct Case { TFrameStyle style; Rings ul, lr; };
    const Case cases[] = {
        {fsFlat, {d50}, {d50}},         {fsStatus, {d50}, {l100}},
        {fsPopup, {l100}, {d50}},       {fsLowered, {d50, d100}, {l100, l50}},
        {fsRaised, {l50, l100}, {d100, d50}}, {fsGroove, {d50, l100}, {l100, d50}},
        {fsButtonDown, {d100, d50}, {d100, d50}},
        {fsButtonUp, {l100, LighterColor(base, 40)}, {d100, d50}},
    };
    for (const Case& k : cases) {
        Clear();
        DrawColorBorder(c, Rect(0, 0, 40, 30), base, AllSides, k.style);
        for (size_t i = 0; i < k.ul.size(); ++i) {
            EXPECT_EQ(At(int(i), 15), k.ul[i]) << int(k.style) << " ring " << i;
            EXPECT_EQ(At(39 - int(i), 15), k.lr[i]) << int(k.style) << " ring " << i;
        }
    }
}

// clNone leaves the pixels alone, but the side still takes its width from the rectangle, so the
// contents do not move when a colour is left out.
TEST_F(FrPainters, NoneColourDrawsNothingButShrinks)
{
    EXPECT_EQ(DrawFrameSides(c, Rect(0, 0, 40, 30), clNone, clNone, AllSides), Rect(1, 1, 39, 29));
    EXPECT_EQ(DrawFrameRings(c, Rect(0, 0, 40, 30), clNone, clRed, 2, SideBit(sdLeft) | SideBit(sdRight)),
              Rect(2, 0, 38, 30));
    // The right side's two red columns of 30 pixels are the sole change after both calls.
    EXPECT_EQ(Count(Sentinel), 40 * 30 - 2 * 30);
    EXPECT_EQ(At(38, 5), clRed);
    EXPECT_EQ(At(1, 5), Sentinel);
}

TEST_F(FrPainters, EtchedCornersCloseTheRingsOfPartialSideSets)
{
    const TColor a = clRed, b = clBlue;  // upper-left and lower-right colours
    struct Case { TSide side; TPoint corner; TColor colour; TPoint other; TColor otherColour; };
    // The border is two rings, offset by one pixel. With the top alone, row 0 in the first colour
    // has to reach column 39 and row 1 in the second has to begin at column 0, as no neighbouring
    // side covers these ends.
    const Case cases[] = {
        {sdTop, {0, 1}, b, {39, 0}, a},
        {sdLeft, {1, 0}, b, {0, 29}, a},
        {sdBottom, {39, 28}, a, {0, 29}, b},
        {sdRight, {38, 29}, a, {39, 0}, b},
    };
    for (const Case& k : cases) {
        Clear();
        DrawEtchedBorder(c, Rect(0, 0, 40, 30), a, b, SideBit(k.side));
        EXPECT_EQ(At(k.corner.X, k.corner.Y), k.colour) << "side " << int(k.side);
        EXPECT_EQ(At(k.other.X, k.other.Y), k.otherColour) << "side " << int(k.side);
    }
}

TEST_F(FrPainters, RoundedBorderCutsItsCornersAndDottedFrameMarksEverySecondPixel)
{
    // The line is one pixel wide, yet two are taken off each side, which leaves room for the pixel
    // set inwards at each corner.
    EXPECT_EQ(DrawRoundedFlatBorder(c, Rect(0, 0, 40, 30), clRed, AllSides), Rect(2, 2, 38, 28));
    for (TPoint p : {TPoint{0, 0}, {1, 0}, {0, 1}, {39, 0}, {38, 0}, {39, 1}, {0, 29}, {39, 29}})
        EXPECT_EQ(At(p.X, p.Y), Sentinel) << p.X << "," << p.Y;
    for (TPoint p : {TPoint{1, 1}, {38, 1}, {38, 28}, {1, 28}, {2, 0}, {37, 0}, {0, 2}, {0, 27}, {39, 27}})
        EXPECT_EQ(At(p.X, p.Y), clRed) << p.X << "," << p.Y;
    // Top and bottom run from column 2 to 37, 36 pixels each, the sides from row 2 to 27, 26 each,
    // and four corner pixels join them: 128 in all.
    EXPECT_EQ(Count(clRed), 2 * 36 + 2 * 26 + 4);

    Clear();
    DrawRoundedFlatBorder(c, Rect(0, 0, 40, 30), clRed, SideBit(sdTop) | SideBit(sdLeft));
    EXPECT_EQ(At(39, 0), clRed);  // no right side: the top runs to the corner
    EXPECT_EQ(At(38, 1), Sentinel);

    Clear();
    // Pixels with an odd position along their own side are set. At (39, 3) the sum of x and y is
    // even and the pixel is still black, so the pattern is not a chequerboard.
    EXPECT_EQ(DrawDottedFrame(c, Rect(0, 0, 40, 30)), Rect(1, 1, 39, 29));
    EXPECT_EQ(At(1, 0), clBlack);
    EXPECT_EQ(At(2, 0), Sentinel);
    EXPECT_EQ(At(0, 1), clBlack);
    EXPECT_EQ(At(0, 2), Sentinel);
    EXPECT_EQ(At(39, 3), clBlack);
    EXPECT_EQ(At(5, 29), clBlack);
    EXPECT_EQ(At(0, 0), Sentinel);
}

TEST_F(FrPainters, FrameBorderIsOuterStyleBandAndInnerStyle)
{
    TFrameBorderStyle b;
    b.outer = fsRaised;
    b.borderWidth = 2;
    b.borderColor = clGreen;
    b.inner = fsFlat;
    b.flatColor = clBlue;
    // With 0 the flat colour is used as it is; another value would make it lighter or darker.
    b.flatColorAdjustment = 0;
    // Two rings of fsRaised, two of the band and one of fsFlat take five pixels from each side.
    EXPECT_EQ(DrawFrameBorder(c, Rect(0, 0, 40, 30), b, clWhite, clWhite, false), Rect(5, 5, 35, 25));
    const TColor left[] = {Rgb(cl3DLight), clWhite, clGreen, clGreen, clBlue};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(i, 15), left[i]) << i;
    EXPECT_EQ(At(5, 15), Sentinel);

    struct Bevel { TFrameStyleEx style; TColor ul, lr; };
    // The two styles use the same colours with the sides swapped. With a width of 3 the columns 2
    // and 37 are the innermost ones, so the probes also show that the full width was drawn.
    for (const Bevel& k : {Bevel{fsStatus, clNavy, clYellow}, Bevel{fsPopup, clYellow, clNavy}}) {
        Clear();
        TFrameBorderStyle s;
        s.outer = k.style;
        s.bevelWidth = 3;
        s.borderHighlight = clYellow;
        s.borderShadow = clNavy;
        EXPECT_EQ(DrawFrameBorder(c, Rect(0, 0, 40, 30), s, clWhite, clWhite, false), Rect(3, 3, 37, 27));
        EXPECT_EQ(At(2, 15), k.ul);
        EXPECT_EQ(At(37, 15), k.lr);
    }

    Clear();
    // A border style left at its defaults draws nothing and takes no room.
    EXPECT_EQ(DrawFrameBorder(c, Rect(0, 0, 40, 30), TFrameBorderStyle{}, clWhite, clWhite, false), Rect(0, 0, 40, 30));
    EXPECT_EQ(Count(Sentinel), 40 * 30);
}

TEST_F(FrPainters, RoundedFrameBlanksItsCornersInTheParentColour)
{
    TFrameBorderStyle b;
    b.outer = fsFlatRounded;
    b.flatColor = clRed;
    b.flatColorAdjustment = 0;
    // The first white is the control's colour, the yellow its parent's. The corner stays yellow
    // because the rounded line does not cover it.
    EXPECT_EQ(DrawFrameBorder(c, Rect(0, 0, 40, 30), b, clWhite, clYellow, false), Rect(2, 2, 38, 28));
    EXPECT_EQ(At(0, 0), clYellow);   // parent colour ring, left at the cut corner
    EXPECT_EQ(At(1, 1), clRed);      // corner pixel
    EXPECT_EQ(At(0, 15), clRed);     // the side
    EXPECT_EQ(At(1, 15), clWhite);   // ring in the control's colour inside it

    Clear();
    DrawFrameBorder(c, Rect(0, 0, 40, 30), b, clWhite, clYellow, true);
    EXPECT_EQ(At(0, 0), Sentinel);  // transparent: no blanking ring
    EXPECT_EQ(At(1, 15), Sentinel);
}

TEST_F(FrPainters, EditFrameErasesThenFramesByStyle)
{
    DrawEditFrame(c, 40, 30, false, AllSides, clRed, clWindow, fsFlat);
    EXPECT_EQ(At(0, 15), clRed);
    EXPECT_EQ(At(1, 15), clWhite);  // the erasing ring

    const TColor tint = RGB(200, 100, 50);
    // No Clear is needed before this call, as it draws over both columns that are read. A colour
    // other than clWindow makes the lowered frame take its shades from that colour; with clWindow,
    // in the call after it, the system's shadow colours are used.
    DrawEditFrame(c, 40, 30, false, AllSides, clRed, tint, fsLowered);
    EXPECT_EQ(At(0, 15), DarkerColor(tint, 50));
    EXPECT_EQ(At(1, 15), DarkerColor(tint, 100));

    DrawEditFrame(c, 40, 30, false, AllSides, clRed, clWindow, fsLowered);
    EXPECT_EQ(At(0, 15), Rgb(clBtnShadow));
    EXPECT_EQ(At(1, 15), Rgb(cl3DDkShadow));

    // Needed here, because the check on column 39 asks for a pixel that nothing has touched.
    Clear();
    DrawEditFrame(c, 40, 30, true, SideBit(sdLeft), clRed, clWindow, fsFlatBold);
    EXPECT_EQ(At(1, 15), clRed);
    EXPECT_EQ(At(39, 15), Sentinel);  // kept border, right side not framed
}

} // namespace
