/*
 * Loads a channel's shown parameters into one shared state object, turning table indexes into Hz
 * and Q and stored gains into dB. LoadChannelFilters does the work; the charts then read the
 * arrays through CurveArrays(). ResetCurveArrays replaces the whole object, so a reference taken
 * before it must not be used after it.
 */
#include "graphs/CurveArrays.h"

#include <algorithm>
#include <memory>

#include "graphs/FilterCurves.h"
#include "model/ValueTables.h"

namespace {

std::unique_ptr<CurveArrayState>& Instance()
{
    static auto state = std::make_unique<CurveArrayState>();
    return state;
}

ui::TControl* Bound(int channel, int slot)
{
    const auto& find = CurveArrays().PrimaryControl;
    return find ? find(MakeParamCode(channel, slot)) : nullptr;
}

// The frequency of a shown index; an index above the table is written back as the last one.
float LoadFreq(int32_t& shown)
{
    if (shown > FreqIndexMax)
        shown = FreqIndexMax;
    return float(TableNumber(FreqTable[size_t(std::clamp(shown, 0, FreqIndexMax))]));
}

float QNumber(int32_t index)
{
    return float(TableNumber(QTable[size_t(std::clamp(index, 0, QIndexMax))]));
}

// A crossover type no type box offers is drawn as "OFF".
int32_t XoverCode(int32_t stored, int32_t group)
{
    // Type 4 in group 200 gives 204; a stored 9 is out of range and gives 200.
    return group + (stored >= 0 && stored < XoverTypeCount ? stored : xoOff);
}

} // namespace

CurveArrayState& CurveArrays() { return *Instance(); }
void ResetCurveArrays() { Instance() = std::make_unique<CurveArrayState>(); }

// Five slots per band: with base 10, field 3 of band 2 is slot 23.
int BandFieldIndex(int base, int band, int field) { return base + 5 * band + field; }

int LoadChannelFilters(int channel, int mode)
{
    if (channel <= 0 || channel > LastChannel)
        return 0;
    CurveArrayState& a = CurveArrays();
    int32_t* s = Model().ShownParams[channel];
    if (mode == 0) {
        const int base = EQBaseSlot[size_t(channel)];
        for (int b = 0; b <= 8; ++b) {
            auto slot = [&](int field) { return BandFieldIndex(base, b, field); };
            a.BandType[b] = s[slot(EqFieldType)];
            a.BandFreq[b] = LoadFreq(s[slot(EqFieldFreq)]);
            // Gain is stored in tenths of a dB above -30: 300 gives 0 dB and 450 gives +15 dB.
            a.BandGain[b] = float(s[slot(EqFieldGain)] / 10.0 - 30);
            // Types 0 and 10, peaking and bypassed peaking, take the plain Q slot; other types
            // take the shelf slot.
            a.BandQ[b] = QNumber(a.BandType[b] % 10 == 0 ? s[slot(EqFieldQ)] : s[slot(EqFieldShelfQ)]);
            a.BandFreqControls[size_t(b)] = Bound(channel, slot(EqFieldFreq));
            a.BandGainControls[size_t(b)] = Bound(channel, slot(EqFieldGain));
        }
        return 8;
    }
    if (channel < FirstOutputChannel)
        return 0;
    // Output o owns entries 2o and 2o + 1, so o = 2 fills 4 and 5.
    const int o = channel - FirstOutputChannel;
    a.XoType[2 * o] = XoverCode(s[OutHighPassType], ftXoHighPass);
    a.XoFreq[2 * o] = LoadFreq(s[OutHighPassFreq]);
    a.XoFreqControls[size_t(2 * o)] = Bound(channel, OutHighPassFreq);
    a.XoType[2 * o + 1] = XoverCode(s[OutLowPassType], ftXoLowPass);
    a.XoFreq[2 * o + 1] = LoadFreq(s[OutLowPassFreq]);
    a.XoFreqControls[size_t(2 * o + 1)] = Bound(channel, OutLowPassFreq);
    return 200;
}
