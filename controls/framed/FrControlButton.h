#pragma once
// TFrControlButton: a small windowless button showing a glyph or one of five standard marks (an
// arrow to the left, up, right or down, or a drop-down arrow); one half of a spin-button pair.
// It holds the mouse capture from a left press to the release and clicks itself: at the release
// over the button, and with RepeatClicks also InitialDelay ms after the press and then every Delay
// ms while it is drawn down and still holds the capture, wherever the mouse is.
#include "controls/framed/FrCommon.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Controls.h"

#include <cstdint>
#include <memory>

namespace ui {
class TTimer;
}

enum TFrControlButtonStyle { cbsNone, cbsLeft, cbsUp, cbsRight, cbsDown, cbsDropDown };

class TFrControlButton : public ui::TGraphicControl {
public:
    explicit TFrControlButton(ui::TComponent* owner = nullptr);
    ~TFrControlButton() override;

    TFrControlButtonStyle Style() const { return style_; }
    void SetStyle(TFrControlButtonStyle style);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // Side by side images: the first normal, the second disabled, the third down. A new glyph
    // whose width is a multiple of its height sets NumGlyphs to that quotient (1 above 4).
    ui::TBitmap& Glyph() { return glyph_; }
    void SetGlyph(ui::TBitmap& glyph) { glyph_.Assign(glyph); }
    int NumGlyphs() const { return numGlyphs_; }
    // Kept to 1 .. 4: the glyph's width is divided by it.
    void SetNumGlyphs(int count);
    bool RepeatClicks() const { return repeatClicks_; }
    void SetRepeatClicks(bool on) { repeatClicks_ = on; }
    uint16_t InitialDelay() const { return initialDelay_; }
    void SetInitialDelay(uint16_t ms) { initialDelay_ = ms; }
    uint16_t Delay() const { return delay_; }
    void SetDelay(uint16_t ms) { delay_ = ms; }
    // Drawn pressed: from a left press until the release.
    bool Down() const { return down_; }

    // The glyph changed in place; the glyph's own change notice calls it until replaced.
    void GlyphChanged();

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // Its clicks are its own (the release over it and the repeat), never the platform's.
    bool ClicksNatively() const override { return true; }

private:
    bool Idle() const;
    ui::TRect DrawFrame(ui::TCanvas& canvas, ui::TRect r);
    void DrawArrowButton(ui::TCanvas& canvas, const ui::TRect& r, bool dropDown);
    void DrawGlyph(ui::TCanvas& canvas, const ui::TRect& r);
    void RepeatTick();
    void StopRepeat();

    bool down_ = false;
    bool tracking_ = false;
    bool flat_ = false;
    bool mouseInside_ = false;
    ui::TBitmap glyph_;
    int numGlyphs_ = 1;
    bool repeatClicks_ = false;
    std::unique_ptr<ui::TTimer> repeatTimer_;
    uint16_t initialDelay_ = 400;
    uint16_t delay_ = 100;
    TFrControlButtonStyle style_ = cbsNone;
};
