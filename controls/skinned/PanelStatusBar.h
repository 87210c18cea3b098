#pragma once
// TPanelStatusBar: the status bar at the bottom (or, with a left caption, the right) of a styled
// panel. Every setter that changes a value raises OnChange.
#include <string>

#include "controls/skinned/SkPanelTypes.h"
#include "platform/ui/Component.h"
#include "platform/ui/Panel.h"

class TPanelStatusBar : public ui::TPersistent {
public:
    TPanelStatusBar();

    // From another status bar (anything else is ignored), silently: Color, ColorTo,
    // GradientDirection, BorderStyle, BorderColor, Font.
    void Assign(ui::TPersistent* source) override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Height() const { return height_; }
    void SetHeight(int v);
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int v);
    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor v);
    ui::TColor ColorTo() const { return colorTo_; }
    void SetColorTo(ui::TColor v);
    SkPanel::TGradientDirection GradientDirection() const { return direction_; }
    void SetGradientDirection(SkPanel::TGradientDirection v);
    bool BevelInner() const { return bevelInner_; }
    void SetBevelInner(bool v);
    ui::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(ui::TBorderStyle v);
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor v);
    ui::TFont& Font() { return font_; }
    void SetFont(const ui::TFont& v) { font_.Assign(v); }

    ui::TNotifyEvent OnChange;

private:
    void Changed() { if (OnChange) OnChange(this); }

    int imageIndex_ = -1;
    std::string text_;
    ui::TColor color_ = ui::clBtnFace;
    ui::TColor colorTo_ = ui::clNone;
    SkPanel::TGradientDirection direction_ = SkPanel::gdHorizontal;
    bool visible_ = false;
    int height_ = 18;
    bool bevelInner_ = false;
    ui::TFont font_;
    ui::TBorderStyle borderStyle_ = ui::bsNone;
    ui::TColor borderColor_ = ui::clBlack;
};
