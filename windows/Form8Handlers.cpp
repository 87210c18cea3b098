// The equaliser window's handlers for its channel choice, edits, spin buttons, type boxes, PASS
// buttons and reset. The value edits' handlers serve the crossover window's edits as well.
#include "windows/Form8.h"

#include "windows/Binding.h"
#include "windows/ValueEditInput.h"

#include "controls/skinned/SkTrackBar.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "platform/ui/Dialogs.h"

using editors::IsStepDownKey;
using editors::IsStepUpKey;

namespace {

void SendChange(ParamCode code, int32_t value)
{
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(code, value);
}

// Applies the active edit's text without sending it; a value that this changes is then sent once,
// as Enter would have sent it, so that a typed value never stays in the program alone.
void ApplyActiveEditQuietly()
{
    ui::TControl* edit = ControlTables().ActiveEdit;
    const ParamCode code = ResolveQSlot(edit->Tag());
    const int32_t before = StoredValue(code);
    ParamModel& m = Model();
    const int32_t suppress = m.SuppressChange;
    m.SuppressChange = 1;
    try {
        StepActiveEdit(StepNone);
    } catch (...) {
        m.SuppressChange = suppress;
        throw;
    }
    m.SuppressChange = suppress;
    if (StoredValue(code) != before)
        SendChange(code, StoredValue(code));
}

// The edit bound to a control's Tag, when that is a framed value edit.
TFrEdit* EditOfTag(ui::TObject* sender)
{
    auto* control = dynamic_cast<ui::TControl*>(sender);
    return control ? dynamic_cast<TFrEdit*>(PrimaryControl(control->Tag())) : nullptr;
}

// A spin button steps the control of its Tag: a value edit by one index, a fader by one position.
void StepControlOfTag(ui::TObject* sender, int step)
{
    auto* spin = dynamic_cast<ui::TControl*>(sender);
    ui::TControl* control = spin ? PrimaryControl(spin->Tag()) : nullptr;
    if (auto* edit = dynamic_cast<TFrEdit*>(control)) {
        SetActiveEdit(edit);
        edit->SetFocus();
        StepActiveEdit(step);
    } else if (auto* fader = dynamic_cast<TSkTrackBar*>(control)) {
        fader->SetPosition(fader->Position() + (step == StepUp ? 1 : -1));
    }
}


} // namespace

void TForm8::ConnectValueEdits(ui::TForm& window)
{
    for (int i = 0; i < window.ComponentCount(); ++i) {
        ui::TComponent* c = window.Components(i);
        if (auto* edit = dynamic_cast<TFrEdit*>(c)) {
            edit->OnClick = ChnFreEdit1Click;
            edit->OnKeyPress = ChnFreEdit1KeyPress;
            edit->OnKeyDown = ChnFreEdit1KeyDown;
            edit->OnExit = ChnFreEdit1Exit;
        } else if (auto* spin = dynamic_cast<TFrSpinButtons*>(c)) {
            spin->OnUpRightClick = ChnGUpDownBtn1UpRightClick;
            spin->OnDownLeftClick = ChnGUpDownBtn1DownLeftClick;
        }
    }
    window.OnMouseWheel = FormMouseWheel;
}

void TForm8::Out1LabelClick(ui::TObject* Sender)
{
    auto* label = dynamic_cast<ui::TControl*>(Sender);
    if (!label)
        return;
    ParamModel& m = Model();
    m.SelectedEqChannel = label->Tag();
    if (m.SelectedEqChannel == m.LastShownChannel)
        return;
    m.LastShownChannel = m.SelectedEqChannel;
    ModelHook().RefreshFromParams(m.LastShownChannel);
    GetControlValue(label, 17);
}

void TForm8::ChnFreEdit1Click(ui::TObject* Sender)
{
    TFrEdit* edit = EditOfTag(Sender);
    if (!edit)
        return;
    ChartEditing().WheelEnabled = true;
    SetActiveEdit(edit);
    // The text to bring back is that of the value held, also when the edit was active already and
    // a refresh (another channel shown) has changed it since.
    Model().LastEditText = StoredText(*edit);
    edit->SetFocus();
    ApplyActiveEditQuietly();
}

void TForm8::ChnFreEdit1KeyPress(ui::TObject* Sender, char32_t& Key)
{
    auto* edit = dynamic_cast<ui::TControl*>(Sender);
    if (!edit)
        return;
    SetActiveEdit(edit);
    if (editors::KeepValueKey(Key))
        ChnFreEdit1Exit(Sender);
}

void TForm8::ChnFreEdit1KeyDown(ui::TObject* Sender, uint16_t& Key, ui::TShiftState)
{
    auto* edit = dynamic_cast<ui::TControl*>(Sender);
    if (!edit || !(IsStepUpKey(Key) || IsStepDownKey(Key)))
        return;
    // The arrows step the edit they are pressed in, whichever edit of another window was clicked
    // last; other keys (Shift before a Shift+Tab, Home) leave the active edit as it is.
    SetActiveEdit(edit);
    StepActiveEdit(IsStepUpKey(Key) ? StepUp : StepDown);
    Key = 0;
}

void TForm8::ChnFreEdit1Exit(ui::TObject* Sender)
{
    editors::ApplyLeftEdit(dynamic_cast<ui::TControl*>(Sender));
}

void TForm8::FormMouseWheel(ui::TObject* Sender, ui::TShiftState, int WheelDelta, ui::TPoint, bool& Handled)
{
    if (!ChartEditing().WheelEnabled)
        return;
    // Only an edit of the window under the wheel is stepped.
    ui::TControl* edit = ControlTables().ActiveEdit;
    if (IsPlaceholder(edit) || edit->ParentForm() != Sender)
        return;
    if (WheelDelta > 0)
        StepActiveEdit(StepUp);
    else if (WheelDelta < 0)
        StepActiveEdit(StepDown);
    Handled = true;
}

void TForm8::ChnGUpDownBtn1UpRightClick(ui::TObject* Sender) { StepControlOfTag(Sender, StepUp); }

void TForm8::ChnGUpDownBtn1DownLeftClick(ui::TObject* Sender) { StepControlOfTag(Sender, StepDown); }

void TForm8::ChnModeBox1Change(ui::TObject* Sender)
{
    auto* box = dynamic_cast<TFrComboBox*>(Sender);
    if (!box)
        return;
    const ParamCode code = box->Tag();
    // A bypassed band stays bypassed: the bypass is the tens of the stored type.
    const int32_t value = box->ItemIndex() + EqBypassOffset * (StoredValue(code) / EqBypassOffset);
    SendChange(code, value);
    const ParamCode qSlot = code + (box->ItemIndex() == 0 ? EqFieldQ : EqFieldShelfQ);
    if (ui::TControl* q = PrimaryControl(qSlot)) {
        SetActiveEdit(q);
        ApplyParamValue(q, StepNone, DisplayApply, StoredValue(qSlot));
        Model().LastEditText = q->Text();
    }
    ParamModel& m = Model();
    m.LastChangedCode = code;
    m.LastChangedValue = value;
}

void TForm8::ChnModeBtn1Click(ui::TObject* Sender)
{
    auto* pass = dynamic_cast<TSkGlassButton*>(Sender);
    auto* box = pass ? dynamic_cast<TFrComboBox*>(PrimaryControl(pass->Tag())) : nullptr;
    if (!box)
        return;
    const ParamCode code = pass->Tag();
    const int32_t value = box->ItemIndex() + (pass->Down() ? EqBypassOffset : 0);
    SendChange(code, value);
    ParamModel& m = Model();
    m.LastChangedCode = code;
    m.LastChangedValue = value;
}

void TForm8::FrBmpButton1Click(ui::TObject*)
{
    const bool chinese = Texts().Language == 1;
    if (!ui::Dialogs().AskYesNo("Confirm", chinese ? "重置所有EQ参数?" : "Reset all EQ parameters?"))
        return;
    ResetChannelEQ(Model().LastShownChannel);
    ChnFreEdit1Click(ChnFreEdit1);
}

void TForm8::ConnectHandlers()
{
    ConnectValueEdits(*this);
    for (TFrLabel* label : {INALabel, INBLabel, INCLabel, INDLabel, Out1Label, Out2Label, Out3Label, Out4Label,
                            Out5Label, Out6Label, Out7Label, Out8Label})
        label->OnClick = [this](ui::TObject* sender) { Out1LabelClick(sender); };
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* box = dynamic_cast<TFrComboBox*>(Components(i)))
            box->OnChange = [this](ui::TObject* sender) { ChnModeBox1Change(sender); };
        else if (auto* pass = dynamic_cast<TSkGlassButton*>(Components(i)))
            pass->OnClick = [this](ui::TObject* sender) { ChnModeBtn1Click(sender); };
    }
    FrBmpButton1->OnClick = [this](ui::TObject* sender) { FrBmpButton1Click(sender); };
    ConnectMarkers();
}
