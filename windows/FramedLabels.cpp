/*
 * Creates labels and gives them their look; PlaceLabel runs DressLabel on each label it creates.
 */
#include "windows/FramedLabels.h"

void DressLabel(TFrLabel& label)
{
    label.SetLayout(ui::tlCenter);
    label.SetParentColor(false);
    label.Font().SetName("Arial");
    label.SetBevelWidth(0);
    // Both times are in milliseconds, so a full blink takes 1000 + 1000 ms.
    label.SetBlinkIntervalOn(1000);
    label.SetBlinkIntervalOff(1000);
    label.SetShadowDepth(1);
    label.SetBorderColor(ui::clBtnShadow);
}

TFrLabel* PlaceLabel(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, int left, int top,
                     int width, int height)
{
    auto* label = ui::Place<TFrLabel>(owner, parent, name, left, top, width, height);
    DressLabel(*label);
    return label;
}
