/*
 * Keeps one set of panel settings and pushes it to the panels that name this styler. Picking a
 * style refills the settings from a preset inside one update; the settings' change event then runs
 * the push, and a theme change takes the same route through the notifier. Nothing is pushed while
 * the component is loading, so Loaded catches up at the end.
 */
#include "controls/skinned/SkPanelStyler.h"

#include "controls/skinned/CaptionShades.h"
#include "controls/skinned/SkPanel.h"

using namespace SkPanel;

TSkPanelStyler::TSkPanelStyler(ui::TComponent* owner)
    : ui::TComponent(owner), settings_(std::make_unique<TSkPanelSettings>()), notifier_(new TThemeNotifierWindow(this))
{
    // The notifier lives on the nearest window among the owners, where the theme changes reach it.
    for (ui::TComponent* o = owner; o; o = o->Owner())
        if (auto* window = dynamic_cast<ui::TWinControl*>(o)) {
            notifier_->SetParent(window);
            break;
        }
    notifier_->OnThemeChange = [this](ui::TObject*) { ThemeAdapt(); };
    settings_->OnChange = [this](ui::TObject*) { ApplyToPanels(); };
    SetStyle(psXP);
}

TSkPanelStyler::~TSkPanelStyler() = default;

void TSkPanelStyler::Assign(ui::TPersistent* source)
{
    auto* src = dynamic_cast<TSkPanelStyler*>(source);
    if (!src) {
        ui::TComponent::Assign(source);
        return;
    }
    autoThemeAdapt_ = src->autoThemeAdapt_;
    settings_->Assign(src->settings_.get());
    comments_ = src->comments_;
    // Style goes last. For psCustom no preset row matches, so the copied settings stay; any other
    // style writes its preset over them.
    SetStyle(src->style_);
}

void TSkPanelStyler::Loaded()
{
    ui::TComponent::Loaded();
    ThemeAdapt();
    // ThemeAdapt does nothing without AutoThemeAdapt, so settings read during loading still need
    // this push.
    ApplyToPanels();
}

void TSkPanelStyler::SetStyle(TSkPanelStyle style)
{
    style_ = style;
    settings_->BeginUpdate();
    FillPanelPreset(*settings_, style);
    settings_->EndUpdate();
}

void TSkPanelStyler::ApplyToPanels()
{
    if (Loading() || !Owner())
        return;
    ui::TComponent* owner = Owner();
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* panel = dynamic_cast<TCustomSkPanel*>(owner->Components(i)); panel && panel->Styler() == this)
            panel->ApplySettings(*settings_);
}

void TSkPanelStyler::ThemeAdapt()
{
    if (!autoThemeAdapt_)
        return;
    switch (CurrentXPTheme()) {
    case 1:
        SetStyle(psOffice2003Blue);
        break;
    case 2:
        SetStyle(psOffice2003Olive);
        break;
    case 3:
        SetStyle(psOffice2003Silver);
        break;
    default:
        SetStyle(psOffice2003Classic);
    }
}

void TSkPanelStyler::ApplyStylePreset(int index)
{
    constexpr int None = -1;
    static constexpr int Styles[] = {psOffice2003Blue, psOffice2003Silver, psOffice2003Olive, psOffice2003Classic,
                                     psOffice2007Luna, psOffice2007Obsidian, psWindowsXP, psWhidbey,
                                     None, psOffice2007Silver, psWindowsVista, psWindows7,
                                     psTerminal, psOffice2010Blue, psOffice2010Silver, psOffice2010Black};
    // The mask also brings negative indexes into range: 130 becomes 2, the olive preset, while -1
    // becomes 127, past the table, and changes nothing.
    const int i = index & 127;
    if (i < int(std::size(Styles)) && Styles[i] != None)
        SetStyle(TSkPanelStyle(Styles[i]));
}
