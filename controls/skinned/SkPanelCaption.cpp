// The styled panel's caption buttons, collapsing and expanding, and the clicks on its caption bar.
#include <algorithm>

#include "controls/skinned/SkPanel.h"
#include "platform/ui/QueuedCall.h"
#include "platform/ui/Themes.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UrlOpener.h"

using namespace SkPanel;

namespace {

// Lines buttons take 12 pixels of the bar, themed ones a 14-pixel cell.
constexpr int LinesSize = 12, ThemedCell = 14;

void Segment(ui::TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace

// Both PaintCaptionButtons and MouseButtonSize ask this at each use, so drawing and hit testing
// change over together when the desktop's themes are switched on or off.
bool TCustomSkPanel::ThemedButtons() const
{
    return caption_->ShadeType() == stXPCaption && ui::ThemesEnabled();
}

// Moves r past a button of the given size at the button side.
void TCustomSkPanel::PastButton(ui::TRect& r, int size) const
{
    // On a left caption cbpRight means the upper end of the bar, otherwise the lower end is used.
    // A top bar from 0 to 200 with buttons on the right and a size of 12 becomes 0 to 188.
    const bool right = caption_->ButtonPosition() == cbpRight;
    if (caption_->Position() == cpTop)
        (right ? r.Right : r.Left) += right ? -size : size;
    else
        (right ? r.Top : r.Bottom) += right ? size : -size;
}

// The close button, then the min/max button, each themed, as a glyph or as lines; r moves past
// each button drawn.
void TCustomSkPanel::PaintCaptionButtons(ui::TCanvas& c, ui::TRect r)
{
    const bool top = caption_->Position() == cpTop;
    const bool right = caption_->ButtonPosition() == cbpRight;
    // With r.Right at 200 the first cell spans 184 to 198; PastButton then brings r.Right to 186
    // and a second cell spans 170 to 184, touching the first. r is this method's own copy, so the
    // caller's rectangle stays as it was.
    auto themed = [&](int part) {
        const ui::TRect cell = top ? (right ? ui::Rect(r.Right - 16, r.Top + 4, r.Right - 2, r.Top + 18)
                                            : ui::Rect(r.Left + 2, r.Top + 4, r.Left + 16, r.Top + 18))
                                   : (right ? ui::Rect(r.Left + 4, r.Top + 2, r.Left + 18, r.Top + 16)
                                            : ui::Rect(r.Left + 4, r.Bottom - 16, r.Left + 18, r.Bottom - 2));
        ui::Themes().DrawElement(c, {ui::tcWindow, part, 1}, cell);
        PastButton(r, ThemedCell);
    };
    auto glyph = [&](ui::TBitmap& g) {
        const int w = g.Width(), h = g.Height();
        if (top)
            c.Draw(right ? r.Right - w : r.Left, r.Top + 2, g);
        else
            c.Draw(r.Left + 2, right ? r.Top : r.Bottom - h, g);
        PastButton(r, top ? w : h);
    };
    auto lines = [&](const std::function<void(int l, int t, int r, int b)>& draw) {
        draw(r.Left, r.Top, r.Right, r.Bottom);
        PastButton(r, LinesSize);
    };
    if (caption_->CloseButton()) {
        // Both close glyphs have to be set; with only one of them the button is drawn as lines in
        // either state.
        const bool glyphs = !caption_->CloseMinGlyph().Empty() && !caption_->CloseMaxGlyph().Empty();
        const ui::TColor hoverColor = caption_->CloseButtonHoverColor();
        c.Pen().SetColor(closeHot_ && hoverColor != ui::clNone ? hoverColor : caption_->CloseButtonColor());
        c.Pen().SetWidth(2);
        if (ThemedButtons())
            themed(ui::WP_CLOSEBUTTON);
        else if (glyphs)
            glyph(collaps_ ? caption_->CloseMinGlyph() : caption_->CloseMaxGlyph());
        else
            lines([&](int l, int t, int rr, int b) {
                // The cross fills a 6-pixel square, 4 pixels in from the button's end of the bar.
                // The middle branch serves two layouts because both measure from the left top
                // corner.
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
        // The cross's width of 2 must not carry over to the outline of the min/max triangle drawn
        // next.
        c.Pen().SetWidth(1);
    }
    if (caption_->MinMaxButton()) {
        ui::TBitmap& g = collaps_ ? caption_->MaxGlyph() : caption_->MinGlyph();
        const ui::TColor hoverColor = caption_->MinMaxButtonHoverColor();
        const ui::TColor color = minMaxHot_ && hoverColor != ui::clNone ? hoverColor : caption_->MinMaxButtonColor();
        c.Pen().SetColor(color);
        c.Brush().SetColor(color);
        if (ThemedButtons())
            themed(collaps_ ? ui::WP_MAXBUTTON : ui::WP_MINBUTTON);
        else if (!g.Empty())
            glyph(g);
        else
            lines([&](int l, int t, int rr, int b) {
                // Collapsed under a top caption, the base is at t + 5 and the tip at t + 8, so the
                // triangle points down; expanded, the offsets swap and it points up. On a left
                // caption they run along x, giving right and left.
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
    // Both events come before the state changes, so a handler runs with collaps_ still at its old
    // value.
    if (collaps_ && !v && OnMaximize)
        OnMaximize(this);
    if (!collaps_ && v && OnMinimize)
        OnMinimize(this);
    // A running animation relies on the state, step and target set below; replacing them midway
    // would send it to the wrong size. FinishCollapse clears the flag.
    if (collapseBusy_)
        return;
    // While loading, or when the state already matches, only the flag is set and the end is
    // reported; size, colour and children are left alone.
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
        // Holds a width when the caption is on the left. Expanding uses it as the target, so it
        // has to be taken before the first step shrinks the panel.
        fullHeight_ = size;
        if (autoHideChildren_)
            HideChildren();
        savedColor_ = Color();
        if (collapsSteps_ > 0 && collapsColor_ != ui::clNone)
            SetColor(collapsColor_);
        // The division truncates: a caption of 20, a height of 200 and 7 steps, without border or
        // status bar, give -(180 / 7) = -25, so the steps end at 25 while the target is 18.
        // FinishCollapse closes the gap.
        collapseStep_ = collapsSteps_ > 0 ? -((top ? size - ch - sb - 2 * BorderWidth() : size - ch - sb) / collapsSteps_) : 0;
        collapseTarget_ = top ? ch + sb - 2 + extra : ch + sb + extra;
    } else {
        if (collapsSteps_ > 0 && collapsColor_ != ui::clNone)
            SetColor(savedColor_);
        collapseStep_ = collapsSteps_ > 0 ? (fullHeight_ - ch - sb) / collapsSteps_ : 0;
        collapseTarget_ = fullHeight_;
    }
    // Without steps the whole change is done before SetCollaps returns; otherwise it returns with
    // collapseBusy_ set and the timer finishes the work.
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

// Ends both the animated and the immediate change. The exact target replaces what the truncated
// steps reached, and children reappear only after that. collapseBusy_ is cleared before
// OnEndCollapsExpand, so a SetCollaps call from its handler is not dropped.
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
        // The stored pointers are only compared, not followed. A child added while the panel was
        // collapsed is not in the list, so it is shown.
        if (std::find(hiddenChildren_.begin(), hiddenChildren_.end(), child) == hiddenChildren_.end())
            child->SetVisible(true);
    }
    hiddenChildren_.clear();
}

// ---- clicks on the caption bar ----

// The width of a caption button for the mouse: 12 for lines, the close glyph's, then the min/max
// glyph's (MaxGlyph for clicks, MinGlyph for the move and size hit test), 16 when themed.
int TCustomSkPanel::MouseButtonSize(bool moveSize) const
{
    // Later tests override earlier ones: the min/max glyph wins over the close glyph, and themed
    // buttons win over both. One size serves both buttons.
    int s = LinesSize;
    if (!caption_->CloseMinGlyph().Empty() && !caption_->CloseMaxGlyph().Empty())
        s = caption_->CloseMinGlyph().Width();
    if (!caption_->MaxGlyph().Empty() && !caption_->MinGlyph().Empty())
        s = (moveSize ? caption_->MinGlyph() : caption_->MaxGlyph()).Width();
    if (ThemedButtons())
        s = 16;
    return s;
}

// The square of a caption button at the button side of r.
ui::TRect TCustomSkPanel::ButtonArea(const ui::TRect& r, int s) const
{
    const bool top = caption_->Position() == cpTop;
    if (caption_->ButtonPosition() == cbpRight)
        return top ? ui::Rect(r.Right - 2 - s, r.Top + 2, r.Right - 2, r.Top + 2 + s)
                   : ui::Rect(r.Left + 2, r.Top + 2, r.Left + 2 + s, r.Top + 2 + s);
    return top ? ui::Rect(r.Left + 2, r.Top + 2, r.Left + 2 + s, r.Top + 2 + s)
               : ui::Rect(r.Left + 2, r.Bottom - 2 - s, r.Left + 2 + s, r.Bottom - 2);
}

// The close and min/max squares, placed from the edges of the bar as it is painted.
TCustomSkPanel::ButtonAreas TCustomSkPanel::MouseButtonAreas() const
{
    ui::TRect r = CaptionBarRect();
    const int s = MouseButtonSize(false);
    ButtonAreas areas;
    areas.close = ButtonArea(r, s);
    // Without a close button both squares take the same place, so callers check that a button is
    // shown before they test its square.
    if (caption_->CloseButton())
        PastButton(r, s);
    areas.minMax = ButtonArea(r, s);
    return areas;
}

ui::TRect TCustomSkPanel::CaptionArea(const ui::TRect& r) const
{
    return caption_->Position() == cpTop ? ui::Rect(r.Left, r.Top, r.Right - 2, r.Top + caption_->Height())
                                         : ui::Rect(r.Left, r.Top, r.Left + caption_->Height(), r.Bottom);
}

namespace {
// Right and Bottom lie outside, so two rectangles that share an edge have no pixel in common.
bool Inside(const ui::TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }
} // namespace

void TCustomSkPanel::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseUp(button, shift, x, y);
    if (!caption_->Visible())
        return;
    bool toggle = caption_->MinMaxCaption();
    const ButtonAreas areas = MouseButtonAreas();
    if (caption_->CloseButton() && Inside(areas.close, x, y)) {
        SetVisible(false);
        if (OnClose)
            OnClose(this);
        TellGroup();
        // Deletion waits for a queued call because the panel's own mouse handler is still running.
        // The call carries its own copy of alive_ and tests it before touching the panel, which
        // may be gone by then.
        if (freeOnClose_)
            ui::QueueCall([alive = alive_, this] {
                if (*alive)
                    delete this;
            });
        return;
    }
    if (caption_->MinMaxButton() && Inside(areas.minMax, x, y)) {
        // The button lies on the caption, so the test below can match too; with toggle left on and
        // no animation steps, a second SetCollaps would undo this one at once.
        toggle = false;
        SetCollaps(!collaps_);
    }
    ui::TRect r = ClientRect();
    if (caption_->CloseButton())
        PastButton(r, MouseButtonSize(false));
    if (Inside(CaptionArea(r), x, y)) {
        if (toggle)
            SetCollaps(!collaps_);
        if (OnCaptionClick)
            OnCaptionClick(this);
    }
}

// Hover colours mark the button under the mouse; without one the button stays as it is.
void TCustomSkPanel::TrackHotButtons(int x, int y)
{
    if (!caption_->Visible())
        return;
    const ButtonAreas areas = MouseButtonAreas();
    // Repaints only when the hot state changes, not at each move of the mouse.
    auto track = [&](bool& hot, bool shown, ui::TColor hoverColor, const ui::TRect& area) {
        const bool over = shown && hoverColor != ui::clNone && Inside(area, x, y);
        if (over != hot) {
            hot = over;
            Invalidate();
        }
    };
    track(closeHot_, caption_->CloseButton(), caption_->CloseButtonHoverColor(), areas.close);
    track(minMaxHot_, caption_->MinMaxButton(), caption_->MinMaxButtonHoverColor(), areas.minMax);
}

// A press on a hyperlink (any button) opens a web or mail address with the desktop's program;
// any other href goes to OnAnchorClick.
void TCustomSkPanel::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    // Stored before the early return below, because DblClick gets no coordinates and works from
    // this point.
    lastPress_ = {x, y};
    // A press that starts a move or a resize goes no further: neither the inherited handler nor a
    // hyperlink sees it.
    if (button == ui::mbLeft && BeginMoveSize(x, y))
        return;
    ui::TCustomPanel::MouseDown(button, shift, x, y);
    CancelAnchorHint();
    const std::string href = AnchorAt(x, y);
    if (href.empty())
        return;
    if (!ui::OpenURL(href) && OnAnchorClick)
        OnAnchorClick(this, href);
}

// A double click lands where its presses were; on a caption that moves the panel it is the
// move's, not a click.
void TCustomSkPanel::DblClick()
{
    if (FrameHitTest(lastPress_.X, lastPress_.Y) != TFrameHit::Client)
        return;
    ui::TCustomPanel::DblClick();
    if (caption_->Visible() && Inside(CaptionArea(ClientRect()), lastPress_.X, lastPress_.Y) && OnCaptionDBlClick)
        OnCaptionDBlClick(this);
}
