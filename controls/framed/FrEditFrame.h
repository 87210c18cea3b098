#pragma once
// TFrEditFrame: what the framed edit and the framed combo box share, a second base beside their
// platform class. The background colour follows the control's state (disabled, focused,
// read-only, otherwise the normal colour, which is the Color the user set); the frame has a
// normal and a hot look, the hot one only with FrameHotTrack while the control is focused or under
// the mouse; a frame controller can set all of it.
//
// The control calls TrackColor from its colour-changed handling, UpdateFrame on focus and mouse
// changes, LoadedFrame from Loaded and PaintFrame after its own painting.
#include "controls/framed/FrCommon.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Controls.h"

class TFrEditFrame : public IFrFrameControlled {
public:
    ~TFrEditFrame() override;

    ui::TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(ui::TColor v) { SetColorState(disabledColor_, v); }
    ui::TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(ui::TColor v) { SetColorState(focusColor_, v); }
    ui::TColor ReadOnlyColor() const { return readOnlyColor_; }
    void SetReadOnlyColor(ui::TColor v) { SetColorState(readOnlyColor_, v); }
    bool ReadOnlyColorOnFocus() const { return readOnlyColorOnFocus_; }
    void SetReadOnlyColorOnFocus(bool v) { SetColorState(readOnlyColorOnFocus_, v); }

    ui::TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(ui::TColor v) { SetFrameLook(frameColor_, v); }
    ui::TColor FrameHotColor() const { return frameHotColor_; }
    void SetFrameHotColor(ui::TColor v) { SetFrameLook(frameHotColor_, v); }
    TFrameStyle FrameHotStyle() const { return frameHotStyle_; }
    void SetFrameHotStyle(TFrameStyle v) { SetFrameLook(frameHotStyle_, v); }
    TSides FrameSides() const { return frameSides_; }
    void SetFrameSides(TSides v) { SetFrameLook(frameSides_, v); }
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle v) { SetFrameLook(frameStyle_, v); }
    bool FrameVisible() const { return frameVisible_; }
    void SetFrameVisible(bool v) { SetFrameLook(frameVisible_, v); }
    bool FrameHotTrack() const { return frameHotTrack_; }
    // True also shows the frame and, outside loading, puts it on all four sides.
    void SetFrameHotTrack(bool v);
    TFramingPreference FramingPreference() const { return framingPreference_; }
    // fpXPThemes leaves the frame to the theme while one is active.
    void SetFramingPreference(TFramingPreference v);

    TFrFrameController* FrameController() const { return frameController_; }
    void SetFrameController(TFrFrameController* controller);
    TFrFrameControllerNotifications FrameControllerNotifications() const override { return notifications_; }
    void SetFrameControllerNotifications(TFrFrameControllerNotifications v) { notifications_ = v; }

    // Puts the colour of the control's state into its Color (nothing while loading).
    virtual void UpdateColors();
    // Records a focus change (viaMouse False) or a mouse enter or leave (True), redraws what the
    // frame's look needs, then updates the colours.
    virtual void UpdateFrame(bool viaMouse, bool active);
    // Repaints the frame when the control is on screen.
    virtual void RepaintFrame();
    // True when a theme draws the control's border, so no frame is painted.
    virtual bool UseThemes() const;
    virtual bool GetReadOnly() const = 0;

    // The hot look is showing: FrameHotTrack while focused or under the mouse.
    bool FrameHot() const { return frameHotTrack_ && (hasFocus_ || mouseOver_); }
    bool HasFocusFlag() const { return hasFocus_; }
    bool MouseOverFlag() const { return mouseOver_; }

protected:
    explicit TFrEditFrame(ui::TControl& control);

    // The control's Color changed. A change that UpdateColors did not make is the user's (or the
    // parent's, with ParentColor): it becomes the normal colour, and a FocusColor that matched the
    // old normal colour moves along.
    void TrackColor();
    // After the control's properties are loaded.
    void LoadedFrame();
    // The frame over (0, 0, width, height), when visible and not themed; keepBorder leaves the
    // two-pixel ring in Color out (the control has painted that itself).
    void PaintFrame(ui::TCanvas& canvas, int width, int height, bool keepBorder);
    // The redraw UpdateFrame asks for: the frame, when its look can change.
    virtual void RedrawFrameState();
    // Takes the controller's value of a property this control has.
    void UpdateFrameControllerProperty(const TFrFrameController& controller,
                                       TFrFrameControllerProperty property) override;
    void FrameControllerGone() override { frameController_ = nullptr; }

private:
    template <class T>
    void SetColorState(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        UpdateColors();
    }
    template <class T>
    void SetFrameLook(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        RepaintFrame();
    }

    ui::TControl& control_;
    ui::TColor normalColor_ = ui::clWindow;
    ui::TColor disabledColor_ = ui::clBtnFace;
    ui::TColor focusColor_ = ui::clWindow;
    ui::TColor readOnlyColor_ = ui::clInfoBk;
    bool readOnlyColorOnFocus_ = false;
    ui::TColor frameColor_ = ui::clBtnShadow;
    ui::TColor frameHotColor_ = ui::clBtnShadow;
    TFrameStyle frameHotStyle_ = fsFlatBold;
    TSides frameSides_ = AllSides;
    TFrameStyle frameStyle_ = fsFlat;
    bool frameVisible_ = false;
    bool frameHotTrack_ = false;
    TFramingPreference framingPreference_ = fpXPThemes;
    TFrFrameController* frameController_ = nullptr;
    TFrFrameControllerNotifications notifications_ = AllFrameNotifications;
    bool updatingColors_ = false;
    bool hasFocus_ = false;
    bool mouseOver_ = false;
};
