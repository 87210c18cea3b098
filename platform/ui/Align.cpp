// Child alignment: TControl::Align and the layout of a windowed control's aligned children.
#include "platform/ui/Controls.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Whether a goes before b (nearer the edge) among children of one alignment: by position, so the
// order they were placed in survives every layout.
bool NearerEdge(const TControl& a, const TControl& b, TAlign align)
{
    switch (align) {
    case alTop: return a.Top() < b.Top();
    case alBottom: return a.Top() + a.Height() >= b.Top() + b.Height();
    case alLeft: return a.Left() < b.Left();
    case alRight: return a.Left() + a.Width() >= b.Left() + b.Width();
    default: return false;
    }
}

bool Vertical(TAlign align)
{
    return align == alTop || align == alBottom;
}

bool Horizontal(TAlign align)
{
    return align == alLeft || align == alRight;
}

// Puts control against its edge of rect and takes its place off rect.
void Position(TControl& control, TAlign align, TRect& rect)
{
    int width = rect.Right - rect.Left;
    if (width < 0 || Horizontal(align))
        width = control.Width();
    int height = rect.Bottom - rect.Top;
    if (height < 0 || Vertical(align))
        height = control.Height();
    int left = rect.Left;
    int top = rect.Top;
    switch (align) {
    case alTop: rect.Top += height; break;
    case alBottom: rect.Bottom -= height; top = rect.Bottom; break;
    case alLeft: rect.Left += width; break;
    case alRight: rect.Right -= width; left = rect.Right; break;
    default: break;
    }
    control.SetBounds(left, top, width, height);
    // A control that would not take the size it was given keeps its own: give back the difference.
    const int dw = width - control.Width();
    const int dh = height - control.Height();
    switch (align) {
    case alTop: rect.Top -= dh; break;
    case alBottom: rect.Bottom += dh; break;
    case alLeft: rect.Left -= dw; break;
    case alRight: rect.Right += dw; break;
    case alClient: rect.Right -= dw; rect.Bottom -= dh; break;
    default: break;
    }
}

} // namespace

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    const TAlign old = align_;
    align_ = align;
    // From one edge to a crossing one the control turns: its thickness stays a thickness.
    if ((Vertical(old) && Horizontal(align)) || (Horizontal(old) && Vertical(align)))
        SetBounds(Left(), Top(), Height(), Width());
    // A control that just left its alignment still frees the space it held.
    if (parent_)
        parent_->AlignControl(this);
}

void TControl::RequestAlign()
{
    if (parent_ && align_ != alNone)
        parent_->AlignControl(this);
}

void TControl::LeaveAlignment()
{
    if (parent_ && align_ != alNone)
        parent_->Realign();
}

void TWinControl::Realign()
{
    AlignControl(nullptr);
}

void TWinControl::DisableAlign()
{
    ++alignLevel_;
}

void TWinControl::EnableAlign()
{
    if (alignLevel_ > 0 && --alignLevel_ == 0 && alignPending_)
        Realign();
}

void TWinControl::AlignControl(TControl* control)
{
    if (alignLevel_ > 0) {
        alignPending_ = true;
        return;
    }
    // What the layout itself moves asks again; those requests are answered by this layout.
    DisableAlign();
    alignedSize_ = {ClientWidth(), ClientHeight()};
    TRect rect = ClientRect();
    AlignControls(control, rect);
    alignPending_ = false;
    EnableAlign();
}

void TWinControl::ClientResized()
{
    if (alignedSize_ != TPoint{ClientWidth(), ClientHeight()})
        Realign();
}

void TWinControl::AlignControls(TControl* control, TRect& rect)
{
    const bool anyAligned = std::any_of(controls_.begin(), controls_.end(),
                                        [](const TControl* c) { return c->Align() != alNone; });
    if (!anyAligned)
        return;
    AdjustClientRect(rect);
    std::vector<TControl*> list;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        list.clear();
        if (control && control->Align() == align && control->Visible())
            list.push_back(control);
        for (TControl* c : controls_) {
            if (c == control || c->Align() != align || !c->Visible())
                continue;
            auto at = list.begin();
            while (at != list.end() && !NearerEdge(*c, **at, align))
                ++at;
            list.insert(at, c);
        }
        for (TControl* c : list)
            Position(*c, align, rect);
    }
}

} // namespace ui
