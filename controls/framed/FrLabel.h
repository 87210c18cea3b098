#pragma once
// TFrLabel: the framed caption of channel names, band numbers and value captions: opaque (filled
// with Color) or Transparent, with an optional band of BorderWidth pixels in BorderColor round it.
// Click, mouse-down and the pop-up menu are the label's own.
#include "platform/ui/Label.h"

class TFrLabel : public ui::TCustomLabel {
public:
    explicit TFrLabel(ui::TComponent* owner = nullptr);

    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor color);

protected:
    void Paint() override;

private:
    int borderWidth_ = 0;
    ui::TColor borderColor_ = ui::clBtnShadow;
};
