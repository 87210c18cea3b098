/*
 * Finds the window controls bound to a parameter code and tracks the active edit with its last
 * good text.
 */
#include "model/ControlTables.h"

#include "model/ValueEngine.h"
#include "platform/ui/Controls.h"

ControlTableSet& ControlTables()
{
    static ControlTableSet tables;
    return tables;
}

void ResetControlTables() { ControlTables() = ControlTableSet{}; }

bool IsPlaceholder(const ui::TControl* control)
{
    return control == nullptr || control == ControlTables().Example;
}

namespace {

ui::TControl* Bound(ui::TControl* const (&table)[ImageRows][ShownSlots], ParamCode code)
{
    // Checked before indexing, as the tables cover only the shown image; code 515 is row 2, slot
    // 3.
    if (!InShownImage(code))
        return nullptr;
    ui::TControl* control = table[code / 256][code % 256];
    return IsPlaceholder(control) ? nullptr : control;
}

} // namespace

ui::TControl* PrimaryControl(ParamCode code) { return Bound(ControlTables().PrimaryControlTable, code); }
ui::TControl* SecondaryControl(ParamCode code) { return Bound(ControlTables().SecondaryControlTable, code); }

void SetActiveEdit(ui::TControl* edit)
{
    ControlTableSet& t = ControlTables();
    // Runs only on a change to another real control, so activating the same edit again keeps the
    // text saved first.
    if (edit != t.ActiveEdit && !IsPlaceholder(edit))
        Model().LastEditText = LastGoodText(*edit);
    t.ActiveEdit = edit;
}
