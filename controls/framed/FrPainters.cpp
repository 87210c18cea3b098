/*
 * Draws progress bars, arrows, a gradient ring and a radio glyph straight from their arguments,
 * keeping no state between calls. The solid and gradient bars share one path: BarText makes the
 * caption, SplitBar cuts the rectangle at the percentage, and BarTextOver writes the caption once
 * into each part with the colours swapped. The arrows are set pixel by pixel around a common
 * centre, in a colour chosen from the canvas's current brush. The radio glyph is built in a bitmap
 * from pixel tables, where later layers cover or blend with earlier ones, so their order matters.
 */
#include "controls/framed/FrPainters.h"

#include "controls/framed/FrGrafx.h"
#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using ui::TCanvas;
using ui::TColor;
using ui::TRect;

// ---- bars ----

void DrawLEDBar(TCanvas& canvas, const TRect& r, int orientation, TColor barColor, TColor backColor,
                int numSegments, int percent, bool, bool transparent)
{
    const bool horizontal = orientation == 0;
    const int length = horizontal ? r.Width() : r.Height();
    int n = numSegments;
    if (n <= 0 || length <= 0)
        return;
    int segLen = length / n;
    // A bar of at most 80 pixels gets no more than 10 segments, which keeps them wide enough to
    // tell apart.
    if (length <= 80 && n > 10) {
        n = 10;
        segLen = length / 10;
    }
    // Length lost to rounding goes into further whole segments: 79 pixels for 10 segments gives
    // segLen 7 with 9 left over, so n becomes 11 and the last 2 pixels are split into margins of
    // 1. With segLen 0 there is nothing to divide by.
    const int extra = segLen ? (length - n * segLen) / segLen : 0;
    if (extra > 0)
        n += extra;
    const int margin = (length - n * segLen) / 2;
    if (!transparent) {
        canvas.Brush().SetColor(backColor);
        if (horizontal) {
            canvas.FillRect(ui::Rect(r.Left, r.Top, r.Left + margin, r.Bottom));
            // One pixel more than the margin, for an odd remainder: 103 pixels in 10 segments of
            // 10 leave 3, so margin is 1 and this end needs 2. Where the remainder is even, the
            // segments drawn later cover the extra pixel.
            canvas.FillRect(ui::Rect(r.Right - margin - 1, r.Top, r.Right, r.Bottom));
        } else {
            canvas.FillRect(ui::Rect(r.Left, r.Top, r.Right, r.Top + margin));
            canvas.FillRect(ui::Rect(r.Left, r.Bottom - margin - 1, r.Right, r.Bottom));
        }
    }
    ui::TPen& pen = canvas.Pen();
    pen.SetWidth(1);
    pen.SetStyle(transparent ? ui::psClear : ui::psSolid);
    // Outlining the segments in the background colour is what makes the gaps between them.
    pen.SetColor(backColor);
    // A clear pen leaves the right and bottom edges out, so those segments grow by one to touch.
    const int grow = transparent ? 1 : 0;
    const auto segment = [&](int i) {
        if (horizontal) {
            const int x = r.Left + (i - 1) * segLen + margin;
            canvas.Rectangle(x, r.Top, x + segLen + grow, r.Bottom + grow);
        } else {
            // Segments count from 1 at the bottom, so the first one has the largest y.
            const int y = r.Top + (n - i) * segLen + margin;
            canvas.Rectangle(r.Left, y, r.Right + grow, y + segLen + grow);
        }
    };
    // Uses n after the adjustments above, rounding down: 55 percent of 11 segments is 605 / 100 =
    // 6.
    const int filled = std::min(percent * n / 100, n);
    canvas.Brush().SetColor(barColor);
    for (int i = 1; i <= filled; ++i)
        segment(i);
    if (!transparent) {
        canvas.Brush().SetColor(backColor);
        for (int i = filled + 1; i <= n; ++i)
            segment(i);
    }
    pen.SetStyle(ui::psSolid);
}

std::string BarText(const TBarText& text, unsigned percent)
{
    if (!text.showPercent)
        return {};
    // Two 32-bit numbers of up to ten digits, the separator and the terminator take 24 bytes.
    char buf[48];
    if (text.showParts)
        std::snprintf(buf, sizeof buf, "%u / %u", text.partsComplete, text.totalParts);
    else
        std::snprintf(buf, sizeof buf, "%u%%", percent);
    return buf;
}

namespace {

// The filled part and the rest of a bar at percent.
void SplitBar(const TRect& r, int orientation, int percent, TRect& filled, TRect& rest)
{
    filled = r;
    // From 100 up, filled stays the whole of r and rest comes out empty. Below that the edge goes
    // to the nearest pixel, halves to the even one by default: 25 percent of 50 is 12.5 and gives
    // 12. Both parts share that edge, so no gap or overlap appears.
    if (percent < 100) {
        if (orientation == 0)
            filled.Right = r.Left + int(std::nearbyint(r.Width() * percent / 100.0));
        else
            filled.Top = r.Bottom - int(std::nearbyint(r.Height() * percent / 100.0));
    }
    rest = orientation == 0 ? ui::Rect(filled.Right, r.Top, r.Right, r.Bottom)
                            : ui::Rect(r.Left, r.Top, r.Right, filled.Top);
}

// Writes text centred over part, at the same point for every part so it changes colour where the
// bar ends.
void BarTextOver(TCanvas& canvas, const TRect& r, const TRect& part, const std::string& text)
{
    canvas.SetTextAlign(ui::TA_CENTER);
    // The text is clipped to part, and a solid brush fills part behind it. The height of "X"
    // places every caption on the same line, whatever its characters.
    canvas.TextRect(part, (r.Left + r.Right) / 2, r.Top + (r.Height() - canvas.TextHeight("X")) / 2, text);
}

} // namespace

void DrawTraditionalBar(TCanvas& canvas, const TRect& r, int orientation, TColor barColor, TColor backColor,
                        int percent, bool transparent, const TBarText& text)
{
    const std::string s = BarText(text, unsigned(percent));
    TRect filled, rest;
    SplitBar(r, orientation, percent, filled, rest);
    canvas.Font().SetColor(backColor);
    canvas.Brush().SetColor(barColor);
    // This call also paints the bar itself, through the brush, so it is needed even when the
    // caption is empty.
    BarTextOver(canvas, r, filled, s);
    canvas.Font().SetColor(barColor);
    // With a clear brush the second call writes only the text and leaves what lies under the
    // unfilled part.
    if (transparent)
        canvas.Brush().SetStyle(ui::bsClear);
    else
        canvas.Brush().SetColor(backColor);
    BarTextOver(canvas, r, rest, s);
    canvas.Brush().SetStyle(ui::bsSolid);
}

void DrawGradientBar(TCanvas& canvas, const TRect& r, int orientation, TColor barColor, TColor barColorStop,
                     TColor backColor, TColor backColorStop, TGradientDirection gradientDirection, int percent,
                     bool transparent, const TBarText& text)
{
    const std::string s = BarText(text, unsigned(percent));
    TRect filled, rest;
    SplitBar(r, orientation, percent, filled, rest);
    // Each part gets a complete gradient of its own, so the colours are squeezed or stretched as
    // percent moves. Both must be down before the text, which is written with a clear brush to
    // keep them visible.
    PaintGradient(canvas, filled, gradientDirection, barColor, barColorStop);
    if (!transparent)
        PaintGradient(canvas, rest, gradientDirection, backColor, backColorStop);
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.Font().SetColor(backColor);
    BarTextOver(canvas, r, filled, s);
    canvas.Font().SetColor(barColor);
    BarTextOver(canvas, r, rest, s);
    canvas.Brush().SetStyle(ui::bsSolid);
}

// ---- arrows ----

namespace {

TColor ArrowColor(TCanvas& canvas, bool enabled)
{
    if (!enabled)
        return ui::clBtnShadow;
    // The brush colour stands for the background here: on one close to black, a black arrow would
    // vanish, so a dark shadow colour is used.
    return ColorsSimilar(canvas.Brush().Color(), ui::clBlack) ? ui::cl3DDkShadow : ui::clBlack;
}

void Row(TCanvas& canvas, int y, int x1, int x2, TColor c)
{
    for (int x = x1; x <= x2; ++x)
        canvas.SetPixel(x, y, c);
}

void Column(TCanvas& canvas, int x, int y1, int y2, TColor c)
{
    for (int y = y1; y <= y2; ++y)
        canvas.SetPixel(x, y, c);
}

// The arrow's centre: cy one up on an even height.
ui::TPoint ArrowCentre(const TRect& r)
{
    const int h = r.Bottom - r.Top;
    // A height of 21 gives row 10 below the top, a height of 20 gives row 9.
    return {r.Left + (r.Right - r.Left) / 2, r.Top + h / 2 - (h % 2 == 0 ? 1 : 0)};
}

// Draws with the brush colour set to the arrow's, then puts the brush colour back.
template <class F>
void WithArrowBrush(TCanvas& canvas, bool enabled, F draw)
{
    const TColor brush = canvas.Brush().Color();
    // Must be read before the brush changes, as ArrowColor judges the background by it.
    const TColor c = ArrowColor(canvas, enabled);
    canvas.Brush().SetColor(c);
    draw(c);
    canvas.Pen().SetStyle(ui::psSolid);
    canvas.Brush().SetColor(brush);
}

} // namespace

void DrawDropDownArrow(TCanvas& canvas, const TRect& r, int, bool enabled)
{
    const ui::TPoint c = ArrowCentre(r);
    WithArrowBrush(canvas, enabled, [&](TColor col) {
        // The tip is the lowest row, and the rows above it widen to 3, 5 and 7 pixels.
        const int y = c.Y + 2;
        for (int k = 0; k < 4; ++k)
            Row(canvas, y - k, c.X - k, c.X + k, col);
    });
}

void DrawDirectionArrow(TCanvas& canvas, const TRect& r, int, bool enabled, TDirection direction)
{
    const ui::TPoint c = ArrowCentre(r);
    WithArrowBrush(canvas, enabled, [&](TColor col) {
        // k is the distance from the tip, where the arrow is one pixel wide, to the base, where it
        // is 7. Up and down fill the same rows, c.Y - 2 to c.Y + 1, and left and right the same
        // columns, c.X - 2 to c.X + 1.
        for (int k = 0; k < 4; ++k) {
            switch (direction) {
            case dirUp: Row(canvas, c.Y + 1 - 3 + k, c.X - k, c.X + k, col); break;
            case dirDown: Row(canvas, c.Y + 1 - k, c.X - k, c.X + k, col); break;
            case dirLeft: Column(canvas, c.X - 2 + k, c.Y - k, c.Y + k, col); break;
            case dirRight: Column(canvas, c.X - 2 + 3 - k, c.Y - k, c.Y + k, col); break;
            }
        }
    });
}

void DrawGradientRing(TCanvas& canvas, const TRect& r, TGradientDirection direction, TColor startColor,
                      TColor stopColor)
{
    if (!HasHighColorDisplay())
        return;
    // With the inside cut out of the clip, the gradient still runs over all of r, so the four
    // sides match in colour where they meet. The clip is cleared afterwards, or later drawing
    // would miss the inside.
    canvas.ExcludeClipRect(ui::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2));
    PaintGradient(canvas, r, direction, startColor, stopColor);
    canvas.ClearClip();
}

// ---- radio glyph ----

namespace {

// A pixel of the glyph, counted from 0 to 12 each way. The tables below are symmetric in both
// axes; along the top row they go from Outside through Shade2, Shade1 and FrameLight to Frame at
// (6, 0).
struct Px {
    int x, y;
};

constexpr Px Outside[] = {{0, 0}, {1, 0}, {2, 0}, {10, 0}, {11, 0}, {12, 0}, {0, 1}, {1, 1}, {11, 1}, {12, 1},
                          {0, 2}, {12, 2}, {0, 10}, {12, 10}, {0, 11}, {1, 11}, {11, 11}, {12, 11},
                          {0, 12}, {1, 12}, {2, 12}, {10, 12}, {11, 12}, {12, 12}};
constexpr Px Shade1[] = {{4, 0}, {8, 0}, {2, 1}, {10, 1}, {1, 2}, {11, 2}, {0, 4}, {12, 4},
                         {0, 8}, {12, 8}, {1, 10}, {11, 10}, {2, 11}, {10, 11}, {4, 12}, {8, 12}};
constexpr Px Shade2[] = {{3, 0}, {9, 0}, {0, 3}, {12, 3}, {0, 9}, {12, 9}, {3, 12}, {9, 12}};
constexpr Px Frame[] = {{6, 0}, {3, 1}, {9, 1}, {1, 3}, {11, 3}, {0, 6}, {12, 6}, {1, 9}, {11, 9}, {3, 11},
                        {9, 11}, {6, 12}};
constexpr Px FrameLight[] = {{5, 0}, {7, 0}, {2, 2}, {10, 2}, {0, 5}, {12, 5}, {0, 7}, {12, 7}, {2, 10},
                             {10, 10}, {5, 12}, {7, 12}};
constexpr Px InnerDark[] = {{4, 1}, {8, 1}, {1, 4}, {11, 4}, {1, 8}, {11, 8}, {4, 11}, {8, 11}};
constexpr Px InnerGrey[] = {{5, 1}, {7, 1}, {3, 2}, {9, 2}, {2, 3}, {10, 3}, {1, 5}, {11, 5},
                            {1, 7}, {11, 7}, {2, 9}, {10, 9}, {3, 10}, {9, 10}, {5, 11}, {7, 11}};
constexpr Px InnerFaint[] = {{6, 1}, {1, 6}, {11, 6}, {6, 11}};
constexpr Px HotInner150[] = {{3, 2}, {9, 2}, {2, 3}, {10, 3}, {2, 9}, {10, 9}, {3, 10}, {9, 10}};
constexpr Px HotInner80[] = {{4, 2}, {8, 2}, {2, 4}, {10, 4}, {2, 8}, {10, 8}, {4, 10}, {8, 10}};
constexpr Px DotEdge[] = {{6, 4}, {4, 6}, {8, 6}, {6, 8}};
constexpr Px DotCorner[] = {{5, 4}, {7, 4}, {4, 5}, {8, 5}, {4, 7}, {8, 7}, {5, 8}, {7, 8}};

template <size_t N>
void Set(TCanvas& c, const Px (&pixels)[N], TColor colour)
{
    for (const Px& p : pixels)
        c.SetPixel(p.x, p.y, colour);
}

// Each pixel blended from f by weight with the colour it has.
template <size_t N>
void Blend(TCanvas& c, const Px (&pixels)[N], TColor f, int weight)
{
    // Reads the pixel it replaces, so the background must already be there, and a second call
    // would deepen the colour.
    for (const Px& p : pixels)
        c.SetPixel(p.x, p.y, BlendColors(f, c.Pixel(p.x, p.y), weight));
}

TColor GlyphBackground(const TCheckRadioGlyph& g)
{
    // Pressed and disabled come before focus and read-only. A focused read-only glyph shows
    // readOnlyColor only if readOnlyColorOnFocus is set, otherwise focusColor.
    if (g.state == 1)
        return DarkerColor(g.focusColor, 20);
    if (g.state == 3)
        return g.disabledColor;
    if (g.focused)
        return g.readOnly && g.readOnlyColorOnFocus ? g.readOnlyColor : g.focusColor;
    return g.readOnly ? g.readOnlyColor : g.fillColor;
}

} // namespace

void DrawCheckRadioGlyph(TCanvas& canvas, const TRect& r, const TCheckRadioGlyph& g)
{
    if (r.IsEmpty())
        return;
    const bool high = HasHighColorDisplay();
    const bool hotFrame = g.state == 2 && g.hotTrackStyle == htsFrame;
    // The bitmap takes r's size, but the pixels stay at fixed places from its top left corner: a
    // larger r shows only background beyond them, a smaller one cuts them off.
    ui::TBitmap bmp(r.Width(), r.Height());
    TCanvas& c = bmp.Canvas();
    c.Brush().SetColor(GlyphBackground(g));
    c.FillRect(ui::Rect(0, 0, r.Width(), r.Height()));

    const TColor f = hotFrame ? g.hotColor2 : g.frameColor;
    const TColor fLight = high ? LighterColor(f, 10) : f;
    const TColor outside = g.transparent ? g.transparentColor : g.color;
    // The soft outer edge is mixed with the surrounding colour. A transparent glyph has no known
    // surroundings, so these pixels take the key colour and drop out instead of leaving a fringe.
    const TColor s1 = g.transparent ? g.transparentColor : high ? BlendColors(f, g.color, 128) : f;
    const TColor s2 = g.transparent ? g.transparentColor : high ? BlendColors(f, g.color, 40) : g.color;

    if (g.state == 2 && g.hotTrackStyle == htsInterior && high) {
        // Together the three rectangles keep a rounded centre, 7 pixels across, in the background
        // colour. The gradient spills into the corners, so it has to come before the outside and
        // frame pixels that cover it.
        c.ExcludeClipRect(ui::Rect(4, 4, 9, 9));
        c.ExcludeClipRect(ui::Rect(5, 3, 8, 10));
        c.ExcludeClipRect(ui::Rect(3, 5, 10, 8));
        PaintGradient(c, ui::Rect(0, 0, 13, 13), gdDiagonalDown, g.hotColor2, g.hotColor1);
        c.ClearClip();
    }
    Set(c, Outside, outside);
    Set(c, Shade1, s1);
    Set(c, Shade2, s2);
    Set(c, Frame, f);
    Set(c, FrameLight, fLight);

    // Without high colour nothing is blended: the inner ring is plain frame colour and silver, and
    // the InnerFaint pixels keep the background.
    if (!high) {
        Set(c, InnerDark, f);
        Set(c, InnerGrey, ui::clSilver);
    } else if (!hotFrame) {
        Blend(c, InnerDark, f, 128);
        Blend(c, InnerGrey, f, 80);
        Blend(c, InnerFaint, f, 40);
    } else {
        // A hot frame leaves pixels beside the frame, such as (4, 1), unshaded and tints others
        // further in, such as (4, 2).
        Blend(c, HotInner150, f, 150);
        Blend(c, HotInner80, f, 80);
    }

    if (g.checked) {
        const TColor d = g.state == 3 ? ui::clBtnShadow : g.highlightColor;
        // Pixel (4, 4) lies just off the dot and in none of the tables, so it still holds the
        // background that the dot's corners are softened towards.
        const TColor dLight = high ? BlendColors(d, c.Pixel(4, 4), 153) : d;
        c.Brush().SetColor(d);
        // Covers 5 to 7 each way; DotEdge and DotCorner add a ring around it, making a 5 x 5 dot
        // without its four corners.
        c.FillRect(ui::Rect(5, 5, 8, 8));
        Set(c, DotEdge, d);
        Set(c, DotCorner, dLight);
    }
    bmp.SetTransparent(g.transparent);
    // Matching is by colour, so a pixel inside the glyph that equals transparentColor drops out as
    // well.
    bmp.SetTransparentColor(g.transparentColor);
    canvas.Draw(r.Left, r.Top, bmp);
}
