#pragma once
// TFrProgressStatus: a pane showing Percent as a bar (plain, LED segments or a gradient of
// BarColor to BarColorStop) on FillColor. A new Percent repaints at once; values above 100 show a
// full bar.
#include "controls/framed/FrCommon.h"
#include "platform/ui/PaintBox.h"

#include <cstdint>


// Windowless and self-drawn; it sits on the paint box, the platform's plain drawing surface.
class TFrProgressStatus : public ui::TPaintBox {
public:
    explicit TFrProgressStatus(ui::TComponent* owner = nullptr);

    uint16_t Percent() const { return percent_; }
    void SetPercent(uint16_t percent);
    TBarStyle BarStyle() const { return barStyle_; }
    void SetBarStyle(TBarStyle style);
    ui::TColor BarColor() const { return barColor_; }
    void SetBarColor(ui::TColor color);
    ui::TColor BarColorStop() const { return barColorStop_; }
    void SetBarColorStop(ui::TColor color);
    ui::TColor FillColor() const { return fillColor_; }
    void SetFillColor(ui::TColor color);
    ui::TColor FlatColor() const { return flatColor_; }
    void SetFlatColor(ui::TColor color);
    // Width in pixels of the lit part of the bar inside the frame.
    int BarWidth() const;

protected:
    void Paint() override;

private:
    void SetColorField(ui::TColor& field, ui::TColor color);
    uint16_t percent_ = 0;
    TBarStyle barStyle_ = bsTraditional;
    ui::TColor barColor_ = ui::clHighlight;
    ui::TColor barColorStop_ = ui::clHighlight;
    ui::TColor fillColor_ = ui::clBtnFace;
    ui::TColor flatColor_ = ui::clBtnShadow;
};
