#pragma once
// TSkPanel: the styled panel that holds a response chart: filled with Color, with the bevels of
// a panel and a one-pixel frame in BorderColor.
#include "platform/ui/Panel.h"

class TSkPanel : public ui::TCustomPanel {
public:
    explicit TSkPanel(ui::TComponent* owner = nullptr);

    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor color);

protected:
    void Paint() override;

private:
    ui::TColor borderColor_ = ui::clNone;
};
