/*
 * Couples a label's text settings to its size, its colours and two outside sources of change, the
 * blinking list and the frame controller. Simple look properties go through Set and border
 * measurements through SetExtent, which also refits the label; setters with side effects are
 * written out in the source file. Rotation and angle depend on each other, so neither should be
 * assigned without regard to the other. The colour that reaches the screen is paintColor_, which
 * the font, the blink phases and, through the font, the mouse all feed.
 */
#pragma once
// TFrLabel: a caption with a framed border, raised, recessed or shadowed text, text turned by an
// angle or laid along a curve, blinking in step with the other blinking controls, a fly-by colour
// while the mouse is over it and an ellipsis when the caption does not fit.
#include "controls/framed/FrBlinkingList.h"
#include "controls/framed/FrCommon.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Label.h"
#include "platform/ui/SetLook.h"

#include <cstdint>
#include <functional>

// roFlat turns the caption as one straight line, while roCurve places and turns each character by
// itself.
enum TRotation : uint8_t { roNone, roFlat, roCurve };
// Where the centre of the ellipse lies for roCurve: cpCenter gives a full ellipse inside the
// label, an edge half of one and a corner a quarter.
enum TCenterPoint : uint8_t { cpUpperLeft, cpUpperCenter, cpUpperRight, cpLeftCenter, cpCenter, cpRightCenter,
                              cpLowerLeft, cpLowerCenter, cpLowerRight };
// ccAtEnd cuts the end of the text; ccWithinPath shortens the middle of a path and keeps its last
// part. Both work through DrawText flags, which are used only for text with roNone.
enum TFrCondenseCaption : uint8_t { ccNone, ccAtEnd, ccWithinPath };

class TFrLabel : public ui::TCustomLabel, public IFrBlinking, public IFrFrameControlled {
public:
    explicit TFrLabel(ui::TComponent* owner = nullptr);
    ~TFrLabel() override;

    // Degrees, kept in 0 .. 359; an angle on a plain label turns it flat-rotated.
    int Angle() const { return angle_; }
    void SetAngle(int v);
    TRotation Rotation() const { return rotation_; }
    void SetRotation(TRotation v);  // roNone and roFlat reset Angle
    TCenterPoint CenterPoint() const { return centerPoint_; }
    // Has no effect on flat text, and choosing roFlat sets it back to cpCenter.
    void SetCenterPoint(TCenterPoint v) { Set(centerPoint_, v); }
    TTextStyle TextStyle() const { return textStyle_; }
    void SetTextStyle(TTextStyle v) { Set(textStyle_, v); }
    bool LightTextStyle() const { return lightTextStyle_; }
    void SetLightTextStyle(bool v) { Set(lightTextStyle_, v); }
    ui::TColor HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(ui::TColor v) { Set(highlightColor_, v); }
    ui::TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(ui::TColor v) { Set(shadowColor_, v); }
    int ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(int v) { Set(shadowDepth_, v); }
    int TextMargin() const { return textMargin_; }
    void SetTextMargin(int v) { Set(textMargin_, v); }
    TFrCondenseCaption CondenseCaption() const { return condenseCaption_; }
    // Any value but ccNone also turns AutoSize off, and going back to ccNone does not turn it on
    // again.
    void SetCondenseCaption(TFrCondenseCaption v);
    bool Blinking() const { return blinking_; }
    void SetBlinking(bool v);
    ui::TColor BlinkColor() const { return blinkColor_; }
    // paintColor_ takes the new colour when the next "on" phase begins, not at once.
    void SetBlinkColor(ui::TColor v) { Set(blinkColor_, v); }
    // Shared by every blinking control.
    uint16_t BlinkIntervalOn() const { return AcquireBlinkingList().IntervalOn(); }
    void SetBlinkIntervalOn(uint16_t ms) { AcquireBlinkingList().SetIntervalOn(ms); }
    uint16_t BlinkIntervalOff() const { return AcquireBlinkingList().IntervalOff(); }
    void SetBlinkIntervalOff(uint16_t ms) { AcquireBlinkingList().SetIntervalOff(ms); }
    bool FlyByEnabled() const { return flyByEnabled_; }
    void SetFlyByEnabled(bool v);
    ui::TColor FlyByColor() const { return flyByColor_; }
    // Read when the mouse enters, so a change during a stay shows from the next one.
    void SetFlyByColor(ui::TColor v) { Set(flyByColor_, v); }

    TFrameStyleEx BorderOuter() const { return border_.outer; }
    void SetBorderOuter(TFrameStyleEx v) { SetExtent(border_.outer, v); }
    TFrameStyleEx BorderInner() const { return border_.inner; }
    void SetBorderInner(TFrameStyleEx v) { SetExtent(border_.inner, v); }
    TSides BorderSides() const { return border_.sides; }
    void SetBorderSides(TSides v) { SetExtent(border_.sides, v); }
    int BorderWidth() const { return border_.borderWidth; }
    void SetBorderWidth(int v) { SetExtent(border_.borderWidth, v); }
    int BevelWidth() const { return border_.bevelWidth; }
    void SetBevelWidth(int v) { SetExtent(border_.bevelWidth, v); }
    ui::TColor BorderColor() const { return border_.borderColor; }
    void SetBorderColor(ui::TColor v) { Set(border_.borderColor, v); }
    ui::TColor BorderHighlight() const { return border_.borderHighlight; }
    void SetBorderHighlight(ui::TColor v) { Set(border_.borderHighlight, v); }
    ui::TColor BorderShadow() const { return border_.borderShadow; }
    void SetBorderShadow(ui::TColor v) { Set(border_.borderShadow, v); }
    ui::TColor FlatColor() const { return border_.flatColor; }
    void SetFlatColor(ui::TColor v) { Set(border_.flatColor, v); }
    int FlatColorAdjustment() const { return border_.flatColorAdjustment; }
    void SetFlatColorAdjustment(int v) { Set(border_.flatColorAdjustment, v); }

    TFrFrameController* FrameController() const { return frameController_; }
    void SetFrameController(TFrFrameController* controller);
    TFrFrameControllerNotifications FrameControllerNotifications() const override { return notifications_; }
    void SetFrameControllerNotifications(TFrFrameControllerNotifications v) { notifications_ = v; }

    // r less the border (with the BorderWidth band when asked).
    ui::TRect GetInteriorRect(ui::TRect r, bool withBorderWidth) const;
    // A text size grown by exactly what the border, margin, shadow and rotation take.
    ui::TRect AddBorderExtents(ui::TRect size) const;

    bool WantsBlinkState() override { return blinking_; }
    void BlinkStateChanged(bool on) override;
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override;
    // Forgets the controller, so that the destructor does not call RemoveControl on one that is
    // gone.
    void FrameControllerGone() override { frameController_ = nullptr; }

protected:
    void Loaded() override;
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    // Does nothing unless AutoSize is on, loading is over and the label has a widget to be sized
    // in.
    void AdjustBounds() override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    // Field and value must have exactly the same type, as T is deduced from both.
    template <class T>
    void Set(T& field, T value)
    {
        ui::SetLook(*this, field, value);
    }
    // The field is stored first because AdjustBounds measures with it. The repaint is asked for
    // separately, since without AutoSize the bounds stay put while the interior still changes.
    template <class T>
    void SetExtent(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        AdjustBounds();
        Invalidate();
    }
    // Used for both measuring and drawing, so that lines break in the same places in each.
    unsigned TextDrawFlags() const;
    ui::TPoint CentrePoint() const;
    void UseVerdanaUnlessTrueType();
    // The text style's passes, then the caption in the paint colour, through draw (colour, dx, dy).
    void StylePasses(const std::function<void(ui::TColor, int, int)>& draw, int shadow, int last) const;
    void FlatText(ui::TCanvas& canvas);
    void CurvedText(ui::TCanvas& canvas);

    // 0 .. 359, counter-clockwise. For a curve it is the place of the first character, counted
    // from the top. FontChanged sets it to 0 when the font is not TrueType.
    int angle_ = 0;
    TRotation rotation_ = roNone;
    TCenterPoint centerPoint_ = cpCenter;
    TTextStyle textStyle_ = tsNormal;
    bool lightTextStyle_ = false;
    ui::TColor highlightColor_ = ui::clBtnHighlight;
    ui::TColor shadowColor_ = ui::clBtnShadow;
    // In pixels; turned text puts half of it on either side of its centre.
    int shadowDepth_ = 2;
    // Kept free on all four sides of flat text; the curve does not use it.
    int textMargin_ = 0;
    TFrCondenseCaption condenseCaption_ = ccNone;
    bool blinking_ = false;
    ui::TColor blinkColor_ = ui::clHighlight;
    bool flyByEnabled_ = false;
    ui::TColor flyByColor_ = ui::clHighlight;
    bool flyBySaved_ = false;  // a colour saved during the mouse's current stay
    // Means something only while flyBySaved_ is true.
    ui::TColor flyBySavedColor_ = ui::clBlack;
    // The colour of the "off" phase and of a label that does not blink. It has no default here:
    // the constructor takes it from the font.
    ui::TColor savedFontColor_;
    // The colour of the caption's own pass in StylePasses, on top of any shadow or highlight; a
    // disabled label is drawn without it.
    ui::TColor paintColor_;
    TFrameBorderStyle border_;
    // Not owned, and null when the label has no controller.
    TFrFrameController* frameController_ = nullptr;
    TFrFrameControllerNotifications notifications_ = AllFrameNotifications;
};
