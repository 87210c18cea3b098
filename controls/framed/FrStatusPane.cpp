/*
 * Draws a framed pane with one line of text and keeps the values it paints from up to date: the
 * current text colour, a fill colour that may follow Color, and the width when AutoSize is on.
 * Setters that affect the text's extent store the value, run AdjustWidth and invalidate. The pane
 * joins the blinking list in its constructor and leaves it in its destructor; in between,
 * BlinkStateChanged swaps the text colour and repaints. Paint draws background and frame first,
 * then the text inside ContentRect.
 */
#include "controls/framed/FrStatusPane.h"

TFrCustomStatusPane::TFrCustomStatusPane(ui::TComponent* owner) : ui::TGraphicControl(owner)
{
    AttachSurface(false);
    // parentFillColor_ starts out true, so the fill has to begin equal to the pane's own Color.
    fillColor_ = Color();
    normalTextColor_ = textColor_ = Font().Color();
    SetParentColor(true);
    SetBounds(Left(), Top(), 100, 20);
    AcquireBlinkingList().Add(this);
}

TFrCustomStatusPane::~TFrCustomStatusPane()
{
    // Removal comes before the release, while the list can still be reached, so that it keeps no
    // pointer to a destroyed pane.
    if (TFrBlinkingControlsList* list = BlinkingControlsList())
        list->Remove(this);
    ReleaseBlinkingList();
}

void TFrCustomStatusPane::Loaded()
{
    ui::TGraphicControl::Loaded();
    // A pane with a colour of its own becomes opaque here, even if Transparent was loaded as true.
    if (!ParentColor())
        SetTransparent(false);
    // AdjustWidth does nothing while loading, so the width is caught up here.
    AdjustWidth();
}

void TFrCustomStatusPane::SetAutoSize(bool v)
{
    if (v == autoSize_)
        return;
    autoSize_ = v;
    AdjustWidth();
    Invalidate();
}

void TFrCustomStatusPane::SetWidthWithoutText(int v)
{
    if (v == widthWithoutText_)
        return;
    widthWithoutText_ = v;
    AdjustWidth();
    Invalidate();
}

void TFrCustomStatusPane::SetTextMargin(int v)
{
    if (v == textMargin_)
        return;
    textMargin_ = v;
    AdjustWidth();
    Invalidate();
}

void TFrCustomStatusPane::SetBlinking(bool v)
{
    if (v == blinking_)
        return;
    blinking_ = v;
    // Blinking may stop while the text shows BlinkColor, so the normal colour is put back at once.
    // Switching it on changes nothing until the next BlinkStateChanged.
    if (!v) {
        textColor_ = normalTextColor_;
        Repaint();
    }
}

void TFrCustomStatusPane::BlinkStateChanged(bool on)
{
    textColor_ = on ? blinkColor_ : normalTextColor_;
    Repaint();
}

void TFrCustomStatusPane::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    switch (p) {
    case fcpColor: SetColor(c.Color()); break;
    case fcpParentColor: SetParentColor(c.ParentColor()); break;
    case fcpFrameStyle: SetFrameStyle(c.FrameStyle()); break;
    default: break;  // the properties of other controls
    }
}

void TFrCustomStatusPane::SetFillColor(ui::TColor v)
{
    // Choosing a fill colour ends the link to Color, even when the value equals the current fill.
    parentFillColor_ = false;
    Set(fillColor_, v);
}

void TFrCustomStatusPane::SetParentFillColor(bool v)
{
    if (v == parentFillColor_)
        return;
    // Switching this off keeps the last fill colour; switching it on takes Color again.
    parentFillColor_ = v;
    if (v)
        fillColor_ = Color();
    Invalidate();
}

void TFrCustomStatusPane::SetTransparent(bool v)
{
    if (v == transparent_)
        return;
    transparent_ = v;
    SetOpaque(!v);
    Invalidate();
}

void TFrCustomStatusPane::TextChanged()
{
    Repaint();
    AdjustWidth();
}

void TFrCustomStatusPane::FontChanged()
{
    ui::TGraphicControl::FontChanged();
    if (Loading())
        return;
    normalTextColor_ = Font().Color();
    // While blinking, the text colour is left to BlinkStateChanged, which picks up the new normal
    // colour at its next off phase.
    if (!blinking_)
        textColor_ = normalTextColor_;
    AdjustWidth();
}

void TFrCustomStatusPane::ColorChanged()
{
    ui::TGraphicControl::ColorChanged();
    if (parentFillColor_)
        fillColor_ = Color();
    Invalidate();
}

void TFrCustomStatusPane::AdjustWidth()
{
    if (!autoSize_ || Loading())
        return;
    const std::string text = Caption();
    int w = widthWithoutText_;
    if (!text.empty()) {
        // Text is measured in the canvas font, so the pane's font has to be assigned first. With
        // BorderWidth 1 and TextMargin 2, a text 50 pixels wide gives 50 + 2 + 2 + 6 = 60.
        Canvas().Font().Assign(Font());
        w = Canvas().TextWidth(text) + 2 * borderWidth_ + textMargin_ + 6;
    }
    SetBounds(Left(), Top(), w, Height());
}

ui::TRect TFrCustomStatusPane::ContentRect() const
{
    // The inset is BorderWidth plus the thickness counted for the frame style. With BorderWidth 1
    // and fsFlat it is 2, so a 100 x 20 pane leaves 2, 2, 98, 18.
    int d = borderWidth_;
    switch (frameStyle_) {
    case fsNone:
    case fsFlatRounded: break;
    case fsFlat:
    case fsStatus:
    case fsPopup: d += 1; break;
    default: d += 2; break;
    }
    const ui::TRect c = ClientRect();
    return ui::Rect(c.Left + d, c.Top + d, c.Right - d, c.Bottom - d);
}

void TFrCustomStatusPane::DrawFrameAndBackground()
{
    ui::TCanvas& canvas = Canvas();
    ui::TRect r = ClientRect();
    // The background covers the whole client area, including the BorderWidth strip outside the
    // frame.
    if (!transparent_) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(r);
    }
    r = ui::Rect(r.Left + borderWidth_, r.Top + borderWidth_, r.Right - borderWidth_, r.Bottom - borderWidth_);
    if (frameStyle_ == fsFlat) {
        // Each side stops one pixel short of the corners.
        canvas.Pen().SetWidth(1);
        canvas.Pen().SetStyle(ui::psSolid);
        canvas.Pen().SetColor(AdjustColor(flatColor_, flatColorAdjustment_));
        canvas.MoveTo(r.Left + 1, r.Top);
        canvas.LineTo(r.Right - 1, r.Top);
        canvas.MoveTo(r.Right - 1, r.Top + 1);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
        canvas.MoveTo(r.Left + 1, r.Bottom - 1);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
        canvas.MoveTo(r.Left, r.Top + 1);
        canvas.LineTo(r.Left, r.Bottom - 1);
    } else if (frameStyle_ != fsFlatRounded) {
        DrawStyledBorder(canvas, r, frameStyle_);
    }
}

void TFrCustomStatusPane::DrawPaneText()
{
    const std::string text = Caption();
    if (text.empty())
        return;
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ContentRect();
    canvas.Font().Assign(Font());
    // Disabled text is grey whatever the blink phase.
    canvas.Font().SetColor(Enabled() ? textColor_ : ui::clGrayText);
    if (transparent_) {
        canvas.Brush().SetStyle(ui::bsClear);
    } else {
        canvas.Brush().SetColor(fillColor_);
    }
    // x is the anchor that the alignment flag refers to. For a content rectangle from 2 to 98 and
    // TextMargin 2 it is 50 centred, 5 at the left and 95 at the right.
    int x = (r.Left + r.Right) / 2;
    unsigned align = ui::TA_CENTER;
    if (alignment_ == ui::taLeftJustify) {
        x = r.Left + textMargin_ + 1;
        align = ui::TA_LEFT;
    } else if (alignment_ == ui::taRightJustify) {
        x = r.Right - textMargin_ - 1;
        align = ui::TA_RIGHT;
    }
    canvas.SetTextAlign(align);
    // The height of a fixed sample, not of the caption, centres the line, so the baseline stays
    // put when the text changes.
    canvas.TextRect(r, x, r.Top + (r.Height() - canvas.TextHeight("Pp")) / 2, text);
    // Alignment and brush style belong to the canvas and would carry over into later drawing, so
    // both are reset.
    canvas.SetTextAlign(ui::TA_LEFT);
    canvas.Brush().SetStyle(ui::bsSolid);
}

void TFrCustomStatusPane::Paint()
{
    DrawFrameAndBackground();
    DrawPaneText();
}
