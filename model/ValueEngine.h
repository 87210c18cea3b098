#pragma once
// The value engine: turns the value of a parameter control into a device value, a text and a
// change of the images, in the user's direction (EditApply: stepped, clamped, stored and sent) or
// the display direction (DisplayApply: a stored device value only shown). The per-kind rules are
// those of ValueKinds.h; controls are told apart by their roles (platform/ui/ControlRoles.h).
#include <string>

namespace ui {
class TControl;
}

// The value kind of a value control: the number in Hint of a framed value edit (0 when empty) or
// of a framed value box (which needs one); -1 for the placeholder, other controls and a Hint that
// is not a number.
int ValueKindOf(const ui::TControl* control);

// The text a value control shows for the value stored at its code (its Tag; a Q edit's slot by
// its band's type).
std::string StoredText(const ui::TControl& control);

// The text to bring back when an edit that becomes ActiveEdit is emptied or given no number: the
// text of the value stored for an edit bound to its code (not what a paste may have put in it
// since), the edit's own text for another.
std::string LastGoodText(const ui::TControl& edit);

// Applies v (a typed number after ValueToIndex, or a device value) to a value control by its kind:
// text or item index, twin fader, images, and in EditApply the link's parameter-change entry and,
// for a frequency, its edit made ActiveEdit. Other controls are left alone.
void ApplyParamValue(ui::TControl* control, int step, int mode, double v);

// Applies the text of ActiveEdit with a step code (StepNone, StepUp, StepDown). An empty text, or
// one that is no number, gets LastEditText back and nothing is applied.
void StepActiveEdit(int step);

// Puts the equaliser bands of a channel (1 to 12, or 20 for all) back to their defaults, then
// refreshes the windows. A single channel reset while linked sends its 45 fields in band and field
// order.
void ResetChannelEQ(int channel);
