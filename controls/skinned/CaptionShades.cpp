/*
 * Draws the caption bar and the gradient fills of a styled panel. A shaded caption takes two
 * steps: BuildCaptionShade computes a light value for each pixel and stores the result in a
 * bitmap, then DrawCaptionShade copies that bitmap through the outline of the caption's shape. The
 * bitmap therefore has to be rebuilt before drawing when the caption's colour, size, light, grain
 * or shade type changes. Themed and picture captions bypass it. The gradient and blend functions
 * share no state with these two.
 */
#include "controls/skinned/CaptionShades.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "controls/skinned/GradientBands.h"
#include "platform/ui/Region.h"
#include "platform/ui/Themes.h"

namespace SkPanel {

namespace {

constexpr ui::TColor Grey = 0x808080;

// Pixels of one light value in the caption colour; light is kept within 0..255.
class ShadePainter {
public:
    // The same seed and settings give the same random pattern, so a rebuilt caption keeps its
    // grain. The painter keeps a reference to the bitmap's canvas, so the bitmap must outlive it.
    ShadePainter(ui::TBitmap& shade, ui::TColor base, uint32_t seed) : canvas_(shade.Canvas()), random_(seed)
    {
        // System colours are resolved first, since only a real RGB value can be split into
        // channels.
        base = ui::ColorToRGB(base);
        r_ = ui::GetRValue(base);
        g_ = ui::GetGValue(base);
        b_ = ui::GetBValue(base);
    }
    void Set(int x, int y, int light)
    {
        // The shade formulas may leave the range and rely on this clamp. Light 255 gives the
        // caption colour itself and 0 gives black; a channel of 200 at light 128 becomes 100.
        light = std::clamp(light, 0, 255);
        canvas_.SetPixel(x, y, ui::RGB(r_ * light / 255, g_ * light / 255, b_ * light / 255));
    }
    // Reads back what is already drawn, letting DiagShade mix its slope with earlier pixels.
    int Blue(int x, int y) { return ui::GetBValue(canvas_.Pixel(x, y)); }
    // 0 .. n - 1 (0 when n is not positive).
    int Random(int n) { return n > 0 ? int(random_() % uint32_t(n)) : 0; }

private:
    ui::TCanvas& canvas_;
    std::mt19937 random_;
    int r_, g_, b_;
};

// An S-curve that is flat around 0 and steep at the ends: 64 gives 16, 127 gives 125, 128 gives
// 128. Negative input mirrors this, as integer division truncates toward zero.
int Cube(int t) { return ((t * t * t) / 128) / 128; }

void DiagShade(ShadePainter& p, int w, int h, int s, int k)
{
    // Each pixel averages s with the blue already there, less half a slope that grows to the right
    // and downward. On white with s 200 and k 129, the light falls from 227 at the top left to 99
    // at the bottom right. w and h must not be 0.
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y)
            p.Set(x, y, s - ((s - p.Blue(x, y)) + k * x / w + k * y / h) / 2);
}

void Metal(ShadePainter& p, int w, int h, int s, bool left)
{
    // Draws 251 diagonal streaks, each running both ways from a random centre, with a light up to
    // 39 below s. With left they fall to the right, otherwise to the left. On a bar 20 pixels high
    // an arm has at most 9 pixels.
    for (int i = 0; i < 251; ++i) {
        const int cx = p.Random(w), cy = p.Random(h);
        const int n = p.Random(std::min(w, h) / 2);
        const int light = s - p.Random(40);
        for (int k = 0; k < n; ++k) {
            if (cx - k > 0 && cy + k < h)
                p.Set(left ? cx + k : cx - k, cy + k, light);
            if (cx + k < w && cy - k > 0)
                p.Set(left ? cx - k : cx + k, cy - k, light);
        }
    }
    // The slope comes last because it reads the streaks back and blends them in; run first, it
    // would be overdrawn by them.
    DiagShade(p, w, h, s, 120);
}

void Radial(ShadePainter& p, int w, int h, int s, bool inner)
{
    // A square bitmap has no |w - h|: its half-diagonal stands in.
    double d0 = std::abs(w - h);
    if (d0 == 0)
        d0 = std::max(1.0, std::nearbyint(std::hypot(w / 2, h / 2)));
    // Only one quarter is computed, then mirrored into the other three.
    for (int x = 0; x <= w / 2; ++x)
        for (int y = 0; y <= h / 2; ++y) {
            const double d = std::nearbyint(std::hypot(x - w / 2, y - h / 2));
            // The light is s scaled by the distance from the centre over d0. For 100 x 20, d0 is
            // 80 and a corner lies 51 away: with s 160 the corner gets 58 for inner and 102 for
            // outer. Where d exceeds d0, the inner form turns negative and is clamped to black.
            const int light = int(std::nearbyint((inner ? d0 - d : d) / d0 * s));
            p.Set(x, y, light);
            p.Set(w - x, h - y, light);
            p.Set(w - x, y, light);
            p.Set(x, h - y, light);
        }
}

void HardBump(ShadePainter& p, int w, int h, int s)
{
    for (int y = 0; y <= h; ++y) {
        // t runs from -127 at the top to 128 at the bottom, so the rows darken from s - 9 to s -
        // 120, with a nearly even band in the middle.
        const int t = 255 * y / h - 127;
        const int v = 128 + (112 * Cube(t)) / 128;
        for (int x = 0; x <= w; ++x)
            p.Set(x, y, s - v / 2);
    }
    // r is the greatest width of the two shaded ends. The lower limits of 1 keep the divisions
    // below valid on very small bars.
    const int r = std::max(1, std::min(16, w / 6));
    const int k = std::max(1, h * h / 4);
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y) {
            const int cx = x - w / 2, cy = y - h / 2;
            // The inner edge of each end is a parabola. At w 100 and h 20, r is 16 and e is 34 in
            // the middle row but 50 at the top, so the ends are widest in the middle and taper to
            // nothing at the corners.
            const int e = cy * cy * r / k + (w / 2 - r);
            if (cx > e)
                p.Set(x, y, s - ((w - x) * 128 / r + 8) / 2);
            else if (cx + e < 0)
                p.Set(x, y, s - (247 - x * 128 / r) / 2);
        }
}

// Light of every pixel from a formula of its column and row.
template <class F>
void Each(ShadePainter& p, int w, int h, F light)
{
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y)
            p.Set(x, y, light(x, y));
}

// Maps -127..128 to 11..248 along the S-curve of Cube.
int Bump(int t) { return 128 + (120 * Cube(t)) / 128; }

} // namespace

void BuildCaptionShade(ui::TBitmap& shade, TPanelCaption& caption, int panelWidth, int panelHeight, uint32_t seed)
{
    const bool top = caption.Position() == cpTop;
    int w = top ? panelWidth : caption.Height();
    int h = top ? caption.Height() : panelHeight;
    shade.SetSize(std::max(w, 0), std::max(h, 0));
    // The bitmap keeps its real, possibly empty, size; the formulas divide by w and h, so they get
    // a positive extent instead.
    if (w <= 0)
        w = top ? 100 : 20;
    if (h <= 0)
        h = top ? 20 : 100;
    // DiagShade reads pixels back, so the bitmap has to start from a known white rather than its
    // earlier content.
    shade.Canvas().Brush().SetColor(ui::clWhite);
    shade.Canvas().FillRect(ui::Rect(0, 0, shade.Width(), shade.Height()));
    ShadePainter p(shade, caption.Color(), seed);
    const int s = caption.ShadeLight();
    const int grain = caption.ShadeGrain();
    // Brightens to the right: with s 200 the light goes from 77 at x 0 to 196 at x w.
    auto hShade = [&](int x) { return s - (239 * (w - x) / w + 8) / 2; };
    // Darkens downward at half that strength: with s 200, from 198 at the top to 139 at the
    // bottom.
    auto vShade = [&](int y) { return s - (239 * y / h + 8) / 4; };
    switch (caption.ShadeType()) {
    // A grain of 64 spreads the light over s - 64 to s - 95; a grain of 0 or less gives an even s
    // - 64.
    case stNoise: Each(p, w, h, [&](int, int) { return s - (p.Random(grain) + 128) / 2; }); break;
    case stDiagShade: DiagShade(p, w, h, s, 129); break;
    case stHShade: Each(p, w, h, [&](int x, int) { return hShade(x); }); break;
    case stHShadeInv: Each(p, w, h, [&](int x, int) { return hShade(w - x); }); break;
    case stVShade: Each(p, w, h, [&](int, int y) { return vShade(y); }); break;
    case stVShadeInv: Each(p, w, h, [&](int, int y) { return vShade(h - y); }); break;
    case stHBump: Each(p, w, h, [&](int x, int) { return s - Bump(255 * (w - x) / w - 127) / 2; }); break;
    case stVBump: Each(p, w, h, [&](int, int y) { return s - Bump(255 * y / h - 127) / 2; }); break;
    case stSoftBump:
        Each(p, w, h, [&](int x, int y) {
            const int a = 255 * y / h - 127, b = 255 * (w - x) / w - 127;
            // The sum of two curves can go well past the range of one, so it is limited before it
            // is halved.
            const int v = std::clamp(128 + (120 * (Cube(a) + Cube(b))) / 128, 8, 247);
            return s - v / 2;
        });
        break;
    case stHardBump: HardBump(p, w, h, s); break;
    case stLMetal: Metal(p, w, h, s, true); break;
    case stRMetal: Metal(p, w, h, s, false); break;
    case stIRadial: Radial(p, w, h, s, true); break;
    case stORadial: Radial(p, w, h, s, false); break;
    default:
        // The remaining types get the plain caption colour, without ShadeLight.
        shade.Canvas().Brush().SetColor(caption.Color());
        shade.Canvas().FillRect(ui::Rect(0, 0, shade.Width(), shade.Height()));
        break;
    }
}

namespace {

void Polyline(ui::TCanvas& c, ui::TColor color, std::initializer_list<ui::TPoint> points)
{
    c.Pen().SetColor(color);
    c.Pen().SetWidth(1);
    c.Polyline(points.begin(), int(points.size()));
}

// The rounded outline: grey on its lower half, white on its upper half.
void RoundedHalves(ui::TCanvas& c, const ui::TRect& r)
{
    const std::optional<ui::TRegion> saved = c.ClipRegion();
    c.Brush().SetStyle(ui::bsClear);
    c.Pen().SetWidth(1);
    const int half = (r.Bottom - r.Top) / 2;
    c.IntersectClipRect(ui::Rect(r.Left, r.Top + half, r.Right, r.Bottom));
    c.Pen().SetColor(Grey);
    c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 32, 32);
    // Intersecting can only shrink a clip, so the saved one has to return first; otherwise the
    // upper half would be cut down to its overlap with the lower.
    c.SelectClipRegion(saved);
    c.IntersectClipRect(ui::Rect(r.Left, r.Top, r.Right, r.Bottom - half));
    c.Pen().SetColor(ui::clWhite);
    c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 32, 32);
    c.SelectClipRegion(saved);
}

// The caption bitmap types. The stretched parts are placed from the bar's own left edge, so that
// they join the picture wherever the bar starts.
void DrawCaptionBitmap(ui::TCanvas& c, const ui::TRect& r, TPanelCaption& caption, int panelWidth, int panelHeight)
{
    ui::TBitmap& bg = caption.Background();
    const int bw = bg.Width(), bh = bg.Height();
    const bool top = caption.Position() == cpTop;
    switch (caption.ShadeType()) {
    case stBitmapRStretch:
        if (top) {
            c.Draw(r.Left, r.Top, bg);
            // The last three columns of the picture are stretched over the rest of the bar.
            c.CopyRect(ui::Rect(r.Left + bw, r.Top, r.Right, r.Bottom), bg.Canvas(), ui::Rect(bw - 3, 0, bw, bh));
        } else {
            // In a left caption the picture sits at the bottom and its top three rows are
            // stretched upward.
            c.Draw(r.Left, r.Bottom - bh, bg);
            c.CopyRect(ui::Rect(r.Left, r.Top, r.Right, r.Bottom - bh), bg.Canvas(), ui::Rect(0, 0, bw, 3));
        }
        break;
    case stBitmapLStretch:
        if (top) {
            // Space left beside the picture, 0 when the picture is wider than the panel. A panel
            // of 200 and a picture of 60 leave 140, filled from the first two columns.
            const int x0 = std::max(0, panelWidth - bw);
            c.Draw(r.Left + x0, r.Top, bg);
            c.CopyRect(ui::Rect(r.Left, r.Top, r.Left + x0, r.Bottom), bg.Canvas(), ui::Rect(0, 0, 2, bh));
        } else {
            const int y0 = std::max(0, panelHeight - bh);
            c.Draw(r.Left, r.Top, bg);
            c.CopyRect(ui::Rect(r.Left, r.Bottom - y0, r.Right, r.Bottom), bg.Canvas(), ui::Rect(0, bh - 3, bw, bh));
        }
        break;
    default: c.StretchDraw(r, bg); break;
    }
}

} // namespace

void DrawCaptionShade(ui::TCanvas& canvas, ui::TRect r, TPanelCaption& caption, ui::TBitmap& shade,
                      int panelWidth, int panelHeight)
{
    const TShadeType type = caption.ShadeType();
    // Without themes, this type falls through to the shade bitmap below.
    if (type == stXPCaption && ui::ThemesEnabled()) {
        ui::Themes().DrawElement(canvas, {ui::tcWindow, ui::WP_CAPTION, 1},
                                 ui::Rect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1));
        return;
    }
    if (type == stBitmap || type == stBitmapRStretch || type == stBitmapLStretch) {
        // A picture type without a picture draws nothing, not even the shade.
        if (!caption.Background().Empty())
            DrawCaptionBitmap(canvas, r, caption, panelWidth, panelHeight);
        return;
    }
    ui::TRegion clip(r);
    switch (caption.Shape()) {
    case csRectangle:
        if (!caption.Flat()) {
            // Grey at the bottom and right and white at the top and left make a raised edge; r
            // then shrinks by a pixel on each side so the shade leaves that edge visible.
            Polyline(canvas, Grey, {{r.Left, r.Bottom - 1}, {r.Right - 1, r.Bottom - 1}, {r.Right - 1, r.Top}});
            Polyline(canvas, ui::clWhite, {{r.Right - 1, r.Top}, {r.Left, r.Top}, {r.Left, r.Bottom - 1}});
            r = ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
        }
        clip = ui::TRegion(r);
        break;
    case csRounded:
        RoundedHalves(canvas, r);
        Polyline(canvas, Grey, {{r.Left + 16, r.Bottom - 1}, {r.Right - 16, r.Bottom - 1}});
        // Moving down one row keeps the white top line from being covered by the shade.
        r.Top += 1;
        clip = ui::TRegion::RoundRect(r, 32, 32);
        break;
    case csSemiRounded:
        RoundedHalves(canvas, r);
        Polyline(canvas, ui::clWhite,
                 {{r.Left + (r.Right - r.Left) / 2, r.Top}, {r.Left, r.Top}, {r.Left, r.Bottom - 1}});
        Polyline(canvas, Grey, {{r.Left, r.Bottom - 1}, {r.Right - 16, r.Bottom - 1}});
        r.Top += 1;
        r.Left += 1;
        clip = ui::TRegion::RoundRect(r, 32, 32);
        // Adding a plain rectangle over the left half squares its corners, leaving only the right
        // end rounded.
        clip.Union(ui::TRegion(ui::Rect(r.Left, r.Top, r.Right - (r.Right - r.Left) / 2, r.Bottom - 1)));
        break;
    }
    const std::optional<ui::TRegion> saved = canvas.ClipRegion();
    // The shade is drawn unscaled from the corner of r, so the clip alone gives it its outline;
    // the caller's clip is put back afterwards.
    canvas.SelectClipRegion(clip);
    canvas.Draw(r.Left, r.Top, shade);
    canvas.SelectClipRegion(saved);
}

void DrawGradient(ui::TCanvas& canvas, ui::TColor from, ui::TColor to, bool horizontal, const ui::TRect& r, int steps)
{
    // A step count of 0 or less becomes 1, and one above 32 becomes 32.
    DrawGradientBands(canvas, from, to, horizontal, r, std::clamp(steps, 1, 32));
}

void DrawSplitGradient(ui::TCanvas& canvas, const ui::TRect& r, ui::TColor color, ui::TColor colorTo,
                       ui::TColor mirror, ui::TColor mirrorTo, TGradientDirection direction, ui::TColor frame,
                       bool enabled)
{
    if (!enabled || color == ui::clNone)
        return;
    if (mirror != ui::clNone) {
        ui::TRect first = r, second = r;
        const bool across = direction == gdHorizontal;
        // Both halves share the middle edge, so no gap opens at odd sizes: a width of 21 splits
        // into 10 and 11.
        if (across)
            first.Right = second.Left = r.Left + (r.Right - r.Left) / 2;
        else
            first.Bottom = second.Top = r.Top + (r.Bottom - r.Top) / 2;
        DrawGradient(canvas, color, colorTo, across, first, 32);
        DrawGradient(canvas, mirror, mirrorTo, across, second, 32);
    } else {
        DrawGradient(canvas, color, colorTo, direction == gdVertical, r, 32);
    }
    if (frame != ui::clNone) {
        // A clear brush keeps Rectangle from filling over the gradient just drawn.
        canvas.Brush().SetStyle(ui::bsClear);
        canvas.Pen().SetColor(frame);
        canvas.Rectangle(r);
        canvas.Brush().SetStyle(ui::bsSolid);
    }
}

ui::TColor BlendColor(ui::TColor c1, ui::TColor c2, int percent)
{
    // c1 returns unresolved here, so a system colour stays one; any other percentage yields a
    // plain RGB value.
    if (percent == 100)
        return c1;
    c1 = ui::ColorToRGB(c1);
    c2 = ui::ColorToRGB(c2);
    const double p = percent / 100.0;
    // Channels are not clamped, so percent should lie within 0..100. At 25, channels of 200 and
    // 100 mix to 125.
    auto mix = [p](int a, int b) { return int(std::nearbyint(p * a + (1 - p) * b)); };
    return ui::RGB(mix(ui::GetRValue(c1), ui::GetRValue(c2)), mix(ui::GetGValue(c1), ui::GetGValue(c2)),
                   mix(ui::GetBValue(c1), ui::GetBValue(c2)));
}

int CurrentXPTheme() { return 0; }

} // namespace SkPanel
