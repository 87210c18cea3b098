/*
 * Carries a value from a control to the parameter images and the link. ApplyParamValue is the
 * centre: the Hint gives the kind, the Tag gives the code, EvaluateKind computes the outcome, and
 * the outcome is then written to the control, its twin fader, both images and the change hook.
 * StepActiveEdit feeds it with the text of the active edit. ResetChannelEQ bypasses it, sending
 * the reset values straight from the device image and then asking for a refresh.
 */
#include "model/ValueEngine.h"

#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/Refresh.h"
#include "model/TextHelpers.h"
#include "model/ValueKinds.h"
#include "model/ValueTables.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Controls.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

constexpr int LinkedState = 2;

// The whole text must be one number: "12-3" stops at the minus and gives nothing. from_chars does
// not depend on the locale, so the decimal sign is always a point.
std::optional<double> NumberOf(const std::string& text)
{
    double v = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, v);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return v;
}

// Does not check the range; ApplyParamValue and EvaluateKind reject numbers that are no kind.
std::optional<int> KindNumber(const std::string& hint)
{
    int kind = 0;
    const char* end = hint.data() + hint.size();
    const auto result = std::from_chars(hint.data(), end, kind);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return kind;
}

// A fader that is the primary control takes precedence, and then the secondary is not looked at.
// For pkEqFreq such a fader is left where it is.
void MoveTwinFader(ParamCode code, int kind, double value)
{
    if (auto* fader = dynamic_cast<ui::IFader*>(PrimaryControl(code))) {
        if (kind != pkEqFreq)
            fader->SetPosition(RoundToInt(value));
    } else if (auto* twin = dynamic_cast<ui::IFader*>(SecondaryControl(code))) {
        twin->SetPosition(RoundToInt(value));
    }
}

void SendChange(ParamCode code, int32_t value)
{
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(code, value);
}

// Needs exactly the linked state; any other state, or no hook, counts as not linked.
bool Linked() { return ModelHook().LinkState && ModelHook().LinkState() == LinkedState; }

} // namespace

int ValueKindOf(const ui::TControl* control)
{
    if (IsPlaceholder(control))
        return -1;
    const std::string& hint = control->Hint();
    if (dynamic_cast<const ui::IValueEdit*>(control))
        return hint.empty() ? pkNone : KindNumber(hint).value_or(-1);
    if (dynamic_cast<const ui::IValueBox*>(control) && !hint.empty())
        return KindNumber(hint).value_or(-1);
    return -1;
}

std::string StoredText(const ui::TControl& control)
{
    const ParamCode code = ResolveQSlot(control.Tag());
    // EvaluateKind only computes, so asking for the text changes neither the images nor the
    // control.
    return EvaluateKind(ValueKindOf(&control), DisplayApply, StepNone, StoredValue(code), ContextForCode(code)).Text;
}

std::string LastGoodText(const ui::TControl& edit)
{
    const ParamCode code = ResolveQSlot(edit.Tag());
    const bool bound = PrimaryControl(code) == &edit || SecondaryControl(code) == &edit;
    return bound && ValueKindOf(&edit) >= 0 ? StoredText(edit) : edit.Text();
}

void ApplyParamValue(ui::TControl* control, int step, int mode, double v)
{
    const int kind = ValueKindOf(control);
    if (kind < 0 || kind >= ParamKindCount)
        return;
    const ParamCode code = ResolveQSlot(control->Tag());
    // Also guards the image writes below, which index by the code.
    if (!InShownImage(code))
        return;
    // The context is taken before the images are written, so its stored value is the old one.
    const KindOutcome out = EvaluateKind(kind, mode, step, v, ContextForCode(code));

    if (out.SetsText && dynamic_cast<ui::IValueEdit*>(control))
        control->SetText(out.Text);
    if (out.SetsItemIndex)
        if (auto* box = dynamic_cast<ui::TComboBox*>(control))
            box->SetItemIndex(out.ItemIndex);
    // A frequency set by the user (typed, stepped, dragged) makes its edit the one the keys and
    // the wheel act on; a value only shown, as a refresh shows it, makes no edit active.
    if ((kind == pkEqFreq || kind == pkXoFreq) && mode == EditApply)
        if (ui::TControl* primary = PrimaryControl(code))
            ControlTables().ActiveEdit = primary;
    if (kind == pkGain && mode == EditApply)
        if (auto* fader = dynamic_cast<ui::IFader*>(PrimaryControl(code)))
            fader->SetPosition(out.DeviceValue);
    MoveTwinFader(code, kind, out.Value);

    ParamModel& m = Model();
    if (out.WritesImages) {
        // A code is row * 256 + slot: 515 is row 2, slot 3.
        m.ShownParams[code / 256][code % 256] = out.DeviceValue;
        m.DevParams[code / 256][code % 256] = out.DeviceValue;
    }
    // Sent after the images are written, so the hook finds the new value in them.
    if (mode == EditApply)
        SendChange(code, out.DeviceValue);
    // A refresh sets the last change itself, so values it shows must not count as changes.
    if (out.WritesImages && m.RefreshBusy == 0) {
        m.LastChangedCode = code;
        m.LastChangedValue = out.DeviceValue;
    }
}

void StepActiveEdit(int step)
{
    ui::TControl* edit = ControlTables().ActiveEdit;
    if (IsPlaceholder(edit))
        return;
    ParamModel& m = Model();
    std::string text = KeepNumeric(edit->Text());
    // "Off" has no digits and would be taken for an empty text; -40 gives the step a number to
    // start from.
    if (edit->Hint() == "13" && edit->Text() == "Off")
        text = "-40";
    if (text.empty()) {
        edit->SetText(m.LastEditText);
        return;
    }
    if (edit->Hint().empty())
        return;
    const std::optional<double> number = NumberOf(text);
    if (!number) {
        edit->SetText(m.LastEditText);
        return;
    }
    const int kind = ValueKindOf(edit);
    if (kind < 0)
        return;
    // The typed number is in the unit shown, while the engine works on the kind's own scale, so it
    // is converted first.
    ApplyParamValue(edit, step, EditApply, ValueToIndex(kind, *number));
    // Read back after applying, so the text kept for a later failed entry is the formatted one,
    // not the raw typing.
    m.LastEditText = edit->Text();
}

void ResetChannelEQ(int channel)
{
    // Comes first because the loop below sends what the device image holds by then.
    ResetEqBandValues(channel);
    if (channel != AllChannels && channel >= 1 && channel <= LastChannel && Linked()) {
        const ParamModel& m = Model();
        for (int band = 0; band < BandCount[channel]; ++band)
            for (int field = 0; field < EqFieldsPerBand; ++field) {
                // Bands lie one after another: field 2 of band 1 is EqFieldsPerBand + 2 slots
                // after the channel's base slot.
                const int slot = EQBaseSlot[channel] + EqFieldsPerBand * band + field;
                SendChange(MakeParamCode(channel, slot), m.DevParams[channel][slot]);
            }
    }
    if (ModelHook().RefreshFromParams)
        ModelHook().RefreshFromParams(channel);
}
