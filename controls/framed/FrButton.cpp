#include "controls/framed/FrButton.h"

TFrButton::TFrButton(ui::TComponent* owner) : ui::TButton(owner) {}
