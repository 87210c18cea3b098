/*
 * Converts presets between the images in memory and the text of the two preset files, without
 * touching the model or the disk itself. A single preset becomes numbered lines whose code and
 * value are masked with the line's own index, closed by a count and a check; each line is then
 * scrambled. Loading splits the text, unscrambles it, tests the header and only then decodes the
 * values. The all-presets file is one run of hex digits, stamped with a header and a check before
 * saving. Decoders return their results, so the caller decides when an image changes.
 */
#include "model/PresetFormat.h"

#include <algorithm>
#include <charconv>

namespace {

// The system row 0 is neither written to a single-preset file nor accepted from one.
constexpr int ChannelRowsFirst = 1;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte of the hex pair at 'at', or -1 when it is not hexadecimal.
int HexPair(std::string_view text, std::size_t at)
{
    // Reads two characters unchecked, so callers must keep 'at' + 1 inside the text; they do so by
    // looping over half its length.
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

void AppendHex(std::string& text, uint8_t b)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    text += digits[b >> 4];
    text += digits[b & 15];
}

// A decimal 32-bit integer: one optional sign, then digits and nothing else.
std::optional<int32_t> ParseInt(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus sign but no plus, so the plus is removed by hand; without this
        // test "+-5" would then pass as -5.
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number outside 32 bits sets the error, and trailing characters leave 'end' short of the
    // text's end; both are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Field 'index' of a line split at single blanks, as a number.
std::optional<int32_t> NumberField(std::string_view line, int index)
{
    for (int i = 0; i < index; ++i) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            return std::nullopt;
        line.remove_prefix(blank + 1);
    }
    // Without a further blank the rest of the line is the field. Two blanks in a row enclose an
    // empty field, which ParseInt refuses.
    return ParseInt(line.substr(0, line.find(' ')));
}

bool IsFileCode(int32_t code)
{
    // ApplyPresetLines indexes DevParams with these codes without a check of its own, so this
    // bound must hold for each value returned. The largest code accepted is 12 * 256 + 69 = 3141.
    const int32_t row = code / 256;
    return code >= 0 && row >= ChannelRowsFirst && row <= LastChannel && code % 256 < ChannelFileSlots;
}

// The file's check field matches when it is the check value modulo 256 (as 0 to 255, or as the
// remainder of a signed division, -255 to 0).
bool CheckMatches(int32_t field, int32_t sum)
{
    // For a sum of 300 the check is 212, and 212 - 256 = -44 is accepted as well.
    const int expected = SinglePresetCheck(sum);
    return field == expected || field == expected - 256;
}

// Sums are kept unsigned because signed overflow would be undefined.
int32_t Wrapped(uint32_t value) { return static_cast<int32_t>(value); }

} // namespace

std::string ScrambleHexLine(std::string_view text, uint8_t key)
{
    std::string line;
    line.reserve(text.size() * 2);
    // The table position restarts with each line, so lines can be decoded independently. XOR
    // undoes itself, which is why UnscrambleHexLine applies the same table and key.
    for (std::size_t i = 0; i < text.size(); ++i)
        AppendHex(line, static_cast<uint8_t>(static_cast<uint8_t>(text[i]) ^ PresetLineTable[i % 8] ^ key));
    return line;
}

std::optional<std::string> UnscrambleHexLine(std::string_view line, uint8_t key)
{
    std::string text;
    text.reserve(line.size() / 2);
    // An odd last character is ignored, and an empty line gives an empty text, not a failure.
    for (std::size_t i = 0; i < line.size() / 2; ++i) {
        const int b = HexPair(line, 2 * i);
        if (b < 0)
            return std::nullopt;
        text += static_cast<char>(b ^ PresetLineTable[i % 8] ^ key);
    }
    return text;
}

int SinglePresetCheck(int32_t sum) { return static_cast<int>((0u - static_cast<uint32_t>(sum)) & 0xFF); }

std::vector<std::string> SinglePresetLines(const DevImage& dev)
{
    std::vector<std::string> lines;
    lines.reserve(SinglePresetLineCount);
    lines.push_back("Kto " + std::to_string(PresetProductId ^ PresetNumberMask));
    lines.push_back("Zafin " + std::to_string(PresetBrandByte ^ PresetNumberMask));
    uint32_t sum = 0;
    for (int row = ChannelRowsFirst; row <= LastChannel; ++row) {
        for (int slot = 0; slot < ChannelFileSlots; ++slot) {
            // The index this line will have in the file is its mask, so a line moved elsewhere
            // decodes to other numbers. The first value line has index 2: code 256 with value 1 is
            // written as "258 3".
            const int32_t c = static_cast<int32_t>(lines.size());
            const int32_t value = dev[row][slot];
            lines.push_back(std::to_string(MakeParamCode(row, slot) ^ c) + " " + std::to_string(value ^ c));
            sum += static_cast<uint32_t>(value);
        }
    }
    // The count is taken before this line is added: 2 header lines and 12 * 70 values give 842,
    // which is also this line's index.
    lines.push_back("Intoal: " + std::to_string(lines.size()));
    lines.push_back("CCCCK: " + std::to_string(SinglePresetCheck(Wrapped(sum))));
    return lines;
}

bool SinglePresetHeaderValid(const std::vector<std::string>& lines)
{
    if (lines.size() < 2)
        return false;
    // Only the numbers are compared; the words in front of them are not.
    const auto product = NumberField(lines[0], 1);
    const auto brand = NumberField(lines[1], 1);
    return product && brand && (*product ^ PresetNumberMask) == PresetProductId &&
           (*brand ^ PresetNumberMask) == PresetBrandByte;
}

std::optional<std::vector<PresetValue>> DecodePresetLines(const std::vector<std::string>& lines, int last)
{
    // The count line stands at last - 1, so 'last' must be at least 1 and inside the vector.
    if (last < 1 || last >= static_cast<int>(lines.size()))
        return std::nullopt;
    const auto count = NumberField(lines[last - 1], 1);
    if (!count || *count != last - 1)
        return std::nullopt;
    std::vector<PresetValue> values;
    uint32_t sum = 0;
    for (int i = 2; i <= last - 2; ++i) {
        const auto code = NumberField(lines[i], 0);
        const auto value = NumberField(lines[i], 1);
        // The code is unmasked before it is tested, as the raw number says nothing about the cell.
        if (!code || !value || !IsFileCode(*code ^ i))
            return std::nullopt;
        values.push_back({*code ^ i, *value ^ i});
        sum += static_cast<uint32_t>(*value ^ i);
    }
    const auto check = NumberField(lines[last], 1);
    if (!check || !CheckMatches(*check, Wrapped(sum)))
        return std::nullopt;
    return values;
}

uint32_t AllPresetsCheck(const PresetBytes& image)
{
    uint32_t sum = 0;
    for (int i = 0; i < PresetCheckOffset; ++i)
        sum += image[i];
    // The sum stops before PresetCheckOffset, so storing the check does not change it.
    return ((sum % 65536) ^ PresetProductId) + 1;
}

void StampAllPresets(PresetBytes& image, const DevImage& dev)
{
    image[0] = static_cast<uint8_t>((PresetProductId >> 8) ^ PresetNumberMask);
    image[1] = static_cast<uint8_t>((PresetProductId & 0xFF) ^ PresetNumberMask);
    image[2] = static_cast<uint8_t>(PresetBrandByte ^ PresetNumberMask);
    image[3] = static_cast<uint8_t>(PresetAddressBase ^ PresetNumberMask);
    for (int slot = 2; slot <= 11; ++slot) {
        const int32_t value = dev[0][slot];
        // Bytes 4 to 23 take the low 16 bits of slots 2 to 11, high byte first, each masked with
        // the slot number. Value 300 in slot 5 puts 4 into byte 10 and 41 into byte 11.
        image[2 * slot] = static_cast<uint8_t>(((value >> 8) & 0xFF) ^ slot);
        image[2 * slot + 1] = static_cast<uint8_t>((value & 0xFF) ^ slot);
    }
    // Comes last because the stamped bytes count in the sum.
    const uint32_t check = AllPresetsCheck(image);
    image[PresetCheckOffset] = static_cast<uint8_t>((check >> 8) & 0xFF);
    image[PresetCheckOffset + 1] = static_cast<uint8_t>(check & 0xFF);
}

std::string AllPresetsText(const PresetBytes& image)
{
    std::string text;
    text.reserve(2 * image.size());
    for (const uint8_t b : image)
        AppendHex(text, b);
    return text;
}

AllPresetsDecoded DecodeAllPresets(std::string_view text, const PresetBytes& image, const DevImage& dev)
{
    AllPresetsDecoded out;
    out.image = image;
    // Enough digits here keep each HexPair below in range; text beyond the image is ignored.
    out.complete = text.size() / 2 >= PresetImageSize;
    if (!out.complete)
        return out;
    const std::size_t count = PresetImageSize;
    for (std::size_t i = 0; i < count; ++i) {
        const int b = HexPair(text, 2 * i);
        if (b < 0)
            return out;
        out.image[i] = static_cast<uint8_t>(b);
    }
    out.validHex = true;
    // Check and header must be evaluated on the bytes as read, before the loop below replaces the
    // header with this device's own row 0 values, unmasked.
    out.check = AllPresetsCheck(out.image);
    const int product = (out.image[0] ^ PresetNumberMask) * 256 + (out.image[1] ^ PresetNumberMask);
    out.headerValid = product == PresetProductId && (out.image[2] ^ PresetNumberMask) == PresetBrandByte &&
                      (out.image[3] ^ PresetNumberMask) == PresetAddressBase;
    for (int slot = 0; slot < PresetHeaderBytes / 2; ++slot) {
        out.image[2 * slot] = static_cast<uint8_t>((dev[0][slot] >> 8) & 0xFF);
        out.image[2 * slot + 1] = static_cast<uint8_t>(dev[0][slot] & 0xFF);
    }
    out.storedCheck = out.image[PresetCheckOffset] * 256u + out.image[PresetCheckOffset + 1];
    // The 1 added in AllPresetsCheck can carry past 16 bits, while the file stores two bytes, so
    // only the low 16 bits are compared.
    out.checkValid = out.storedCheck == out.check % 65536;
    return out;
}

std::vector<std::string> SplitFileLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one break; taken as two it would add an empty line and shift the line
        // indexes the masks depend on.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A break at the very end adds no empty line, so the check line stays last, where
    // LoadSinglePreset expects it.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}
