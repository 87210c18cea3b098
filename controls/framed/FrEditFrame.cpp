/*
 * Keeps the colour and frame state of a control it refers to but does not own. Focus and mouse
 * changes enter through UpdateFrame, which stores a flag, asks for a redraw and then sets the
 * control's Color from its state. That assignment can come back through TrackColor, and
 * updatingColors_ tells it apart from a colour set from outside.
 */
#include "controls/framed/FrEditFrame.h"

#include "platform/ui/Themes.h"

TFrEditFrame::TFrEditFrame(ui::TControl& control) : control_(control) {}

TFrEditFrame::~TFrEditFrame()
{
    // Deregisters, so the controller keeps no pointer to a destroyed control.
    if (frameController_)
        frameController_->RemoveControl(this);
}

void TFrEditFrame::SetFrameHotTrack(bool v)
{
    if (v == frameHotTrack_)
        return;
    frameHotTrack_ = v;
    if (v) {
        frameVisible_ = true;
        // During loading the sides stay as they are, so a loaded FrameSides value is not
        // overwritten. Turning hot-tracking off leaves the frame visible.
        if (!control_.Loading())
            frameSides_ = AllSides;
    }
    RepaintFrame();
}

void TFrEditFrame::SetFramingPreference(TFramingPreference v)
{
    if (v == framingPreference_)
        return;
    framingPreference_ = v;
    if (v == fpCustomFraming)
        RepaintFrame();
}

void TFrEditFrame::SetFrameController(TFrFrameController* controller)
{
    ChangeFrameController(frameController_, controller, this);
}

void TFrEditFrame::UpdateColors()
{
    if (control_.Loading())
        return;
    // Disabled wins over focused, and focused over read-only. A focused read-only control
    // therefore shows the focus colour unless ReadOnlyColorOnFocus is set.
    ui::TColor color = normalColor_;
    if (!control_.Enabled())
        color = disabledColor_;
    else if (hasFocus_)
        color = GetReadOnly() && readOnlyColorOnFocus_ ? readOnlyColor_ : focusColor_;
    else if (GetReadOnly())
        color = readOnlyColor_;
    // Without this flag TrackColor would take a state colour, such as the disabled one, for the
    // new normal colour.
    updatingColors_ = true;
    control_.SetColor(color);
    updatingColors_ = false;
}

void TFrEditFrame::UpdateFrame(bool viaMouse, bool active)
{
    (viaMouse ? mouseOver_ : hasFocus_) = active;
    RedrawFrameState();
    UpdateColors();
}

void TFrEditFrame::RedrawFrameState()
{
    if (frameHotTrack_)
        RepaintFrame();
}

void TFrEditFrame::RepaintFrame()
{
    RedrawFrameIfVisible(control_);
}

bool TFrEditFrame::UseThemes() const
{
    return framingPreference_ == fpXPThemes && ui::ThemesEnabled();
}

void TFrEditFrame::TrackColor()
{
    if (!updatingColors_) {
        // Compared before normalColor_ is overwritten. If both are white and Color becomes yellow,
        // both turn yellow; a blue focus colour would stay blue.
        if (focusColor_ == normalColor_)
            focusColor_ = control_.Color();
        normalColor_ = control_.Color();
    }
    if (frameVisible_ && !UseThemes())
        RepaintFrame();
}

void TFrEditFrame::LoadedFrame()
{
    // The colour setters had no effect on Color while loading, so it is worked out here from the
    // loaded values.
    UpdateColors();
    UpdateFrame(false, false);
}

void TFrEditFrame::PaintFrame(ui::TCanvas& canvas, int width, int height, bool keepBorder)
{
    if (!frameVisible_ || UseThemes())
        return;
    const bool hot = FrameHot();
    DrawEditFrame(canvas, width, height, keepBorder, frameSides_, hot ? frameHotColor_ : frameColor_,
                  control_.Color(), hot ? frameHotStyle_ : frameStyle_);
}

void TFrEditFrame::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    switch (p) {
    // Set with updatingColors_ clear, so a control that reports the change to TrackColor gets it
    // as its normal colour.
    case fcpColor: control_.SetColor(c.Color()); break;
    case fcpFocusColor: SetFocusColor(c.FocusColor()); break;
    case fcpDisabledColor: SetDisabledColor(c.DisabledColor()); break;
    case fcpReadOnlyColor: SetReadOnlyColor(c.ReadOnlyColor()); break;
    case fcpReadOnlyColorOnFocus: SetReadOnlyColorOnFocus(c.ReadOnlyColorOnFocus()); break;
    case fcpFrameColor: SetFrameColor(c.FrameColor()); break;
    case fcpFrameHotColor: SetFrameHotColor(c.FrameHotColor()); break;
    case fcpFrameHotTrack: SetFrameHotTrack(c.FrameHotTrack()); break;
    case fcpFrameHotStyle: SetFrameHotStyle(c.FrameHotStyle()); break;
    case fcpFrameSides: SetFrameSides(c.FrameSides()); break;
    case fcpFrameStyle: SetFrameStyle(c.FrameStyle()); break;
    case fcpFrameVisible: SetFrameVisible(c.FrameVisible()); break;
    case fcpFramingPreference: SetFramingPreference(c.FramingPreference()); break;
    default: break;  // the properties of other controls
    }
}
