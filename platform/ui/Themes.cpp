/*
 * Routes theme queries to the installed service, or to a built-in default while none is installed.
 */
#include "platform/ui/Themes.h"

namespace ui {

namespace {

struct ThemeState {
    ThemeService none;
    std::unique_ptr<ThemeService> installed;
};

ThemeState& State()
{
    static ThemeState state;
    return state;
}

} // namespace

ThemeService& Themes()
{
    ThemeState& s = State();
    return s.installed ? *s.installed : s.none;
}

// An earlier Themes() reference to the replaced service dangles once the returned pointer is
// dropped.
std::unique_ptr<ThemeService> InstallThemes(std::unique_ptr<ThemeService> themes)
{
    std::swap(State().installed, themes);
    return themes;
}

bool ThemesEnabled()
{
    return Themes().ThemesEnabled();
}

} // namespace ui
