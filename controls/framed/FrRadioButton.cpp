#include "controls/framed/FrRadioButton.h"

TFrRadioButton::TFrRadioButton(ui::TComponent* owner) : ui::TRadioButton(owner) {}
