#pragma once
// TThemeNotifierWindow: a control without size, placed on a form, that raises OnThemeChange when
// the desktop's theme or palette changes.
#include "platform/ui/Controls.h"

class TThemeNotifierWindow : public ui::TWinControl {
public:
    explicit TThemeNotifierWindow(ui::TComponent* owner = nullptr);

    ui::TNotifyEvent OnThemeChange;

protected:
    void ThemeChanged() override;
};
