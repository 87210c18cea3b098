#pragma once
// Stores a property of a control's look and repaints the control only when the value changed.
#include "platform/ui/Controls.h"

namespace ui {

template <class T>
void SetLook(TControl& control, T& field, T value)
{
    if (field == value)
        return;
    field = value;
    control.Invalidate();
}

} // namespace ui
