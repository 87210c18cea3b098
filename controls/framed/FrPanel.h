#pragma once
// TFrCustomPanel: the framed container. A two-part frame (outer and inner styles on chosen sides,
// BorderWidth rings of BorderColor between them), a background of Color, a two-colour gradient or
// the parent's picture, an optional caption with margins and alignment, an optional grid and
// OnPaint last. Disabling it disables its children and enabling it brings back those that were
// enabled before.
#include "controls/framed/FrCommon.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Panel.h"

#include <cstdint>
#include <utility>
#include <vector>

enum TFrGridStyle : uint8_t { gsDots, gsDottedLines, gsSolidLines };

class TFrCustomPanel : public ui::TCustomPanel, public IFrFrameControlled {
public:
    explicit TFrCustomPanel(ui::TComponent* owner = nullptr);
    ~TFrCustomPanel() override;

    TAlignmentVertical AlignmentVertical() const { return alignmentVertical_; }
    void SetAlignmentVertical(TAlignmentVertical v) { Store(alignmentVertical_, v); }
    TFrameStyleEx BorderInner() const { return border_.inner; }
    void SetBorderInner(TFrameStyleEx style) { StoreFrame(border_.inner, style); }
    TFrameStyleEx BorderOuter() const { return border_.outer; }
    void SetBorderOuter(TFrameStyleEx style) { StoreFrame(border_.outer, style); }
    TSides BorderSides() const { return border_.sides; }
    void SetBorderSides(TSides sides) { StoreFrame(border_.sides, sides); }
    ui::TColor BorderColor() const { return border_.borderColor; }
    void SetBorderColor(ui::TColor c) { Store(border_.borderColor, c); }
    ui::TColor BorderHighlight() const { return border_.borderHighlight; }
    void SetBorderHighlight(ui::TColor c) { Store(border_.borderHighlight, c); }
    ui::TColor BorderShadow() const { return border_.borderShadow; }
    void SetBorderShadow(ui::TColor c) { Store(border_.borderShadow, c); }
    ui::TColor FlatColor() const { return border_.flatColor; }
    void SetFlatColor(ui::TColor c) { Store(border_.flatColor, c); }
    int FlatColorAdjustment() const { return border_.flatColorAdjustment; }
    void SetFlatColorAdjustment(int amount) { Store(border_.flatColorAdjustment, amount); }
    TFrVisualStyle VisualStyle() const { return visualStyle_; }
    void SetVisualStyle(TFrVisualStyle style) { Store(visualStyle_, style); }
    TFrGradientColorStyle GradientColorStyle() const { return gradientColorStyle_; }
    void SetGradientColorStyle(TFrGradientColorStyle style) { Store(gradientColorStyle_, style); }
    // The gradient's colours and direction: transparent children show the new background too.
    ui::TColor GradientColorStart() const { return gradientStart_; }
    void SetGradientColorStart(ui::TColor c);
    ui::TColor GradientColorStop() const { return gradientStop_; }
    void SetGradientColorStop(ui::TColor c);
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection direction);
    ui::TColor GridColor() const { return gridColor_; }
    void SetGridColor(ui::TColor c) { Store(gridColor_, c); }
    TFrGridStyle GridStyle() const { return gridStyle_; }
    void SetGridStyle(TFrGridStyle style) { Store(gridStyle_, style); }
    uint16_t GridXSpacing() const { return gridX_; }
    void SetGridXSpacing(uint16_t x) { Store(gridX_, x); }
    uint16_t GridYSpacing() const { return gridY_; }
    void SetGridYSpacing(uint16_t y) { Store(gridY_, y); }
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show) { Store(showGrid_, show); }
    bool Transparent() const { return transparent_; }
    // A transparent panel shows its parent's picture under it.
    void SetTransparent(bool transparent);
    bool IsTransparent() const override { return transparent_; }
    int MarginLeftRight() const { return marginX_; }
    void SetMarginLeftRight(int m) { Store(marginX_, m); }
    int MarginTopBottom() const { return marginY_; }
    void SetMarginTopBottom(int m) { Store(marginY_, m); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { Store(wordWrap_, wrap); }
    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment a) { Store(alignment_, a); }

    // The inside that children use: the control less BorderWidth and the frames on BorderSides.
    ui::TRect FrameClientRect() const;
    // The client area for the aligned children; a group box also leaves room for its caption.
    void AdjustClientRect(ui::TRect& r) override;
    // A panel aligned to the bottom (right) keeps its bottom (right) edge when resized.
    void SetBounds(int left, int top, int width, int height) override;

    // Settings from a linked frame controller: the frame style and sides, the flat colour and
    // Color with the highlight and shadow made from it, as FrameControllerNotifications accept.
    TFrFrameController* FrameController() const { return frameController_; }
    void SetFrameController(TFrFrameController* controller);
    TFrFrameControllerNotifications FrameControllerNotifications() const override { return notifications_; }
    void SetFrameControllerNotifications(TFrFrameControllerNotifications v) { notifications_ = v; }

    ui::TNotifyEvent OnPaint;

protected:
    void Paint() override;
    void EnabledChanged() override;
    void Notification(ui::TComponent* component, ui::TOperation operation) override;
    // The desktop's colour scheme, which the themed looks take, is read again.
    void ThemeChanged() override;
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override;
    void FrameControllerGone() override { frameController_ = nullptr; }

    // The frame, the fill, the grid and the caption of the panel.
    void PaintPanel(ui::TCanvas& canvas);
    ui::TColor AdjustedFlatColor() const;
    const TFrameBorderStyle& Border() const { return border_; }

    // True when the value is new.
    template <class T>
    bool Store(T& field, T value)
    {
        if (field == value)
            return false;
        field = value;
        Invalidate();
        return true;
    }
    // A setting that moves the client area: the children are laid out again.
    template <class T>
    void StoreFrame(T& field, T value)
    {
        if (Store(field, value))
            Realign();
    }

private:
    void DrawGrid(ui::TCanvas& canvas, const ui::TRect& r);
    void DrawCaption(ui::TCanvas& canvas, ui::TRect r);

    TAlignmentVertical alignmentVertical_ = avCenter;
    TFrameBorderStyle border_;
    TFrVisualStyle visualStyle_ = vsWinXP;
    TFrGradientColorStyle gradientColorStyle_ = gcsSystem;
    ui::TColor gradientStart_ = ui::clWhite;
    ui::TColor gradientStop_ = ui::clBtnFace;
    TGradientDirection gradientDirection_ = gdHorizontalEnd;
    ui::TColor gridColor_ = ui::clBtnShadow;
    TFrGridStyle gridStyle_ = gsDots;
    uint16_t gridX_ = 8;
    uint16_t gridY_ = 8;
    bool showGrid_ = false;
    bool transparent_ = false;
    int marginX_ = 0;
    int marginY_ = 0;
    bool wordWrap_ = true;
    ui::TAlignment alignment_ = ui::taCenter;
    // Each child's enabled state when the panel was disabled; a destroyed child is forgotten.
    std::vector<std::pair<ui::TControl*, bool>> childStates_;
    TFrFrameController* frameController_ = nullptr;
    TFrFrameControllerNotifications notifications_ = AllFrameNotifications;
};
