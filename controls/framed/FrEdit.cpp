#include "controls/framed/FrEdit.h"

TFrEdit::TFrEdit(ui::TComponent* owner) : ui::TCustomEdit(owner) {}
