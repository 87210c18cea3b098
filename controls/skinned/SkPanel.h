#pragma once
// TSkPanel: the styled panel: a container that paints its background (colour, gradient, split
// gradient, picture), an optional border with a soft shadow, the bevels, a block of mini-HTML
// text, an optional caption bar, status bar and size grip; it sizes itself to its text, saves and
// restores its bounds and takes its look from panel settings.
//
// Caption is the caption-bar settings object and Text the mini-HTML body: for this class they
// take the place of the control's plain caption text. Qt buffers every paint, so Buffered
// changes nothing visible.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "controls/skinned/AutoSize.h"
#include "controls/skinned/MarkupDraw.h"
#include "controls/skinned/PanelCaption.h"
#include "controls/skinned/PanelPosition.h"
#include "controls/skinned/PanelStatusBar.h"
#include "controls/skinned/SkImage.h"
#include "controls/skinned/SkPanelSettings.h"
#include "platform/ui/Panel.h"

namespace ui {
class THintWindow;
class TTimer;
}
class TSkPanelStyler;

using TAnchorEvent = std::function<void(ui::TObject* Sender, const std::string& Anchor)>;
using TAnchorHintEvent = std::function<void(ui::TObject* Sender, std::string& Anchor)>;
using TPanelPaintEvent = std::function<void(ui::TObject* Sender, ui::TCanvas& Canvas, ui::TRect R)>;

class TCustomSkPanel : public ui::TCustomPanel {
public:
    // What the mouse is over for moving and sizing: the caption strip that moves the panel, its
    // sizing corner and edges, or the inside.
    enum class TFrameHit { Client, Caption, BottomRight, Bottom, Right };

    explicit TCustomSkPanel(ui::TComponent* owner = nullptr);
    ~TCustomSkPanel() override;

    // From another styled panel (anything else is an invalid cast, nothing copied).
    void Assign(ui::TPersistent* source) override;
    virtual void ApplySettings(TSkPanelSettings& settings);
    // Rebuilds the caption-shade bitmap.
    virtual void UpdateShade();
    // After a collapse or expand and after the caption's visibility changed.
    virtual void StateChanged() {}
    // The styler whose settings the panel takes: at once (unless loading) and at each change.
    TSkPanelStyler* Styler() const { return styler_; }
    virtual void SetStyler(TSkPanelStyler* styler);
    void Loaded() override;
    void SetBounds(int left, int top, int width, int height) override;
    // Stops and restarts the panel's painting while many changes are made (ResumeRedraw repaints).
    void SuspendRedraw();
    void ResumeRedraw();

    std::string Text() const { return ui::TCustomPanel::Text(); }
    void SetText(const std::string& text) { ui::TCustomPanel::SetText(text); }
    TPanelCaption& Caption() { return *caption_; }
    void SetCaption(TPanelCaption& caption) { caption_->Assign(&caption); }
    TPanelStatusBar& StatusBar() { return *statusBar_; }
    void SetStatusBar(TPanelStatusBar& bar) { statusBar_->Assign(&bar); }
    TPanelPosition& Position() { return *position_; }
    // The position object as settings refer to it (gone when the panel goes).
    std::weak_ptr<TPanelPosition> PositionRef() const { return position_; }
    TAutoSize& AutoSize() { return *autoSize_; }
    // The picture behind the text: any image file the picture layer decodes (PNG with its alpha,
    // BMP, JPEG, GIF, ICO); assigning copies, and each change repaints.
    TSkImage& Background() { return background_; }
    void SetBackground(ui::TPersistent& picture);
    SkPanel::TBackGroundPosition BackgroundPosition() const { return backgroundPosition_; }
    void SetBackgroundPosition(SkPanel::TBackGroundPosition v) { Store(backgroundPosition_, v); }

    ui::TColor ColorTo() const { return colorTo_; }
    void SetColorTo(ui::TColor v) { StoreIfDifferent(colorTo_, v); }
    ui::TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(ui::TColor v) { StoreIfDifferent(colorMirror_, v); }
    ui::TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(ui::TColor v) { StoreIfDifferent(colorMirrorTo_, v); }
    ui::TColor URLColor() const { return urlColor_; }
    void SetURLColor(ui::TColor v) { Store(urlColor_, v); }
    ui::TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(ui::TColor v) { Store(shadowColor_, v); }
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int v) { Store(shadowOffset_, v); }
    bool CanSize() const { return canSize_; }
    void SetCanSize(bool v) { Store(canSize_, v); }
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool v) { canMove_ = v; }
    bool BorderShadow() const { return borderShadow_; }
    void SetBorderShadow(bool v) { Store(borderShadow_, v); }
    SkPanel::TTextVAlignment TextVAlign() const { return textVAlign_; }
    void SetTextVAlign(SkPanel::TTextVAlignment v) { Store(textVAlign_, v); }
    SkPanel::TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(SkPanel::TGradientDirection v) { Store(gradientDirection_, v); }
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool v) { Store(ellipsis_, v); }
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor v) { Store(borderColor_, v); }
    int Indent() const { return indent_; }
    void SetIndent(int v) { Store(indent_, v); }
    int TopIndent() const { return topIndent_; }
    void SetTopIndent(int v) { Store(topIndent_, v); }
    int LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(int v) { Store(lineSpacing_, v); }
    ui::TCustomImageList* Images() const { return images_; }
    void SetImages(ui::TCustomImageList* v);
    bool Hover() const { return hover_; }
    void SetHover(bool v) { hover_ = v; }
    ui::TColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(ui::TColor v) { hoverColor_ = v; }
    ui::TColor HoverFontColor() const { return hoverFontColor_; }
    void SetHoverFontColor(ui::TColor v) { hoverFontColor_ = v; }
    bool AnchorHint() const { return anchorHint_; }
    void SetAnchorHint(bool v) { anchorHint_ = v; }
    bool AutoHideChildren() const { return autoHideChildren_; }
    void SetAutoHideChildren(bool v) { autoHideChildren_ = v; }
    int CollapsDelay() const { return collapsDelay_; }
    void SetCollapsDelay(int v) { collapsDelay_ = v; }
    int CollapsSteps() const { return collapsSteps_; }
    void SetCollapsSteps(int v) { collapsSteps_ = v; }
    ui::TColor CollapsColor() const { return collapsColor_; }
    void SetCollapsColor(ui::TColor v) { collapsColor_ = v; }
    bool FixedTop() const { return fixedTop_; }
    void SetFixedTop(bool v) { fixedTop_ = v; }
    bool FixedLeft() const { return fixedLeft_; }
    void SetFixedLeft(bool v) { fixedLeft_ = v; }
    bool FixedHeight() const { return fixedHeight_; }
    void SetFixedHeight(bool v) { fixedHeight_ = v; }
    bool FixedWidth() const { return fixedWidth_; }
    void SetFixedWidth(bool v) { fixedWidth_ = v; }
    bool ShowMoveCursor() const { return showMoveCursor_; }
    void SetShowMoveCursor(bool v) { showMoveCursor_ = v; }
    bool FreeOnClose() const { return freeOnClose_; }
    void SetFreeOnClose(bool v) { freeOnClose_ = v; }
    bool Buffered() const { return buffered_; }
    void SetBuffered(bool v) { buffered_ = v; }
    TPictureContainer* PictureContainer() const { return pictureContainer_; }
    void SetPictureContainer(TPictureContainer* v);
    bool Collaps() const { return collaps_; }
    void SetCollaps(bool v);
    // The expanded height (width with a left caption).
    int FullHeight() const { return fullHeight_; }
    void SetFullHeight(int v) { fullHeight_ = v; }
    // Read-only: writing it is accepted and changes nothing.
    std::string Version() const { return "2.0.2.1"; }
    void SetVersion(const std::string&) {}
    // The number of the body hyperlink under the mouse (1-based, -1 none).
    int HoverAnchor() const { return hoverAnchor_; }
    // The href of the hyperlink at a client point (empty when none), and its rectangle; refreshes
    // the hover number of the body or of the caption text, whichever the point lies in.
    std::string AnchorAt(int x, int y, ui::TRect* anchorRect = nullptr);
    // The window that shows a hyperlink's href with AnchorHint (none before the first).
    ui::THintWindow* AnchorHintWindow() const { return hintWindow_.get(); }

    TAnchorEvent OnAnchorClick;
    TAnchorEvent OnAnchorEnter;
    TAnchorEvent OnAnchorExit;
    TAnchorHintEvent OnAnchorHint;
    ui::TNotifyEvent OnClose;
    ui::TNotifyEvent OnMinimize;
    ui::TNotifyEvent OnMaximize;
    ui::TNotifyEvent OnCaptionClick;
    ui::TNotifyEvent OnCaptionDBlClick;
    ui::TNotifyEvent OnEndMoveSize;
    ui::TNotifyEvent OnEndCollapsExpand;
    // After each change of the panel's size, before it sizes itself to its text.
    ui::TNotifyEvent OnResize;
    TPanelPaintEvent OnPaint;

protected:
    void Paint() override;
    void TextChanged() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseRelease(ui::TMouseButton button, ui::TShiftState shift, int x, int y, bool click) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseLeave() override;
    void DblClick() override;
    void AlignControls(ui::TControl* control, ui::TRect& rect) override;
    TFrameHit FrameHitTest(int x, int y);
    // The rectangle the body text is laid out in, as painted and hit-tested.
    ui::TRect TextArea();
    TMarkupParams BodyParams(const ui::TRect& r);
    // The caption bar inside the border's shadow and the bevels.
    ui::TRect CaptionBarRect() const;
    // The caption text's rectangle at the top, beside the buttons, as painted and hit-tested.
    ui::TRect CaptionTextArea() const;
    TMarkupParams CaptionParams(const ui::TRect& r);
    void SizeToText();
    void Notification(ui::TComponent* component, ui::TOperation operation) override;
    // A panel inside a panel group has it lay the panels out again after a change of its size.
    void TellGroup();

private:
    template <class T, class V>
    void Store(T& field, const V& v)
    {
        field = v;
        Invalidate();
    }
    template <class T, class V>
    void StoreIfDifferent(T& field, const V& v)
    {
        if (field != v)
            Store(field, v);
    }
    void PaintBackgroundPicture(ui::TCanvas& c, const ui::TRect& r);
    void PaintStatusBar(ui::TCanvas& c);
    void PaintStatusBarImage(ui::TCanvas& c, ui::TRect& r, bool top);
    void PaintSizeGrip(ui::TCanvas& c);
    void PaintCaptionBar(ui::TCanvas& c);
    void PaintCaptionButtons(ui::TCanvas& c, ui::TRect r);
    bool ThemedButtons() const;
    void PastButton(ui::TRect& r, int size) const;
    void CollapseStep();
    void FinishCollapse();
    void EndCollapse();
    void HideChildren();
    void ShowChildren();
    struct ButtonAreas {
        ui::TRect close, minMax;
    };
    int MouseButtonSize(bool moveSize) const;
    ui::TRect ButtonArea(const ui::TRect& r, int s) const;
    ButtonAreas MouseButtonAreas() const;
    ui::TRect CaptionArea(const ui::TRect& r) const;
    void TrackHotButtons(int x, int y);
    bool InMoveStrip(int x, int y) const;
    bool BeginMoveSize(int x, int y);
    void MoveSizeTo(ui::TPoint screen);
    void EndMoveSize();
    bool AnyBevel() const { return BevelOuter() != ui::bvNone || BevelInner() != ui::bvNone; }
    void SaveBounds();
    void RestoreBounds();
    void CaptionChanged();
    bool InCaptionStrip(int x, int y) const;
    void HoverLinks(int x, int y);
    void HoverAnchorAt(const std::string& href, bool body);
    void RepaintAnchor(const ui::TRect& r);
    void ShowAnchorHint();
    void CancelAnchorHint();
    void RecordFullHeight();

    std::unique_ptr<TPanelCaption> caption_;
    std::unique_ptr<TPanelStatusBar> statusBar_;
    std::shared_ptr<TPanelPosition> position_;
    std::unique_ptr<TAutoSize> autoSize_;
    TSkImage background_;
    ui::TBitmap shade_;
    SkPanel::TBackGroundPosition backgroundPosition_ = SkPanel::bpTopLeft;
    ui::TCustomImageList* images_ = nullptr;
    TSkPanelStyler* styler_ = nullptr;
    TPictureContainer* pictureContainer_ = nullptr;
    ui::TColor urlColor_ = ui::clBlue;
    ui::TColor savedColor_;
    bool collaps_ = false;
    int fullHeight_ = 0;
    std::unique_ptr<TMarkupPictureCache> pictureCache_;
    std::string lastAnchor_;
    ui::TRect lastAnchorRect_;
    ui::TPoint lastMove_;
    std::unique_ptr<ui::TTimer> hintTimer_;
    std::unique_ptr<ui::THintWindow> hintWindow_;
    int hoverAnchor_ = -1, previousHoverAnchor_ = -1, captionHoverAnchor_ = -1;
    ui::TRect hoverRect_, captionHoverRect_;
    bool anchorHint_ = false;
    bool hover_ = false;
    ui::TColor hoverColor_ = ui::clNone, hoverFontColor_ = ui::clNone;
    int shadowOffset_ = 2;
    ui::TColor shadowColor_ = ui::clGray;
    bool canSize_ = false, canMove_ = false;
    bool sizeGrip_ = true;
    SkPanel::TTextVAlignment textVAlign_ = SkPanel::tvaTop;
    bool fixedHeight_ = false, fixedLeft_ = false, fixedWidth_ = false, fixedTop_ = false;
    ui::TCursor savedCursor_ = ui::crDefault;
    bool showMoveCursor_ = false;
    bool freeOnClose_ = false;
    bool collapseBusy_ = false;
    int collapsDelay_ = 20, collapsSteps_ = 0;
    ui::TColor collapsColor_ = ui::clGray;
    bool autoHideChildren_ = true;
    ui::TColor colorTo_ = ui::clNone;
    ui::TColor borderColor_ = ui::clBlack;
    bool buffered_ = true;
    bool borderShadow_ = false;
    int indent_ = 0, topIndent_ = 0, lineSpacing_ = 0;
    bool ellipsis_ = false;
    int lastWidth_ = -1, lastHeight_ = -1;
    SkPanel::TGradientDirection gradientDirection_ = SkPanel::gdVertical;
    ui::TColor colorMirror_ = ui::clNone, colorMirrorTo_ = ui::clNone;
    std::minstd_rand shadeSeeds_;
    bool closeHot_ = false, minMaxHot_ = false;
    std::vector<ui::TControl*> hiddenChildren_;
    std::unique_ptr<ui::TTimer> collapseTimer_;
    int collapseStep_ = 0, collapseTarget_ = 0, stepsLeft_ = 0;
    ui::TPoint lastPress_;
    TFrameHit moveSize_ = TFrameHit::Client;
    ui::TPoint movePress_;
    ui::TRect moveStart_;
    // False once the panel is gone, for the call that destroys it after its close button.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TSkPanel : public TCustomSkPanel {
public:
    using TCustomSkPanel::TCustomSkPanel;
};
