/*
 * Translates serial settings between enum values and text through one table per setting. The enum
 * value is the index into its table, and reading searches the same table, so a text written here
 * reads back as the value it came from. Single characters have their own pair, CharText and
 * TextToChar, which falls back on a "#" code for characters outside the printed range.
 */
#include "transport/SerialConvert.h"

#include <cctype>
#include <charconv>

namespace {

// The order of each table is the mapping in both directions; moving or inserting a text changes
// which enum value it stands for.
constexpr const char* BaudTexts[] = {"Custom", "110",   "300",   "600",   "1200",   "2400",   "4800",   "9600",
                                     "14400",  "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
constexpr const char* StopTexts[] = {"1", "1.5", "2"};
constexpr const char* DataTexts[] = {"5", "6", "7", "8"};
constexpr const char* ParityTexts[] = {"None", "Odd", "Even", "Mark", "Space"};
constexpr const char* FlowTexts[] = {"Hardware", "Software", "None", "Custom"};
constexpr const char* DtrTexts[] = {"Disable", "Enable", "Handshake"};
constexpr const char* RtsTexts[] = {"Disable", "Enable", "Handshake", "Toggle"};

// The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
// Both texts must end together, so "1" does not match "1.5".
bool SameNoCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && !b[i];
}

template <typename E, size_t N>
E Lookup(const char* const (&texts)[N], const std::string& s, E fallBack)
{
    // The first match wins and its index becomes the enum value: "38400" is found at index 10 and
    // gives E(10).
    for (size_t i = 0; i < N; ++i) {
        if (SameNoCase(s, texts[i]))
            return E(i);
    }
    return fallBack;
}

} // namespace

std::string BaudRateText(TBaudRate v) { return BaudTexts[v]; }
TBaudRate TextToBaudRate(const std::string& s) { return Lookup(BaudTexts, s, br9600); }
std::string StopBitsText(TStopBits v) { return StopTexts[v]; }
TStopBits TextToStopBits(const std::string& s) { return Lookup(StopTexts, s, sbOneStopBit); }
std::string DataBitsText(TDataBits v) { return DataTexts[v]; }
TDataBits TextToDataBits(const std::string& s) { return Lookup(DataTexts, s, dbEight); }
std::string ParityText(TParityBits v) { return ParityTexts[v]; }
TParityBits TextToParity(const std::string& s) { return Lookup(ParityTexts, s, prNone); }
std::string FlowControlText(TFlowControl v) { return FlowTexts[v]; }
TFlowControl TextToFlowControl(const std::string& s) { return Lookup(FlowTexts, s, fcCustom); }
std::string DTRText(TDTRFlowControl v) { return DtrTexts[v]; }
TDTRFlowControl TextToDTR(const std::string& s) { return Lookup(DtrTexts, s, dtrDisable); }
std::string RTSText(TRTSFlowControl v) { return RtsTexts[v]; }
TRTSFlowControl TextToRTS(const std::string& s) { return Lookup(RtsTexts, s, rtsDisable); }
std::string BoolText(bool v) { return v ? "Yes" : "No"; }
bool TextToBool(const std::string& s) { return SameNoCase(s, "YES"); }

std::string CharText(uint8_t c)
{
    // A space (32) becomes "#32", while "#" itself (35) is written bare.
    if (c >= 33 && c <= 127)
        return std::string(1, char(c));
    return "#" + std::to_string(c);
}

uint8_t TextToChar(const std::string& s)
{
    if (s.empty())
        return 0;
    // A lone "#" stands for itself, which lets CharText(35) read back as 35.
    if (s[0] != '#' || s.size() == 1)
        return uint8_t(s[0]);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), value);
    // Not a number, or not a character code: the fall-back rather than a wrapped value.
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > 255)
        return 0;
    return uint8_t(value);
}

// "Custom" is not a number and would make stoi throw, so brCustom is answered before the table is
// used.
int32_t BaudRateNumber(TBaudRate v) { return v == brCustom ? 0 : std::stoi(BaudTexts[v]); }
