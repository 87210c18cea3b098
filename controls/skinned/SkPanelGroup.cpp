/*
 * Lays out a group's child panels, in rows of one or more columns or side by side, and scrolls
 * them when they need more room than the group has. The panels' current positions decide their
 * order, and each arrangement then writes new positions back. Scrolling is itself an arrangement:
 * a change of the bar's position runs ArrangeControls, which starts from the shifted offset.
 * Arranging and updating the bar can each set off the other through alignment and bar events, so
 * both hold lock_ while they work and return at once when it is taken.
 */
#include "controls/skinned/SkPanelGroup.h"

#include <algorithm>

using namespace SkPanel;

namespace {
constexpr int BarThickness = 16;
}

TSkPanelGroup::TSkPanelGroup(ui::TComponent* owner)
    : TSkPanel(owner), scrollBar_(new ui::TScrollBar(this)), defaultPanel_(std::make_unique<TSkPanelSettings>())
{
    scrollBar_->SetParent(this);
    scrollBar_->SetVisible(false);
    scrollBar_->SetKind(ui::sbVertical);
    scrollBar_->SetAlign(ui::alRight);
    scrollBar_->SetSmallChange(2);
    scrollBar_->SetLargeChange(20);
    scrollBar_->SetTabStop(false);
    scrollBar_->OnScroll = [this](ui::TObject*, ui::TScrollCode, int& position) {
        position = std::clamp(position, 0, Furthest());
    };
    scrollBar_->OnChange = [this](ui::TObject*) { ArrangeControls(); };
}

TSkPanelGroup::~TSkPanelGroup() = default;

void TSkPanelGroup::SetHorzPadding(int v)
{
    if (v == horzPadding_)
        return;
    horzPadding_ = v;
    ArrangeControls();
}

void TSkPanelGroup::SetVertPadding(int v)
{
    if (v == vertPadding_)
        return;
    vertPadding_ = v;
    ArrangeControls();
}

void TSkPanelGroup::SetGroupStyle(TGroupStyle v)
{
    if (v == groupStyle_)
        return;
    groupStyle_ = v;
    // The bar comes first, since the arrangement subtracts its thickness when it is visible.
    UpdateScrollBar();
    ArrangeControls();
}

void TSkPanelGroup::SetColumns(int v)
{
    // columns_ is a divisor in RowHeights and ArrangeVertically, so it has to stay at 1 or more.
    if (v < 1)
        return;
    columns_ = v;
    UpdateScrollBar();
    ArrangeControls();
    UpdateScrollBar();
}

void TSkPanelGroup::Loaded()
{
    TSkPanel::Loaded();
    // A size change makes the children align themselves.
    SetWidth(Width() + 1);
    SetWidth(Width() - 1);
    // ArrangeControls does nothing while Loading(), so the layout is made up for here.
    UpdateScrollBar();
    ArrangeControls();
}

void TSkPanelGroup::SetBounds(int left, int top, int width, int height)
{
    TSkPanel::SetBounds(left, top, width, height);
    if (width != lastWidth_ || height != lastHeight_) {
        UpdateScrollBar();
        ArrangeControls();
    }
    lastWidth_ = width;
    lastHeight_ = height;
}

void TSkPanelGroup::AlignControls(ui::TControl* control, ui::TRect& rect)
{
    TSkPanel::AlignControls(control, rect);
    // Inside ArrangeControls or UpdateScrollBar this returns at once, because lock_ is held.
    UpdateScrollBar();
}

void TSkPanelGroup::StateChanged()
{
    ArrangeControls();
    UpdateScrollBar();
}

bool TSkPanelGroup::MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos)
{
    if (!scrollBar_->Visible())
        return TSkPanel::MouseWheel(shift, delta, mousePos);
    const int step = 2 * scrollBar_->SmallChange();
    // With the small change of 2 set in the constructor a notch moves 4 pixels; from position 3,
    // scrolling up gives -1, which is clamped to 0.
    scrollBar_->SetPosition(std::clamp(scrollBar_->Position() + (delta < 0 ? step : -step), 0, Furthest()));
    return true;
}

// ---- arrangement ----

std::vector<TCustomSkPanel*> TSkPanelGroup::SortedPanels() const
{
    std::vector<TCustomSkPanel*> panels;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* panel = dynamic_cast<TCustomSkPanel*>(Controls(i)))
            panels.push_back(panel);
    const bool vertical = groupStyle_ == gsVertical;
    // Panels in one row share the same Top; the stable sort keeps them in child order, so they
    // don't trade columns from one arrangement to the next.
    std::stable_sort(panels.begin(), panels.end(), [vertical](TCustomSkPanel* a, TCustomSkPanel* b) {
        return vertical ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return panels;
}

void TSkPanelGroup::ArrangeControls()
{
    if (Loading() || arranging_ || lock_ > 0)
        return;
    arranging_ = true;
    ++lock_;
    const std::vector<TCustomSkPanel*> panels = SortedPanels();
    // Each panel whose painting waits for the end of the arrangement paints again in Relayout.
    std::vector<bool> suspended(panels.size(), false);
    // What was suspended is recorded per panel, so Relayout resumes exactly those, whatever
    // happens to their visibility meanwhile.
    for (size_t i = 0; i < panels.size(); ++i)
        if (scrollSmooth_ && panels[i]->Visible()) {
            panels[i]->SuspendRedraw();
            suspended[i] = true;
        }
    if (groupStyle_ == gsHorizontal)
        ArrangeHorizontally(panels);
    else
        ArrangeVertically(panels);
    for (size_t i = 0; i < panels.size(); ++i)
        Relayout(panels[i], suspended[i]);
    --lock_;
    arranging_ = false;
    Invalidate();
}

// The height of each row of Columns panels: its tallest visible panel, -1 when none is visible.
std::vector<int> TSkPanelGroup::RowHeights(const std::vector<TCustomSkPanel*>& panels) const
{
    // Rounds up: 5 panels in 2 columns give (5 + 1) / 2 = 3 rows. A hidden panel still takes up
    // its slot in the grid.
    std::vector<int> rows((panels.size() + size_t(columns_) - 1) / size_t(columns_), -1);
    for (size_t i = 0; i < panels.size(); ++i)
        if (panels[i]->Visible())
            rows[i / size_t(columns_)] = std::max(rows[i / size_t(columns_)], panels[i]->Height());
    return rows;
}

void TSkPanelGroup::ArrangeVertically(const std::vector<TCustomSkPanel*>& panels)
{
    const std::vector<int> rows = RowHeights(panels);
    const int s = scrollBar_->Visible() ? scrollBar_->Width() : 0;
    const int c = columns_;
    int y = vertPadding_ - Offset() + (Caption().Visible() ? Caption().Height() : 0);
    for (size_t i = 0; i < panels.size(); ++i) {
        const int column = int(i % size_t(c));
        // With a width of 300, a bar of 16, padding 10 and 2 columns, the panels are 132 wide and
        // start at 10 and 10 + 137 = 147.
        panels[i]->SetBounds(((Width() - s - horzPadding_) / c) * column + horzPadding_, y,
                             (Width() - 2 * horzPadding_ - s) / c, panels[i]->Height());
        const int row = rows[i / size_t(c)];
        // y moves on once per row, after its last panel; a row with none visible takes no space.
        if ((column == c - 1 || i + 1 == panels.size()) && row >= 0)
            y += row + vertPadding_;
    }
}

void TSkPanelGroup::ArrangeHorizontally(const std::vector<TCustomSkPanel*>& panels)
{
    const int s = scrollBar_->Visible() ? scrollBar_->Height() : 0;
    int x = horzPadding_ - Offset();
    for (TCustomSkPanel* panel : panels) {
        panel->SetBounds(x, vertPadding_, panel->Width(), Height() - 2 * vertPadding_ - s);
        // A hidden panel is placed but doesn't advance x, so the next one takes the same spot.
        if (panel->Visible())
            x += panel->Width() + horzPadding_;
    }
}

// The panel and what it holds are drawn again and laid out anew: each child is made a pixel wider
// and back.
void TSkPanelGroup::Relayout(TCustomSkPanel* panel, bool resume)
{
    if (resume)
        panel->ResumeRedraw();
    panel->Invalidate();
    for (int i = 0; i < panel->ControlCount(); ++i) {
        ui::TControl* child = panel->Controls(i);
        child->Invalidate();
        child->SetWidth(child->Width() + 1);
        child->SetWidth(child->Width() - 1);
    }
}

// ---- scroll bar ----

int TSkPanelGroup::Total() const
{
    const std::vector<TCustomSkPanel*> panels = SortedPanels();
    if (groupStyle_ == gsHorizontal) {
        int total = horzPadding_;
        for (TCustomSkPanel* panel : panels)
            if (panel->Visible())
                total += panel->Width() + horzPadding_;
        return total;
    }
    // One padding leads and one follows each visible row: heights of 100 and 60 with padding 8
    // give 8 + 108 + 68 = 184.
    int total = vertPadding_;
    for (int row : RowHeights(panels))
        if (row >= 0)
            total += row + vertPadding_;
    return total;
}

void TSkPanelGroup::UpdateScrollBar()
{
    if (lock_ > 0)
        return;
    ++lock_;  // the bar's own changes lay nothing out meanwhile
    const bool horizontal = groupStyle_ == gsHorizontal;
    const int total = Total();
    const int size = horizontal ? Width() : Height();
    DisableAlign();  // the bar is placed once, after all its changes
    scrollBar_->SetKind(horizontal ? ui::sbHorizontal : ui::sbVertical);
    scrollBar_->SetAlign(horizontal ? ui::alBottom : ui::alRight);
    if (horizontal)
        scrollBar_->SetHeight(BarThickness);
    else
        scrollBar_->SetWidth(BarThickness);
    if (total > size && size >= 1) {
        scrollBar_->SetMax(total);
        scrollBar_->SetPageSize(size);
        scrollBar_->SetLargeChange(size / 3);
        // When the content has shrunk, the old position may lie beyond the new end and is pulled
        // back.
        scrollBar_->SetPosition(std::min(scrollBar_->Position(), Furthest()));
    }
    scrollBar_->SetVisible(total > size);
    // Still under lock_, so an alignment that runs here doesn't enter UpdateScrollBar again.
    EnableAlign();
    --lock_;
}
