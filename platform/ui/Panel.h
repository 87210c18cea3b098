#pragma once
// TCustomPanel and TPanel: a container filled with Color, with raised or lowered bevels, a border
// of BorderWidth pixels in Color between them and a centred caption; it draws itself, so the
// styled panels build on TCustomPanel.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

enum TBevelCut { bvNone, bvLowered, bvRaised };
// The class library's border style of windowed controls (a panel uses bsNone and bsSingle).
using TBorderStyle = TFormBorderStyle;

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* owner = nullptr);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    void AdjustClientRect(TRect& rect) override;

protected:
    void Paint() override;
    void TextChanged() override { Invalidate(); }
    bool FillsBackground() const override { return true; }

private:
    void Bevel(TRect& r, TBevelCut cut);
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

} // namespace ui
