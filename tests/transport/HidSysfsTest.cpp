/*
 * Checks what is read from sysfs about hidraw interfaces: the list, the IDs, the product and
 * serial texts and the report descriptor. Apart from the text-cutting test, which works on plain
 * strings, the tests run against a fake tree. Listing takes its root from hid::System(), while the
 * other reads are given the path of one interface.
 */
#include "platform/hid/HidSysfs.h"
#include "platform/hid/HidSystem.h"
#include "tests/support/FakeHidTree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(HidSysfs, ListsInterfacesInNodeOrderWithPerPlugIdentity)
{
    FakeHidTree tree;
    // Node 10 is plugged first and also sorts before hidraw2 as text, so the expected order can
    // only come from comparing the numbers.
    tree.Plug(10);
    tree.Plug(2);
    auto list = hid::ListInterfaces();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].NodePath, tree.DevRoot() + "/hidraw2");
    EXPECT_EQ(list[1].NodePath, tree.DevRoot() + "/hidraw10");
    EXPECT_EQ(list[0].SysPath, tree.SysfsRoot() + "/class/hidraw/hidraw2");
    // Bus, vendor and product are followed by a dot and a part that changes with each plug-in, so
    // only the beginning can be compared.
    EXPECT_NE(list[0].Identity.find("0003:0483:6909."), std::string::npos);

    // The same node number after a re-plug is another interface.
    std::string before = list[0].Identity;
    // The old identity was copied above because the list is replaced below.
    tree.Unplug(2);
    tree.Plug(2);
    list = hid::ListInterfaces();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].NodePath, tree.DevRoot() + "/hidraw2");
    EXPECT_NE(list[0].Identity, before);
}

TEST(HidSysfs, MissingHidrawClassListsNothing)
{
    FakeHidTree tree;
    // A system without hidraw is an ordinary state: the list is empty, and Available tells it
    // apart from a system with no devices.
    hid::System().SysfsRoot = tree.SysfsRoot() + "/nowhere";
    EXPECT_FALSE(hid::Available());
    EXPECT_TRUE(hid::ListInterfaces().empty());
}

TEST(HidSysfs, IdentifiesFromHidIdAndUsbVersion)
{
    struct Case {
        const char* name;
        FakeHidSpec identity;
        hid::IdentifyResult result;
        // Compared only when the result is Ok. The zeros of the failing cases are fillers.
        uint16_t vendor, product, version;
    };
    FakeHidSpec offUsb;
    offUsb.onUsb = false;
    FakeHidSpec badId;
    badId.hidId = "0003:0000048X:00006909";
    FakeHidSpec shortId;
    shortId.hidId = "0003:00000483";
    FakeHidSpec wideId;
    // The vendor is 0x10483. Cut to 16 bits it would read as 0x0483, a plausible but wrong vendor,
    // so it has to be refused.
    wideId.hidId = "0003:00010483:00006909";
    const Case cases[] = {
        {"usb", FakeHidSpec{}, hid::IdentifyResult::Ok, 0x0483, 0x6909, 0x0200},
        {"off usb has no version", offUsb, hid::IdentifyResult::Ok, 0x0483, 0x6909, 0},
        {"not hex", badId, hid::IdentifyResult::CannotIdentify, 0, 0, 0},
        {"product missing", shortId, hid::IdentifyResult::CannotIdentify, 0, 0, 0},
        {"vendor beyond 16 bits", wideId, hid::IdentifyResult::CannotIdentify, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so each one can use hidraw0.
        FakeHidTree tree;
        tree.Plug(0, c.identity);
        hid::Attributes a;
        ASSERT_EQ(hid::Identify(tree.SysfsRoot() + "/class/hidraw/hidraw0", a), c.result);
        if (c.result == hid::IdentifyResult::Ok) {
            EXPECT_EQ(a.VendorID, c.vendor);
            EXPECT_EQ(a.ProductID, c.product);
            EXPECT_EQ(a.VersionNumber, c.version);
        }
    }
    FakeHidTree tree;
    hid::Attributes a;
    // Node 7 was not plugged. A missing interface gives CannotOpen, while one whose ID cannot be
    // read gives CannotIdentify.
    EXPECT_EQ(hid::Identify(tree.SysfsRoot() + "/class/hidraw/hidraw7", a), hid::IdentifyResult::CannotOpen);
}

TEST(HidSysfs, TextsFromUsbDeviceOrHidUevent)
{
    FakeHidTree tree;
    FakeHidSpec usb;
    usb.productName = "DSP 4x8";
    usb.serial = "A1B2";
    // Off USB there is no USB device to ask, so both texts have to come from the HID uevent.
    // Different values show which source was read.
    FakeHidSpec other = usb;
    other.onUsb = false;
    other.productName = "Bluetooth DSP";
    other.serial = "aa:bb";
    tree.Plug(0, usb);
    tree.Plug(1, other);
    std::string p0 = tree.SysfsRoot() + "/class/hidraw/hidraw0";
    std::string p1 = tree.SysfsRoot() + "/class/hidraw/hidraw1";
    EXPECT_EQ(hid::ProductString(p0), "DSP 4x8");
    EXPECT_EQ(hid::SerialString(p0), "A1B2");
    EXPECT_EQ(hid::ProductString(p1), "Bluetooth DSP");
    EXPECT_EQ(hid::SerialString(p1), "aa:bb");
    EXPECT_EQ(hid::ReadReportDescriptor(p0), PlainDescriptor());
    // A missing interface gives an empty descriptor, not an error.
    EXPECT_TRUE(hid::ReadReportDescriptor(tree.SysfsRoot() + "/class/hidraw/hidraw9").empty());
}

TEST(HidSysfs, TextsAreCutTo254Utf16Units)
{
    // The limit counts UTF-16 units, not bytes: this character has three bytes but counts once, so
    // 254 of them, 762 bytes, are kept.
    const std::string han = "\xE4\xB8\xAD";        // one unit
    const std::string emoji = "\xF0\x9F\x94\x8A";  // two units
    struct Case {
        std::string in, out;
    };
    // With 253 letters the emoji would end at unit 255, one too many, so it is dropped whole and
    // 253 units remain. A line break or a zero byte ends the text early. The explicit length 5 is
    // needed to get the zero byte into the string.
    const Case cases[] = {
        {std::string(300, 'a'), std::string(254, 'a')},
        {[&] { std::string s; for (int i = 0; i < 260; ++i) s += han; return s; }(),
         [&] { std::string s; for (int i = 0; i < 254; ++i) s += han; return s; }()},
        {std::string(253, 'a') + emoji, std::string(253, 'a')},  // a pair is never split
        {"name\nrest", "name"},
        {std::string("ab\0cd", 5), "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hid::CapText(c.in), c.out);
}

} // namespace
