// Error texts, setting texts and the port list.
#include "tests/support/SerialSysfsTree.h"
#include "transport/SerialConvert.h"
#include "transport/SerialErrors.h"
#include "transport/SerialPortList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first argument picks the text; the second is kept as the system code and appended in
// brackets. With one argument the code reads -1 and the text stays bare.
TEST(SerialErrors, MessageIsTheTextWithOrWithoutTheCode)
{
    ESerialPort withCode(1, 2);
    EXPECT_EQ(withCode.ErrorNumber(), 1);
    EXPECT_EQ(withCode.SystemCode(), 2);
    EXPECT_STREQ(withCode.what(), "不能打开串口 (win error code: 2)");

    ESerialPort plain(14);
    EXPECT_EQ(plain.SystemCode(), -1);
    EXPECT_STREQ(plain.what(), "Cannot set property while connected");
}

TEST(SerialErrors, AllTextsAsWritten)
{
    // In the order of the error numbers, which start at 1 while the array starts at 0: error 14 is
    // texts[13]. The loop below runs to SerialErrorCount, so a new error number needs its text
    // here too, or texts[n - 1] reads past the end.
    const char* texts[] = {"不能打开串口", "WriteFile function failed", "ReadFile function failed",
                           "Invalid Async parameter", "PurgeComm function failed", "Unable to get async status",
                           "SetCommState function failed", "SetCommTimeouts failed", "SetupComm function failed",
                           "ClearCommError function failed", "GetCommModemStatus function failed",
                           "EscapeCommFunction function failed", "TransmitCommChar function failed",
                           "Cannot set property while connected", "EnumPorts function failed",
                           "Failed to store settings", "Failed to load settings", "Link (un)registration failed",
                           "Cannot change led state if SerialPort is selected",
                           "Cannot wait for event if event thread is created", "WaitForEvent method failed",
                           "A component is linked to OnRxBuf event", "Registry error"};
    for (int n = 1; n <= SerialErrorCount; ++n) {
        EXPECT_EQ(SerialUnit().SerialErrorTexts[n], texts[n - 1]) << n;
        // Both sides are std::string so that the characters are compared; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(std::string(ESerialPort(n, 5).what()), std::string(texts[n - 1]) + " (win error code: 5)");
    }
}

TEST(SerialConvert, TextsBothWays)
{
    EXPECT_EQ(TextToBaudRate("115200"), br115200);
    EXPECT_EQ(TextToBaudRate("custom"), brCustom);
    // An unknown rate falls back to br9600, just as stop bits "3", data bits "9" and parity "x"
    // below fall back to one stop bit, eight data bits and no parity.
    EXPECT_EQ(TextToBaudRate("12345"), br9600);
    EXPECT_EQ(BaudRateText(br256000), "256000");
    EXPECT_EQ(BaudRateNumber(br14400), 14400);
    EXPECT_EQ(TextToStopBits("1.5"), sbOne5StopBits);
    EXPECT_EQ(TextToStopBits("3"), sbOneStopBit);
    EXPECT_EQ(TextToDataBits("7"), dbSeven);
    EXPECT_EQ(TextToDataBits("9"), dbEight);
    EXPECT_EQ(TextToParity("sPaCe"), prSpace);
    EXPECT_EQ(TextToParity("x"), prNone);
    EXPECT_EQ(TextToFlowControl("NONE"), fcNone);
    EXPECT_EQ(TextToFlowControl(""), fcCustom);
    EXPECT_EQ(TextToDTR("handshake"), dtrHandshake);
    // RTS knows a toggle setting; for DTR the same word is unknown and gives dtrDisable.
    EXPECT_EQ(TextToDTR("Toggle"), dtrDisable);
    EXPECT_EQ(TextToRTS("toggle"), rtsToggle);
    EXPECT_EQ(RTSText(rtsEnable), "Enable");
    EXPECT_EQ(BoolText(true), "Yes");
    EXPECT_TRUE(TextToBool("yEs"));
    EXPECT_FALSE(TextToBool("True"));
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(TextToBaudRate(BaudRateText(TBaudRate(v))), v);
}

TEST(SerialConvert, Characters)
{
    struct Case {
        const char* text;
        uint8_t c;
    };
    EXPECT_EQ(CharText(13), "#13");
    EXPECT_EQ(CharText(65), "A");
    EXPECT_EQ(CharText(32), "#32");
    EXPECT_EQ(CharText(127), "\x7f");
    EXPECT_EQ(CharText(200), "#200");
    // After a # the rest must be a whole number that fits a byte, so #300, #-1 and #12a give 0. A
    // lone # stands for itself, and of "xyz" the first character counts.
    const Case reads[] = {{"#13", 13}, {"A", 'A'}, {"#A", 0}, {"", 0}, {"#", '#'},
                          {"xyz", 'x'}, {"#255", 255}, {"#300", 0}, {"#-1", 0}, {"#12a", 0}};
    for (const Case& c : reads)
        EXPECT_EQ(TextToChar(c.text), c.c) << c.text;
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(TextToChar(CharText(uint8_t(c))), c);
}

class SerialPortListTest : public ::testing::Test {
protected:
    SerialSysfsTree sysfs;
};

TEST_F(SerialPortListTest, MissingClassFolderRaisesRegistryError)
{
    std::vector<std::string> ports{"old"};
    // FAIL() returns from the test instead of throwing, so the handler below cannot swallow a
    // missing error.
    try {
        EnumeratePorts(ports);
        FAIL() << "no error";
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.ErrorNumber(), 23);
        EXPECT_EQ(e.SystemCode(), 2);
        EXPECT_STREQ(e.what(), "Registry error (win error code: 2)");
    }
}

TEST_F(SerialPortListTest, EmptyClassGivesEmptyList)
{
    fs::create_directories(sysfs.Root() / "class/tty");
    // The old entry must be gone afterwards: the list is replaced, not appended to.
    std::vector<std::string> ports{"old"};
    EnumeratePorts(ports);
    EXPECT_TRUE(ports.empty());
}

TEST_F(SerialPortListTest, DevicePortsOnlySortedWithoutCase)
{
    sysfs.Tty("ttyS2", true, 4);
    sysfs.Tty("ttyS10", true, 4);
    sysfs.Tty("ttyS3", true, 0);  // serial-core name without a UART
    sysfs.Tty("tty1", false);     // virtual console
    sysfs.Tty("ptmx", false);
    sysfs.Tty("ttyUSB0", true);
    sysfs.Tty("ttyacm0", true);
    sysfs.Tty("ttyACM1", true);
    // The link's target does not exist, so looking into this entry fails; it must be left out
    // without ending the enumeration.
    fs::create_directory_symlink(sysfs.Root() / "nowhere", sysfs.Root() / "class/tty/ttyGone");  // unreadable entry
    std::vector<std::string> ports;
    EnumeratePorts(ports);
    // Ignoring case puts ttyacm0 before ttyACM1; by character code the capital A would come first.
    // Digits compare as characters, not as numbers, so ttyS10 precedes ttyS2.
    EXPECT_EQ(ports, (std::vector<std::string>{"ttyacm0", "ttyACM1", "ttyS10", "ttyS2", "ttyUSB0"}));
}

} // namespace
