#pragma once
// TListBox: a list of items. The user's selection of an item fires OnClick; ItemIndex and Items
// changed by code fire nothing.
#include "platform/ui/Controls.h"
#include "platform/ui/Strings.h"

#include <memory>

namespace ui {

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner = nullptr);
    ~TListBox() override;

    TStrings& Items() { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);  // -1 or out of range selects nothing
    // Width in pixels the list can be scrolled across; 0 (the start) gives no horizontal scrolling.
    int ScrollWidth() const { return scrollWidth_; }
    void SetScrollWidth(int width);
    // Width of a text in the list's font, as the system measures a text's extent: the sum of its
    // characters' advances. Plain ASCII text (the logs' lines) is summed from advances kept per
    // font; other text is laid out whole.
    int TextWidth(const std::string& text) const;

protected:
    bool ClicksNatively() const override { return true; }
    // The arrows choose an item.
    bool UsesKey(uint16_t key) const override { return IsArrowKey(key); }

private:
    struct Advances;
    std::unique_ptr<TStrings> items_;
    int scrollWidth_ = 0;
    mutable std::unique_ptr<Advances> advances_;
};

} // namespace ui
