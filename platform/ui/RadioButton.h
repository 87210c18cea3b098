#pragma once
// TRadioButton: one of a group, the radio buttons with the same parent. Becoming checked (by the
// user's click, by the keyboard's focus or by code) unchecks the others silently and fires OnClick;
// becoming unchecked fires nothing, and a click on the checked button changes nothing. Only the
// checked one is a tab stop: the arrows reach the others.
#include "platform/ui/Controls.h"

namespace ui {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner = nullptr);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void TextChanged() override;
    bool ClicksNatively() const override { return true; }
    // The focus moved onto it by the keyboard or by code checks it; a mouse press leaves that to
    // its release over the button.
    void DoEnter() override;

private:
    void ShowCheck(bool checked);
    bool checked_ = false;
};

} // namespace ui
