// The styled panel's hyperlinks: finding the one under the mouse, the hand cursor and the enter
// and exit events while the mouse moves, the repaints of hovered links and the href as a hint.
#include "controls/skinned/SkPanel.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/InvalidateRect.h"
#include "platform/ui/Timer.h"

using namespace SkPanel;

namespace {

// How long the mouse rests on a hyperlink before its href shows as a hint.
constexpr int HintPause = 500;

ui::TRect Inflated(const ui::TRect& r) { return ui::Rect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1); }

} // namespace

bool TCustomSkPanel::InCaptionStrip(int x, int y) const
{
    return caption_->Visible() && (caption_->Position() == cpTop ? y : x) < caption_->Height();
}

// Hit-tested in the rectangles the painting uses, so links are found where they are drawn. The
// left caption's text is drawn without mark-up: no links there.
std::string TCustomSkPanel::AnchorAt(int x, int y, ui::TRect* anchorRect)
{
    const bool inCaption = InCaptionStrip(x, y);
    if (inCaption && caption_->Position() == cpLeft)
        return {};
    TMarkupParams p = inCaption ? CaptionParams(CaptionTextArea()) : BodyParams(TextArea());
    p.X = x;
    p.Y = y;
    p.CheckHotSpot = true;
    Canvas().Font().Assign(inCaption ? caption_->Font() : Font());
    TMarkupResult out;
    const bool hit = MarkupDrawEx(Canvas(), p, out);
    int& number = inCaption ? captionHoverAnchor_ : hoverAnchor_;
    ui::TRect& rect = inCaption ? captionHoverRect_ : hoverRect_;
    number = out.MouseLink;
    if (out.MouseLink >= 0)
        rect = out.HoverRect;
    if (anchorRect)
        *anchorRect = rect;
    return hit ? out.AnchorVal : std::string();
}

// The hover state of the caption's and the body's hyperlinks at a move of the mouse.
void TCustomSkPanel::HoverLinks(int x, int y)
{
    lastMove_ = {x, y};
    const std::string href = AnchorAt(x, y);
    if (InCaptionStrip(x, y)) {
        if (hoverAnchor_ >= 0) {
            hoverAnchor_ = previousHoverAnchor_ = -1;
            if (hover_)
                RepaintAnchor(hoverRect_);
        }
        HoverAnchorAt(href, false);
        return;
    }
    if (captionHoverAnchor_ >= 0) {
        captionHoverAnchor_ = -1;
        if (hover_)
            RepaintAnchor(captionHoverRect_);
    }
    HoverAnchorAt(href, true);
}

// Entering a hyperlink shows the hand cursor and tells OnAnchorEnter; standing over none while
// the hand shows restores the cursor and tells OnAnchorExit.
void TCustomSkPanel::HoverAnchorAt(const std::string& href, bool body)
{
    int& number = body ? hoverAnchor_ : captionHoverAnchor_;
    ui::TRect& rect = body ? hoverRect_ : captionHoverRect_;
    if (href.empty()) {
        if (Cursor() != ui::crHandPoint)
            return;
        SetCursor(savedCursor_);
        CancelAnchorHint();
        if (OnAnchorExit)
            OnAnchorExit(this, std::string());
        number = -1;
        if (body) {
            previousHoverAnchor_ = -1;
            rect = Inflated(rect);
        }
        if (hover_)
            RepaintAnchor(rect);
        return;
    }
    const bool same = href == lastAnchor_ && rect == lastAnchorRect_ && number >= 0 &&
                      (!body || number == previousHoverAnchor_);
    if (!same) {
        RepaintAnchor(body ? Inflated(lastAnchorRect_) : lastAnchorRect_);
        if (hover_)
            RepaintAnchor(rect);
    }
    if (Cursor() == savedCursor_ || href != lastAnchor_) {
        if (anchorHint_) {
            CancelAnchorHint();
            if (!hintTimer_) {
                hintTimer_ = std::make_unique<ui::TTimer>();
                hintTimer_->SetInterval(HintPause);
                hintTimer_->OnTimer = [this](ui::TObject*) { ShowAnchorHint(); };
            }
            hintTimer_->SetEnabled(true);
        }
        SetCursor(ui::crHandPoint);
        if (OnAnchorEnter)
            OnAnchorEnter(this, href);
        if (hover_)
            RepaintAnchor(rect);
    }
    lastAnchor_ = href;
    lastAnchorRect_ = rect;
    if (body)
        previousHoverAnchor_ = number;
}

void TCustomSkPanel::MouseLeave()
{
    CancelAnchorHint();
    if (closeHot_ || minMaxHot_) {
        closeHot_ = minMaxHot_ = false;
        Invalidate();
    }
    if (hoverAnchor_ >= 0) {
        hoverAnchor_ = -1;
        if (hover_)
            RepaintAnchor(Inflated(hoverRect_));
    }
    if (captionHoverAnchor_ >= 0) {
        captionHoverAnchor_ = -1;
        if (hover_)
            RepaintAnchor(Inflated(captionHoverRect_));
    }
    ui::TCustomPanel::MouseLeave();
}

// Qt buffers every paint; the panel repaints whole unless Buffered is off, then only the
// hovered link's rectangle.
void TCustomSkPanel::RepaintAnchor(const ui::TRect& r)
{
    if (buffered_)
        Invalidate();
    else if (hover_)
        ui::InvalidateRect(this, r);
}

// The href of the link the mouse rests on, 10 pixels right of and 10 above the mouse, as
// OnAnchorHint leaves it.
void TCustomSkPanel::ShowAnchorHint()
{
    hintTimer_->SetEnabled(false);
    std::string href = AnchorAt(lastMove_.X, lastMove_.Y);
    if (href.empty())
        return;
    if (OnAnchorHint)
        OnAnchorHint(this, href);
    if (href.empty())
        return;
    if (!hintWindow_)
        hintWindow_ = std::make_unique<ui::THintWindow>();
    const ui::TPoint at = ClientToScreen(lastMove_);
    hintWindow_->ActivateHintAt({at.X + 10, at.Y - 10}, href);
}

void TCustomSkPanel::CancelAnchorHint()
{
    if (hintTimer_)
        hintTimer_->SetEnabled(false);
    if (hintWindow_)
        hintWindow_->ReleaseHandle();
}
