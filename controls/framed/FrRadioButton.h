#pragma once
// TFrRadioButton: one of the radio buttons of its parent. Becoming checked, by the user's click or
// by code, unchecks the others of the parent silently and fires OnClick; becoming unchecked fires
// nothing. A press fires OnMouseDown first.
#include "platform/ui/RadioButton.h"

class TFrRadioButton : public ui::TRadioButton {
public:
    explicit TFrRadioButton(ui::TComponent* owner = nullptr);
};
