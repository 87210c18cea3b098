#pragma once
// TFrMeter: a level meter drawn as a column of LEDs in three colour groups, lit from the starting
// edge in proportion to Value between Min and Max. Every setter compares, stores and repaints.
#include "controls/framed/FrCommon.h"
#include "platform/ui/PaintBox.h"

#include <cstdint>


// Windowless and self-drawn; it sits on the paint box, the platform's plain drawing surface.
class TFrMeter : public ui::TPaintBox {
public:
    explicit TFrMeter(ui::TComponent* owner = nullptr);

    int Min() const { return min_; }
    void SetMin(int v);           // Min := Max stores Max - 1
    int Max() const { return max_; }
    void SetMax(int v);           // Max := Min stores Min + 1
    int Value() const { return value_; }
    void SetValue(int v);         // clamped to Min .. Max
    int Percent() const { return (value_ - min_) * 100 / (max_ - min_); }
    TDirection Direction() const { return direction_; }
    void SetDirection(TDirection direction);
    ui::TColor BackColor() const { return backColor_; }
    void SetBackColor(ui::TColor color);
    uint8_t SegSpacing() const { return segSpacing_; }
    void SetSegSpacing(uint8_t spacing);
    ui::TColor SegOffColor() const { return segOffColor_; }
    void SetSegOffColor(ui::TColor color);
    // Groups 0 to 2: LED count and colour.
    uint8_t SegCount(int group) const;
    void SetSegCount(int group, uint8_t count);
    ui::TColor SegColor(int group) const;
    void SetSegColor(int group, ui::TColor color);
    // LEDs lit at the current Value.
    int LitCount() const;

protected:
    void Paint() override;

private:
    void Changed();
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    TDirection direction_ = dirUp;
    ui::TColor backColor_ = ui::clBtnFace;
    uint8_t segSpacing_ = 2;
    ui::TColor segOffColor_ = ui::clBlack;
    uint8_t segCount_[3] = {5, 3, 2};
    ui::TColor segColor_[3] = {ui::clGreen, ui::clYellow, ui::clRed};
};
