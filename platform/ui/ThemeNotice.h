#pragma once
// The notice of a change of the desktop's theme or palette. A form hears it from the system (its
// window gets Qt's theme and application-palette change events) and passes it on here.
#include "platform/ui/Controls.h"

namespace ui {

// Tells control and, depth first, every control inside it (ThemeChanged).
void NotifyThemeChanged(TControl& control);

} // namespace ui
