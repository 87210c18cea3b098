#pragma once
// The two preset file formats, to and from text, without files or dialogs: the single-preset file
// (scrambled text lines holding every channel parameter) and the all-presets file (the preset
// memory as one line of hex digits).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ParamImages.h"

constexpr uint8_t PresetNumberMask = 0x2D;
inline constexpr std::array<uint8_t, 8> PresetLineTable{0x3e, 0x71, 0xc8, 0x0d, 0x5a, 0xe6, 0x27, 0x9b};
constexpr uint8_t PresetLineKey = 0xC7;
constexpr int PresetProductId = 0x6909;
constexpr int PresetBrandByte = 17;
constexpr int PresetAddressBase = 0xC7;

constexpr int SinglePresetLineCount = 844;  // header, brand, 840 data lines, count line, check line
constexpr int PresetHeaderBytes = 24;
constexpr int PresetCheckOffset = PresetImageSize - 2;  // bytes 20599 and 20600

using DevImage = int32_t[ImageRows][DevSlots];
using PresetBytes = std::array<uint8_t, PresetImageSize>;

// Each character XOR the line table XOR the key, as two upper-case hex digits.
std::string ScrambleHexLine(std::string_view text, uint8_t key);
// The reverse, over (length div 2) pairs; nothing when a pair is not hexadecimal.
std::optional<std::string> UnscrambleHexLine(std::string_view line, uint8_t key);

// The 844 lines of a single-preset file before scrambling.
std::vector<std::string> SinglePresetLines(const DevImage& dev);

// Whether lines 0 and 1 name the product and the brand.
bool SinglePresetHeaderValid(const std::vector<std::string>& lines);

struct PresetValue {
    ParamCode code;
    int32_t value;
};
// The data lines 2 to last - 2 when the count line (last - 1) and the check line (last) hold and
// every line is well formed with a code of rows 1 to 12, slots 0 to 69; nothing otherwise.
std::optional<std::vector<PresetValue>> DecodePresetLines(const std::vector<std::string>& lines, int last);

// The check value of the single-preset file: (- sum) mod 256, as 0 to 255.
int SinglePresetCheck(int32_t sum);

// Sets the header bytes (identity and row 0 slots 2 to 11 of the device image) and the check
// value of a preset-memory image about to be written to a file.
void StampAllPresets(PresetBytes& image, const DevImage& dev);

// The check value C over bytes 0 to 20598: ((sum mod 65536) XOR 0x6909) + 1.
uint32_t AllPresetsCheck(const PresetBytes& image);

// All bytes as upper-case hex digits without separators.
std::string AllPresetsText(const PresetBytes& image);

struct AllPresetsDecoded {
    bool complete = false;      // the text holds the whole image (nothing else is decoded otherwise)
    bool validHex = false;
    bool headerValid = false;   // product id, brand byte and address base match
    uint32_t check = 0;         // C computed over the bytes as read
    uint32_t storedCheck = 0;   // bytes 20599 and 20600
    bool checkValid = false;    // the stored check is C (modulo 65536: C can be 65536)
    PresetBytes image{};        // the decoded image, header bytes replaced by row 0 slots 0 to 11
};
// Decodes the hex text over a copy of 'image' (20601 bytes from byte 0 on; digits beyond them are
// not read).
AllPresetsDecoded DecodeAllPresets(std::string_view text, const PresetBytes& image, const DevImage& dev);

// The lines of a text file: breaks at CR, LF or CR LF; a final break gives no empty line.
std::vector<std::string> SplitFileLines(std::string_view text);
