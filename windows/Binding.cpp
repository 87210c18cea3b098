/*
 * Connects the parameters, addressed by channel row and slot, with the controls that show them.
 * BuildControlTables looks the controls up by name, enters them in the shared control tables and
 * tags them with their parameter codes, then has the start values set. The equaliser window has
 * one set of controls for all channels: they are bound in the first output row, and
 * RetargetControls copies them to the selected channel's row and tags them anew. GetControlValue
 * handles clicks that change a control's own look, namely the bypass button and the equaliser's
 * channel labels.
 */
#include "windows/Binding.h"

#include "windows/Form1.h"
#include "windows/Windows.h"

#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrGroupBox.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrRadioButton.h"
#include "controls/framed/FrSpinButtons.h"
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkTrackBar.h"
#include "graphs/Routing.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"

#include <array>
#include <string>

namespace {

// A control of a window by its name, or nullptr while the window or the control does not exist.
ui::TControl* Control(const char* window, const std::string& name)
{
    // A misspelt name fails silently: the result is nullptr, which ends up in the table, so users
    // of the tables must test each entry.
    ui::TForm* form = WindowNamed(window);
    return form ? dynamic_cast<ui::TControl*>(form->FindComponent(name)) : nullptr;
}

// Writes both cells each time, so leaving out the secondary clears whatever was bound there
// before.
void Bind(int row, int slot, ui::TControl* primary, ui::TControl* secondary = nullptr)
{
    ControlTables().PrimaryControlTable[row][slot] = primary;
    ControlTables().SecondaryControlTable[row][slot] = secondary;
}

// Row 0 belongs to the system and not to a channel. Here and in the channel rows, the example
// control stands in for slots bound to no control of their own.
void BindSystemRow(ui::TControl* example)
{
    Bind(0, SysOutputTone, Control("Form1", "SysFilterBox"));
    Bind(0, 33, example);
    Bind(0, SysSecurityLock, Control("Form12", "SysLockBox"));
}

// Fills rows 1 to 4, where the row number is also the digit in the control names: row 2 gets
// "Mus2MuteBtn" of Form1.
void BindInputRows(ui::TControl* example)
{
    for (int n = 1; n <= 4; ++n) {
        const std::string d = std::to_string(n);
        Bind(n, 0, example);
        Bind(n, 1, example);
        Bind(n, InMute, Control("Form1", "Mus" + d + "MuteBtn"));
        Bind(n, InPhase, Control("Form11", "Mus" + d + "PhaseBtn"));
        Bind(n, InDelay, Control("Form6", "Mus" + d + "DelayEdit"));
        // The gain has two controls for one parameter, the bar as primary and the edit as
        // secondary.
        Bind(n, InGain, Control("Form11", "Mus" + d + "InGainBar"), Control("Form11", "Mus" + d + "InGainEdit"));
    }
}

void BindOutputRows(ui::TControl* example)
{
    for (int k = 1; k <= 8; ++k) {
        // Outputs follow the four input rows: k = 3 gives row 7 with names such as "Chn3PhaseBtn".
        // For k = 1 the row is 5, and the crossover names lose their digit, as in "ChnHPTypeBox".
        const int row = 4 + k;
        const std::string d = std::to_string(k);
        // On the crossover window output 1's controls carry no digit.
        const std::string x = k == 1 ? "Chn" : "Chn" + d;
        // Row 5 binds the placeholder as the secondary of the filter types and of slot 18.
        ui::TControl* rowFiveExample = row == 5 ? example : nullptr;
        for (int slot = 0; slot <= 5; ++slot)
            Bind(row, slot, example);
        Bind(row, OutMute, Control("Form1", "Chn" + d + "OutMuteBtn"));
        Bind(row, OutPhase, Control("Form11", "Chn" + d + "PhaseBtn"));
        Bind(row, OutDelay, Control("Form6", "Chn" + d + "DelayEdit"));
        Bind(row, OutGain, Control("Form11", "Chn" + d + "GainBar"), Control("Form11", "Chn" + d + "GainEdit"));
        Bind(row, 10, example);
        Bind(row, OutLimiterOn, Control("Form7", "Chn" + d + "LimitSW"));
        Bind(row, OutLimiterAttack, Control("Form7", "Chn" + d + "LimitAttackEdit"));
        Bind(row, OutLimiterRelease, Control("Form7", "Chn" + d + "LimitReleaseEdit"));
        Bind(row, OutLimiterThreshold, Control("Form7", "Chn" + d + "LimitGainEdit"));
        Bind(row, OutLimiterRatio, Control("Form7", "Chn" + d + "LimitRatioEdit"));
        Bind(row, OutHighPassType, Control("Form2", x + "HPTypeBox"), rowFiveExample);
        Bind(row, OutHighPassFreq, Control("Form2", x + "HPFreEdit"), Control("Form2", x + "HPUpDownBtn"));
        Bind(row, 18, example, rowFiveExample);
        Bind(row, OutLowPassType, Control("Form2", x + "LPTypeBox"), rowFiveExample);
        Bind(row, OutLowPassFreq, Control("Form2", x + "LPFreEdit"), Control("Form2", x + "LPUpDownBtn"));
    }
}

// Row 5 holds the equaliser window's shared controls; RetargetControls points the shown channel's
// rows at them.
void BindEqualiserTemplate(ui::TControl* example)
{
    // Only this row is bound to the equaliser controls; other channels get them through
    // RetargetControls, which therefore needs this row filled first.
    const int row = FirstOutputChannel;
    Bind(row, 21, example, example);
    Bind(row, 22, example, example);
    ui::TControl* allPass = Control("Form8", "ChnEQAllPassBtn");
    Bind(row, EqBypassSlot, allPass, allPass);
    // Bands count from 0 in the slots but from 1 in the control names, so b = 0 binds
    // "ChnModeBox1".
    for (int b = 0; b < 9; ++b) {
        const std::string d = std::to_string(b + 1);
        Bind(row, EqSlot(b, EqFieldType), Control("Form8", "ChnModeBox" + d), Control("Form8", "ChnModeBtn" + d));
        Bind(row, EqSlot(b, EqFieldFreq), Control("Form8", "ChnFreEdit" + d), Control("Form8", "ChnFUpDownBtn" + d));
        Bind(row, EqSlot(b, EqFieldGain), Control("Form8", "ChnGainEdit" + d), Control("Form8", "ChnGUpDownBtn" + d));
        // Both Q slots of a band share one edit and one pair of buttons. A control holds a single
        // tag, so a later tagging for one slot replaces that of the other.
        ui::TControl* q = Control("Form8", "ChnQEdit" + d);
        ui::TControl* qButtons = Control("Form8", "ChnQUpDownBtn" + d);
        Bind(row, EqSlot(b, EqFieldQ), q, qButtons);
        Bind(row, EqSlot(b, EqFieldShelfQ), q, qButtons);
    }
}

void FillSingleControlArrays(TForm1& main)
{
    ControlTableSet& t = ControlTables();
    const char* eqInputs[] = {"INALabel", "INBLabel", "INCLabel", "INDLabel"};
    for (int i = 0; i < 4; ++i)
        t.EqChannelLabels[i] = Control("Form8", eqInputs[i]);
    for (int k = 1; k <= 8; ++k) {
        const std::string d = std::to_string(k);
        // Labels 0 to 3 are the inputs, so outputs 1 to 8 land at 4 to 11, the same order that
        // EqChannelTitle assumes.
        t.EqChannelLabels[3 + k] = Control("Form8", "Out" + d + "Label");
        t.LimiterOutputButtons[k - 1] = Control("Form7", "FrRadioButton" + d);
        t.CrossoverGroups[k - 1] = Control("Form2", "EQHLPFGroup" + d);
        // The names are irregular: output 1 uses "Chn1LimitSW", while output 2 uses "CheckBox1"
        // and output 8 uses "CheckBox7".
        t.CrossoverVisibilityBoxes[k - 1] = Control("Form2", k == 1 ? "Chn1LimitSW" : "CheckBox" + std::to_string(k - 1));
        t.OutputNameEdits[k - 1] = Control("Form1", "OutEdit" + d);
    }
    for (int c = 0; c < EqChannelCount; ++c)
        t.LevelMeters[c] = main.LevelMeter(c);

    const std::array<ui::TControl*, 4> inputs{main.InAPoint, main.InBPoint, main.InCPoint, main.InDPoint};
    const std::array<ui::TControl*, 8> outputs{main.Out1Point, main.Out2Point, main.Out3Point, main.Out4Point,
                                               main.Out5Point, main.Out6Point, main.Out7Point, main.Out8Point};
    RoutingState& routing = Routing();
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Inputs take column 0 of rows 0 to 3 and outputs take columns 1 to 8 of row 0. The shift
        // by one keeps the first output from overwriting input A at [0][0].
        t.RoutingPoints[i][0] = inputs[i];
        routing.InputPoints[i] = inputs[i];
    }
    for (size_t o = 0; o < outputs.size(); ++o) {
        t.RoutingPoints[0][o + 1] = outputs[o];
        routing.OutputPoints[o] = outputs[o];
    }
    // Holds the address of the bitmap inside the main window's image and no copy, so it is usable
    // only as long as that bitmap exists.
    routing.RoutingImage = GraphImage{&main.LineImage->Picture().Bitmap(), main.LineImage};
}

bool TakesPrimaryTag(const ui::TControl* c)
{
    return ui::Is<TFrComboBox>(c) || ui::Is<TSkTrackBar>(c) || ui::Is<TFrButton>(c) || ui::Is<TFrBmpButton>(c)
           || ui::Is<TSkGlassButton>(c) || ui::Is<ui::TCheckBox>(c) || ui::Is<TFrEdit>(c);
}

// Differs from the primary list: spin buttons, radio buttons and group boxes are tagged here,
// while TFrButton, TSkGlassButton and check boxes are not.
bool TakesSecondaryTag(const ui::TControl* c)
{
    return ui::Is<TFrComboBox>(c) || ui::Is<TSkTrackBar>(c) || ui::Is<TFrBmpButton>(c) || ui::Is<TFrRadioButton>(c)
           || ui::Is<TFrGroupBox>(c) || ui::Is<TFrSpinButtons>(c) || ui::Is<TFrEdit>(c);
}

// The equaliser labels' texts: "Input-A" to "Input-D", "Output-1" to "Output-8".
std::string EqChannelTitle(int index)
{
    // Expects an index from 0 to 11, which the caller checks. Index 2 gives "Input-C", and index 4
    // gives "Output-1" because 4 - 3 = 1.
    return index < 4 ? std::string("Input-") + char('A' + index) : "Output-" + std::to_string(index - 3);
}

// The hint text is the button's only record of its state: "1" means on, and anything else counts
// as off. Returns the new state, after replacing the normal face with the disabled or the pressed
// picture to match.
int ToggleBypassFace(TFrBmpButton& button)
{
    TFrButtonBitmaps& faces = button.Bitmaps();
    if (button.Hint() == "1") {
        button.SetHint("0");
        faces.SetUp(faces.Disabled());
        return 0;
    }
    button.SetHint("1");
    faces.SetUp(faces.Down());
    return 1;
}

int SelectEqChannelLabel(TFrLabel& label)
{
    // Tags count from 1, so tag 5 is index 4, the first output. A tag outside the range returns
    // before any control is touched.
    const int index = label.Tag() - 1;
    if (index < 0 || index >= EqChannelCount)
        return -1;
    if (auto* title = dynamic_cast<ui::TControl*>(Control("Form8", "EQFormLabel")))
        title->SetCaption(EqChannelTitle(index));
    // Exactly the clicked label becomes opaque and thereby highlighted; entries that are missing
    // or are not labels are passed over.
    for (int c = 0; c < EqChannelCount; ++c)
        if (auto* other = dynamic_cast<ui::TCustomLabel*>(ControlTables().EqChannelLabels[c]))
            other->SetTransparent(other != &label);
    return index;
}

} // namespace

// Needs the main window, and the other windows too if their controls are to be found: a window not
// yet created leaves nullptr in its cells. Without the main window it returns with the tables
// untouched and no start values set.
void BuildControlTables()
{
    TForm1* main = AppWindows().Form1;
    if (!main)
        return;
    ControlTableSet& t = ControlTables();
    ui::TControl* example = main->Example;
    t.Example = example;
    t.ActiveEdit = example;
    BindSystemRow(example);
    BindInputRows(example);
    BindOutputRows(example);
    BindEqualiserTemplate(example);
    FillSingleControlArrays(*main);

    ParamModel& m = Model();
    // Stays at 1 while the tags are being written and returns to 0 before the start values are
    // set.
    m.RefreshBusy = 1;
    for (int row = 0; row <= LastChannel; ++row) {
        for (int slot = 0; slot < SlotsPerChannel[size_t(row)]; ++slot) {
            const ParamCode code = MakeParamCode(row, slot);
            ui::TControl* primary = t.PrimaryControlTable[row][slot];
            ui::TControl* secondary = t.SecondaryControlTable[row][slot];
            if (primary && TakesPrimaryTag(primary))
                primary->SetTag(code);
            if (secondary && TakesSecondaryTag(secondary))
                secondary->SetTag(code);
            // The row serves merely as the flag here: row 0 does nothing, and any other row
            // retargets the selected channel, not the row itself. If that channel is valid, its
            // codes are thus written again after those of row 5.
            RetargetControls(row);
        }
    }
    m.RefreshBusy = 0;
    // The device image's start values, the output names and the equaliser bands' defaults.
    SetStartValues();
}

// Works on Model().SelectedEqChannel, so the caller must set that first; flag only switches the
// call on or off.
void RetargetControls(int flag)
{
    if (flag == 0)
        return;
    const int ch = Model().SelectedEqChannel;
    // Only channel rows carry equaliser bands; another number from elsewhere retargets nothing.
    if (ch < 1 || ch > LastChannel)
        return;
    ControlTableSet& t = ControlTables();
    // Begins one slot below the channel's equaliser base, so that slot is carried over as well.
    for (int slot = EQBaseSlot[size_t(ch)] - 1; slot < SlotsPerChannel[size_t(ch)]; ++slot) {
        ui::TControl* primary = t.PrimaryControlTable[FirstOutputChannel][slot];
        ui::TControl* secondary = t.SecondaryControlTable[FirstOutputChannel][slot];
        // When the first output itself is selected, this copies the row onto itself and only the
        // tags change. The row of the channel shown before is not cleared and still points at the
        // shared controls.
        t.PrimaryControlTable[ch][slot] = primary;
        t.SecondaryControlTable[ch][slot] = secondary;
        const ParamCode code = MakeParamCode(ch, slot);
        if (secondary && ui::Is<TSkGlassButton>(secondary))
            secondary->SetTag(code);
        if (primary
            && (ui::Is<TSkTrackBar>(primary) || ui::Is<TFrComboBox>(primary) || ui::Is<TFrBmpButton>(primary)
                || ui::Is<TFrEdit>(primary)))
            primary->SetTag(code);
    }
}

// Acts as well as reports: each call with selector 11 flips the button, so a second call undoes
// the first. Selector 17 returns the chosen channel's index. An unknown selector, a control of the
// wrong type or a label with a tag out of range gives -1.
int GetControlValue(ui::TObject* control, int selector)
{
    if (selector == 11)
        if (auto* button = dynamic_cast<TFrBmpButton*>(control))
            return ToggleBypassFace(*button);
    if (selector == 17)
        if (auto* label = dynamic_cast<TFrLabel*>(control))
            return SelectEqChannelLabel(*label);
    return -1;
}
