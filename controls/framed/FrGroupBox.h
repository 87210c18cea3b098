#pragma once
// TFrGroupBox: a framed container of a row of controls: filled with Color, framed in FlatColor,
// with its caption (when it has one) at the top left.
#include "platform/ui/GroupBox.h"

enum TFrGroupStyle { gsStandard, gsFlat, gsTopLine, gsBanner, gsUnderline, gsCustom };

class TFrGroupBox : public ui::TCustomGroupBox {
public:
    explicit TFrGroupBox(ui::TComponent* owner = nullptr);

    TFrGroupStyle GroupStyle() const { return groupStyle_; }
    void SetGroupStyle(TFrGroupStyle style);
    ui::TColor FlatColor() const { return flatColor_; }
    void SetFlatColor(ui::TColor color);

protected:
    void Paint() override;

private:
    TFrGroupStyle groupStyle_ = gsFlat;
    ui::TColor flatColor_ = ui::clBtnShadow;
};
