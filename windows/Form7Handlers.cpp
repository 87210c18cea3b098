// The limiter window's handlers: the value edits, the step buttons with their auto-repeat, the
// wheel, the pass boxes and the output radio buttons.
#include "windows/Form7.h"

#include "windows/ValueEditInput.h"

#include "graphs/LimiterGraph.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"

using namespace editors;

// Connects the window's input to shared handlers and decides when the graph is redrawn. Clicking a
// value edit makes it the target of the step buttons and shows its curve, while applying typed
// text leaves the graph alone. Handlers tell outputs and parameters apart by the sender's Tag, so
// one handler serves a whole group. All controls, including ExampleColorEdit, must have been
// created before the connecting starts.
void TForm7::ConnectHandlers()
{
    // The edits are found by type among the components this window owns, not by name. A TFrEdit
    // added to the window later is therefore treated as a limiter value too, unless it is excluded
    // here like the hidden one.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* edit = dynamic_cast<TFrEdit*>(Components(i));
        if (!edit || edit == ExampleColorEdit)
            continue;
        edit->OnClick = [this](ui::TObject* s) { Chn1LimitGainEditClick(s); };
        edit->OnKeyPress = [this](ui::TObject* s, char32_t& key) { Chn1LimitGainEditKeyPress(s, key); };
        edit->OnKeyDown = [this](ui::TObject* s, uint16_t& key, ui::TShiftState shift) {
            Chn1LimitGainEditKeyDown(s, key, shift);
        };
        edit->OnExit = [this](ui::TObject* s) { Chn1LimitGainEditExit(s); };
    }
    ConnectStepButtons(*this, Add1Btn, Reduce1Btn, Timer1, &ActiveLimiterEdit, ExampleColorEdit);
    OnCloseQuery = [this](ui::TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    for (ui::TCheckBox* pass : {Chn1LimitSW, Chn2LimitSW, Chn3LimitSW, Chn4LimitSW, Chn5LimitSW, Chn6LimitSW,
                                Chn7LimitSW, Chn8LimitSW})
        pass->OnClick = [this](ui::TObject* s) { Chn1LimitSWClick(s); };
    for (TFrRadioButton* radio : {FrRadioButton1, FrRadioButton2, FrRadioButton3, FrRadioButton4, FrRadioButton5,
                                  FrRadioButton6, FrRadioButton7, FrRadioButton8})
        radio->OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            FrRadioButton1MouseDown(s, b, shift, x, y);
        };
}

void TForm7::Chn1LimitGainEditClick(ui::TObject* Sender)
{
    auto* edit = dynamic_cast<TFrEdit*>(Sender);
    if (!edit)
        return;
    ActiveLimiterEdit = edit;
    // Two records are kept: ActiveLimiterEdit for this window's step buttons, and the active edit
    // that StepActiveEdit works on.
    SetActiveEdit(edit);
    ShowLimiterCurve(GraphImage(RMSImage), edit->Tag());
}

void TForm7::Chn1LimitGainEditKeyPress(ui::TObject* Sender, char32_t& Key)
{
    // The edit receiving the key is made active first, because StepActiveEdit is not told which
    // edit to apply.
    if (auto* edit = dynamic_cast<TFrEdit*>(Sender))
        SetActiveEdit(edit);
    if (KeepValueKey(Key))
        StepActiveEdit(StepNone);
}

void TForm7::Chn1LimitGainEditKeyDown(ui::TObject*, uint16_t& Key, ui::TShiftState)
{
    ArrowKeyAsStepButton(Key);
}

void TForm7::Chn1LimitGainEditExit(ui::TObject* Sender)
{
    ApplyLeftEdit(dynamic_cast<TFrEdit*>(Sender));
}

// A click redraws the graph of the edit's output; the ticks of the auto-repeat leave it.
void TForm7::AfterStep(bool byTick)
{
    // The Tag is read without a null test, which is why "no edit" is expressed by ExampleColorEdit
    // and not by a null pointer.
    if (!byTick)
        ShowLimiterCurve(GraphImage(RMSImage), ActiveLimiterEdit->Tag());
}

void TForm7::Chn1LimitSWClick(ui::TObject* Sender)
{
    auto* pass = dynamic_cast<ui::TCheckBox*>(Sender);
    // While SuppressChange is 1, a change of the box is neither reported nor drawn, so the boxes
    // can be set from code without being taken for user input.
    if (!pass || Model().SuppressChange == 1)
        return;
    // The hook is optional. Without one nothing is reported, but the curve is still shown.
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(pass->Tag(), pass->Checked() ? 1 : 0);
    // Drawn after the report, so that whatever the hook updates is in place by then.
    ShowLimiterCurve(GraphImage(RMSImage), pass->Tag());
}

void TForm7::FrRadioButton1MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int)
{
    // Only the step target is dropped here. The curve is drawn by FrRadioButton1Click, which
    // FormCreate connects.
    ActiveLimiterEdit = ExampleColorEdit;
}

void TForm7::FormCloseQuery(ui::TObject*, bool& CanClose)
{
    // Closing is granted unconditionally; no value is checked or applied at this point.
    CanClose = true;
}
