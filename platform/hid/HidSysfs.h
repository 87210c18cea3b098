#pragma once
// The list of HID interfaces and what sysfs tells about each, read under System().SysfsRoot.
#include <cstdint>
#include <string>
#include <vector>

namespace hid {

struct Interface {
    // Canonical path of the HID device's sysfs directory (".../0003:VVVV:PPPP.NNNN"): its instance
    // suffix is new on every plug, unlike the hidrawN number, which the kernel reuses.
    std::string Identity;
    std::string NodePath;  // DevRoot + "/hidrawN"
    std::string SysPath;   // SysfsRoot + "/class/hidraw/hidrawN"
};

struct Attributes {
    uint16_t VendorID = 0;
    uint16_t ProductID = 0;
    uint16_t VersionNumber = 0;
};

enum class IdentifyResult { Ok, CannotOpen, CannotIdentify };

// False when the kernel has no hidraw class (nothing can ever be listed).
bool Available();

// The present interfaces, in hidraw number order; entries whose device link cannot be resolved are left out.
std::vector<Interface> ListInterfaces();

// Vendor and product from the HID device's HID_ID, version from the USB device's bcdDevice (0 off USB).
IdentifyResult Identify(const std::string& sysPath, Attributes& attributes);

// The raw report descriptor (at most 4096 bytes); empty when it cannot be read.
std::vector<uint8_t> ReadReportDescriptor(const std::string& sysPath);

// Product and serial texts of the USB device (HID_NAME and HID_UNIQ off USB), UTF-8, cut to at most
// 254 UTF-16 units; empty when there is none.
std::string ProductString(const std::string& sysPath);
std::string SerialString(const std::string& sysPath);

// Cuts UTF-8 text at the first line end or zero and to at most maxUnits UTF-16 units, on a character boundary.
std::string CapText(const std::string& text, size_t maxUnits = 254);

} // namespace hid
