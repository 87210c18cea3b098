#include "controls/skinned/SkGroupBox.h"

TSkGroupBox::TSkGroupBox(ui::TComponent* owner) : ui::TCustomGroupBox(owner) {}

void TSkGroupBox::SetBorderStyle(TSkBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    Invalidate();
}

void TSkGroupBox::SetBorderColor(ui::TColor color)
{
    if (color == borderColor_)
        return;
    borderColor_ = color;
    Invalidate();
}

void TSkGroupBox::Paint()
{
    ui::TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(borderColor_);
    const ui::TRect r = ClientRect();
    if (borderStyle_ != bsNone)
        canvas.FrameRect(r);
    if (borderStyle_ == bsDouble)
        canvas.FrameRect(ui::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2));
    if (!Caption().empty()) {
        canvas.Font().Assign(Font());
        canvas.Brush().SetColor(Color());
        canvas.TextOut(8, 0, Caption());
    }
}
