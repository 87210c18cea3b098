#pragma once
// The 28 value kinds: how a typed, stepped or stored value of a parameter control becomes a device
// value and a text. Pure rules; the engine applies the outcome to the control and the images.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum ParamKind : int {
    pkNone, pkEqType, pkEqFreq, pkEqGain, pkEqQ, pkShelfQ, pkXoFreq, pkXoType,
    pkPercent, pkTime500, pkTime200, pkLevel100, pkTimeStep, pkGain, pkLevelOff, pkThreshold,
    pkRelease, pkAttack, pkDelay, pkGainFine, pkFreqOff, pkFreqHighOff, pkRatio, pkDb20,
    pkFreq60, pkCountOff, pkBalance, pkFNumber,
};
constexpr int ParamKindCount = 28;
constexpr int LastImageKind = pkXoType;  // kinds 0 to 7 also write the device value into both images

// Value modes: a user change (stepped, clamped, stored, sent) or a stored value shown only.
constexpr int EditApply = 0;
constexpr int DisplayApply = 1;
// Step codes, carried by the step buttons in their Tag.
constexpr int StepNone = 0;
constexpr int StepUp = 1;
constexpr int StepDown = 11;

inline constexpr std::array<std::string_view, 9> XoverType{
    "OFF", "12dB Besell ", "12dB Butterworth", "12dB Link Riley", "24dB Besell ",
    "24dB Butterworth", "24dB Link Riley", "36dB Link Riley", "48dB Link Riley",
};
inline constexpr std::array<std::string_view, 3> EqTypeNames{"PEQ", "LSEQ", "HSEQ"};

// What a kind's rule needs to know about the parameter besides the value.
struct KindContext {
    int Channel = 0;         // the delay's range depends on input or output
    int BandType = 0;        // band type of the equaliser band (the Q range depends on it)
    int32_t StoredValue = 0; // device image value at the code (Q kinds, display direction)
};

// The context of a parameter code, read from the images; a code outside them gives zeros.
KindContext ContextForCode(int32_t code);

struct KindOutcome {
    bool Known = false;          // kind 0 to 27; any other number leaves the control alone
    bool SetsText = false;       // the edit's text becomes Text
    std::string Text;
    bool SetsItemIndex = false;  // the box selects ItemIndex (kind 1)
    int ItemIndex = 0;
    double Value = 0;            // v after step and clamp (what a twin fader shows, rounded)
    int32_t DeviceValue = 0;     // what is stored and sent
    bool WritesImages = false;   // kinds 0 to 7
};

// Step of a kind (0 when it names none).
double KindStep(int kind);

// Applies the rule of a kind to v: step (user direction only), clamp, text and device value.
KindOutcome EvaluateKind(int kind, int mode, int step, double v, const KindContext& context);

// Half-to-even rounding to a 32-bit integer, saturating; NaN gives 0.
int32_t RoundToInt(double v);

// Fixed-point text of v with the given decimals ("#0", "#0.0", "#0.00"); never "-0.0".
std::string FormatFixed(double v, int decimals);
