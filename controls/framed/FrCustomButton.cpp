/*
 * Follows a left press from focus to release and draws the caption in its text styles. tracking_
 * says that a press is under way, pressed_ that the button is drawn down: MouseDown sets both,
 * MouseMove switches only pressed_ as the pointer crosses the edge, and MouseUp or MouseCancel
 * clears both. Each of these changes is reported through StateChanged, and a release inside also
 * calls ButtonClick. DrawCaption measures and places the text, then lays it down in one or more
 * TextPass calls.
 */
#include "controls/framed/FrCustomButton.h"

#include "platform/ui/InvalidateRect.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Themes.h"

TFrCustomButton::TFrCustomButton(ui::TComponent* owner) : ui::TCustomControl(owner)
{
    CreateSurface();
    // The press takes the focus itself, and only for the left button.
    SetClickFocus(false);
    SetTabStop(true);
    SetBounds(Left(), Top(), 115, 17);
}

bool TFrCustomButton::UseThemes() const
{
    return themeAware_ && ui::ThemesEnabled();
}

void TFrCustomButton::HotColors(ui::TColor& color1, ui::TColor& color2) const
{
    if (hotTrackColorType_ == htctActual) {
        color1 = hotTrackColor_;
        // 190 of 255 parts are white, so a black hotTrackColor_ would give a grey of about 190 per
        // channel.
        color2 = BlendColors(ui::clWhite, hotTrackColor_, 190);
    } else {
        color2 = OppositeHueColor(hotTrackColor_, 180);
        color1 = DarkerColor(color2, 30);
    }
}

void TFrCustomButton::EraseBackground()
{
    if (transparent_)
        BackgroundPainter(Canvas());
}

// ---- the press ----

void TFrCustomButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseDown(button, shift, x, y);
    if (button != ui::mbLeft || !Enabled())
        return;
    SetFocus();
    // A focus that did not come (an OnExit elsewhere took it back) cancels the press. In a window
    // not active yet the focus comes with the activation, after this press.
    if (!IsActiveControl())
        return;
    pressed_ = true;
    tracking_ = true;
    StateChanged();
}

void TFrCustomButton::MouseMove(ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseMove(shift, x, y);
    // Only a crossing of the edge gets past this test, so StateChanged is not called for each
    // move. tracking_ stays set outside, which lets the pointer come back and press the button
    // again.
    if (!tracking_ || Inside(x, y) == pressed_)
        return;
    pressed_ = !pressed_;
    StateChanged();
}

void TFrCustomButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseUp(button, shift, x, y);
    if (button != ui::mbLeft || !tracking_)
        return;
    // Both flags are down before ButtonClick, which may therefore set the pressed look itself
    // through SetPressed. StateChanged comes last and so reports the release together with
    // whatever the click changed.
    tracking_ = false;
    pressed_ = false;
    if (Inside(x, y))
        ButtonClick();
    StateChanged();
}

void TFrCustomButton::MouseCancel(ui::TMouseButton button)
{
    ui::TCustomControl::MouseCancel(button);
    if (button != ui::mbLeft || !tracking_)
        return;
    tracking_ = pressed_ = false;
    StateChanged();
}

// ---- hover, focus, state ----

void TFrCustomButton::MouseEnter()
{
    mouseOver_ = true;
    ui::TCustomControl::MouseEnter();
    // Without hot tracking or themes only the flag changes and no repaint is asked for.
    if (hotTrack_ || UseThemes())
        ui::InvalidateRect(this, HotArea());
}

void TFrCustomButton::MouseLeave()
{
    mouseOver_ = false;
    ui::TCustomControl::MouseLeave();
    if (hotTrack_ || UseThemes())
        ui::InvalidateRect(this, HotArea());
}

void TFrCustomButton::DoEnter()
{
    ui::TCustomControl::DoEnter();
    Invalidate();
}

void TFrCustomButton::DoExit()
{
    ui::TCustomControl::DoExit();
    Invalidate();
}

// The platform moves the focus off a control that is disabled.
void TFrCustomButton::EnabledChanged()
{
    ui::TCustomControl::EnabledChanged();
    Invalidate();
}

// ---- caption ----

void TFrCustomButton::TextPass(ui::TCanvas& canvas, ui::TRect r, unsigned flags, ui::TColor color, int dx, int dy)
{
    r = ui::Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
    canvas.Font().SetColor(color);
    canvas.DrawText(Caption(), r, flags);
}

void TFrCustomButton::DrawCaption(ui::TCanvas& canvas, ui::TRect r, unsigned flags)
{
    // A clear brush lets the passes lie over one another; a solid one would fill behind the text
    // and hide the pass below.
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.Font().Assign(Font());
    // DT_CALCRECT overwrites its rectangle, so a copy is measured and r keeps the full width for
    // the horizontal alignment.
    ui::TRect measured = r;
    canvas.DrawText(Caption(), measured,
                    ui::DT_CALCRECT | ui::DT_EXPANDTABS | ui::DT_WORDBREAK | ui::DT_VCENTER | ui::DT_CENTER);
    const int height = measured.Height();
    // For r from 0 to 40 and a text 14 high, the top becomes 0, 13 or 25 for top, centre and
    // bottom. A centred text taller than r sticks out above and below it.
    switch (alignmentVertical_) {
    case avTop: break;
    case avCenter: r.Top = (r.Top + r.Bottom - height) / 2; break;
    case avBottom: r.Top = r.Bottom - height - 1; break;
    }
    r.Bottom = r.Top + height;
    if (ui::SystemRightToLeft())
        flags |= ui::DT_RTLREADING;

    if (!Enabled()) {
        // Grey text would vanish on a face of nearly the same grey, so a darker colour takes over
        // there.
        const ui::TColor gray = ColorsSimilar(Color(), ui::clGrayText) ? ui::cl3DDkShadow : ui::clGrayText;
        TextPass(canvas, r, flags, gray, 0, 0);
    } else {
        const bool right = (flags & ui::DT_RIGHT) != 0;
        switch (textStyle_) {
        case tsNormal: break;
        case tsRaised:
            if (!lightTextStyle_)
                TextPass(canvas, r, flags, textShadowColor_, 1, 1);
            TextPass(canvas, r, flags, textHighlightColor_, -1, -1);
            break;
        case tsRecessed:
            TextPass(canvas, r, flags, textHighlightColor_, 1, 1);
            if (!lightTextStyle_)
                TextPass(canvas, r, flags, textShadowColor_, -1, -1);
            break;
        case tsShadow:
            // At depth 2 a left-aligned text stays at (0, 0) with its shadow at (2, 2). A
            // right-aligned one moves to (-2, 0) with the shadow at (0, 2): the same distance, but
            // nothing is pushed past the right edge.
            TextPass(canvas, r, flags, textShadowColor_, right ? 0 : textShadowDepth_, textShadowDepth_);
            break;
        }
        // A right-aligned caption keeps room for a shadow whatever the style.
        TextPass(canvas, r, flags, Font().Color(), right ? -textShadowDepth_ : 0, 0);
    }
    canvas.Brush().SetStyle(ui::bsSolid);
}
