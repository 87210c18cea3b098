#pragma once
// TFrControlButton: a small windowless button showing an arrow mark, one half of a spin-button
// pair. A click fires OnClick at the release over the button. With RepeatClicks, holding the left
// button also clicks InitialDelay ms after the press and then every Delay ms while the mouse stays
// over it.
#include "platform/ui/PaintBox.h"

#include <cstdint>
#include <memory>

namespace ui {
class TTimer;
}

enum TFrControlButtonStyle { cbsNone, cbsLeft, cbsUp, cbsRight, cbsDown, cbsDropDown };

// Windowless and self-drawn; it sits on the paint box, the platform's plain drawing surface.
class TFrControlButton : public ui::TPaintBox {
public:
    explicit TFrControlButton(ui::TComponent* owner = nullptr);
    ~TFrControlButton() override;

    TFrControlButtonStyle Style() const { return style_; }
    void SetStyle(TFrControlButtonStyle style);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool RepeatClicks() const { return repeatClicks_; }
    void SetRepeatClicks(bool on) { repeatClicks_ = on; }
    uint16_t InitialDelay() const { return initialDelay_; }
    void SetInitialDelay(uint16_t ms) { initialDelay_ = ms; }
    uint16_t Delay() const { return delay_; }
    void SetDelay(uint16_t ms) { delay_ = ms; }
    // Drawn pressed: the left button is held and the mouse is over the button.
    bool Pressed() const { return pressed_; }

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

private:
    bool Inside(int x, int y) const;
    void SetPressed(bool pressed);
    void RepeatTick();
    void StopRepeat();

    TFrControlButtonStyle style_ = cbsNone;
    bool flat_ = false;
    bool repeatClicks_ = false;
    uint16_t initialDelay_ = 400;
    uint16_t delay_ = 100;
    bool tracking_ = false;
    bool pressed_ = false;
    std::unique_ptr<ui::TTimer> repeatTimer_;
};
