#pragma once
// TFrSpinButtons: two auto-repeating arrow buttons splitting the control in two, beside a stepped
// value edit. Every click of the up/right button (the first InitialDelay ms after the press, then
// every Delay ms while held, and once at the release over it) fires OnUpRightClick, of the
// down/left button OnDownLeftClick, with the spin control as Sender. Up and Down keys click while
// the spin has the focus. A press takes the focus only for FocusControl or a spin with TabStop.
#include "controls/framed/FrCommon.h"
#include "controls/framed/FrControlButton.h"
#include "platform/ui/Panel.h"

#include <cstdint>

enum TSpinDirection { sdUpDown, sdLeftRight };

// Windowed and self-drawn; it sits on the platform's plain panel surface.
class TFrSpinButtons : public ui::TCustomPanel {
public:
    explicit TFrSpinButtons(ui::TComponent* owner = nullptr);

    TSpinDirection Direction() const { return direction_; }
    // Clears both custom glyphs: the arrows of the new direction show.
    void SetDirection(TSpinDirection direction);
    TOrientation Orientation() const { return orientation_; }
    // Halves the width going vertical, doubles it going horizontal.
    void SetOrientation(TOrientation orientation);
    bool Flat() const { return upRight_->Flat(); }
    void SetFlat(bool flat);
    uint16_t InitialDelay() const { return upRight_->InitialDelay(); }
    void SetInitialDelay(uint16_t ms);
    uint16_t Delay() const { return upRight_->Delay(); }
    void SetDelay(uint16_t ms);
    // A non-empty glyph replaces the button's arrow; an empty one brings the arrow back.
    ui::TBitmap& GlyphUpRight() { return upRight_->Glyph(); }
    void SetGlyphUpRight(ui::TBitmap& glyph);
    ui::TBitmap& GlyphDownLeft() { return downLeft_->Glyph(); }
    void SetGlyphDownLeft(ui::TBitmap& glyph);
    int NumGlyphsUpRight() const { return upRight_->NumGlyphs(); }
    void SetNumGlyphsUpRight(int count) { upRight_->SetNumGlyphs(count); }
    int NumGlyphsDownLeft() const { return downLeft_->NumGlyphs(); }
    void SetNumGlyphsDownLeft(int count) { downLeft_->SetNumGlyphs(count); }
    // The control a press gives the focus to; forgotten when it is destroyed.
    ui::TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(ui::TWinControl* control);
    void SetBounds(int left, int top, int width, int height) override;

    TFrControlButton* UpRightButton() const { return upRight_; }
    TFrControlButton* DownLeftButton() const { return downLeft_; }

    ui::TNotifyEvent OnUpRightClick;
    ui::TNotifyEvent OnDownLeftClick;

protected:
    void Paint() override {}
    // Enabled and Color reach both buttons.
    void ColorChanged() override;
    void EnabledChanged() override;
    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    // Up and Down click; Left and Right reach KeyDown too.
    bool UsesKey(uint16_t key) const override { return ui::IsArrowKey(key); }
    void Loaded() override;
    void Notification(ui::TComponent* component, ui::TOperation operation) override;

private:
    TFrControlButton* CreateButton();
    void ButtonClick(ui::TObject* sender);
    void ButtonMouseDown(ui::TMouseButton button);
    void GlyphChanged(TFrControlButton* button);
    void AdjustSize(int width, int height);
    bool TakeFocus(ui::TWinControl& control);

    TFrControlButton* upRight_ = nullptr;
    TFrControlButton* downLeft_ = nullptr;
    TSpinDirection direction_ = sdUpDown;
    TOrientation orientation_ = orVertical;
    ui::TWinControl* focusControl_ = nullptr;
};
