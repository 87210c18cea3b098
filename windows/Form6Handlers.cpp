// The delay window's handlers: the delay edits, the step buttons with their auto-repeat, the
// wheel, and the temperature edit.
#include "windows/Form6.h"

#include "windows/StepButtons.h"
#include "windows/ValueEditInput.h"

#include "model/ControlTables.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"

using namespace editors;

namespace {

editors::StepButtonSet StepButtonsOf(TForm6& f)
{
    return {f.Add1Btn, f.Reduce1Btn, f.Timer1, f.HeldStepButton, f.StepReleased, f.ActiveDelayEdit,
            f.ExampleColorEdit};
}

} // namespace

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
    OnMouseWheel = [this](ui::TObject* s, ui::TShiftState shift, int delta, ui::TPoint at, bool& handled) {
        FormMouseWheel(s, shift, delta, at, handled);
    };
    OnShortCut = [this](uint16_t key, ui::TShiftState shift, bool& handled) { FormShortCut(key, shift, handled); };
    for (TFrBmpButton* button : {Add1Btn, Reduce1Btn}) {
        button->OnClick = [this](ui::TObject* s) { Add1BtnClick(s); };
        button->OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            Add1BtnMouseDown(s, b, shift, x, y);
        };
        button->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            Add1BtnMouseUp(s, b, shift, x, y);
        };
    }
    Timer1->OnTimer = [this](ui::TObject* s) { Timer1Timer(s); };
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
    if (KeepValueKey(Key)) {
        StepActiveEdit(StepNone);
        UpdateDistances();
    }
}

void TForm6::Chn1DelayEditKeyDown(ui::TObject*, uint16_t& Key, ui::TShiftState)
{
    ArrowKeyAsStepButton(StepButtonsOf(*this), Key);
}

void TForm6::Chn1DelayEditExit(ui::TObject* Sender)
{
    if (ApplyLeftEdit(dynamic_cast<TFrEdit*>(Sender)))
        UpdateDistances();
}

void TForm6::FormMouseWheel(ui::TObject*, ui::TShiftState, int WheelDelta, ui::TPoint, bool& Handled)
{
    WheelAsStepButton(StepButtonsOf(*this), WheelDelta, Handled);
}

void TForm6::FormShortCut(uint16_t Key, ui::TShiftState, bool& Handled)
{
    SwallowTab(Key, Handled);
}

void TForm6::Add1BtnClick(ui::TObject* Sender)
{
    if (StepButtonClick(StepButtonsOf(*this), Sender))
        UpdateDistances();
}

void TForm6::Add1BtnMouseDown(ui::TObject* Sender, ui::TMouseButton, ui::TShiftState, int, int)
{
    StepButtonPress(StepButtonsOf(*this), Sender);
}

void TForm6::Add1BtnMouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int)
{
    StepButtonRelease(StepButtonsOf(*this));
}

void TForm6::Timer1Timer(ui::TObject*)
{
    if (StepButtonTick(StepButtonsOf(*this)))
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
    UpdateDistances();
}
