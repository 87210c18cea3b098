/*
 * Holds the pane's properties and links it to two outside drivers: the blinking list, through
 * WantsBlinkState and BlinkStateChanged, and a frame controller, through
 * UpdateFrameControllerProperty. Setters that need no further work pass their field to the Set
 * template; those that also recompute a width, a colour or the opacity have bodies of their own.
 * Painting only reads the resulting fields.
 */
#pragma once
// TFrCustomStatusPane: a framed, windowless pane with one line of text that can blink in step
// with the other blinking controls and can size itself to its text.
#include "controls/framed/FrBlinkingList.h"
#include "controls/framed/FrCommon.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SetLook.h"

#include <cstdint>

class TFrCustomStatusPane : public ui::TGraphicControl, public IFrBlinking, public TFrFrameControllerClient {
public:
    explicit TFrCustomStatusPane(ui::TComponent* owner = nullptr);
    ~TFrCustomStatusPane() override;

    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment v) { Set(alignment_, v); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    int WidthWithoutText() const { return widthWithoutText_; }
    void SetWidthWithoutText(int v);
    bool Blinking() const { return blinking_; }
    void SetBlinking(bool v);
    ui::TColor BlinkColor() const { return blinkColor_; }
    void SetBlinkColor(ui::TColor v) { Set(blinkColor_, v); }
    // The intervals live in the blinking list, not in the pane, so a value set through one pane
    // also holds for the other controls on that list.
    uint16_t BlinkIntervalOn() const { return AcquireBlinkingList().IntervalOn(); }
    void SetBlinkIntervalOn(uint16_t ms) { AcquireBlinkingList().SetIntervalOn(ms); }
    uint16_t BlinkIntervalOff() const { return AcquireBlinkingList().IntervalOff(); }
    void SetBlinkIntervalOff(uint16_t ms) { AcquireBlinkingList().SetIntervalOff(ms); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v) { Set(borderWidth_, v); }
    int TextMargin() const { return textMargin_; }
    void SetTextMargin(int v);
    bool ParentFillColor() const { return parentFillColor_; }
    void SetParentFillColor(bool v);
    ui::TColor FillColor() const { return fillColor_; }
    void SetFillColor(ui::TColor v);
    ui::TColor FlatColor() const { return flatColor_; }
    void SetFlatColor(ui::TColor v) { Set(flatColor_, v); }
    int FlatColorAdjustment() const { return flatColorAdjustment_; }
    void SetFlatColorAdjustment(int v) { Set(flatColorAdjustment_, v); }
    TFrameStyleEx FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyleEx v) { Set(frameStyle_, v); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool IsTransparent() const override { return transparent_; }

    // The client rectangle less the frame and BorderWidth.
    ui::TRect ContentRect() const;

    // A pane stays on the list for its whole life; this answer, not adding or removing it, tells
    // whether it takes part.
    bool WantsBlinkState() override { return blinking_; }
    void BlinkStateChanged(bool on) override;
    // A frame controller sets Color, ParentColor and FrameStyle.
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override;

protected:
    void Loaded() override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void DrawFrameAndBackground();
    void DrawPaneText();

    // T is deduced from both arguments, so the field and the value must have exactly the same
    // type.
    template <class T>
    void Set(T& field, T value)
    {
        ui::SetLook(*this, field, value);
    }

private:
    void AdjustWidth();
    ui::TAlignment alignment_ = ui::taLeftJustify;
    bool autoSize_ = false;
    // The width AutoSize gives a pane with an empty caption.
    int widthWithoutText_ = 40;
    ui::TColor blinkColor_ = ui::clHighlight;
    bool blinking_ = false;
    // The font's colour, kept apart so that the text can return to it after a blink.
    ui::TColor normalTextColor_;
    // The colour DrawPaneText uses for an enabled pane: blinkColor_ in the on phase, otherwise
    // normalTextColor_.
    ui::TColor textColor_;
    // Pixels left free outside the frame on each side.
    int borderWidth_ = 1;
    int textMargin_ = 2;
    // While true, fillColor_ follows the pane's own Color, which need not be that of the parent
    // control.
    bool parentFillColor_ = true;
    ui::TColor fillColor_;
    ui::TColor flatColor_ = ui::clBtnShadow;
    // Applied through AdjustColor each time the fsFlat frame is drawn; flatColor_ itself stays as
    // it was set.
    int flatColorAdjustment_ = 30;
    TFrameStyleEx frameStyle_ = fsFlat;
    bool transparent_ = true;
};
