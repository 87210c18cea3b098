#pragma once
// TFrSpinButtons: two auto-repeating arrow buttons splitting the control in two, beside a stepped
// value edit. Every click of the up/right button (the first InitialDelay ms after the press, then
// every Delay ms while held, and once at the release over it) fires OnUpRightClick, of the
// down/left button OnDownLeftClick, with the spin control as Sender. A press never takes the focus
// from the edit being typed in.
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
    void SetDirection(TSpinDirection direction);
    TOrientation Orientation() const { return orientation_; }
    void SetOrientation(TOrientation orientation);
    bool Flat() const { return upRight_->Flat(); }
    void SetFlat(bool flat);
    uint16_t InitialDelay() const { return upRight_->InitialDelay(); }
    void SetInitialDelay(uint16_t ms);
    uint16_t Delay() const { return upRight_->Delay(); }
    void SetDelay(uint16_t ms);
    void SetBounds(int left, int top, int width, int height) override;

    TFrControlButton* UpRightButton() const { return upRight_; }
    TFrControlButton* DownLeftButton() const { return downLeft_; }

    ui::TNotifyEvent OnUpRightClick;
    ui::TNotifyEvent OnDownLeftClick;

protected:
    void Paint() override {}
    void ColorChanged() override;

private:
    TFrControlButton* CreateButton();
    void ButtonClick(ui::TObject* sender);
    void ApplyArrows();
    void AdjustSize(int width, int height);

    TFrControlButton* upRight_ = nullptr;
    TFrControlButton* downLeft_ = nullptr;
    TSpinDirection direction_ = sdUpDown;
    TOrientation orientation_ = orVertical;
};
