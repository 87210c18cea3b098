#pragma once
// TFrProgressStatus: a status pane showing Percent as a bar (traditional, LED cells or gradient),
// optionally with the percentage or the parts done. A new Percent repaints at once; values above
// 100 show a full bar.
#include "controls/framed/FrPainters.h"
#include "controls/framed/FrStatusPane.h"

#include <cstdint>

class TFrProgressStatus : public TFrCustomStatusPane {
public:
    explicit TFrProgressStatus(ui::TComponent* owner = nullptr);

    ui::TColor BackColor() const { return backColor_; }
    void SetBackColor(ui::TColor v) { Set(backColor_, v); }
    ui::TColor BackColorStop() const { return backColorStop_; }
    void SetBackColorStop(ui::TColor v) { Set(backColorStop_, v); }
    ui::TColor BarColor() const { return barColor_; }
    void SetBarColor(ui::TColor v) { Set(barColor_, v); }
    ui::TColor BarColorStop() const { return barColorStop_; }
    void SetBarColorStop(ui::TColor v) { Set(barColorStop_, v); }
    TBarStyle BarStyle() const { return barStyle_; }
    void SetBarStyle(TBarStyle v);  // also turns ShowPercent off
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection v) { Set(gradientDirection_, v); }
    uint8_t NumSegments() const { return numSegments_; }
    void SetNumSegments(uint8_t v) { Set(numSegments_, v); }
    // 0 .. TotalParts; sets Percent when there are parts.
    int PartsComplete() const { return partsComplete_; }
    void SetPartsComplete(int v);
    // Not below 0; a change starts the parts and Percent from 0.
    int TotalParts() const { return totalParts_; }
    void SetTotalParts(int v);
    uint16_t Percent() const { return percent_; }
    void SetPercent(uint16_t v);
    bool ShowPercent() const { return showPercent_; }
    void SetShowPercent(bool v) { Set(showPercent_, v); }
    bool ShowParts() const { return showParts_; }
    void SetShowParts(bool v) { Set(showParts_, v); }

protected:
    void Paint() override;

private:
    ui::TColor backColor_ = ui::clBtnFace;
    ui::TColor backColorStop_ = ui::clBtnFace;
    ui::TColor barColor_ = ui::clHighlight;
    ui::TColor barColorStop_ = ui::clHotLight;
    TBarStyle barStyle_ = bsTraditional;
    TGradientDirection gradientDirection_ = gdHorizontalCenter;
    uint8_t numSegments_ = 15;
    int partsComplete_ = 0;
    int totalParts_ = 0;
    uint16_t percent_ = 0;
    bool showPercent_ = false;
    bool showParts_ = false;
};
