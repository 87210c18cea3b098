#include "controls/framed/FrEdit.h"

#include "platform/ui/PostTab.h"
#include "platform/ui/SystemVersion.h"
#include "platform/ui/Themes.h"

namespace {

constexpr char32_t EnterKey = 13;

bool IsWindows40()
{
    return ui::SystemVersion().Major == 4 && ui::SystemVersion().Minor == 0;
}

} // namespace

TFrCustomEdit::TFrCustomEdit(ui::TComponent* owner) : ui::TCustomEdit(owner), TFrEditFrame(static_cast<ui::TControl&>(*this))
{
}

void TFrCustomEdit::SetTextHint(const std::string& v)
{
    if (v == textHint_)
        return;
    textHint_ = v;
    if (!Loading())
        ApplyTextHint(textHint_);
}

void TFrCustomEdit::SetTextHintVisibleOnFocus(bool v)
{
    if (v == textHintVisibleOnFocus_)
        return;
    textHintVisibleOnFocus_ = v;
    if (!Loading())
        ApplyTextHint(textHint_);
}

void TFrCustomEdit::ApplyTextHint(const std::string& text)
{
    if (ui::ThemesEnabled())
        SetCueBanner(text, textHintVisibleOnFocus_);
}

void TFrCustomEdit::Loaded()
{
    ui::TCustomEdit::Loaded();
    LoadedFrame();
    ApplyTextHint(textHint_);
}

void TFrCustomEdit::PaintBorder(ui::TCanvas& canvas)
{
    ui::TCustomEdit::PaintBorder(canvas);
    PaintFrame(canvas, Width(), Height(), false);
}

void TFrCustomEdit::ReadOnlyChanged()
{
    UpdateColors();
    RepaintFrame();
}

void TFrCustomEdit::EnabledChanged()
{
    ui::TCustomEdit::EnabledChanged();
    UpdateColors();
    RepaintFrame();
}

void TFrCustomEdit::ColorChanged()
{
    ui::TCustomEdit::ColorChanged();
    TrackColor();
}

void TFrCustomEdit::MouseEnter()
{
    ui::TCustomEdit::MouseEnter();
    UpdateFrame(true, true);
}

void TFrCustomEdit::MouseLeave()
{
    ui::TCustomEdit::MouseLeave();
    UpdateFrame(true, false);
}

void TFrCustomEdit::KeyPress(char32_t& key)
{
    if (tabOnEnter_ && key == EnterKey) {
        // The focus moves on as if Tab had been pressed; the Enter goes nowhere.
        key = 0;
        ui::PostTab(*this);
    } else if (Alignment() == ui::taRightJustify && IsWindows40() && key == EnterKey) {
        key = 0;
    } else {
        ui::TCustomEdit::KeyPress(key);
    }
}
