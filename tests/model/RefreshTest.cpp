// The refresh of the windows from the device image, on bound controls: it sends nothing, a refresh
// of one channel stays inside it, the linked-only displays, band types with their bypass, the
// output names, and the flags coming back when the refresh fails.
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/Refresh.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

// The hooks installed here capture this fixture, so they must be reset or replaced before it is
// destroyed.
class Refresh : public ::testing::Test, public EngineFixture {
protected:
    // Counts the calls of the system-wide display hooks.
    void CountDisplays()
    {
        ModelHook().ShowPresetLists = [this](const std::vector<std::string>&, int, const std::string&) { ++lists; };
        ModelHook().SetPresetCaptionText = [this](const std::string&) { ++captions; };
        ModelHook().ClearRouting = [this] { ++routings; };
        // Keeps the index of each call, so a test can check both how often the hook ran and with
        // what.
        ModelHook().SelectDeviceNumber = [this](int index) { selected.push_back(index); };
    }

    int lists = 0, captions = 0, routings = 0;
    std::vector<int> selected;
};

TEST_F(Refresh, OneChannelTouchesNoControlOfAnotherChannelNorTheSystemDisplays)
{
    CountDisplays();
    ParamModel& m = Model();
    // Each value differs from what an untouched control shows. The gain text is n / 10 - 40, so
    // 300 reads -10.0dB.
    m.DevParams[Out][OutGain] = 300;
    m.DevParams[Out][OutMute] = 1;
    m.DevParams[In][InGain] = 400;
    m.DevParams[In][InMute] = 1;
    m.DevParams[0][SysSecurityLock] = 1;
    m.PresetNames[OutputNameEntry] = "ABCDEFGHIJKLMNOP";
    // A marker text: a refresh that strayed into the input channel would overwrite it with the
    // text for 400.
    InGainEdit->SetText("before");
    RefreshFromParams(Out);

    EXPECT_EQ(OutGainBar->Position(), 300);
    EXPECT_EQ(OutGainEdit->Text(), "-10.0dB");
    EXPECT_TRUE(OutMuteBtn->Down());
    EXPECT_EQ(InGainBar->Position(), 0);
    EXPECT_EQ(InGainEdit->Text(), "before");
    EXPECT_FALSE(InMuteBtn->Down());
    // Still without a selection, although the lock is set in row 0 of the image.
    EXPECT_EQ(LockBox->ItemIndex(), -1);
    EXPECT_EQ(OutNames[0]->Text(), "");
    // The counters only go up, so a sum of zero means that none of the three hooks ran.
    EXPECT_EQ(lists + captions + routings, 0);
}

TEST_F(Refresh, LinkedOnlyDisplaysWaitForAProcessor)
{
    CountDisplays();
    int state = 0;
    // Captured by reference, so the later assignment to state changes what the hook reports
    // without installing it again.
    ModelHook().LinkState = [&] { return state; };
    ParamModel& m = Model();
    m.VersionText = "old version";
    m.DeviceIdText = "old id";
    m.DevParams[0][SysDeviceIndex] = 6;
    m.DevParams[0][SysVersionMajor] = 2;
    m.DevParams[0][SysVersionMinor] = 5;
    RefreshFromParams(AllChannels);
    EXPECT_EQ(m.VersionText, "old version");
    EXPECT_EQ(m.DeviceIdText, "old id");
    EXPECT_TRUE(selected.empty());
    // The lock box can be used while no processor is present and is disabled once one is, as the
    // end of the test checks.
    EXPECT_TRUE(LockBox->Enabled());

    state = 1;  // present
    RefreshFromParams(AllChannels);
    EXPECT_EQ(m.VersionText, "Version：v2.5");
    EXPECT_NE(m.DeviceIdText, "old id");
    EXPECT_EQ(selected, std::vector<int>{6});
    EXPECT_EQ(m.DeviceIndex, 6);
    EXPECT_FALSE(LockBox->Enabled());
}

TEST_F(Refresh, BandTypesSetTheTypeBoxAndTheBandBypass)
{
    Model().LastShownChannel = 1;
    Model().SelectedEqChannel = Out;
    // From 10 upwards the stored number means a bypassed band, and the type is what remains after
    // taking off 10: 12 selects item 2 with the button down, while 2 selects the same item with
    // the button up.
    const struct {
        int32_t stored;
        int item;
        bool bypassed;
    } cases[] = {{0, 0, false}, {2, 2, false}, {11, 1, true}, {12, 2, true}, {10, 0, true}};
    for (const auto& c : cases) {
        Model().DevParams[Out][EqSlot(1, EqFieldType)] = c.stored;
        RefreshFromParams(Out);
        EXPECT_EQ(Mode[1]->ItemIndex(), c.item) << c.stored;
        EXPECT_EQ(ModeBtn[1]->Down(), c.bypassed) << c.stored;
    }
}

TEST_F(Refresh, OutputNamesAreSplitIntoTheirTwoHalvesWhateverTheirLength)
{
    // The cut comes after the eighth character. Ten characters give 8 + 2, and a name of eight or
    // fewer leaves the second half empty, so the split must not read past the end of a short name.
    const struct {
        const char *name, *first, *second;
    } cases[] = {{"ABCDEFGHIJKLMNOP", "ABCDEFGH", "IJKLMNOP"},
                 {"Main", "Main", ""},
                 {"ABCDEFGHIJ", "ABCDEFGH", "IJ"},
                 {"", "", ""}};
    for (int k = 0; k < 4; ++k)
        Model().PresetNames[size_t(OutputNameEntry + k)] = cases[k].name;
    RefreshFromParams(AllChannels);
    for (int k = 0; k < 4; ++k) {
        // Output k owns the boxes 2k and 2k + 1, so output 3 fills boxes 6 and 7.
        EXPECT_EQ(OutNames[2 * k]->Text(), cases[k].first) << cases[k].name;
        EXPECT_EQ(OutNames[2 * k + 1]->Text(), cases[k].second) << cases[k].name;
    }
}

TEST_F(Refresh, FlagsComeBackWhenTheRefreshFails)
{
    auto fail = [] { throw std::runtime_error("window gone"); };
    // Each entry makes a different hook throw, so the refresh is broken off at different points.
    const std::function<void(ModelHooks&)> failures[] = {
        [&](ModelHooks& h) { h.UpdateDelayDistances = fail; },
        [&](ModelHooks& h) { h.RedrawCurves = fail; },
        [&](ModelHooks& h) { h.ShowPresetLists = [&](const auto&, int, const auto&) { fail(); }; },
        [&](ModelHooks& h) { h.RetargetControls = [&](int) { fail(); }; },
    };
    for (const auto& failure : failures) {
        // Removes the failing hook of the previous pass, so that each exception comes from the
        // hook under test.
        ResetModelHooks();
        failure(ModelHook());
        EXPECT_THROW(RefreshFromParams(AllChannels), std::runtime_error);
        EXPECT_EQ(Model().RefreshBusy, 0);
        EXPECT_EQ(Model().SuppressChange, 0);
    }
}

// The refresh with the link up, against the processor simulator.
class RefreshLinked : public ::testing::Test, public LinkFixture, public EngineFixture {
protected:
    // The model is wired to the form and to the live link state before the link comes up. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        ModelHook().ParamChanged = [this](int32_t code, int32_t value) { Form.ParamChanged(code, value); };
        ModelHook().LinkState = [] { return static_cast<int>(Link().LinkState); };
        ASSERT_TRUE(LinkUsb());
    }
};

TEST_F(RefreshLinked, SendsNothingAndChangesNoImageThoughFadersFireTheirHandlers)
{
    ParamModel& m = Model();
    m.DevParams[Out][OutGain] = 123;
    m.DevParams[In][InGain] = 321;
    m.DevParams[Out][OutLimiterOn] = 0;
    m.DevParams[Out][OutHighPassType] = 3;
    m.DevParams[Out][OutDelay] = 250;
    // A full copy of the image, compared byte by byte after the refresh, so a handler that wrote
    // back a clamped or rounded value in any row would be noticed.
    int32_t before[ImageRows][DevSlots];
    std::memcpy(before, m.DevParams, sizeof before);
    // Marks where the requests of the refresh begin, leaving out the frames exchanged while
    // linking.
    const size_t from = Sim.Received.size();

    RefreshFromParams(AllChannels);
    Advance(1000);

    // Handshakes, reads and writes to SubSystem pass; any other write fails the test and names its
    // address.
    for (const SimRequest& r : RequestsFrom(from)) {
        // The link's own system frames go on; no parameter is written.
        EXPECT_FALSE(!r.Handshake && r.Command == CmdWrite && r.SubAddress != SubSystem) << "code " << r.SubAddress;
    }
    EXPECT_EQ(std::memcmp(before, m.DevParams, sizeof before), 0);
    EXPECT_EQ(OutGainBar->Position(), 123);
    EXPECT_EQ(OutGainEdit->Text(), "-27.7dB");  // the fader's handler filled its edit
    EXPECT_EQ(InGainBar->Position(), 321);
    EXPECT_FALSE(LimitSW->Checked());
    EXPECT_EQ(HPType->ItemIndex(), 3);
    // The image of shown values has taken over the device value, although nothing was sent.
    EXPECT_EQ(m.ShownParams[Out][OutGain], 123);
}

} // namespace
