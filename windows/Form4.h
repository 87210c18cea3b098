#pragma once
// The status window: a small window above all others that shows the progress of long link
// operations. The link status display fills, shows and hides it; the link writes the transport's
// name into it.
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include "controls/framed/FrLabel.h"
#include "controls/framed/FrProgressStatus.h"

class TForm4 : public ui::TForm {
public:
    explicit TForm4(ui::TComponent* owner = nullptr);

    ui::TLabel* LinkLabel = nullptr;
    TFrProgressStatus* FrProgressStatus1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    TFrLabel* LinkDeviceLaber = nullptr;

    // Shows the status text and percent, above all windows, where the window is.
    void ShowProgress(const std::string& text, int percent);
    // Sets the percent and hides the window.
    void HideProgress(int percent);
    // The language switch: the wait notice only, whatever its Hint.
    void SwapLanguage();
};
