/*
 * Checks how a parameter value becomes a display text and a device value, both when the user edits
 * it and when a stored value is displayed. A table of inputs and expected results runs through
 * EvaluateKind in one loop, and smaller tests cover the kinds without text, the processed value,
 * extreme numbers, rounding, the locale and the step sizes. Their contexts are built by hand, so
 * they need no model. The last test reads a context out of the shared model instead, and therefore
 * resets the model before and after.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "model/ParamImages.h"
#include "model/ValueKinds.h"

namespace {

constexpr int E = EditApply;
constexpr int D = DisplayApply;

// One row: the arguments of EvaluateKind in their order, then the expected text and device value.
struct Case {
    int kind;
    int mode;
    int step;
    double v;
    KindContext context;
    const char* text;
    int32_t device;
};

// The members are channel, band type and stored value. The channel matters for the delay: 25 ms is
// cut to 20 ms on channel 7 but kept on channel 2.
const KindContext Output{7, 0, 0};
const KindContext Input{2, 0, 0};
// The stored value matters when a Q is displayed: the text then comes from it and v is ignored, so
// v = 999 with 32 stored shows 1.50.
KindContext Band(int type, int32_t stored = 0) { return {7, type, stored}; }

TEST(ValueKindsTest, TextsClampsAndDeviceValues)
{
    // Worked rows: a fine gain of -3 steps up by 0.2 to -2.8, and (-2.8 + 40) * 5 = 186. A release
    // of 4 steps by 2 to 6 and is stored as 3. A delay of 25 ms on an input is 25 / 0.02 = 1250. A
    // balance of 75 shows (75 - 60) / 10 = +1.5. For pkFreqOff the value 0 is Off, so the table
    // entry lies one below the value: 205 shows entry 204, 1000.0Hz. pkFreqHighOff has its Off at
    // the top, at 100.
    const Case cases[] = {
        // gain: "Off" stepped up and down, clamps in both directions
        {pkGain, E, StepUp, 0, Output, "-39.9dB", 1},
        {pkGain, E, StepDown, 0, Output, "Off", 0},
        {pkGain, E, StepNone, 160, Output, "-24.0dB", 160},
        {pkGain, E, StepUp, 550, Output, "15.0dB", 550},
        {pkGain, E, StepNone, 0.5, Output, "Off", 0},
        {pkGain, D, StepNone, 0, Output, "Off", 0},
        {pkGain, D, StepNone, 600, Output, "15.0dB", 550},
        {pkGain, D, StepUp, 10, Output, "-39.0dB", 10},  // no step when displaying
        {pkGain, E, 5, 10, Output, "-39.0dB", 10},       // an unknown step code does not step
        // equaliser gain: clamped in the user direction only
        {pkEqGain, E, StepNone, 450, Output, "12.0dB", 420},
        {pkEqGain, E, StepDown, 0, Output, "-30.0dB", 0},
        {pkEqGain, D, StepNone, 450, Output, "15.0dB", 450},
        // Q: the range follows the band type; display shows the stored value
        {pkEqQ, E, StepNone, 53, Band(1), "1.30", 30},
        {pkEqQ, E, StepNone, 53, Band(0), "5.00", 53},
        {pkEqQ, E, StepNone, 53, Band(3), "5.00", 53},
        {pkEqQ, E, StepNone, 53, Band(10), "1.30", 30},
        {pkEqQ, E, StepUp, 109, Band(0), "128.00", 109},
        {pkEqQ, D, StepNone, 999, Band(0, 32), "1.50", 32},
        {pkEqQ, D, StepNone, 0, Band(0, 500), "128.00", 500},
        {pkEqQ, D, StepNone, 0, Band(0, -4), "0.1", -4},
        {pkShelfQ, E, StepNone, 53, Band(0), "1.30", 30},
        {pkShelfQ, D, StepNone, 3, Band(0, 19), "0.71", 19},
        // frequencies: in the display direction the clamp serves the text only
        {pkEqFreq, E, StepUp, 361, Output, "20600.0", 361},
        {pkEqFreq, E, StepDown, 0, Output, "19.7", 0},
        {pkEqFreq, D, StepNone, 400, Output, "20600.0", 400},
        {pkEqFreq, D, StepNone, -5, Output, "19.7", -5},
        {pkXoFreq, E, StepNone, 20, Output, "28.9", 20},
        {pkXoFreq, D, StepNone, 2000000, Output, "20600.0", 2000000},
        // release: shown as 2n, stored as n
        {pkRelease, E, StepUp, 4, Output, "Atk x 6", 3},
        {pkRelease, E, StepNone, 40, Output, "Atk x 32", 16},
        {pkRelease, E, StepNone, 5, Output, "Atk x 4", 2},
        {pkRelease, E, StepDown, 2, Output, "Atk x 2", 1},
        {pkRelease, D, StepNone, 3, Output, "Atk x 6", 3},
        {pkRelease, D, StepNone, 0, Output, "Atk x 2", 0},
        {pkRelease, D, StepNone, 99, Output, "Atk x 32", 99},
        // delay: ms typed, 0.02 ms stored; inputs reach 100 ms, outputs 20 ms
        {pkDelay, E, StepNone, 25, Output, "20.00ms", 1000},
        {pkDelay, E, StepNone, 25, Input, "25.00ms", 1250},
        {pkDelay, E, StepNone, 150, Input, "100.00ms", 5000},
        {pkDelay, E, StepNone, 150, KindContext{0, 0, 0}, "100.00ms", 5000},
        {pkDelay, E, StepUp, 1, Output, "1.02ms", 51},
        {pkDelay, E, StepDown, 0, Output, "0.00ms", 0},
        {pkDelay, D, StepNone, 1, Output, "0.02ms", 1},
        {pkDelay, D, StepNone, 5000, Input, "100.00ms", 5000},
        // limiter
        {pkAttack, E, StepNone, 0, Output, "1.0ms", 1},
        {pkAttack, E, StepNone, 150, Output, "100.0ms", 100},
        {pkAttack, D, StepNone, 0, Output, "1.0ms", 0},
        {pkAttack, D, StepNone, 150, Output, "150.0ms", 150},
        {pkThreshold, E, StepNone, 28, Output, "3.0dB", 28},
        {pkThreshold, E, StepUp, 50, Output, "20.0dB", 45},
        {pkThreshold, D, StepNone, 50, Output, "25.0dB", 50},
        {pkRatio, E, StepUp, 40, Output, "100", 40},
        {pkRatio, D, StepNone, 45, Output, "100", 40},
        {pkRatio, D, StepNone, -3, Output, "1.0", 0},
        // fine gain: dB typed, (dB + 40) * 5 stored
        {pkGainFine, E, StepNone, -40, Output, "Off", 0},
        {pkGainFine, E, StepUp, -3, Output, "-2.8dB", 186},
        {pkGainFine, E, StepNone, 12, Output, "9.0dB", 245},
        {pkGainFine, D, StepNone, 0, Output, "Off", 0},
        {pkGainFine, D, StepNone, 100, Output, "-20.0dB", 100},
        // plain numbers; ties of the texts and of the device value go to the even neighbour
        {pkPercent, E, StepNone, 150, Output, "100%", 100},
        {pkPercent, D, StepNone, -1, Output, "0%", 0},
        {pkPercent, E, StepNone, 2.5, Output, "2%", 2},
        {pkPercent, E, StepNone, 3.5, Output, "4%", 4},
        {pkTime500, E, StepNone, 600, Output, "500ms", 500},
        {pkTime200, D, StepNone, 600, Output, "200ms", 200},
        {pkLevel100, E, StepNone, 55, Output, "55", 55},
        {pkTimeStep, E, StepNone, 3, Output, "187.5ms", 3},
        {pkTimeStep, E, StepNone, 90, Output, "5000.0ms", 80},
        {pkLevelOff, E, StepNone, 0.9, Output, "Off", 0},
        {pkLevelOff, E, StepNone, 250, Output, "6.0dB", 230},
        {pkLevelOff, D, StepNone, 5, Output, "-39.0dB", 5},
        {pkFreqOff, E, StepNone, 0, Output, "Off", 0},
        {pkFreqOff, E, StepNone, 1, Output, "19.7Hz", 1},
        {pkFreqOff, E, StepNone, 300, Output, "1000.0Hz", 205},
        {pkFreqHighOff, E, StepNone, 100, Output, "Off", 100},
        {pkFreqHighOff, E, StepNone, 0, Output, "3000.0Hz", 0},
        {pkFreqHighOff, E, StepNone, 99, Output, "20200.0Hz", 99},
        {pkFreqHighOff, D, StepNone, -20, Output, "3000.0Hz", 0},
        // kinds whose device value is taken before the clamp
        {pkDb20, E, StepNone, 25, Output, "20.0dB", 25},
        {pkFreq60, E, StepNone, 200, Output, "240Hz", 200},
        {pkFreq60, D, StepNone, 0, Output, "60Hz", 0},
        {pkCountOff, E, StepNone, 0, Output, "OFF", 0},
        {pkCountOff, E, StepNone, 7, Output, "7", 7},
        {pkCountOff, D, StepNone, 30, Output, "20", 30},
        {pkBalance, E, StepNone, 60, Output, "0.0", 60},
        {pkBalance, E, StepNone, 75, Output, "+1.5", 75},
        {pkBalance, E, StepNone, 45, Output, "-1.5", 45},
        {pkBalance, E, StepNone, 130, Output, "+6.0", 130},
        {pkBalance, E, StepNone, -10, Output, "-6.0", -10},
        {pkFNumber, E, StepNone, 12, Output, "F12", 12},
        {pkFNumber, D, StepNone, 40, Output, "F30", 40},
    };
    for (const Case& c : cases) {
        const KindOutcome out = EvaluateKind(c.kind, c.mode, c.step, c.v, c.context);
        // The expectations below don't show which row they belong to, so the trace adds the row's
        // input to each failure.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode << " step " << c.step
                                        << " v " << c.v);
        EXPECT_TRUE(out.Known);
        EXPECT_TRUE(out.SetsText);
        EXPECT_FALSE(out.SetsItemIndex);
        EXPECT_EQ(out.Text, c.text);
        EXPECT_EQ(out.DeviceValue, c.device);
        // Relies on the order of the kind constants: those up to pkXoType write the images, the
        // later ones don't. A kind inserted before pkXoType is expected to write them too.
        EXPECT_EQ(out.WritesImages, c.kind <= pkXoType);
    }
}

TEST(ValueKindsTest, KindsWithoutText)
{
    // The band type goes to a list, so the result is an item index instead of a text.
    const KindOutcome type = EvaluateKind(pkEqType, EditApply, StepUp, 2, Output);
    EXPECT_TRUE(type.SetsItemIndex);
    EXPECT_EQ(type.ItemIndex, 2);  // no step for kinds that name none
    EXPECT_FALSE(type.SetsText);
    EXPECT_TRUE(type.WritesImages);

    // These two yield neither text nor item index, only the device value, here 2.5 rounded to 2.
    for (const int kind : {pkNone, pkXoType}) {
        const KindOutcome out = EvaluateKind(kind, DisplayApply, StepNone, 2.5, Output);
        EXPECT_TRUE(out.Known);
        EXPECT_FALSE(out.SetsText);
        EXPECT_FALSE(out.SetsItemIndex);
        EXPECT_EQ(out.DeviceValue, 2);
        EXPECT_TRUE(out.WritesImages);
    }
    // Numbers on both sides of the valid range are reported through Known, even when a step is
    // asked for.
    for (const int kind : {-1, 28, 1000})
        EXPECT_FALSE(EvaluateKind(kind, EditApply, StepUp, 3, Output).Known);
}

TEST(ValueKindsTest, ProcessedValueForTheTwinFader)
{
    // Value is the number after step and clamp: 900 is cut to 550, and 299 steps to 300.
    EXPECT_EQ(EvaluateKind(pkGain, EditApply, StepNone, 900, Output).Value, 550);
    EXPECT_EQ(EvaluateKind(pkGain, EditApply, StepUp, 299, Output).Value, 300);
    // When displaying, the frequency keeps its 500 although its text stops at the last table
    // entry.
    EXPECT_EQ(EvaluateKind(pkEqFreq, DisplayApply, StepNone, 500, Output).Value, 500);
}

TEST(ValueKindsTest, OutlandishValuesStayInRange)
{
    const double values[] = {1e300, -1e300, INFINITY, -INFINITY, std::nan("")};
    for (int kind = 0; kind < ParamKindCount; ++kind)
        for (const int mode : {EditApply, DisplayApply})
            for (const double v : values) {
                // The huge stored value takes the place of v when a Q is displayed, so the table
                // lookup has to clamp that one as well.
                const KindOutcome out = EvaluateKind(kind, mode, StepUp, v, Band(0, 1 << 30));
                EXPECT_TRUE(out.Known);
            }
    // Converting a double outside the range of int32_t is undefined in C++, so the function has to
    // saturate before it converts, and NaN needs a result of its own, 0.
    EXPECT_EQ(RoundToInt(1e300), INT32_MAX);
    EXPECT_EQ(RoundToInt(-1e300), INT32_MIN);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    // A tie goes to the even neighbour, -2, not away from zero to -3.
    EXPECT_EQ(RoundToInt(-2.5), -2);
    // A value that rounds to zero loses its minus sign, while -0.06 rounds to -0.1 and keeps it.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatFixed(-0.06, 1), "-0.1");
    // 0.125 and 0.375 are exact in binary and so are true ties: the first goes down to 0.12, the
    // second up to 0.38, both with an even last digit.
    EXPECT_EQ(FormatFixed(0.125, 2), "0.12");
    EXPECT_EQ(FormatFixed(0.375, 2), "0.38");
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    // 301 digits before the point, the point itself and two decimals make 304 characters, so the
    // text must not be cut to a short fixed buffer.
    EXPECT_EQ(FormatFixed(1e300, 2).size(), 304u);
}

TEST(ValueKindsTest, TextsIgnoreTheLocale)
{
    // With nullptr setlocale only asks for the current name. The name is copied because a later
    // call may overwrite the returned string.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The condition also sets the locale: the French one is tried only if the German one is
    // missing, and when both fail the old locale is still in force.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma";
    // The value needs a fraction, since formatting that followed the locale would give 12,5dB.
    EXPECT_EQ(EvaluateKind(pkEqGain, DisplayApply, StepNone, 425, Output).Text, "12.5dB");
    // EXPECT_EQ does not leave the test, so the locale is restored for the following tests even
    // after a mismatch.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ValueKindsTest, StepsOfTheKinds)
{
    EXPECT_EQ(KindStep(pkEqFreq), 1);
    // Steps are in the shown unit and equal one device unit here: 2 for release, 0.02 ms for
    // delay, 0.2 dB for fine gain. Kinds without a step, and unknown ones, give 0.
    EXPECT_EQ(KindStep(pkRelease), 2);
    EXPECT_EQ(KindStep(pkDelay), 0.02);
    EXPECT_EQ(KindStep(pkGainFine), 0.2);
    EXPECT_EQ(KindStep(pkPercent), 0);
    EXPECT_EQ(KindStep(99), 0);
}

TEST(ValueKindsTest, ContextOfACode)
{
    ResetModel();
    // The band type is read from the shown image and the stored value from the device image. The
    // different numbers 12 and 17 would reveal a mix-up.
    Model().ShownParams[9][EqSlot(3, EqFieldType)] = 12;
    Model().DevParams[9][EqSlot(3, EqFieldShelfQ)] = 17;
    const KindContext q = ContextForCode(MakeParamCode(9, EqSlot(3, EqFieldShelfQ)));
    EXPECT_EQ(q.Channel, 9);
    EXPECT_EQ(q.BandType, 12);
    EXPECT_EQ(q.StoredValue, 17);
    // For a gain slot the band type stays 0, although the same band shows type 12.
    const KindContext gain = ContextForCode(MakeParamCode(9, EqSlot(3, EqFieldGain)));
    EXPECT_EQ(gain.BandType, 0);
    // A code whose channel is out of range gives an empty context instead of reading past the
    // images.
    const KindContext outside = ContextForCode(MakeParamCode(40, 3));
    EXPECT_EQ(outside.Channel, 0);
    EXPECT_EQ(outside.StoredValue, 0);
    ResetModel();
}

} // namespace
