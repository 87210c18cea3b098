/*
 * Brings the windows into line with the stored parameters. RefreshFromParams raises the two
 * refresh flags, calls CopyDeviceParams, and then walks the control tables, giving each bound
 * control the value of its row and slot in ShownParams. Password, block size, preset lists and
 * linked displays are instead read from DevParams or PresetNames. Window code is reached through
 * optional hooks, so the order of the calls in RefreshFromParams is what keeps the displays
 * consistent.
 */
#include "model/Refresh.h"

#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/NameText.h"
#include "model/ParamImages.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Controls.h"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int OfflineState = 0;
constexpr int PresetCount = 10;
constexpr int HalfNameLength = 8;

// Sets both refresh flags for its lifetime and clears them however the refresh ends.
class RefreshFlags {
public:
    // The flags are plain 0 and 1, not counters, so one instance at a time: the first to be
    // destroyed clears both.
    RefreshFlags()
    {
        Model().RefreshBusy = 1;
        Model().SuppressChange = 1;
    }
    ~RefreshFlags()
    {
        Model().RefreshBusy = 0;
        Model().SuppressChange = 0;
    }
    // The destructor of a copy would clear the flags while the refresh is still running.
    RefreshFlags(const RefreshFlags&) = delete;
    RefreshFlags& operator=(const RefreshFlags&) = delete;
};

// An unset hook is skipped, so a refresh also works before the windows have registered theirs.
// Results are dropped, which is why LinkState is called directly.
template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

// The first role that matches decides how the value is shown, so the order of the casts matters
// for a control with more than one role. Slots without a real primary control are left out.
void RefreshSlot(int row, int slot, bool allChannels)
{
    const ControlTableSet& tables = ControlTables();
    ui::TControl* primary = tables.PrimaryControlTable[row][slot];
    ui::TControl* secondary = tables.SecondaryControlTable[row][slot];
    if (IsPlaceholder(primary))
        return;
    const int32_t v = Model().ShownParams[row][slot];
    if (auto* fader = dynamic_cast<ui::IFader*>(primary)) {
        fader->SetPosition(v);
        // The faders are set one by one, a millisecond apart, as the processor's faders always were.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (auto* button = dynamic_cast<ui::ISwitchButton*>(primary)) {
        button->SetDown(v != 0);
    } else if (dynamic_cast<ui::IFaceButton*>(primary)) {
        // The bypass handler toggles the Hint, so it starts from the opposite state.
        primary->SetHint(v != 0 ? "0" : "1");
        Call(ModelHook().EqBypassClick, primary);
    } else if (dynamic_cast<ui::IValueBox*>(primary)) {
        auto* box = dynamic_cast<ui::TComboBox*>(primary);
        auto* bypass = IsPlaceholder(secondary) ? nullptr : dynamic_cast<ui::ISwitchButton*>(secondary);
        // With a bypass button the value carries two things: a value of EqBypassOffset + t, with t
        // below the offset, presses the button and selects item t. Without the button the whole
        // value is the item index.
        if (bypass)
            bypass->SetDown(v / EqBypassOffset != 0);
        if (box)
            box->SetItemIndex(bypass ? v % EqBypassOffset : v);
    } else if (auto* check = dynamic_cast<ui::TCheckBox*>(primary)) {
        check->SetChecked(v != 0);
    } else if (dynamic_cast<ui::IValueEdit*>(primary)) {
        // The shared equaliser edits are set by the refresh of the channel shown.
        if (!allChannels || ValueKindOf(primary) >= pkXoFreq)
            ApplyParamValue(primary, StepNone, DisplayApply, v);
    }
}

void RefreshRows(int channel)
{
    const bool all = channel == AllChannels;
    for (int row = 0; row <= LastChannel; ++row) {
        if (!all && row != channel)
            continue;
        // Rows differ in length, so each is walked to its own slot count.
        for (int slot = 0; slot < SlotsPerChannel[row]; ++slot)
            RefreshSlot(row, slot, all);
    }
}

void RefreshSystemDisplays()
{
    ParamModel& m = Model();
    std::vector<std::string> entries;
    for (int n = 1; n <= PresetCount; ++n)
        entries.push_back(std::to_string(n) + "-" + m.PresetNames[static_cast<size_t>(n - 1)]);
    // Zero-based, while the list texts count from 1: a stored 0 shows the entry starting with
    // "1-".
    const int32_t current = m.DevParams[0][SysPresetNumber];
    // A preset number outside the list (a processor's or a file's value) selects nothing.
    const bool listed = current >= 0 && current < PresetCount;
    const std::string name = listed ? m.PresetNames[static_cast<size_t>(current)] : std::string();
    // An unlisted number is passed on as it is, together with an empty name.
    Call(ModelHook().ShowPresetLists, entries, current, name);
    Call(ModelHook().ClearRouting);
    Call(ModelHook().SetPresetCaptionText,
         "   Preset:" + (listed ? entries[static_cast<size_t>(current)] : std::string()));
    for (int k = 0; k < OutputCount / 2; ++k) {
        const std::string& names = m.PresetNames[static_cast<size_t>(OutputNameEntry + k)];
        // One name entry holds the names of two outputs, 8 characters each: 12 characters split
        // into 8 and 4. The size test is needed because substr throws when its start lies beyond
        // the end.
        const std::string halves[2] = {names.substr(0, HalfNameLength),
                                       names.size() > HalfNameLength ? names.substr(HalfNameLength, HalfNameLength)
                                                                     : std::string()};
        for (int h = 0; h < 2; ++h)
            if (ui::TControl* edit = ControlTables().OutputNameEdits[2 * k + h])
                edit->SetText(NameBytesToText(halves[h]));
    }
}

void RefreshLinkedDisplays()
{
    ParamModel& m = Model();
    const int32_t* sys = m.DevParams[0];
    m.VersionText = FormatVersionText(sys[SysVersionMajor], sys[SysVersionMinor]);
    m.DeviceIdText = FormatDeviceIdText(sys[SysDeviceIdHigh], sys[SysDeviceIdLow]);
    Call(ModelHook().SelectDeviceNumber, sys[SysDeviceIndex]);
    m.DeviceIndex = sys[SysDeviceIndex];
    if (ui::TControl* lockBox = PrimaryControl(MakeParamCode(0, SysSecurityLock))) {
        lockBox->SetEnabled(false);
        // This tests what the control shows, not the stored value, so it has to come after
        // RefreshRows.
        if (lockBox->Text() == "ON")
            Call(ModelHook().HideLockedWindows);
    }
}

} // namespace

void RefreshFromParams(int channel)
{
    ParamModel& m = Model();
    RefreshFlags flags;
    CopyDeviceParams();
    // The channel passed is the last one shown, not the argument, which may be 20 for all rows.
    Call(ModelHook().RetargetControls, m.LastShownChannel);
    RefreshRows(channel);
    m.SysPassword = FormatPasswordText(m.DevParams[0][SysPasswordHigh], m.DevParams[0][SysPasswordLow]);
    Call(ModelHook().UpdateDelayDistances);
    // The factor 2.0 makes this a floating-point division, rounded before 1 is added: a size of
    // 1280 gives 10 + 1 = 11, and the hook receives 11 and 88.
    const int32_t blockSize = RoundToInt(m.DevParams[0][SysPresetSize] * 2.0 / 256) + 1;
    Call(ModelHook().SetBlockSize, blockSize, blockSize * 8);
    if (channel == AllChannels)
        RefreshSystemDisplays();
    if (ModelHook().LinkState && ModelHook().LinkState() != OfflineState)
        RefreshLinkedDisplays();
    // ApplyParamValue records no last change while RefreshBusy is set, so the pair is set here
    // from the last drawn one.
    m.LastChangedCode = m.LastDrawnCode;
    m.LastChangedValue = m.LastDrawnValue;
    // Cleared ahead of the destructor so that the curves are redrawn with RefreshBusy at 0.
    // SuppressChange stays set until the function returns.
    m.RefreshBusy = 0;
    Call(ModelHook().RedrawCurves);
}
