/*
 * Actions and links point at each other; SetAction edits both ends, so destroying either side
 * detaches through it. The setters tell the links first and store the value after. They walk a
 * copy of the list, since a link may attach or detach meanwhile.
 */
#include "platform/ui/Actions.h"

#include <algorithm>

namespace ui {

TBasicAction::~TBasicAction()
{
    // Each SetAction(nullptr) erases its link from links_, which ends the loop.
    while (!links_.empty())
        links_.back()->SetAction(nullptr);
}

bool TBasicAction::Execute()
{
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}

void TCustomAction::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    for (TControlActionLink* link : std::vector<TControlActionLink*>(links_))
        link->SetChecked(checked);
    checked_ = checked;
}

void TCustomAction::SetGroupIndex(int index)
{
    if (index == groupIndex_)
        return;
    for (TControlActionLink* link : std::vector<TControlActionLink*>(links_))
        link->SetGroupIndex(index);
    groupIndex_ = index;
    // A second round after the store, so links that read GroupIndex() get the new value.
    for (TControlActionLink* link : std::vector<TControlActionLink*>(links_))
        link->Changed();
}

TControlActionLink::~TControlActionLink()
{
    SetAction(nullptr);
}

void TControlActionLink::SetAction(TBasicAction* action)
{
    if (action == action_)
        return;
    if (action_) {
        auto& links = action_->links_;
        links.erase(std::remove(links.begin(), links.end(), this), links.end());
    }
    action_ = action;
    if (action_)
        action_->links_.push_back(this);
}

} // namespace ui
