#pragma once
// What the value edits of the editor windows share: the characters they take, the keys that step
// them, the text of the value they hold and what leaving one does.
#include "model/ParamImages.h"
#include "platform/ui/Controls.h"

#include <cstdint>
#include <string>

namespace editors {

// Backspace, Enter, "-", "." and "0" to "9" are kept; any other character becomes 0 (dropped).
// True for Enter.
bool KeepValueKey(char32_t& key);

// Up and Right step up, Down and Left step down.
bool IsStepUpKey(uint16_t key);
bool IsStepDownKey(uint16_t key);

// Leaving the ActiveEdit applies its text (an empty one, or one that is no number, gets its last
// text back). Focus alone makes no edit active, so an edit the focus only passed through, still
// showing its stored value, applies nothing. One typed in and left after another edit became
// ActiveEdit (a marker or handle drag, a spin button, a fader move) is applied against the text of
// its stored value, and the other one stays ActiveEdit with its own last text. True when the edit
// held a text to apply.
bool ApplyLeftEdit(ui::TControl* edit);

} // namespace editors
