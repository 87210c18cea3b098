#pragma once
// TSkGlassButton: the glass push or toggle button (mute, phase, bypass, window buttons). OnClick
// fires after a left-button release inside the button; a tasCheck button toggles Down just before.
// Down set by code fires nothing; a tasButton button stays up. Tag and Hint are data of the
// windows (a number of their own, the caption in the other language).
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Panel.h"

enum TSkToolButtonStyle { tasButton, tasCheck };

// Windowed and self-drawn; it sits on the platform's plain panel surface.
class TSkGlassButton : public ui::TCustomPanel, public ui::ISwitchButton {
public:
    explicit TSkGlassButton(ui::TComponent* owner = nullptr);

    bool Down() const override { return down_; }
    void SetDown(bool down) override;
    TSkToolButtonStyle Style() const { return style_; }
    void SetStyle(TSkToolButtonStyle style) { style_ = style; }
    // The face colour, and the glow that rises from the bottom while the button is down or pressed.
    ui::TColor BackColor() const { return backColor_; }
    void SetBackColor(ui::TColor color);
    ui::TColor GlowColor() const { return glowColor_; }
    void SetGlowColor(ui::TColor color);
    bool Pressed() const { return pressed_; }

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

private:
    bool down_ = false;
    bool pressed_ = false;
    TSkToolButtonStyle style_ = tasButton;
    ui::TColor backColor_ = ui::clBlack;
    ui::TColor glowColor_ = ui::RGB(141, 189, 255);
};
