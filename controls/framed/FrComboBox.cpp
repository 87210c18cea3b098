#include "controls/framed/FrComboBox.h"

TFrComboBox::TFrComboBox(ui::TComponent* owner)
    : ui::TComboBox(owner), values_(std::make_unique<ui::TStringList>())
{
    SetAllowEdit(false);
}

TFrComboBox::~TFrComboBox() = default;
