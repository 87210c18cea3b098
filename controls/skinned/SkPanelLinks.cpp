// The styled panel's links to its styler and to the panel group it stands in.
#include "controls/skinned/SkPanel.h"
#include "controls/skinned/SkPanelGroup.h"
#include "controls/skinned/SkPanelStyler.h"

void TCustomSkPanel::SetStyler(TSkPanelStyler* styler)
{
    if (styler_)
        styler_->RemoveFreeNotification(this);
    styler_ = styler;
    if (!styler_)
        return;
    styler_->FreeNotification(this);
    if (!Loading())
        ApplySettings(styler_->Settings());
}

void TCustomSkPanel::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TCustomPanel::Notification(component, operation);
    if (operation == ui::opRemove && component == styler_)
        styler_ = nullptr;
}

void TCustomSkPanel::TellGroup()
{
    if (auto* group = dynamic_cast<TSkPanelGroup*>(Parent())) {
        group->UpdateScrollBar();
        group->ArrangeControls();
    }
}
