/*
 * Feeds report descriptors as raw bytes to the parser and checks the lengths and usage it returns.
 * Well-formed input comes from one table, which also supplies the base for the damaged input of
 * the random test. Malformed input must give zero lengths throughout, never a partial result, and
 * random input must at least stay within the size limit.
 */
#include "platform/hid/HidReportDescriptor.h"
#include "tests/support/FakeHidTree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// One descriptor and the lengths expected from it, in bytes and with the ID byte included. A
// direction without reports has length 0.
struct DescriptorCase {
    const char* name;
    std::vector<uint8_t> bytes;
    uint16_t input, output, feature;
    bool usesIds;
};

// The random test takes the entry at index 1 as its valid base, so keep that place when adding
// cases.
std::vector<DescriptorCase> Cases()
{
    // A length is the longest report of its direction, rounded up to bytes, plus 1 for the ID.
    // With IDs, inputs of 8 and 32 bytes give 33, not 41. Without IDs the fields add up: 5 + 3 +
    // 48 bits are 7 bytes and give 8, while 3 bits out take one byte and give 2. No report at all
    // gives 0, not 1.
    return {
        {"plain 64-byte reports", PlainDescriptor(64), 65, 65, 0, false},
        {"several report IDs of different sizes",
         {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
          0x85, 0x01, 0x95, 0x08, 0x09, 0x01, 0x81, 0x02,   // input 1: 8 bytes
          0x85, 0x02, 0x95, 0x20, 0x09, 0x01, 0x81, 0x02,   // input 2: 32 bytes
          0x85, 0x03, 0x95, 0x10, 0x09, 0x01, 0x91, 0x02,   // output 3: 16 bytes
          0x85, 0x04, 0x95, 0x02, 0x09, 0x01, 0xB1, 0x02,   // feature 4: 2 bytes
          0xC0},
         33, 17, 3, true},
        {"bits of one report add up, rounded to bytes",
         {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x75, 0x01, 0x95, 0x05, 0x81, 0x02,  // 5 bits
          0x75, 0x03, 0x95, 0x01, 0x81, 0x01, 0x75, 0x08, 0x95, 0x06, 0x81, 0x00,  // 3 + 48 bits
          0x75, 0x01, 0x95, 0x03, 0x91, 0x02, 0xC0},                               // 3 bits out
         8, 2, 0, false},
        {"push and pop restore the sizes",
         {0x75, 0x08, 0x95, 0x04, 0xA4, 0x75, 0x10, 0x95, 0x02, 0x81, 0x02, 0xB4, 0x81, 0x02}, 9, 0, 0, false},
        {"long items are skipped",
         {0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x75, 0x08, 0x95, 0x02, 0x81, 0x02}, 3, 0, 0, false},
        {"four-byte items", {0x77, 0x08, 0, 0, 0, 0x97, 0x03, 0, 0, 0, 0x81, 0x02}, 4, 0, 0, false},
        {"largest accepted report", {0x75, 0x08, 0x96, 0x00, 0x10, 0x81, 0x02}, 4097, 0, 0, false},
        {"no reports at all", {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0xC0}, 0, 0, 0, false},
    };
}

TEST(HidReportDescriptor, LengthsCountTheReportIdByte)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        hid::Caps caps = hid::ParseReportDescriptor(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(caps.InputReportByteLength, c.input);
        EXPECT_EQ(caps.OutputReportByteLength, c.output);
        EXPECT_EQ(caps.FeatureReportByteLength, c.feature);
        // The ID byte is counted whether or not the descriptor uses IDs, so callers need this flag
        // to tell the two apart.
        EXPECT_EQ(caps.UsesReportIds, c.usesIds);
    }
}

TEST(HidReportDescriptor, TopCollectionGivesUsage)
{
    auto bytes = PlainDescriptor();
    hid::Caps caps = hid::ParseReportDescriptor(bytes.data(), bytes.size());
    EXPECT_EQ(caps.UsagePage, 0xFF00);
    EXPECT_EQ(caps.Usage, 1);
}

TEST(HidReportDescriptor, MalformedDescriptorsGiveZeroCaps)
{
    // Several cases hold a complete report before the fault, so lengths gathered up to that point
    // have to be dropped. In the huge report, size and count are both the largest 32-bit value;
    // multiplied in 32 bits they would wrap to 1 and pass as a one-bit report. The reports that
    // add up are 4096 bytes, accepted alone, and one more. The run of pushes checks that nesting
    // has a limit.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"truncated item", {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x26, 0xFF}},
        {"truncated long item", {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0xFE, 0x05, 0x10, 0x01}},
        {"pop without push", {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0xB4}},
        {"report ID 0", {0x85, 0x00, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02}},
        {"report ID above 255", {0x86, 0x00, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02}},
        {"huge report", {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02}},
        {"reports adding up beyond the limit", {0x75, 0x08, 0x96, 0x00, 0x10, 0x81, 0x02, 0x95, 0x01, 0x81, 0x02}},
        {"reserved item type", {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x0C}},
        {"unknown main item", {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0xF0}},
        {"pushes without end", std::vector<uint8_t>(40, 0xA4)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        hid::Caps caps = hid::ParseReportDescriptor(bytes.data(), bytes.size());
        EXPECT_EQ(caps.InputReportByteLength, 0);
        EXPECT_EQ(caps.OutputReportByteLength, 0);
        EXPECT_EQ(caps.FeatureReportByteLength, 0);
        EXPECT_FALSE(caps.UsesReportIds);
    }
    // A null pointer is accepted together with length 0, as for a descriptor that could not be
    // read.
    EXPECT_EQ(hid::ParseReportDescriptor(nullptr, 0).InputReportByteLength, 0);
}

TEST(HidReportDescriptor, RandomAndTruncatedInputStaysBounded)
{
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    auto valid = Cases()[1].bytes;
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> bytes;
        if (round % 2 == 0) {
            // Even rounds cut the valid descriptor anywhere from nothing to its full length, which
            // is what the + 1 allows, and then overwrite one byte. Damage close to valid input
            // gets deeper into the parser than the pure noise of the odd rounds.
            bytes.assign(valid.begin(), valid.begin() + long(random() % (valid.size() + 1)));
            // An empty prefix has no byte to change, and the modulo would divide by zero.
            if (!bytes.empty())
                bytes[random() % bytes.size()] = uint8_t(random());
        } else {
            bytes.resize(random() % 300);
            for (auto& b : bytes)
                b = uint8_t(random());
        }
        hid::Caps caps = hid::ParseReportDescriptor(bytes.data(), bytes.size());
        // The 1 is the ID byte on top of the largest data size. A result may be wrong for such
        // input but never larger than this.
        ASSERT_LE(caps.InputReportByteLength, hid::MaxReportBytes + 1);
        ASSERT_LE(caps.OutputReportByteLength, hid::MaxReportBytes + 1);
        ASSERT_LE(caps.FeatureReportByteLength, hid::MaxReportBytes + 1);
    }
}

} // namespace
