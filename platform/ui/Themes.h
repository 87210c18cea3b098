#pragma once
// The theme service: whether visual styles are active, and the parts they draw. This platform
// has no visual styles, so the default service answers "no theme active" and every control takes
// its classic or custom-framed path. Tests (and a future themed service) put another one in place.
#include <memory>

namespace ui {

class ThemeService {
public:
    virtual ~ThemeService() = default;

    // True while visual styles are in use and controls should draw themed parts.
    virtual bool ThemesEnabled() const { return false; }
};

ThemeService& Themes();

// Puts another implementation in place and returns the one it replaces (nullptr while the default
// was in place). Installing nullptr restores the default "no theme active" service.
std::unique_ptr<ThemeService> InstallThemes(std::unique_ptr<ThemeService> themes);

// Shorthand for Themes().ThemesEnabled().
bool ThemesEnabled();

} // namespace ui
