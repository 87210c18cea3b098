// The styled panel's caption buttons, collapsing and expanding, and the clicks on its caption bar.
#include <algorithm>

#include "controls/skinned/SkPanel.h"
#include "platform/ui/QueuedCall.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UrlOpener.h"

using namespace SkPanel;

namespace {

constexpr int ButtonSize = 12;

void Segment(ui::TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace

// The close button, then the min/max button, each as a glyph when it has one, else as lines;
// r moves past each button drawn.
void TCustomSkPanel::PaintCaptionButtons(ui::TCanvas& c, ui::TRect r)
{
    const bool top = caption_->Position() == cpTop;
    const bool right = caption_->ButtonPosition() == cbpRight;
    auto place = [&](ui::TBitmap* glyph, const std::function<void(int l, int t, int r, int b)>& lines) {
        if (glyph && !glyph->Empty()) {
            const int w = glyph->Width(), h = glyph->Height();
            if (top && right) {
                c.Draw(r.Right - w, r.Top + 2, *glyph);
                r.Right -= w;
            } else if (top) {
                c.Draw(r.Left, r.Top + 2, *glyph);
                r.Left += w;
            } else if (right) {
                c.Draw(r.Left + 2, r.Top, *glyph);
                r.Top += h;
            } else {
                c.Draw(r.Left + 2, r.Bottom - h, *glyph);
                r.Bottom -= h;
            }
            return;
        }
        lines(r.Left, r.Top, r.Right, r.Bottom);
        if (top && right)
            r.Right -= ButtonSize;
        else if (top)
            r.Left += ButtonSize;
        else if (right)
            r.Top += ButtonSize;
        else
            r.Bottom -= ButtonSize;
    };
    if (caption_->CloseButton()) {
        const bool glyphs = !caption_->CloseMinGlyph().Empty() && !caption_->CloseMaxGlyph().Empty();
        ui::TBitmap* glyph = glyphs ? (collaps_ ? &caption_->CloseMinGlyph() : &caption_->CloseMaxGlyph()) : nullptr;
        const ui::TColor hoverColor = caption_->CloseButtonHoverColor();
        c.Pen().SetColor(closeHot_ && hoverColor != ui::clNone ? hoverColor : caption_->CloseButtonColor());
        c.Pen().SetWidth(2);
        place(glyph, [&](int l, int t, int rr, int b) {
            if (top && right) {
                Segment(c, rr - 10, t + 4, rr - 4, t + 10);
                Segment(c, rr - 4, t + 4, rr - 10, t + 10);
            } else if (top || right) {
                Segment(c, l + 4, t + 4, l + 10, t + 10);
                Segment(c, l + 10, t + 4, l + 4, t + 10);
            } else {
                Segment(c, l + 4, b - 4, l + 10, b - 10);
                Segment(c, l + 10, b - 4, l + 4, b - 10);
            }
        });
        c.Pen().SetWidth(1);
    }
    if (caption_->MinMaxButton()) {
        ui::TBitmap* glyph = collaps_ ? &caption_->MaxGlyph() : &caption_->MinGlyph();
        const ui::TColor hoverColor = caption_->MinMaxButtonHoverColor();
        const ui::TColor color = minMaxHot_ && hoverColor != ui::clNone ? hoverColor : caption_->MinMaxButtonColor();
        c.Pen().SetColor(color);
        c.Brush().SetColor(color);
        place(glyph, [&](int l, int t, int rr, int b) {
            const bool down = collaps_;
            ui::TPoint p[3];
            if (top && right)
                p[0] = {rr - 10, t + (down ? 5 : 8)}, p[1] = {rr - 4, t + (down ? 5 : 8)}, p[2] = {rr - 7, t + (down ? 8 : 5)};
            else if (top)
                p[0] = {l + 4, t + (down ? 5 : 8)}, p[1] = {l + 10, t + (down ? 5 : 8)}, p[2] = {l + 7, t + (down ? 8 : 5)};
            else if (right)
                p[0] = {l + (down ? 5 : 8), t + 10}, p[1] = {l + (down ? 5 : 8), t + 4}, p[2] = {l + (down ? 8 : 5), t + 7};
            else
                p[0] = {l + (down ? 5 : 8), b - 4}, p[1] = {l + (down ? 5 : 8), b - 10}, p[2] = {l + (down ? 8 : 5), b - 7};
            c.Polygon(p, 3);
        });
    }
}

// ---- collapsing ----

void TCustomSkPanel::SetCollaps(bool v)
{
    if (collaps_ && !v && OnMaximize)
        OnMaximize(this);
    if (!collaps_ && v && OnMinimize)
        OnMinimize(this);
    if (collapseBusy_)
        return;
    if (v == collaps_ || Loading()) {
        collaps_ = v;
        EndCollapse();
        return;
    }
    collapseBusy_ = true;
    collaps_ = v;
    const bool top = caption_->Position() == cpTop;
    const int ch = caption_->Height();
    const int sb = statusBar_->Visible() ? statusBar_->Height() : 0;
    const int extra = BorderWidth() != 0 && borderShadow_ ? BorderWidth() + 2 : 0;
    int size = top ? Height() : Width();
    if (v) {
        fullHeight_ = size;
        if (autoHideChildren_)
            HideChildren();
        savedColor_ = Color();
        if (collapsSteps_ > 0 && collapsColor_ != ui::clNone)
            SetColor(collapsColor_);
        collapseStep_ = collapsSteps_ > 0 ? -((top ? size - ch - sb - 2 * BorderWidth() : size - ch - sb) / collapsSteps_) : 0;
        collapseTarget_ = top ? ch + sb - 2 + extra : ch + sb + extra;
    } else {
        if (collapsSteps_ > 0 && collapsColor_ != ui::clNone)
            SetColor(savedColor_);
        collapseStep_ = collapsSteps_ > 0 ? (fullHeight_ - ch - sb) / collapsSteps_ : 0;
        collapseTarget_ = fullHeight_;
    }
    stepsLeft_ = collapsSteps_;
    if (stepsLeft_ <= 0) {
        FinishCollapse();
        return;
    }
    // One step per CollapsDelay milliseconds; the panel's destruction stops the timer with it.
    collapseTimer_ = std::make_unique<ui::TTimer>();
    collapseTimer_->SetInterval(std::max(collapsDelay_, 1));
    collapseTimer_->OnTimer = [this](ui::TObject*) { CollapseStep(); };
}

void TCustomSkPanel::CollapseStep()
{
    if (caption_->Position() == cpTop)
        SetHeight(Height() + collapseStep_);
    else
        SetWidth(Width() + collapseStep_);
    if (--stepsLeft_ <= 0) {
        collapseTimer_->SetEnabled(false);
        FinishCollapse();
    }
}

void TCustomSkPanel::FinishCollapse()
{
    if (caption_->Position() == cpTop)
        SetHeight(collapseTarget_);
    else
        SetWidth(collapseTarget_);
    if (!collaps_ && autoHideChildren_)
        ShowChildren();
    collapseBusy_ = false;
    TellGroup();
    EndCollapse();
}

void TCustomSkPanel::EndCollapse()
{
    StateChanged();
    if (OnEndCollapsExpand)
        OnEndCollapsExpand(this);
}

// Children already hidden stay hidden when the panel expands again.
void TCustomSkPanel::HideChildren()
{
    for (int i = 0; i < ControlCount(); ++i) {
        ui::TControl* child = Controls(i);
        if (!child->Visible())
            hiddenChildren_.push_back(child);
        child->SetVisible(false);
    }
}

void TCustomSkPanel::ShowChildren()
{
    for (int i = 0; i < ControlCount(); ++i) {
        ui::TControl* child = Controls(i);
        if (std::find(hiddenChildren_.begin(), hiddenChildren_.end(), child) == hiddenChildren_.end())
            child->SetVisible(true);
    }
    hiddenChildren_.clear();
}

// ---- clicks on the caption bar ----

// The square of a caption button at the button side of r.
ui::TRect TCustomSkPanel::ButtonArea(const ui::TRect& r) const
{
    const int s = ButtonSize;
    const bool top = caption_->Position() == cpTop;
    if (caption_->ButtonPosition() == cbpRight)
        return top ? ui::Rect(r.Right - 2 - s, r.Top + 2, r.Right - 2, r.Top + 2 + s)
                   : ui::Rect(r.Left + 2, r.Top + 2, r.Left + 2 + s, r.Top + 2 + s);
    return top ? ui::Rect(r.Left + 2, r.Top + 2, r.Left + 2 + s, r.Top + 2 + s)
               : ui::Rect(r.Left + 2, r.Bottom - 2 - s, r.Left + 2 + s, r.Bottom - 2);
}

ui::TRect TCustomSkPanel::CaptionArea(const ui::TRect& r) const
{
    return caption_->Position() == cpTop ? ui::Rect(r.Left, r.Top, r.Right - 2, r.Top + caption_->Height())
                                         : ui::Rect(r.Left, r.Top, r.Left + caption_->Height(), r.Bottom);
}

namespace {
bool Inside(const ui::TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }
} // namespace

void TCustomSkPanel::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseUp(button, shift, x, y);
    if (!caption_->Visible())
        return;
    ui::TRect r = ClientRect();
    bool toggle = caption_->MinMaxCaption();
    if (caption_->CloseButton() && Inside(ButtonArea(r), x, y)) {
        SetVisible(false);
        if (OnClose)
            OnClose(this);
        TellGroup();
        if (freeOnClose_)
            ui::QueueCall([alive = alive_, this] {
                if (*alive)
                    delete this;
            });
        return;
    }
    const bool top = caption_->Position() == cpTop, right = caption_->ButtonPosition() == cbpRight;
    if (caption_->CloseButton()) {
        if (top)
            (right ? r.Right : r.Left) += right ? -ButtonSize : ButtonSize;
        else
            (right ? r.Top : r.Bottom) += right ? ButtonSize : -ButtonSize;
    }
    if (caption_->MinMaxButton() && Inside(ButtonArea(r), x, y)) {
        toggle = false;
        SetCollaps(!collaps_);
    }
    if (Inside(CaptionArea(r), x, y)) {
        if (toggle)
            SetCollaps(!collaps_);
        if (OnCaptionClick)
            OnCaptionClick(this);
    }
}

// A press on a hyperlink (any button) opens a web or mail address with the desktop's program;
// any other href goes to OnAnchorClick.
void TCustomSkPanel::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    lastPress_ = {x, y};
    ui::TCustomPanel::MouseDown(button, shift, x, y);
    CancelAnchorHint();
    const std::string href = AnchorAt(x, y);
    if (href.empty())
        return;
    if (!ui::OpenURL(href) && OnAnchorClick)
        OnAnchorClick(this, href);
}

// A double click lands where its presses were.
void TCustomSkPanel::DblClick()
{
    ui::TCustomPanel::DblClick();
    if (caption_->Visible() && Inside(CaptionArea(ClientRect()), lastPress_.X, lastPress_.Y) && OnCaptionDBlClick)
        OnCaptionDBlClick(this);
}
