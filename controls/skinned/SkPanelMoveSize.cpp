// Moving the styled panel by its caption and sizing it by its lower and right edges. A child
// control has no window-system move or size loop here, so the panel runs its own: the hit test
// picks the cursor while the mouse hovers and the action at a left press, each move of the held
// mouse moves or sizes the panel, and the release ends it.
#include <algorithm>

#include "controls/skinned/SkPanel.h"
#include "platform/ui/ShownCursor.h"

using namespace SkPanel;

namespace {

// The system's sizing frame (SM_CXFRAME, SM_CYFRAME).
constexpr int Frame = 4;
// Sizing stops where the panel's own sizing edges would still be under the mouse.
constexpr int MinSize = 2 * Frame;

ui::TCursor FrameCursor(TCustomSkPanel::TFrameHit hit, ui::TCursor client)
{
    switch (hit) {
    case TCustomSkPanel::TFrameHit::Caption: return ui::crArrow;
    case TCustomSkPanel::TFrameHit::BottomRight: return ui::crSizeNWSE;
    case TCustomSkPanel::TFrameHit::Bottom: return ui::crSizeNS;
    case TCustomSkPanel::TFrameHit::Right: return ui::crSizeWE;
    case TCustomSkPanel::TFrameHit::Client: break;
    }
    return client;
}

} // namespace

// The caption strip without its buttons (the borders themselves excluded).
bool TCustomSkPanel::InMoveStrip(int x, int y) const
{
    if (!caption_->Visible())
        return false;
    ui::TRect r = ClientRect();
    const int buttons = (caption_->CloseButton() ? 1 : 0) + (caption_->MinMaxButton() ? 1 : 0);
    PastButton(r, buttons * MouseButtonSize(true));
    if (caption_->Position() == cpTop)
        return y < caption_->Height() && r.Left < x && x < r.Right;
    return x < caption_->Height() && r.Top < y && y < r.Bottom;
}

// A hyperlink in the caption strip is the link's, not the move's.
TCustomSkPanel::TFrameHit TCustomSkPanel::FrameHitTest(int x, int y)
{
    if (canMove_ && InMoveStrip(x, y) && AnchorAt(x, y).empty())
        return TFrameHit::Caption;
    if (!canSize_ || collaps_)
        return TFrameHit::Client;
    if (!fixedHeight_ && !fixedWidth_ && y > Height() - Frame - 2 && x > Width() - Frame - 2)
        return TFrameHit::BottomRight;
    if (!fixedHeight_ && y > Height() - Frame)
        return TFrameHit::Bottom;
    if (!fixedWidth_ && x > Width() - Frame)
        return TFrameHit::Right;
    return TFrameHit::Client;
}

bool TCustomSkPanel::BeginMoveSize(int x, int y)
{
    const TFrameHit hit = FrameHitTest(x, y);
    if (hit == TFrameHit::Client)
        return false;
    if (hit != TFrameHit::Caption)
        BringToFront();
    moveSize_ = hit;
    movePress_ = ClientToScreen({x, y});
    moveStart_ = BoundsRect();
    return true;
}

// Fixed coordinates and extents keep their values from the start; a size takes FullHeight with it
// (SetBounds records it).
void TCustomSkPanel::MoveSizeTo(ui::TPoint screen)
{
    const int dx = screen.X - movePress_.X, dy = screen.Y - movePress_.Y;
    const ui::TRect& b = moveStart_;
    if (moveSize_ == TFrameHit::Caption) {
        BringToFront();
        SetBounds(fixedLeft_ ? b.Left : b.Left + dx, fixedTop_ ? b.Top : b.Top + dy, b.Width(), b.Height());
        return;
    }
    int w = b.Width(), h = b.Height();
    if (moveSize_ != TFrameHit::Bottom && !fixedWidth_)
        w = std::max(MinSize, w + dx);
    if (moveSize_ != TFrameHit::Right && !fixedHeight_)
        h = std::max(MinSize, h + dy);
    SetBounds(b.Left, b.Top, w, h);
}

void TCustomSkPanel::EndMoveSize()
{
    moveSize_ = TFrameHit::Client;
    if (OnEndMoveSize)
        OnEndMoveSize(this);
    TellGroup();
}

void TCustomSkPanel::MouseMove(ui::TShiftState shift, int x, int y)
{
    if (moveSize_ != TFrameHit::Client) {
        if (shift & ui::ssLeft) {
            MoveSizeTo(ClientToScreen({x, y}));
            return;
        }
        EndMoveSize();  // the button came up where the panel did not see it
    }
    ui::TCustomPanel::MouseMove(shift, x, y);
    TrackHotButtons(x, y);
    HoverLinks(x, y);
    ui::ShowCursor(*this, FrameCursor(FrameHitTest(x, y), Cursor()));
}

// A cancelled press ends a move or size where the panel stands.
void TCustomSkPanel::MouseCancel(ui::TMouseButton button)
{
    if (button == ui::mbLeft && moveSize_ != TFrameHit::Client)
        EndMoveSize();
    ui::TCustomPanel::MouseCancel(button);
}

// The release ends a move or size; it is no click on the panel.
void TCustomSkPanel::MouseRelease(ui::TMouseButton button, ui::TShiftState shift, int x, int y, bool click)
{
    if (moveSize_ == TFrameHit::Client) {
        ui::TCustomPanel::MouseRelease(button, shift, x, y, click);
        return;
    }
    if (button == ui::mbLeft)
        EndMoveSize();
}
