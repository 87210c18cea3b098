/*
 * Turns a left press into one click or a run of them and paints the button in its up, down, hover
 * and disabled looks. MouseDown sets down_ and tracking_ and, with repeatClicks_, starts the timer
 * whose ticks call Click. MouseUp clears both, clicks when the pointer is inside and stops the
 * timer; MouseCancel does the same without a click. Paint lets DrawFrame draw the border and fill
 * the face, then puts a glyph or an arrow into the rectangle it returns.
 */
#include "controls/framed/FrControlButton.h"

#include "controls/framed/FrGrafx.h"
#include "controls/framed/FrPainters.h"
#include "platform/ui/MouseCapture.h"
#include "platform/ui/Timer.h"

#include <algorithm>

TFrControlButton::TFrControlButton(ui::TComponent* owner) : ui::TGraphicControl(owner)
{
    AttachSurface(false);
    SetBounds(0, 0, 17, 21);
    SetColor(ui::clBtnFace);
    glyph_.OnChange = [this](ui::TObject*) { GlyphChanged(); };
}

// Defined here and not in the header, where TTimer is only declared: the unique_ptr needs the
// complete type to delete it.
TFrControlButton::~TFrControlButton() = default;

void TFrControlButton::SetStyle(TFrControlButtonStyle style)
{
    style_ = style;
    Invalidate();
}

void TFrControlButton::SetFlat(bool flat)
{
    flat_ = flat;
    Repaint();
}

void TFrControlButton::SetNumGlyphs(int count)
{
    // A later change of the glyph can overwrite this count (see GlyphChanged), so set it after the
    // glyph.
    numGlyphs_ = std::clamp(count, 1, 4);
    Invalidate();
}

void TFrControlButton::GlyphChanged()
{
    const int w = glyph_.Width();
    const int h = glyph_.Height();
    // A 32 x 16 glyph gives 2 images, an 80 x 16 one gives 5 and so falls back to 1. At 24 x 16
    // the width is no multiple and the old count stays. The test of h also keeps the remainder
    // from dividing by zero.
    if (h > 0 && w % h == 0)
        numGlyphs_ = w / h > 4 ? 1 : std::max(1, w / h);
    Invalidate();
}

// ---- press, repeat and release ----

void TFrControlButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TGraphicControl::MouseDown(button, shift, x, y);
    if (button == ui::mbLeft && Enabled()) {
        if (!down_) {
            down_ = true;
            Invalidate();
        }
        tracking_ = true;
    }
    if (repeatClicks_) {
        if (!repeatTimer_) {
            repeatTimer_ = std::make_unique<ui::TTimer>();
            repeatTimer_->OnTimer = [this](ui::TObject*) { RepeatTick(); };
        }
        // The last repeat left the interval at delay_, so the timer is stopped and started afresh
        // with the long first wait.
        repeatTimer_->SetEnabled(false);
        repeatTimer_->SetInterval(initialDelay_);
        repeatTimer_->SetEnabled(true);
    }
}

void TFrControlButton::RepeatTick()
{
    repeatTimer_->SetInterval(delay_);
    // Such a tick is only skipped: the timer runs on until StopRepeat.
    if (!down_ || ui::GetCaptureControl() != this)
        return;
    try {
        Click();
    } catch (...) {
        // The timer's boundary shows the failure once; the repeat must not show it again.
        StopRepeat();
        throw;
    }
}

void TFrControlButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TGraphicControl::MouseUp(button, shift, x, y);
    if (tracking_) {
        tracking_ = false;
        const bool inside = x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight();
        // The button is up and repainted before Click, so a handler sees Down() false. With
        // mouseInside_ cleared too, a flat button is drawn frameless until MouseEnter below sets
        // it again.
        down_ = false;
        mouseInside_ = false;
        Repaint();
        if (inside)
            Click();
        // The mouse may still be over the button: a flat one shows its hover frame again.
        if (flat_ && Enabled()) {
            if (inside)
                MouseEnter();
            else
                MouseLeave();
        }
    }
    StopRepeat();
}

// A cancelled press lets the button up and stops the repeat, with no click.
void TFrControlButton::MouseCancel(ui::TMouseButton button)
{
    ui::TGraphicControl::MouseCancel(button);
    if (tracking_) {
        tracking_ = down_ = false;
        Repaint();
    }
    StopRepeat();
}

void TFrControlButton::StopRepeat()
{
    if (repeatTimer_)
        repeatTimer_->SetEnabled(false);
}

void TFrControlButton::MouseEnter()
{
    mouseInside_ = true;
    ui::TGraphicControl::MouseEnter();
    if (flat_)
        Invalidate();
}

void TFrControlButton::MouseLeave()
{
    mouseInside_ = false;
    ui::TGraphicControl::MouseLeave();
    if (flat_)
        Invalidate();
}

// ---- paint ----

bool TFrControlButton::Idle() const
{
    // A disabled button counts as idle under the mouse, but a down one is never idle, even with
    // the pointer elsewhere.
    return !down_ && !(mouseInside_ && Enabled());
}

// A flat button shows a frame only under the mouse or while down; a raised one always has one.
ui::TRect TFrControlButton::DrawFrame(ui::TCanvas& canvas, ui::TRect r)
{
    if (flat_) {
        if (!Idle())
            r = DrawStyledBorder(canvas, r, down_ ? fsStatus : fsPopup);
    } else if (down_) {
        r = DrawBoxOutline(canvas, r, ui::clBtnShadow);
    } else {
        r = DrawStyledBorder(canvas, r, fsButtonUp);
    }
    // An idle flat button still has its whole rectangle here, so the fill also wipes the frame of
    // an earlier hover.
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
    return r;
}

void TFrControlButton::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    switch (style_) {
    case cbsNone: DrawGlyph(canvas, DrawFrame(canvas, r)); break;
    case cbsDropDown: DrawArrowButton(canvas, r, true); break;
    default: DrawArrowButton(canvas, r, false); break;
    }
}

void TFrControlButton::DrawArrowButton(ui::TCanvas& canvas, const ui::TRect& r, bool dropDown)
{
    const ui::TRect inside = DrawFrame(canvas, r);
    // The mark stays where it is while down: the frame shows the press.
    if (dropDown) {
        DrawDropDownArrow(canvas, inside, 0, Enabled());
        return;
    }
    TDirection direction = dirUp;
    switch (style_) {
    case cbsLeft: direction = dirLeft; break;
    case cbsRight: direction = dirRight; break;
    case cbsDown: direction = dirDown; break;
    default: break;
    }
    DrawDirectionArrow(canvas, inside, 0, Enabled(), direction);
}

void TFrControlButton::DrawGlyph(ui::TCanvas& canvas, const ui::TRect& r)
{
    if (glyph_.Empty())
        return;
    const int w = glyph_.Width() / numGlyphs_;
    const int h = glyph_.Height();
    // With too few images the normal one stands in. A 48 x 16 glyph of 3 images has w = 16, so a
    // button that is down copies x 32 to 48.
    int cell = 0;
    if (down_ && numGlyphs_ >= 3)
        cell = 2;
    else if (!Enabled() && numGlyphs_ >= 2)
        cell = 1;
    ui::TRect dest = CenterRect(ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), w, h);
    if (down_)
        dest = ui::Rect(dest.Left + 1, dest.Top + 1, dest.Right + 1, dest.Bottom + 1);
    DrawTransparentStretch(canvas, glyph_, dest, glyph_.TransparentColor(), ui::Rect(cell * w, 0, cell * w + w, h));
}
