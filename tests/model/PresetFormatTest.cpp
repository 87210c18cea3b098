/*
 * Tests two stored forms of a device image: numbered text lines holding rows 1 to 12, and one long
 * scrambled hex text holding a byte image stamped with row 0. Most tests build an Images fixture,
 * encode it and compare the output with hand-computed values, or decode it again and compare with
 * the source cells. Rejection cases start from a valid encoding and spoil one detail, so the
 * fixture's contents and the check derived from its sum must stay in step. Expected numbers are
 * worked out here from the format's arithmetic, not read back from the encoder.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "model/PresetFormat.h"

namespace {

// A device image whose every cell is distinct, so a value in the wrong place shows.
struct Images {
    DevImage dev{};
    Images()
    {
        // Row 0 is filled too, though the line format leaves it out: dev[0][slot] is just slot,
        // and dev[3][7] is 3007.
        for (int row = 0; row < ImageRows; ++row)
            for (int slot = 0; slot < DevSlots; ++slot)
                dev[row][slot] = row * 1000 + slot;
    }
    // Sums the 840 cells that the line format carries, rows 1 to 12 and slots 0 to 69. It reads
    // dev at the time of the call, so a cell changed earlier in a test is counted. The untouched
    // fixture gives 5488980.
    int32_t FileSum() const
    {
        int32_t sum = 0;
        for (int row = 1; row <= 12; ++row)
            for (int slot = 0; slot < 70; ++slot)
                sum += dev[row][slot];
        return sum;
    }
};

// The check brings the sum up to a multiple of 256. C++ lets % return a negative remainder, so 256
// is added before the second %. For the untouched fixture the sum leaves 84, -84 + 256 gives 172,
// and a sum of 0 gives 0 rather than 256.
int ExpectedCheck(int32_t sum) { return ((-sum) % 256 + 256) % 256; }

TEST(PresetFormatTest, ScramblesLines)
{
    // 'K' ^ 0x3e ^ 0xc7 = 0xb2, 't' ^ 0x71 ^ 0xc7 = 0xc2, 'o' ^ 0xc8 ^ 0xc7 = 0x60, ' ' ^ 0x0d ^ 0xc7 = 0xea
    EXPECT_EQ(ScrambleHexLine("Kto ", PresetLineKey), "B2C260EA");
    EXPECT_EQ(ScrambleHexLine("", PresetLineKey), "");
    const std::string nine = ScrambleHexLine("AAAAAAAAA", PresetLineKey);
    // Must stop the test on failure, since substr(16, 2) throws if the result is shorter than 16
    // characters.
    ASSERT_EQ(nine.size(), 18u);
    EXPECT_EQ(nine.substr(0, 2), "B8");
    EXPECT_EQ(nine.substr(16, 2), "B8");  // the table repeats after eight characters

    // Includes a control character and a byte above 0x7f, so sign extension of char or treating
    // bytes as printable text would break the round trip.
    const std::string text = "2570 -13 \x01\xff";
    EXPECT_EQ(UnscrambleHexLine(ScrambleHexLine(text, PresetLineKey), PresetLineKey), text);
    EXPECT_EQ(UnscrambleHexLine("b2c260ea", PresetLineKey), "Kto ");
    EXPECT_EQ(UnscrambleHexLine("B2C260EA7", PresetLineKey), "Kto ");  // a lone last digit is ignored
    // A character that is not a hex digit, a blank included, fails the whole line instead of
    // returning the part before it.
    EXPECT_EQ(UnscrambleHexLine("B2G2", PresetLineKey), std::nullopt);
    EXPECT_EQ(UnscrambleHexLine("B2 C", PresetLineKey), std::nullopt);
}

TEST(PresetFormatTest, SinglePresetLines)
{
    Images images;
    // A negative value in the last cell shows that the XOR works on the signed number. It is set
    // before encoding and before FileSum, so both see it.
    images.dev[12][69] = -5;
    const auto lines = SinglePresetLines(images.dev);
    // Two header lines, 12 * 70 = 840 data lines, then the count and check lines. The indexing
    // below relies on this size.
    ASSERT_EQ(lines.size(), 844u);
    EXPECT_EQ(lines[0], "Kto 26916");   // 0x6909 ^ 0x2d
    EXPECT_EQ(lines[1], "Zafin 60");    // 17 ^ 0x2d
    EXPECT_EQ(lines[2], std::to_string(256 ^ 2) + " " + std::to_string(1000 ^ 2));
    EXPECT_EQ(lines[3], std::to_string(257 ^ 3) + " " + std::to_string(1001 ^ 3));
    EXPECT_EQ(lines[72], std::to_string(512 ^ 72) + " " + std::to_string(2000 ^ 72));
    EXPECT_EQ(lines[841], std::to_string((12 * 256 + 69) ^ 841) + " " + std::to_string(-5 ^ 841));
    EXPECT_EQ(lines[842], "Intoal: 842");
    EXPECT_EQ(lines[843], "CCCCK: " + std::to_string(ExpectedCheck(images.FileSum())));
    EXPECT_TRUE(SinglePresetHeaderValid(lines));
}

TEST(PresetFormatTest, SinglePresetRoundTrip)
{
    Images images;
    // The second argument is the index of the check line, 843 here, not the number of lines.
    const auto values = DecodePresetLines(SinglePresetLines(images.dev), 843);
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), 840u);
    // The decoded code is already free of the line index: its quotient by 256 is the row and its
    // remainder the slot.
    for (const PresetValue& v : *values)
        EXPECT_EQ(v.value, images.dev[v.code / 256][v.code % 256]) << v.code;
    EXPECT_EQ(values->front().code, 256);
    EXPECT_EQ(values->back().code, 12 * 256 + 69);
}

TEST(PresetFormatTest, SinglePresetRejections)
{
    Images images;
    const auto good = SinglePresetLines(images.dev);
    const int check = ExpectedCheck(images.FileSum());

    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool accepted;
    };
    // Copies the valid lines and replaces one, leaving good intact for the next case.
    auto with = [&](int index, std::string line) {
        auto lines = good;
        lines[index] = std::move(line);
        return lines;
    };
    // Removing a line moves later ones up, so their indexes no longer match the XOR, and the count
    // line at 841 still says 842.
    auto without = [&](int index) {
        auto lines = good;
        lines.erase(lines.begin() + index);
        return lines;
    };
    std::vector<Case> cases{
        {"as written", good, true},
        {"check as a signed remainder", with(843, "CCCCK: " + std::to_string(check - 256)), true},
        {"other words before the numbers", with(842, "Total: 842"), true},
        {"a data line removed", without(500), false},
        {"count line naming another index", with(842, "Intoal: 841"), false},
        {"check off by one", with(843, "CCCCK: " + std::to_string((check + 1) % 256)), false},
        {"check off by 256", with(843, "CCCCK: " + std::to_string(check + 256)), false},
        {"value changed", with(100, std::to_string((256 + 98) ^ 100) + " " + std::to_string(1098 ^ 100 ^ 1)), false},
        {"code in row 0", with(5, std::to_string(3 ^ 5) + " " + std::to_string(1003 ^ 5)), false},
        {"code in row 13", with(5, std::to_string((13 * 256) ^ 5) + " " + std::to_string(1003 ^ 5)), false},
        {"code at slot 70", with(5, std::to_string((256 + 70) ^ 5) + " " + std::to_string(1003 ^ 5)), false},
        {"negative code", with(5, std::to_string(-1) + " " + std::to_string(1003 ^ 5)), false},
        {"value not a number", with(5, std::to_string(259 ^ 5) + " 12x"), false},
        {"value missing", with(5, std::to_string(259 ^ 5)), false},
        {"two blanks", with(5, std::to_string(259 ^ 5) + "  " + std::to_string(1003 ^ 5)), false},
        {"number too long", with(5, std::to_string(259 ^ 5) + " 99999999999999999999"), false},
        {"empty line", with(400, ""), false},
        {"check line not a number", with(843, "CCCCK: -"), false},
        {"value with a plus sign", with(5, std::to_string(259 ^ 5) + " +" + std::to_string(1003 ^ 5)), true},
        {"check as a signed remainder after a plus and a minus",
         with(843, "CCCCK: +-" + std::to_string(256 - check)), false},
        {"check with two minus signs", with(843, "CCCCK: --" + std::to_string(256 - check)), false},
        {"overlong line", with(7, std::string(100000, '7')), false},
    };
    // "+-7" is no number, even where reading it as -7 would make the check hold.
    auto plusMinus = with(5, std::to_string(259 ^ 5) + " +-7");
    plusMinus[843] = "CCCCK: " + std::to_string(ExpectedCheck(images.FileSum() - 1003 + (-7 ^ 5)));
    cases.push_back({"a value of +-7 with a check to match", plusMinus, false});
    for (const Case& c : cases) {
        const int last = static_cast<int>(c.lines.size()) - 1;
        EXPECT_EQ(DecodePresetLines(c.lines, last).has_value(), c.accepted) << c.what;
    }
    // The check line's index must lie within the lines and leave room for the header and count
    // lines before it.
    EXPECT_FALSE(DecodePresetLines(good, 844).has_value());
    EXPECT_FALSE(DecodePresetLines(good, 0).has_value());
    EXPECT_FALSE(DecodePresetLines({}, 0).has_value());
    // A file of header, count and check lines only has no values, and holds.
    EXPECT_TRUE(DecodePresetLines({"Kto 26916", "Zafin 60", "Intoal: 2", "CCCCK: 0"}, 3).has_value());
}

TEST(PresetFormatTest, SinglePresetHeader)
{
    // Only the numbers identify the format; the words before them may differ, but a blank must
    // separate the two.
    EXPECT_TRUE(SinglePresetHeaderValid({"Abc 26916", "Def 60"}));
    EXPECT_FALSE(SinglePresetHeaderValid({"Kto 26917", "Zafin 60"}));
    EXPECT_FALSE(SinglePresetHeaderValid({"Kto 26916", "Zafin 61"}));
    EXPECT_FALSE(SinglePresetHeaderValid({"Kto 26916"}));
    EXPECT_FALSE(SinglePresetHeaderValid({"Kto26916", "Zafin 60"}));
    EXPECT_FALSE(SinglePresetHeaderValid({"Kto x", "Zafin 60"}));
    EXPECT_FALSE(SinglePresetHeaderValid({}));
}

TEST(PresetFormatTest, AllPresetsStampAndText)
{
    Images images;
    // Two different bytes in one cell reveal the byte order: high byte first, each XORed with the
    // slot number.
    images.dev[0][2] = 0x1234;
    images.dev[0][11] = 0x00ff;
    PresetBytes image{};
    // A non-zero pattern, wrapping modulo 256, makes it visible if stamping touches bytes after
    // the 24-byte header.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7);
    StampAllPresets(image, images.dev);
    EXPECT_EQ(image[0], 0x69 ^ 0x2d);
    EXPECT_EQ(image[1], 0x09 ^ 0x2d);
    EXPECT_EQ(image[2], 17 ^ 0x2d);
    EXPECT_EQ(image[3], 0xc7 ^ 0x2d);
    EXPECT_EQ(image[4], 0x12 ^ 2);
    EXPECT_EQ(image[5], 0x34 ^ 2);
    EXPECT_EQ(image[22], 0x00 ^ 11);
    EXPECT_EQ(image[23], 0xff ^ 11);
    EXPECT_EQ(image[24], static_cast<uint8_t>(24 * 7));
    // The check covers all bytes before its own two, the stamped header included, so it has to be
    // computed after stamping.
    const uint32_t sum = std::accumulate(image.begin(), image.begin() + 20599, 0u);
    const uint32_t check = ((sum % 65536) ^ 0x6909) + 1;
    EXPECT_EQ(image[20599], (check / 256) % 256);
    EXPECT_EQ(image[20600], check % 256);

    const std::string text = AllPresetsText(image);
    // Two hex digits for each of the 20601 bytes.
    ASSERT_EQ(text.size(), 41202u);
    EXPECT_EQ(text.substr(0, 8), "44243CEA");
}

TEST(PresetFormatTest, AllPresetsDecode)
{
    Images images;
    PresetBytes written{};
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<uint8_t>(i * 13 + 5);
    StampAllPresets(written, images.dev);
    const std::string text = AllPresetsText(written);
    PresetBytes previous{};
    // A recognisable filler, so the short-text cases below can tell that the previous image came
    // back unchanged.
    previous.fill(0xAA);

    const AllPresetsDecoded read = DecodeAllPresets(text, previous, images.dev);
    EXPECT_TRUE(read.validHex);
    EXPECT_TRUE(read.headerValid);
    EXPECT_TRUE(read.checkValid);
    EXPECT_EQ(read.check, read.storedCheck);
    // Decoding puts the plain device cells where the scrambled header stood, so the result differs
    // from the written image in its first 24 bytes.
    for (int slot = 0; slot < 12; ++slot) {  // the header is replaced by row 0 slots 0 to 11
        EXPECT_EQ(read.image[2 * slot], (images.dev[0][slot] >> 8) & 0xff);
        EXPECT_EQ(read.image[2 * slot + 1], images.dev[0][slot] & 0xff);
    }
    EXPECT_TRUE(std::equal(read.image.begin() + 24, read.image.end(), written.begin() + 24));

    // Lower-case digits, a lone last digit and anything past the last byte are accepted.
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(DecodeAllPresets(lower, previous, images.dev).checkValid);
    EXPECT_TRUE(DecodeAllPresets(text + "F", previous, images.dev).checkValid);
    EXPECT_TRUE(DecodeAllPresets(text + "ZZ", previous, images.dev).checkValid);

    // A text short of the whole image, by as little as one digit, is not decoded at all.
    for (const std::size_t digits : {std::size_t{0}, std::size_t{100}, text.size() - 1}) {
        const AllPresetsDecoded shortRead = DecodeAllPresets(text.substr(0, digits), previous, images.dev);
        EXPECT_FALSE(shortRead.complete) << digits;
        EXPECT_FALSE(shortRead.checkValid) << digits;
        EXPECT_EQ(shortRead.image, previous) << digits;
    }
    EXPECT_TRUE(read.complete);

    // One bad digit within the image's length clears validHex, unlike the "ZZ" after its end
    // above.
    std::string bad = text;
    bad[3000] = 'g';
    EXPECT_FALSE(DecodeAllPresets(bad, previous, images.dev).validHex);

    std::string otherProduct = text;
    // The first byte becomes 0x45 instead of 0x44. The digits are still hex, so only the header
    // test can tell, and the two flags must be separate.
    otherProduct[1] = '5';
    const AllPresetsDecoded other = DecodeAllPresets(otherProduct, previous, images.dev);
    EXPECT_TRUE(other.validHex);
    EXPECT_FALSE(other.headerValid);
}

TEST(PresetFormatTest, AllPresetsCheckOf65536)
{
    // A byte sum whose check value is 65536 is stored as 0 and must still be accepted.
    Images images;
    PresetBytes image{};
    // The first stamp fixes the header bytes so that their sum is known before the rest is filled.
    StampAllPresets(image, images.dev);
    const uint32_t header = std::accumulate(image.begin(), image.begin() + 24, 0u);
    uint32_t rest = 0x96f6 - header;  // (0x96f6 ^ 0x6909) + 1 = 65536
    // Spreads the missing sum over the body in bytes of at most 255. The header sums to 463,
    // leaving 38183: 149 bytes of 255 and one of 188, far short of the check bytes at the end.
    for (int i = 24; rest > 0; ++i) {
        image[i] = static_cast<uint8_t>(std::min<uint32_t>(rest, 255));
        rest -= image[i];
    }
    // Stamping again writes the check for the filled body. The header comes out the same because
    // dev has not changed, so the sum aimed for still holds.
    StampAllPresets(image, images.dev);
    // The check is returned before reduction to 16 bits, so comparing it directly with the stored
    // 0 would fail.
    ASSERT_EQ(AllPresetsCheck(image), 65536u);
    EXPECT_EQ(image[20599], 0);
    EXPECT_EQ(image[20600], 0);
    EXPECT_TRUE(DecodeAllPresets(AllPresetsText(image), PresetBytes{}, images.dev).checkValid);
}

TEST(PresetFormatTest, SplitsFileLines)
{
    using Lines = std::vector<std::string>;
    // CR LF, LF and CR each end one line. A terminator at the end of the text adds no empty line
    // after it, while an empty line between two terminators is kept, so "\n" is one empty line and
    // "" is none.
    EXPECT_EQ(SplitFileLines(""), Lines{});
    EXPECT_EQ(SplitFileLines("a"), Lines{"a"});
    EXPECT_EQ(SplitFileLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(SplitFileLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitFileLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitFileLines("\n"), Lines{""});
}

} // namespace
