/*
 * Draws a translucent glass-like button with caption, picture or symbol, and runs its push, check
 * and grouped behaviour. Mouse and keyboard handlers change the shared fields down_, state_, hot_
 * and pressed_ and ask for a repaint; Paint then corrects state_ and draws the face, the picture
 * and the caption in that order. In state_, 0 is up, 1 disabled, 2 pressed and 4 held down.
 * Buttons with the same nonzero group index under one parent release each other through
 * UpdateExclusive and ButtonPressed. Path helpers at the top serve the face, its outlines and the
 * focus mark.
 */
#include "controls/skinned/SkGlassButton.h"

#include "platform/ui/Mouse.h"

#include <algorithm>
#include <cmath>

namespace {

using ui::TRectF;

// Pixels between picture and caption; not applied when there is no picture.
constexpr int kGlyphSpacing = 2;

// Keeps the corner arcs from overlapping: a radius of 20 on a 100 by 32 rectangle becomes 16. A
// negative radius or size gives 0.
float LimitedRadius(const TRectF& r, float radius)
{
    return std::max(0.0f, std::min({radius, r.Width / 2, r.Height / 2}));
}

int Rounded(float v)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

std::string WithLineBreaks(std::string text)
{
    // Looks for a backslash followed by the letter n, two characters, and puts one line feed in
    // their place. The search resumes just after the inserted character.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

// ---- path helpers ----

ui::TArgb ColorToARGB(ui::TColor color, uint8_t alpha)
{
    return ui::MakeArgb(alpha, color);
}

void CreateRoundRectPath(ui::TGPPath& path, const TRectF& r, float radius)
{
    const float rr = LimitedRadius(r, radius), d = 2 * rr;
    // Arcs with no diameter are avoided by adding a plain rectangle instead.
    if (rr <= 0) {
        path.AddRectangle(r.X, r.Y, r.Width, r.Height);
        return;
    }
    // Quarter arcs run clockwise from the top left; the straight edges come from joining each arc
    // to the next, and CloseFigure adds the left one.
    path.AddArc(r.X, r.Y, d, d, 180, 90);
    path.AddArc(r.X + r.Width - d, r.Y, d, d, 270, 90);
    path.AddArc(r.X + r.Width - d, r.Y + r.Height - d, d, d, 0, 90);
    path.AddArc(r.X, r.Y + r.Height - d, d, d, 90, 90);
    path.CloseFigure();
}

void CreateTopRoundRectPath(ui::TGPPath& path, const TRectF& r, float radius)
{
    const float rr = LimitedRadius(r, radius), d = 2 * rr;
    if (rr <= 0) {
        path.AddRectangle(r.X, r.Y, r.Width, r.Height);
        return;
    }
    path.AddArc(r.X, r.Y, d, d, 180, 90);
    path.AddArc(r.X + r.Width - d, r.Y, d, d, 270, 90);
    // Only the top corners are round. The bottom edge is drawn from right to left to keep the
    // clockwise order, and CloseFigure adds the left side.
    path.AddLine(r.X + r.Width, r.Y + r.Height, r.X, r.Y + r.Height);
    path.CloseFigure();
}

void DrawRoundRectOutline(ui::TGraphics& g, const ui::TGPPen& pen, const TRectF& r, float radius)
{
    ui::TGPPath path;
    CreateRoundRectPath(path, r, radius);
    g.DrawPath(pen, path);
}

// One end is a half circle as wide as the height, the other a shallow curve bent inwards. For
// bdRight at 100 by 32 from the origin, the left curve runs through (5, 8), (7, 16) and (5, 24),
// and the half circle fills x 68 to 100. The other direction mirrors this, with a slightly
// different depth.
void CreateCurvedRectPath(ui::TGPPath& path, const TRectF& r, TButtonDirection direction)
{
    const int x = Rounded(r.X), y = Rounded(r.Y), w = Rounded(r.Width), h = Rounded(r.Height);
    if (direction == bdRight) {
        const ui::TPoint end[] = {{x, y}, {x + h / 6, y + h / 4}, {x + Rounded(h / 4.85f), y + h / 2},
                                  {x + h / 6, y + 3 * h / 4}, {x, y + h}};
        path.AddCurve(end, 5);
        path.AddLine(float(x), float(y + h), float(x + w - h), float(y + h));
        // The negative sweep goes from the bottom of the circle round the right side to its top,
        // after which CloseFigure returns along the top edge.
        path.AddArc(float(x + w - h), float(y), float(h), float(h), 90, -180);
    } else {
        path.AddArc(float(x), float(y), float(h), float(h), 90, 180);
        path.AddLine(float(x + h / 2), float(y), float(x + w), float(y));
        const ui::TPoint end[] = {{x + w, y}, {x + w - h / 6, y + h / 4}, {x + w - Rounded(h / 4.7f), y + h / 2},
                                  {x + w - h / 6, y + 3 * h / 4}, {x + w, y + h}};
        path.AddCurve(end, 5);
    }
    path.CloseFigure();
}

// The upper half of the shape above, so r.Height is half of the full height and serves as the
// radius of the round end. With 100 by 16 and bdRight the circle's box is 32 wide from x 68, and
// the quarter arc climbs from (100, 16) to (84, 0).
void CreateCurvedTopPath(ui::TGPPath& path, const TRectF& r, TButtonDirection direction)
{
    const int x = Rounded(r.X), y = Rounded(r.Y), w = Rounded(r.Width), h = Rounded(r.Height);
    if (direction == bdRight) {
        const ui::TPoint end[] = {{x, y}, {x + h / 3, y + h / 2}, {x + Rounded(h / 2.35f), y + h}};
        path.AddCurve(end, 3);
        path.AddLine(float(x + Rounded(h / 2.35f)), float(y + h), float(x + w - h), float(y + h));
        path.AddArc(float(x + w - 2 * h), float(y), float(2 * h), float(2 * h), 0, -90);
    } else {
        path.AddArc(float(x), float(y), float(2 * h), float(2 * h), 180, 90);
        path.AddLine(float(x + h), float(y), float(x + w), float(y));
        const ui::TPoint end[] = {{x + w, y}, {x + w - h / 3, y + h / 2}, {x + w - Rounded(h / 2.35f), y + h}};
        path.AddCurve(end, 3);
    }
    path.CloseFigure();
}

void DrawCurvedRectOutline(ui::TGraphics& g, const ui::TGPPen& pen, const TRectF& r, TButtonDirection direction)
{
    ui::TGPPath path;
    CreateCurvedRectPath(path, r, direction);
    g.DrawPath(pen, path);
}

void CreateGlowEllipsePath(ui::TGPPath& path, const TRectF& r)
{
    // The ellipse is centred on the middle of the bottom edge and reaches outside r. For 100 by 40
    // at the origin it starts at (-35, -6) and measures 170 by 92, which puts its centre at (50,
    // 40). A caller has to clip it.
    path.AddEllipse(r.X - 0.35f * r.Width, r.Y - 0.15f * r.Height, 1.7f * r.Width, 2.3f * r.Height);
}

// ---- shortcut hint window ----

TShortCutHintWindow::TShortCutHintWindow(ui::TComponent* owner) : ui::THintWindow(owner)
{
    SetColor(ui::clWhite);
}

ui::TRect TShortCutHintWindow::CalcHintRect(int maxWidth, const std::string& hint)
{
    ui::TRect r = ui::THintWindow::CalcHintRect(maxWidth, hint);
    // The canvas needs the hint's font before it measures. The "O" plus 8 pixels is a least width,
    // so a very narrow hint still gets a usable box.
    Canvas().Font().Assign(Font());
    r.Right = std::max(r.Right, Canvas().TextWidth("O") + 8);
    return r;
}

void TShortCutHintWindow::Paint()
{
    ui::TCanvas& c = Canvas();
    const int w = ClientWidth(), h = ClientHeight(), steps = 16;
    const ui::TColor from = ui::ColorToRGB(Color()), to = ui::ColorToRGB(colorTo_);
    // One extra pixel covers the gaps left by integer division: with h = 20 the bands start at 0,
    // 1, 2, 3, 5, so a height of 1 would leave row 4 bare.
    const int band = h / steps + 1;
    for (int i = 0; i < steps; ++i) {
        // Dividing by steps - 1 makes the first band exactly a and the last exactly b; from 0 to
        // 150, band 1 gets 10.
        auto mix = [&](int a, int b) { return a + (b - a) * i / (steps - 1); };
        c.Brush().SetColor(ui::RGB(mix(ui::GetRValue(from), ui::GetRValue(to)), mix(ui::GetGValue(from), ui::GetGValue(to)),
                                   mix(ui::GetBValue(from), ui::GetBValue(to))));
        c.FillRect(ui::Rect(0, i * h / steps, w, i * h / steps + band));
    }
    c.Font().Assign(Font());
    c.Brush().SetStyle(ui::bsClear);
    ui::TRect text = ClientRect();
    c.DrawText(Caption(), text, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
    c.Pen().SetColor(ui::RGB(128, 128, 128));
    c.RoundRect(0, 0, w, h, 3, 3);
}

// ---- action link ----

bool TSkGlassButtonActionLink::IsCheckedLinked() const
{
    auto* action = dynamic_cast<ui::TCustomAction*>(Action());
    // Linked means the action and the button agree at this moment. Without a TCustomAction the
    // answer is false, so the setters below do nothing.
    return action && action->Checked() == client_->Down();
}

bool TSkGlassButtonActionLink::IsGroupIndexLinked() const
{
    auto* action = dynamic_cast<ui::TCustomAction*>(Action());
    return action && action->GroupIndex() == client_->GroupIndex();
}

void TSkGlassButtonActionLink::SetChecked(bool checked)
{
    // A button whose Down has come to differ from the action's state keeps its own value.
    if (IsCheckedLinked())
        client_->SetDown(checked);
}

void TSkGlassButtonActionLink::SetGroupIndex(int index)
{
    if (IsGroupIndexLinked())
        client_->SetGroupIndex(index);
}

void TSkGlassButtonActionLink::Changed()
{
    // False marks a later change rather than the first assignment, so a group index already set on
    // the button is kept.
    client_->ActionChange(false);
}

// ---- the button ----

TSkCustomGlassButton::TSkCustomGlassButton(ui::TComponent* owner) : ui::TCustomControl(owner)
{
    CreateSurface();
    SetBounds(Left(), Top(), 100, 32);
    Font().SetName("Tahoma");
    // A left press takes the focus itself (MouseDown); Tab reaches the button while TabStop.
    SetClickFocus(false);
    SetTabStop(true);
    // Two quick clicks are two clicks (Loaded gives double clicks back to an OnDblClick handler).
    SetDoubleClicks(false);
    glowTimer_ = new ui::TTimer(this);
    // The timer is off until MouseEnter starts it, and runs just while the button counts as hot.
    glowTimer_->SetInterval(1);
    glowTimer_->SetEnabled(false);
    glowTimer_->OnTimer = [this](ui::TObject*) { GlowTimerTick(); };
    picture_.OnChange = [this](ui::TObject*) { Invalidate(); };
    pictureDisabled_.OnChange = [this](ui::TObject*) { Invalidate(); };
}

TSkCustomGlassButton::~TSkCustomGlassButton()
{
    // The hint window is created without an owner, so the button has to delete it.
    ShowShortCutHint(false);
}

void TSkCustomGlassButton::SetGroupIndex(int index)
{
    groupIndex_ = index;
    UpdateExclusive();
}

void TSkCustomGlassButton::SetAllowAllUp(bool allow)
{
    allowAllUp_ = allow;
    UpdateExclusive();
}

void TSkCustomGlassButton::SetStyle(TSkToolButtonStyle style)
{
    style_ = style;
    // A push button without a group cannot stay down.
    if (style_ == tasButton && groupIndex_ == 0)
        SetDown(false);
}

void TSkCustomGlassButton::SetDown(bool down)
{
    // While loading, the wanted value is also remembered, because the style or group that permits
    // it may not be set yet; Loaded applies it again.
    if (Loading())
        loadedDown_ = down;
    // A push button without a group is forced up whatever is asked, and repaints only if it was
    // down.
    if (style_ == tasButton && groupIndex_ == 0) {
        if (down_) {
            down_ = false;
            state_ = 0;
            Repaint();
        }
        return;
    }
    // A check button follows the value freely; groups and allowAllUp_ have no say here.
    if (style_ == tasCheck) {
        down_ = down;
        state_ = down ? 2 : 0;
        Repaint();
        return;
    }
    // From here on the rules of a group apply: a button that is down refuses to come up unless
    // allowAllUp_ is set. It leaves that state when another button of the group goes down, through
    // ButtonPressed.
    if (down == down_ || (down_ && !allowAllUp_))
        return;
    // Stored before UpdateExclusive, since the siblings read this button's down_ to decide whether
    // to come up.
    down_ = down;
    if (down) {
        if (state_ == 0)
            Invalidate();
        state_ = 4;
        UpdateExclusive();
    } else {
        state_ = 0;
        Repaint();
    }
}

void TSkCustomGlassButton::SetPictureDisabled(TSkPicture* p)
{
    pictureDisabled_.Assign(p);
    Invalidate();
}

void TSkCustomGlassButton::SetPicture(TSkPicture* p)
{
    picture_.Assign(p);
    Invalidate();
}

void TSkCustomGlassButton::SetCornerRadius(int radius)
{
    if (radius == cornerRadius_ || radius < 0)
        return;
    cornerRadius_ = radius;
    Invalidate();
}

std::string TSkCustomGlassButton::Version() const
{
    const uint32_t v = GlassVersionNumber();
    return std::to_string(v >> 24) + "." + std::to_string(v >> 16 & 255) + "." + std::to_string(v >> 8 & 255) + "." +
           std::to_string(v & 255);
}

void TSkCustomGlassButton::SetAction(ui::TBasicAction* action)
{
    actionLink_.SetAction(action);
    if (action)
        ActionChange(true);
}

void TSkCustomGlassButton::ActionChange(bool checkDefaults)
{
    auto* action = dynamic_cast<ui::TCustomAction*>(Action());
    // On first assignment the action's group index is taken in any case, later only while the
    // button has none.
    if (action && (checkDefaults || groupIndex_ == 0))
        SetGroupIndex(action->GroupIndex());
}

void TSkCustomGlassButton::Click()
{
    // An OnClick handler takes precedence: the action is executed here only without one, and the
    // inherited Click is skipped only if Execute returns true.
    if (!OnClick && actionLink_.Execute())
        return;
    ui::TCustomControl::Click();
}

void TSkCustomGlassButton::Loaded()
{
    ui::TCustomControl::Loaded();
    // Runs after the inherited Loaded, and applies a Down value that SetDown could not accept
    // during loading.
    if (loadedDown_ != down_)
        SetDown(loadedDown_);
    SetDoubleClicks(static_cast<bool>(OnDblClick));
}

void TSkCustomGlassButton::UpdateExclusive()
{
    if (groupIndex_ == 0 || !Parent())
        return;
    ui::TWinControl* parent = Parent();
    // Just the parent's direct children are asked, this button among them; ButtonPressed sorts
    // that one out by its sender argument.
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* button = dynamic_cast<TSkCustomGlassButton*>(parent->Controls(i)))
            button->ButtonPressed(groupIndex_, this);
}

void TSkCustomGlassButton::ButtonPressed(int groupIndex, TSkCustomGlassButton* sender)
{
    if (groupIndex != groupIndex_ || sender == this)
        return;
    // A change of group index or allowAllUp_ also arrives here, so a sibling comes up only if the
    // sender is really down.
    if (sender->down_ && down_) {
        // The fields are written directly: SetDown would refuse to release the button while
        // allowAllUp_ is false.
        down_ = false;
        state_ = 0;
        if (auto* action = dynamic_cast<ui::TCustomAction*>(Action()))
            action->SetChecked(false);
        Invalidate();
    }
    // Copied even when nothing was released, which keeps the setting alike across the group.
    allowAllUp_ = sender->allowAllUp_;
}

bool TSkCustomGlassButton::Inside(int x, int y) const
{
    // The right and bottom limits are outside: a width of 100 accepts x from 0 to 99.
    return x >= 0 && y >= 0 && x < ClientWidth() && y < ClientHeight();
}

void TSkCustomGlassButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseDown(button, shift, x, y);
    if (button != ui::mbLeft || !Enabled())
        return;
    pressed_ = true;
    // A button that is already down keeps its state while pressed, except for a check button,
    // which gets the pressed state next.
    if (!down_) {
        state_ = 2;
        Invalidate();
    }
    if (style_ == tasCheck) {
        state_ = 2;
        Repaint();
    }
    if (TabStop() && CanFocus())
        SetFocus();
    tracking_ = true;
}

void TSkCustomGlassButton::MouseMove(ui::TShiftState shift, int x, int y)
{
    ui::TCustomControl::MouseMove(shift, x, y);
    if (tracking_) {
        // During a press the look follows the pointer: a button that is up shows 2 inside and 0
        // outside, while one that is down stays at 4, or 2 for a check button. Repainting is asked
        // for only when this value changes.
        uint8_t next = down_ ? 4 : (Inside(x, y) ? 2 : 0);
        if (style_ == tasCheck && down_)
            next = 2;
        if (next != state_) {
            state_ = next;
            Invalidate();
        }
    } else if (!hot_) {
        EvaluateHover();
    }
}

// click says whether the release counts as a click. Down is toggled first, then Click runs, then
// MouseUp, so a click handler already sees the new Down value.
void TSkCustomGlassButton::MouseRelease(ui::TMouseButton button, ui::TShiftState shift, int x, int y, bool click)
{
    if (button == ui::mbLeft) {
        pressed_ = false;
        Invalidate();
        if (tracking_) {
            tracking_ = false;
            const bool inside = Inside(x, y);
            if (groupIndex_ == 0) {
                state_ = 0;
                hot_ = false;
                // The toggle goes with the click, so that OnClick always tells the processor.
                if (style_ == tasCheck && click) {
                    SetDown(!down_);
                    // SetDown has left 2 for a checked button; Paint sets it again from down_ on
                    // each drawing, so the 0 does not lose the checked look.
                    state_ = 0;
                }
                if (inside && state_ != 2 && state_ != 4)
                    Invalidate();
            } else if (click) {
                // In a group without allowAllUp_, clicking the button that is down changes
                // nothing, as SetDown refuses the release.
                SetDown(!down_);
                if (down_)
                    Repaint();
            } else if (down_) {
                state_ = 4;
                Repaint();
            }
            // Hover is worked out anew because hot_ may have been cleared above with the pointer
            // still over the button.
            EvaluateHover();
        }
    }
    if (click)
        Click();
    MouseUp(button, shift, x, y);
    Invalidate();
}

// A cancelled press takes the pressed look back, with no click and no change of Down.
void TSkCustomGlassButton::MouseCancel(ui::TMouseButton button)
{
    ui::TCustomControl::MouseCancel(button);
    if (button != ui::mbLeft)
        return;
    pressed_ = false;
    if (tracking_) {
        tracking_ = false;
        // down_ was not touched by the press, so the resting look can be derived from it.
        state_ = down_ ? 4 : 0;
        EvaluateHover();
    }
    Invalidate();
}

void TSkCustomGlassButton::EvaluateHover()
{
    if (!Enabled())
        return;
    // Asks which control is really under the pointer, so a control covering the button counts as
    // having left it.
    if (ui::FindControlAt(ui::CursorPos()) != this)
        MouseLeave();
    else
        MouseEnter();
}

void TSkCustomGlassButton::MouseEnter()
{
    if (!Enabled())
        return;
    hot_ = true;
    glowTimer_->SetEnabled(true);
    ui::TCustomControl::MouseEnter();
}

void TSkCustomGlassButton::MouseLeave()
{
    glowTimer_->SetEnabled(false);
    hot_ = false;
    ui::TCustomControl::MouseLeave();
}

void TSkCustomGlassButton::GlowTimerTick()
{
    // The pointer is polled, so the hot look ends even if no leave notification comes. Once the
    // pointer is outside, the timer switches itself off.
    const ui::TPoint p = ScreenToClient(ui::CursorPos());
    if (Inside(p.X, p.Y))
        return;
    glowTimer_->SetEnabled(false);
    hot_ = false;
    if (Enabled())
        Invalidate();
}

void TSkCustomGlassButton::KeyboardClick()
{
    // Same order as for the mouse: the check is toggled before Click runs.
    if (style_ == tasCheck)
        SetDown(!down_);
    Click();
}

void TSkCustomGlassButton::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    ui::TCustomControl::KeyDown(key, shift);
    // Return counts only without Shift, Ctrl or Alt. key is a reference, and zeroing it tells the
    // caller that the key has been used.
    if (key == ui::VK_RETURN && focused_ && !(shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt)) && CanFocus()) {
        key = 0;
        KeyboardClick();
    }
}

void TSkCustomGlassButton::KeyPress(char32_t& key)
{
    ui::TCustomControl::KeyPress(key);
    if (key == U' ')
        KeyboardClick();
}

bool TSkCustomGlassButton::DialogKey(uint16_t key, ui::TShiftState)
{
    // Needs no focus of its own: the accelerator letter marked in the caption is enough, provided
    // the button could take the focus. True reports the key as handled.
    if (!ui::IsAccel(key, Caption()) || !CanFocus())
        return false;
    KeyboardClick();
    return true;
}

void TSkCustomGlassButton::DoEnter()
{
    focused_ = true;
    ui::TCustomControl::DoEnter();
    Invalidate();
}

void TSkCustomGlassButton::FocusChanged(ui::TWinControl* focused)
{
    ui::TCustomControl::FocusChanged(focused);
    // DoEnter and DoExit keep the same flag, so this repaints only if they have not already
    // brought it up to date.
    if ((focused == this) == focused_)
        return;
    focused_ = focused == this;
    Invalidate();
}

void TSkCustomGlassButton::DoExit()
{
    focused_ = false;
    ui::TCustomControl::DoExit();
    Invalidate();
}

void TSkCustomGlassButton::FontChanged()
{
    ui::TCustomControl::FontChanged();
    Invalidate();
}

void TSkCustomGlassButton::ShowShortCutHint(bool show)
{
    if (!show) {
        delete hintWindow_;
        hintWindow_ = nullptr;
        return;
    }
    // The window is created on first use and kept for later calls until show is false.
    if (!hintWindow_)
        hintWindow_ = new TShortCutHintWindow();
    const ui::TRect size = hintWindow_->CalcHintRect(300, shortCutHint_);
    const int hw = size.Width(), hh = size.Height(), w = Width(), h = Height();
    const ui::TPoint p = ClientToScreen({0, 0});
    ui::TPoint at{hintWindow_->Left(), hintWindow_->Top()};
    // The hint straddles the chosen edge, half over the button. For a 100 by 32 button at (200,
    // 100) and a 20 by 16 hint, shpBottom gives (240, 124).
    switch (shortCutHintPos_) {
    case shpLeft: at = {p.X - hw / 2, p.Y + (h - hh) / 2}; break;
    case shpTop: at = {p.X + (w - hw) / 2, p.Y - hh / 2}; break;
    case shpRight: at = {p.X + w - hw / 2, p.Y + (h - hh) / 2}; break;
    case shpBottom: at = {p.X + (w - hw) / 2, p.Y + h - hh / 2}; break;
    }
    hintWindow_->ActivateHint(ui::Bounds(at.X, at.Y, hw, hh), shortCutHint_);
}

// ---- painting ----

void TSkCustomGlassButton::Paint()
{
    // The disabled state is derived at drawing time, and a press in progress is dropped with it.
    // Once enabled again, a grouped button that is down returns to 4 and others to 0.
    if (!Enabled()) {
        state_ = 1;
        tracking_ = false;
    } else if (state_ == 1) {
        state_ = down_ && groupIndex_ != 0 ? 4 : 0;
    }
    // Comes last so that a checked button looks pressed whatever the steps above chose, the
    // disabled state included.
    if (style_ == tasCheck && down_)
        state_ = 2;
    // The parent, and glass buttons below this one, show through the face by themselves.
    PaintInto(Canvas());
}

void TSkCustomGlassButton::PaintInto(ui::TCanvas& canvas)
{
    TSkPicture* picture = &picture_;
    // Order of choice: disabled, down, hot, normal. An empty picture passes the choice on, so a
    // button with only the normal picture uses it throughout.
    if (!Enabled() && !pictureDisabled_.Empty()) {
        picture = &pictureDisabled_;
    } else {
        bool downPicture = false;
        // A press counts only while the pointer is over the button; a button held down uses the
        // down picture regardless.
        if (((pressed_ && hot_) || down_) && !pictureDown_.Empty()) {
            picture = &pictureDown_;
            downPicture = true;
        }
        if (!downPicture && hot_ && !pictureHot_.Empty())
            picture = &pictureHot_;
    }
    ui::TGraphics g(canvas);
    g.SetSmoothingMode(ui::smAntiAlias);
    DrawGlassFace(g);
    DrawGlassButton(canvas, g, ClientRect(), picture, Focused() && showFocusRect_);
}

void TSkCustomGlassButton::DrawGlassFace(ui::TGraphics& g)
{
    const float w = float(ClientWidth()), h = float(ClientHeight());
    const auto outline = [&](ui::TColor colour, const TRectF& r) {
        const ui::TGPPen pen(ColorToARGB(colour), 1);
        if (shape_ == btsRectangle)
            DrawRoundRectOutline(g, pen, r, float(cornerRadius_));
        else
            DrawCurvedRectOutline(g, pen, r, direction_);
    };
    // The one-pixel outline lies on the last column and row: at 100 by 32 it runs to (99, 31). The
    // inner one goes from (1, 1) to (98, 30), directly inside it.
    outline(outerBorderColor_, {0, 0, w - 1, h - 1});
    const TRectF inner{1, 1, w - 3, h - 3};
    TRectF shine{inner.X, inner.Y, inner.Width, std::floor(inner.Height / 2)};

    ui::TGPPath background;
    if (shape_ == btsRectangle)
        CreateRoundRectPath(background, inner, float(cornerRadius_));
    else
        CreateCurvedRectPath(background, inner, direction_);
    // Painted opaque beneath the half-transparent back colour. With clNone this layer is left out
    // and what lies behind the button shows through.
    if (solidColor_ != ui::clNone)
        g.FillPath(ui::TGPSolidBrush(ColorToARGB(solidColor_)), background);
    g.FillPath(ui::TGPSolidBrush(ColorToARGB(backColor_, 127)), background);

    if (pressed_ || down_ || state_ == 2 || state_ == 4) {
        // The glow ellipse is larger than the button, so it is clipped to the face. The clip has
        // to go before the shine, symbol, border and caption are drawn.
        g.SetClip(background);
        ui::TGPPath glow;
        CreateGlowEllipsePath(glow, inner);
        ui::TGPPathGradientBrush brush(glow);
        // Strongest at the middle of the bottom edge and fading to nothing at the ellipse's rim.
        brush.SetCenterColor(ColorToARGB(glowColor_, 173));
        brush.SetSurroundColor(ColorToARGB(glowColor_, 0));
        g.FillPath(brush, glow);
        g.ResetClip();
    }

    // Tested before the extra pixel is added, so a face less than 2 pixels high gets no shine.
    if (shine.Width >= 1 && shine.Height >= 1) {
        shine.Height += 1;
        ui::TGPPath path;
        if (shape_ == btsRectangle)
            CreateTopRoundRectPath(path, shine, float(cornerRadius_));
        else
            CreateCurvedTopPath(path, shine, direction_);
        // The gradient is 2 pixels taller than the path, so the path ends before the gradient
        // does. At a button height of 32 the shine is 15 high and the gradient 17.
        g.FillPath(ui::TGPLinearGradientBrush({inner.X, inner.Y, shine.Width, shine.Height + 2},
                                              ColorToARGB(shineColor_, 153), ColorToARGB(shineColor_, 51),
                                              ui::LinearGradientModeVertical),
                   path);
    }

    if (symbolColor_ != ui::clNone && symbol_ != SkGlassButton::bsNone)
        DrawSymbol(g, ClientWidth(), ClientHeight());
    // The inner border comes last, over the edges of the fill, glow and shine.
    outline(innerBorderColor_, inner);
}

void TSkCustomGlassButton::DrawSymbol(ui::TGraphics& g, int w, int h)
{
    using namespace SkGlassButton;
    const ui::TArgb colour = ColorToARGB(symbolColor_, 160);
    const ui::TGPSolidBrush brush(colour);
    const float fw = float(w), fh = float(h);
    // The pen's width sets both the shaft and the size of the arrowhead, which is the line's end
    // cap.
    auto arrow = [&](float x1, float y1, float x2, float y2, float width) {
        ui::TGPPen pen(colour, width);
        pen.SetEndCap(ui::LineCapArrowAnchor);
        ui::TGPPath path;
        path.AddLine(x1, y1, x2, y2);
        g.DrawPath(pen, path);
    };
    auto polygon = [&](std::initializer_list<ui::TPoint> points) {
        ui::TGPPath path;
        path.AddPolygon(points.begin(), int(points.size()));
        g.FillPath(brush, path);
    };
    auto triangle = [&](float left, float right, bool pointsRight) {
        // Subtracting the same h / 4 at both ends keeps the triangle even: h = 30 gives 7 and 23,
        // whereas 3 * h / 4 would give 22.
        const int l = Rounded(left), r = Rounded(right), top = h / 4, bottom = h - h / 4;
        if (pointsRight)
            polygon({{l, top}, {r, h / 2}, {l, bottom}});
        else
            polygon({{r, top}, {l, h / 2}, {r, bottom}});
    };
    auto bar = [&](float left, float width) { g.FillRectangle(brush, left, fh / 4, width, fh / 2); };
    auto speaker = [&] {
        polygon({{w / 4, h * 2 / 5}, {w * 2 / 5, h * 2 / 5}, {w * 3 / 5, h / 4}, {w * 3 / 5, h - h / 4},
                 {w * 2 / 5, h * 3 / 5}, {w / 4, h * 3 / 5}});
    };
    switch (symbol_) {
    case bsArrowLeft: arrow(fw - fw / 5, fh / 2, fw / 8, fh / 2, fh / 4); break;
    case bsArrowRight: arrow(fw / 5, fh / 2, fw - fw / 8, fh / 2, fh / 4); break;
    case bsArrowUp: arrow(fw / 2, fh - fh / 5, fw / 2, fh / 8, fw / 4); break;
    case bsArrowDown: arrow(fw / 2, fh / 5, fw / 2, fh - fh / 8, fw / 4); break;
    case bsPlay: triangle(fw * 2 / 5, fw * 3 / 5, true); break;
    case bsPause:
        // The two bars lie evenly about the middle: for a width of 120 they cover 38 to 48 and 72
        // to 82.
        bar(fw * 2 / 5 - fw / 12, fw / 12);
        bar(fw * 3 / 5, fw / 12);
        break;
    // The side comes from the height alone, so it stays square on a wide button: 100 by 32 gives
    // 16 by 16 at (42, 8).
    case bsStop: g.FillRectangle(brush, fw / 2 - fh / 4, fh / 4, fh / 2, fh / 2); break;
    case bsFastForward:
        triangle(fw * 3 / 10, fw / 2, true);
        triangle(fw / 2, fw * 7 / 10, true);
        break;
    case bsForward:
        triangle(fw * 2 / 5, fw * 3 / 5, true);
        // The bar touches the triangle's tip. For a width of 100 the triangle spans 40 to 60 and
        // the bar 60 to 66; bsBackward mirrors it.
        bar(fw * 3 / 5, fw / 20 + 1);
        break;
    case bsBackward:
        triangle(fw * 2 / 5, fw * 3 / 5, false);
        bar(fw * 2 / 5 - fw / 20 - 1, fw / 20 + 1);
        break;
    case bsFastBackward:
        triangle(fw * 3 / 10, fw / 2, false);
        triangle(fw / 2, fw * 7 / 10, false);
        break;
    case bsSpeaker: speaker(); break;
    case bsNoSpeaker: {
        speaker();
        ui::TGPPen pen(colour, std::max(1.0f, fh / 12));
        // The cross stands to the right of the speaker, which ends at 3/5 of the width.
        g.DrawLine(pen, fw * 2 / 3, fh / 3, fw * 5 / 6, fh * 2 / 3);
        g.DrawLine(pen, fw * 5 / 6, fh / 3, fw * 2 / 3, fh * 2 / 3);
        break;
    }
    case bsRecord: {
        ui::TGPPath dot;
        dot.AddEllipse(fw / 2 - fh / 4, fh / 4, fh / 2, fh / 2);
        g.FillPath(brush, dot);
        break;
    }
    case bsNone: break;
    }
}

void TSkCustomGlassButton::DrawGlassButton(ui::TCanvas& canvas, ui::TGraphics& g, const ui::TRect& r,
                                           TSkPicture* picture, bool focused)
{
    // The focus mark is inset from the border, with a radius smaller by 2 to follow it. A corner
    // radius under 2 turns negative here, and LimitedRadius then gives a plain rectangle.
    if (focused) {
        const ui::TGPPen grey(ColorToARGB(ui::RGB(128, 128, 128)), 1);
        if (shape_ == btsRectangle)
            DrawRoundRectOutline(g, grey, {float(r.Left + 4), float(r.Top + 4), float(r.Width() - 8), float(r.Height() - 8)},
                                 float(cornerRadius_ - 2));
        else
            DrawCurvedRectOutline(g, grey,
                                  {float(r.Left + 6), float(r.Top + 5), float(r.Width() - 12), float(r.Height() - 10)},
                                  direction_);
    }
    // A hidden caption is treated as an empty one, so the picture is centred alone and layout_ is
    // not consulted.
    const std::string text = showCaption_ ? WithLineBreaks(Caption()) : std::string();
    const bool hasPicture = picture && !picture->Empty();
    const int pw = hasPicture ? picture->Width() : 0, ph = hasPicture ? picture->Height() : 0;
    if (text.empty()) {
        if (hasPicture)
            picture->Draw(canvas, ui::Bounds(r.Left + (r.Width() - pw) / 2, r.Top + (r.Height() - ph) / 2, pw, ph));
        return;
    }
    // The caption's block, measured as it will be drawn.
    canvas.Font().Assign(Font());
    // DT_CALCRECT draws nothing and fits the rectangle to the wrapped text. The width is at least
    // 1 even on a tiny button.
    ui::TRect measured = ui::Rect(0, 0, std::max(r.Width() - 4, 1), 0);
    canvas.DrawText(text, measured, ui::DT_CALCRECT | ui::DT_WORDBREAK | ui::DT_CENTER);
    const int tw = measured.Width(), th = measured.Height();
    // Has to match the test in DrawCaption, which picks the same way of drawing the text.
    const bool gdiText = antiAlias_ == aaNone || !ui::IsFontFamilyInstalled(Font().Name());
    const int spacing = hasPicture ? kGlyphSpacing : 0;
    ui::TRect area = r;
    ui::TPoint at{r.Left + (r.Width() - pw) / 2, r.Top + (r.Height() - ph) / 2};
    switch (layout_) {
    case blGlyphTop:
    case blGlyphTopAdjusted: {
        // Half of the height left over goes above the picture. For a height of 60, a picture of 24
        // and a text of 14 this is 10; the caption's area then starts at 36, or 32 with canvas
        // text.
        const int free = std::max(0, (r.Height() - 2 - ph - th) / 2);
        at.Y = std::max(2, r.Top + free - (gdiText ? 4 : 0));
        if (layout_ == blGlyphTopAdjusted)
            at.Y = r.Top + 2;
        area = ui::Rect(r.Left, at.Y + ph + spacing, r.Right, r.Bottom - 2);
        break;
    }
    case blGlyphBottom:
    case blGlyphBottomAdjusted: {
        const int free = std::max(0, (r.Height() - 2 - ph - th) / 2);
        // The mirror case: with the same sizes the picture starts at 26 and the caption gets rows
        // 2 to 24. The smaller value keeps at least 2 pixels below the picture.
        at.Y = layout_ == blGlyphBottomAdjusted ? r.Bottom - 2 - ph : std::min(r.Bottom - 2 - ph, r.Bottom - free - ph);
        area = ui::Rect(r.Left, r.Top + 2, r.Right, at.Y - spacing);
        break;
    }
    case blGlyphLeft:
    case blGlyphLeftAdjusted:
        // Picture, gap and text are centred as one block: in a width of 100, a picture of 16 and a
        // text of 40 leave 21 on each side. The text area then begins at 39.
        at.X = layout_ == blGlyphLeftAdjusted ? r.Left + 2 : r.Left + std::max(2, (r.Width() - pw - spacing - tw) / 2);
        area = ui::Rect(at.X + pw + spacing, r.Top, r.Right - 2, r.Bottom);
        break;
    case blGlyphRight:
    case blGlyphRightAdjusted:
        // Counted from the right edge: the same sizes put the picture at 63 and end the caption's
        // area at 61.
        at.X = layout_ == blGlyphRightAdjusted ? r.Right - 2 - pw
                                               : r.Right - std::max(2, (r.Width() - pw - spacing - tw) / 2) - pw;
        area = ui::Rect(r.Left + 2, r.Top, at.X - spacing, r.Bottom);
        break;
    }
    if (hasPicture)
        picture->Draw(canvas, ui::Bounds(at.X, at.Y, pw, ph));
    DrawCaption(canvas, g, text, area, th);
}

void TSkCustomGlassButton::DrawCaption(ui::TCanvas& canvas, ui::TGraphics& g, const std::string& text, ui::TRect area,
                                       int textHeight)
{
    const ui::TColor colour = Enabled() ? Font().Color() : ui::RGB(128, 128, 128);
    const bool adjustedLeft = layout_ == blGlyphLeftAdjusted, adjustedRight = layout_ == blGlyphRightAdjusted;
    const bool top = layout_ == blGlyphTopAdjusted, bottom = layout_ == blGlyphBottomAdjusted;
    // DrawString is used only if smoothing is on and the font family is installed; otherwise the
    // canvas draws the text below.
    if (antiAlias_ != aaNone && ui::IsFontFamilyInstalled(Font().Name())) {
        g.SetTextRenderingHint(antiAlias_ == aaClearType ? ui::TextRenderingHintClearTypeGridFit
                                                         : ui::TextRenderingHintAntiAliasGridFit);
        ui::TStringFormat format;
        format.Trimming = ui::StringTrimmingNone;
        // An ampersand underlines the next letter, the mark that DialogKey matches through
        // IsAccel.
        format.HotkeyPrefix = ui::HotkeyPrefixShow;
        format.Alignment = adjustedLeft ? ui::StringAlignmentNear : adjustedRight ? ui::StringAlignmentFar
                                                                                  : ui::StringAlignmentCenter;
        format.LineAlignment = top ? ui::StringAlignmentNear : bottom ? ui::StringAlignmentFar : ui::StringAlignmentCenter;
        g.DrawString(text, Font(), {float(area.Left), float(area.Top), float(area.Width()), float(area.Height())}, format,
                     ColorToARGB(colour));
        return;
    }
    canvas.Font().Assign(Font());
    canvas.Font().SetColor(colour);
    // Without a clear brush the text would be drawn on a filled background over the glass.
    canvas.Brush().SetStyle(ui::bsClear);
    unsigned flags = ui::DT_WORDBREAK | (adjustedLeft ? ui::DT_LEFT : adjustedRight ? ui::DT_RIGHT : ui::DT_CENTER);
    if (adjustedLeft)
        area.Left += 2;
    // The measured block placed in the area: centred, or at its top or bottom.
    const int free = std::max(0, area.Height() - textHeight);
    // DrawText does not centre wrapped text vertically, so the measured height is used: an area of
    // 32 and a text of 14 leave 18, and centring moves the top down by 9. Text taller than the
    // area starts at its top and runs past the bottom.
    area.Top += top ? 0 : bottom ? free : free / 2;
    area.Bottom = area.Top + textHeight;
    canvas.DrawText(text, area, flags);
}
