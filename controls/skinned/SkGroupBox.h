#pragma once
// TSkGroupBox: a coloured container of a row of controls: filled with Color and, with
// BorderStyle bsSingle, framed by a one-pixel rectangle in BorderColor.
#include "platform/ui/GroupBox.h"

enum TSkBorderStyle { bsNone, bsSingle, bsDouble };

class TSkGroupBox : public ui::TCustomGroupBox {
public:
    explicit TSkGroupBox(ui::TComponent* owner = nullptr);

    TSkBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TSkBorderStyle style);
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor color);

protected:
    void Paint() override;

private:
    TSkBorderStyle borderStyle_ = bsSingle;
    ui::TColor borderColor_ = ui::clBtnShadow;
};
