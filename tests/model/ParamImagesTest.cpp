/*
 * Checks the parameter images: how a code of row * 256 + slot is decoded and bounded, which
 * defaults are filled in, and how the device image is copied to the shown image. The tests share
 * one global model and one set of hooks, which the fixture resets before a test, so values planted
 * in the model are the only ones present. The expected numbers are written out in the tests, so a
 * changed default or slot layout shows up here. The last test covers the texts made from identity,
 * version and password numbers.
 */
#include <gtest/gtest.h>

#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/ValueKinds.h"

namespace {

class ParamImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModel();
        ResetModelHooks();
    }
    // One test installs a hook that captures a local variable by reference; dropping the hooks
    // here keeps it from being called after that variable is gone.
    void TearDown() override { ResetModelHooks(); }
};

// The form DecodeParamCode returns: the field in the low byte and the band above it, so band 3
// field 1 is 769. Bands 9 and 10 stand for the crossover's high-pass and low-pass.
constexpr int Band(int band, int field) { return field + 256 * band; }

TEST_F(ParamImagesTest, DecodesBandAndField)
{
    struct Case { int channel; int slot; int expected; };
    // Band slots start at 24 with five fields to a band: slot 40 is 16 further on, so band 3 field
    // 1, and slot 68 is band 8 field 4, the last one.
    const Case cases[] = {
        {1, 17, NoField},          // inputs have no crossover
        {1, 21, NoField},
        {5, 16, Band(9, 0)},
        {5, 17, Band(9, 0)},
        {5, 18, Band(9, 0)},       // no parameter, still the high-pass
        {12, 19, Band(10, 0)},
        {12, 21, Band(10, 0)},
        {5, 15, NoField},
        {5, 22, NoField},
        {5, 23, NoField},          // whole-channel bypass
        {1, 24, Band(0, 0)},
        {5, 24, Band(0, 0)},
        {5, 27, Band(0, 3)},
        {7, 40, Band(3, 1)},
        {4, 68, Band(8, 4)},
        {5, 69, NoField},          // past the last band
        {5, 255, NoField},
        {0, 41, NoField},          // row 0 never decodes
        {0, 50, NoField},
        {0, 17, NoField},
        {16, 24, NoField},         // outside the images
        {255, 24, NoField},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeParamCode(MakeParamCode(c.channel, c.slot)), c.expected)
            << "channel " << c.channel << " slot " << c.slot;
    EXPECT_EQ(DecodeParamCode(-1), NoField);
    // The low byte of -230 is 26, a band slot, so a negative code has to be refused as a whole and
    // not by its slot.
    EXPECT_EQ(DecodeParamCode(-230), NoField);
}

TEST_F(ParamImagesTest, ResolvesQSlotByBandType)
{
    struct Case { int type; int field; int expectedField; };
    // Both Q fields are tried as input, since the type alone decides and the field asked for does
    // not matter. Types 0 and 3 select the peaking Q; 1, 2, 10 and 13 select the shelf Q.
    const Case cases[] = {
        {0, EqFieldShelfQ, EqFieldQ},  // peaking: the peaking Q
        {0, EqFieldQ, EqFieldQ},
        {3, EqFieldShelfQ, EqFieldQ},
        {1, EqFieldQ, EqFieldShelfQ},  // shelves: the shelf Q
        {2, EqFieldQ, EqFieldShelfQ},
        {10, EqFieldQ, EqFieldShelfQ}, // a bypassed peaking band
        {13, EqFieldQ, EqFieldShelfQ},
    };
    for (const Case& c : cases) {
        Model().ShownParams[6][EqSlot(2, EqFieldType)] = c.type;
        EXPECT_EQ(ResolveQSlot(MakeParamCode(6, EqSlot(2, c.field))), MakeParamCode(6, EqSlot(2, c.expectedField)))
            << "type " << c.type << " field " << c.field;
    }
    // Other fields, other slots and codes outside the images come back unchanged.
    for (const ParamCode code : {MakeParamCode(6, EqSlot(2, EqFieldGain)), MakeParamCode(6, OutHighPassFreq),
                                 MakeParamCode(0, 44), MakeParamCode(20, 27), -5})
        EXPECT_EQ(ResolveQSlot(code), code);
}

TEST_F(ParamImagesTest, StartValues)
{
    int refreshedChannel = -1;
    ModelHook().RefreshFromParams = [&](int channel) { refreshedChannel = channel; };
    SetStartValues();
    const ParamModel& m = Model();

    for (int slot = 0; slot < DevSlots; ++slot) {
        // In row 0 the slots 0 to 52 start at 1, apart from the ones handled below; the rest stay
        // 0.
        int expected = slot < 53 ? 1 : 0;
        if (slot == SysSlot7 || slot == SysSecurityLock)
            expected = 0;
        if (slot == SysIoConfig)
            expected = 3;
        if (slot == SysSlot38)
            expected = 6;
        EXPECT_EQ(m.DevParams[0][slot], expected) << "row 0 slot " << slot;
    }
    for (int row = 1; row <= LastChannel; ++row) {
        for (int slot = 0; slot < DevSlots; ++slot) {
            // Slots 24 to 68 are the nine bands of five fields, whose defaults depend on band and
            // field.
            if (slot >= 24 && slot <= 68)
                continue;  // the bands, below
            int expected = slot < 69 ? 1 : 0;
            if (row >= FirstOutputChannel && slot == OutHighPassFreq)
                expected = 20;
            if (row >= FirstOutputChannel && slot == OutLowPassFreq)
                expected = 361;
            EXPECT_EQ(m.DevParams[row][slot], expected) << "row " << row << " slot " << slot;
        }
        for (int band = 0; band < 9; ++band) {
            const int expected[5] = {0, 40 * band + 5, 300, 32, 19};
            for (int field = 0; field < 5; ++field) {
                EXPECT_EQ(m.DevParams[row][EqSlot(band, field)], expected[field]);
                // The bands must stand in both images right after SetStartValues, with no copy in
                // between.
                EXPECT_EQ(m.ShownParams[row][EqSlot(band, field)], expected[field]);
            }
        }
    }
    for (int row = LastChannel + 1; row < ImageRows; ++row)
        for (int slot = 0; slot < DevSlots; ++slot)
            ASSERT_EQ(m.DevParams[row][slot], 0);
    EXPECT_EQ(m.PresetNames[10], " Out-1   Out-2  ");
    EXPECT_EQ(m.PresetNames[13], " Out-7   Out-8  ");
    EXPECT_EQ(m.PresetNames[9], "");
    EXPECT_EQ(refreshedChannel, AllChannels);
}

TEST_F(ParamImagesTest, StartValuesShowAsOnAndLowest)
{
    SetStartValues();
    // The checks below read the shown image, so the device values have to be copied there first.
    CopyDeviceParams();
    const ParamModel& m = Model();
    for (int row = 1; row <= LastChannel; ++row) {
        const bool out = row >= FirstOutputChannel;
        EXPECT_EQ(m.ShownParams[row][out ? OutMute : InMute], 1);
        EXPECT_EQ(m.ShownParams[row][out ? OutPhase : InPhase], 1);
        const int delay = m.ShownParams[row][out ? OutDelay : InDelay];
        const int gain = m.ShownParams[row][out ? OutGain : InGain];
        const KindContext context{row, 0, 0};
        // A start value of 1 is one step above the bottom: one delay step is 0.02 ms, and one gain
        // step above -40 is -39.9dB.
        EXPECT_EQ(EvaluateKind(pkDelay, DisplayApply, StepNone, delay, context).Text, "0.02ms");
        EXPECT_EQ(EvaluateKind(pkGain, DisplayApply, StepNone, gain, context).Text, "-39.9dB");
        if (out) {
            EXPECT_EQ(m.ShownParams[row][OutLimiterOn], 1);
        }
    }
}

TEST_F(ParamImagesTest, ResetsBandsOfOneChannelOnly)
{
    Model().DevParams[3][EqSlot(4, EqFieldGain)] = 7;
    Model().DevParams[4][EqSlot(4, EqFieldGain)] = 7;
    Model().DevParams[4][EqBypassSlot] = 7;
    ResetEqBandValues(4);
    EXPECT_EQ(Model().DevParams[3][EqSlot(4, EqFieldGain)], 7);
    EXPECT_EQ(Model().DevParams[4][EqSlot(4, EqFieldGain)], 300);
    EXPECT_EQ(Model().ShownParams[4][EqSlot(8, EqFieldFreq)], 325);
    EXPECT_EQ(Model().DevParams[4][EqBypassSlot], 7);
    // Row 0, unknown channels and rows past the last channel are left alone.
    for (const int channel : {0, -1, 13, 15, 19, 21, 1000}) {
        ResetModel();
        ResetEqBandValues(channel);
        for (int row = 0; row < ImageRows; ++row)
            for (int slot = 0; slot < DevSlots; ++slot)
                ASSERT_EQ(Model().DevParams[row][slot], 0) << channel;
    }
}

TEST_F(ParamImagesTest, CopiesOnlyTheBoundSlots)
{
    ParamModel& m = Model();
    // Each value names its own place, so 12068 can only have come from row 12 slot 68.
    for (int row = 0; row < ImageRows; ++row)
        for (int slot = 0; slot < DevSlots; ++slot)
            m.DevParams[row][slot] = row * 1000 + slot;
    CopyDeviceParams();
    EXPECT_EQ(m.ShownParams[0][52], 52);
    // The shown image was zeroed in SetUp, so 0 means not copied: row 0 ends at slot 52, the last
    // channel at slot 68, and row 13 is left out.
    EXPECT_EQ(m.ShownParams[0][53], 0);
    EXPECT_EQ(m.ShownParams[12][68], 12068);
    EXPECT_EQ(m.ShownParams[12][69], 0);
    EXPECT_EQ(m.ShownParams[13][0], 0);
}

TEST_F(ParamImagesTest, ImageBounds)
{
    // The device image has 16 rows of 113 slots, and a shown row has 86. The limits are tried on
    // both sides, as slot 113 still fits the code's low byte and would otherwise pass.
    EXPECT_TRUE(InDevImage(0));
    EXPECT_TRUE(InDevImage(MakeParamCode(15, 112)));
    EXPECT_FALSE(InDevImage(MakeParamCode(15, 113)));
    EXPECT_FALSE(InDevImage(MakeParamCode(16, 0)));
    EXPECT_FALSE(InDevImage(-1));
    EXPECT_TRUE(InShownImage(MakeParamCode(12, 85)));
    EXPECT_FALSE(InShownImage(MakeParamCode(12, 86)));
    EXPECT_FALSE(InShownImage(-256));
    // The channel is taken from the code without a check on the slot: 200 lies past the end of
    // both images.
    EXPECT_EQ(ChannelOfCode(MakeParamCode(9, 200)), 9);
}

TEST_F(ParamImagesTest, FormatsIdentityVersionAndPassword)
{
    // Both numbers are padded to four digits, but a longer one is not cut: 65535 and 0 give nine
    // characters.
    EXPECT_EQ(FormatDeviceIdText(12, 345), "00120345");
    EXPECT_EQ(FormatDeviceIdText(65535, 0), "655350000");
    // Only the low byte of each number is shown: 0x0102 gives 2, and 300 gives 300 - 256 = 44.
    EXPECT_EQ(FormatVersionText(0x0102, 7), "Version：v2.7");
    EXPECT_EQ(FormatVersionText(0, 300), "Version：v0.44");
    EXPECT_EQ(FormatPasswordText(1234, 56), "123456");
    EXPECT_EQ(FormatPasswordText(0, 5), "000005");
    // The second number contributes its last two digits, so 345 gives 45. A minus sign stands in
    // front of the four padded digits, as the next case shows.
    EXPECT_EQ(FormatPasswordText(12, 345), "001245");
    EXPECT_EQ(FormatPasswordText(-3, 0), "-000300");
}

} // namespace
