/*
 * Checks the fixed text tables for frequency, Q and ratio, and the functions built on them.
 * Lookups by index must clamp, and lookups by value must find the nearest entry, which depends on
 * the tables rising without a break. Kinds without a table are converted by formula or handed back
 * unchanged. The formatting of bytes as hex text is tested at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/ValueKinds.h"
#include "model/ValueTables.h"

namespace {

// Compares numbers, not texts, because as text "100" would sort before "26". The comparison is
// strict, so a repeated entry fails as well.
template <std::size_t N>
void ExpectRising(const std::array<std::string_view, N>& table)
{
    for (std::size_t i = 1; i < N; ++i)
        EXPECT_LT(TableNumber(table[i - 1]), TableNumber(table[i])) << "index " << i;
}

TEST(ValueTablesTest, TablesAreComplete)
{
    ASSERT_EQ(FreqTable.size(), 362u);
    ASSERT_EQ(QTable.size(), 110u);
    ASSERT_EQ(RatioTable.size(), 41u);
    ExpectRising(FreqTable);
    ExpectRising(QTable);
    ExpectRising(RatioTable);

    // The exact spelling counts, since the entries differ in their number of decimals, as with
    // 11.4 and 12 in the ratio table.
    struct Entry { std::string_view text; std::string_view expected; };
    const Entry entries[] = {
        {FreqTable[0], "19.7"}, {FreqTable[20], "28.9"}, {FreqTable[80], "91.9"}, {FreqTable[81], "94.0"},
        {FreqTable[85], "101.0"}, {FreqTable[125], "218.0"}, {FreqTable[165], "472.0"},
        {FreqTable[205], "1020.0"}, {FreqTable[245], "2200.0"}, {FreqTable[285], "4760.0"},
        {FreqTable[325], "10300.0"}, {FreqTable[359], "19800.0"}, {FreqTable[361], "20600.0"},
        {QTable[0], "0.1"}, {QTable[1], "0.12"}, {QTable[19], "0.71"}, {QTable[30], "1.30"},
        {QTable[32], "1.50"}, {QTable[53], "5.00"}, {QTable[65], "10.10"}, {QTable[109], "128.00"},
        {RatioTable[0], "1.0"}, {RatioTable[26], "11.4"}, {RatioTable[27], "12"}, {RatioTable[38], "26"},
        {RatioTable[39], "30"}, {RatioTable[40], "100"},
    };
    for (const Entry& e : entries)
        EXPECT_EQ(e.text, e.expected);
}

TEST(ValueTablesTest, LookupsClampTheirIndex)
{
    EXPECT_EQ(FreqText(-1), "19.7");
    EXPECT_EQ(FreqText(362), "20600.0");
    EXPECT_EQ(FreqText(std::numeric_limits<int>::min()), "19.7");
    EXPECT_EQ(QText(110), "128.00");
    EXPECT_EQ(QText(-7), "0.1");
    EXPECT_EQ(RatioText(41), "100");
    EXPECT_EQ(RatioText(std::numeric_limits<int>::max()), "100");
}

TEST(ValueTablesTest, ValueToIndex)
{
    // The result is a double because some kinds return v itself, such as -3.3 for the fine gain.
    struct Case { int kind; double v; double expected; };
    // The equaliser gain is (dB + 30) * 10, so 0.25 gives 302.5 and then 302. 20001 lies 201 from
    // 19800 and 199 from 20200, hence 360. No entry compares as at least NaN, so that search ends
    // at the last index.
    const Case cases[] = {
        {pkEqFreq, 20000, 359},     // 200 from 19800 and from 20200: the tie goes to the lower index
        {pkXoFreq, 20000, 359},
        {pkEqFreq, 20001, 360},
        {pkEqFreq, 20200, 360},
        {pkEqFreq, 20201, 361},     // the first entry at least v is the last one
        {pkEqFreq, 20600, 361},
        {pkEqFreq, 20600.1, 361},
        {pkEqFreq, 1e9, 361},
        {pkEqFreq, 19.7, 0},
        {pkEqFreq, 0, 0},
        {pkEqFreq, -50, 0},
        {pkEqFreq, 19.95, 1},
        {pkEqFreq, 1000, 204},
        {pkEqFreq, 1010, 204},      // the tie between 1000.0 and 1020.0
        {pkEqFreq, 1010.5, 205},
        {pkEqFreq, std::nan(""), 361},
        {pkEqGain, 15, 450},
        {pkEqGain, -30, 0},
        {pkEqGain, 0.25, 302},      // 302.5 rounds to the even neighbour
        {pkEqGain, 0.75, 308},      // 307.5
        {pkEqQ, 1.45, 32},
        {pkEqQ, 200, 109},
        {pkEqQ, 128, 109},
        {pkEqQ, 0, 0},
        {pkShelfQ, 5, 53},
        {pkGain, -24, 160},
        {pkGain, -40, 0},
        {pkGain, 15, 550},
        {pkThreshold, -25, 0},
        {pkThreshold, 2.5, 28},     // 27.5 rounds to even
        {pkRatio, 25, 38},
        {pkRatio, 1000, 40},
        {pkRatio, 1, 0},
        {pkRatio, 12, 27},
        {pkRelease, 4, 4},          // the engine converts the shown number
        {pkDelay, 25, 25},
        {pkGainFine, -3.3, -3.3},
        {pkNone, 7.6, 7.6},
        {-1, 7.6, 7.6},
        {28, 7.6, 7.6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueToIndex(c.kind, c.v), c.expected) << "kind " << c.kind << " v " << c.v;
}

TEST(ValueTablesTest, BytesToHexText)
{
    // No bytes give an empty text, and the separating space stands only between bytes, never after
    // the last.
    EXPECT_EQ(BytesToHexText({}), "");
    const std::vector<uint8_t> one{0x0a};
    EXPECT_EQ(BytesToHexText(one), "0A");
    const std::vector<uint8_t> some{0x00, 0xff, 0x5a, 0xc7};
    EXPECT_EQ(BytesToHexText(some), "00 FF 5A C7");
}

} // namespace
