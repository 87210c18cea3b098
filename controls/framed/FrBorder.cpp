/*
 * Draws a bevelled frame and works out the room left inside it, both from the one border_ record,
 * so painting and layout agree once a setter has stored its field.
 */
#include "controls/framed/FrBorder.h"

TFrBorder::TFrBorder(ui::TComponent* owner) : ui::TGraphicControl(owner)
{
    AttachSurface(false);
    border_.outer = fsGroove;
    SetCaption("");
    SetBounds(Left(), Top(), 50, 50);
}

void TFrBorder::SetFlatColor(ui::TColor v)
{
    if (v == border_.flatColor)
        return;
    border_.flatColor = v;
    Invalidate();
}

void TFrBorder::SetFlatColorAdjustment(int v)
{
    if (v == border_.flatColorAdjustment)
        return;
    border_.flatColorAdjustment = v;
    Invalidate();
}

void TFrBorder::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    if (p == fcpColor)
        SetColor(c.Color());
    else if (p == fcpParentColor)
        SetParentColor(c.ParentColor());
}

ui::TRect TFrBorder::GetInteriorRect(ui::TRect r) const
{
    const int b = border_.borderWidth;
    // The band comes off all four sides, the styles off the chosen ones. With r = (0, 0, 50, 50),
    // b = 3, d = 4 and just sdLeft set, the result is (7, 3, 47, 47).
    r = ui::Rect(r.Left + b, r.Top + b, r.Right - b, r.Bottom - b);
    const int d = FrameStyleWidth(border_.outer, border_.bevelWidth) + FrameStyleWidth(border_.inner, border_.bevelWidth);
    const TSides s = border_.sides;
    r = ui::Rect(r.Left + (HasSide(s, sdLeft) ? d : 0), r.Top + (HasSide(s, sdTop) ? d : 0),
                 r.Right - (HasSide(s, sdRight) ? d : 0), r.Bottom - (HasSide(s, sdBottom) ? d : 0));
    return r.Right < r.Left || r.Bottom < r.Top ? ui::TRect{} : r;
}

void TFrBorder::PaintBorder()
{
    // Without a parent the control's own colour stands in.
    const ui::TColor parent = Parent() ? Parent()->Color() : Color();
    DrawFrameBorder(Canvas(), ClientRect(), border_, BackgroundColor(), parent, !opaque_);
}

void TFrBorder::Paint()
{
    PaintBorder();
}
