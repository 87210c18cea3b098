#include "controls/framed/FrLabel.h"

TFrLabel::TFrLabel(ui::TComponent* owner) : ui::TCustomLabel(owner) {}

void TFrLabel::SetBorderWidth(int width)
{
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    Invalidate();
}

void TFrLabel::SetBorderColor(ui::TColor color)
{
    if (color == borderColor_)
        return;
    borderColor_ = color;
    Invalidate();
}

void TFrLabel::Paint()
{
    ui::TCustomLabel::Paint();
    ui::TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(borderColor_);
    ui::TRect r = ClientRect();
    for (int i = 0; i < borderWidth_ && !r.IsEmpty(); ++i) {
        canvas.FrameRect(r);
        r = ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
}
