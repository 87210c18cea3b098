#pragma once
// The glass button: a push or toggle button with a translucent face painted with antialiased paths
// (outer and inner border, a back colour at half alpha, a shine on the upper half, a glow rising
// from the bottom while pressed or down), an optional picture per state and a caption. The parent
// shows through the face.
//
// A tasCheck button toggles Down on its click (a press on it and a left release inside, Space,
// Enter while focused, its accelerator) just before OnClick, so the handler sees the new Down; a
// tasButton without a group index never stays down; grouped tasButtons release each other. Down
// set by code fires nothing (the refresh sets it through ui::ISwitchButton). Double clicks arrive
// as second presses with their clicks unless an OnDblClick handler is set before Loaded.
#include "platform/ui/SetLook.h"
#include "controls/skinned/SkHintInfo.h"
#include "controls/skinned/SkPicture.h"
#include "platform/ui/Actions.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

enum TSkToolButtonStyle { tasButton, tasCheck };
enum TShortCutHintPos { shpLeft, shpTop, shpRight, shpBottom };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphLeftAdjusted, blGlyphRightAdjusted,
                     blGlyphTopAdjusted, blGlyphBottomAdjusted };
enum TAntiAlias { aaNone, aaClearType, aaAntiAlias };
enum TButtonShape { btsRectangle, btsCurvedRectangle };
enum TButtonDirection { bdLeft, bdRight };

namespace SkGlassButton {
enum TBackGroundSymbol { bsArrowLeft, bsArrowRight, bsArrowUp, bsArrowDown, bsPlay, bsPause, bsStop, bsFastForward,
                         bsForward, bsBackward, bsFastBackward, bsSpeaker, bsNoSpeaker, bsNone, bsRecord };
}
using SkGlassButton::TBackGroundSymbol;

// The path helpers of the face (rectangles as x, y, width, height). A radius is limited to half
// the smaller side; 0 gives square corners.
void CreateRoundRectPath(ui::TGPPath& path, const ui::TRectF& r, float radius);
void CreateTopRoundRectPath(ui::TGPPath& path, const ui::TRectF& r, float radius);
void DrawRoundRectOutline(ui::TGraphics& g, const ui::TGPPen& pen, const ui::TRectF& r, float radius);
void CreateCurvedRectPath(ui::TGPPath& path, const ui::TRectF& r, TButtonDirection direction);
void CreateCurvedTopPath(ui::TGPPath& path, const ui::TRectF& r, TButtonDirection direction);
void DrawCurvedRectOutline(ui::TGraphics& g, const ui::TGPPen& pen, const ui::TRectF& r, TButtonDirection direction);
// The glow's ellipse on the inner rectangle: centred on the middle of its bottom edge.
void CreateGlowEllipsePath(ui::TGPPath& path, const ui::TRectF& r);
// A colour (system colours resolved) with an alpha.
ui::TArgb ColorToARGB(ui::TColor color, uint8_t alpha = 255);

// The small window that shows a button's shortcut: a vertical gradient from Color to ColorTo, the
// text centred on one line, a grey frame with rounded corners.
class TShortCutHintWindow : public ui::THintWindow {
public:
    explicit TShortCutHintWindow(ui::TComponent* owner = nullptr);
    ui::TColor ColorTo() const { return colorTo_; }
    void SetColorTo(ui::TColor c) { colorTo_ = c; }
    // At least as wide as "O" and 8 pixels.
    ui::TRect CalcHintRect(int maxWidth, const std::string& hint) override;

protected:
    void Paint() override;

private:
    ui::TColor colorTo_ = ui::clWhite;
};

class TSkCustomGlassButton;

class TSkGlassButtonActionLink : public ui::TControlActionLink {
public:
    explicit TSkGlassButtonActionLink(TSkCustomGlassButton* client) : client_(client) {}
    // Checked and GroupIndex follow the action while they equal the button's.
    bool IsCheckedLinked() const;
    bool IsGroupIndexLinked() const;
    void SetChecked(bool checked) override;
    void SetGroupIndex(int index) override;
    void Changed() override;

private:
    TSkCustomGlassButton* client_;
};

class TSkCustomGlassButton : public ui::TCustomControl, public ui::ISwitchButton {
public:
    explicit TSkCustomGlassButton(ui::TComponent* owner = nullptr);
    ~TSkCustomGlassButton() override;

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool Down() const override { return down_; }
    void SetDown(bool down) override;
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    TSkToolButtonStyle Style() const { return style_; }
    void SetStyle(TSkToolButtonStyle style);

    TSkHintInfo& OfficeHint() { return officeHint_; }
    void SetOfficeHint(TSkHintInfo* hint) { officeHint_.Assign(hint); }
    TSkPicture& PictureDown() { return pictureDown_; }
    void SetPictureDown(TSkPicture* p) { pictureDown_.Assign(p); }
    TSkPicture& PictureDisabled() { return pictureDisabled_; }
    void SetPictureDisabled(TSkPicture* p);
    TSkPicture& Picture() { return picture_; }
    void SetPicture(TSkPicture* p);

    TShortCutHintPos ShortCutHintPos() const { return shortCutHintPos_; }
    void SetShortCutHintPos(TShortCutHintPos pos) { shortCutHintPos_ = pos; }
    const std::string& ShortCutHint() const { return shortCutHint_; }
    void SetShortCutHint(const std::string& hint) { shortCutHint_ = hint; }

    ui::TColor BackColor() const { return backColor_; }
    void SetBackColor(ui::TColor c) { ui::SetLook(*this, backColor_, c); }
    ui::TColor ForeColor() const { return foreColor_; }
    void SetForeColor(ui::TColor c) { ui::SetLook(*this, foreColor_, c); }
    ui::TColor InnerBorderColor() const { return innerBorderColor_; }
    void SetInnerBorderColor(ui::TColor c) { ui::SetLook(*this, innerBorderColor_, c); }
    ui::TColor OuterBorderColor() const { return outerBorderColor_; }
    void SetOuterBorderColor(ui::TColor c) { ui::SetLook(*this, outerBorderColor_, c); }
    ui::TColor ShineColor() const { return shineColor_; }
    void SetShineColor(ui::TColor c) { ui::SetLook(*this, shineColor_, c); }
    ui::TColor GlowColor() const { return glowColor_; }
    void SetGlowColor(ui::TColor c) { ui::SetLook(*this, glowColor_, c); }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l) { ui::SetLook(*this, layout_, l); }
    TAntiAlias AntiAlias() const { return antiAlias_; }
    void SetAntiAlias(TAntiAlias a) { ui::SetLook(*this, antiAlias_, a); }
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool show) { ui::SetLook(*this, showCaption_, show); }
    bool ShowFocusRect() const { return showFocusRect_; }
    void SetShowFocusRect(bool show) { ui::SetLook(*this, showFocusRect_, show); }
    int CornerRadius() const { return cornerRadius_; }
    // A negative radius is ignored.
    void SetCornerRadius(int radius);
    TBackGroundSymbol BackGroundSymbol() const { return symbol_; }
    void SetBackGroundSymbol(TBackGroundSymbol s) { ui::SetLook(*this, symbol_, s); }
    ui::TColor BackGroundSymbolColor() const { return symbolColor_; }
    void SetBackGroundSymbolColor(ui::TColor c) { ui::SetLook(*this, symbolColor_, c); }
    TButtonShape ButtonShape() const { return shape_; }
    void SetButtonShape(TButtonShape s) { ui::SetLook(*this, shape_, s); }
    TButtonDirection ButtonDirection() const { return direction_; }
    void SetButtonDirection(TButtonDirection d) { ui::SetLook(*this, direction_, d); }
    bool ForceTransparent() const { return forceTransparent_; }
    void SetForceTransparent(bool on) { ui::SetLook(*this, forceTransparent_, on); }

    // 1.2.3.1, one byte each from the most significant down.
    virtual uint32_t GlassVersionNumber() const { return 0x01020301; }
    std::string Version() const;

    ui::TBasicAction* Action() const { return actionLink_.Action(); }
    void SetAction(ui::TBasicAction* action);

    // OnClick, or the action's OnExecute when there is no OnClick.
    void Click() override;
    void Loaded() override;
    // The whole button (face, picture, caption) into canvas.
    virtual void PaintInto(ui::TCanvas& canvas);

    // Another glass button of the parent went down in its group.
    void ButtonPressed(int groupIndex, TSkCustomGlassButton* sender);
    // Shows the shortcut hint beside the button, or hides (and frees) it.
    void ShowShortCutHint(bool show);
    TShortCutHintWindow* ShortCutHintWindow() const { return hintWindow_; }

    // The visual state (0 normal, 1 disabled, 2 pressed or a down tasCheck, 4 down in a group)
    // and the flags it comes from.
    int VisualState() const { return state_; }
    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }
    bool Tracking() const { return tracking_; }
    bool FocusedFlag() const { return focused_; }
    ui::TTimer& HoverTimer() { return *glowTimer_; }

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseRelease(ui::TMouseButton button, ui::TShiftState shift, int x, int y, bool click) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    bool DialogKey(uint16_t key, ui::TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    // Also the focus its window gives at its first showing and back at its activation, which is
    // no move between controls: Enter clicks the button focused then too.
    void FocusChanged(ui::TWinControl* focused) override;
    void TextChanged() override { Invalidate(); }
    void FontChanged() override;

    void DrawGlassFace(ui::TGraphics& g);
    void DrawGlassButton(ui::TCanvas& canvas, ui::TGraphics& g, const ui::TRect& r, TSkPicture* picture, bool focused);

private:
    friend class TSkGlassButtonActionLink;
    bool Inside(int x, int y) const;
    void UpdateExclusive();
    void EvaluateHover();
    void GlowTimerTick();
    // A click from the keyboard: a tasCheck button toggles first, as with the mouse.
    void KeyboardClick();
    void ActionChange(bool checkDefaults);
    void DrawSymbol(ui::TGraphics& g, int w, int h);
    void DrawCaption(ui::TCanvas& canvas, ui::TGraphics& g, const std::string& text, ui::TRect area, int pictureHeight);

    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    TSkToolButtonStyle style_ = tasButton;
    TSkHintInfo officeHint_;
    TSkPicture pictureDown_;
    TSkPicture pictureDisabled_;
    TSkPicture picture_;
    TSkPicture pictureHot_;  // the hovered look; not published, so always empty
    TShortCutHintPos shortCutHintPos_ = shpTop;
    std::string shortCutHint_;
    ui::TColor backColor_ = ui::clBlack;
    ui::TColor foreColor_ = ui::clWhite;
    ui::TColor innerBorderColor_ = ui::clBlack;
    ui::TColor outerBorderColor_ = ui::clWhite;
    ui::TColor shineColor_ = ui::clWhite;
    ui::TColor glowColor_ = ui::RGB(141, 189, 255);
    TButtonLayout layout_ = blGlyphLeft;
    TAntiAlias antiAlias_ = aaClearType;
    bool showCaption_ = true;
    bool showFocusRect_ = false;
    int cornerRadius_ = 4;
    TBackGroundSymbol symbol_ = SkGlassButton::bsNone;
    ui::TColor symbolColor_ = ui::clWhite;
    TButtonShape shape_ = btsRectangle;
    TButtonDirection direction_ = bdRight;
    bool forceTransparent_ = false;
    ui::TColor solidColor_ = ui::clNone;  // the hidden solid fill

    uint8_t state_ = 0;
    bool hot_ = false;
    bool pressed_ = false;
    bool tracking_ = false;
    bool focused_ = false;
    bool loadedDown_ = false;
    ui::TTimer* glowTimer_;
    TShortCutHintWindow* hintWindow_ = nullptr;
    TSkGlassButtonActionLink actionLink_{this};
};

class TSkGlassButton : public TSkCustomGlassButton {
public:
    using TSkCustomGlassButton::TSkCustomGlassButton;
};
