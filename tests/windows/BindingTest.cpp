// The binding tables on the program's own windows, as the start-up builds them: every bound control
// exists and carries its code, the placeholder counts as unbound, the start values, the equaliser's
// shared controls retargeted to the channel shown, the bypass and channel-label selectors; and the
// refresh reaching the windows' own routines.
#include "tests/windows/StartupFixture.h"

#include "windows/Binding.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/Form6.h"
#include "windows/Form8.h"

#include "link/LinkData.h"
#include "model/Refresh.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

using Binding = StartupFixture;

// The slots the windows bind (the placeholder included), row by row.
bool Bound(int row, int slot)
{
    // Row 0 holds the system settings, of which three slots are bound.
    if (row == 0)
        return slot == SysOutputTone || slot == 33 || slot == SysSecurityLock;
    if (row < FirstOutputChannel)
        return slot <= InGain;
    // Output rows have controls of their own up to the low-pass frequency.
    if (slot <= OutLowPassFreq)
        return true;
    // The equaliser's controls are shared by the channels. Until RetargetControls runs they are
    // entered in row 5 alone, so the same slots of rows 6 to 12 are null.
    return row == FirstOutputChannel && slot >= 21 && slot < SlotsPerChannel[size_t(row)];
}

// The code a control bound at (row, slot) carries: the Q edits and their spin buttons stand for
// both Q slots of their band and keep the code of the last, the shelving Q.
ParamCode ExpectedTag(int row, int slot)
{
    // A band's fields repeat every EqFieldsPerBand slots, so the remainder tells the field
    // whatever the band. Only the first output row is tested because no other row has equaliser
    // controls at the start.
    const bool peakingQ = row == FirstOutputChannel && slot >= EqSlot(0, 0)
                          && (slot - EqSlot(0, 0)) % EqFieldsPerBand == EqFieldQ;
    // A code is row * 256 + slot. Slot 27 is the first band's Q, so its control is expected to
    // carry 5 * 256 + 28 = 1308, the code of the slot after it.
    return MakeParamCode(row, peakingQ ? slot + 1 : slot);
}

TEST_F(Binding, EveryBoundSlotHasItsControlAndEveryControlCarriesItsCode)
{
    const ControlTableSet& t = ControlTables();
    ASSERT_NE(t.Example, nullptr);
    for (int row = 0; row <= LastChannel; ++row) {
        // Rows differ in length, so the bound is looked up per row.
        for (int slot = 0; slot < SlotsPerChannel[size_t(row)]; ++slot) {
            SCOPED_TRACE(testing::Message() << "row " << row << " slot " << slot);
            ui::TControl* primary = t.PrimaryControlTable[row][slot];
            ui::TControl* secondary = t.SecondaryControlTable[row][slot];
            if (!Bound(row, slot)) {
                EXPECT_EQ(primary, nullptr);
                EXPECT_EQ(secondary, nullptr);
                continue;
            }
            // A fatal check, because the tag is read through this pointer next.
            ASSERT_NE(primary, nullptr);
            if (!IsPlaceholder(primary)) {
                EXPECT_EQ(primary->Tag(), ExpectedTag(row, slot)) << primary->Name();
            }
            // This relies on IsPlaceholder being true for null as well: the filter types of rows 6
            // to 12 have no secondary control, and Tag() would otherwise be called through a null
            // pointer.
            if (!IsPlaceholder(secondary)) {
                EXPECT_EQ(secondary->Tag(), ExpectedTag(row, slot)) << secondary->Name();
            }
        }
    }
}

TEST_F(Binding, NamedControlsOfTheGainSecurityAndEqualiserWindowsAreBound)
{
    auto* gain = AppWindows().Form11;
    auto* equaliser = AppWindows().Form8;
    const ControlTableSet& t = ControlTables();
    // Input n sits in row n and output n in row n + 4, so Chn2 is row 6 and Chn8 row 12. For the
    // gains the bar is the primary control and the edit the secondary.
    EXPECT_EQ(t.PrimaryControlTable[3][InPhase], gain->Mus3PhaseBtn);
    EXPECT_EQ(t.PrimaryControlTable[4][InGain], gain->Mus4InGainBar);
    EXPECT_EQ(t.SecondaryControlTable[4][InGain], gain->Mus4InGainEdit);
    EXPECT_EQ(t.PrimaryControlTable[12][OutPhase], gain->Chn8PhaseBtn);
    EXPECT_EQ(t.PrimaryControlTable[6][OutGain], gain->Chn2GainBar);
    EXPECT_EQ(t.SecondaryControlTable[6][OutGain], gain->Chn2GainEdit);
    EXPECT_EQ(t.PrimaryControlTable[0][SysSecurityLock], AppWindows().Form12->SysLockBox);
    // In row 0 the code equals the slot number.
    EXPECT_EQ(AppWindows().Form12->SysLockBox->Tag(), SysSecurityLock);
    EXPECT_EQ(equaliser->ChnQEdit1->Tag(), 1308);
    // Bands count from 0 in EqSlot, so button 9 belongs to band 8.
    EXPECT_EQ(equaliser->ChnQUpDownBtn9->Tag(), MakeParamCode(5, EqSlot(8, EqFieldShelfQ)));
}

TEST_F(Binding, PlaceholderEntriesCountAsUnbound)
{
    const ControlTableSet& t = ControlTables();
    const ParamCode placeholders[] = {MakeParamCode(0, 33), MakeParamCode(1, 0), MakeParamCode(4, 1),
                                      MakeParamCode(7, 5), MakeParamCode(12, 10), MakeParamCode(9, 18),
                                      MakeParamCode(5, 21), MakeParamCode(5, 22)};
    for (ParamCode code : placeholders) {
        // The code is split back into row and slot: 12 * 256 + 10 gives row 12, slot 10. The raw
        // table holds the placeholder while PrimaryControl answers null, so code that reads the
        // table directly has to test for the placeholder itself.
        EXPECT_EQ(t.PrimaryControlTable[code / 256][code % 256], t.Example) << code;
        EXPECT_EQ(PrimaryControl(code), nullptr) << code;
    }
    // Only row 5 has the placeholder as the secondary of its filter types.
    EXPECT_EQ(t.SecondaryControlTable[5][OutHighPassType], t.Example);
    EXPECT_EQ(t.SecondaryControlTable[6][OutHighPassType], nullptr);
    EXPECT_EQ(SecondaryControl(MakeParamCode(5, OutLowPassType)), nullptr);
}

TEST_F(Binding, StartValues)
{
    const ParamModel& m = Model();
    for (int row = 1; row <= LastChannel; ++row) {
        // Stops short of the equaliser slots, whose start values differ by band and are sampled
        // below. Up to there everything starts at 1 except the two crossover frequencies of the
        // output rows.
        for (int slot = 0; slot < EqBypassSlot; ++slot) {
            int32_t expected = 1;
            if (row >= FirstOutputChannel && slot == OutHighPassFreq)
                expected = StartHighPassFreq;
            if (row >= FirstOutputChannel && slot == OutLowPassFreq)
                expected = StartLowPassFreq;
            EXPECT_EQ(m.DevParams[row][slot], expected) << row << "/" << slot;
        }
        EXPECT_EQ(m.DevParams[row][EqSlot(2, EqFieldFreq)], DefaultEqFreq(2)) << row;
        EXPECT_EQ(m.DevParams[row][EqSlot(8, EqFieldGain)], DefaultEqGain) << row;
    }
    EXPECT_EQ(m.DevParams[0][SysPresetNumber], 1);
    EXPECT_EQ(m.DevParams[0][SysIoConfig], IoConfig4x8);
    EXPECT_EQ(m.DevParams[0][SysSecurityLock], 0);
    // Output names share the PresetNames array with the presets, starting at OutputNameEntry.
    EXPECT_EQ(m.PresetNames[OutputNameEntry], DefaultOutputNames[0]);
    EXPECT_EQ(m.RefreshBusy, 0);
    EXPECT_EQ(m.SuppressChange, 0);
}

TEST_F(Binding, TheChannelShownTakesTheSharedEqualiserControlsWhileTheSpinButtonsKeepRowFive)
{
    auto* eq = AppWindows().Form8;
    ControlTableSet& t = ControlTables();
    // Set before the call, since RetargetControls takes its channel from the model and not from
    // its argument.
    Model().SelectedEqChannel = 12;
    RetargetControls(1);
    EXPECT_EQ(t.PrimaryControlTable[12][25], eq->ChnFreEdit1);
    // Row 5 keeps its entry, so one edit now stands in two rows; its tag tells which channel it
    // currently edits.
    EXPECT_EQ(t.PrimaryControlTable[5][25], eq->ChnFreEdit1);
    // 12 * 256 + 25 = 3097, while the spin button below keeps 5 * 256 + 25 = 1305 even though row
    // 12 now lists it as the secondary control.
    EXPECT_EQ(eq->ChnFreEdit1->Tag(), 3097);
    EXPECT_EQ(eq->ChnFUpDownBtn1->Tag(), 1305);
    EXPECT_EQ(t.SecondaryControlTable[12][25], eq->ChnFUpDownBtn1);
    EXPECT_EQ(eq->ChnModeBox1->Tag(), MakeParamCode(12, 24));
    EXPECT_EQ(eq->ChnModeBtn9->Tag(), MakeParamCode(12, EqSlot(8, EqFieldType)));
    EXPECT_EQ(eq->ChnQEdit1->Tag(), MakeParamCode(12, 28));
    EXPECT_EQ(eq->ChnEQAllPassBtn->Tag(), MakeParamCode(12, EqBypassSlot));
    EXPECT_EQ(t.PrimaryControlTable[12][22], nullptr);  // the retargeting starts at the bypass slot

    // Flag 0 and a number that is no channel row retarget nothing.
    RetargetControls(0);
    // Rows end at 12, and row 0 holds system settings, so neither number may move the tags or fill
    // the table.
    Model().SelectedEqChannel = 13;
    RetargetControls(1);
    Model().SelectedEqChannel = 0;
    RetargetControls(1);
    EXPECT_EQ(eq->ChnFreEdit1->Tag(), 3097);
    EXPECT_EQ(t.PrimaryControlTable[0][25], nullptr);
}

TEST_F(Binding, BypassSelectorFlipsTheHintAndTheFace)
{
    TFrBmpButton* button = AppWindows().Form8->ChnEQAllPassBtn;
    TFrButtonBitmaps& faces = button->Bitmaps();
    // The hint stores the bypass state as text, so setting it fixes where the flips start.
    button->SetHint("1");
    // Despite its name this call changes the button: selector 11 flips the state and returns the
    // new one, so calling it twice restores the first state.
    EXPECT_EQ(GetControlValue(button, 11), 0);
    EXPECT_EQ(button->Hint(), "0");
    EXPECT_EQ(faces.Up().Image(), faces.Disabled().Image());
    EXPECT_EQ(GetControlValue(button, 11), 1);
    EXPECT_EQ(button->Hint(), "1");
    EXPECT_EQ(faces.Up().Image(), faces.Down().Image());
    // If both faces were the same picture, the comparisons above would prove nothing.
    EXPECT_NE(faces.Down().Image(), faces.Disabled().Image());

    // Another selector, or a control of another class, changes nothing.
    EXPECT_EQ(GetControlValue(button, 17), -1);
    EXPECT_EQ(GetControlValue(AppWindows().Form8->Out3Label, 11), -1);
    EXPECT_EQ(GetControlValue(nullptr, 11), -1);
    EXPECT_EQ(button->Hint(), "1");
}

TEST_F(Binding, ChannelLabelSelectorNamesTheChannelAndMakesOnlyItsLabelOpaque)
{
    auto* eq = AppWindows().Form8;
    // The index counts inputs 0 to 3, then outputs from 4, so Output-3 is 4 + 2 = 6. That is one
    // less than the channel's row.
    const struct {
        TFrLabel* label;
        int index;
        const char* title;
    } cases[] = {{eq->Out3Label, 6, "Output-3"}, {eq->INALabel, 0, "Input-A"}, {eq->INDLabel, 3, "Input-D"},
                 {eq->Out8Label, 11, "Output-8"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetControlValue(c.label, 17), c.index);
        EXPECT_EQ(eq->EQFormLabel->Caption(), c.title);
        int opaque = 0;
        // Counting over all the labels catches a label left opaque by the case before, which
        // checking the chosen one alone would miss.
        for (ui::TControl* label : ControlTables().EqChannelLabels) {
            auto* framed = dynamic_cast<TFrLabel*>(label);
            ASSERT_NE(framed, nullptr);
            opaque += framed->Transparent() ? 0 : 1;
        }
        EXPECT_EQ(opaque, 1);
        EXPECT_FALSE(c.label->Transparent()) << c.title;
    }
}

// --- the refresh on the real windows

TEST_F(Binding, RefreshRunsTheBypassHandlerSoTheButtonShowsTheStoredState)
{
    auto* eq = AppWindows().Form8;
    Model().LastShownChannel = 1;
    Model().SelectedEqChannel = 7;
    // Selector 11 flips rather than sets, so a refresh that runs the handler could end on the
    // opposite state. Going off, on and off again checks both directions.
    for (int32_t bypassed : {0, 1, 0}) {
        Model().DevParams[7][EqBypassSlot] = bypassed;
        RefreshFromParams(7);
        EXPECT_EQ(eq->ChnEQAllPassBtn->Hint(), std::to_string(bypassed));
        EXPECT_EQ(Model().EQAllPassFlags[7], bypassed == 1);
        EXPECT_EQ(eq->EQPassLabel->Visible(), bypassed == 1);
        // The handler must not write a flipped state back over the stored value.
        EXPECT_EQ(Model().DevParams[7][EqBypassSlot], bypassed);
    }
}

TEST_F(Binding, RefreshShowsTheChannelShownInTheSharedEqualiserControls)
{
    auto* eq = AppWindows().Form8;
    Model().LastShownChannel = 1;
    Model().SelectedEqChannel = 9;
    // Equaliser gains are stored in tenths of a dB with 300 as zero: (420 - 300) / 10 = 12.0.
    Model().DevParams[9][EqSlot(0, EqFieldGain)] = 420;
    Model().DevParams[9][EqSlot(3, EqFieldType)] = 12;
    RefreshFromParams(9);
    // No RetargetControls call precedes this, so the refresh itself must have given row 9 the
    // shared controls.
    EXPECT_EQ(PrimaryControl(MakeParamCode(9, EqSlot(0, EqFieldGain))), eq->ChnGainEdit1);
    EXPECT_EQ(eq->ChnGainEdit1->Text(), "12.0dB");
    // The stored type is not the list index: 12 selects item 2.
    EXPECT_EQ(eq->ChnModeBox4->ItemIndex(), 2);
    EXPECT_TRUE(eq->ChnModeBtn4->Down());
}

TEST_F(Binding, RefreshOfAllFillsThePresetListsAndTheCaptionsPresetText)
{
    auto* presets = AppWindows().Form14;
    Model().PresetNames[3] = "Live";
    // Stored numbers count from 0 and shown ones from 1, so preset 3 is list item 3 but reads
    // "4-Live".
    Model().DevParams[0][SysPresetNumber] = 3;
    RefreshFromParams(AllChannels);
    EXPECT_EQ(presets->PresetModeBox->Items().Count(), 10);
    EXPECT_EQ(presets->CurModeCombobox->Items().Count(), 10);
    EXPECT_EQ(presets->PresetModeBox->Items().Strings(9), "10-");
    EXPECT_EQ(presets->CurModeCombobox->ItemIndex(), 3);
    EXPECT_EQ(presets->CurModeCombobox->Text(), "4-Live");
    EXPECT_EQ(presets->PresetModeEdit->Text(), "Live");
    EXPECT_EQ(MainState().PresetText, "   Preset:4-Live");
}

TEST_F(Binding, RefreshWithTheLockOnWhileLinkedHidesTheLockedWindowsAndSelectsTheDeviceNumber)
{
    const char* locked[] = {"Form6", "Form7", "Form8", "Form11", "Form12", "Form14"};
    // Shown first, as a window that was never visible would pass the check for being hidden.
    for (const char* name : locked)
        WindowNamed(name)->Show();
    // Not among the locked windows, so it must stay open; this catches a refresh that hides
    // everything.
    WindowNamed("Form2")->Show();
    Link().LinkState = lsLinked;
    Model().DevParams[0][SysSecurityLock] = 1;
    Model().DevParams[0][SysDeviceIndex] = 4;
    RefreshFromParams(AllChannels);
    EXPECT_EQ(AppWindows().Form12->SysLockBox->Text(), "ON");
    EXPECT_FALSE(AppWindows().Form12->SysLockBox->Enabled());
    for (const char* name : locked)
        EXPECT_FALSE(WindowNamed(name)->Visible()) << name;
    EXPECT_TRUE(WindowNamed("Form2")->Visible());
    EXPECT_EQ(main->SysIdBox->ItemIndex(), 4);
    EXPECT_EQ(Model().DeviceIndex, 4);
    // Link() is shared state, so the link is put back for later tests. The checks above are
    // EXPECTs, which let the test reach this line even when one fails.
    Link().LinkState = lsOffline;
}

TEST_F(Binding, RefreshRecomputesTheDelayDistances)
{
    auto* delay = AppWindows().Form6;
    // One step is 0.02 ms, so 500 steps are 10 ms. At about 331 m/s sound travels 3.31 m in that
    // time, or 3.31 / 0.3048 = 10.86 ft.
    Model().DevParams[1][InDelay] = 500;   // 10.00 ms
    Model().DevParams[12][OutDelay] = 500;
    RefreshFromParams(AllChannels);
    EXPECT_EQ(delay->Mus1DelayEdit->Text(), "10.00ms");
    EXPECT_EQ(delay->InDelayEdit_m1->Text(), "3.31m");
    EXPECT_EQ(delay->InDelayEdit_ft1->Text(), "10.86ft");
    EXPECT_EQ(delay->DelayEdit_m8->Text(), "3.31m");
    EXPECT_EQ(delay->DelayEdit_ft8->Text(), "10.86ft");
}

// --- the delay window's distances

TEST_F(Binding, DistancesFollowTheTemperatureAndTakeAnyText)
{
    auto* delay = AppWindows().Form6;
    // 400 nines exceed the range of a double, which ends near 1.8e308, so the text is all digits
    // and still has no usable value.
    const std::string manyDigits(400, '9');
    // 68 F is (68 - 32) * 5 / 9 = 20 C, hence the same distances as the 20.0C row. An unreadable
    // temperature counts as 0 degrees, an unreadable delay as no distance.
    const struct {
        bool fahrenheit;
        std::string temperature, delayText;
        const char *shownTemperature, *metres, *feet;
    } cases[] = {
        {false, "0.0C", "10.00ms", "0.0C", "3.31m", "10.86ft"},
        {false, "20.0C", "10.00ms", "20.0C", "3.43m", "11.25ft"},
        {true, "68", "10.00ms", "68.0F", "3.43m", "11.25ft"},
        {false, "", "10.00ms", "0.0C", "3.31m", "10.86ft"},
        {false, "-", "-", "0.0C", "0.00m", "0.00ft"},
        {false, "1.2.3", "1.2.3ms", "0.0C", "0.00m", "0.00ft"},
        {false, "abc", "", "0.0C", "0.00m", "0.00ft"},
        {false, manyDigits, manyDigits, "0.0C", "0.00m", "0.00ft"},
        {false, "-300C", "10.00ms", "-300.0C", "0.00m", "0.00ft"},  // below absolute zero
        {true, "-500F", "10.00ms", "-500.0F", "0.00m", "0.00ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.temperature + " / " + c.delayText);
        (c.fahrenheit ? delay->RadioButton2 : delay->RadioButton1)->SetChecked(true);
        delay->TempEdit->SetText(c.temperature);
        delay->Chn3DelayEdit->SetText(c.delayText);
        // Number parsing may throw on such texts; UpdateDistances has to deal with that itself.
        ASSERT_NO_THROW(delay->UpdateDistances());
        // The edit is rewritten with one decimal and the unit of the chosen button. A temperature
        // below absolute zero stays as typed, and just the distances drop to zero.
        EXPECT_EQ(delay->TempEdit->Text(), c.shownTemperature);
        EXPECT_EQ(delay->DelayEdit_m3->Text(), c.metres);
        EXPECT_EQ(delay->DelayEdit_ft3->Text(), c.feet);
    }
}

} // namespace
