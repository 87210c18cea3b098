/*
 * Holds the arithmetic of every value kind: step size, range, text and device value. EvaluateKind
 * runs them in a fixed order, stepping first, then clamping, then deriving the device value, and
 * last the text, which for some kinds is built from the device value. It changes no shared state;
 * the model is read only by ContextForCode, whose result the caller passes in. In the edit
 * direction numbers are on the user's scale, in the display direction they are device values, so
 * several kinds have two ranges and two formulas.
 */
#include "model/ValueKinds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/ParamImages.h"
#include "model/ValueTables.h"

namespace {

double Stepped(double v, double stepSize, int step)
{
    if (step == StepUp)
        return v + stepSize;
    if (step == StepDown)
        return v - stepSize;
    return v;
}

// Above 'high' becomes 'high'; below 'low' becomes 'to' (the lower bound unless a kind names another).
double Clamp(double v, double low, double high, double to)
{
    if (v > high)
        return high;
    if (v < low)
        return to;
    return v;
}

double Clamp(double v, double low, double high) { return Clamp(v, low, high, low); }

// Both texts are built before the choice, so the number is formatted even when the off text is
// returned.
std::string OffOr(bool off, std::string_view offText, std::string text)
{
    return off ? std::string(offText) : std::move(text);
}

bool IsPeakingType(int type) { return type == 0 || type == 3; }

// Kinds whose device value is v rounded before the clamp; the clamp only bounds the text.
bool DeviceValueBeforeClamp(int kind, bool edit)
{
    // Relies on the order of the kinds: one added after pkDb20 gets an unclamped device value as
    // well.
    return kind >= pkDb20 || (!edit && (kind == pkEqFreq || kind == pkXoFreq));
}

// The clamped value of a kind, or v itself when the kind has no range in this direction.
double ClampForKind(int kind, bool edit, double v, const KindContext& context)
{
    switch (kind) {
    case pkEqFreq:
    case pkXoFreq: return Clamp(v, 0, FreqIndexMax);
    // 0 to 420 are tenths of a decibel from -30: 300 shows 0.0dB and 420 shows 12.0dB.
    case pkEqGain: return edit ? Clamp(v, 0, 420) : v;
    case pkEqQ: return edit ? Clamp(v, 0, IsPeakingType(context.BandType) ? QIndexMax : ShelfQIndexMax) : v;
    case pkShelfQ: return edit ? Clamp(v, 0, ShelfQIndexMax) : v;
    case pkPercent: return Clamp(v, 0, 100);
    case pkTime500: return Clamp(v, 0, 500);
    case pkTime200: return Clamp(v, 0, 200);
    case pkLevel100: return Clamp(v, 0, 100);
    case pkTimeStep: return Clamp(v, 0, 80);
    // Anything below 1 drops to 0, which is "Off"; 1 is -39.9dB and 550 is 15.0dB.
    case pkGain: return Clamp(v, 1, 550, 0);
    case pkLevelOff: return Clamp(v, 1, 230, 0);
    case pkThreshold: return edit ? Clamp(v, 0, 45) : v;
    // The edit scale is the shown factor, the device scale half of it, hence 2 to 32 against 1 to
    // 16.
    case pkRelease: return edit ? Clamp(v, 2, 32) : Clamp(v, 1, 16);
    case pkAttack: return edit ? Clamp(v, 1, 100) : std::max(v, 1.0);
    // In milliseconds when editing; the device value is 50 times that, so at most 5000 or 1000.
    case pkDelay: return edit ? Clamp(v, 0, context.Channel < FirstOutputChannel ? 100 : 20) : v;
    case pkGainFine: return edit ? Clamp(v, -40, 9) : v;
    case pkFreqOff: return Clamp(v, 0, 205);
    case pkFreqHighOff: return Clamp(v, 0, 100);
    case pkRatio: return Clamp(v, 0, RatioIndexMax);
    case pkDb20: return Clamp(v, 0, 20);
    case pkFreq60: return Clamp(v, 0, 180);
    case pkCountOff: return Clamp(v, 0, 20);
    case pkBalance: return Clamp(v, 0, 120);
    case pkFNumber: return Clamp(v, 0, 30);
    default: return v;
    }
}

// Text of a kind for the clamped value c (n is c rounded).
std::string KindText(int kind, bool edit, double c, int32_t device)
{
    // Table lookups and most "Off" tests need a whole number; the numeric texts keep the unrounded
    // c.
    const int32_t n = RoundToInt(c);
    switch (kind) {
    case pkEqFreq:
    case pkXoFreq: return std::string(FreqText(n));
    case pkEqGain: return FormatFixed(c / 10 - 30, 1) + "dB";
    case pkEqQ:
    // Taken from the device value, which in the display direction is the stored one and not c.
    case pkShelfQ: return std::string(QText(device));
    case pkPercent: return FormatFixed(c, 0) + "%";
    case pkTime500:
    case pkTime200: return FormatFixed(c, 0) + "ms";
    case pkLevel100: return FormatFixed(c, 0);
    case pkTimeStep: return FormatFixed(c * 62.5, 1) + "ms";
    case pkGain: return OffOr(c == 0, "Off", FormatFixed(c / 10 - 40, 1) + "dB");
    case pkLevelOff: return OffOr(c == 0, "Off", FormatFixed(c / 5 - 40, 1) + "dB");
    case pkThreshold: return FormatFixed(c - 25, 1) + "dB";
    // Editing shows what will be stored: 5 is halved to 2.5, rounds to 2 in the default rounding
    // mode and shows "Atk x 4".
    case pkRelease: return "Atk x " + FormatFixed(2.0 * (edit ? device : n), 0);
    case pkAttack: return FormatFixed(c, 1) + "ms";
    // Typing 2.5 stores 125, and a stored 125 shows 125 / 50 = 2.50ms.
    case pkDelay: return FormatFixed(edit ? c : c / 50, 2) + "ms";
    case pkGainFine:
        if (edit)
            return OffOr(c <= -40, "Off", FormatFixed(c, 1) + "dB");
        // The display scale has five steps per decibel from -40: 1 shows -39.8dB and 200 shows
        // 0.0dB.
        return OffOr(n == 0, "Off", FormatFixed(c / 5 - 40, 1) + "dB");
    // 0 is taken by "Off", so the table is read one lower: n = 1 shows entry 0.
    case pkFreqOff: return OffOr(n == 0, "Off", std::string(FreqText(n - 1)) + "Hz");
    case pkFreqHighOff: return OffOr(n == 100, "Off", std::string(FreqText(n + 261)) + "Hz");
    case pkRatio: return std::string(RatioText(device));
    case pkDb20: return FormatFixed(c, 1) + "dB";
    case pkFreq60: return FormatFixed(c + 60, 0) + "Hz";
    case pkCountOff: return OffOr(n == 0, "OFF", FormatFixed(c, 0));
    // 60 is the centre: 75 shows +1.5, 45 shows -1.5 and 60 shows 0.0 without a sign.
    case pkBalance: return (c > 60 ? "+" : "") + FormatFixed((c - 60) / 10, 1);
    case pkFNumber: return "F" + FormatFixed(c, 0);
    default: return {};
    }
}

// Device value of a kind whose user-direction number is not the device value itself.
int32_t EditDeviceValue(int kind, double c)
{
    // These scales must stay the inverse of the display formulas in KindText, or a value would
    // read differently after a refresh.
    switch (kind) {
    case pkRelease: return RoundToInt(c / 2);
    case pkDelay: return RoundToInt(c * 50);
    case pkGainFine: return RoundToInt((c + 40) * 5);
    default: return RoundToInt(c);
    }
}

} // namespace

// Values beyond the int32_t range become its nearest end, because casting them would be undefined.
// In the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
int32_t RoundToInt(double v)
{
    // NaN fails both comparisons below and would reach the cast.
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

std::string FormatFixed(double v, int decimals)
{
    // to_chars, unlike printf, ignores the process locale (the application sets the user's).
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A small negative number can round to zero and keep its sign: -0.04 with one decimal gives
    // "-0.0", shown as "0.0".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// Steps are on the edit scale and each amounts to one device unit: 0.02 ms * 50 = 1 and 0.2 dB * 5
// = 1. Kinds with step 0 ignore the step code.
double KindStep(int kind)
{
    switch (kind) {
    case pkEqFreq: case pkEqGain: case pkEqQ: case pkShelfQ: case pkXoFreq:
    case pkGain: case pkThreshold: case pkAttack: case pkRatio:
        return 1;
    case pkRelease: return 2;
    case pkDelay: return 0.02;
    case pkGainFine: return 0.2;
    default: return 0;
    }
}

KindContext ContextForCode(int32_t code)
{
    KindContext context;
    if (!InDevImage(code))
        return context;
    context.Channel = ChannelOfCode(code);
    context.StoredValue = Model().DevParams[context.Channel][code % 256];
    const int field = DecodeParamCode(code) & 255;
    // Subtracting the field number leads back to the first slot of the same band, where its type
    // is held. Other fields keep the default type.
    if (field == EqFieldQ || field == EqFieldShelfQ)
        context.BandType = Model().ShownParams[context.Channel][code % 256 - field];
    return context;
}

KindOutcome EvaluateKind(int kind, int mode, int step, double v, const KindContext& context)
{
    KindOutcome out;
    if (kind < 0 || kind >= ParamKindCount)
        return out;
    out.Known = true;
    out.WritesImages = kind <= LastImageKind;
    const bool edit = mode == EditApply;
    if (std::isnan(v))
        v = 0;
    // Stepping before the clamp means a step past the end of the range stays at the end.
    if (edit)
        v = Stepped(v, KindStep(kind), step);

    const double c = ClampForKind(kind, edit, v, context);
    if (DeviceValueBeforeClamp(kind, edit)) {
        // The text can then differ from the device value: 25 for pkDb20 shows 20.0dB but stays 25.
        out.Value = v;
        out.DeviceValue = RoundToInt(v);
    } else {
        out.Value = c;
        out.DeviceValue = edit ? EditDeviceValue(kind, c) : RoundToInt(c);
    }
    // The stored value replaces v here, so the Q text follows the device image whatever the caller
    // passed.
    if (!edit && (kind == pkEqQ || kind == pkShelfQ))
        out.DeviceValue = context.StoredValue;
    // Keeps the text's clamp out of the device value: a release of 20 shows "Atk x 32" but stays
    // 20 in the images.
    if (!edit && (kind == pkEqGain || kind == pkThreshold || kind == pkRelease || kind == pkAttack))
        out.DeviceValue = RoundToInt(v);  // only the text is produced in this direction

    // The equaliser type is shown by selecting a list item; pkNone and pkXoType ask for neither
    // text nor item.
    if (kind == pkEqType) {
        out.SetsItemIndex = true;
        out.ItemIndex = out.DeviceValue;
    } else if (kind != pkNone && kind != pkXoType) {
        out.SetsText = true;
        out.Text = KindText(kind, edit, c, out.DeviceValue);
    }
    return out;
}
