#pragma once
// TButton: a push button. OnClick fires when the user clicks it (or presses Space on it) and on
// Click() from code.
#include "platform/ui/Controls.h"

namespace ui {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner = nullptr);

protected:
    void TextChanged() override;
    bool ClicksNatively() const override { return true; }
};

} // namespace ui
