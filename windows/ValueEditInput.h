#pragma once
// What the value edits of the delay, limiter and gain windows share: the characters they take and
// what leaving one does.
#include "controls/framed/FrEdit.h"

namespace editors {

// Backspace, Enter, "-", "." and "0" to "9" are kept; any other character becomes 0 (dropped).
// True for Enter.
bool KeepValueKey(char32_t& key);

// Leaving an edit applies its own text (an empty one gets its last text back), even when another
// edit became ActiveEdit meanwhile (a handle drag does not move the focus); that one stays
// ActiveEdit. True when the edit held a text to apply.
bool ApplyLeftEdit(TFrEdit* edit);

} // namespace editors
