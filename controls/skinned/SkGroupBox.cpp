/*
 * Draws a group box whose caption block can hold a check box, an image and text, set into the top
 * or bottom edge of the frame. CaptionLayout measures that block afresh whenever it is asked, and
 * painting, the client area and the mouse test all read its result, so what is drawn and what can
 * be clicked stay in step. The mouse handlers keep the hot and pressed look of the check box and
 * change its state on release. A changed state comes back through CheckStateChanged, which
 * repaints, passes the state on to the child controls and then fires OnCheckBoxClick.
 */
#include "controls/skinned/SkGroupBox.h"

#include "controls/skinned/SkPicture.h"
#include "controls/skinned/SkResources.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Themes.h"

#include <algorithm>

using namespace SkGroupBox;

namespace {

// kMargin keeps the caption block off the left or right edge; kGap separates check box, image and
// text.
constexpr int kMargin = 8, kGap = 3;

bool AtTop(TCaptionPosition p)
{
    return p == cpTopLeft || p == cpTopRight || p == cpTopCenter;
}

// The glyph resource of a state and look ("SKGRPCH": checked, hot).
std::string GlyphName(TCheckBoxState state, bool hot, bool pressed)
{
    // Indexed by the state's numeric value, so the letters must stay in the order unchecked,
    // checked, grayed. Pressed wins over hot: a checked, pressed box gives "SKGRPCD".
    static const char states[] = {'U', 'C', 'G'};
    return std::string("SKGRP") + states[state] + (pressed ? "D" : hot ? "H" : "");
}

} // namespace

// Setting the state from code takes the same path as a click, so OnCheckBoxClick fires for it too;
// setting the present state again does nothing.
void TGroupBoxCheck::SetState(TCheckBoxState state)
{
    if (state == state_)
        return;
    state_ = state;
    owner_->CheckStateChanged();
}

void TGroupBoxCheck::SetChecked(bool checked)
{
    if (checked != Checked())
        SetState(checked ? cbChecked : cbUnchecked);
}

void TGroupBoxCheck::Assign(ui::TPersistent* source)
{
    auto* other = dynamic_cast<TGroupBoxCheck*>(source);
    if (!other) {
        ui::TPersistent::Assign(source);
        return;
    }
    hint_ = other->hint_;
    SetState(other->state_);
    themed_ = other->themed_;
    allowGrayed_ = other->allowGrayed_;
    action_ = other->action_;
    SetChecked(other->Checked());
    position_ = other->position_;
}

TSkCustomGroupBox::TSkCustomGroupBox(ui::TComponent* owner) : ui::TCustomGroupBox(owner)
{
    checkBox_.OnChange = [this](ui::TObject*) { Invalidate(); };
    ColorChanged();  // not opaque: the base class filled
}

void TSkCustomGroupBox::SetTransparent(bool transparent)
{
    ui::SetLook(*this, transparent_, transparent);
}

void TSkCustomGroupBox::SetImages(ui::TCustomImageList* images)
{
    if (images == images_)
        return;
    // Follow updates images_ itself, which is why the field is tested right after it.
    Follow(images_, images);
    if (!images_)
        imageIndex_ = -1;
    Invalidate();
}

void TSkCustomGroupBox::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TCustomGroupBox::Notification(component, operation);
    if (operation == ui::opRemove && component == images_) {
        // The list is being destroyed; a pointer kept here would be used by the next CaptionLayout
        // or Paint.
        images_ = nullptr;
        Invalidate();
    }
}

// With a themed check box on the left, text 50 by 13 and no image, w is 3 + 16 + 50 = 69 and h is
// 16 + 2 = 18. At the top left the square then starts at (8, 1) and the caption runs from x 27 to
// 77. Parts that are absent count as 0 and take their gap with them.
TSkCustomGroupBox::TCaptionLayout TSkCustomGroupBox::CaptionLayout()
{
    TCaptionLayout l;
    ui::TCanvas& c = Canvas();
    // The text is measured with the canvas font, so it has to be the control's font before
    // TextWidth and TextHeight run.
    c.Font().Assign(Font());
    const std::string text = Caption();
    l.HasText = !text.empty();
    l.HasImage = images_ && imageIndex_ >= 0;
    const int textW = l.HasText ? c.TextWidth(text) : 0, textH = l.HasText ? c.TextHeight(text) : 0;
    const int imageW = l.HasImage ? images_->Width() : 0, imageH = l.HasImage ? images_->Height() : 0;
    const int imageGap = l.HasImage && l.HasText ? kGap : 0;
    const int check = checkBox_.Visible() ? (checkBox_.Themed() ? 16 : 14) : 0;
    const int checkGap = check > 0 && (l.HasText || l.HasImage) ? kGap : 0;
    const int w = checkGap + check + imageW + imageGap + textW;
    const int h = std::max({check, imageH, textH}) + 2;
    int x = kMargin;
    if (captionPosition_ == cpTopRight || captionPosition_ == cpBottomRight)
        x = Width() - kMargin - w;
    else if (captionPosition_ == cpTopCenter || captionPosition_ == cpBottomCenter)
        x = (Width() - w) / 2;
    const int y = AtTop(captionPosition_) ? 0 : Height() - h;
    l.Block = ui::Bounds(x, y, w, h);
    const int squareTop = y + (h - check) / 2;
    if (checkBox_.Position() == cpLeft) {
        l.Square = ui::Bounds(x, squareTop, check, check);
        l.Caption = ui::Rect(x + check + checkGap, y, x + w, y + h);
    } else {
        l.Square = ui::Bounds(x + w - check, squareTop, check, check);
        l.Caption = ui::Rect(x, y, x + w - check - checkGap, y + h);
    }
    return l;
}

// The pixels kept free for the frame on each side. bsNone still yields 1, although Paint draws no
// line for it.
int TSkCustomGroupBox::BorderWidth() const
{
    switch (borderStyle_) {
    case bsSingle: return ctl3D_ ? 2 : 1;
    case bsDouble: return ctl3D_ ? 4 : 2;
    default: return 1;
    }
}

int TSkCustomGroupBox::CaptionHeight()
{
    return std::max(BorderWidth(), CaptionLayout().Block.Height());
}

// The caption side gives up the caption height, the other sides only the border, and one more
// pixel goes all round. With a caption of 18 at the top and a border of 1, the client area loses
// 19 above and 2 on each other side.
void TSkCustomGroupBox::AdjustClientRect(ui::TRect& rect)
{
    const int caption = CaptionHeight(), border = BorderWidth();
    if (AtTop(captionPosition_)) {
        rect.Top += caption;
        rect.Bottom -= border;
    } else {
        rect.Bottom -= caption;
        rect.Top += border;
    }
    rect.Left += border + 1;
    rect.Right -= border + 1;
    rect.Top += 1;
    rect.Bottom -= 1;
}

void TSkCustomGroupBox::Loaded()
{
    ui::TCustomGroupBox::Loaded();
    // ApplyCheckBox reaches only the children present when it runs, so a checked box is applied
    // once more after loading. An unchecked or grayed one leaves the children as they were loaded.
    if (checkBox_.Visible() && checkBox_.Action() != caNone && checkBox_.Checked())
        ApplyCheckBox();
}

void TSkCustomGroupBox::Paint()
{
    ui::TCanvas& c = Canvas();
    if (!transparent_) {
        c.Brush().SetStyle(ui::bsSolid);
        c.Brush().SetColor(Color());
        c.FillRect(ClientRect());
    }
    const TCaptionLayout l = CaptionLayout();
    if (checkBox_.Visible())
        DrawCheckBox(c, l.Square);
    int textLeft = l.Caption.Left;
    if (l.HasImage) {
        images_->Draw(c, l.Caption.Left, l.Caption.Top, imageIndex_, Enabled());
        textLeft += images_->Width() + kGap;
    }
    if (l.HasText) {
        c.Font().Assign(Font());
        c.Brush().SetStyle(ui::bsClear);
        ui::TRect text = ui::Rect(textLeft, l.Caption.Top, l.Caption.Right, l.Caption.Bottom);
        c.DrawText(Caption(), text, ui::DT_LEFT | ui::DT_SINGLELINE | ui::DT_VCENTER);
    }
    // The frame runs behind the caption block, not through it.
    const bool hasBlock = l.HasText || l.HasImage || checkBox_.Visible();
    if (hasBlock) {
        // Excluded only now, after the caption is painted, because the clip would cut off the
        // check box, image and text as well. One extra pixel on either side keeps the line from
        // touching them.
        c.SetClipRect(ClientRect());
        c.ExcludeClipRect(ui::Rect(l.Block.Left - 1, l.Block.Top, l.Block.Right + 1, l.Block.Bottom));
    }
    // The frame line runs through the middle of the caption: a caption height of 18 at the top
    // moves the frame's top edge down by 9.
    ui::TRect frame = ClientRect();
    const int caption = CaptionHeight();
    if (AtTop(captionPosition_))
        frame.Top += caption / 2;
    else
        frame.Bottom -= caption / 2 + (borderStyle_ == bsDouble && (l.HasText || l.HasImage) ? 1 : 0);
    // A clear brush leaves only the outline, so the background and whatever shows through a
    // transparent box survive.
    c.Brush().SetStyle(ui::bsClear);
    auto rectangle = [&](ui::TColor colour, ui::TRect r) {
        c.Pen().SetColor(colour);
        if (roundEdges_)
            c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 6, 6);
        else
            c.Rectangle(r);
    };
    const auto shrunk = [](ui::TRect r) { return ui::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2); };
    // The white outline sits one pixel right of and below the grey one. Grey is drawn second so
    // that it wins where the two cross.
    const auto etched = [&](ui::TRect r) {
        rectangle(ui::clWhite, ui::Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom));
        rectangle(ui::RGB(128, 128, 128), ui::Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1));
    };
    switch (borderStyle_) {
    case bsSingle: rectangle(borderColor_, frame); break;
    case bsDouble:
        if (ctl3D_) {
            // Each etched line is 2 pixels thick and shrunk moves in by 2, so the pair fills the 4
            // pixels BorderWidth reports.
            etched(frame);
            etched(shrunk(frame));
        } else {
            rectangle(borderColor_, frame);
            rectangle(borderColor_, shrunk(frame));
        }
        break;
    case bsNone: break;
    }
    if (hasBlock)
        c.ClearClip();
}

void TSkCustomGroupBox::DrawCheckBox(ui::TCanvas& canvas, const ui::TRect& square)
{
    const TCheckBoxState state = checkBox_.State();
    if (IsVista() && checkBox_.Themed() && ui::ThemesEnabled()) {
        // Unchecked, checked, mixed; each normal, hot, pressed, disabled.
        const int look = !Enabled() ? 3 : checkBox_.Pressed() ? 2 : checkBox_.Hot() ? 1 : 0;
        // Theme states count from 1 in groups of four per check state: checked and hot is 1 + 4 +
        // 1 = 6, grayed and disabled is 1 + 8 + 3 = 12.
        ui::Themes().DrawElement(canvas, {ui::tcButton, ui::BP_CHECKBOX, 1 + 4 * int(state) + look}, square);
        return;
    }
    ui::TBytes bytes;
    // The glyphs have no disabled look, so a disabled box uses the plain one of its state. If the
    // resource is not found, nothing is drawn.
    const bool enabled = Enabled();
    if (!FindSkResource(GlyphName(state, enabled && checkBox_.Hot(), enabled && checkBox_.Pressed()), bytes))
        return;
    ui::TBitmap glyph;
    ui::TMemoryStream stream;
    stream.SetBytes(std::move(bytes));
    glyph.LoadFromStream(stream);
    glyph.SetTransparentMode(ui::tmAuto);
    glyph.SetTransparent(true);
    canvas.Draw(square.Left, square.Top, glyph);
}

// Right and bottom edges are exclusive. A hidden check box has a square of size 0, which no point
// can hit.
bool TSkCustomGroupBox::InSquare(int x, int y)
{
    const ui::TRect s = CaptionLayout().Square;
    return x >= s.Left && x < s.Right && y >= s.Top && y < s.Bottom;
}

void TSkCustomGroupBox::SetCheckLook(bool hot, bool pressed)
{
    // Mouse moves come through here constantly; without this test each one would repaint the whole
    // box.
    if (hot == checkBox_.hot_ && pressed == checkBox_.pressed_)
        return;
    checkBox_.hot_ = hot;
    checkBox_.pressed_ = pressed;
    Repaint();
}

void TSkCustomGroupBox::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomGroupBox::MouseDown(button, shift, x, y);
    if (button != ui::mbLeft || !Enabled() || !checkBox_.Visible())
        return;
    // Remembers that the press began on the check box, so that MouseMove can tell a drag from
    // plain hovering.
    capturing_ = InSquare(x, y);
    SetCheckLook(checkBox_.hot_, capturing_);
}

void TSkCustomGroupBox::MouseMove(ui::TShiftState shift, int x, int y)
{
    ui::TCustomGroupBox::MouseMove(shift, x, y);
    if (!Enabled() || !checkBox_.Visible())
        return;
    const bool hot = InSquare(x, y);
    // After a press on the square, the pressed look follows the pointer: dragging off lifts it,
    // coming back presses it again.
    SetCheckLook(hot, capturing_ ? hot : checkBox_.pressed_);
}

void TSkCustomGroupBox::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y)
{
    ui::TCustomGroupBox::MouseUp(button, shift, x, y);
    if (button != ui::mbLeft || !Enabled() || !checkBox_.Visible() || !checkBox_.pressed_)
        return;
    capturing_ = false;
    // The pressed look goes before the state changes, so an OnCheckBoxClick handler already finds
    // the check box released.
    SetCheckLook(checkBox_.hot_, false);
    if (!InSquare(x, y))
        return;
    if (checkBox_.AllowGrayed()) {
        static const TCheckBoxState next[] = {cbGrayed, cbUnchecked, cbChecked};  // after each state
        // With grayed allowed, clicks run from unchecked to grayed, then checked, then unchecked
        // again. The table is indexed by the state's numeric value.
        checkBox_.SetState(next[checkBox_.State()]);
    } else {
        checkBox_.SetChecked(!checkBox_.Checked());
    }
}

// A cancelled press on the check box takes its pressed look back without toggling it.
void TSkCustomGroupBox::MouseCancel(ui::TMouseButton button)
{
    ui::TCustomGroupBox::MouseCancel(button);
    if (button != ui::mbLeft || !checkBox_.pressed_)
        return;
    capturing_ = false;
    SetCheckLook(checkBox_.hot_, false);
}

void TSkCustomGroupBox::MouseLeave()
{
    ui::TCustomGroupBox::MouseLeave();
    if (Enabled() && checkBox_.Visible())
        SetCheckLook(false, false);
}

void TSkCustomGroupBox::CheckStateChanged()
{
    Repaint();
    // The children are updated before the event, so a handler sees them in their new condition.
    ApplyCheckBox();
    if (OnCheckBoxClick)
        OnCheckBoxClick(this);
}

void TSkCustomGroupBox::ApplyCheckBox()
{
    // Grayed gives the children no definite value, so they keep what they have.
    if (!Enabled() || !checkBox_.Visible() || checkBox_.State() == cbGrayed || checkBox_.Action() == caNone)
        return;
    const bool checked = checkBox_.Checked();
    // Only direct children are visited. caDisable enables or disables every one of them; any other
    // action copies the state to those that are check boxes and passes over the rest.
    for (int i = 0; i < ControlCount(); ++i) {
        ui::TControl* child = Controls(i);
        if (checkBox_.Action() == caDisable)
            child->SetEnabled(checked);
        else if (auto* box = dynamic_cast<ui::TCheckBox*>(child))
            box->SetChecked(checked);
    }
}
