#pragma once
// TFrCustomGlyphButton: the base of the framed check-style buttons. A 13 x 13 state glyph beside
// the caption, drawn in the system's classic look, in the flat hot-track look, or from custom
// cells (a bitmap strip or an image list), over the button's colour or over the parent's picture;
// with AutoSize the button fits its caption. Painting goes through an off-screen picture over a
// cached background, so the button's own state changes repaint at once without fetching the
// parent's picture again.
#include "controls/framed/FrCustomButton.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageList.h"

class TFrCustomGlyphButton;

// Ties a glyph button's Checked to an action's: while the two agree, the action's change checks
// or unchecks the button, without the click that checking by code fires.
class TFrCheckedActionLink : public ui::TControlActionLink {
public:
    explicit TFrCheckedActionLink(TFrCustomGlyphButton* client) : client_(client) {}
    bool IsCheckedLinked() const;
    void SetChecked(bool checked) override;
    void Changed() override;

private:
    TFrCustomGlyphButton* client_;
};

class TFrCustomGlyphButton : public TFrCustomButton, public IFrFrameControlled {
public:
    ~TFrCustomGlyphButton() override;

    // taRightJustify: the caption right of the glyph (left of it under right-to-left reading);
    // taLeftJustify (and taCenter) the other way round.
    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment value) { Set(alignment_, value); }
    // Fits the button to its caption at every change of text, font, glyph or these two.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);

    // The glyph's colours (flat look): ring, ground, ground while focused, disabled, read-only.
    ui::TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(ui::TColor value) { Set(frameColor_, value); }
    ui::TColor FillColor() const { return fillColor_; }
    void SetFillColor(ui::TColor value) { Set(fillColor_, value); }
    ui::TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(ui::TColor value) { Set(focusColor_, value); }
    ui::TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(ui::TColor value) { Set(disabledColor_, value); }
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool value) { Set(readOnly_, value); }
    ui::TColor ReadOnlyColor() const { return readOnlyColor_; }
    void SetReadOnlyColor(ui::TColor value) { Set(readOnlyColor_, value); }
    bool ReadOnlyColorOnFocus() const { return readOnlyColorOnFocus_; }
    void SetReadOnlyColorOnFocus(bool value) { readOnlyColorOnFocus_ = value; }

    // Glyph cells side by side (one per state; WinMaskColor shows what is under them), or an
    // image list, which wins while it has pictures.
    ui::TBitmap& CustomGlyphs() { return customGlyphs_; }
    void SetCustomGlyphs(ui::TBitmap& glyphs) { customGlyphs_.Assign(glyphs); }
    ui::TCustomImageList* CustomGlyphImages() const { return customGlyphImages_; }
    void SetCustomGlyphImages(ui::TCustomImageList* images);
    // True while the image list has pictures of a size, or else the bitmap is not empty.
    bool UseCustomGlyphs() const { return useCustomGlyphs_; }
    // The colour a glyph leaves out of its cell when drawn.
    ui::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(ui::TColor value) { Set(transparentColor_, value); }
    ui::TColor WinMaskColor() const { return winMaskColor_; }
    void SetWinMaskColor(ui::TColor value) { Set(winMaskColor_, value); }
    // Enter moves the focus on, as Tab does.
    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool value) { tabOnEnter_ = value; }
    TFrButtonHotTrackStyle HotTrackStyle() const { return hotTrackStyle_; }
    void SetHotTrackStyle(TFrButtonHotTrackStyle value) { Set(hotTrackStyle_, value); }

    TFrFrameController* FrameController() const { return frameController_; }
    void SetFrameController(TFrFrameController* controller);
    TFrFrameControllerNotifications FrameControllerNotifications() const override { return notifications_; }
    void SetFrameControllerNotifications(TFrFrameControllerNotifications v) { notifications_ = v; }

    // The base has no check state: False, and setting it does nothing.
    virtual bool Checked() const { return false; }
    virtual void SetChecked(bool checked) { (void)checked; }

    // Where the glyph is drawn, in client coordinates.
    ui::TRect GlyphRect() const;

    // The action takes the button's clicks while it has no OnClick, and its Checked follows.
    ui::TBasicAction* Action() const { return actionLink_.Action(); }
    void SetAction(ui::TBasicAction* action);
    // OnClick, or the action's OnExecute when there is no OnClick.
    void Click() override;

protected:
    // imageCount: the cells of the custom glyph bitmap.
    TFrCustomGlyphButton(ui::TComponent* owner, int imageCount);

    // Paints the glyph for the present state into canvas, a glyph-sized picture filled with
    // TransparentColor.
    virtual void BuildGlyph(ui::TCanvas& canvas) = 0;
    // Softens the glyph's outline drawn at origin on canvas (transparent classic look).
    virtual void SmoothGlyphEdge(ui::TCanvas& canvas, ui::TPoint origin) { (void)canvas, (void)origin; }
    // BuildGlyph, then the glyph on canvas at GlyphRect.
    void DrawGlyph(ui::TCanvas& canvas);
    // The index-th cell of CustomGlyphs into canvas's top-left.
    void ExtractGlyph(ui::TCanvas& canvas, int index);
    int GlyphWidth() const { return glyphWidth_; }
    int GlyphHeight() const { return glyphHeight_; }
    int ImageCount() const { return imageCount_; }
    // Paints the whole button now, over the cached background.
    void RepaintAtOnce();
    // Pressed on the button by the mouse, until the release.
    bool MouseDownOnButton() const { return mouseDown_; }
    // The action link is setting Checked: no click follows.
    bool ActionUpdating() const { return actionUpdating_; }
    // The action's Checked to the button, except when only defaults are applied (checkDefaults)
    // and the button is checked already.
    virtual void ActionChange(bool checkDefaults);

    void Paint() override;
    void EraseBackground() override;
    void StateChanged() override { RepaintAtOnce(); }
    ui::TRect HotArea() const override { return GlyphRect(); }
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseCancel(ui::TMouseButton button) override;
    void KeyPress(char32_t& key) override;
    void DoEnter() override;
    void DoExit() override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;
    void Notification(ui::TComponent* component, ui::TOperation operation) override;
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override;
    void FrameControllerGone() override { frameController_ = nullptr; }

private:
    friend class TFrCheckedActionLink;
    bool CaptionRight() const;
    ui::TRect CaptionRect() const;
    void AdjustBounds();
    void CustomGlyphsChanged();
    void RefreshBackground();

    ui::TAlignment alignment_ = ui::taRightJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    ui::TColor frameColor_ = ui::clBtnShadow;
    ui::TColor fillColor_ = ui::clWindow;
    ui::TColor focusColor_ = ui::clWindow;
    ui::TColor disabledColor_ = ui::clBtnFace;
    bool readOnly_ = false;
    ui::TColor readOnlyColor_ = ui::clInfoBk;
    bool readOnlyColorOnFocus_ = false;
    ui::TBitmap customGlyphs_;
    ui::TCustomImageList* customGlyphImages_ = nullptr;
    ui::TChangeLink imagesLink_;
    bool useCustomGlyphs_ = false;
    ui::TColor transparentColor_ = ui::clOlive;
    ui::TColor winMaskColor_ = ui::clLime;
    bool tabOnEnter_ = false;
    TFrButtonHotTrackStyle hotTrackStyle_ = htsInterior;
    TFrFrameController* frameController_ = nullptr;
    TFrFrameControllerNotifications notifications_ = AllFrameNotifications;

    int glyphWidth_ = 13;
    int glyphHeight_ = 13;
    int imageCount_;
    bool mouseDown_ = false;
    // The background under glyph and caption: the parent's picture or Color. Fetched again after
    // the system erases the button, never for its own immediate repaints.
    ui::TBitmap background_;
    bool backgroundDirty_ = true;
    bool backgroundTransparent_ = false;
    bool paintingAtOnce_ = false;
    ui::TBitmap glyph_;
    ui::TBitmap buffer_;
    TFrCheckedActionLink actionLink_{this};
    bool actionUpdating_ = false;
};
