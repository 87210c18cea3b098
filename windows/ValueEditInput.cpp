/*
 * Filters typed characters, recognises the stepping keys and applies a value edit's text when it
 * is left. ApplyLeftEdit leaves the applying to StepActiveEdit, which works on the shared
 * ActiveEdit and LastEditText.
 */
#include "windows/ValueEditInput.h"

#include "model/ControlTables.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"

namespace editors {

bool KeepValueKey(char32_t& key)
{
    constexpr char32_t Backspace = 8, Enter = 13;
    const bool kept = key == Backspace || key == Enter || key == U'-' || key == U'.' || (key >= U'0' && key <= U'9');
    if (!kept)
        key = 0;
    return key == Enter;
}

bool IsStepUpKey(uint16_t key) { return key == ui::VK_UP || key == ui::VK_RIGHT; }
bool IsStepDownKey(uint16_t key) { return key == ui::VK_DOWN || key == ui::VK_LEFT; }

bool ApplyLeftEdit(ui::TControl* edit)
{
    if (!edit)
        return false;
    // Read before the step, because StepActiveEdit can refill an empty edit.
    const bool applies = !edit->Text().empty();
    ControlTableSet& t = ControlTables();
    if (t.ActiveEdit == edit) {
        StepActiveEdit(StepNone);
        return applies;
    }
    // An edit the focus only passed through still shows its stored value: nothing to apply.
    const std::string stored = StoredText(*edit);
    if (edit->Text() == stored)
        return false;
    ParamModel& m = Model();
    // StepActiveEdit takes no edit, so the left one stands in as ActiveEdit for one call; both
    // shared values must be restored afterwards.
    ui::TControl* const active = t.ActiveEdit;
    const std::string activeText = m.LastEditText;
    t.ActiveEdit = edit;
    m.LastEditText = stored;
    StepActiveEdit(StepNone);
    t.ActiveEdit = active;
    m.LastEditText = activeText;
    return applies;
}

} // namespace editors
