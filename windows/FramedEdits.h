#pragma once
// Framed edits as the windows' layouts make them, one look for the value, name and password edits:
// white, with the one-pixel grey frame of the windows' combo boxes, a light tint while the edit has
// the focus (where the typing goes) and the button face while disabled (the distances that only
// show).
#include "controls/framed/FrEdit.h"

#include <string>

void DressEdit(TFrEdit& edit);
// A new dressed edit owned by owner, shown in parent at its bounds.
TFrEdit* PlaceEdit(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, int left, int top,
                   int width, int height);
