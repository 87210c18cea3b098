/*
 * Lists hidraw nodes from the class directory and answers questions about one of them by its sysfs
 * path. Each query resolves the node's device link afresh, reads files in the HID device
 * directory, and climbs to a USB ancestor for what only USB provides. Nothing is cached, so a
 * device unplugged between two calls shows up as an empty result or CannotOpen.
 */
#include "platform/hid/HidSysfs.h"

#include "platform/hid/HidSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace hid {
namespace {

constexpr size_t MaxDescriptorBytes = 4096;
constexpr size_t MaxAttributeBytes = 4096;
constexpr int MaxAncestorDepth = 16;

std::string ClassDir() { return System().SysfsRoot + "/class/hidraw"; }

bool ReadFile(const fs::path& path, std::string& out, size_t limit = MaxAttributeBytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The buffer starts at the full limit and shrinks to what was read; longer files are cut there
    // without an error. Reaching the end early sets eof and fail but not bad, so a short file
    // still counts as read.
    out.assign(limit, '\0');
    in.read(out.data(), std::streamsize(limit));
    out.resize(size_t(in.gcount()));
    return !in.bad();
}

// The HID device directory the hidraw node belongs to; empty when it cannot be resolved.
fs::path HidDeviceDir(const std::string& sysPath)
{
    std::error_code ec;
    fs::path dir = fs::canonical(fs::path(sysPath) / "device", ec);
    return ec ? fs::path() : dir;
}

// Value of KEY= in the HID device's uevent file.
bool UeventValue(const fs::path& hidDir, const std::string& key, std::string& value)
{
    std::string text;
    if (!ReadFile(hidDir / "uevent", text))
        return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Comparing with the "=" included keeps a key from matching a longer one that starts with
        // it.
        if (line.compare(0, key.size() + 1, key + "=") == 0) {
            value = line.substr(key.size() + 1);
            return true;
        }
    }
    return false;
}

// The nearest ancestor that is a USB device (it has idVendor); empty off USB.
fs::path UsbDeviceDir(const fs::path& hidDir)
{
    std::error_code ec;
    // hidDir is canonical, so the root must be too, or the comparison that stops the climb would
    // miss it when the root is reached through a link.
    fs::path root = fs::canonical(System().SysfsRoot, ec);
    fs::path dir = hidDir.parent_path();
    for (int depth = 0; depth < MaxAncestorDepth && !dir.empty() && dir != root && dir != dir.root_path(); ++depth) {
        if (fs::exists(dir / "idVendor", ec))
            return dir;
        dir = dir.parent_path();
    }
    return {};
}

bool ParseHex(const std::string& text, uint32_t& value)
{
    // At most eight hex digits fit 32 bits, and with the character check stoul has nothing to
    // throw on.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    value = uint32_t(std::stoul(text, nullptr, 16));
    return true;
}

// HID_ID=bbbb:vvvvvvvv:pppppppp
bool ParseHidId(const std::string& text, uint16_t& vendor, uint16_t& product)
{
    size_t a = text.find(':');
    // Carries npos on when the first colon is missing, so one test of b covers both colons.
    size_t b = a == std::string::npos ? a : text.find(':', a + 1);
    uint32_t bus, v, p;
    // 0003:00001234:00005678 gives vendor 0x1234 and product 0x5678. The outputs are written only
    // after all three parts have passed.
    if (b == std::string::npos || !ParseHex(text.substr(0, a), bus) || !ParseHex(text.substr(a + 1, b - a - 1), v)
        || !ParseHex(text.substr(b + 1), p) || v > 0xFFFF || p > 0xFFFF)
        return false;
    vendor = uint16_t(v);
    product = uint16_t(p);
    return true;
}

std::string UsbOrHidText(const std::string& sysPath, const char* usbFile, const char* hidKey)
{
    fs::path hidDir = HidDeviceDir(sysPath);
    if (hidDir.empty())
        return {};
    std::string text;
    fs::path usb = UsbDeviceDir(hidDir);
    // A USB file that can be read decides the result even if its text is empty; the uevent key is
    // used when there is no USB ancestor or the file cannot be read.
    if (!usb.empty() && ReadFile(usb / usbFile, text))
        return CapText(text);
    if (UeventValue(hidDir, hidKey, text))
        return CapText(text);
    return {};
}

unsigned NodeNumber(const std::string& name)
{
    // Stays 0 when no number follows the prefix.
    unsigned n = 0;
    std::sscanf(name.c_str(), "hidraw%u", &n);
    return n;
}

} // namespace

bool Available()
{
    std::error_code ec;
    return fs::is_directory(ClassDir(), ec);
}

std::vector<Interface> ListInterfaces()
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error-code forms keep a missing directory, or one that changes during the walk, from
    // throwing; the names found so far are kept.
    for (fs::directory_iterator it(ClassDir(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind("hidraw", 0) == 0)
            names.push_back(name);
    }
    // Sorting by number puts hidraw9 before hidraw10, which a plain text sort would swap.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NodeNumber(a) < NodeNumber(b); });
    std::vector<Interface> list;
    for (const auto& name : names) {
        Interface i;
        i.SysPath = ClassDir() + "/" + name;
        i.NodePath = System().DevRoot + "/" + name;
        i.Identity = HidDeviceDir(i.SysPath).string();
        if (!i.Identity.empty())
            list.push_back(std::move(i));
    }
    return list;
}

IdentifyResult Identify(const std::string& sysPath, Attributes& attributes)
{
    fs::path hidDir = HidDeviceDir(sysPath);
    std::string text;
    // Reading uevent here separates a device that is gone or unreadable from one whose HID_ID is
    // missing or malformed.
    if (hidDir.empty() || !ReadFile(hidDir / "uevent", text))
        return IdentifyResult::CannotOpen;
    std::string hidId;
    if (!UeventValue(hidDir, "HID_ID", hidId) || !ParseHidId(hidId, attributes.VendorID, attributes.ProductID))
        return IdentifyResult::CannotIdentify;
    // The version is optional: a missing or unreadable bcdDevice leaves 0 and the result is still
    // Ok.
    attributes.VersionNumber = 0;
    fs::path usb = UsbDeviceDir(hidDir);
    uint32_t version;
    if (!usb.empty() && ReadFile(usb / "bcdDevice", text)) {
        // Sysfs ends the value with a line feed, which ParseHex would reject; "0110" then becomes
        // 0x0110.
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n'; }), text.end());
        if (ParseHex(text, version) && version <= 0xFFFF)
            attributes.VersionNumber = uint16_t(version);
    }
    return IdentifyResult::Ok;
}

std::vector<uint8_t> ReadReportDescriptor(const std::string& sysPath)
{
    fs::path hidDir = HidDeviceDir(sysPath);
    std::string bytes;
    if (hidDir.empty() || !ReadFile(hidDir / "report_descriptor", bytes, MaxDescriptorBytes))
        return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string ProductString(const std::string& sysPath) { return UsbOrHidText(sysPath, "product", "HID_NAME"); }

std::string SerialString(const std::string& sysPath) { return UsbOrHidText(sysPath, "serial", "HID_UNIQ"); }

std::string CapText(const std::string& text, size_t maxUnits)
{
    // npos is the largest size_t, so min picks whichever mark comes first and gives npos only when
    // both are missing.
    size_t end = std::min(text.find('\n'), text.find('\0'));
    if (end == std::string::npos)
        end = text.size();
    size_t i = 0, units = 0;
    while (i < end) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the UTF-8 character takes.
        size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        size_t need = len == 4 ? 2 : 1;  // characters beyond the BMP take a surrogate pair
        // Stops before a character that is cut off or does not fit: with 253 of 254 units used,
        // one that needs a surrogate pair is left out whole.
        if (i + len > end || units + need > maxUnits)
            break;
        i += len;
        units += need;
    }
    return text.substr(0, i);
}

} // namespace hid
