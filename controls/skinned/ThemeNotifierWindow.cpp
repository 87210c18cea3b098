#include "controls/skinned/ThemeNotifierWindow.h"

TThemeNotifierWindow::TThemeNotifierWindow(ui::TComponent* owner) : ui::TWinControl(owner)
{
    AttachSurface(false);
    SetBounds(0, 0, 0, 0);
}

void TThemeNotifierWindow::ThemeChanged()
{
    if (OnThemeChange)
        OnThemeChange(this);
    ui::TWinControl::ThemeChanged();
}
