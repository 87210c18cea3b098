/*
 * Turns key and press events into clicks and paints the result in one of two looks. A click runs
 * through ButtonClick, which first toggles a grouped button and then calls Click to set the form's
 * modal result and run the handler. Siblings with the same group index keep each other's down
 * state in step through NotifyGroup. Paint lets the chosen look draw frame and face, then lays the
 * down pattern, the caption and the focus frame over the interior it returns.
 */
#include "controls/framed/FrButton.h"

#include "controls/framed/FrGrafx.h"
#include "controls/framed/FrPainters.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/SystemMetrics.h"

namespace {

ui::TRect Shrunk(const ui::TRect& r, int n) { return ui::Rect(r.Left + n, r.Top + n, r.Right - n, r.Bottom - n); }
ui::TRect Moved(const ui::TRect& r, int d) { return ui::Rect(r.Left + d, r.Top + d, r.Right + d, r.Bottom + d); }

// A one-pixel frame round r without its four corner pixels.
void CutCornerFrame(ui::TCanvas& canvas, const ui::TRect& r, ui::TColor topLeft, ui::TColor bottomRight)
{
    // Each line stops one pixel short of its LineTo point. For r = (0, 0, 10, 10) the left line
    // covers y 8 to 1 and the top line x 1 to 8, so no corner is touched.
    canvas.Pen().SetColor(topLeft);
    canvas.MoveTo(r.Left, r.Bottom - 2);
    canvas.LineTo(r.Left, r.Top);
    canvas.MoveTo(r.Left + 1, r.Top);
    canvas.LineTo(r.Right - 1, r.Top);
    canvas.Pen().SetColor(bottomRight);
    canvas.MoveTo(r.Right - 1, r.Top + 1);
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
    canvas.MoveTo(r.Left + 1, r.Bottom - 1);
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
}

// A null control casts to null, so having no focused control counts as a focus that is not on a
// button.
bool IsButton(const ui::TWinControl* control)
{
    return dynamic_cast<const TFrButton*>(control) || dynamic_cast<const ui::TButton*>(control);
}

} // namespace

TFrButton::TFrButton(ui::TComponent* owner) : TFrCustomButton(owner)
{
    SetBounds(Left(), Top(), 75, 25);
    SetColor(ui::clBtnFace);
}

TFrButton::~TFrButton() = default;

void TFrButton::SetHotTrack(bool value)
{
    TFrCustomButton::SetHotTrack(value);
    SetTransparent(value);
    Invalidate();
}

// ---- default, cancel and the active flag ----

void TFrButton::SetDefault(bool value)
{
    default_ = value;
    // Under a form the active flag is left to the focus notification, since it depends on which
    // control has the focus. Without a form the flag follows value directly.
    if (ui::TForm* form = ParentForm()) {
        form->NotifyFocusChanged();
    } else if (active_ != value) {
        active_ = value;
        Invalidate();
    }
}

void TFrButton::FocusChanged(ui::TWinControl* focused)
{
    // With the focus in an edit field the default button is active; once another button gets the
    // focus it is not. A focused button is active whether or not it is the default.
    const bool active = focused == this || (!IsButton(focused) && default_);
    if (active == active_)
        return;
    active_ = active;
    Repaint();
}

bool TFrButton::DialogKey(uint16_t key, ui::TShiftState shift)
{
    // Enter and Escape count without modifier keys only; the caption's accelerator is accepted
    // with any shift state.
    const bool enterOrEscape = (key == ui::VK_RETURN && active_) || (key == ui::VK_ESCAPE && cancel_);
    if (!(enterOrEscape && shift == 0) && !ui::IsAccel(key, Caption()))
        return false;
    if (!CanFocus())
        return false;
    Click();
    return true;
}

// ---- clicks ----

void TFrButton::Click()
{
    // The result is set before the base class runs the click, so a handler can still replace it.
    if (ui::TForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    TFrCustomButton::Click();
}

void TFrButton::ButtonClick()
{
    // A grouped button that may not go up stays down here, as SetDown refuses the change, but its
    // Click still runs.
    if (groupIndex_ != 0)
        SetDown(!down_);
    else
        Invalidate();
    // The classic look keeps its outer frame while this flag is set. It is cleared on the
    // exception path too, and since it is written after Click, the button must outlive its own
    // click handler.
    inClick_ = true;
    try {
        Click();
    } catch (...) {
        inClick_ = false;
        throw;
    }
    inClick_ = false;
}

void TFrButton::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    TFrCustomButton::KeyDown(key, shift);
    // The base class gets the key by reference and may change it, so the test comes afterwards.
    // Alt+Space is not a press of the button.
    if (key != ui::VK_SPACE || (shift & ui::ssAlt))
        return;
    spacePressed_ = true;
    SetPressed(true);
    Repaint();
}

void TFrButton::KeyUp(uint16_t& key, ui::TShiftState shift)
{
    TFrCustomButton::KeyUp(key, shift);
    if (key != ui::VK_SPACE)
        return;
    SetPressed(false);
    if (spacePressed_) {
        // Cleared before the click, so a handler that moves the focus or throws leaves no pending
        // Space behind. A release without its key press in this button clicks nothing.
        spacePressed_ = false;
        ButtonClick();
    }
    Repaint();
}

// A Space held while the focus leaves clicks nothing at its release.
void TFrButton::DoExit()
{
    TFrCustomButton::DoExit();
    spacePressed_ = false;
    SetPressed(false);
    Invalidate();
}

// ---- groups ----

void TFrButton::SetGroupIndex(int value)
{
    if (value == groupIndex_)
        return;
    groupIndex_ = value;
    // Siblings compare with the new index: a down button that joins a group releases the one that
    // was down there, and index 0 is ignored by all of them.
    NotifyGroup();
}

void TFrButton::SetAllowAllUp(bool value)
{
    if (value == allowAllUp_)
        return;
    allowAllUp_ = value;
    NotifyGroup();
}

void TFrButton::SetDown(bool value)
{
    if (groupIndex_ == 0)
        value = false;
    // A grouped button without AllowAllUp goes up only when another one goes down.
    if (value == down_ || (down_ && !allowAllUp_))
        return;
    down_ = value;
    Invalidate();
    if (down_)
        NotifyGroup();
}

void TFrButton::NotifyGroup()
{
    ui::TWinControl* parent = Parent();
    if (!parent)
        return;
    // Just the parent's direct children are asked, so buttons with equal indexes on different
    // parents are separate groups.
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TFrButton*>(parent->Controls(i)); other && other != this)
            other->GroupButtonDown(groupIndex_, *this);
}

void TFrButton::GroupButtonDown(int groupIndex, const TFrButton& sender)
{
    if (groupIndex == 0 || groupIndex != groupIndex_)
        return;
    if (sender.down_ && down_) {
        // Written directly, as SetDown would refuse to raise a button without AllowAllUp.
        down_ = false;
        Invalidate();
    }
    // The setting belongs to the whole group, so each member takes over the sender's.
    allowAllUp_ = sender.allowAllUp_;
}

// ---- painting ----

ui::TRect TFrButton::CaptionRect() const
{
    // A 75 x 25 button gives (5, 5, 70, 20). In the unthemed classic look a held or down button
    // moves it to (6, 6, 71, 21), so the caption sinks with the face.
    const ui::TRect r = Shrunk(ClientRect(), 5);
    const bool shifted = Held() || (groupIndex_ != 0 && down_);
    return !HotTrack() && !UseThemes() && shifted ? Moved(r, 1) : r;
}

void TFrButton::PaintCaption(ui::TCanvas& canvas)
{
    ui::TAlignment alignment = alignment_;
    if (ui::SystemRightToLeft() && alignment != ui::taCenter)
        alignment = alignment == ui::taLeftJustify ? ui::taRightJustify : ui::taLeftJustify;
    const unsigned horizontal = alignment == ui::taCenter         ? ui::DT_CENTER
                                : alignment == ui::taRightJustify ? ui::DT_RIGHT
                                                                  : ui::DT_LEFT;
    canvas.Brush().SetColor(Color());
    DrawCaption(canvas, CaptionRect(), horizontal | ui::DT_WORDBREAK | ui::DT_EXPANDTABS);
}

void TFrButton::CreateDownPattern()
{
    downPattern_ = std::make_unique<ui::TBitmap>(8, 8);
    // Remembered so that Paint can tell when the pattern no longer fits Color and must be rebuilt.
    downPatternColor_ = Color();
    ui::TCanvas& c = downPattern_->Canvas();
    c.Brush().SetColor(Color());
    c.FillRect(ui::Rect(0, 0, 8, 8));
    // Dots of 0xC0C0C0 would vanish on a face of that same colour, so they turn darker there.
    const ui::TColor dots = ui::ColorToRGB(Color()) == 0xC0C0C0 ? 0x808080 : 0xC0C0C0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2 == 0)
                c.SetPixel(x, y, dots);
}

// The corners of the outer frame show the parent; the face covers the rest.
void TFrButton::BackgroundPainter(ui::TCanvas& canvas)
{
    const int s = Enabled() ? 1 : 2;
    const int w = ClientWidth(), h = ClientHeight();
    // The two excluded rectangles form a cross. Enabled (s = 1), they leave just the four corner
    // pixels for the parent's image; disabled (s = 2), they leave the whole outer ring and the
    // corners of the ring inside it.
    canvas.ExcludeClipRect(ui::Rect(s, s - 1, w - s, h - s + 1));
    canvas.ExcludeClipRect(ui::Rect(s - 1, s, w - s + 1, h - s));
    DrawParentImage(*this, canvas);
    canvas.ClearClip();
}

ui::TRect TFrButton::PaintHotTrackLook(ui::TCanvas& canvas)
{
    const ui::TColor parent = Parent() ? Parent()->Color() : ui::clBtnFace;
    ui::TRect r = ClientRect();
    if (Enabled())
        CutCornerFrame(canvas, r, DarkerColor(parent, 20), LighterColor(parent, 20));
    else
        CutCornerFrame(canvas, r, parent, parent);
    r = Shrunk(r, 1);
    ui::TColor inner = frameColor_;
    if (!Enabled())
        inner = Color() == ui::clBtnFace ? LighterColor(ui::clBtnShadow, 30) : DarkerColor(Color(), 80);
    CutCornerFrame(canvas, r, inner, inner);
    // For 75 x 25 pixels the outer frame lies on (0, 0, 75, 25), the inner on (1, 1, 74, 24), and
    // the face is (2, 2, 73, 23).
    const ui::TRect face = Shrunk(r, 1);

    // Disabled, down and held faces are flat and return here, without gradient or ring.
    if (!Enabled() || down_ || Held()) {
        canvas.Brush().SetColor(Enabled() ? DarkerColor(Color(), 10) : Color());
        canvas.FillRect(face);
        return face;
    }
    canvas.Pen().SetColor(DarkerColor(Color(), 20));
    canvas.MoveTo(face.Left, face.Bottom - 2);
    canvas.LineTo(face.Right, face.Bottom - 2);
    canvas.Pen().SetColor(DarkerColor(Color(), 30));
    canvas.MoveTo(face.Left, face.Bottom - 1);
    canvas.LineTo(face.Right, face.Bottom - 1);
    // The two bottom rows hold the darker lines just drawn, so the gradient stops above them.
    const ui::TRect upper = ui::Rect(face.Left, face.Top, face.Right, face.Bottom - 2);
    if (HasHighColorDisplay()) {
        PaintGradient(canvas, upper, gdHorizontalEnd, DarkerColor(Color(), 10), LighterColor(Color(), 30));
    } else {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(upper);
    }
    // The mouse ring takes precedence over the ring of the active button, and a grouped button
    // shows no active ring.
    if (MouseOver()) {
        ui::TColor start, stop;
        HotColors(start, stop);
        DrawGradientRing(canvas, face, gdVerticalEnd, start, stop);
    } else if (groupIndex_ == 0 && (active_ || Focused())) {
        ui::TColor highlight = HighlightColor();
        // A highlight close to the face colour would hardly show, so it is darkened first.
        if (ColorsSimilar(highlight, ui::clBtnFace))
            highlight = DarkerColor(highlight, 30);
        const ui::TColor light = LighterColor(Color(), 30);
        DrawGradientRing(canvas, face, gdVerticalEnd, BlendColors(highlight, light, 160),
                         BlendColors(highlight, light, 60));
    }
    return face;
}

ui::TRect TFrButton::PaintClassicLook(ui::TCanvas& canvas)
{
    ui::TRect r = ClientRect();
    const bool grouped = groupIndex_ != 0;
    if (!grouped && (((active_ || Focused()) && !Held()) || inClick_)) {
        canvas.Brush().SetColor(ui::clWindowFrame);
        canvas.FrameRect(r);
        // The frame takes one pixel, and the bevel moves inside it.
        r = Shrunk(r, 1);
    }
    if (Color() == ui::clBtnFace) {
        if (!grouped)
            r = DrawButtonBorder(canvas, r, Held());
        else
            r = DrawStyledBorder(canvas, r, down_ || Held() ? fsLowered : fsButtonUp);
    } else {
        r = DrawColorButtonBorder(canvas, r, Color(), AllSides, down_ || Held());
    }
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
    return r;
}

void TFrButton::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const bool grouped = groupIndex_ != 0;
    ui::TRect focusRect = Shrunk(ClientRect(), HotTrack() ? 3 : 4);
    if (grouped && (down_ || Held()))
        focusRect = Moved(focusRect, 1);
    const ui::TRect interior = HotTrack() ? PaintHotTrackLook(canvas) : PaintClassicLook(canvas);
    if (grouped && down_ && showDownPattern_) {
        if (!downPattern_ || downPatternColor_ != Color())
            CreateDownPattern();
        canvas.Brush().SetBitmap(downPattern_.get());
        canvas.FillRect(interior);
        // The bitmap must be detached before PaintCaption goes on using the same brush.
        canvas.Brush().SetBitmap(nullptr);
    }
    canvas.Font().Assign(Font());
    PaintCaption(canvas);
    if (Focused() && showFocusRect_)
        DrawDottedFrame(canvas, focusRect);
}
