/*
 * Draws a button from the bitmap of its state and turns mouse, key and focus events into state
 * changes and clicks. The event handlers change the state and ask for a repaint; Paint then
 * settles the disabled state, chooses a bitmap, places glyph and caption and copies the finished
 * image to the canvas. Buttons of one parent with the same non-zero group index inform each other,
 * so one going down raises the others. The pattern for buttons staying down is shared by all
 * buttons and freed with the last one.
 */
#include "controls/framed/FrBmpButton.h"

#include "controls/framed/FrCommon.h"
#include "controls/framed/FrGrafx.h"
#include "platform/ui/Form.h"

namespace {

// Live buttons. The constructor counts up, and the destructor that reaches 0 frees the pattern; a
// later button builds it again when needed.
int buttonCount = 0;
std::unique_ptr<ui::TBitmap> downPattern;

ui::TBitmap& SharedPattern()
{
    if (!downPattern) {
        downPattern = std::make_unique<ui::TBitmap>(8, 8);
        ui::TCanvas& c = downPattern->Canvas();
        c.Brush().SetColor(ui::clBtnFace);
        c.FillRect(ui::Rect(0, 0, 8, 8));
        // Checkerboard: pixels whose x and y are both even or both odd turn white, such as (0,0)
        // and (1,1), while (1,0) keeps the face colour.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (x % 2 == y % 2)
                    c.SetPixel(x, y, ui::clWhite);
    }
    return *downPattern;
}

// A negative n shrinks the rectangle, which is how the borders are inset.
ui::TRect Grown(const ui::TRect& r, int n) { return ui::Rect(r.Left - n, r.Top - n, r.Right + n, r.Bottom + n); }

struct GlyphLayout {
    ui::TRect glyph;
    ui::TRect text;
};

// Picture and caption placed as on a speed button: centred across the layout's direction, then
// margin, glyph, spacing and text along it (mirrored for the right and bottom layouts).
GlyphLayout LayOut(const ui::TRect& client, ui::TPoint glyphSize, ui::TPoint textSize, TFrBmpButton::TButtonLayout layout,
                   int margin, int spacing)
{
    const ui::TPoint size{client.Right - client.Left, client.Bottom - client.Top};
    using enum TFrBmpButton::TButtonLayout;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    auto along = [horizontal](ui::TPoint p) { return horizontal ? p.X : p.Y; };
    ui::TPoint glyphPos{}, textPos{};
    if (horizontal) {
        glyphPos.Y = size.Y / 2 - glyphSize.Y / 2;
        textPos.Y = size.Y / 2 - textSize.Y / 2;
    } else {
        glyphPos.X = size.X / 2 - glyphSize.X / 2;
        textPos.X = size.X / 2 - textSize.X / 2;
    }
    // With only a glyph or only a text there is nothing to keep apart. This also turns an
    // automatic spacing of -1 into 0, so an automatic margin centres the single item.
    if (along(glyphSize) == 0 || along(textSize) == 0)
        spacing = 0;
    // -1 means automatic. Take a width of 80, a glyph of 16 and a text of 28. With both automatic,
    // margin and spacing are (80 - 16 - 28) / 3 = 12. With spacing 4 the margin is (80 - 16 - 4 -
    // 28) / 2 = 16, so the text starts at 36. With margin 10 the spacing is 27 - 14 = 13, which
    // centres the text in the room after the glyph.
    if (margin == -1 && spacing == -1) {
        margin = (along(size) - along(glyphSize) - along(textSize)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        margin = (along(size) - along(glyphSize) - spacing - along(textSize)) / 2;
    } else if (spacing == -1) {
        spacing = (along(size) - margin - along(glyphSize)) / 2 - along(textSize) / 2;
    }
    // References to the coordinate that runs along the layout, so one set of formulas serves both
    // directions.
    int& glyphAt = horizontal ? glyphPos.X : glyphPos.Y;
    int& textAt = horizontal ? textPos.X : textPos.Y;
    if (layout == blGlyphLeft || layout == blGlyphTop) {
        glyphAt = margin;
        textAt = glyphAt + along(glyphSize) + spacing;
    } else {
        // The margin counts from the far edge here. With the widths above, margin 16 and spacing
        // 4, the glyph starts at 48 and the text at 16.
        glyphAt = along(size) - margin - along(glyphSize);
        textAt = glyphAt - spacing - along(textSize);
    }
    const int x = client.Left, y = client.Top;
    return {ui::Rect(x + glyphPos.X, y + glyphPos.Y, x + glyphPos.X + glyphSize.X, y + glyphPos.Y + glyphSize.Y),
            ui::Rect(x + textPos.X, y + textPos.Y, x + textPos.X + textSize.X, y + textPos.Y + textSize.Y)};
}

// Up as a disabled picture: its drawn pixels in the highlight colour one pixel right and down,
// then in the shadow colour in place, on the button face colour.
std::unique_ptr<ui::TBitmap> Embossed(ui::TBitmap& up, ui::TColor transparentColor)
{
    const int w = up.Width(), h = up.Height();
    auto result = std::make_unique<ui::TBitmap>(w, h);
    ui::TCanvas& c = result->Canvas();
    c.Brush().SetColor(ui::clBtnFace);
    c.FillRect(ui::Rect(0, 0, w, h));
    const ui::TColor ground = ui::ColorToRGB(transparentColor);
    // The order matters: the shadow pass covers the highlight wherever the two overlap, leaving
    // light only along the lower right edges.
    for (ui::TColor colour : {ui::clBtnHighlight, ui::clBtnShadow}) {
        const int shift = colour == ui::clBtnHighlight ? 1 : 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (up.Canvas().Pixel(x, y) != ground)
                    c.SetPixel(x + shift, y + shift, ui::ColorToRGB(colour));
    }
    return result;
}

} // namespace

TFrBmpButton::TFrBmpButton(ui::TComponent* owner) : ui::TCustomPanel(owner)
{
    SetBevelOuter(ui::bvNone);
    SetBounds(Left(), Top(), 80, 30);
    // A press of any button takes the focus itself (MouseDown); Tab reaches the button while TabStop.
    SetClickFocus(false);
    SetTabStop(true);
    SetOpaque(true);
    ++buttonCount;
    // A new Up face can change the button's size when the button follows its bitmap; in the other
    // modes a repaint is enough.
    bitmaps_.OnChange = [this] {
        if (buttonSize_ == bszButtonToBitmap)
            Resize();
        Invalidate();
    };
}

TFrBmpButton::~TFrBmpButton()
{
    if (--buttonCount == 0)
        downPattern.reset();
}

ui::TBitmap* TFrBmpButton::DownPattern() { return downPattern.get(); }

void TFrBmpButton::Resize()
{
    // Fits the button to the Up face plus the border on both sides: a 40 x 20 face with bbButton
    // in the new style gives 44 x 24. SetBounds calls back into Resize, and the size comparison
    // ends that recursion once the size fits.
    if (!Loading() && buttonSize_ == bszButtonToBitmap && !bitmaps_.Up().Empty()) {
        const int b = buttonBorder_ == bbNone ? 0 : buttonBorder_ == bbSingle ? 1 : NewStyle() ? 2 : 3;
        const int width = bitmaps_.Up().Width() + 2 * b, height = bitmaps_.Up().Height() + 2 * b;
        if (width != Width() || height != Height())
            SetBounds(Left(), Top(), width, height);
    }
    Invalidate();
}

void TFrBmpButton::SetBounds(int left, int top, int width, int height)
{
    ui::TCustomPanel::SetBounds(left, top, width, height);
    Resize();
}

void TFrBmpButton::Loaded()
{
    ui::TCustomPanel::Loaded();
    // Resize leaves the size alone while loading, so the fitting is made up for here.
    Resize();
}

// ---- properties ----

namespace {
// True when the value is new.
template <class T>
bool Store(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

void TFrBmpButton::SetCaptionDownOffset(int offset) { if (Store(captionDownOffset_, offset)) Invalidate(); }
void TFrBmpButton::SetLayout(TButtonLayout layout) { if (Store(layout_, layout)) Invalidate(); }
void TFrBmpButton::SetSpacing(int spacing) { if (Store(spacing_, spacing)) Invalidate(); }
void TFrBmpButton::SetShowFocus(bool show) { if (Store(showFocus_, show)) Invalidate(); }
void TFrBmpButton::SetShowDownPattern(bool show) { if (Store(showDownPattern_, show)) Invalidate(); }
// Style, border and size mode enter into the fitted size, so these three go through Resize, which
// also invalidates.
void TFrBmpButton::SetButtonStyle(TButtonStyle style) { if (Store(buttonStyle_, style)) Resize(); }
void TFrBmpButton::SetButtonBorder(TButtonBorder border) { if (Store(buttonBorder_, border)) Resize(); }
void TFrBmpButton::SetButtonSize(TBtnSize size) { if (Store(buttonSize_, size)) Resize(); }
void TFrBmpButton::SetGroupIndex(int index) { if (Store(groupIndex_, index)) NotifyGroup(); }
void TFrBmpButton::SetAllowAllUp(bool allow) { if (Store(allowAllUp_, allow)) NotifyGroup(); }

void TFrBmpButton::SetMargin(int margin)
{
    if (margin < -1 || margin == margin_)
        return;
    margin_ = margin;
    Invalidate();
}

// ---- down and groups ----

void TFrBmpButton::SetDown(bool down)
{
    // A button outside a group cannot stay down.
    if (groupIndex_ == 0)
        down = false;
    // A button that is down can be raised here only when AllowAllUp is set. Its group raises it by
    // another way, GroupButtonPressed, which does not ask this.
    if (down == down_ || (down_ && !allowAllUp_))
        return;
    down_ = down;
    state_ = down ? stExclusive : stUp;
    Invalidate();
    // Comes after down_ is stored, because the other buttons read it from the sender to decide
    // whether to rise.
    if (down)
        NotifyGroup();
}

void TFrBmpButton::NotifyGroup()
{
    ui::TWinControl* parent = Parent();
    // With no group to tell, the button just returns to up without repainting. MouseUp relies on
    // this for ungrouped buttons, and FinishClick repaints them.
    if (groupIndex_ == 0 || !parent) {
        state_ = stUp;
        return;
    }
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TFrBmpButton*>(parent->Controls(i)); other && other != this)
            other->GroupButtonPressed(groupIndex_, *this);
}

void TFrBmpButton::GroupButtonPressed(int groupIndex, TFrBmpButton& sender)
{
    if (groupIndex != groupIndex_)
        return;
    // A sender that is not down raises nobody; it only passes on its AllowAllUp, which keeps that
    // setting equal across the group.
    if (sender.down_ && down_) {
        down_ = false;
        state_ = stUp;
        Invalidate();
    }
    allowAllUp_ = sender.allowAllUp_;
}

// ---- mouse and keys ----

void TFrBmpButton::SetStateNow(TState state)
{
    // Pointer moves during a press arrive often; an unchanged state costs no repaint.
    if (state == state_)
        return;
    state_ = state;
    Repaint();
}

bool TFrBmpButton::Inside(int x, int y) const
{
    return x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight();
}

// A button staying down keeps its look wherever the pointer goes; any other looks pressed only
// while the pointer is over it.
void TFrBmpButton::TrackPointer(int x, int y)
{
    if (Inside(x, y))
        SetStateNow(down_ ? stExclusive : stDown);
    else
        SetStateNow(down_ ? stExclusive : stUp);
}

void TFrBmpButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseDown(button, shift, x, y);
    // A press of any button takes the focus, so the exit of the edit left (which applies its value)
    // runs before the button acts; only the left button presses it, and not when it got no focus.
    if (!focused_ && CanFocus())
        SetFocus();
    // Tested after SetFocus, since focus handlers set focused_ and an exit handler may have
    // disabled the button meanwhile.
    if (button != ui::mbLeft || !Enabled() || !focused_)
        return;
    if (!down_)
        SetStateNow(stDown);
    pressed_ = true;
}

void TFrBmpButton::MouseMove(ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseMove(shift, x, y);
    if (pressed_)
        TrackPointer(x, y);
}

void TFrBmpButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomPanel::MouseUp(button, shift, x, y);
    if (!pressed_ || button != ui::mbLeft)
        return;
    pressed_ = false;
    TrackPointer(x, y);
    // Runs before FinishClick toggles Down, so the group still sees the old value; SetDown
    // notifies it again if this button goes down. Click comes last, so its handler finds the new
    // Down.
    NotifyGroup();
    const bool inside = Inside(x, y);
    FinishClick(inside);
    if (inside)
        Click();
}

// A cancelled press takes the down look back, with no click and no change of Down.
void TFrBmpButton::MouseCancel(ui::TMouseButton button)
{
    ui::TCustomPanel::MouseCancel(button);
    if (!pressed_ || button != ui::mbLeft)
        return;
    pressed_ = false;
    SetStateNow(down_ ? stExclusive : stUp);
}

void TFrBmpButton::FinishClick(bool inside)
{
    if (groupIndex_ == 0) {
        Repaint();
        return;
    }
    if (inside) {
        // In a group without AllowAllUp, clicking the button that is down leaves it down, yet the
        // click is still fired.
        SetDown(!down_);
    } else if (down_) {
        state_ = stExclusive;
        Repaint();
    }
}

void TFrBmpButton::KeyDown(uint16_t& key, ui::TShiftState shift)
{
    ui::TCustomPanel::KeyDown(key, shift);
    // Return clicks at the key press and leaves Down alone. Space works like the mouse: pressed
    // look now, toggle and click at the release.
    if (key == ui::VK_RETURN) {
        Click();
    } else if (key == ui::VK_SPACE && Enabled()) {
        if (!down_)
            SetStateNow(stDown);
        pressed_ = true;
    }
}

void TFrBmpButton::KeyUp(uint16_t& key, ui::TShiftState shift)
{
    ui::TCustomPanel::KeyUp(key, shift);
    // Without a press seen by this button, a Space released here is ignored, for example when the
    // focus arrived while the key was held.
    if (key != ui::VK_SPACE || !pressed_)
        return;
    pressed_ = false;
    state_ = stUp;
    FinishClick(true);
    Click();
}

bool TFrBmpButton::DialogKey(uint16_t key, ui::TShiftState)
{
    if (!Enabled() || !ui::IsAccel(key, Caption()))
        return false;
    // Clicks directly, with no pressed look and no change of Down.
    Click();
    return true;
}

void TFrBmpButton::MouseEnter()
{
    mouseInside_ = true;
    ui::TCustomPanel::MouseEnter();
    // Only a Hot face makes the look depend on the pointer, so without one no repaint is needed.
    if (!bitmaps_.Hot().Empty())
        Invalidate();
}

void TFrBmpButton::MouseLeave()
{
    mouseInside_ = false;
    ui::TCustomPanel::MouseLeave();
    if (!bitmaps_.Hot().Empty())
        Invalidate();
}

void TFrBmpButton::Click()
{
    // Set before the base class runs the click, so a click handler can still give the form another
    // result.
    if (ui::TForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    ui::TCustomPanel::Click();
}

void TFrBmpButton::DblClick()
{
    // A double click is passed on only while the button stays down.
    if (down_)
        ui::TCustomPanel::DblClick();
}

void TFrBmpButton::DoEnter()
{
    focused_ = true;
    ui::TCustomPanel::DoEnter();
    Invalidate();
}

void TFrBmpButton::FocusChanged(ui::TWinControl* focused)
{
    ui::TCustomPanel::FocusChanged(focused);
    // DoEnter or DoExit may have recorded the change already; then there is nothing left to
    // repaint.
    if ((focused == this) == focused_)
        return;
    focused_ = focused == this;
    Invalidate();
}

void TFrBmpButton::DoExit()
{
    focused_ = false;
    ui::TCustomPanel::DoExit();
    Invalidate();
}

// ---- painting ----

ui::TBitmap* TFrBmpButton::ChooseBitmap(std::unique_ptr<ui::TBitmap>& embossed)
{
    TFrButtonBitmaps& b = bitmaps_;
    // Takes the first face that is not empty, so a missing StayDown falls back to Down and then to
    // Up.
    auto first = [](std::initializer_list<ui::TBitmap*> faces) {
        for (ui::TBitmap* face : faces)
            if (!face->Empty())
                return face;
        return static_cast<ui::TBitmap*>(nullptr);
    };
    switch (state_) {
    case stUp:
        // The Hot face goes before the focused one when both apply.
        if (mouseInside_ && !b.Hot().Empty())
            return &b.Hot();
        if (focused_ && showFocus_ && !b.UpAndFocused().Empty())
            return &b.UpAndFocused();
        return &b.Up();
    case stDisabled:
        if (!b.Disabled().Empty())
            return &b.Disabled();
        embossed = Embossed(b.Up(), b.TransparentColor());
        return embossed.get();
    case stDown:
        return first({&b.Down(), &b.Up()});
    case stExclusive:
        return first({&b.StayDown(), &b.Down(), &b.Up()});
    }
    return nullptr;
}

// Paints background and border and returns the area left for the face.
ui::TRect TFrBmpButton::PaintBorder(ui::TCanvas& canvas)
{
    ui::TRect face = ClientRect();
    canvas.Brush().SetColor(Color());
    switch (buttonBorder_) {
    case bbNone:
        // Without a border the parent's picture is the ground, so it shows through the transparent
        // pixels.
        DrawParentImage(*this, canvas);
        return face;
    case bbSingle:
        canvas.FillRect(face);
        canvas.Brush().SetColor(ui::clBlack);
        canvas.FrameRect(face);
        canvas.Brush().SetColor(Color());
        return Grown(face, -1);
    case bbButton:
        canvas.FillRect(face);
        DrawButtonBorder(canvas, face, state_ == stDown || state_ == stExclusive);
        // Inset by the same 2 or 3 pixels that Resize reserves for this border.
        if (focused_ && showFocus_)
            canvas.DrawFocusRect(Grown(face, -(NewStyle() ? 2 : 3)));
        return Grown(face, -1);
    }
    return face;
}

void TFrBmpButton::Paint()
{
    // Enabled is turned into a state only here, at painting. Clearing pressed_ keeps a release
    // that follows from clicking; once enabled again, the state comes back from down_.
    if (!Enabled()) {
        state_ = stDisabled;
        pressed_ = false;
    } else if (state_ == stDisabled) {
        state_ = down_ ? stExclusive : stUp;
    }
    ui::TBitmap image(ClientWidth(), ClientHeight());
    ui::TCanvas& canvas = image.Canvas();
    ui::TRect face = PaintBorder(canvas);
    if (state_ == stExclusive && showDownPattern_) {
        canvas.Brush().SetBitmap(&SharedPattern());
        if (buttonBorder_ != bbNone) {
            const int bevel = buttonBorder_ == bbButton && !NewStyle() ? 2 : 1;
            const int less = NewStyle() ? 2 : 1;
            ui::TRect r = Grown(face, bevel);
            r.Right -= less;
            r.Bottom -= less;
            canvas.FillRect(r);
        }
        // Takes the pattern off the brush, so that it does not carry into later drawing.
        canvas.Brush().SetBitmap(nullptr);
    }
    std::unique_ptr<ui::TBitmap> embossed;
    ui::TBitmap* bitmap = nullptr;
    // Without an Up face the button shows no bitmap, except its own Disabled face while disabled.
    // This also means Embossed is never handed an empty picture.
    if (!bitmaps_.Up().Empty() || (state_ == stDisabled && !bitmaps_.Disabled().Empty()))
        bitmap = ChooseBitmap(embossed);

    canvas.Font().Assign(Font());
    const ui::TPoint textSize = Caption().empty() ? ui::TPoint{} : canvas.TextExtent(Caption());
    // Only a glyph takes room beside the caption. In the other modes its size counts as zero, and
    // the caption is placed as if alone.
    const ui::TPoint glyphSize =
        bitmap && buttonSize_ == bszNeither ? ui::TPoint{bitmap->Width(), bitmap->Height()} : ui::TPoint{};
    const GlyphLayout laid = LayOut(face, glyphSize, textSize, layout_, margin_, spacing_);
    if (bitmap) {
        const ui::TColor key = bitmaps_.TransparentColor();
        switch (buttonSize_) {
        case bszNeither:
            DrawFullTransparentBitmap(canvas, *bitmap, laid.glyph, key);
            break;
        case bszButtonToBitmap:
            DrawTransparentStretch(canvas, *bitmap, face, key, ui::Rect(0, 0, bitmap->Width(), bitmap->Height()));
            break;
        case bszStretchToButton:
            DrawFullTransparentBitmap(canvas, *bitmap, face, key);
            break;
        case bszTileToButton:
            DrawTiledTransparent(canvas, *bitmap, face, key);
            break;
        }
    }
    PaintCaption(canvas, laid.text);
    // The button's own canvas gets the finished picture in one step, so no half-drawn state shows.
    Canvas().Draw(0, 0, image);
}

void TFrBmpButton::PaintCaption(ui::TCanvas& canvas, ui::TRect text)
{
    if (Caption().empty())
        return;
    canvas.Brush().SetStyle(ui::bsClear);
    // The caption moves right and down with the pressed look, by one pixel unless set otherwise.
    if (state_ == stDown || state_ == stExclusive)
        text = ui::Rect(text.Left + captionDownOffset_, text.Top + captionDownOffset_,
                        text.Right + captionDownOffset_, text.Bottom + captionDownOffset_);
    constexpr unsigned flags = ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE;
    // Disabled text is engraved: a white copy one pixel right and down first, then the grey text
    // over it. The colours go to the image's font, not the button's own.
    if (state_ == stDisabled) {
        ui::TRect shadow = ui::Rect(text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1);
        canvas.Font().SetColor(ui::clWhite);
        canvas.DrawText(Caption(), shadow, flags);
        canvas.Font().SetColor(ui::RGB(128, 128, 128));
    }
    canvas.DrawText(Caption(), text, flags);
    if (focused_ && showFocus_)
        canvas.DrawFocusRect(Grown(text, 2));
}
