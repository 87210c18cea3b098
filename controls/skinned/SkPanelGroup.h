#pragma once
// TSkPanelGroup: a styled panel that lays out the styled panels inside it, stacked top to bottom
// in one or more columns or side by side from left to right, with paddings, and shows its own
// scroll bar when they do not fit. A child panel that collapses, expands, closes or sizes itself
// tells the group, which lays them out again.
//
// Rows hold Columns panels side by side; a row is as high as its tallest visible panel and a
// hidden panel keeps its place but takes no room. The scroll position stays within 0 and
// Max - PageSize, and every change of it lays the panels out at once. The group does not own its
// panels: they go with their parent and owner as every control does.
#include "controls/skinned/SkPanel.h"
#include "platform/ui/ScrollBar.h"

namespace SkPanel {
enum TGroupStyle { gsVertical, gsHorizontal };
}

class TSkPanelGroup : public TSkPanel {
public:
    explicit TSkPanelGroup(ui::TComponent* owner = nullptr);
    ~TSkPanelGroup() override;

    int HorzPadding() const { return horzPadding_; }
    void SetHorzPadding(int v);
    int VertPadding() const { return vertPadding_; }
    void SetVertPadding(int v);
    SkPanel::TGroupStyle GroupStyle() const { return groupStyle_; }
    void SetGroupStyle(SkPanel::TGroupStyle v);
    // Values below 1 are ignored.
    int Columns() const { return columns_; }
    void SetColumns(int v);
    // The shown panels are painted after all of them have moved, before the arrangement ends.
    bool ScrollSmooth() const { return scrollSmooth_; }
    void SetScrollSmooth(bool v) { scrollSmooth_ = v; }
    // Settings kept for panels made in the group; assigning copies them.
    TSkPanelSettings& DefaultPanel() { return *defaultPanel_; }
    void SetDefaultPanel(TSkPanelSettings& v) { defaultPanel_->Assign(&v); }
    ui::TScrollBar& ScrollBar() { return *scrollBar_; }

    // Lays the panels out (not while loading, arranging or locked).
    void ArrangeControls();
    // Shows the scroll bar exactly when the panels need more room than the group has.
    void UpdateScrollBar();

    void Loaded() override;
    void SetBounds(int left, int top, int width, int height) override;
    void StateChanged() override;

protected:
    void AlignControls(ui::TControl* control, ui::TRect& rect) override;
    bool MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos) override;

private:
    // The styled panels inside, ordered by Top (Left for a horizontal group); equal ones keep
    // their child order.
    std::vector<TCustomSkPanel*> SortedPanels() const;
    std::vector<int> RowHeights(const std::vector<TCustomSkPanel*>& panels) const;
    void ArrangeVertically(const std::vector<TCustomSkPanel*>& panels);
    void ArrangeHorizontally(const std::vector<TCustomSkPanel*>& panels);
    void Relayout(TCustomSkPanel* panel, bool resume);
    // What the panels need along the group's direction.
    int Total() const;
    int Furthest() const { return std::max(0, scrollBar_->Max() - scrollBar_->PageSize()); }
    int Offset() const { return scrollBar_->Visible() ? scrollBar_->Position() : 0; }

    int lock_ = 0;
    int horzPadding_ = 8, vertPadding_ = 8;
    SkPanel::TGroupStyle groupStyle_ = SkPanel::gsVertical;
    bool arranging_ = false;
    ui::TScrollBar* scrollBar_;
    std::unique_ptr<TSkPanelSettings> defaultPanel_;
    int columns_ = 1;
    bool scrollSmooth_ = false;
    int lastWidth_ = -1, lastHeight_ = -1;
};
