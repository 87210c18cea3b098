#pragma once
// The processor's parameter set as the program holds it: the device image, the shown image and the
// model state several units share. Touched by the window thread only.
#include <array>
#include <cstdint>
#include <string>

constexpr int LastChannel = 12;         // rows 0 .. LastChannel are used
constexpr int FirstOutputChannel = 5;   // rows 5 and up are outputs
constexpr int AllChannels = 20;         // a channel argument of 20 means every channel
constexpr int ImageRows = 16;
constexpr int DevSlots = 113;
constexpr int ShownSlots = 86;
constexpr int PresetNameCount = 17;
constexpr int PresetImageSize = 20601;

// Parameter code: channel * 256 + slot.
using ParamCode = int32_t;
constexpr ParamCode MakeParamCode(int channel, int slot) { return channel * 256 + slot; }

// Per-row tables, indexed by channel (rows 13 to 15 exist but are never used).
inline constexpr std::array<int, ImageRows> SlotsPerChannel{53, 69, 69, 69, 69, 69, 69, 69,
                                                            69, 69, 69, 69, 69, 69, 69, 69};
inline constexpr std::array<int, ImageRows> EQBaseSlot{41, 24, 24, 24, 24, 24, 24, 24,
                                                       24, 24, 24, 24, 24, 24, 24, 24};
inline constexpr std::array<int, ImageRows> BandCount{0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr int ReadBackSlotLimit = 84;   // a read-back reply stores only into slots below this
constexpr int ChannelFileSlots = 70;    // slots 0 to 69 of a channel row: read by the read-all, kept in files

// Slots of row 0 (system).
constexpr int SysDeviceIdHigh = 2;
constexpr int SysDeviceIdLow = 3;
constexpr int SysVersionMajor = 4;
constexpr int SysVersionMinor = 6;
constexpr int SysSlot7 = 7;
constexpr int SysPresetSize = 11;
constexpr int SysPresetNumber = 13;
constexpr int SysLoadPreset = 14;
constexpr int SysIoConfig = 15;
constexpr int SysOutputTone = 26;
constexpr int SysFactoryRestore = 32;
constexpr int SysSecurityLock = 34;
constexpr int SysPasswordHigh = 35;     // password div 100
constexpr int SysPasswordLow = 36;      // password mod 100
constexpr int SysSlot38 = 38;
constexpr int SysDeviceIndex = 40;

// IoConfig values: inputs x outputs.
constexpr int IoConfig2x4 = 0;
constexpr int IoConfig2x6 = 1;
constexpr int IoConfig3x6 = 2;
constexpr int IoConfig4x8 = 3;

// Slots of an input row (channels 1 to 4).
constexpr int InMute = 2;
constexpr int InPhase = 3;
constexpr int InDelay = 4;              // 0.02 ms units, 0 to 5000
constexpr int InGain = 5;

// Slots of an output row (channels 5 to 12).
constexpr int OutRouteA = 2;            // 2 + i: routed from input i (0 to 3)
constexpr int OutMute = 6;
constexpr int OutPhase = 7;
constexpr int OutDelay = 8;             // 0.02 ms units, 0 to 1000
constexpr int OutGain = 9;
constexpr int OutLimiterOn = 11;
constexpr int OutLimiterAttack = 12;
constexpr int OutLimiterRelease = 13;
constexpr int OutLimiterThreshold = 14;
constexpr int OutLimiterRatio = 15;
constexpr int OutHighPassType = 16;
constexpr int OutHighPassFreq = 17;
constexpr int OutLowPassType = 19;
constexpr int OutLowPassFreq = 20;

// Equaliser slots of a channel row: the whole-channel bypass and nine bands of five fields.
constexpr int EqBypassSlot = 23;
constexpr int EqFieldsPerBand = 5;
constexpr int EqFieldType = 0;          // 0 peaking, 1 low shelf, 2 high shelf; +10 while bypassed
constexpr int EqFieldFreq = 1;          // FreqTable index
constexpr int EqFieldGain = 2;          // (dB + 30) * 10
constexpr int EqFieldQ = 3;             // QTable index of a peaking band
constexpr int EqFieldShelfQ = 4;        // QTable index of a shelving band
constexpr int EqBypassOffset = 10;
constexpr int NoField = 255;
constexpr int HighPassBand = 9;
constexpr int LowPassBand = 10;
constexpr int EqSlot(int band, int field) { return 24 + EqFieldsPerBand * band + field; }

// Start values.
constexpr int StartHighPassFreq = 20;   // 28.9 Hz
constexpr int StartLowPassFreq = 361;   // 20600.0 Hz
constexpr int StartSlot38 = 6;
inline constexpr std::array<const char*, 4> DefaultOutputNames{
    " Out-1   Out-2  ", " Out-3   Out-4  ", " Out-5   Out-6  ", " Out-7   Out-8  "};
constexpr int OutputNameEntry = 10;     // PresetNames 10 to 13 hold the output names

// Band defaults of the equaliser reset.
constexpr int DefaultEqFreq(int band) { return 40 * band + 5; }
constexpr int DefaultEqGain = 300;      // 0 dB
constexpr int DefaultEqQ = 32;          // "1.50"
constexpr int DefaultEqShelfQ = 19;     // "0.71"

struct ParamModel {
    int32_t DevParams[ImageRows][DevSlots]{};
    int32_t ShownParams[ImageRows][ShownSlots]{};
    std::array<std::string, PresetNameCount> PresetNames;  // bytes as sent to / read from the processor
    std::array<uint8_t, PresetImageSize> PresetImage{};
    std::string SysPassword;
    bool EQAllPassFlags[ImageRows]{};
    int32_t LastChangedCode = 0;
    int32_t LastChangedValue = 0;
    int32_t LastDrawnCode = 0;
    int32_t LastDrawnValue = 0;
    int32_t SelectedEqChannel = 5;
    int32_t LastShownChannel = 0;
    int32_t DeviceIndex = 0;
    std::string VersionText;
    std::string DeviceIdText;
    uint8_t RefreshBusy = 0;
    int32_t SuppressChange = 0;
    std::string LastEditText;
};

// The one instance. Tests put a fresh one in place with ResetModel().
ParamModel& Model();
void ResetModel();

// Whether a code names a cell of the device image (rows 0 to 15, slots 0 to 112) or of the shown
// image (slots 0 to 85). Codes from the processor, files or controls are checked with these first.
bool InDevImage(ParamCode code);
bool InShownImage(ParamCode code);

// The value stored at a code of the shown image (0 outside it).
int32_t StoredValue(ParamCode code);

int ChannelOfCode(ParamCode code);

// Equaliser band and field of a code: field + 256 * band; field 255 (band 0) when the code is no
// band field. Bands 0 to 8 are equaliser bands, 9 the high-pass and 10 the low-pass filter.
int DecodeParamCode(ParamCode code);

// The Q slot a band's Q control stands for: the peaking Q (field 3) for a band of type 0 or 3, the
// shelf Q (field 4) otherwise. Codes of other fields come back unchanged.
ParamCode ResolveQSlot(ParamCode code);

// Shown image := device image, for the slots each row binds.
void CopyDeviceParams();

// The start values of the device image and the output names, then the band reset of all channels.
void SetStartValues();

// Band defaults into both images, for channel 1 to 12 or 20 for all.
void ResetEqBandValues(int channel);

// Texts formed from row 0: "#0000" of slot 2 and of slot 3; "Version：v" major "." minor;
// "#0000" of slot 35 and "#00" of (slot 36 mod 100).
std::string FormatDeviceIdText(int32_t high, int32_t low);
std::string FormatVersionText(int32_t major, int32_t minor);
std::string FormatPasswordText(int32_t high, int32_t low);
