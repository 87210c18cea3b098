/*
 * Draws a panel from the outside in: outer bevel, border, inner bevel, then the caption in what is
 * left. Children are inset by the same widths, so changing one of them both repaints and realigns.
 */
#include "platform/ui/Panel.h"

#include <QWidget>
#include <algorithm>

#include "platform/ui/Frame3D.h"

namespace ui {

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner)
{
    auto* w = new QWidget;
    w->setFocusPolicy(Qt::NoFocus);
    Attach(w);
}

void TCustomPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    Invalidate();
    Realign();
}

void TCustomPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    Invalidate();
    Realign();
}

void TCustomPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    Invalidate();
    Realign();
}

void TCustomPanel::SetBorderWidth(int width)
{
    borderWidth_ = std::max(width, 0);
    Invalidate();
    Realign();
}

void TCustomPanel::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    Invalidate();
}

// A bevel set to bvNone takes no room: with a raised outer bevel of width 1, no inner bevel and a
// border of 3, the inset is 3 + 1 + 0 = 4 pixels on each side.
void TCustomPanel::AdjustClientRect(TRect& rect)
{
    // Aligned children sit inside the border and the bevels.
    const int inset = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0)
                      + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    rect.Left += inset;
    rect.Top += inset;
    rect.Right -= inset;
    rect.Bottom -= inset;
}

// Draws one bevel of BevelWidth pixels on the edges of r and shrinks r to its inside.
void TCustomPanel::Bevel(TRect& r, TBevelCut cut)
{
    if (cut == bvNone)
        return;
    const TColor shadow = clBtnShadow, light = clBtnHighlight;
    // Lowered is raised with the two colours swapped.
    Frame3D(Canvas(), r, cut == bvRaised ? light : shadow, cut == bvRaised ? shadow : light, bevelWidth_);
}

void TCustomPanel::Paint()
{
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    Bevel(r, bevelOuter_);
    Frame3D(canvas, r, Color(), Color(), borderWidth_);
    Bevel(r, bevelInner_);
    if (text_.empty())
        return;
    canvas.Font().Assign(Font());
    // The clear brush lets the panel's colour show behind the caption.
    canvas.Brush().SetStyle(bsClear);
    canvas.DrawText(text_, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace ui
