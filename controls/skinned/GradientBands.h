#pragma once
// The stepped two-colour fill shared by the mark-up renderer and the panel's gradients: n bands
// (0 counts as 1), band i in from + round(i * difference / n) per channel, from
// round(i * extent / n) over trunc(extent / n) + 1 pixels along the gradient, never past the far
// edge, and across the whole rectangle. Each band is a rectangle with pen and brush in its colour.
#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

template <class Canvas>
void DrawGradientBands(Canvas& canvas, ui::TColor from, ui::TColor to, bool horizontal, const ui::TRect& r, int n)
{
    n = std::max(n, 1);
    from = ui::ColorToRGB(from);
    to = ui::ColorToRGB(to);
    const int dr = ui::GetRValue(to) - ui::GetRValue(from);
    const int dg = ui::GetGValue(to) - ui::GetGValue(from);
    const int db = ui::GetBValue(to) - ui::GetBValue(from);
    const int extent = horizontal ? r.Width() : r.Height();
    const int far = horizontal ? r.Right : r.Bottom;
    const int start = horizontal ? r.Left : r.Top;
    auto part = [n](int i, int d) { return int(std::nearbyint(double(i) * d / n)); };
    for (int i = 0; i < n; ++i) {
        const ui::TColor c = ui::RGB(ui::GetRValue(from) + part(i, dr), ui::GetGValue(from) + part(i, dg),
                                     ui::GetBValue(from) + part(i, db));
        const int a = start + part(i, extent);
        const int b = std::min(a + extent / n + 1, far);
        canvas.Pen().SetColor(c);
        canvas.Brush().SetColor(c);
        canvas.Rectangle(horizontal ? ui::Rect(a, r.Top, b, r.Bottom) : ui::Rect(r.Left, a, r.Right, b));
    }
}
