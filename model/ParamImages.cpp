/*
 * Keeps the one ParamModel and the rules that find a cell in it from a parameter code. Division by
 * 256 gives the row and the remainder gives the slot; the bound checks and the band decoder build
 * on that split. Start values go into the device image first, then the band reset writes both
 * images, and the refresh hook runs last. ResolveQSlot reads the shown image, so its answer
 * follows the band type stored there at that moment.
 */
#include "model/ParamImages.h"

#include <memory>

#include "model/ModelHooks.h"

namespace {
std::unique_ptr<ParamModel>& Instance()
{
    static auto instance = std::make_unique<ParamModel>();
    return instance;
}

// "#0...0" with the given number of digits; a negative value keeps its sign in front.
std::string Padded(int32_t value, std::size_t digits)
{
    // Widened first, because negating the smallest int32_t would overflow. Padded(-5, 4) gives
    // "-0005".
    const int64_t wide = value;
    std::string text = std::to_string(wide < 0 ? -wide : wide);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), '0');
    return wide < 0 ? "-" + text : text;
}

bool IsBandRow(int row) { return row >= 1 && row <= LastChannel && BandCount[row] > 0; }
} // namespace

ParamModel& Model() { return *Instance(); }

// Replaces the whole object, so a reference taken from Model() before the reset must not be used
// after it.
void ResetModel() { Instance() = std::make_unique<ParamModel>(); }

bool InDevImage(ParamCode code)
{
    // The sign test is needed because division truncates toward zero: -1 / 256 is 0 and -1 % 256
    // is -1, which would pass both upper bounds.
    return code >= 0 && code / 256 < ImageRows && code % 256 < DevSlots;
}

bool InShownImage(ParamCode code)
{
    return code >= 0 && code / 256 < ImageRows && code % 256 < ShownSlots;
}

int32_t StoredValue(ParamCode code)
{
    return InShownImage(code) ? Model().ShownParams[code / 256][code % 256] : 0;
}

int ChannelOfCode(ParamCode code) { return code / 256; }

int DecodeParamCode(ParamCode code)
{
    const int ch = code / 256;
    const int slot = code % 256;
    if (code < 0 || ch < 1 || ch >= ImageRows)
        return NoField;
    const int base = EQBaseSlot[ch];
    if (slot >= base) {
        // Slots past the last band are no band field (they would otherwise read as band 9 and up).
        if (slot >= base + EqFieldsPerBand * BandCount[ch])
            return NoField;
        // Slot 37 of a channel row lies 13 past base 24, so it is field 3 of band 2 and the result
        // is 515.
        return (slot - base) % EqFieldsPerBand + 256 * ((slot - base) / EqFieldsPerBand);
    }
    if (ch < FirstOutputChannel)
        return NoField;
    if (slot >= base - 8 && slot <= base - 6)
        return 256 * HighPassBand;
    if (slot >= base - 5 && slot <= base - 3)
        return 256 * LowPassBand;
    return NoField;
}

ParamCode ResolveQSlot(ParamCode code)
{
    const int field = DecodeParamCode(code) & 255;
    if (field != EqFieldQ && field != EqFieldShelfQ)
        return code;
    // Taking the field off the code leads to the band's slot 0, its type. Code 293 (row 1, slot
    // 37) has its type at 290; type 1 there gives 294.
    const ParamCode typeCode = code - field;
    const int32_t type = Model().ShownParams[typeCode / 256][typeCode % 256];
    return typeCode + (type == 0 || type == 3 ? EqFieldQ : EqFieldShelfQ);
}

void CopyDeviceParams()
{
    ParamModel& m = Model();
    for (int row = 0; row <= LastChannel; ++row)
        for (int slot = 0; slot < SlotsPerChannel[row]; ++slot)
            m.ShownParams[row][slot] = m.DevParams[row][slot];
}

void ResetEqBandValues(int channel)
{
    ParamModel& m = Model();
    for (int row = 0; row <= LastChannel; ++row) {
        if ((channel != row && channel != AllChannels) || !IsBandRow(row))
            continue;
        for (int band = 0; band < BandCount[row]; ++band) {
            const int values[EqFieldsPerBand] = {0, DefaultEqFreq(band), DefaultEqGain, DefaultEqQ,
                                                 DefaultEqShelfQ};
            for (int field = 0; field < EqFieldsPerBand; ++field) {
                const int slot = EQBaseSlot[row] + EqFieldsPerBand * band + field;
                m.DevParams[row][slot] = values[field];
                m.ShownParams[row][slot] = values[field];
            }
        }
    }
}

void SetStartValues()
{
    ParamModel& m = Model();
    for (int row = 0; row <= LastChannel; ++row) {
        for (int slot = 0; slot < SlotsPerChannel[row]; ++slot) {
            m.DevParams[row][slot] = 1;
            // By slot 20 the fill has already passed slot 17, so neither crossover frequency is
            // overwritten with 1 again.
            if (row >= FirstOutputChannel && slot == OutLowPassFreq) {
                m.DevParams[row][OutHighPassFreq] = StartHighPassFreq;
                m.DevParams[row][OutLowPassFreq] = StartLowPassFreq;
            }
        }
    }
    m.DevParams[0][SysIoConfig] = IoConfig4x8;
    m.DevParams[0][SysSlot7] = 0;
    m.DevParams[0][SysSlot38] = StartSlot38;
    m.DevParams[0][SysSecurityLock] = 0;
    for (std::size_t k = 0; k < DefaultOutputNames.size(); ++k)
        m.PresetNames[OutputNameEntry + k] = DefaultOutputNames[k];
    // Must follow the fill, which left 1 in the band slots too.
    ResetEqBandValues(AllChannels);
    if (ModelHook().RefreshFromParams)
        ModelHook().RefreshFromParams(AllChannels);
}

std::string FormatDeviceIdText(int32_t high, int32_t low) { return Padded(high, 4) + Padded(low, 4); }

std::string FormatVersionText(int32_t major, int32_t minor)
{
    return "Version：v" + Padded(major % 256, 1) + "." + Padded(minor % 256, 1);
}

std::string FormatPasswordText(int32_t high, int32_t low) { return Padded(high, 4) + Padded(low % 100, 2); }
