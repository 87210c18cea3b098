// The value engine on bound controls: typed, stepped and invalid texts, clamps, the Q slot a Q edit
// stands for, twin faders, the active edit, and the equaliser reset with and without a link.
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/Refresh.h"
#include "model/ValueTables.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Change = std::pair<int32_t, int32_t>;
using Changes = std::vector<Change>;

// The controls, Type and Sent come from EngineFixture. A test drives one control and then reads
// Sent, so it must empty that list before the next step whose sends it checks.
class Engine : public ::testing::Test, public EngineFixture {
protected:
    // Every change handed to the link since the last call was this one (the gain window's fader
    // handler hands a gain on a second time, with the same value).
    void ExpectSent(ParamCode code, int32_t value)
    {
        // The loop below would pass on an empty list, so an edit that sent nothing has to be
        // caught here. A fatal check leaves this helper only; the calling test goes on.
        ASSERT_FALSE(Sent.empty());
        for (const Change& c : Sent)
            EXPECT_EQ(c, Change(code, value));
        // Emptied so that the next case of a table starts with no changes left from this one.
        Sent.clear();
    }
};

TEST_F(Engine, TypedTextsAreConvertedClampedShownAndSent)
{
    // The edit is given as a function of the fixture, which lets the table name controls without
    // holding pointers to them.
    struct Case {
        std::function<TFrEdit*(Engine&)> edit;
        const char* typed;
        const char* shown;
        int32_t device;
        bool inImages;  // kinds 0 to 7
    };
    // The device values follow from the shown text. A band gain counts tenths of a dB from -30.0,
    // so 12.0 gives 420; the output gain counts them from -40, so -24.0 gives 160. A delay step is
    // 0.02 ms, so 20.00 ms gives 1000, and a threshold step is 1 dB from -25, so 20.0 gives 45.
    const Case cases[] = {
        {[](Engine& f) { return f.Gain[0]; }, "15", "12.0dB", 420, true},
        {[](Engine& f) { return f.Gain[0]; }, "-40", "-30.0dB", 0, true},
        {[](Engine& f) { return f.Freq[0]; }, "20000", "19800.0", 359, true},
        {[](Engine& f) { return f.Freq[0]; }, "5", "19.7", 0, true},
        {[](Engine& f) { return f.HPFreq; }, "1000", "1000.0", 204, true},
        {[](Engine& f) { return f.OutGainEdit; }, "-24", "-24.0dB", 160, false},
        {[](Engine& f) { return f.OutGainEdit; }, "-50", "Off", 0, false},
        {[](Engine& f) { return f.OutGainEdit; }, "20", "15.0dB", 550, false},
        {[](Engine& f) { return f.OutDelayEdit; }, "25", "20.00ms", 1000, false},
        {[](Engine& f) { return f.Threshold; }, "30", "20.0dB", 45, false},
        {[](Engine& f) { return f.Release; }, "7", "Atk x 8", 4, false},  // 3.5 to the even 4
    };
    for (const Case& c : cases) {
        TFrEdit* edit = c.edit(*this);
        SCOPED_TRACE(std::string(edit->Hint()) + " typed " + c.typed);
        const ParamCode code = edit->Tag();
        // Planted so that both outcomes can be told apart: a kind that writes the image replaces
        // -1 by the device value, and the others must leave it standing.
        Model().DevParams[code / 256][code % 256] = -1;
        Type(edit, c.typed);
        EXPECT_EQ(edit->Text(), c.shown);
        ExpectSent(code, c.device);
        EXPECT_EQ(Model().DevParams[code / 256][code % 256], c.inImages ? c.device : -1);
        EXPECT_EQ(Model().LastEditText, c.shown);
    }
    // The last output gain typed above was 20, clamped to 15.0dB, which is (15 + 40) * 10 = 550.
    EXPECT_EQ(OutGainBar->Position(), 550) << "the gain edit's twin fader follows";
}

TEST_F(Engine, SteppedTextsMoveOneStepWithinTheRange)
{
    struct Case {
        std::function<TFrEdit*(Engine&)> edit;
        const char* before;
        int step;
        const char* shown;
        int32_t device;
    };
    // A step starts from the value the text stands for: "Off" is device value 0, so one step up is
    // 1, shown as -39.9dB. At an end of the range the text stays the same, yet the unchanged value
    // is still sent, as ExpectSent fails on an empty list.
    const Case cases[] = {
        {[](Engine& f) { return f.OutGainEdit; }, "Off", StepUp, "-39.9dB", 1},
        {[](Engine& f) { return f.OutGainEdit; }, "Off", StepDown, "Off", 0},
        {[](Engine& f) { return f.OutGainEdit; }, "15.0dB", StepUp, "15.0dB", 550},
        {[](Engine& f) { return f.Release; }, "Atk x 4", StepUp, "Atk x 6", 3},
        {[](Engine& f) { return f.Freq[0]; }, "19.7", StepDown, "19.7", 0},
        {[](Engine& f) { return f.Freq[0]; }, "1000.0", StepUp, "1020.0", 205},
        {[](Engine& f) { return f.Q[0]; }, "128.00", StepUp, "128.00", 109},
        {[](Engine& f) { return f.OutDelayEdit; }, "0.00ms", StepDown, "0.00ms", 0},
        {[](Engine& f) { return f.OutDelayEdit; }, "1.00ms", StepUp, "1.02ms", 51},
        {[](Engine& f) { return f.Threshold; }, "-25.0dB", StepDown, "-25.0dB", 0},
    };
    for (const Case& c : cases) {
        TFrEdit* edit = c.edit(*this);
        SCOPED_TRACE(std::string(edit->Hint()) + " from " + c.before);
        Type(edit, c.before, c.step);
        EXPECT_EQ(edit->Text(), c.shown);
        // A Q edit sends under the slot its band's type selects, which may differ from its tag;
        // ResolveQSlot gives the other edits here their own tag back.
        ExpectSent(ResolveQSlot(edit->Tag()), c.device);
    }
}

TEST_F(Engine, InvalidTextsGetTheLastTextBackAndApplyNothing)
{
    // Gives the edit a valid text to fall back to and leaves it as the active edit, which the
    // StepActiveEdit calls below act on.
    Type(Gain[0], "3");
    Sent.clear();
    const int32_t before = Model().DevParams[5][EqSlot(0, EqFieldGain)];
    for (const char* typed : {"-", "1.2.3", "", "dB", "1-2", "--1"}) {
        SCOPED_TRACE(typed);
        // The text is put in directly and a step up is requested, so a rejected text must also
        // cancel the step: the result is 3.0dB and not 3.1dB.
        Gain[0]->SetText(typed);
        StepActiveEdit(StepUp);
        EXPECT_EQ(Gain[0]->Text(), "3.0dB");
    }
    EXPECT_TRUE(Sent.empty());
    // "Off" counts as -40 only in a gain edit.
    Type(Threshold, "0");
    Sent.clear();
    Threshold->SetText("Off");
    StepActiveEdit(StepNone);
    EXPECT_EQ(Threshold->Text(), "0.0dB");
    EXPECT_TRUE(Sent.empty());
    // The rejected threshold text must not have reached the band gain either, which still holds
    // 330 from the typed 3.
    EXPECT_EQ(Model().DevParams[5][EqSlot(0, EqFieldGain)], before);
}

TEST_F(Engine, PlaceholderAndNonValueControlsAreLeftAlone)
{
    Example->SetText("x");
    // The casts give both list entries one type, without which the braces could not be iterated.
    // The null entry stands for no edit being active.
    for (ui::TControl* active : {static_cast<ui::TControl*>(Example), static_cast<ui::TControl*>(nullptr)}) {
        ControlTables().ActiveEdit = active;
        StepActiveEdit(StepUp);
    }
    ApplyParamValue(Example, StepUp, EditApply, 5);
    ApplyParamValue(LockBox, StepNone, EditApply, 1);  // a box without a value kind
    ApplyParamValue(OutMuteBtn, StepNone, EditApply, 1);
    ApplyParamValue(nullptr, StepNone, EditApply, 1);
    const int32_t tag = HPFreq->Tag();
    // The bad tags are a negative code, the first row past the images, and the first slot past the
    // shown slots of a valid row.
    for (int badTag : {-1, 16 * 256, 5 * 256 + ShownSlots}) {
        HPFreq->SetTag(badTag);
        ApplyParamValue(HPFreq, StepNone, EditApply, 3);
    }
    // The valid tag goes back before the hints are varied, so that a call ignored below is ignored
    // for its kind alone.
    HPFreq->SetTag(tag);
    // The hint carries the value kind as text; these are a number above the kinds, one below them,
    // and a text that is no number.
    for (const char* badKind : {"28", "-1", "x6"}) {
        HPFreq->SetHint(badKind);
        ApplyParamValue(HPFreq, StepNone, EditApply, 3);
    }
    EXPECT_TRUE(Sent.empty());
    EXPECT_EQ(Example->Text(), "x");
    EXPECT_EQ(HPFreq->Text(), "");
}

TEST_F(Engine, QEditWritesThePeakingOrTheShelvingQByItsBandsType)
{
    struct Case {
        int type;
        const char* typed;
        int field;
        int32_t device;
        const char* shown;
    };
    // The two Q fields have different ranges, so the same typed 5 becomes 53 (5.00) for type 0 but
    // is clamped to 30 (1.30) for types 1 and 10.
    for (const Case& c : {Case{0, "5", EqFieldQ, 53, "5.00"}, Case{1, "5", EqFieldShelfQ, 30, "1.30"},
                          Case{2, "0.5", EqFieldShelfQ, 13, "0.50"}, Case{3, "200", EqFieldQ, 109, "128.00"},
                          Case{10, "5", EqFieldShelfQ, 30, "1.30"}}) {
        SCOPED_TRACE(c.type);
        // The slot is chosen from the type in the shown image, so that image is set and not the
        // device image.
        Model().ShownParams[5][EqSlot(1, EqFieldType)] = c.type;
        Type(Q[1], c.typed);
        EXPECT_EQ(Q[1]->Text(), c.shown);
        ExpectSent(MakeParamCode(5, EqSlot(1, c.field)), c.device);
        EXPECT_EQ(Model().DevParams[5][EqSlot(1, c.field)], c.device);
    }
    // Shown from the image, the Q edit shows the stored value of the slot in use.
    Model().ShownParams[5][EqSlot(1, EqFieldType)] = 0;
    // The value 7 handed in below is passed over: the text comes from the 32 stored here, which
    // reads 1.50.
    Model().DevParams[5][EqSlot(1, EqFieldQ)] = 32;
    ApplyParamValue(Q[1], StepNone, DisplayApply, 7);
    EXPECT_EQ(Q[1]->Text(), "1.50");
    EXPECT_TRUE(Sent.empty());
}

TEST_F(Engine, TwinFadersFollowTheProcessedValueExceptForFrequencyEdits)
{
    // Display direction: the gain edit's fader (its primary control) shows the value.
    ApplyParamValue(InGainEdit, StepNone, DisplayApply, 300);
    // 300 steps of 0.1 dB above -40 give -10.0dB.
    EXPECT_EQ(InGainEdit->Text(), "-10.0dB");
    EXPECT_EQ(InGainBar->Position(), 300);
    ApplyParamValue(InGainEdit, StepNone, DisplayApply, 999);
    EXPECT_EQ(InGainBar->Position(), 550) << "clamped before it is shown";

    // A frequency edit's primary fader is left where it is; a secondary fader follows.
    auto* primaryFader = new TSkTrackBar(Window.get());
    // A range wide enough for the positions 100 and 101 used here, so that the fader's own limit
    // cannot hide a wrong position.
    primaryFader->SetMax(400);
    ControlTables().PrimaryControlTable[5][EqSlot(1, EqFieldFreq)] = primaryFader;
    ApplyParamValue(Freq[1], StepNone, EditApply, 100);
    EXPECT_EQ(primaryFader->Position(), 0);
    auto* secondaryFader = new TSkTrackBar(Window.get());
    secondaryFader->SetMax(400);
    ControlTables().SecondaryControlTable[Out][OutHighPassFreq] = secondaryFader;
    // The step is added to the value handed in, so 100 with a step up reaches the fader as 101.
    ApplyParamValue(HPFreq, StepUp, EditApply, 100);
    EXPECT_EQ(secondaryFader->Position(), 101);
}

TEST_F(Engine, FrequencyEditsBecomeActiveWhenEditedAndImageKindsMarkTheLastChange)
{
    // The example control serves as a marker: as long as it is still the active edit, the calls
    // below have not taken over.
    ControlTables().ActiveEdit = Example;
    ApplyParamValue(Gain[1], StepNone, EditApply, 300);
    EXPECT_EQ(ControlTables().ActiveEdit, Example);
    // A value only shown, as a refresh shows it, makes no edit active.
    for (ui::TControl* freq : {Freq[1], HPFreq}) {
        ApplyParamValue(freq, StepNone, DisplayApply, 100);
        EXPECT_EQ(ControlTables().ActiveEdit, Example);
    }
    ApplyParamValue(Freq[1], StepNone, EditApply, 100);
    EXPECT_EQ(ControlTables().ActiveEdit, Freq[1]);
    ApplyParamValue(HPFreq, StepNone, EditApply, 100);
    EXPECT_EQ(ControlTables().ActiveEdit, HPFreq);

    Type(Gain[1], "6");
    EXPECT_EQ(Model().LastChangedCode, Gain[1]->Tag());
    EXPECT_EQ(Model().LastChangedValue, 360);
    Type(OutDelayEdit, "1");  // kinds 8 and up mark nothing
    EXPECT_EQ(Model().LastChangedCode, Gain[1]->Tag());
    // While a refresh runs, a typed gain still goes into the device image (330 for 3 dB), but the
    // last change keeps the 360 from before.
    Model().RefreshBusy = 1;
    Type(Gain[1], "3");
    EXPECT_EQ(Model().LastChangedValue, 360) << "nothing marked while a refresh runs";
    EXPECT_EQ(Model().DevParams[5][EqSlot(1, EqFieldGain)], 330);
}

TEST_F(Engine, EqResetWithoutALinkRestoresTheDefaultsOfOneChannelAndSendsNothing)
{
    // 7 differs from the defaults checked below, so a slot that still holds it was not touched by
    // the reset.
    for (int row = 1; row <= LastChannel; ++row)
        for (int slot = EqBypassSlot; slot < SlotsPerChannel[row]; ++slot)
            Model().DevParams[row][slot] = 7;
    int redraws = 0;
    ModelHook().RedrawCurves = [&] { ++redraws; };
    ResetChannelEQ(Out);
    EXPECT_TRUE(Sent.empty());
    EXPECT_EQ(redraws, 1) << "the windows are refreshed";
    for (int b = 0; b < 9; ++b) {
        EXPECT_EQ(Model().DevParams[Out][EqSlot(b, EqFieldFreq)], 40 * b + 5);
        EXPECT_EQ(Model().ShownParams[Out][EqSlot(b, EqFieldShelfQ)], 19);
    }
    // The row just before the reset channel shows that the reset stays within one row.
    EXPECT_EQ(Model().DevParams[Out - 1][EqSlot(0, EqFieldFreq)], 7);
    EXPECT_EQ(Model().DevParams[Out][EqBypassSlot], 7) << "the channel bypass is no band field";
}

// The reset against the processor simulator, through the link's parameter-change entry.
class EngineLinked : public ::testing::Test, public LinkFixture, public EngineFixture {
protected:
    // The hooks are set before the link comes up. The link state is read anew at each call, so the
    // engine sees the current state and not the one at set-up. If linking fails, the test body is
    // skipped.
    void SetUp() override
    {
        ModelHook().ParamChanged = [this](int32_t code, int32_t value) { Form.ParamChanged(code, value); };
        ModelHook().LinkState = [] { return static_cast<int>(Link().LinkState); };
        ASSERT_TRUE(LinkUsb());
    }
    // Collects the parameter writes the simulator received from request number first on, in order,
    // leaving out handshakes, other commands and writes to the system address.
    Changes Writes(size_t first) const
    {
        Changes writes;
        for (const SimRequest& r : RequestsFrom(first))
            if (!r.Handshake && r.Command == CmdWrite && r.SubAddress != SubSystem)
                writes.emplace_back(r.SubAddress, r.Value);
        return writes;
    }
};

TEST_F(EngineLinked, ResetOfOneChannelSendsItsFortyFiveFieldsInBandAndFieldOrder)
{
    const size_t from = Sim.Received.size();
    ResetChannelEQ(5);
    AdvanceUntil([&] { return Writes(from).size() >= 45; }, 10000);
    // Runs on past the 45th write so that a surplus write has time to arrive and be seen.
    Advance(200);
    Changes expected;
    // The second entry is a filler: the frequency depends on the band and is computed in the loop,
    // from 5 for band 0 to 325 for band 8.
    const int defaults[] = {0, 0, DefaultEqGain, DefaultEqQ, DefaultEqShelfQ};
    for (int b = 0; b < 9; ++b)
        for (int f = 0; f < EqFieldsPerBand; ++f)
            expected.emplace_back(MakeParamCode(5, EqSlot(b, f)), f == EqFieldFreq ? 40 * b + 5 : defaults[f]);
    Changes writes = Writes(from);
    // Must hold before the resize below, which would otherwise pad a short list with empty
    // changes.
    ASSERT_GE(writes.size(), 45u);
    // The service timer sends the last change of a burst a second time.
    if (writes.size() == 46) {
        EXPECT_EQ(writes.back(), expected.back());
    }
    writes.resize(45);
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(Sim.Params[5][EqSlot(8, EqFieldFreq)], 325);
}

TEST_F(EngineLinked, ResetOfAllChannelsSendsNothing)
{
    const size_t from = Sim.Received.size();
    ResetChannelEQ(AllChannels);
    Advance(500);
    EXPECT_TRUE(Writes(from).empty());
    // The images are reset even though nothing is sent: band 4 gets 40 * 4 + 5 = 165, here in the
    // last channel's row.
    EXPECT_EQ(Model().DevParams[12][EqSlot(4, EqFieldFreq)], 165);
}

} // namespace
