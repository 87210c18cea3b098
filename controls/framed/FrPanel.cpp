/*
 * Draws a framed panel in layers and keeps its children in step with its size, background and
 * enabled state. Setters store a value and ask for a repaint, while frame settings also realign
 * the children, whose area comes from FrameClientRect. Paint runs PaintPanel, which draws the
 * parent's picture if transparent, then the frame, the fill, the grid and the caption, each inside
 * the rectangle DrawFrameBorder returned. A linked frame controller pushes its settings in through
 * UpdateFrameControllerProperty, which uses the same setters.
 */
#include "controls/framed/FrPanel.h"

#include "controls/framed/FrGrafx.h"

#include <algorithm>

TFrCustomPanel::TFrCustomPanel(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    border_.outer = fsRaised;
    SetBevelOuter(ui::bvNone);
    SetOpaque(true);
}

TFrCustomPanel::~TFrCustomPanel()
{
    // The link is null here if the controller went first, because FrameControllerGone clears it.
    if (frameController_)
        frameController_->RemoveControl(this);
}

void TFrCustomPanel::SetGradientColorStart(ui::TColor c)
{
    Store(gradientStart_, c);
    // Runs even when Store found the same colour, since its result is not looked at.
    InvalidateTransparentChildren(*this);
}

void TFrCustomPanel::SetGradientColorStop(ui::TColor c)
{
    Store(gradientStop_, c);
    InvalidateTransparentChildren(*this);
}

void TFrCustomPanel::SetGradientDirection(TGradientDirection direction)
{
    Store(gradientDirection_, direction);
    InvalidateTransparentChildren(*this);
}

void TFrCustomPanel::SetTransparent(bool transparent)
{
    Store(transparent_, transparent);
    // Opacity has to follow the flag: what lies under a transparent panel must be painted before
    // it.
    SetOpaque(!transparent);
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Invalidate();
}

// ---- client area ----

ui::TRect TFrCustomPanel::FrameClientRect() const
{
    // BorderWidth comes off on four sides whatever BorderSides says, the frame widths only on the
    // chosen sides. With a width of 100, BorderWidth 3, styles adding up to 4 and just sdLeft set,
    // Left is 3 + 4 = 7 and Right stays 97.
    ui::TRect r = ui::Rect(0, 0, Width(), Height());
    r = ui::Rect(r.Left + BorderWidth(), r.Top + BorderWidth(), r.Right - BorderWidth(), r.Bottom - BorderWidth());
    const int w = FrameStyleWidth(border_.outer, BevelWidth()) + FrameStyleWidth(border_.inner, BevelWidth());
    if (HasSide(border_.sides, sdLeft))
        r.Left += w;
    if (HasSide(border_.sides, sdTop))
        r.Top += w;
    if (HasSide(border_.sides, sdRight))
        r.Right -= w;
    if (HasSide(border_.sides, sdBottom))
        r.Bottom -= w;
    return r;
}

void TFrCustomPanel::AdjustClientRect(ui::TRect& r)
{
    // The rectangle passed in is replaced, not narrowed, so nothing the caller took off beforehand
    // survives.
    r = FrameClientRect();
}

void TFrCustomPanel::SetBounds(int left, int top, int width, int height)
{
    // Once the height differs, the caller's top is ignored and worked out from the present bottom
    // edge. At Top 100 and Height 50, a new height of 30 gives 100 + 50 - 30 = 120, so the bottom
    // stays at 150. It must run before the base call, while Top and Height still hold the old
    // values.
    if (Align() == ui::alBottom && height != Height())
        top = Top() + Height() - height;
    if (Align() == ui::alRight && width != Width())
        left = Left() + Width() - width;
    ui::TCustomPanel::SetBounds(left, top, width, height);
}

void TFrCustomPanel::ThemeChanged()
{
    ui::TCustomPanel::ThemeChanged();
    ReadXPColorScheme();
    Invalidate();
}

// ---- frame controller ----

void TFrCustomPanel::SetFrameController(TFrFrameController* controller)
{
    ChangeFrameController(frameController_, controller, this);
    Invalidate();
}

void TFrCustomPanel::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    switch (p) {
    case fcpFrameStyle: SetBorderOuter(TFrameStyleEx(c.FrameStyle())); break;
    case fcpFrameSides: SetBorderSides(c.FrameSides()); break;
    case fcpFrameColor:
        SetFlatColor(c.FrameColor());
        // Zeroed with the colour, so that an adjustment made earlier on the panel does not shift
        // the controller's colour.
        SetFlatColorAdjustment(0);
        break;
    case fcpColor:
        SetColor(c.Color());
        // Highlight and shadow are made anew from the controller's colour, which overwrites values
        // set on the panel itself.
        SetBorderHighlight(LighterColor(c.Color(), 100));
        SetBorderShadow(DarkerColor(c.Color(), 50));
        break;
    case fcpParentColor: SetParentColor(c.ParentColor()); break;
    default: break;
    }
}

// ---- enabling the children ----

void TFrCustomPanel::EnabledChanged()
{
    Repaint();
    if (!Enabled()) {
        // The list is kept after enabling, so entries of the previous round can still be here;
        // their notifications are withdrawn before the list is rebuilt.
        for (const auto& [child, enabled] : childStates_)
            RemoveFreeNotification(child);
        childStates_.clear();
        for (int i = 0; i < ControlCount(); ++i) {
            ui::TControl* child = Controls(i);
            // The state has to be recorded before the child is disabled below, or every entry
            // would read false.
            childStates_.emplace_back(child, child->Enabled());
            FreeNotification(child);
            child->SetEnabled(false);
        }
        return;
    }
    for (int i = 0; i < ControlCount(); ++i) {
        ui::TControl* child = Controls(i);
        const auto it = std::find_if(childStates_.begin(), childStates_.end(),
                                     [child](const auto& state) { return state.first == child; });
        // A child that was already off stays off. One without an entry, such as a child added
        // while the panel was disabled, is switched on.
        if (it == childStates_.end() || it->second)
            child->SetEnabled(true);
    }
}

void TFrCustomPanel::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TCustomPanel::Notification(component, operation);
    // Drops the entry of a component being destroyed, so that childStates_ never keeps a pointer
    // to it.
    if (operation == ui::opRemove)
        std::erase_if(childStates_, [component](const auto& state) { return state.first == component; });
}

// ---- paint ----

ui::TColor TFrCustomPanel::AdjustedFlatColor() const
{
    // Works from the stored border, so it does not give the frame colour that PaintPanel takes
    // from a gradient preset.
    return AdjustColor(border_.flatColor, border_.flatColorAdjustment);
}

void TFrCustomPanel::PaintPanel(ui::TCanvas& canvas)
{
    // A working copy: the widths and a preset's frame colour go into it, and the panel's own
    // settings stay as they were set.
    TFrameBorderStyle border = border_;
    border.borderWidth = BorderWidth();
    border.bevelWidth = BevelWidth();
    if (visualStyle_ == vsGradient && gradientColorStyle_ != gcsCustom) {
        border.flatColor = GetGradientFrameColor(gradientColorStyle_);
        border.flatColorAdjustment = 0;
    }
    const ui::TColor parentColor = Parent() ? Parent()->Color() : Color();
    // Must come first, as the frame is drawn over the parent's picture.
    if (transparent_)
        DrawParentImage(*this, canvas);
    ui::TRect r = DrawFrameBorder(canvas, ui::Rect(0, 0, Width(), Height()), border, Color(), parentColor, transparent_);
    if (!transparent_) {
        // A rounded flat frame lets the fill reach one pixel further out on each framed side: a
        // Left of 2 becomes 1, a Right of 98 becomes 99. The corner pixels are then put back in
        // the frame colour below. The grid and the caption use the widened rectangle too.
        const bool rounded = (border.outer == fsFlatRounded && border.inner == fsNone && border.borderWidth == 0)
                             || border.inner == fsFlatRounded;
        if (rounded)
            r = ui::Rect(r.Left - HasSide(border.sides, sdLeft), r.Top - HasSide(border.sides, sdTop),
                         r.Right + HasSide(border.sides, sdRight), r.Bottom + HasSide(border.sides, sdBottom));
        if (visualStyle_ == vsGradient) {
            // Presets replace these locals only, so the custom start and stop colours return when
            // the style goes back to gcsCustom.
            ui::TColor start = gradientStart_;
            ui::TColor stop = gradientStop_;
            if (gradientColorStyle_ != gcsCustom)
                GetGradientPanelColors(gradientColorStyle_, start, stop);
            PaintGradient(canvas, r, gradientDirection_, start, stop);
        } else {
            canvas.Brush().SetColor(Color());
            canvas.FillRect(r);
        }
        if (rounded) {
            const ui::TColor flat = AdjustColor(border.flatColor, border.flatColorAdjustment);
            const TSides s = border.sides;
            // A corner is rounded only where both sides that meet there are framed. Right and
            // Bottom lie just outside the rectangle, hence the - 1.
            if (HasSide(s, sdLeft) && HasSide(s, sdTop))
                canvas.SetPixel(r.Left, r.Top, flat);
            if (HasSide(s, sdRight) && HasSide(s, sdTop))
                canvas.SetPixel(r.Right - 1, r.Top, flat);
            if (HasSide(s, sdRight) && HasSide(s, sdBottom))
                canvas.SetPixel(r.Right - 1, r.Bottom - 1, flat);
            if (HasSide(s, sdLeft) && HasSide(s, sdBottom))
                canvas.SetPixel(r.Left, r.Bottom - 1, flat);
        }
    }
    if (showGrid_)
        DrawGrid(canvas, r);
    DrawCaption(canvas, r);
}

// A spacing of 0 in a direction draws no lines that way and no dots at all.
void TFrCustomPanel::DrawGrid(ui::TCanvas& canvas, const ui::TRect& r)
{
    // Whole cells only. With Left 0, a width of 20 and a spacing of 8, nx is 2 and the lines fall
    // at x = 7 and 15. Starting from Left - 1 keeps the last one inside r even when the width is
    // an exact multiple.
    const int nx = gridX_ > 0 ? r.Width() / gridX_ : 0;
    const int ny = gridY_ > 0 ? r.Height() / gridY_ : 0;
    const auto xAt = [&](int i) { return r.Left - 1 + gridX_ * i; };
    const auto yAt = [&](int j) { return r.Top - 1 + gridY_ * j; };
    if (gridStyle_ == gsDots) {
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j)
                canvas.SetPixel(xAt(i), yAt(j), gridColor_);
        return;
    }
    // Dotted lines set every second pixel, counted from the top or left edge of r.
    const int step = gridStyle_ == gsDottedLines ? 2 : 1;
    for (int i = 1; i <= nx; ++i)
        for (int y = r.Top; y < r.Bottom; y += step)
            canvas.SetPixel(xAt(i), y, gridColor_);
    for (int j = 1; j <= ny; ++j)
        for (int x = r.Left; x < r.Right; x += step)
            canvas.SetPixel(x, yAt(j), gridColor_);
}

void TFrCustomPanel::DrawCaption(ui::TCanvas& canvas, ui::TRect r)
{
    if (Caption().empty())
        return;
    canvas.Font().Assign(Font());
    // A clear brush keeps the text from painting a box over the gradient, grid or parent's
    // picture; it is set back to solid at the end.
    canvas.Brush().SetStyle(ui::bsClear);
    // Comes after Assign, which would otherwise overwrite the grey.
    if (!Enabled())
        canvas.Font().SetColor(ui::clGrayText);
    r = ui::Rect(r.Left + marginX_, r.Top + marginY_, r.Right - marginX_, r.Bottom - marginY_);
    const unsigned align = alignment_ == ui::taCenter        ? ui::DT_CENTER
                            : alignment_ == ui::taRightJustify ? ui::DT_RIGHT
                                                               : ui::DT_LEFT;
    const unsigned flags = ui::DT_EXPANDTABS | align | (wordWrap_ ? ui::DT_WORDBREAK : 0u);
    // DT_CALCRECT changes the rectangle it is given and draws nothing, so the measuring is done on
    // a copy.
    ui::TRect measure = r;
    const int h = canvas.DrawText(Caption(), measure, flags | ui::DT_CALCRECT);
    // Only the vertical place is set here, as DrawText does the horizontal alignment. For r from 0
    // to 40 and a text 16 high, avCenter starts at 12 and avBottom at 23, one pixel clear of the
    // lower edge.
    switch (alignmentVertical_) {
    case avTop: r.Bottom = std::min(r.Bottom, r.Top + h); break;
    case avCenter: r.Top = (r.Top + r.Bottom - h) / 2; break;
    case avBottom: r.Top = std::max(r.Top, r.Bottom - h - 1); break;
    }
    canvas.DrawText(Caption(), r, flags);
    canvas.Brush().SetStyle(ui::bsSolid);
}

void TFrCustomPanel::Paint()
{
    PaintPanel(Canvas());
    if (OnPaint)
        OnPaint(this);
}
