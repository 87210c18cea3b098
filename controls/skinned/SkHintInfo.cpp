/*
 * Copies hint content field by field between two TSkHintInfo objects, handing notes and picture to
 * their own Assign methods.
 */
#include "controls/skinned/SkHintInfo.h"

void TSkHintInfo::Assign(ui::TPersistent* source)
{
    auto* other = dynamic_cast<TSkHintInfo*>(source);
    if (!other || other == this)
        return;
    title_ = other->title_;
    notes_.Assign(other->notes_);
    showHelp_ = other->showHelp_;
    picture_.Assign(&other->picture_);
    wideTitle_ = other->wideTitle_;
    wideNotes_ = other->wideNotes_;
}
