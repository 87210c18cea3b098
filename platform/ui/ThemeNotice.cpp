/*
 * Walks the control tree recursively, parent before children; only a TWinControl is descended
 * into.
 */
#include "platform/ui/ThemeNotice.h"

namespace ui {

void NotifyThemeChanged(TControl& control)
{
    control.ThemeChanged();
    if (auto* win = dynamic_cast<TWinControl*>(&control))
        for (int i = 0; i < win->ControlCount(); ++i)
            NotifyThemeChanged(*win->Controls(i));
}

} // namespace ui
