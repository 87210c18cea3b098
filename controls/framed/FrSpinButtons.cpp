/*
 * Joins two repeating buttons into one spin control and reports their clicks as its own events.
 * The buttons are made in the constructor and wired by CreateButton, so mouse clicks and the arrow
 * keys both arrive in ButtonClick. A glyph change leads to GlyphChanged, which chooses between the
 * picture and a standard arrow. Size changes go through SetBounds to AdjustSize, which divides the
 * area between the two.
 */
#include "controls/framed/FrSpinButtons.h"

#include "platform/ui/Exceptions.h"

TFrSpinButtons::TFrSpinButtons(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    SetBevelOuter(ui::bvNone);
    // A press must never take the focus from the edit being typed in.
    SetTabStop(false);
    upRight_ = CreateButton();
    downLeft_ = CreateButton();
    // Done once both pointers are set, because GlyphChanged tells the buttons apart by comparing
    // with upRight_. The empty glyphs give them their standard arrows.
    ui::TBitmap empty;
    SetGlyphUpRight(empty);
    SetGlyphDownLeft(empty);
    SetBounds(Left(), Top(), 16, 25);
}

TFrControlButton* TFrSpinButtons::CreateButton()
{
    auto* button = new TFrControlButton(this);
    button->SetParent(this);
    button->OnClick = [this](ui::TObject* sender) { ButtonClick(sender); };
    button->OnMouseDown = [this](ui::TObject*, ui::TMouseButton b, ui::TShiftState, int, int) {
        ButtonMouseDown(b);
    };
    button->SetVisible(true);
    button->SetEnabled(true);
    button->SetRepeatClicks(true);
    button->SetColor(Color());
    button->Glyph().OnChange = [this, button](ui::TObject*) { GlyphChanged(button); };
    button->SetNumGlyphs(2);
    return button;
}

void TFrSpinButtons::ButtonClick(ui::TObject* sender)
{
    // The handler receives the spin as sender, not the inner button.
    const ui::TNotifyEvent& event = sender == upRight_ ? OnUpRightClick : OnDownLeftClick;
    if (event)
        event(this);
}

// Runs before the button takes the press: the focus goes to FocusControl or to the spin itself
// when either asks for it, and a focus move that its neighbour refuses cancels the press.
void TFrSpinButtons::ButtonMouseDown(ui::TMouseButton button)
{
    if (button != ui::mbLeft)
        return;
    // A FocusControl that cannot take the focus or is no tab stop is passed over, and the spin's
    // own TabStop decides.
    if (focusControl_ && focusControl_->CanFocus() && focusControl_->TabStop()) {
        if (!focusControl_->IsActiveControl() && !TakeFocus(*focusControl_))
            throw ui::EAbort();
    } else if (TabStop() && !IsActiveControl() && CanFocus() && !TakeFocus(*this)) {
        throw ui::EAbort();
    }
}

bool TFrSpinButtons::TakeFocus(ui::TWinControl& control)
{
    control.SetFocus();
    // Asked after the call, since SetFocus itself does not tell whether the focus really arrived.
    return control.IsActiveControl();
}

void TFrSpinButtons::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    // Up and Down keep their buttons whatever the direction or orientation. Click is called
    // directly, so the focus handling of a mouse press does not run.
    if (key == ui::VK_UP)
        upRight_->Click();
    else if (key == ui::VK_DOWN)
        downLeft_->Click();
    ui::TCustomPanel::KeyDown(key, shift);
}

// ---- glyphs ----

void TFrSpinButtons::SetGlyphUpRight(ui::TBitmap& glyph)
{
    upRight_->SetGlyph(glyph);
}

void TFrSpinButtons::SetGlyphDownLeft(ui::TBitmap& glyph)
{
    downLeft_->SetGlyph(glyph);
}

// An empty glyph shows the standard arrow of the direction, any other is drawn instead.
void TFrSpinButtons::GlyphChanged(TFrControlButton* button)
{
    if (!button->Glyph().Empty()) {
        button->SetStyle(cbsNone);
    } else if (button == upRight_) {
        button->SetStyle(direction_ == sdUpDown ? cbsUp : cbsRight);
    } else {
        button->SetStyle(direction_ == sdUpDown ? cbsDown : cbsLeft);
    }
}

void TFrSpinButtons::SetDirection(TSpinDirection direction)
{
    // Must be stored before the glyphs are reset, as GlyphChanged reads it to choose the arrows.
    // The reset also discards custom glyphs.
    direction_ = direction;
    ui::TBitmap empty;
    SetGlyphUpRight(empty);
    SetGlyphDownLeft(empty);
    Invalidate();
}

// ---- the two buttons' shared properties ----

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
    // A colour change can come before the constructor has made the buttons.
    if (upRight_) {
        upRight_->SetColor(Color());
        downLeft_->SetColor(Color());
    }
}

void TFrSpinButtons::EnabledChanged()
{
    upRight_->SetEnabled(Enabled());
    downLeft_->SetEnabled(Enabled());
}

void TFrSpinButtons::SetFocusControl(ui::TWinControl* control)
{
    // The old control's notification is withdrawn before the new one is asked for, so setting the
    // same control again leaves it registered.
    if (focusControl_)
        RemoveFreeNotification(focusControl_);
    focusControl_ = control;
    if (control)
        FreeNotification(control);
}

void TFrSpinButtons::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TCustomPanel::Notification(component, operation);
    // Clears the pointer when the control is destroyed, so that a later press does not use it.
    if (operation == ui::opRemove && component == focusControl_)
        focusControl_ = nullptr;
}

// ---- size ----

void TFrSpinButtons::SetOrientation(TOrientation orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    // Doubles or halves the width and keeps the height: 16 by 25 becomes 32 by 25 and back.
    // orientation_ is already stored, because SetBounds lays out the buttons by it. While loading,
    // the width is left as it is.
    if (!Loading())
        SetBounds(Left(), Top(), orientation == orVertical ? Width() / 2 : Width() * 2, Height());
    Invalidate();
}

void TFrSpinButtons::Loaded()
{
    ui::TCustomPanel::Loaded();
    // AdjustSize does nothing during loading, so the buttons get their places here.
    AdjustSize(Width(), Height());
}

void TFrSpinButtons::SetBounds(int left, int top, int width, int height)
{
    ui::TCustomPanel::SetBounds(left, top, width, height);
    AdjustSize(width, height);
}

void TFrSpinButtons::AdjustSize(int width, int height)
{
    if (!upRight_ || !downLeft_ || Loading())
        return;
    if (orientation_ == orVertical) {
        // The second button takes the remainder, so an odd size leaves no gap: a height of 25
        // gives 12 above and 13 below.
        const int h = height / 2;
        upRight_->SetBounds(0, 0, width, h);
        downLeft_->SetBounds(0, h, width, height - h);
    } else {
        // Side by side, upRight_ is the right one and takes the odd pixel: a width of 33 gives 16
        // on the left and 17 on the right.
        const int w = width / 2;
        upRight_->SetBounds(w, 0, width - w, height);
        downLeft_->SetBounds(0, 0, w, height);
    }
}
