// Assign and the setters of the styled panel's small companions: position, auto-size, status bar.
#include "controls/skinned/AutoSize.h"
#include "controls/skinned/PanelPosition.h"
#include "controls/skinned/PanelStatusBar.h"
#include "platform/ui/Exceptions.h"

namespace {

// Turns a failed cast into ui::EInvalidCast, so a caller can read the result without a null check.
// Both callers cast before their first write, so a source of the wrong class leaves them
// unchanged.
template <class T>
T* Source(ui::TPersistent* source)
{
    auto* src = ui::As<T>(source);
    if (!src)
        throw ui::EInvalidCast();
    return src;
}

} // namespace

void TPanelPosition::Assign(ui::TPersistent* source)
{
    const auto* src = Source<TPanelPosition>(source);
    key_ = src->key_;
    section_ = src->section_;
    save_ = src->save_;
    location_ = src->location_;
}

void TAutoSize::SetEnabled(bool v)
{
    enabled_ = v;
    // sizeNow_ is tested because it may be unset. There is no check for a change, so setting true
    // again sizes again.
    if (v && sizeNow_)
        sizeNow_();
}

void TAutoSize::Assign(ui::TPersistent* source)
{
    const auto* src = Source<TAutoSize>(source);
    SetEnabled(src->enabled_);
    height_ = src->height_;
    width_ = src->width_;
}

TPanelStatusBar::TPanelStatusBar()
{
    font_.SetName("Tahoma");
    // A change made directly through Font() reaches the bar's own OnChange by this handler.
    font_.OnChange = [this] { Changed(); };
}

using SkPanel::Differs;

// The setter writes nothing itself: Differs gets the field to store the value in, and its result
// decides whether Changed runs.
void TPanelStatusBar::SetVisible(bool v) { if (Differs(visible_, v)) Changed(); }
void TPanelStatusBar::SetHeight(int v) { if (Differs(height_, v)) Changed(); }
void TPanelStatusBar::SetText(const std::string& v) { if (Differs(text_, v)) Changed(); }
void TPanelStatusBar::SetImageIndex(int v) { if (Differs(imageIndex_, v)) Changed(); }
void TPanelStatusBar::SetColor(ui::TColor v) { if (Differs(color_, v)) Changed(); }
void TPanelStatusBar::SetColorTo(ui::TColor v) { if (Differs(colorTo_, v)) Changed(); }
void TPanelStatusBar::SetGradientDirection(SkPanel::TGradientDirection v) { if (Differs(direction_, v)) Changed(); }
void TPanelStatusBar::SetBevelInner(bool v) { if (Differs(bevelInner_, v)) Changed(); }
void TPanelStatusBar::SetBorderStyle(ui::TBorderStyle v) { if (Differs(borderStyle_, v)) Changed(); }
void TPanelStatusBar::SetBorderColor(ui::TColor v) { if (Differs(borderColor_, v)) Changed(); }

void TPanelStatusBar::Assign(ui::TPersistent* source)
{
    // A null source also gives a null cast, so it is ignored like a foreign class.
    const auto* src = dynamic_cast<TPanelStatusBar*>(source);
    if (!src)
        return;
    color_ = src->color_;
    colorTo_ = src->colorTo_;
    direction_ = src->direction_;
    borderStyle_ = src->borderStyle_;
    borderColor_ = src->borderColor_;
    // The handler is off the font while it is assigned, which keeps this copy silent, and goes
    // back afterwards so that later font changes are announced again.
    auto onChange = std::move(font_.OnChange);
    font_.Assign(src->font_);
    font_.OnChange = std::move(onChange);
}
