#pragma once
// TCheckBox: Checked changes fire OnClick, whether the user clicks the box or code sets Checked to
// a new value (setting the value it has fires nothing).
#include "platform/ui/Controls.h"

namespace ui {

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner = nullptr);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void TextChanged() override;
    bool ClicksNatively() const override { return true; }

private:
    bool checked_ = false;
};

} // namespace ui
