#pragma once
// TFrEdit: the framed one-line edit of every typed value, name and password. Text set by code or
// typed fires OnChange; a click fires OnClick; OnKeyPress can drop a character and OnKeyDown
// consume a key (Key := 0); OnExit fires when the focus moves to another control of the window,
// not when the window loses the activation. A value edit carries its value kind in Hint.
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Edit.h"

class TFrEdit : public ui::TCustomEdit, public ui::IValueEdit {
public:
    explicit TFrEdit(ui::TComponent* owner = nullptr);
};
