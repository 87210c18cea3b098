/*
 * Nests rings from the outside in: each pass draws on the current edge and then pulls r in by one
 * pixel per side, so a following call continues inside it.
 */
#include "platform/ui/Frame3D.h"

namespace ui {

void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width)
{
    canvas.Pen().SetWidth(1);
    for (int i = 0; i < width; ++i) {
        canvas.Pen().SetColor(topColor);
        canvas.MoveTo(r.Left, r.Bottom - 1);
        canvas.LineTo(r.Left, r.Top);
        canvas.LineTo(r.Right - 1, r.Top);
        canvas.Pen().SetColor(bottomColor);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
        canvas.LineTo(r.Left - 1, r.Bottom - 1);
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
}

} // namespace ui
