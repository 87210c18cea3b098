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

bool ApplyLeftEdit(TFrEdit* edit)
{
    if (!edit)
        return false;
    ui::TControl* active = ControlTables().ActiveEdit;
    SetActiveEdit(edit);
    const bool applies = !edit->Text().empty();
    StepActiveEdit(StepNone);
    if (active != edit)
        SetActiveEdit(active);
    return applies;
}

} // namespace editors
