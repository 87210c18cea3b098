#pragma once
// TFrMeter: a level meter inside a framed border: a column of LEDs in three colour groups, or a
// proportional bar (plain or raised, patterned or tiled with a bitmap, with its percentage), in a
// rectangle or a trapezoid, growing in one of four directions. Opaque; every setter compares,
// stores and repaints at once, so each level report shows immediately.
#include "controls/framed/FrBorder.h"
#include "controls/framed/FrGrafx.h"
#include "platform/ui/Bitmap.h"

#include <cstdint>

enum TFrMeterType : uint8_t { mtNormal, mtBar3D, mtLED };
enum TFrMeterShape : uint8_t { msRectangular, msTrapezoidal };

class TFrMeter : public TFrBorder {
public:
    explicit TFrMeter(ui::TComponent* owner = nullptr);

    int Min() const { return min_; }
    void SetMin(int v);  // at or above Max: Max - 1
    int Max() const { return max_; }
    void SetMax(int v);  // at or below Min: Min + 1
    int Value() const { return value_; }
    void SetValue(int v);  // clamped to Min .. Max
    int Percent() const { return (value_ - min_) * 100 / (max_ - min_); }

    ui::TColor BarColor() const { return barColor_; }
    void SetBarColor(ui::TColor v) { Set(barColor_, v); }
    ui::TColor BackColor() const { return backColor_; }
    void SetBackColor(ui::TColor v) { Set(backColor_, v); }
    TFrMeterType MeterType() const { return meterType_; }
    void SetMeterType(TFrMeterType v) { Set(meterType_, v); }
    TFrMeterShape MeterShape() const { return meterShape_; }
    void SetMeterShape(TFrMeterShape v) { Set(meterShape_, v); }
    TTrapDirect TrapezoidDir() const { return trapezoidDir_; }
    void SetTrapezoidDir(TTrapDirect v) { Set(trapezoidDir_, v); }
    TTrapShape TrapezoidShape() const { return trapezoidShape_; }
    void SetTrapezoidShape(TTrapShape v) { Set(trapezoidShape_, v); }
    int TrapezoidMin() const { return trapezoidMin_; }
    void SetTrapezoidMin(int v) { Set(trapezoidMin_, v); }
    TDirection Direction() const { return direction_; }
    void SetDirection(TDirection v) { Set(direction_, v); }
    ui::TBitmap& Bitmap() { return bitmap_; }
    void SetBitmap(ui::TBitmap& bitmap);
    ui::TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(ui::TBrushStyle v) { Set(brushStyle_, v); }
    bool ShowPercent() const { return showPercent_; }
    void SetShowPercent(bool v) { Set(showPercent_, v); }
    uint8_t SegSpacing() const { return segSpacing_; }
    void SetSegSpacing(uint8_t v) { Set(segSpacing_, v); }
    ui::TColor SegOffColor() const { return segOffColor_; }
    void SetSegOffColor(ui::TColor v) { Set(segOffColor_, v); }
    // Groups 0 to 2: LED count and colour.
    uint8_t SegCount(int group) const;
    void SetSegCount(int group, uint8_t count);
    ui::TColor SegColor(int group) const;
    void SetSegColor(int group, ui::TColor color);

protected:
    void Paint() override;
    ui::TColor BackgroundColor() const override { return backColor_; }

private:
    void PaintLeds(ui::TCanvas& canvas, ui::TRect r, const TTrapezoid* trapezoid);
    void PaintBar(ui::TCanvas& canvas, ui::TRect r, const TTrapezoid* trapezoid);

    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    ui::TColor barColor_ = ui::clRed;
    ui::TColor backColor_ = ui::clBlack;
    TFrMeterType meterType_ = mtLED;
    TFrMeterShape meterShape_ = msRectangular;
    TTrapDirect trapezoidDir_ = tdLargeToSmall;
    TTrapShape trapezoidShape_ = tsCenter;
    int trapezoidMin_ = 6;
    TDirection direction_ = dirRight;
    ui::TBitmap bitmap_;
    ui::TBrushStyle brushStyle_ = ui::bsSolid;
    bool showPercent_ = true;
    uint8_t segSpacing_ = 2;
    ui::TColor segOffColor_ = ui::clBlack;
    uint8_t segCount_[3] = {5, 3, 2};
    ui::TColor segColor_[3] = {ui::clGreen, ui::clYellow, ui::clRed};
};
