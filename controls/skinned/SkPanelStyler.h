#pragma once
// TSkPanelStyler: one set of panel settings applied to every styled panel of its owner whose
// Styler names it, filled from a built-in colour preset by Style. With AutoThemeAdapt it follows
// the desktop's colour scheme at Loaded and whenever the theme changes.
#include <memory>
#include <string>

#include "controls/skinned/SkPanelSettings.h"
#include "controls/skinned/SkStyleInterface.h"
#include "controls/skinned/ThemeNotifierWindow.h"

namespace SkPanel {
enum TSkPanelStyle {
    psXP, psFlat, psSkin, psClassic, psOffice2003Blue, psOffice2003Olive, psOffice2003Silver,
    psOffice2003Classic, psOffice2007Luna, psOffice2007Obsidian, psWhidbey, psWindowsXP, psCustom,
    psOffice2007Silver, psWindowsVista, psWindows7, psTerminal, psOffice2010Blue, psOffice2010Silver,
    psOffice2010Black
};

// Fills settings with the preset of style (psCustom leaves them as they are).
void FillPanelPreset(TSkPanelSettings& settings, TSkPanelStyle style);
} // namespace SkPanel

class TSkPanelStyler : public ui::TComponent, public ISkStyleable {
public:
    explicit TSkPanelStyler(ui::TComponent* owner = nullptr);
    ~TSkPanelStyler() override;

    // From another styler: AutoThemeAdapt, the settings' values, Comments, then Style.
    void Assign(ui::TPersistent* source) override;
    void Loaded() override;

    TSkPanelSettings& Settings() { return *settings_; }
    // Copies the values: the styler keeps its own settings.
    void SetSettings(TSkPanelSettings& settings) { settings_->Assign(&settings); }
    const std::string& Comments() const { return comments_; }
    void SetComments(const std::string& v) { comments_ = v; }
    SkPanel::TSkPanelStyle Style() const { return style_; }
    // Fills the settings from the style's preset and applies them once.
    void SetStyle(SkPanel::TSkPanelStyle style);
    bool AutoThemeAdapt() const { return autoThemeAdapt_; }
    void SetAutoThemeAdapt(bool v) { autoThemeAdapt_ = v; }
    TThemeNotifierWindow& Notifier() { return *notifier_; }

    // The library's style index (its low seven bits) as a Style; 8 and indexes above 15 change
    // nothing.
    void ApplyStylePreset(int index) override;

private:
    void ApplyToPanels();
    // The style that matches the desktop's colour scheme, with AutoThemeAdapt.
    void ThemeAdapt();

    std::unique_ptr<TSkPanelSettings> settings_;
    std::string comments_;
    TThemeNotifierWindow* notifier_;
    SkPanel::TSkPanelStyle style_ = SkPanel::psXP;
    bool autoThemeAdapt_ = false;
};
