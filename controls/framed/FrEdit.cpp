/*
 * Builds a framed one-line edit from the platform edit and TFrEditFrame, adding a button strip and
 * a cue text. Focus, mouse, enabled, read-only and colour events arrive as overrides that pass the
 * change to the frame base, which picks the background colour and redraws. UpdateButton decides
 * from the current flags whether the strip exists, so it has to run after the flag it depends on
 * has changed. Mouse and keyboard presses meet in PressButton.
 */
#include "controls/framed/FrEdit.h"

#include "controls/framed/FrPainters.h"
#include "platform/ui/FrameControl.h"
#include "platform/ui/InvalidateRect.h"
#include "platform/ui/PostTab.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/SystemVersion.h"
#include "platform/ui/Themes.h"

namespace {

constexpr char32_t EnterKey = 13;
// Function key codes are consecutive, so F4 lies three after F1.
constexpr uint16_t VK_F4 = ui::VK_F1 + 3;

bool IsWindows40()
{
    return ui::SystemVersion().Major == 4 && ui::SystemVersion().Minor == 0;
}

} // namespace

// The platform edit is the first base and so already constructed when the frame base binds its
// reference to it.
TFrCustomEdit::TFrCustomEdit(ui::TComponent* owner) : ui::TCustomEdit(owner), TFrEditFrame(static_cast<ui::TControl&>(*this))
{
}

void TFrCustomEdit::SetTextHint(const std::string& v)
{
    if (v == textHint_)
        return;
    textHint_ = v;
    // While loading the text is only stored; Loaded applies it once, together with the focus
    // option.
    if (!Loading())
        ApplyTextHint(textHint_);
}

void TFrCustomEdit::SetTextHintVisibleOnFocus(bool v)
{
    if (v == textHintVisibleOnFocus_)
        return;
    textHintVisibleOnFocus_ = v;
    if (!Loading())
        ApplyTextHint(textHint_);
}

void TFrCustomEdit::ApplyTextHint(const std::string& text)
{
    if (ui::ThemesEnabled())
        SetCueBanner(text, textHintVisibleOnFocus_);
}

void TFrCustomEdit::Loaded()
{
    ui::TCustomEdit::Loaded();
    LoadedFrame();
    ApplyTextHint(textHint_);
}

void TFrCustomEdit::PaintBorder(ui::TCanvas& canvas)
{
    // The order is the stacking: the frame goes over the platform's border, and the button over
    // both.
    ui::TCustomEdit::PaintBorder(canvas);
    PaintFrame(canvas, Width(), Height(), false);
    if (buttonShown_)
        DrawButton(canvas);
}

void TFrCustomEdit::FocusReceived()
{
    // UpdateButton reads the focus flag that UpdateFrame records, so with ButtonOnFocus the
    // reverse order would leave the button hidden.
    UpdateFrame(false, true);
    UpdateButton();
}

void TFrCustomEdit::FocusLost()
{
    // Cleared before UpdateFrame, because RedrawFrameState skips a shown button while this flag is
    // set.
    buttonPressed_ = false;
    SetButtonState(ebsNormal);
    UpdateFrame(false, false);
    UpdateButton();
}

void TFrCustomEdit::ReadOnlyChanged()
{
    UpdateButton();
    UpdateColors();
    RepaintFrame();
}

// ---- the embedded button ----

void TFrCustomEdit::SetButtonVisible(bool visible)
{
    buttonVisible_ = visible;
    UpdateButton();
}

void TFrCustomEdit::SetButtonOnFocus(bool onFocus)
{
    buttonOnFocus_ = onFocus;
    UpdateButton();
}

void TFrCustomEdit::SetFlatButton(bool flat)
{
    if (flat == flatButton_)
        return;
    flatButton_ = flat;
    Invalidate();
}

void TFrCustomEdit::SetButtonState(TFrEditButtonState state)
{
    if (state == buttonState_)
        return;
    buttonState_ = state;
    // Repaint rather than Invalidate: PressButton calls its handlers straight after this, and a
    // deferred paint would show the pressed look too late.
    if (buttonShown_)
        Repaint();
}

void TFrCustomEdit::UpdateButton()
{
    if (buttonVisible_ && !ReadOnly() && (!buttonOnFocus_ || HasFocusFlag()))
        ShowButton();
    else
        HideButton();
}

void TFrCustomEdit::ShowButton()
{
    if (buttonShown_)
        return;
    buttonShown_ = true;
    SetSideStrip(ui::VerticalScrollBarWidth(), ui::SystemRightToLeft());
    Invalidate();
}

void TFrCustomEdit::HideButton()
{
    if (!buttonShown_)
        return;
    buttonShown_ = false;
    SetSideStrip(0, false);
    Invalidate();
}

void TFrCustomEdit::DrawButton(ui::TCanvas& canvas)
{
    const ui::TRect r = ButtonRect();
    const bool pressed = buttonState_ == ebsPressed;
    if (!flatButton_) {
        ui::DrawFrameControl(canvas, r, ui::DFC_SCROLL,
                             ui::DFCS_SCROLLCOMBOBOX | (pressed ? ui::DFCS_PUSHED | ui::DFCS_FLAT : 0)
                                 | (Enabled() ? 0 : ui::DFCS_INACTIVE));
        return;
    }
    // Flat: the edit's ground, or a bevelled button face while the edit is focused or hovered.
    const bool face = HasFocusFlag() || MouseOverFlag();
    canvas.Brush().SetColor(face ? ui::clBtnFace : Color());
    canvas.FillRect(r);
    // Swapping the two bevel colours makes the face look sunken while pressed.
    if (face)
        DrawFrameSides(canvas, r, pressed ? ui::clBtnShadow : ui::clBtnHighlight,
                       pressed ? ui::clBtnHighlight : ui::clBtnShadow, AllSides);
    DrawDropDownArrow(canvas, r, 0, Enabled());
}

void TFrCustomEdit::PressButton()
{
    // buttonPressed_ holds back state redraws while the handlers run; buttonState_ is the look
    // that DrawButton paints. The pressed look lasts as long as the handlers do, not as long as
    // the mouse button is held.
    buttonPressed_ = true;
    SetButtonState(ebsPressed);
    if (OnButtonDown)
        OnButtonDown(this);
    if (OnButtonClick)
        OnButtonClick(this);
    SetButtonState(ebsNormal);
    buttonPressed_ = false;
}

void TFrCustomEdit::StripMouseDown(ui::TMouseButton button, bool)
{
    if (button != ui::mbLeft)
        return;
    if (!Focused())
        SetFocus();
    PressButton();
}

void TFrCustomEdit::StripMouseUp(ui::TMouseButton button)
{
    if (button != ui::mbLeft)
        return;
    buttonPressed_ = false;
    SetButtonState(ebsNormal);
}

void TFrCustomEdit::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    // The shift state must match exactly, so Alt+F4 is not taken and still reaches the base class.
    if (buttonShown_ && ((key == ui::VK_DOWN && shift == ui::ssAlt) || (key == VK_F4 && shift == 0))) {
        key = 0;
        PressButton();
        return;
    }
    ui::TCustomEdit::KeyDown(key, shift);
}

void TFrCustomEdit::RedrawFrameState()
{
    if (!buttonShown_) {
        TFrEditFrame::RedrawFrameState();
        return;
    }
    // A classic button looks the same focused or hovered, so without hot-tracking or themes there
    // is nothing to redraw.
    if ((!flatButton_ && !FrameHotTrack() && !UseThemes()) || buttonPressed_)
        return;
    if (FrameHotTrack()) {
        Invalidate();
        return;
    }
    // The strip with the two pixels beside it.
    const int w = ButtonRect().Width() + 2;
    // With a strip 17 wide in an edit 100 wide, w is 19 and the area runs from x = 81 to 100, or
    // from 0 to 19 under right-to-left reading.
    ui::InvalidateRect(this, ui::SystemRightToLeft() ? ui::Rect(0, 0, w, Height()) : ui::Rect(Width() - w, 0, Width(), Height()));
}

void TFrCustomEdit::EnabledChanged()
{
    ui::TCustomEdit::EnabledChanged();
    UpdateColors();
    RepaintFrame();
}

void TFrCustomEdit::ColorChanged()
{
    ui::TCustomEdit::ColorChanged();
    TrackColor();
}

void TFrCustomEdit::MouseEnter()
{
    ui::TCustomEdit::MouseEnter();
    UpdateFrame(true, true);
}

void TFrCustomEdit::MouseLeave()
{
    ui::TCustomEdit::MouseLeave();
    UpdateFrame(true, false);
}

void TFrCustomEdit::KeyPress(char32_t& key)
{
    if (tabOnEnter_ && key == EnterKey) {
        // The focus moves on as if Tab had been pressed; the Enter goes nowhere.
        key = 0;
        ui::PostTab(*this);
    } else if (Alignment() == ui::taRightJustify && IsWindows40() && key == EnterKey) {
        // Reached only without TabOnEnter: a right-aligned edit on Windows 4.0 drops Enter before
        // the base class sees it.
        key = 0;
    } else {
        ui::TCustomEdit::KeyPress(key);
    }
}
