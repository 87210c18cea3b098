#pragma once
// TCustomPanel and TPanel: a container filled with Color, with raised or lowered bevels and a
// centred caption; it draws itself, so the styled panels build on TCustomPanel.
#include "platform/ui/Controls.h"

namespace ui {

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* owner = nullptr);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

protected:
    void Paint() override;
    void TextChanged() override { Invalidate(); }
    bool FillsBackground() const override { return true; }

private:
    void Bevel(TRect& r, TBevelCut cut);
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

} // namespace ui
