/*
 * Holds the look and state of a caption bar as plain values and draws nothing itself. The owner
 * connects the events, reads the values through the getters and reacts when a setter reports a
 * change. Setters that report share two private paths, one for a plain change and one that also
 * invalidates the shading, while a few inline setters only store their value. The font and the
 * bitmaps are handed out by reference, and of these only the font is connected to the change
 * event.
 */
#pragma once
// TPanelCaption: the settings of a styled panel's caption bar. Changes are told through four
// events: OnChange (repaint), OnShadeChange (the shaded background must be rebuilt; always
// followed by OnChange), OnStateChange (after Visible is set) and OnPositionChange (after the
// position changed; no OnChange).
#include <memory>
#include <string>

#include "controls/skinned/SkPanelTypes.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Component.h"

// The caption owns its font and bitmaps by value, so the references it hands out are valid only as
// long as the caption lives.
class TPanelCaption : public ui::TPersistent {
public:
    TPanelCaption();
    ~TPanelCaption() override;

    // From another caption (anything else is an invalid cast): the look, not Text, Visible,
    // Position, TopIndent or MinMaxCaption. Raises one shade change and one change.
    void Assign(ui::TPersistent* source) override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v);
    int Height() const { return height_; }
    void SetHeight(int v);
    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor v);
    ui::TColor ColorTo() const { return colorTo_; }
    void SetColorTo(ui::TColor v);
    SkPanel::TGradientDirection GradientDirection() const { return direction_; }
    void SetGradientDirection(SkPanel::TGradientDirection v);
    // Edits made through this reference are reported by way of the font's OnChange, which the
    // constructor connects. Giving the font another handler cuts that link.
    ui::TFont& Font() { return font_; }
    // Raises nothing itself: the report comes from font_ when its OnChange fires.
    void SetFont(const ui::TFont& v) { font_.Assign(v); }
    // Drawing into this bitmap raises no event of the caption and leaves its transparent colour as
    // it was. SetBackground does both, taking the colour from the new picture and raising the
    // shade change.
    ui::TBitmap& Background() { return background_; }
    void SetBackground(ui::TBitmap& v);
    SkPanel::TCaptionShape Shape() const { return shape_; }
    void SetShape(SkPanel::TCaptionShape v);
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    SkPanel::TShadeType ShadeType() const { return shadeType_; }
    void SetShadeType(SkPanel::TShadeType v);
    // Values below 200 are stored as 200.
    int ShadeLight() const { return shadeLight_; }
    void SetShadeLight(int v);
    int ShadeGrain() const { return shadeGrain_; }
    void SetShadeGrain(int v);
    int Indent() const { return indent_; }
    void SetIndent(int v);
    int TopIndent() const { return topIndent_; }
    void SetTopIndent(int v);
    bool CloseButton() const { return closeButton_; }
    void SetCloseButton(bool v);
    bool MinMaxButton() const { return minMaxButton_; }
    void SetMinMaxButton(bool v);
    ui::TColor CloseButtonColor() const { return closeButtonColor_; }
    void SetCloseButtonColor(ui::TColor v);
    ui::TColor MinMaxButtonColor() const { return minMaxButtonColor_; }
    void SetMinMaxButtonColor(ui::TColor v);
    ui::TColor CloseColor() const { return closeColor_; }
    void SetCloseColor(ui::TColor v);
    ui::TColor CloseButtonHoverColor() const { return closeButtonHoverColor_; }
    // Only stored, with no event, so a caller who needs a repaint at once has to ask for it. The
    // other hover colour works the same way.
    void SetCloseButtonHoverColor(ui::TColor v) { closeButtonHoverColor_ = v; }
    ui::TColor MinMaxButtonHoverColor() const { return minMaxButtonHoverColor_; }
    void SetMinMaxButtonHoverColor(ui::TColor v) { minMaxButtonHoverColor_ = v; }
    ui::TBitmap& MinGlyph() { return minGlyph_; }
    void SetMinGlyph(ui::TBitmap& v);
    ui::TBitmap& MaxGlyph() { return maxGlyph_; }
    void SetMaxGlyph(ui::TBitmap& v);
    ui::TBitmap& CloseMinGlyph() { return closeMinGlyph_; }
    void SetCloseMinGlyph(ui::TBitmap& v);
    ui::TBitmap& CloseMaxGlyph() { return closeMaxGlyph_; }
    void SetCloseMaxGlyph(ui::TBitmap& v);
    SkPanel::TCaptionButtonPosition ButtonPosition() const { return buttonPosition_; }
    // Only stored. Unlike SetPosition, it tells nobody that the value changed.
    void SetButtonPosition(SkPanel::TCaptionButtonPosition v) { buttonPosition_ = v; }
    SkPanel::TCaptionPosition Position() const { return position_; }
    void SetPosition(SkPanel::TCaptionPosition v);
    bool MinMaxCaption() const { return minMaxCaption_; }
    void SetMinMaxCaption(bool v) { minMaxCaption_ = v; }

    // Handlers get the caption itself as the sender. An event left unconnected is skipped.
    ui::TNotifyEvent OnChange;
    ui::TNotifyEvent OnShadeChange;
    ui::TNotifyEvent OnStateChange;
    // Raised by SetPosition alone, and only when the value is new. Assign keeps the position, so
    // it does not raise it.
    ui::TNotifyEvent OnPositionChange;

private:
    void Changed();
    // For settings the shaded background depends on. It ends in Changed, so a caller must not call
    // both, or OnChange would run twice.
    void ShadeChanged();
    void Raise(const ui::TNotifyEvent& event) { if (event) event(this); }

    int height_ = 20;
    std::string text_;
    ui::TColor color_ = ui::clHighlight;
    // Its colour is replaced by the highlight text colour in the constructor, to go with the
    // default caption colour.
    ui::TFont font_;
    // A new caption starts hidden, and Assign does not carry this over, so copying a look never
    // shows or hides a caption.
    bool visible_ = false;
    bool closeButton_ = false;
    bool minMaxButton_ = false;
    ui::TColor minMaxButtonColor_ = ui::clWhite;
    ui::TColor closeButtonColor_ = ui::clWhite;
    // Filled through Copy, both by the setters and by Assign, so each has its transparent colour
    // taken from its own bottom-left pixel.
    ui::TBitmap minGlyph_, closeMinGlyph_, closeMaxGlyph_, maxGlyph_;
    ui::TColor closeColor_ = ui::clBtnFace;
    // Starts at the lowest value the setter lets through.
    int shadeLight_ = 200;
    // Stays within 0 to 255: the setter clamps it, and Assign takes it from a caption that kept
    // the same range.
    int shadeGrain_ = 32;
    SkPanel::TShadeType shadeType_ = SkPanel::stNormal;
    SkPanel::TCaptionShape shape_ = SkPanel::csRectangle;
    bool flat_ = false;
    ui::TBitmap background_;
    int indent_ = 0;
    int topIndent_ = 0;
    SkPanel::TCaptionButtonPosition buttonPosition_ = SkPanel::cbpRight;
    ui::TColor colorTo_ = ui::clNone;
    SkPanel::TCaptionPosition position_ = SkPanel::cpTop;
    bool minMaxCaption_ = false;
    ui::TColor closeButtonHoverColor_ = ui::clNone;
    ui::TColor minMaxButtonHoverColor_ = ui::clNone;
    SkPanel::TGradientDirection direction_ = SkPanel::gdHorizontal;
};
