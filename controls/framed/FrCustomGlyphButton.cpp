/*
 * Builds a button from a glyph and a caption beside it, composed off screen and copied to the
 * control in one step. Paint refreshes the cached background_ when needed, copies it into buffer_,
 * adds the glyph that BuildGlyph makes and then the caption. A change of the image list or bitmap
 * runs through CustomGlyphsChanged, which sets the glyph's size and lets AdjustBounds fit the
 * button to it. The checked state can also follow an action through the action link.
 */
#include "controls/framed/FrCustomGlyphButton.h"

#include "controls/framed/FrGrafx.h"
#include "platform/ui/PostTab.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>

// imageCount is the number of images side by side in customGlyphs_. The bitmap's width is divided
// by it, so it must not be 0.
TFrCustomGlyphButton::TFrCustomGlyphButton(ui::TComponent* owner, int imageCount)
    : TFrCustomButton(owner), imageCount_(imageCount)
{
    // Every pixel comes from the off-screen picture, the parent's included.
    SetOpaque(true);
    customGlyphs_.OnChange = [this](ui::TObject*) { CustomGlyphsChanged(); };
    imagesLink_.OnChange = [this](ui::TObject*) { CustomGlyphsChanged(); };
}

TFrCustomGlyphButton::~TFrCustomGlyphButton()
{
    SetFrameController(nullptr);
}

void TFrCustomGlyphButton::SetAutoSize(bool value)
{
    autoSize_ = value;
    // With autoSize_ off this returns at once, so switching it off keeps the present size.
    AdjustBounds();
}

void TFrCustomGlyphButton::SetWordWrap(bool value)
{
    if (value == wordWrap_)
        return;
    wordWrap_ = value;
    AdjustBounds();
    // AdjustBounds may leave the size alone, yet the caption's lines have changed.
    Invalidate();
}

void TFrCustomGlyphButton::SetFrameController(TFrFrameController* controller)
{
    ChangeFrameController(frameController_, controller, this);
}

// The controller's field colour is the glyph's ground.
void TFrCustomGlyphButton::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    switch (p) {
    case fcpColor: SetFillColor(c.Color()); break;
    case fcpFocusColor: SetFocusColor(c.FocusColor()); break;
    case fcpDisabledColor: SetDisabledColor(c.DisabledColor()); break;
    case fcpReadOnlyColor: SetReadOnlyColor(c.ReadOnlyColor()); break;
    case fcpReadOnlyColorOnFocus: SetReadOnlyColorOnFocus(c.ReadOnlyColorOnFocus()); break;
    case fcpFrameColor: SetFrameColor(c.FrameColor()); break;
    default: break;
    }
}

// ---- action ----

bool TFrCheckedActionLink::IsCheckedLinked() const
{
    auto* action = dynamic_cast<ui::TCustomAction*>(Action());
    return action && action->Checked() == client_->Checked();
}

void TFrCheckedActionLink::SetChecked(bool checked)
{
    // The states are compared before the button changes: one that differs from its action at this
    // moment, or whose action has no checked state, keeps its own.
    if (!IsCheckedLinked())
        return;
    client_->actionUpdating_ = true;
    client_->SetChecked(checked);
    client_->actionUpdating_ = false;
}

void TFrCheckedActionLink::Changed()
{
    client_->ActionChange(false);
}

void TFrCustomGlyphButton::SetAction(ui::TBasicAction* action)
{
    actionLink_.SetAction(action);
    if (action)
        ActionChange(action->Loading());
}

void TFrCustomGlyphButton::ActionChange(bool checkDefaults)
{
    auto* action = dynamic_cast<ui::TCustomAction*>(Action());
    // With checkDefaults, a button that is already checked stays so and only an unchecked one
    // takes the action's state. Without it the action's state always wins.
    if (action && !(checkDefaults && Checked()))
        SetChecked(action->Checked());
}

void TFrCustomGlyphButton::Click()
{
    // A handler in OnClick goes before the action. The action is tried only when there is none,
    // and the inherited click follows if the action did not execute.
    if (!OnClick && actionLink_.Execute())
        return;
    TFrCustomButton::Click();
}

// ---- custom glyphs ----

void TFrCustomGlyphButton::SetCustomGlyphImages(ui::TCustomImageList* images)
{
    // Setting the same list again must not register the link a second time.
    if (images == customGlyphImages_)
        return;
    if (customGlyphImages_) {
        customGlyphImages_->UnRegisterChanges(&imagesLink_);
        customGlyphImages_->RemoveFreeNotification(this);
    }
    customGlyphImages_ = images;
    if (images) {
        images->RegisterChanges(&imagesLink_);
        images->FreeNotification(this);
    }
    CustomGlyphsChanged();
}

void TFrCustomGlyphButton::Notification(ui::TComponent* component, ui::TOperation operation)
{
    TFrCustomButton::Notification(component, operation);
    // The list is going: it has let go of the link already, and is asked nothing more.
    if (operation == ui::opRemove && component == customGlyphImages_) {
        customGlyphImages_ = nullptr;
        CustomGlyphsChanged();
    }
}

// The glyph's size follows what draws it, and the button's size the glyph's.
void TFrCustomGlyphButton::CustomGlyphsChanged()
{
    const ui::TCustomImageList* list = customGlyphImages_;
    // A list with pictures goes before the bitmap; an empty one gives way to it.
    const bool fromList = list && list->Width() > 0 && list->Height() > 0 && list->Count() > 0;
    useCustomGlyphs_ = fromList || !customGlyphs_.Empty();
    if (fromList) {
        glyphWidth_ = list->Width();
        glyphHeight_ = list->Height();
    } else if (useCustomGlyphs_) {
        // A bitmap 52 x 13 with imageCount_ 4 gives a glyph of 13 x 13.
        glyphWidth_ = customGlyphs_.Width() / imageCount_;
        glyphHeight_ = customGlyphs_.Height();
    } else {
        glyphWidth_ = glyphHeight_ = 13;
    }
    AdjustBounds();
    Invalidate();
}

void TFrCustomGlyphButton::ExtractGlyph(ui::TCanvas& canvas, int index)
{
    // For index 2 and a glyph 13 wide, the source runs from x 26 to 39; the copy lands at the
    // canvas's origin.
    canvas.CopyRect(ui::Rect(0, 0, glyphWidth_, glyphHeight_), customGlyphs_.Canvas(),
                    ui::Bounds(index * glyphWidth_, 0, glyphWidth_, glyphHeight_));
}

// ---- geometry and size ----

bool TFrCustomGlyphButton::CaptionRight() const
{
    // Read left to right, taLeftJustify gives false: caption on the left, glyph on the right. A
    // right-to-left system mirrors both cases.
    return (alignment_ == ui::taLeftJustify) == ui::SystemRightToLeft();
}

ui::TRect TFrCustomGlyphButton::GlyphRect() const
{
    const int x = CaptionRight() ? 0 : Width() - glyphWidth_;
    // In a button 25 high, a glyph of 13 starts at y 2, 6 or 10 for top, centre and bottom.
    int y = 2;
    if (AlignmentVertical() == avCenter)
        y = (Height() - glyphHeight_) / 2;
    else if (AlignmentVertical() == avBottom)
        y = Height() - glyphHeight_ - 2;
    return ui::Bounds(x, y, glyphWidth_, glyphHeight_);
}

ui::TRect TFrCustomGlyphButton::CaptionRect() const
{
    // The pixel left free on each side is where Paint draws the focus frame. In a button 100 wide
    // with a glyph of 13 on the right, the caption runs from x 1 to 82.
    ui::TRect r = ui::Rect(1, 1, ClientWidth() - 1, ClientHeight() - 1);
    if (CaptionRight())
        r.Left += glyphWidth_ + 4;
    else
        r.Right -= glyphWidth_ + 4;
    return r;
}

void TFrCustomGlyphButton::AdjustBounds()
{
    // While loading, the size waits for Loaded, which calls this again.
    if (Loading() || !autoSize_)
        return;
    ui::TRect r = ui::Rect(1, 1, ClientWidth() - 1, ClientHeight() - 1);
    // Wrapping is measured within the present width. The lower limit keeps the rectangle at least
    // 2 wide when the glyph takes up all the room.
    r.Right = std::max(r.Right - glyphWidth_ - 4, r.Left + 2);
    // A one-pixel bitmap lends its canvas for measuring, so the control's own canvas is not
    // touched.
    ui::TBitmap screen(1, 1);
    screen.Canvas().Font().Assign(Font());
    screen.Canvas().DrawText(Caption(), r,
                             ui::DT_CALCRECT | ui::DT_EXPANDTABS | (wordWrap_ ? ui::DT_WORDBREAK : 0));
    // This undoes the margins of CaptionRect: a text of 40 x 13 beside a 13 x 13 glyph makes a
    // button of 59 x 15.
    const int width = r.Width() + 2 + glyphWidth_ + 4;
    const int height = std::max(glyphHeight_ + 2, r.Height() + 2);
    // The glyph's side stays where it is.
    const int left = CaptionRight() ? Left() : Left() + Width() - width;
    SetBounds(left, Top(), width, height);
}

void TFrCustomGlyphButton::TextChanged()
{
    TFrCustomButton::TextChanged();
    AdjustBounds();
}

void TFrCustomGlyphButton::FontChanged()
{
    TFrCustomButton::FontChanged();
    AdjustBounds();
    Invalidate();
}

void TFrCustomGlyphButton::Loaded()
{
    TFrCustomButton::Loaded();
    ui::TBitmap screen(1, 1);
    screen.Canvas().Font().Assign(Font());
    // A button taller than one line of its font wraps from here on, even if WordWrap was off. This
    // comes before AdjustBounds because wrapping changes the measured size.
    if (screen.Canvas().TextHeight("Wg") < Height())
        wordWrap_ = true;
    AdjustBounds();
}

// ---- mouse, keys, focus ----

void TFrCustomGlyphButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    // Set for any mouse button, and before the inherited handler, so the focus change and
    // StateChanged it causes already find the flag up. MouseUp clears it last, so ButtonClick
    // still sees it set.
    mouseDown_ = true;
    TFrCustomButton::MouseDown(button, shift, x, y);
}

void TFrCustomGlyphButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    TFrCustomButton::MouseUp(button, shift, x, y);
    mouseDown_ = false;
}

void TFrCustomGlyphButton::MouseCancel(ui::TMouseButton button)
{
    TFrCustomButton::MouseCancel(button);
    mouseDown_ = false;
}

void TFrCustomGlyphButton::KeyPress(char32_t& key)
{
    if (key == U'\r' && tabOnEnter_) {
        // The key is used up here and does not reach the inherited handler.
        key = 0;
        ui::PostTab(*this);
        return;
    }
    TFrCustomButton::KeyPress(key);
}

void TFrCustomGlyphButton::DoEnter()
{
    TFrCustomButton::DoEnter();
    RepaintAtOnce();
}

void TFrCustomGlyphButton::DoExit()
{
    TFrCustomButton::DoExit();
    RepaintAtOnce();
}

// ---- painting ----

void TFrCustomGlyphButton::RepaintAtOnce()
{
    // While this flag is up, EraseBackground does not mark the cached background as stale. A focus
    // change alters nothing behind the button, so the parent need not be drawn again.
    paintingAtOnce_ = true;
    Repaint();
    paintingAtOnce_ = false;
}

void TFrCustomGlyphButton::EraseBackground()
{
    TFrCustomButton::EraseBackground();
    if (!paintingAtOnce_)
        backgroundDirty_ = true;
}

void TFrCustomGlyphButton::RefreshBackground()
{
    background_.SetSize(Width(), Height());
    ui::TCanvas& c = background_.Canvas();
    if (Transparent()) {
        DrawParentImage(*this, c);
    } else {
        c.Brush().SetColor(Color());
        c.FillRect(ClientRect());
    }
    backgroundDirty_ = false;
    // Kept so that Paint notices a later switch of Transparent.
    backgroundTransparent_ = Transparent();
}

void TFrCustomGlyphButton::DrawGlyph(ui::TCanvas& canvas)
{
    glyph_.SetSize(glyphWidth_, glyphHeight_);
    ui::TCanvas& g = glyph_.Canvas();
    // Whatever BuildGlyph leaves in transparentColor_ drops out when the glyph is drawn, so a
    // visible part must not use that colour.
    g.Brush().SetColor(transparentColor_);
    g.FillRect(ui::Rect(0, 0, glyphWidth_, glyphHeight_));
    BuildGlyph(g);
    const ui::TRect at = GlyphRect();
    const bool fromBitmap = useCustomGlyphs_ && !(customGlyphImages_ && customGlyphImages_->Count() > 0);
    if (fromBitmap) {
        DrawFullTransparentBitmap(canvas, glyph_, at, winMaskColor_);
        return;
    }
    glyph_.SetTransparent(true);
    glyph_.SetTransparentColor(transparentColor_);
    canvas.Draw(at.Left, at.Top, glyph_);
    // glyph_ is kept from one paint to the next, and BuildGlyph and the bitmap branch get it
    // without the transparent flag.
    glyph_.SetTransparent(false);
    if (Transparent() && !HotTrack() && !useCustomGlyphs_)
        SmoothGlyphEdge(canvas, ui::TPoint{at.Left, at.Top});
}

void TFrCustomGlyphButton::Paint()
{
    if (backgroundDirty_ || backgroundTransparent_ != Transparent() || background_.Width() != Width() ||
        background_.Height() != Height())
        RefreshBackground();
    buffer_.SetSize(Width(), Height());
    ui::TCanvas& c = buffer_.Canvas();
    // Drawing goes onto this copy, so background_ stays free of glyph and caption and can serve
    // the next paint.
    c.CopyRect(ClientRect(), background_.Canvas(), ClientRect());
    DrawGlyph(c);
    const ui::TRect caption = CaptionRect();
    unsigned flags = ui::DT_EXPANDTABS | (wordWrap_ ? ui::DT_WORDBREAK : 0);
    if (ui::SystemRightToLeft())
        flags |= ui::DT_RIGHT;
    DrawCaption(c, caption, flags);
    // One pixel outside the caption's rectangle is still inside the client area, because
    // CaptionRect keeps that margin.
    if (Focused() && !Caption().empty())
        c.DrawFocusRect(ui::Rect(caption.Left - 1, caption.Top - 1, caption.Right + 1, caption.Bottom + 1));
    Canvas().Draw(0, 0, buffer_);
}
