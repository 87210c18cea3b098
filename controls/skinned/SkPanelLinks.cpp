// The styled panel's links to its styler, images and picture container, and to the panel group
// it stands in.
#include "controls/skinned/SkPanel.h"
#include "controls/skinned/PictureContainer.h"
#include "controls/skinned/SkPanelGroup.h"
#include "controls/skinned/SkPanelStyler.h"
#include "platform/ui/ImageList.h"

void TCustomSkPanel::SetStyler(TSkPanelStyler* styler)
{
    Follow(styler_, styler);
    // A null styler, or one linked while the panel is still loading, changes no property here.
    if (styler_ && !Loading())
        ApplySettings(styler_->Settings());
}

void TCustomSkPanel::SetImages(ui::TCustomImageList* v)
{
    Follow(images_, v);
    Invalidate();
}

void TCustomSkPanel::SetPictureContainer(TPictureContainer* v) { Follow(pictureContainer_, v); }

void TCustomSkPanel::Notification(ui::TComponent* component, ui::TOperation operation)
{
    ui::TCustomPanel::Notification(component, operation);
    if (operation != ui::opRemove)
        return;
    // Each link is tested on its own; a pointer left set would dangle once the component is gone.
    if (component == styler_)
        styler_ = nullptr;
    if (component == static_cast<ui::TComponent*>(images_))
        images_ = nullptr;
    if (component == static_cast<ui::TComponent*>(pictureContainer_))
        pictureContainer_ = nullptr;
}

void TCustomSkPanel::TellGroup()
{
    // With no parent, or one that is not a group, the cast gives null and nothing is told.
    if (auto* group = dynamic_cast<TSkPanelGroup*>(Parent())) {
        // Goes first, because the group's scroll offset counts as 0 while the bar is hidden.
        group->UpdateScrollBar();
        group->ArrangeControls();
    }
}
