// The delay window's handlers: the delay edits, the step buttons with their auto-repeat, the
// wheel, and the temperature edit.
#include "windows/Form6.h"

#include "windows/ValueEditInput.h"

#include "model/ControlTables.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"

using namespace editors;

// Routes the twelve delay edits, the temperature edit and the two unit buttons to shared handlers.
// A click stores the edit in ActiveDelayEdit, whose address is handed over here, so the step
// buttons follow later changes of that pointer. Wherever a delay or the temperature is applied,
// UpdateDistances follows and works from the texts now shown. The controls must exist before this
// runs, because their pointers are dereferenced here.
void TForm6::ConnectHandlers()
{
    for (TFrEdit* edit : {Mus1DelayEdit, Mus2DelayEdit, Mus3DelayEdit, Mus4DelayEdit, Chn1DelayEdit, Chn2DelayEdit,
                          Chn3DelayEdit, Chn4DelayEdit, Chn5DelayEdit, Chn6DelayEdit, Chn7DelayEdit, Chn8DelayEdit}) {
        edit->OnClick = [this](ui::TObject* s) { Chn1DelayEditClick(s); };
        edit->OnKeyPress = [this](ui::TObject* s, char32_t& key) { Mus1DelayEditKeyPress(s, key); };
        edit->OnKeyDown = [this](ui::TObject* s, uint16_t& key, ui::TShiftState shift) {
            Chn1DelayEditKeyDown(s, key, shift);
        };
        edit->OnExit = [this](ui::TObject* s) { Chn1DelayEditExit(s); };
    }
    ConnectStepButtons(*this, Add1Btn, Reduce1Btn, Timer1, &ActiveDelayEdit, ExampleColorEdit);
    TempEdit->OnKeyPress = [this](ui::TObject* s, char32_t& key) { TempEditKeyPress(s, key); };
    TempEdit->OnExit = [this](ui::TObject* s) { TempEditExit(s); };
    for (ui::TRadioButton* unit : {RadioButton1, RadioButton2})
        unit->OnClick = [this](ui::TObject* s) { RadioButton1Click(s); };
}

void TForm6::Chn1DelayEditClick(ui::TObject* Sender)
{
    auto* edit = dynamic_cast<TFrEdit*>(Sender);
    if (!edit)
        return;
    ActiveDelayEdit = edit;
    SetActiveEdit(edit);
}

void TForm6::Mus1DelayEditKeyPress(ui::TObject* Sender, char32_t& Key)
{
    if (auto* edit = dynamic_cast<TFrEdit*>(Sender))
        SetActiveEdit(edit);
    // The order matters: StepNone applies the typed text without a step, and UpdateDistances then
    // reads the edit's text.
    if (KeepValueKey(Key)) {
        StepActiveEdit(StepNone);
        UpdateDistances();
    }
}

void TForm6::Chn1DelayEditKeyDown(ui::TObject*, uint16_t& Key, ui::TShiftState)
{
    ArrowKeyAsStepButton(Key);
}

void TForm6::Chn1DelayEditExit(ui::TObject* Sender)
{
    if (ApplyLeftEdit(dynamic_cast<TFrEdit*>(Sender)))
        UpdateDistances();
}

// The flag is ignored, so the distances follow clicks and auto-repeat ticks alike.
void TForm6::AfterStep(bool)
{
    UpdateDistances();
}

void TForm6::TempEditKeyPress(ui::TObject*, char32_t& Key)
{
    ActiveDelayEdit = ExampleColorEdit;
    if (KeepValueKey(Key))
        UpdateDistances();
}

void TForm6::TempEditExit(ui::TObject*)
{
    // This also rewrites the temperature itself: with Celsius checked, a typed 20 becomes 20.0C.
    UpdateDistances();
}
