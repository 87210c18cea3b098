#pragma once
// TComboBox: a drop-down list (csDropDownList) or an edit with a drop-down (csDropDown).
// The user's choice of an item fires OnClick and OnChange (also when the same item is chosen
// again); ItemIndex and Items changed by code fire nothing. The mouse wheel changes the item only
// while the box has the focus, and then as the user's choice.
#include "platform/ui/Controls.h"
#include "platform/ui/Strings.h"

#include <memory>

namespace ui {

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner = nullptr);
    ~TComboBox() override;

    TStrings& Items() { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);  // -1 selects nothing; out of range selects nothing
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    int DropDownCount() const;
    void SetDropDownCount(int count);

    TNotifyEvent OnChange;

protected:
    std::string GetText() const override;
    void TextChanged() override;
    bool ClicksNatively() const override { return true; }
    bool MouseWheel(TShiftState shift, int delta, TPoint mousePos) override;
    virtual void Change();

private:
    void Chosen();
    std::unique_ptr<TStrings> items_;
    TComboBoxStyle style_ = csDropDown;
};

} // namespace ui
