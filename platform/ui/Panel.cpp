#include "platform/ui/Panel.h"

#include <QWidget>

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
}

void TCustomPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    Invalidate();
}

// Draws one bevel of BevelWidth pixels on the edges of r and shrinks r to its inside.
void TCustomPanel::Bevel(TRect& r, TBevelCut cut)
{
    if (cut == bvNone)
        return;
    TCanvas& canvas = Canvas();
    const TColor topLeft = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < bevelWidth_; ++i) {
        canvas.Pen().SetColor(topLeft);
        canvas.MoveTo(r.Left, r.Bottom - 1);
        canvas.LineTo(r.Left, r.Top);
        canvas.LineTo(r.Right - 1, r.Top);
        canvas.Pen().SetColor(bottomRight);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
        canvas.LineTo(r.Left - 1, r.Bottom - 1);
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
}

void TCustomPanel::Paint()
{
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    Bevel(r, bevelOuter_);
    Bevel(r, bevelInner_);
    if (text_.empty())
        return;
    canvas.Font().Assign(Font());
    canvas.Brush().SetStyle(bsClear);
    canvas.DrawText(text_, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace ui
