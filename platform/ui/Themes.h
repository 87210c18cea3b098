#pragma once
// The theme service: whether visual styles are active, and the parts they draw. This platform
// has no visual styles, so the default service answers "no theme active" and every control takes
// its classic or custom-framed path. Tests (and a future themed service) put another one in place.
#include "platform/ui/Canvas.h"

#include <memory>

namespace ui {

// The visual-style elements the controls draw: a class of parts, a part and its state, with the
// numbers of the platform's style classes.
enum TThemeClass { tcButton, tcWindow };
constexpr int BP_CHECKBOX = 3;
// Check-box states: unchecked, checked, mixed (grayed); each normal, hot, pressed, disabled.
constexpr int CBS_UNCHECKEDNORMAL = 1, CBS_UNCHECKEDHOT = 2, CBS_UNCHECKEDPRESSED = 3, CBS_UNCHECKEDDISABLED = 4,
              CBS_CHECKEDNORMAL = 5, CBS_CHECKEDHOT = 6, CBS_CHECKEDPRESSED = 7, CBS_CHECKEDDISABLED = 8,
              CBS_MIXEDNORMAL = 9, CBS_MIXEDHOT = 10, CBS_MIXEDPRESSED = 11, CBS_MIXEDDISABLED = 12;
constexpr int WP_CAPTION = 1, WP_MINBUTTON = 15, WP_MAXBUTTON = 17, WP_CLOSEBUTTON = 18;

struct TThemedElement {
    TThemeClass Class = tcButton;
    int Part = 0;
    int State = 0;
};

class ThemeService {
public:
    virtual ~ThemeService() = default;

    // True while visual styles are in use and controls should draw themed parts.
    virtual bool ThemesEnabled() const { return false; }
    // The colour scheme of the visual style: 0 the default (blue), 1 olive, 2 silver. A desktop
    // without visual styles has the default.
    virtual int ColorScheme() const { return 0; }
    // Draws the element into rect; a service without visual styles draws nothing.
    virtual void DrawElement(TCanvas& canvas, const TThemedElement& element, const TRect& rect)
    {
        (void)canvas, (void)element, (void)rect;
    }
};

ThemeService& Themes();

// Puts another implementation in place and returns the one it replaces (nullptr while the default
// was in place). Installing nullptr restores the default "no theme active" service.
std::unique_ptr<ThemeService> InstallThemes(std::unique_ptr<ThemeService> themes);

// Shorthand for Themes().ThemesEnabled().
bool ThemesEnabled();

} // namespace ui
