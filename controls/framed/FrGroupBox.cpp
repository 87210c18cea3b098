#include "controls/framed/FrGroupBox.h"

TFrGroupBox::TFrGroupBox(ui::TComponent* owner) : ui::TCustomGroupBox(owner) {}

void TFrGroupBox::SetGroupStyle(TFrGroupStyle style)
{
    if (style == groupStyle_)
        return;
    groupStyle_ = style;
    Invalidate();
}

void TFrGroupBox::SetFlatColor(ui::TColor color)
{
    if (color == flatColor_)
        return;
    flatColor_ = color;
    Invalidate();
}

void TFrGroupBox::Paint()
{
    ui::TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    const bool captioned = !Caption().empty();
    const int top = captioned ? canvas.TextHeight("0") / 2 : 0;
    canvas.Brush().SetColor(flatColor_);
    canvas.FrameRect(ui::Rect(0, top, ClientWidth(), ClientHeight()));
    if (!captioned)
        return;
    canvas.Brush().SetColor(Color());
    canvas.TextOut(8, 0, Caption());
}
