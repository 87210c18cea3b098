#pragma once
// Actions: TBasicAction runs OnExecute; TCustomAction adds Checked and GroupIndex, and tells the
// action links of its clients when they change. TControlActionLink ties a control to an action:
// the control's class decides which properties follow the action (IsCheckedLinked ...).
#include "platform/ui/Component.h"

#include <vector>

namespace ui {

class TControlActionLink;

class TBasicAction : public TComponent {
public:
    explicit TBasicAction(TComponent* owner = nullptr) : TComponent(owner) {}
    ~TBasicAction() override;
    // Runs OnExecute; false when there is none.
    virtual bool Execute();
    TNotifyEvent OnExecute;

protected:
    friend class TControlActionLink;
    std::vector<TControlActionLink*> links_;
};

class TCustomAction : public TBasicAction {
public:
    using TBasicAction::TBasicAction;
    bool Checked() const { return checked_; }
    // The links hear of the change first, while they still see the old value.
    void SetChecked(bool checked);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);

private:
    bool checked_ = false;
    int groupIndex_ = 0;
};

class TControlActionLink {
public:
    TControlActionLink() = default;
    virtual ~TControlActionLink();
    TControlActionLink(const TControlActionLink&) = delete;
    TControlActionLink& operator=(const TControlActionLink&) = delete;

    TBasicAction* Action() const { return action_; }
    void SetAction(TBasicAction* action);
    bool Execute() { return action_ && action_->Execute(); }

    // From the action; they reach the client only while the property is linked.
    virtual void SetChecked(bool) {}
    virtual void SetGroupIndex(int) {}
    // Some other property of the action changed.
    virtual void Changed() {}

private:
    friend class TBasicAction;
    TBasicAction* action_ = nullptr;
};

} // namespace ui
