#pragma once
// The looks the windows give their glass buttons and styled group boxes, as their form data holds
// them: flat square faces with GDI captions in Arial, in three colour sets; opaque boxes.
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkGroupBox.h"

// The main window's push buttons; the toggles of the main and equaliser windows (mutes, PASS);
// the gain window's phase toggles.
enum class GlassLook { Push, Toggle, Phase };
void DressGlassButton(TSkGlassButton& button, GlassLook look);

// Filled with its Color (the parent does not show through), framed by style in border.
void DressGroupBox(TSkGroupBox& box, SkGroupBox::TBorderStyle style, ui::TColor border = ui::clBlack);
