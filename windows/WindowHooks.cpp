/*
 * Fills the model's table of callbacks with window routines and empties it again. Some entries are
 * plain functions, the others small lambdas that fetch their window from AppWindows at each call,
 * so a call made while that window is absent does nothing. The curve drawing gets its control
 * look-up through CurveArrays in the same two steps.
 */
#include "windows/WindowHooks.h"

#include "windows/Binding.h"
#include "windows/Form1.h"
#include "windows/Form14.h"
#include "windows/Form6.h"
#include "windows/Form8.h"
#include "windows/Windows.h"

#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"

namespace {

// The windows a locked system keeps closed.
void HideLockedWindows()
{
    // The look-up is by name, and a window that does not exist yet is passed over.
    for (const char* name : {"Form6", "Form7", "Form8", "Form11", "Form12", "Form14"})
        if (ui::TForm* form = WindowNamed(name))
            form->Hide();
}

// The equaliser chart of the channel shown and the crossover chart with the window's current output.
void RedrawCurves()
{
    DrawEQResponse(EqAllBands, uint8_t(Model().SelectedEqChannel));
    // CurrentXoOutput counts outputs from 0, while the drawing takes a channel number: output 2 is
    // drawn as FirstOutputChannel + 2. An index outside 0 to OutputCount - 1 leaves the crossover
    // chart as it was.
    const int output = CurveArrays().CurrentXoOutput;
    if (output >= 0 && output < OutputCount)
        DrawXOResponse(EqAllBands, uint8_t(FirstOutputChannel + output));
}

} // namespace

void ConnectWindowHooks()
{
    ModelHooks& hooks = ModelHook();
    hooks.RetargetControls = ::RetargetControls;
    hooks.EqBypassClick = [](ui::TControl* button) {
        if (TForm8* equaliser = AppWindows().Form8)
            equaliser->ChnEQAllPassBtnClick(button);
    };
    hooks.UpdateDelayDistances = [] {
        if (TForm6* delay = AppWindows().Form6)
            delay->UpdateDistances();
    };
    hooks.ShowPresetLists = [](const std::vector<std::string>& entries, int current, const std::string& name) {
        if (TForm14* presets = AppWindows().Form14)
            presets->ShowPresetLists(entries, current, name);
    };
    // Only stores the text in MainState; no control is touched here.
    hooks.SetPresetCaptionText = [](const std::string& text) { MainState().PresetText = text; };
    hooks.ClearRouting = TForm1::ClearRouting;
    hooks.SelectDeviceNumber = [](int index) {
        if (TForm1* main = AppWindows().Form1)
            main->SysIdBox->SetItemIndex(index);
    };
    hooks.HideLockedWindows = HideLockedWindows;
    hooks.RedrawCurves = RedrawCurves;
    CurveArrays().PrimaryControl = ::PrimaryControl;
}

void DisconnectWindowHooks()
{
    // Mirrors ConnectWindowHooks entry by entry: a hook added there must be emptied here too, or
    // the model could still call into a destroyed window.
    ModelHooks& hooks = ModelHook();
    hooks.RetargetControls = nullptr;
    hooks.EqBypassClick = nullptr;
    hooks.UpdateDelayDistances = nullptr;
    hooks.ShowPresetLists = nullptr;
    hooks.SetPresetCaptionText = nullptr;
    hooks.ClearRouting = nullptr;
    hooks.SelectDeviceNumber = nullptr;
    hooks.HideLockedWindows = nullptr;
    hooks.RedrawCurves = nullptr;
    CurveArrays().PrimaryControl = nullptr;
}
