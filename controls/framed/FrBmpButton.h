#pragma once
// TFrBmpButton: a push button whose face is the bitmap of its state (Up, Down while pressed,
// Disabled while disabled, Up when the state has none), with the caption over it. A click fires
// OnMouseDown at the press, then OnMouseUp and OnClick at the release over the button. Tag and
// Hint are data of the windows (the equaliser bypass button keeps its state "1" or "0" in Hint and
// changes its face by assigning Bitmaps().Up()). The button takes the size of its Up bitmap.
#include "controls/framed/FrButtonBitmaps.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Panel.h"

// Windowed and self-drawn; it sits on the platform's plain panel surface.
class TFrBmpButton : public ui::TCustomPanel, public ui::IFaceButton {
public:
    explicit TFrBmpButton(ui::TComponent* owner = nullptr);

    TFrButtonBitmaps& Bitmaps() { return bitmaps_; }
    // The face shown now.
    ui::TBitmap& Face();
    bool Pressed() const { return pressed_; }

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

private:
    void BitmapsChanged();
    TFrButtonBitmaps bitmaps_;
    bool pressed_ = false;
};
