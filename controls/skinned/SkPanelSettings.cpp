/*
 * Copies whole sets of panel settings and decides when a change is reported. Notifying setters and
 * changes inside the caption meet in Changed, which calls OnChange only while the update count is
 * 0. Assign raises that count for its own duration, so a copy stays silent, and a caller who needs
 * a notification must cause one.
 */
#include "controls/skinned/SkPanelSettings.h"

TSkPanelSettings::TSkPanelSettings()
    : caption_(std::make_unique<TPanelCaption>()), statusBar_(std::make_unique<TPanelStatusBar>())
{
    // Only the caption is hooked up; listeners get these settings as the sender, not the caption.
    caption_->OnChange = [this](ui::TObject*) { Changed(); };
}

TSkPanelSettings::~TSkPanelSettings() = default;

void TSkPanelSettings::Changed()
{
    if (updates_ == 0 && OnChange)
        OnChange(this);
}

void TSkPanelSettings::EndUpdate()
{
    // An EndUpdate without a BeginUpdate does nothing. The outermost one notifies even if no
    // setting was changed.
    if (updates_ > 0 && --updates_ == 0)
        Changed();
}

void TSkPanelSettings::SetFont(const ui::TFont& v)
{
    font_.Assign(v);
    Changed();
}

void TSkPanelSettings::SetCaption(TPanelCaption& v)
{
    caption_->Assign(&v);  // its change notification passes on
}

void TSkPanelSettings::SetStatusBar(TPanelStatusBar& v)
{
    // The status bar has no handler here, so the change is reported by hand.
    statusBar_->Assign(&v);
    Changed();
}

void TSkPanelSettings::Assign(ui::TPersistent* source)
{
    auto* src = dynamic_cast<TSkPanelSettings*>(source);
    if (!src || src == this)
        return;
    ++updates_;  // silent
    fixedHeight_ = src->fixedHeight_;
    canMove_ = src->canMove_;
    fixedWidth_ = src->fixedWidth_;
    hover_ = src->hover_;
    autoHideChildren_ = src->autoHideChildren_;
    anchorHint_ = src->anchorHint_;
    fixedLeft_ = src->fixedLeft_;
    canSize_ = src->canSize_;
    showHint_ = src->showHint_;
    fixedTop_ = src->fixedTop_;
    collaps_ = src->collaps_;
    showMoveCursor_ = src->showMoveCursor_;
    collapsDelay_ = src->collapsDelay_;
    bevelWidth_ = src->bevelWidth_;
    collapsSteps_ = src->collapsSteps_;
    height_ = src->height_;
    shadowOffset_ = src->shadowOffset_;
    text_ = src->text_;
    hint_ = src->hint_;
    bevelOuter_ = src->bevelOuter_;
    bevelInner_ = src->bevelInner_;
    hoverColor_ = src->hoverColor_;
    collapsColor_ = src->collapsColor_;
    borderColor_ = src->borderColor_;
    hoverFontColor_ = src->hoverFontColor_;
    shadowColor_ = src->shadowColor_;
    color_ = src->color_;
    colorTo_ = src->colorTo_;
    colorMirror_ = src->colorMirror_;
    colorMirrorTo_ = src->colorMirrorTo_;
    urlColor_ = src->urlColor_;
    font_.Assign(src->font_);
    // Would notify through the caption's handler if the count were not raised.
    caption_->Assign(src->caption_.get());
    // Copies the weak link: both settings then refer to the same panel's position.
    position_ = src->position_;
    textVAlign_ = src->textVAlign_;
    borderStyle_ = src->borderStyle_;
    cursor_ = src->cursor_;
    borderShadow_ = src->borderShadow_;
    indent_ = src->indent_;
    topIndent_ = src->topIndent_;
    width_ = src->width_;
    borderWidth_ = src->borderWidth_;
    statusBar_->Assign(src->statusBar_.get());
    // Lowered directly, because EndUpdate would raise OnChange.
    --updates_;
}
