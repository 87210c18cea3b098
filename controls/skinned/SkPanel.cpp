#include "controls/skinned/SkPanel.h"

TSkPanel::TSkPanel(ui::TComponent* owner) : ui::TCustomPanel(owner) {}

void TSkPanel::SetBorderColor(ui::TColor color)
{
    if (color == borderColor_)
        return;
    borderColor_ = color;
    Invalidate();
}

void TSkPanel::Paint()
{
    ui::TCustomPanel::Paint();
    if (borderColor_ == ui::clNone)
        return;
    ui::TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(borderColor_);
    canvas.FrameRect(ClientRect());
}
