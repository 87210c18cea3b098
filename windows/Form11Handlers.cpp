// The gain window's handlers: the gain edits beneath the faders and the phase toggles.
#include "windows/Form11.h"

#include "windows/ValueEditInput.h"

#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"

using namespace editors;

// Routes twelve gain edits to three shared handlers and twelve phase toggles to one, each handler
// learning from Sender which control it serves. It dereferences every edit and button, so it may
// run only once the strips have been created. The edit handlers first make their edit the active
// one and then apply its value through StepActiveEdit, which is told no edit.
void TForm11::ConnectHandlers()
{
    for (TFrEdit* edit : {Mus1InGainEdit, Mus2InGainEdit, Mus3InGainEdit, Mus4InGainEdit, Chn1GainEdit, Chn2GainEdit,
                          Chn3GainEdit, Chn4GainEdit, Chn5GainEdit, Chn6GainEdit, Chn7GainEdit, Chn8GainEdit}) {
        edit->OnClick = [this](ui::TObject* s) { Mus1InGainEditClick(s); };
        edit->OnKeyPress = [this](ui::TObject* s, char32_t& key) { Mus1InGainEditKeyPress(s, key); };
        edit->OnExit = [this](ui::TObject* s) { Mus1InGainEditExit(s); };
    }
    for (TSkGlassButton* phase : {Mus1PhaseBtn, Mus2PhaseBtn, Mus3PhaseBtn, Mus4PhaseBtn, Chn1PhaseBtn, Chn2PhaseBtn,
                                  Chn3PhaseBtn, Chn4PhaseBtn, Chn5PhaseBtn, Chn6PhaseBtn, Chn7PhaseBtn, Chn8PhaseBtn})
        phase->OnClick = [this](ui::TObject* s) { Chn1PhaseBtnClick(s); };
}

void TForm11::Mus1InGainEditClick(ui::TObject* Sender)
{
    auto* edit = dynamic_cast<TFrEdit*>(Sender);
    if (!edit)
        return;
    SetActiveEdit(edit);
    StepActiveEdit(StepNone);
    // A changed value moved the fader, whose change made the placeholder active.
    SetActiveEdit(edit);
}

void TForm11::Mus1InGainEditKeyPress(ui::TObject* Sender, char32_t& Key)
{
    if (auto* edit = dynamic_cast<TFrEdit*>(Sender))
        SetActiveEdit(edit);
    // The text is applied only when KeepValueKey returns true, by which time the sender is the
    // active edit.
    if (KeepValueKey(Key))
        StepActiveEdit(StepNone);
}

void TForm11::Mus1InGainEditExit(ui::TObject* Sender)
{
    ApplyLeftEdit(dynamic_cast<TFrEdit*>(Sender));
}

void TForm11::Chn1PhaseBtnClick(ui::TObject* Sender)
{
    auto* phase = dynamic_cast<TSkGlassButton*>(Sender);
    // The toggle's Tag is the parameter code it sends. With no hook set, a click changes nothing
    // but the button.
    if (phase && ModelHook().ParamChanged)
        ModelHook().ParamChanged(phase->Tag(), phase->Down() ? 1 : 0);
}
