#pragma once
// Capabilities of a HID interface, computed from its report descriptor.
#include <cstddef>
#include <cstdint>

namespace hid {

// Report lengths count the report-ID byte, which every report carries in front of its data
// (0 for a device without report IDs); a length is 0 when the interface has no report of that kind.
struct Caps {
    uint16_t Usage = 0;
    uint16_t UsagePage = 0;
    uint16_t InputReportByteLength = 0;
    uint16_t OutputReportByteLength = 0;
    uint16_t FeatureReportByteLength = 0;
    bool UsesReportIds = false;
};

// Largest report we accept; a descriptor asking for more is treated as malformed.
constexpr size_t MaxReportBytes = 4096;

// Parses a report descriptor (short and long items, push and pop). A malformed, truncated or
// absurd descriptor gives all-zero caps.
Caps ParseReportDescriptor(const uint8_t* data, size_t size);

} // namespace hid
