/*
 * Stores the caption's settings and reports changes to the owner. Where a setter reports, it does
 * so after storing, so a handler already reads the new value. Setters built on Differs report only
 * a value that is new, the others report on each call, equal value or not. Bitmaps come in through
 * Copy, which also sets their transparency, and edits of the font arrive through the font's own
 * change event.
 */
#include "controls/skinned/PanelCaption.h"

#include <algorithm>

#include "platform/ui/Exceptions.h"

namespace {

// Pictures of the caption are drawn with their bottom-left pixel's colour left out.
void MarkTransparent(ui::TBitmap& b)
{
    b.SetTransparent(true);
    // An empty bitmap has no pixel to read, so it only gets the flag. In a picture 16 pixels high
    // the colour comes from (0, 15).
    if (!b.Empty())
        b.SetTransparentColor(b.Canvas().Pixel(0, b.Height() - 1));
}

void Copy(ui::TBitmap& into, ui::TBitmap& from)
{
    // The transparent colour is worked out after Assign, from the copy, so it follows the new
    // picture's corner pixel whatever colour was set before.
    into.Assign(from);
    MarkTransparent(into);
}

} // namespace

using SkPanel::Differs;

TPanelCaption::TPanelCaption()
{
    font_.SetColor(ui::clHighlightText);
    // Connected after the default colour is set, so construction does not pass through Changed.
    // The handler holds this, which is sound because font_ is a member and goes with the caption.
    font_.OnChange = [this] { Changed(); };
}

TPanelCaption::~TPanelCaption() = default;

void TPanelCaption::Changed() { Raise(OnChange); }

void TPanelCaption::ShadeChanged()
{
    // The shade event goes first, so that its handler can rebuild the background before the change
    // event asks for a repaint.
    Raise(OnShadeChange);
    Changed();
}

void TPanelCaption::SetVisible(bool v)
{
    visible_ = v;
    Changed();
    Raise(OnStateChange);
}

void TPanelCaption::SetText(const std::string& v)
{
    text_ = v;
    Changed();
}

void TPanelCaption::SetHeight(int v)
{
    // There is no assignment here: Differs has to store v as well as compare it. The same holds
    // for the other setters written this way.
    if (Differs(height_, v))
        Changed();
}

void TPanelCaption::SetColor(ui::TColor v)
{
    if (Differs(color_, v))
        ShadeChanged();
}

void TPanelCaption::SetColorTo(ui::TColor v)
{
    colorTo_ = v;
    Changed();
}

void TPanelCaption::SetGradientDirection(SkPanel::TGradientDirection v)
{
    direction_ = v;
    Changed();
}

void TPanelCaption::SetBackground(ui::TBitmap& v)
{
    Copy(background_, v);
    ShadeChanged();
}

void TPanelCaption::SetShape(SkPanel::TCaptionShape v)
{
    shape_ = v;
    ShadeChanged();
}

void TPanelCaption::SetFlat(bool v)
{
    flat_ = v;
    ShadeChanged();
}

void TPanelCaption::SetShadeType(SkPanel::TShadeType v)
{
    shadeType_ = v;
    ShadeChanged();
}

void TPanelCaption::SetShadeLight(int v)
{
    shadeLight_ = std::max(v, 200);
    ShadeChanged();
}

void TPanelCaption::SetShadeGrain(int v)
{
    // 300 is stored as 255 and -5 as 0.
    shadeGrain_ = std::clamp(v, 0, 255);
    ShadeChanged();
}

void TPanelCaption::SetIndent(int v) { if (Differs(indent_, v)) Changed(); }
void TPanelCaption::SetTopIndent(int v) { if (Differs(topIndent_, v)) Changed(); }
void TPanelCaption::SetCloseButton(bool v) { if (Differs(closeButton_, v)) Changed(); }
void TPanelCaption::SetMinMaxButton(bool v) { if (Differs(minMaxButton_, v)) Changed(); }
void TPanelCaption::SetCloseButtonColor(ui::TColor v) { if (Differs(closeButtonColor_, v)) Changed(); }
void TPanelCaption::SetMinMaxButtonColor(ui::TColor v) { if (Differs(minMaxButtonColor_, v)) Changed(); }
void TPanelCaption::SetCloseColor(ui::TColor v) { if (Differs(closeColor_, v)) Changed(); }
void TPanelCaption::SetMinGlyph(ui::TBitmap& v) { Copy(minGlyph_, v); }
void TPanelCaption::SetMaxGlyph(ui::TBitmap& v) { Copy(maxGlyph_, v); }

void TPanelCaption::SetCloseMinGlyph(ui::TBitmap& v)
{
    Copy(closeMinGlyph_, v);
    Changed();
}

void TPanelCaption::SetCloseMaxGlyph(ui::TBitmap& v)
{
    Copy(closeMaxGlyph_, v);
    Changed();
}

void TPanelCaption::SetPosition(SkPanel::TCaptionPosition v)
{
    if (Differs(position_, v))
        Raise(OnPositionChange);
}

void TPanelCaption::Assign(ui::TPersistent* source)
{
    // Tested before the first copy, so a source of another type leaves this caption untouched.
    auto* src = ui::As<TPanelCaption>(source);
    if (!src)
        throw ui::EInvalidCast();
    Copy(background_, src->background_);
    Copy(minGlyph_, src->minGlyph_);
    Copy(maxGlyph_, src->maxGlyph_);
    Copy(closeMinGlyph_, src->closeMinGlyph_);
    Copy(closeMaxGlyph_, src->closeMaxGlyph_);
    // Fields are set directly, since the setters would raise an event for each one.
    buttonPosition_ = src->buttonPosition_;
    color_ = src->color_;
    colorTo_ = src->colorTo_;
    closeColor_ = src->closeColor_;
    closeButton_ = src->closeButton_;
    closeButtonColor_ = src->closeButtonColor_;
    closeButtonHoverColor_ = src->closeButtonHoverColor_;
    flat_ = src->flat_;
    {
        // The handler is taken out while the font is copied, so that the copy does not raise a
        // change of its own before the remaining fields are set.
        auto onChange = std::move(font_.OnChange);
        font_.Assign(src->font_);
        font_.OnChange = std::move(onChange);
    }
    height_ = src->height_;
    indent_ = src->indent_;
    minMaxButton_ = src->minMaxButton_;
    minMaxButtonColor_ = src->minMaxButtonColor_;
    minMaxButtonHoverColor_ = src->minMaxButtonHoverColor_;
    shadeLight_ = src->shadeLight_;
    shadeGrain_ = src->shadeGrain_;
    shadeType_ = src->shadeType_;
    shape_ = src->shape_;
    direction_ = src->direction_;
    // Raised last, when the handlers can read the complete new look.
    ShadeChanged();
}
