/*
 * Walks a descriptor item by item and adds up the report bits for each kind and report ID. Global
 * items set state that lasts until it is changed, main items use that state, and a usage lasts
 * only until the next main item. At the end the largest report of each kind gives its byte length.
 * A bad item discards all that was gathered and returns default caps.
 */
#include "platform/hid/HidReportDescriptor.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hid {
namespace {

enum ItemType { Main = 0, Global = 1, Local = 2, Reserved = 3 };
enum MainTag { Input = 0x8, Output = 0x9, Collection = 0xA, Feature = 0xB, EndCollection = 0xC };
enum GlobalTag { UsagePageTag = 0x0, ReportSize = 0x7, ReportId = 0x8, ReportCount = 0x9, Push = 0xA, Pop = 0xB };
enum LocalTag { UsageTag = 0x0 };

constexpr uint8_t LongItemPrefix = 0xFE;
constexpr size_t MaxPushDepth = 32;
constexpr uint64_t MaxReportBits = MaxReportBytes * 8;

struct Globals {
    uint32_t usagePage = 0;
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint32_t reportId = 0;
};

struct Parser {
    Globals globals;
    std::vector<Globals> stack;
    uint32_t usage = 0;  // last Usage local item; an extended usage carries its page in the high half
    bool usageExtended = false;
    bool topCollectionSeen = false;
    bool usesIds = false;
    std::array<std::array<uint64_t, 256>, 3> bits{};  // [input, output, feature][report ID]
    Caps caps;

    bool AddReportBits(int kind)
    {
        // 64 fields of 8 bits add 512 bits. Two 32-bit factors cannot overflow the 64-bit product,
        // and testing add on its own first keeps the sum from wrapping.
        uint64_t add = uint64_t(globals.reportSize) * globals.reportCount;
        uint64_t& total = bits[kind][globals.reportId];
        if (add > MaxReportBits || total + add > MaxReportBits)
            return false;
        total += add;
        return true;
    }

    bool MainItem(uint8_t tag)
    {
        bool ok = true;
        switch (tag) {
        case Input: ok = AddReportBits(0); break;
        case Output: ok = AddReportBits(1); break;
        case Feature: ok = AddReportBits(2); break;
        case Collection:
            // The first collection names the interface; nested and later ones leave its usage
            // alone.
            if (!topCollectionSeen) {
                topCollectionSeen = true;
                caps.Usage = uint16_t(usage);
                // An extended usage of 0xFF000001 gives page 0xFF00 and usage 1, whatever the
                // global page is.
                caps.UsagePage = uint16_t(usageExtended ? usage >> 16 : globals.usagePage);
            }
            break;
        case EndCollection: break;
        default: return false;
        }
        usage = 0;  // local items end with every main item
        usageExtended = false;
        return ok;
    }

    bool GlobalItem(uint8_t tag, uint32_t value)
    {
        switch (tag) {
        case UsagePageTag: globals.usagePage = value; break;
        case ReportSize: globals.reportSize = value; break;
        case ReportCount: globals.reportCount = value; break;
        case ReportId:
            // The ID indexes the 256 totals, so the range check also guards the array. Slot 0
            // collects reports declared before an ID is set.
            if (value == 0 || value > 255)
                return false;
            globals.reportId = value;
            usesIds = true;
            break;
        case Push:
            if (stack.size() >= MaxPushDepth)
                return false;
            // The copy includes the report ID, so a Pop also returns to the ID in force at the
            // Push; the bit totals are not rolled back.
            stack.push_back(globals);
            break;
        case Pop:
            if (stack.empty())
                return false;
            globals = stack.back();
            stack.pop_back();
            break;
        default: break;  // logical and physical ranges, units: not needed for lengths
        }
        return true;
    }

    void LocalItem(uint8_t tag, uint32_t value, size_t size)
    {
        if (tag == UsageTag) {
            usage = value;
            usageExtended = size == 4;
        }
    }

    uint16_t Length(int kind) const
    {
        uint64_t most = *std::max_element(bits[kind].begin(), bits[kind].end());
        // Rounds up to whole bytes and adds the ID byte: 512 bits give 65, and 9 bits give 3. The
        // bit limit keeps the result at 4097 or less, so it fits 16 bits.
        return most == 0 ? 0 : uint16_t((most + 7) / 8 + 1);
    }
};

uint32_t LittleEndian(const uint8_t* p, size_t size)
{
    // Bytes 34 12 give 0x1234, and an item without data gives 0.
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i)
        v |= uint32_t(p[i]) << (8 * i);
    return v;
}

} // namespace

Caps ParseReportDescriptor(const uint8_t* data, size_t size)
{
    Parser p;
    size_t i = 0;
    while (i < size) {
        uint8_t prefix = data[i];
        if (prefix == LongItemPrefix) {
            // Long items carry vendor data only; skip them, but they must be complete.
            if (size - i < 3 || size - i - 3 < data[i + 1])
                return {};
            i += 3 + data[i + 1];
            continue;
        }
        size_t itemSize = prefix & 3;
        // The two size bits encode 0, 1, 2 or 4 data bytes, so code 3 means four.
        if (itemSize == 3)
            itemSize = 4;
        // i is below size here, so the subtraction cannot wrap.
        if (size - i - 1 < itemSize)
            return {};
        // Bytes 75 08, for example, split into tag 7, type 1 and one data byte: a report size of
        // 8.
        uint32_t value = LittleEndian(data + i + 1, itemSize);
        uint8_t tag = prefix >> 4;
        bool ok = true;
        switch ((prefix >> 2) & 3) {
        case Main: ok = p.MainItem(tag); break;
        case Global: ok = p.GlobalItem(tag, value); break;
        case Local: p.LocalItem(tag, value, itemSize); break;
        default: ok = false; break;
        }
        if (!ok)
            return {};
        i += 1 + itemSize;
    }
    p.caps.InputReportByteLength = p.Length(0);
    p.caps.OutputReportByteLength = p.Length(1);
    p.caps.FeatureReportByteLength = p.Length(2);
    p.caps.UsesReportIds = p.usesIds;
    return p.caps;
}

} // namespace hid
