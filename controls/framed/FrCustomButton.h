#pragma once
// TFrCustomButton: the framed library's self-drawn windowed button. It keeps the press (a left
// press that took the focus, drawn pressed while the pointer stays over the button, the click
// operation at a release over it), the mouse-over state, the theme switch and the caption painter
// with its text styles. Painting and what a click does belong to the descendants; the platform's
// own click at a release never runs.
#include "controls/framed/FrCommon.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SetLook.h"

#include <string>

class TFrCustomButton : public ui::TCustomControl {
public:
    TAlignmentVertical AlignmentVertical() const { return alignmentVertical_; }
    void SetAlignmentVertical(TAlignmentVertical value) { Set(alignmentVertical_, value); }
    bool HotTrack() const { return hotTrack_; }
    virtual void SetHotTrack(bool value) { Set(hotTrack_, value); }
    // Read when painting; setting them repaints nothing.
    ui::TColor HotTrackColor() const { return hotTrackColor_; }
    void SetHotTrackColor(ui::TColor value) { hotTrackColor_ = value; }
    TFrHotTrackColorType HotTrackColorType() const { return hotTrackColorType_; }
    void SetHotTrackColorType(TFrHotTrackColorType value) { hotTrackColorType_ = value; }
    ui::TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(ui::TColor value) { Set(highlightColor_, value); }
    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle value) { Set(textStyle_, value); }
    // Leaves out the shadow pass of tsRaised and tsRecessed.
    bool LightTextStyle() const { return lightTextStyle_; }
    void SetLightTextStyle(bool value) { Set(lightTextStyle_, value); }
    ui::TColor TextHighlightColor() const { return textHighlightColor_; }
    void SetTextHighlightColor(ui::TColor value) { Set(textHighlightColor_, value); }
    ui::TColor TextShadowColor() const { return textShadowColor_; }
    void SetTextShadowColor(ui::TColor value) { Set(textShadowColor_, value); }
    int TextShadowDepth() const { return textShadowDepth_; }
    void SetTextShadowDepth(int value) { Set(textShadowDepth_, value); }
    bool ThemeAware() const { return themeAware_; }
    void SetThemeAware(bool value) { Set(themeAware_, value); }
    // The parent's picture shows around the face (BackgroundPainter).
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { Set(transparent_, value); }

    // Drawn pressed: a left press on the button that took the focus, while the pointer stays over it.
    bool Pressed() const { return pressed_; }
    bool MouseOver() const { return mouseOver_; }
    // ThemeAware and the theme service draws themed parts.
    virtual bool UseThemes() const;
    // The two colours of the hot look, from HotTrackColor by HotTrackColorType: htctActual the
    // colour and white blended with it; htctComplement the opposite hue, darkened, and itself.
    void HotColors(ui::TColor& color1, ui::TColor& color2) const;

protected:
    explicit TFrCustomButton(ui::TComponent* owner);

    // Paints what shows around the face of a transparent button, before Paint.
    virtual void BackgroundPainter(ui::TCanvas& canvas) { (void)canvas; }
    // The pressed or tracking state changed.
    virtual void StateChanged() {}
    // What the mouse-over look covers.
    virtual ui::TRect HotArea() const { return ClientRect(); }
    // The caption in r by flags (DT_LEFT, DT_CENTER or DT_RIGHT and the like), placed vertically
    // by AlignmentVertical and drawn in the text style.
    virtual void DrawCaption(ui::TCanvas& canvas, ui::TRect r, unsigned flags);
    // A completed press: what the button does when clicked.
    virtual void ButtonClick() = 0;

    void SetPressed(bool pressed) { pressed_ = pressed; }

    void EraseBackground() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoEnter() override;
    void DoExit() override;
    void EnabledChanged() override;
    void TextChanged() override { Invalidate(); }
    bool ClicksNatively() const override { return true; }

    template <class T>
    void Set(T& field, T value)
    {
        ui::SetLook(*this, field, value);
    }

private:
    bool Inside(int x, int y) const { return x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight(); }
    void TextPass(ui::TCanvas& canvas, ui::TRect r, unsigned flags, ui::TColor color, int dx, int dy);

    TAlignmentVertical alignmentVertical_ = avCenter;
    bool hotTrack_ = false;
    ui::TColor hotTrackColor_ = 0x149BF0;
    TFrHotTrackColorType hotTrackColorType_ = htctActual;
    ui::TColor highlightColor_ = ui::clHighlight;
    TTextStyle textStyle_ = tsNormal;
    bool lightTextStyle_ = false;
    ui::TColor textHighlightColor_ = ui::clBtnHighlight;
    ui::TColor textShadowColor_ = ui::clBtnShadow;
    int textShadowDepth_ = 2;
    bool themeAware_ = true;
    bool transparent_ = false;
    bool tracking_ = false;
    bool pressed_ = false;
    bool mouseOver_ = false;
};
