#include "controls/framed/FrBmpButton.h"

TFrBmpButton::TFrBmpButton(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    SetBevelOuter(ui::bvNone);
    bitmaps_.OnChange = [this] { BitmapsChanged(); };
}

void TFrBmpButton::BitmapsChanged()
{
    ui::TBitmap& up = bitmaps_.Up();
    if (!up.Empty())
        SetBounds(Left(), Top(), up.Width(), up.Height());
    Invalidate();
}

ui::TBitmap& TFrBmpButton::Face()
{
    if (!Enabled() && !bitmaps_.Disabled().Empty())
        return bitmaps_.Disabled();
    if (pressed_ && !bitmaps_.Down().Empty())
        return bitmaps_.Down();
    return bitmaps_.Up();
}

void TFrBmpButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    ui::TCustomPanel::MouseDown(button, shift, x, y);
}

void TFrBmpButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft) {
        pressed_ = false;
        Invalidate();
    }
    ui::TCustomPanel::MouseUp(button, shift, x, y);
}

void TFrBmpButton::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    ui::TBitmap& face = Face();
    if (face.Empty()) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(r);
        canvas.Brush().SetColor(pressed_ ? ui::clBtnShadow : ui::clBtnText);
        canvas.FrameRect(r);
    } else {
        face.SetTransparent(true);
        face.SetTransparentColor(bitmaps_.TransparentColor());
        canvas.Draw(0, 0, face);
    }
    if (Caption().empty())
        return;
    ui::TRect text = r;
    if (pressed_)
        text = ui::Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
    canvas.Font().Assign(Font());
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.DrawText(Caption(), text, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
}
