#include "controls/framed/FrSpinButtons.h"

TFrSpinButtons::TFrSpinButtons(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    SetBevelOuter(ui::bvNone);
    upRight_ = CreateButton();
    downLeft_ = CreateButton();
    ApplyArrows();
    SetBounds(Left(), Top(), 16, 25);
}

TFrControlButton* TFrSpinButtons::CreateButton()
{
    auto* button = new TFrControlButton(this);
    button->SetParent(this);
    button->SetRepeatClicks(true);
    button->SetColor(Color());
    button->OnClick = [this](ui::TObject* sender) { ButtonClick(sender); };
    return button;
}

void TFrSpinButtons::ButtonClick(ui::TObject* sender)
{
    const ui::TNotifyEvent& event = sender == upRight_ ? OnUpRightClick : OnDownLeftClick;
    if (event)
        event(this);
}

void TFrSpinButtons::ApplyArrows()
{
    upRight_->SetStyle(direction_ == sdUpDown ? cbsUp : cbsRight);
    downLeft_->SetStyle(direction_ == sdUpDown ? cbsDown : cbsLeft);
}

void TFrSpinButtons::SetDirection(TSpinDirection direction)
{
    if (direction == direction_)
        return;
    direction_ = direction;
    ApplyArrows();
}

void TFrSpinButtons::SetOrientation(TOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    const int width = orientation == orVertical ? Width() / 2 : Width() * 2;
    SetBounds(Left(), Top(), width, Height());
}

void TFrSpinButtons::SetFlat(bool flat)
{
    upRight_->SetFlat(flat);
    downLeft_->SetFlat(flat);
}

void TFrSpinButtons::SetInitialDelay(uint16_t ms)
{
    upRight_->SetInitialDelay(ms);
    downLeft_->SetInitialDelay(ms);
}

void TFrSpinButtons::SetDelay(uint16_t ms)
{
    upRight_->SetDelay(ms);
    downLeft_->SetDelay(ms);
}

void TFrSpinButtons::ColorChanged()
{
    ui::TCustomPanel::ColorChanged();
    if (upRight_) {
        upRight_->SetColor(Color());
        downLeft_->SetColor(Color());
    }
}

void TFrSpinButtons::SetBounds(int left, int top, int width, int height)
{
    ui::TCustomPanel::SetBounds(left, top, width, height);
    AdjustSize(width, height);
}

void TFrSpinButtons::AdjustSize(int width, int height)
{
    if (!upRight_ || !downLeft_)
        return;
    if (orientation_ == orVertical) {
        const int h = height / 2;
        upRight_->SetBounds(0, 0, width, h);
        downLeft_->SetBounds(0, h, width, height - h);
    } else {
        const int w = width / 2;
        upRight_->SetBounds(w, 0, width - w, height);
        downLeft_->SetBounds(0, 0, w, height);
    }
}
