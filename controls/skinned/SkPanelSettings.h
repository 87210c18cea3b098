/*
 * Stores the settings as private fields with defaults and reports changes through one gate. Plain
 * setters just store; the others store through Set or by hand and then call Changed, which stays
 * quiet while updates_ is above 0. Caption and status bar are objects owned here and filled by
 * copying, while the position belongs to a panel and is only watched. To change many settings,
 * bracket them with BeginUpdate and EndUpdate, so that a listener reacts once to the finished set.
 */
#pragma once
// TSkPanelSettings: a whole set of styled-panel properties, applied to panels by the panel
// styler and used as the panel group's default. Each setting means what the panel property of
// the same name means. Setters raise OnChange, except between BeginUpdate and the matching
// EndUpdate, which raises one; the plain fields (Color, Height, Width, Hint, ShadowColor,
// ShadowOffset, ShowHint, ShowMoveCursor, the Fixed flags) raise nothing.
#include <memory>
#include <string>

#include "controls/skinned/PanelCaption.h"
#include "controls/skinned/PanelPosition.h"
#include "controls/skinned/PanelStatusBar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"

// The unique_ptr members rule out plain C++ copying, so Assign is the way to duplicate a set.
class TSkPanelSettings : public ui::TPersistent {
public:
    TSkPanelSettings();
    ~TSkPanelSettings() override;

    // From other settings (anything else is ignored): every setting copied without notification.
    void Assign(ui::TPersistent* source) override;
    // Calls nest: after two of them the first EndUpdate stays silent and the second notifies.
    void BeginUpdate() { ++updates_; }
    void EndUpdate();

    bool FixedHeight() const { return fixedHeight_; }
    // Like the other plain setters up to SetColor, this only stores; a listener sees the value at
    // the next notification from elsewhere, so set these before a notifying setter or inside an
    // update bracket.
    void SetFixedHeight(bool v) { fixedHeight_ = v; }
    bool FixedWidth() const { return fixedWidth_; }
    void SetFixedWidth(bool v) { fixedWidth_ = v; }
    bool FixedLeft() const { return fixedLeft_; }
    void SetFixedLeft(bool v) { fixedLeft_ = v; }
    bool FixedTop() const { return fixedTop_; }
    void SetFixedTop(bool v) { fixedTop_ = v; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v) { showHint_ = v; }
    bool ShowMoveCursor() const { return showMoveCursor_; }
    void SetShowMoveCursor(bool v) { showMoveCursor_ = v; }
    int Height() const { return height_; }
    void SetHeight(int v) { height_ = v; }
    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int v) { shadowOffset_ = v; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v) { hint_ = v; }
    ui::TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(ui::TColor v) { shadowColor_ = v; }
    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor v) { color_ = v; }

    bool CanMove() const { return canMove_; }
    // Set does not compare, so storing the value already held still notifies.
    void SetCanMove(bool v) { Set(canMove_, v); }
    bool Hover() const { return hover_; }
    void SetHover(bool v) { Set(hover_, v); }
    bool AutoHideChildren() const { return autoHideChildren_; }
    void SetAutoHideChildren(bool v) { Set(autoHideChildren_, v); }
    bool AnchorHint() const { return anchorHint_; }
    void SetAnchorHint(bool v) { Set(anchorHint_, v); }
    bool CanSize() const { return canSize_; }
    void SetCanSize(bool v) { Set(canSize_, v); }
    bool Collaps() const { return collaps_; }
    void SetCollaps(bool v) { Set(collaps_, v); }
    bool BorderShadow() const { return borderShadow_; }
    void SetBorderShadow(bool v) { Set(borderShadow_, v); }
    int CollapsDelay() const { return collapsDelay_; }
    void SetCollapsDelay(int v) { Set(collapsDelay_, v); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v) { Set(bevelWidth_, v); }
    int CollapsSteps() const { return collapsSteps_; }
    void SetCollapsSteps(int v) { Set(collapsSteps_, v); }
    int Indent() const { return indent_; }
    void SetIndent(int v) { Set(indent_, v); }
    int TopIndent() const { return topIndent_; }
    void SetTopIndent(int v) { Set(topIndent_, v); }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v) { Set(borderWidth_, v); }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v) { Set(text_, v); }
    ui::TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(ui::TBevelCut v) { Set(bevelOuter_, v); }
    ui::TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(ui::TBevelCut v) { Set(bevelInner_, v); }
    ui::TColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(ui::TColor v) { Set(hoverColor_, v); }
    ui::TColor CollapsColor() const { return collapsColor_; }
    void SetCollapsColor(ui::TColor v) { Set(collapsColor_, v); }
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor v) { Set(borderColor_, v); }
    ui::TColor HoverFontColor() const { return hoverFontColor_; }
    void SetHoverFontColor(ui::TColor v) { Set(hoverFontColor_, v); }
    ui::TColor URLColor() const { return urlColor_; }
    void SetURLColor(ui::TColor v) { Set(urlColor_, v); }
    ui::TColor ColorTo() const { return colorTo_; }
    // The three gradient colours compare first, so an equal value raises nothing.
    void SetColorTo(ui::TColor v) { if (v != colorTo_) Set(colorTo_, v); }
    ui::TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(ui::TColor v) { if (v != colorMirror_) Set(colorMirror_, v); }
    ui::TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(ui::TColor v) { if (v != colorMirrorTo_) Set(colorMirrorTo_, v); }
    SkPanel::TTextVAlignment TextVAlign() const { return textVAlign_; }
    void SetTextVAlign(SkPanel::TTextVAlignment v) { Set(textVAlign_, v); }
    ui::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(ui::TBorderStyle v) { Set(borderStyle_, v); }
    ui::TCursor Cursor() const { return cursor_; }
    void SetCursor(ui::TCursor v) { Set(cursor_, v); }

    // Changing the font through this reference raises nothing, as no handler is attached to it;
    // SetFont does notify.
    ui::TFont& Font() { return font_; }
    void SetFont(const ui::TFont& v);
    // The settings own their caption and status bar: assigning copies the values.
    TPanelCaption& Caption() { return *caption_; }
    void SetCaption(TPanelCaption& v);
    // Edits made directly on the status bar are not reported either, while those on the caption
    // are passed on when it raises its own OnChange.
    TPanelStatusBar& StatusBar() { return *statusBar_; }
    void SetStatusBar(TPanelStatusBar& v);
    // A panel's position, not owned: it reads as nullptr once the panel has gone.
    TPanelPosition* Position() const { return position_.lock().get(); }
    // Takes a weak pointer, so these settings never keep a panel's position alive. It notifies
    // even when the same position is set again.
    void SetPosition(const std::weak_ptr<TPanelPosition>& v) { position_ = v; Changed(); }

    // Called directly from within the setter, with these settings as sender; it may be left empty.
    ui::TNotifyEvent OnChange;

private:
    // The value's type may differ from the field's, as long as it can be assigned to it.
    template <class T, class V>
    void Set(T& field, const V& v)
    {
        // Stored before the notification, so a handler that reads the setting gets the new value.
        field = v;
        Changed();
    }
    // Every notification passes through here, so the update count needs checking in this one
    // place.
    void Changed();

    bool fixedHeight_ = false, canMove_ = false, fixedWidth_ = false, hover_ = false;
    // AutoHideChildren is the one flag that starts out true.
    bool autoHideChildren_ = true, anchorHint_ = false, fixedLeft_ = false, canSize_ = false;
    bool showHint_ = false, fixedTop_ = false, collaps_ = false, showMoveCursor_ = false;
    // Height starts at 120, while width_ below starts at 0.
    int collapsDelay_ = 0, bevelWidth_ = 1, collapsSteps_ = 0, height_ = 120, shadowOffset_ = 0;
    std::string text_, hint_;
    ui::TBevelCut bevelOuter_ = ui::bvNone, bevelInner_ = ui::bvNone;
    // The border colour starts black, but borderWidth_ starts at 0, and the panel draws a border
    // only with both a colour and a width above 0.
    ui::TColor hoverColor_ = ui::clNone, collapsColor_ = ui::clBtnFace, borderColor_ = ui::clBlack;
    ui::TColor hoverFontColor_ = ui::clNone, shadowColor_ = ui::clBlack, color_ = ui::clBtnFace;
    // clNone switches a stage off: without colorTo_ the panel's background is one flat colour, and
    // without colorMirror_ it is a single gradient from color_ to colorTo_.
    ui::TColor colorTo_ = ui::clNone, colorMirror_ = ui::clNone, colorMirrorTo_ = ui::clNone;
    ui::TColor urlColor_ = ui::clBlue;
    ui::TFont font_;
    // Made in the constructor and never replaced, only assigned to, so a reference from Caption
    // stays valid as long as the settings live.
    std::unique_ptr<TPanelCaption> caption_;
    // Position locks this only for the length of its call; the raw pointer it returns keeps
    // nothing alive and should be fetched again for each use.
    std::weak_ptr<TPanelPosition> position_;
    SkPanel::TTextVAlignment textVAlign_ = SkPanel::tvaTop;
    ui::TBorderStyle borderStyle_ = ui::bsSingle;
    ui::TCursor cursor_ = ui::crDefault;
    bool borderShadow_ = false;
    int indent_ = 0, topIndent_ = 0, width_ = 0;
    // A depth rather than a flag, so that brackets can nest and Assign can run inside one without
    // ending it. It belongs to this object and is not copied by Assign.
    int updates_ = 0;
    int borderWidth_ = 0;
    // Like the caption, it is created once and keeps its address.
    std::unique_ptr<TPanelStatusBar> statusBar_;
};
