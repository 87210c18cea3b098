#include "controls/skinned/TrackBarDrawing.h"

#include <algorithm>
#include <cmath>

namespace SkTrackBar {

namespace {

int Mix(int from, int to, int i, int steps)
{
    return int(std::nearbyint(from + double(i) * (to - from) / steps));
}

} // namespace

void FillGradientBands(ui::TCanvas& canvas, ui::TColor from, ui::TColor to, bool horizontal, const ui::TRect& r,
                       int steps)
{
    steps = std::max(steps, 1);
    const ui::TColor a = ui::ColorToRGB(from), b = ui::ColorToRGB(to);
    const int start = horizontal ? r.Left : r.Top;
    const int end = horizontal ? r.Right : r.Bottom;
    const int extent = end - start;
    const int length = int(std::nearbyint(double(extent) / steps)) + 1;
    for (int i = 0; i < steps; ++i) {
        const int bandStart = start + int(std::nearbyint(double(i) * extent / steps));
        const int bandEnd = std::min(bandStart + length, end);
        if (bandEnd <= bandStart)
            continue;
        canvas.Brush().SetColor(ui::RGB(Mix(ui::GetRValue(a), ui::GetRValue(b), i, steps),
                                        Mix(ui::GetGValue(a), ui::GetGValue(b), i, steps),
                                        Mix(ui::GetBValue(a), ui::GetBValue(b), i, steps)));
        canvas.FillRect(horizontal ? ui::Rect(bandStart, r.Top, bandEnd, r.Bottom)
                                   : ui::Rect(r.Left, bandStart, r.Right, bandEnd));
    }
}

void FillGradient(ui::TCanvas& canvas, ui::TColor from, ui::TColor to, TGradientDirection direction,
                  const ui::TRect& r, int steps)
{
    switch (direction) {
    case gdHorizontal: FillGradientBands(canvas, from, to, true, r, steps); break;
    case gdVertical: FillGradientBands(canvas, from, to, false, r, steps); break;
    case gdHorizontalInOut: {
        const int middle = r.Left + r.Width() / 2;
        FillGradientBands(canvas, from, to, true, ui::Rect(r.Left, r.Top, middle, r.Bottom), steps);
        FillGradientBands(canvas, to, from, true, ui::Rect(middle - 1, r.Top, r.Right, r.Bottom), steps);
        break;
    }
    case gdVerticalInOut: {
        const int middle = r.Top + r.Height() / 2;
        FillGradientBands(canvas, from, to, false, ui::Rect(r.Left, r.Top, r.Right, middle), steps);
        FillGradientBands(canvas, to, from, false, ui::Rect(r.Left, middle - 1, r.Right, r.Bottom), steps);
        break;
    }
    }
}

ui::TColor BlendColor(ui::TColor c1, ui::TColor c2, int percent)
{
    if (percent >= 100)
        return c1;
    if (percent < 1)
        return c2;
    const ui::TColor a = ui::ColorToRGB(c1), b = ui::ColorToRGB(c2);
    const double p = percent / 100.0;
    const auto channel = [p](int x, int y) { return int(std::nearbyint(p * x + (1 - p) * y)); };
    return ui::RGB(channel(ui::GetRValue(a), ui::GetRValue(b)), channel(ui::GetGValue(a), ui::GetGValue(b)),
                   channel(ui::GetBValue(a), ui::GetBValue(b)));
}

void Draw3DFrame(ui::TCanvas& canvas, const ui::TRect& r, bool raised, ui::TColor c1, ui::TColor c2)
{
    const int l = r.Left, t = r.Top, right = r.Right, b = r.Bottom;
    const auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    canvas.Pen().SetStyle(ui::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(raised ? c2 : c1);
    if (r.Height() > 2)
        line(l, t, l, b - 1);
    line(l, t, right - 1, t);
    line(right - 2, t, right - 2, b - 1);
    line(l, b - 2, right - 1, b - 2);
    canvas.Pen().SetColor(raised ? c1 : c2);
    line(l, b - 1, right, b - 1);
    line(right - 1, t, right - 1, b);
    line(l + 1, t + 1, l + 1, b - 2);
    line(l + 1, t + 1, right - 2, t + 1);
}

void MeasureText(ui::TCanvas& canvas, const ui::TFont& font, const std::string& text, int& width, int& height)
{
    canvas.Font().Assign(font);
    const ui::TPoint extent = canvas.TextExtent(text);
    width = extent.X;
    height = extent.Y;
}

ui::TArgb ColorToARGB(ui::TColor c)
{
    const ui::TColor rgb = ui::ColorToRGB(c);
    return 0xFF000000u | ui::TArgb(ui::GetRValue(rgb)) << 16 | ui::TArgb(ui::GetGValue(rgb)) << 8
           | ui::TArgb(ui::GetBValue(rgb));
}

void CreateRoundRectPath(ui::TGPPath& path, const ui::TRect& r, int radius)
{
    const float l = float(r.Left), t = float(r.Top), w = float(r.Width() - 1), h = float(r.Height() - 1);
    const float d = float(std::min({2 * radius, r.Width() - 1, r.Height() - 1}));
    if (d <= 0) {
        path.AddRectangle(l, t, w, h);
        return;
    }
    path.AddArc(l, t, d, d, 180, 90);
    path.AddArc(l + w - d, t, d, d, 270, 90);
    path.AddArc(l + w - d, t + h - d, d, d, 0, 90);
    path.AddArc(l, t + h - d, d, d, 90, 90);
    path.CloseFigure();
}

void CreatePointerPath(ui::TGPPath& path, const ui::TRect& r, bool vertical, int towards)
{
    const int l = r.Left, t = r.Top, right = r.Right - 1, b = r.Bottom - 1;
    if (towards == 0) {
        CreateRoundRectPath(path, r, 1);
        return;
    }
    // The point takes half the thumb's length along the track, at most a third of its depth.
    const int depth = std::max(1, std::min(vertical ? r.Height() / 2 : r.Width() / 2,
                                            (vertical ? r.Width() : r.Height()) / 3));
    ui::TPoint p[5];
    if (!vertical && towards > 0)
        p[0] = {l, t}, p[1] = {right, t}, p[2] = {right, b - depth}, p[3] = {(l + right) / 2, b}, p[4] = {l, b - depth};
    else if (!vertical)
        p[0] = {l, b}, p[1] = {l, t + depth}, p[2] = {(l + right) / 2, t}, p[3] = {right, t + depth}, p[4] = {right, b};
    else if (towards > 0)
        p[0] = {l, t}, p[1] = {right - depth, t}, p[2] = {right, (t + b) / 2}, p[3] = {right - depth, b}, p[4] = {l, b};
    else
        p[0] = {right, t}, p[1] = {l + depth, t}, p[2] = {l, (t + b) / 2}, p[3] = {l + depth, b}, p[4] = {right, b};
    path.AddPolygon(p, 5);
}

void DrawRoundRectPath(ui::TGraphics& graphics, const ui::TGPPath& path, ui::TColor colour)
{
    graphics.DrawPath(ui::TGPPen(ColorToARGB(colour), 1), path);
}

void FillGradientEllipse(ui::TGraphics& graphics, const ui::TRect& r, ui::TColor centre, ui::TColor surround)
{
    ui::TGPPath ellipse;
    ellipse.AddEllipse(float(r.Left), float(r.Top), float(r.Width()), float(r.Height()));
    ui::TGPPathGradientBrush brush(ellipse);
    brush.SetCenterColor(ColorToARGB(centre));
    brush.SetSurroundColor(ColorToARGB(surround));
    graphics.FillRectangle(brush, float(r.Left), float(r.Top), float(r.Width()), float(r.Height()));
}

void FillGradientRect(ui::TGraphics& graphics, const ui::TRect& r, ui::TColor from, ui::TColor to, TSkGradient kind)
{
    if (r.IsEmpty())
        return;
    if (kind == ggRadial) {
        FillGradientEllipse(graphics, r, from, to);
        return;
    }
    const ui::TRectF area{float(r.Left), float(r.Top), float(r.Width()), float(r.Height())};
    const ui::TGPLinearGradientBrush brush(area, ColorToARGB(from), ColorToARGB(to),
                                           kind == ggDiagonalForward ? ui::LinearGradientModeForwardDiagonal
                                                                     : ui::LinearGradientModeVertical);
    graphics.FillRectangle(brush, area.X, area.Y, area.Width, area.Height);
}

void FillBands(ui::TGraphics& graphics, const ui::TRect& r, ui::TColor from, ui::TColor to, TSkGradient kind,
               int steps)
{
    steps = std::max(steps, 1);
    const bool horizontal = kind == ggRadial || kind == ggDiagonalForward;
    const ui::TColor a = ui::ColorToRGB(from), b = ui::ColorToRGB(to);
    // Out from both sides: each half the whole gradient, meeting in the middle.
    const int halves = kind == ggDiagonalForward ? 2 : 1;
    const int extent = (horizontal ? r.Width() : r.Height()) / halves;
    const int start = horizontal ? r.Left : r.Top;
    for (int half = 0; half < halves; ++half)
        for (int i = 0; i < steps; ++i) {
            const int offset = int(std::nearbyint(double(i) * extent / steps));
            const int length = int(std::nearbyint(double(extent) / steps)) + 1;
            const int bandStart = half == 0 ? start + offset : start + 2 * extent - offset - length;
            const ui::TGPSolidBrush brush(ColorToARGB(ui::RGB(Mix(ui::GetRValue(a), ui::GetRValue(b), i, steps),
                                                              Mix(ui::GetGValue(a), ui::GetGValue(b), i, steps),
                                                              Mix(ui::GetBValue(a), ui::GetBValue(b), i, steps))));
            if (horizontal)
                graphics.FillRectangle(brush, float(bandStart), float(r.Top), float(length), float(r.Height()));
            else
                graphics.FillRectangle(brush, float(r.Left), float(bandStart), float(r.Width()), float(length));
        }
}

void DrawTrackGlassFace(ui::TGraphics& graphics, const ui::TRect& r, const ui::TGPPath& path,
                        const TFaceColors& colours, TSkGradient gradient, TSkGradient gradientMirror,
                        ui::TColor highlight)
{
    const int middle = r.Top + r.Height() / 2;
    graphics.SetClip(path);
    FillGradientRect(graphics, ui::Rect(r.Left, r.Top, r.Right, middle), colours.Color, colours.ColorTo, gradient);
    FillGradientRect(graphics, ui::Rect(r.Left, middle, r.Right, r.Bottom), colours.ColorMirror,
                     colours.ColorMirrorTo, gradientMirror);
    graphics.DrawLine(ui::TGPPen(ColorToARGB(highlight) & 0x80FFFFFF, 1), float(r.Left), float(middle) - 0.5f,
                      float(r.Right), float(middle) - 0.5f);
    graphics.ResetClip();
}

} // namespace SkTrackBar
