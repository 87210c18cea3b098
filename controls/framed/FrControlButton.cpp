#include "controls/framed/FrControlButton.h"

#include "platform/ui/Timer.h"

#include <array>

TFrControlButton::TFrControlButton(ui::TComponent* owner) : ui::TPaintBox(owner) {}

TFrControlButton::~TFrControlButton() = default;

void TFrControlButton::SetStyle(TFrControlButtonStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Invalidate();
}

void TFrControlButton::SetFlat(bool flat)
{
    if (flat == flat_)
        return;
    flat_ = flat;
    Invalidate();
}

bool TFrControlButton::Inside(int x, int y) const
{
    return x >= 0 && y >= 0 && x < Width() && y < Height();
}

void TFrControlButton::SetPressed(bool pressed)
{
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    Invalidate();
}

void TFrControlButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft && Enabled()) {
        tracking_ = true;
        SetPressed(true);
        if (repeatClicks_) {
            if (!repeatTimer_) {
                repeatTimer_ = std::make_unique<ui::TTimer>();
                repeatTimer_->OnTimer = [this](ui::TObject*) { RepeatTick(); };
            }
            repeatTimer_->SetEnabled(false);
            repeatTimer_->SetInterval(initialDelay_);
            repeatTimer_->SetEnabled(true);
        }
    }
    ui::TPaintBox::MouseDown(button, shift, x, y);
}

void TFrControlButton::MouseMove(ui::TShiftState shift, int x, int y)
{
    if (tracking_)
        SetPressed(Inside(x, y));
    ui::TPaintBox::MouseMove(shift, x, y);
}

void TFrControlButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    if (button == ui::mbLeft) {
        tracking_ = false;
        StopRepeat();
        SetPressed(false);
    }
    // The final click follows from the platform: a release over the button is a click.
    ui::TPaintBox::MouseUp(button, shift, x, y);
}

void TFrControlButton::RepeatTick()
{
    repeatTimer_->SetInterval(delay_);
    if (pressed_)
        Click();
}

void TFrControlButton::StopRepeat()
{
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
}

void TFrControlButton::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
    if (!flat_ || pressed_) {
        canvas.Pen().SetColor(pressed_ ? ui::clBtnShadow : ui::clBtnHighlight);
        canvas.MoveTo(r.Left, r.Bottom - 1);
        canvas.LineTo(r.Left, r.Top);
        canvas.LineTo(r.Right - 1, r.Top);
        canvas.Pen().SetColor(pressed_ ? ui::clBtnHighlight : ui::clBtnShadow);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
        canvas.LineTo(r.Left, r.Bottom - 1);
    }
    // A small filled triangle pointing the button's way.
    const int cx = r.Width() / 2 + (pressed_ ? 1 : 0);
    const int cy = r.Height() / 2 + (pressed_ ? 1 : 0);
    const int s = 3;
    std::array<ui::TPoint, 3> arrow;
    switch (style_) {
    case cbsUp: arrow = {{{cx - s, cy + 1}, {cx + s, cy + 1}, {cx, cy - s + 1}}}; break;
    case cbsDown:
    case cbsDropDown: arrow = {{{cx - s, cy - 1}, {cx + s, cy - 1}, {cx, cy + s - 1}}}; break;
    case cbsLeft: arrow = {{{cx + 1, cy - s}, {cx + 1, cy + s}, {cx - s + 1, cy}}}; break;
    case cbsRight: arrow = {{{cx - 1, cy - s}, {cx - 1, cy + s}, {cx + s - 1, cy}}}; break;
    case cbsNone: return;
    }
    const ui::TColor mark = Enabled() ? ui::clBtnText : ui::clGrayText;
    canvas.Pen().SetColor(mark);
    canvas.Brush().SetColor(mark);
    canvas.Polygon(arrow.data(), static_cast<int>(arrow.size()));
}
