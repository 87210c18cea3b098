#include "controls/skinned/SkGlassButton.h"

TSkGlassButton::TSkGlassButton(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    SetBevelOuter(ui::bvNone);
    Font().SetColor(ui::clWhite);
}

void TSkGlassButton::SetDown(bool down)
{
    if (down == down_ || (down && style_ == tasButton))
        return;
    down_ = down;
    Invalidate();
}

void TSkGlassButton::SetBackColor(ui::TColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    Invalidate();
}

void TSkGlassButton::SetGlowColor(ui::TColor color)
{
    if (color == glowColor_)
        return;
    glowColor_ = color;
    Invalidate();
}

void TSkGlassButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    ui::TCustomPanel::MouseDown(button, shift, x, y);
}

void TSkGlassButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft && pressed_) {
        pressed_ = false;
        // A check button toggles before the click that follows a release inside.
        if (style_ == tasCheck && x >= 0 && y >= 0 && x < Width() && y < Height())
            down_ = !down_;
        Invalidate();
    }
    ui::TCustomPanel::MouseUp(button, shift, x, y);
}

void TSkGlassButton::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    canvas.Brush().SetColor(backColor_);
    canvas.FillRect(r);
    if (down_ || pressed_) {
        canvas.Brush().SetColor(glowColor_);
        canvas.FillRect(ui::Rect(r.Left, r.Top + r.Height() / 2, r.Right, r.Bottom));
    }
    canvas.Brush().SetColor(ui::clGray);
    canvas.FrameRect(r);
    ui::TRect text = r;
    canvas.Font().Assign(Font());
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.DrawText(Caption(), text, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
}
