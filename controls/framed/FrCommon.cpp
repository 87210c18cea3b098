/*
 * Supplies the shared drawing helpers for the framed controls: display state, colour arithmetic,
 * gradient colours, borders, and font and text utilities. Colours are shifted by a trip through
 * hue, saturation and lightness, and the gradient and border code builds its shades on that. Most
 * borders come down to one-pixel rings painted from the outside in. Each border function takes its
 * rectangle by value and returns what is left inside, so calls can be chained. The colour scheme
 * is cached in one shared state, so it has to be read before the office colours can follow it.
 */
#include "controls/framed/FrCommon.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Themes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using ui::TCanvas;
using ui::TColor;
using ui::TRect;

// The state is built on the first call and lives until the program ends. Callers get a reference
// to the one object, so a write through it is seen by every later reader.
FrDisplayState& FrDisplay()
{
    static FrDisplayState state;
    return state;
}

int GetXPColorScheme() { return FrDisplay().xpColorScheme; }
// The gradient functions look at the stored number, not at the theme, so this has to run again
// after a scheme change or they go on using the old colours.
void ReadXPColorScheme() { FrDisplay().xpColorScheme = ui::Themes().ColorScheme(); }
bool HasHighColorDisplay() { return FrDisplay().highColorDisplay; }

// ---- colour arithmetic ----

namespace {

// Expects v in 0..1 and does not clamp: a value outside could leave the byte range in the cast.
uint8_t ToByte240(double v) { return uint8_t(std::nearbyint(v * 240)); }

// The clamp matters because LighterColor may ask for a lightness above 240, which yields channels
// above 1.
int Channel(double v) { return int(std::nearbyint(std::clamp(v, 0.0, 1.0) * 255)); }

// Hue, saturation and lightness as ints, for arithmetic that may leave the byte range.
struct Hls {
    int h, s, l;
};

Hls ToHls(TColor color)
{
    uint8_t h, s, l;
    ColorToHLS(color, h, s, l);
    return {h, s, l};
}

} // namespace

// System colours are resolved to RGB first; the results use a 0..240 scale. Pure red has mx 1 and
// mn 0, giving l 120, s 240 and h 0; pure blue gives hue 4 / 6, which is 160.
void ColorToHLS(TColor color, uint8_t& h, uint8_t& s, uint8_t& l)
{
    const TColor rgb = ui::ColorToRGB(color);
    const double r = ui::GetRValue(rgb) / 255.0, g = ui::GetGValue(rgb) / 255.0, b = ui::GetBValue(rgb) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double light = (mx + mn) / 2;
    l = ToByte240(light);
    // Greys have no hue. Leaving here also keeps the divisions by d below from dividing by zero.
    if (mx == mn) {
        h = s = 0;
        return;
    }
    const double d = mx - mn;
    s = ToByte240(light < 0.5 ? d / (mx + mn) : d / (2 - mx - mn));
    // The strongest channel picks the third of the colour circle (0, 2 or 4 sixths) and the other
    // two shift it by up to one sixth. With red strongest and more blue than green the result is
    // negative, so it is wrapped: red 1, green 0, blue 0.5 gives -0.083, then 0.917, stored as
    // 220.
    double hue = r == mx ? (g - b) / d : g == mx ? 2 + (b - r) / d : 4 + (r - g) / d;
    hue /= 6;
    if (hue < 0)
        hue += 1;
    h = ToByte240(hue);
}

uint8_t ColorHue(TColor color)
{
    uint8_t h, s, l;
    ColorToHLS(color, h, s, l);
    return h;
}

// m2 is the strongest channel and m1 the weakest; the sector k decides which channel gets which.
// Hue 0, saturation 240 and lightness 120 give m2 1 and m1 0, so RGB(255, 0, 0).
TColor HLSToColor(int hue, int sat, int light)
{
    const double h = hue / 239.0, s = sat / 240.0, l = light / 240.0;
    const double m2 = l < 0.5 ? l * (1 + s) : l + s - l * s;
    // Lightness 0 ends here, which also protects the division by m2 below.
    if (m2 <= 0)
        return ui::clBlack;
    const double m1 = 2 * l - m2;
    const int k = int(std::trunc(6 * h));
    // f is how far the hue lies into its sector. The channel in between either rises from m1 (a)
    // or falls from m2 (b) by that share of the span.
    const double f = 6 * h - k;
    const double v = m2 * ((m2 - m1) / m2) * f;
    const double a = m1 + v, b = m2 - v;
    double red = m2, green = a, blue = m1;
    switch (k) {
    case 1: red = b; green = m2; blue = m1; break;
    case 2: red = m1; green = m2; blue = a; break;
    case 3: red = m1; green = b; blue = m2; break;
    case 4: red = a; green = m1; blue = m2; break;
    case 5: red = m2; green = m1; blue = b; break;
    // Covers sector 0 and also 6, which hues 239 and 240 reach; both use the red-first channels
    // set above.
    default: break;
    }
    return ui::RGB(Channel(red), Channel(green), Channel(blue));
}

// amount counts on the 0..240 lightness scale and stops at black. RGB(128, 128, 128) has lightness
// 120, so an amount of 20 leaves 100 and gives RGB(106, 106, 106).
TColor DarkerColor(TColor color, int amount)
{
    const Hls c = ToHls(color);
    return HLSToColor(c.h, c.s, std::max(c.l - amount, 0));
}

// The cap of 255 lies above full lightness, 240; whatever lands between them comes out white
// because Channel clamps.
TColor LighterColor(TColor color, int amount)
{
    const Hls c = ToHls(color);
    return HLSToColor(c.h, c.s, std::min(c.l + amount, 255));
}

// Negative darkens, positive lightens. Zero hands the colour back untouched, so a system colour
// stays one and picks up no rounding.
TColor AdjustColor(TColor color, int amount)
{
    if (amount < 0)
        return DarkerColor(color, -amount);
    return amount == 0 ? color : LighterColor(color, amount);
}

// weight is color1's share: 255 gives color1, 0 gives color2, and 128 between white and black
// gives 128 per channel. The mix is not clamped, so weight has to stay within 0..255.
TColor BlendColors(TColor color1, TColor color2, int weight)
{
    const TColor c1 = ui::ColorToRGB(color1), c2 = ui::ColorToRGB(color2);
    const double w = weight / 255.0;
    const auto mix = [w](int a, int b) { return int(std::nearbyint(a * w + b * (1 - w))); };
    return ui::RGB(mix(ui::GetRValue(c1), ui::GetRValue(c2)), mix(ui::GetGValue(c1), ui::GetGValue(c2)),
                   mix(ui::GetBValue(c1), ui::GetBValue(c2)));
}

// Saturation plays no part. A grey counts as hue 0, so mid grey and pure red, both of lightness
// 120, are similar here.
bool ColorsSimilar(TColor color1, TColor color2)
{
    const Hls a = ToHls(color1), b = ToHls(color2);
    return std::abs(a.h - b.h) < 20 && std::abs(a.l - b.l) < 60;
}

// Moves half way round the 240-step hue circle at full saturation, with l as the new lightness:
// blue, 160, becomes 40. A grey has hue 0 and therefore gets 120.
TColor OppositeHueColor(TColor color, int l)
{
    const int h = ColorHue(color);
    return HLSToColor(h < 120 ? h + 120 : h - 120, 240, l);
}

// ---- scheme and theme colours ----

namespace {

struct SchemeColors {
    TColor light, middle, dark;
};
// Indexed by the scheme number, so the number of rows and the range check in OfficeScheme must
// change together.
constexpr SchemeColors Schemes[3] = {{0xFFEFE3, 0xEABB99, 0xBF7F57},
                                     {0xEDFFFF, 0x92C7B8, 0x77A17F},
                                     {0xFFF9F9, 0xD0BCBD, 0xB19F9F}};

// The scheme's colours while visual styles draw the office look, else nothing.
const SchemeColors* OfficeScheme(TFrGradientColorStyle style)
{
    const int scheme = GetXPColorScheme();
    if (style != gcsMSOffice || !ui::ThemesEnabled() || scheme < 0 || scheme > 2)
        return nullptr;
    return &Schemes[scheme];
}

// Wider than OfficeScheme: it is also true when the scheme number has no row in the table, and
// callers use the difference to handle that case separately.
bool OfficeLook(TFrGradientColorStyle style) { return style == gcsMSOffice && ui::ThemesEnabled(); }

} // namespace

void GetGradientPanelColors(TFrGradientColorStyle style, TColor& start, TColor& stop)
{
    if (OfficeLook(style)) {
        // With the office look but no matching scheme, start and stop are left as they came in, so
        // the caller must have set them beforehand.
        if (const SchemeColors* s = OfficeScheme(style)) {
            start = s->light;
            stop = s->middle;
        }
        return;
    }
    start = ui::clWindow;
    stop = DarkerColor(ui::clBtnFace, 10);
}

TColor GetGradientFrameColor(TFrGradientColorStyle style)
{
    if (OfficeLook(style)) {
        const SchemeColors* s = OfficeScheme(style);
        // An office look without a matching scheme gets the plain shadow colour, not the lightened
        // one used outside the office look.
        return s ? s->dark : ui::clBtnShadow;
    }
    return LighterColor(ui::clBtnShadow, 30);
}

void GetGroupBarColors(TFrGradientColorStyle style, TColor& c1, TColor& c2, TColor& c3)
{
    // Asks only for the scheme, so an unmatched number falls through to the button-face colours
    // and all three outputs are set on every path.
    if (const SchemeColors* s = OfficeScheme(style)) {
        c1 = c3 = s->middle;
        c2 = s->light;
        return;
    }
    c1 = DarkerColor(ui::clBtnFace, 20);
    c2 = ui::clWindow;
    c3 = DarkerColor(ui::clBtnFace, 40);
}

// Without visual styles there is no theme to ask.
TColor GetThemedElementColor(int) { return ui::clBtnFace; }

// ---- rings and borders ----

TRect DrawFrameSides(TCanvas& canvas, TRect r, TColor ulColor, TColor lrColor, TSides sides)
{
    // Only the pen's colour is set here; DrawFrameRings sets width and style beforehand. Right and
    // Bottom lie one past the last pixel, hence the - 1 below. The lower-right pair is painted
    // second and so owns the top-right and bottom-left corner pixels.
    ui::TPen& pen = canvas.Pen();
    if (ulColor != ui::clNone) {
        pen.SetColor(ulColor);
        if (HasSide(sides, sdLeft)) {
            canvas.MoveTo(r.Left, r.Top);
            canvas.LineTo(r.Left, r.Bottom);
        }
        if (HasSide(sides, sdTop)) {
            canvas.MoveTo(r.Left, r.Top);
            canvas.LineTo(r.Right, r.Top);
        }
    }
    if (lrColor != ui::clNone) {
        pen.SetColor(lrColor);
        if (HasSide(sides, sdRight)) {
            canvas.MoveTo(r.Right - 1, r.Top);
            canvas.LineTo(r.Right - 1, r.Bottom);
        }
        if (HasSide(sides, sdBottom)) {
            canvas.MoveTo(r.Left, r.Bottom - 1);
            canvas.LineTo(r.Right, r.Bottom - 1);
        }
    }
    // The rectangle shrinks on each requested side even if clNone kept that side from being
    // painted. (0, 0, 10, 10) becomes (1, 1, 9, 9) with all sides, or (1, 1, 10, 10) with left and
    // top only.
    if (HasSide(sides, sdLeft))
        ++r.Left;
    if (HasSide(sides, sdTop))
        ++r.Top;
    if (HasSide(sides, sdRight))
        --r.Right;
    if (HasSide(sides, sdBottom))
        --r.Bottom;
    return r;
}

// Each pass works inside the previous ring, so count is also the inset per requested side. A count
// of 0 paints nothing and returns r unchanged.
TRect DrawFrameRings(TCanvas& canvas, TRect r, TColor ulColor, TColor lrColor, int count, TSides sides)
{
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(ui::psSolid);
    for (int i = 0; i < count; ++i)
        r = DrawFrameSides(canvas, r, ulColor, lrColor, sides);
    return r;
}

namespace {

// Two rings: outer then inner, each upper-left / lower-right.
TRect TwoRings(TCanvas& canvas, TRect r, TColor ul1, TColor lr1, TColor ul2, TColor lr2, TSides sides)
{
    r = DrawFrameRings(canvas, r, ul1, lr1, 1, sides);
    return DrawFrameRings(canvas, r, ul2, lr2, 1, sides);
}

} // namespace

TRect DrawBevelBorder(TCanvas& canvas, TRect r, bool lowered, TSides sides)
{
    if (lowered)
        return TwoRings(canvas, r, ui::clBtnShadow, ui::clBtnHighlight, ui::cl3DDkShadow, ui::cl3DLight, sides);
    return TwoRings(canvas, r, ui::cl3DLight, ui::cl3DDkShadow, ui::clBtnHighlight, ui::clBtnShadow, sides);
}

// Both states take two pixels per side, so the content area keeps its size when the button goes
// down.
TRect DrawButtonBorder(TCanvas& canvas, TRect r, bool down, TSides sides)
{
    if (down)
        return TwoRings(canvas, r, ui::clBtnText, ui::clBtnText, ui::clBtnShadow, ui::clBtnShadow, sides);
    return TwoRings(canvas, r, ui::clBtnHighlight, ui::cl3DDkShadow, ui::cl3DLight, ui::clBtnShadow, sides);
}

TRect DrawEtchedBorder(TCanvas& canvas, TRect r, TColor a, TColor b, TSides sides)
{
    const bool left = HasSide(sides, sdLeft), top = HasSide(sides, sdTop);
    const bool right = HasSide(sides, sdRight), bottom = HasSide(sides, sdBottom);
    // Corner pixels that close the two offset rings where a side is missing.
    if (right)
        canvas.SetPixel(r.Right - 1, r.Top, b);
    else if (top)
        canvas.SetPixel(r.Right - 1, r.Top, a);
    if (bottom)
        canvas.SetPixel(r.Left, r.Bottom - 1, b);
    else if (left)
        canvas.SetPixel(r.Left, r.Bottom - 1, a);
    // The inner ring starts one pixel in, so without a left side the second row of the top edge
    // would lack its first pixel. The next three tests fill the matching gaps at the other open
    // ends.
    if (top && !left)
        canvas.SetPixel(r.Left, r.Top + 1, b);
    if (left && !top)
        canvas.SetPixel(r.Left + 1, r.Top, b);
    if (bottom && !right)
        canvas.SetPixel(r.Right - 1, r.Bottom - 2, a);
    if (right && !bottom)
        canvas.SetPixel(r.Right - 2, r.Bottom - 1, a);
    // Two rings offset by one pixel, with a painted last so that it wins where they cross. In a 10
    // by 10 box b covers pixels 1 to 9 and a covers 0 to 8, so each edge shows a line of a beside
    // a line of b, two pixels in all.
    DrawFrameRings(canvas, ui::Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom), b, b, 1, sides);
    DrawFrameRings(canvas, ui::Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1), a, a, 1, sides);
    const int d = 2;
    return ui::Rect(r.Left + (left ? d : 0), r.Top + (top ? d : 0), r.Right - (right ? d : 0),
                    r.Bottom - (bottom ? d : 0));
}

TRect DrawStyledBorder(TCanvas& canvas, TRect r, TFrameStyle style, TSides sides)
{
    switch (style) {
    case fsFlat: return DrawFrameRings(canvas, r, ui::cl3DDkShadow, ui::cl3DDkShadow, 1, sides);
    case fsStatus: return DrawFrameRings(canvas, r, ui::clBtnShadow, ui::clBtnHighlight, 1, sides);
    case fsPopup: return DrawFrameRings(canvas, r, ui::clBtnHighlight, ui::clBtnShadow, 1, sides);
    case fsFlatBold: return DrawFrameRings(canvas, r, ui::clBtnShadow, ui::clBtnShadow, 2, sides);
    case fsLowered: return DrawBevelBorder(canvas, r, true, sides);
    case fsRaised: return DrawBevelBorder(canvas, r, false, sides);
    case fsButtonDown: return DrawButtonBorder(canvas, r, true, sides);
    case fsButtonUp: return DrawButtonBorder(canvas, r, false, sides);
    case fsGroove: return DrawEtchedBorder(canvas, r, ui::clBtnShadow, ui::clBtnHighlight, sides);
    case fsBump: return DrawEtchedBorder(canvas, r, ui::clBtnHighlight, ui::clBtnShadow, sides);
    // Styles without a case, fsNone and fsFlatRounded among them, paint nothing and take no room.
    default: return r;
    }
}

TRect DrawColorButtonBorder(TCanvas& canvas, TRect r, TColor color, TSides sides, bool down)
{
    // The amounts are lightness steps: a colour of lightness 120 gets 70 and 20 for the dark
    // shades, and 160 and 220 for the light ones when the button is up.
    const TColor d50 = DarkerColor(color, 50), d100 = DarkerColor(color, 100);
    if (down)
        return TwoRings(canvas, r, d100, d100, d50, d50, sides);
    return TwoRings(canvas, r, LighterColor(color, 100), d100, LighterColor(color, 40), d50, sides);
}

TRect DrawColorBorder(TCanvas& canvas, TRect r, TColor color, TSides sides, TFrameStyle style)
{
    // Mirrors DrawStyledBorder with shades of color: d50 replaces the shadow, d100 the dark
    // shadow, l50 the 3D light and l100 the highlight. fsFlat is the exception and uses d50 for
    // the dark shadow.
    const TColor d50 = DarkerColor(color, 50), d100 = DarkerColor(color, 100);
    const TColor l50 = LighterColor(color, 50), l100 = LighterColor(color, 100);
    switch (style) {
    case fsFlat: return DrawFrameRings(canvas, r, d50, d50, 1, sides);
    case fsStatus: return DrawFrameRings(canvas, r, d50, l100, 1, sides);
    case fsPopup: return DrawFrameRings(canvas, r, l100, d50, 1, sides);
    case fsFlatBold: return DrawFrameRings(canvas, r, d50, d50, 2, sides);
    case fsLowered: return TwoRings(canvas, r, d50, l100, d100, l50, sides);
    case fsRaised: return TwoRings(canvas, r, l50, d100, l100, d50, sides);
    case fsGroove: return DrawEtchedBorder(canvas, r, d50, l100, sides);
    case fsBump: return DrawEtchedBorder(canvas, r, l100, d50, sides);
    case fsButtonDown: return DrawColorButtonBorder(canvas, r, color, sides, true);
    case fsButtonUp: return DrawColorButtonBorder(canvas, r, color, sides, false);
    default: return r;
    }
}

TRect DrawBoxOutline(TCanvas& canvas, TRect r, TColor color)
{
    return DrawFrameRings(canvas, r, color, color, 1, AllSides);
}

TRect DrawDottedFrame(TCanvas& canvas, TRect r)
{
    // Starts one pixel in and paints every second one: a width of 6 from 0 gives x 1, 3 and 5. The
    // top-left pixel is therefore never painted.
    for (int x = r.Left + 1; x < r.Right; x += 2) {
        canvas.SetPixel(x, r.Top, ui::clBlack);
        canvas.SetPixel(x, r.Bottom - 1, ui::clBlack);
    }
    for (int y = r.Top + 1; y < r.Bottom; y += 2) {
        canvas.SetPixel(r.Left, y, ui::clBlack);
        canvas.SetPixel(r.Right - 1, y, ui::clBlack);
    }
    return ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
}

TRect DrawRoundedFlatBorder(TCanvas& canvas, TRect r, TColor color, TSides sides)
{
    const bool left = HasSide(sides, sdLeft), top = HasSide(sides, sdTop);
    const bool right = HasSide(sides, sdRight), bottom = HasSide(sides, sdBottom);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(ui::psSolid);
    canvas.Pen().SetColor(color);
    const auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    // Each line stops two pixels short of a corner where the neighbouring side is present, and a
    // single diagonal pixel joins them. The three outermost pixels of such a corner keep what was
    // there, which is why DrawFrameBorder prepares them first.
    const int t = r.Top + (top ? 2 : 0), b = r.Bottom - (bottom ? 2 : 0);
    const int l = r.Left + (left ? 2 : 0), rt = r.Right - (right ? 2 : 0);
    if (left)
        line(r.Left, t, r.Left, b);
    if (right)
        line(r.Right - 1, t, r.Right - 1, b);
    if (top)
        line(l, r.Top, rt, r.Top);
    if (bottom)
        line(l, r.Bottom - 1, rt, r.Bottom - 1);
    if (left && top)
        canvas.SetPixel(r.Left + 1, r.Top + 1, color);
    if (right && top)
        canvas.SetPixel(r.Right - 2, r.Top + 1, color);
    if (right && bottom)
        canvas.SetPixel(r.Right - 2, r.Bottom - 2, color);
    if (left && bottom)
        canvas.SetPixel(r.Left + 1, r.Bottom - 2, color);
    // The inset is two although the line is one pixel thick, because the corner pixels sit in the
    // second ring.
    return ui::Rect(r.Left + (left ? 2 : 0), r.Top + (top ? 2 : 0), r.Right - (right ? 2 : 0),
                    r.Bottom - (bottom ? 2 : 0));
}

// Must agree with the inset the drawing leaves for the same style: bevelWidth for fsStatus and
// fsPopup, two for fsFlatRounded. It covers one style only, not the outer, band and inner parts
// together.
int FrameStyleWidth(TFrameStyleEx style, int bevelWidth)
{
    switch (style) {
    case fsNone: return 0;
    case fsFlat: return 1;
    case fsStatus:
    case fsPopup: return bevelWidth;
    default: return 2;
    }
}

namespace {

// One side of DrawFrameBorder: the outer or the inner style.
TRect FrameStyleRings(TCanvas& canvas, TRect r, TFrameStyleEx style, const TFrameBorderStyle& border,
                      TColor flat)
{
    // fsFlatRounded must not arrive here, as it would fall through to DrawStyledBorder and paint
    // nothing; DrawFrameBorder handles it itself.
    switch (style) {
    case fsFlat: return DrawFrameRings(canvas, r, flat, flat, 1, border.sides);
    case fsFlatBold: return DrawFrameRings(canvas, r, flat, flat, 2, border.sides);
    case fsPopup:
        return DrawFrameRings(canvas, r, border.borderHighlight, border.borderShadow, border.bevelWidth, border.sides);
    case fsStatus:
        return DrawFrameRings(canvas, r, border.borderShadow, border.borderHighlight, border.bevelWidth, border.sides);
    default: return DrawStyledBorder(canvas, r, style, border.sides);
    }
}

} // namespace

// Paints outer style, band and inner style in that order, each in the rectangle the one before
// left. An outer fsPopup with bevelWidth 1, a band of 3 and an inner fsFlat inset every requested
// side by 5.
TRect DrawFrameBorder(TCanvas& canvas, TRect r, const TFrameBorderStyle& border, TColor color,
                      TColor parentColor, bool transparent)
{
    const TColor flat = AdjustColor(border.flatColor, border.flatColorAdjustment);
    const TSides sides = border.sides;
    const auto ring = [&](TRect at, TColor c) { return DrawFrameRings(canvas, at, c, c, 1, sides); };
    if (border.outer == fsFlatRounded) {
        const bool banded = border.borderWidth > 0 || border.inner != fsNone;
        // The rounded outline leaves its corners bare, so the two rings beneath it are filled
        // first: the outer in the parent's colour, so the corners blend in, the second in the
        // band's or the interior's. When transparent, the outermost ring stays unpainted and the
        // second is painted only for a band.
        if (!transparent)
            ring(ring(r, parentColor), banded ? border.borderColor : color);
        else if (banded)
            ring(ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), border.borderColor);
        r = DrawRoundedFlatBorder(canvas, r, flat, sides);
    } else {
        r = FrameStyleRings(canvas, r, border.outer, border, flat);
    }
    if (border.borderWidth > 0)
        r = DrawFrameRings(canvas, r, border.borderColor, border.borderColor, border.borderWidth, sides);
    if (border.inner == fsFlatRounded) {
        // Here the bare corners border on the band, so they take its colour. r itself is not
        // shrunk by ring, so the outline lands on the same two rings.
        const TRect inside = ring(r, border.borderColor);
        if (!transparent)
            ring(inside, color);
        r = DrawRoundedFlatBorder(canvas, r, flat, sides);
    } else {
        r = FrameStyleRings(canvas, r, border.inner, border, flat);
    }
    return r;
}

void DrawEditFrame(TCanvas& canvas, int width, int height, bool keepBorder, TSides sides, TColor frameColor,
                   TColor color, TFrameStyle style)
{
    const TRect r = ui::Rect(0, 0, width, height);
    // Clears two pixels on all four sides, so sides not requested and one-pixel styles leave no
    // remains of an earlier border. It has to come before the frame.
    if (!keepBorder)
        DrawFrameRings(canvas, r, color, color, 2, AllSides);
    if (style == fsFlat)
        DrawFrameRings(canvas, r, frameColor, frameColor, 1, sides);
    else if (style == fsFlatBold)
        DrawFrameRings(canvas, r, frameColor, frameColor, 2, sides);
    else if (color != ui::clWindow)
        DrawColorBorder(canvas, r, color, sides, style);
    else
        DrawStyledBorder(canvas, r, style, sides);
}

void RedrawFrameIfVisible(ui::TControl& control)
{
    if (control.Visible() && control.Width() > 0 && control.Height() > 0)
        control.Invalidate();
}

// For use after the parent's surface changes, since transparent children show it through. Only
// direct children are visited.
void InvalidateTransparentChildren(ui::TWinControl& parent)
{
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (ui::TControl* c = parent.Controls(i); c->IsTransparent())
            c->Invalidate();
}

// A 40 by 20 box in (0, 0, 100, 50) starts at (30, 15). A box larger than r sticks out on both
// sides.
TRect CenterRect(const TRect& r, int width, int height)
{
    return ui::Bounds((r.Left + r.Right - width) / 2, (r.Top + r.Bottom - height) / 2, width, height);
}

// ---- fonts and text ----

ui::TFont CreateRotatedFont(const ui::TFont& font, int angle)
{
    ui::TFont rotated;
    rotated.Assign(font);
    // angle is in degrees and the orientation in tenths, so 90 becomes 900. The caller's font is
    // untouched because the copy is changed.
    rotated.SetOrientation(angle * 10);
    return rotated;
}

namespace {

ui::TTextMetric MetricsOf(const ui::TFont& font)
{
    // Measures on a canvas of its own, so no caller's canvas has its font changed; each call pays
    // for a new canvas.
    TCanvas canvas;
    canvas.Font().Assign(font);
    return canvas.TextMetrics();
}

} // namespace

bool IsTrueTypeFont(const ui::TFont& font)
{
    return (MetricsOf(font).tmPitchAndFamily & ui::TMPF_TRUETYPE) != 0;
}

int FontLineHeight(const ui::TFont& font) { return MetricsOf(font).tmHeight + 2; }

// True for the first byte of a multi-byte UTF-8 sequence, whose top two bits are both set. 0xC3
// passes; a continuation byte such as 0xA9 and plain ASCII do not.
bool IsLeadByteChar(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0xC0; }

std::string StripAccelerators(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A single ampersand is dropped, a pair becomes one, and one at the very end is kept as
        // text. "&File" gives "File" and "Save && Exit" gives "Save & Exit". Skipping the second
        // of a pair keeps it from being read as a new marker.
        if (text[i] == '&' && i + 1 < text.size()) {
            if (text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

int DrawString(TCanvas& canvas, const std::string& text, TRect& r, unsigned flags)
{
    return canvas.DrawText(text, r, flags);
}

void DrawCenteredString(TCanvas& canvas, const std::string& text, TRect r)
{
    // Vertical centring works only together with DT_SINGLELINE, so line breaks in the text do not
    // start new lines.
    canvas.DrawText(text, r, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
}
