#pragma once
// TFrComboBox: the framed drop-down list of the band types, crossover types, output tone and lock
// switch. The user's choice fires OnClick and OnChange (also for the item already chosen);
// ItemIndex and Items set by code fire nothing. A value box carries its value kind in Hint;
// Values pairs each item with a value text.
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Strings.h"

#include <memory>

class TFrComboBox : public ui::TComboBox, public ui::IValueBox {
public:
    explicit TFrComboBox(ui::TComponent* owner = nullptr);
    ~TFrComboBox() override;

    // False (the program's choice): only items can be chosen, nothing typed.
    bool AllowEdit() const { return Style() == ui::csDropDown; }
    void SetAllowEdit(bool allow) { SetStyle(allow ? ui::csDropDown : ui::csDropDownList); }
    ui::TStrings& Values() { return *values_; }

private:
    std::unique_ptr<ui::TStringList> values_;
};
