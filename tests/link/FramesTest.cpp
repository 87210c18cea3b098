// Frame bytes as the program writes them, before and after scrambling, over USB and serial, and the
// hex log lines of sent frames.
#include "link/Form9.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Stands in for the USB device and keeps a copy of each accepted report, so a test can still read
// the bytes after the sender's own buffer is gone or changed. A failing write leaves written at 0
// and records nothing.
class RecordingHid : public LinkHidDevice {
public:
    // One byte longer than the 64-byte frame buffer, so a report of this length also shows what
    // fills the space behind the buffer's last byte.
    int Length = 65;
    bool Fail = false;
    std::vector<Bytes> Reports;
    int OutputReportLength() override { return Length; }
    bool WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written) override
    {
        written = 0;
        if (Fail)
            return false;
        Reports.emplace_back(report, report + toWrite);
        written = toWrite;
        return true;
    }
    // The failed-write test expects this number in the log, as "Input/output error (5)".
    uint32_t LastError() override { return 5; }
};

// Stands in for the serial port. It records each written string as one entry, claims that the full
// length went out, and has no incoming bytes to give, so these tests see the sending side alone.
class RecordingSerial : public LinkSerialPort {
public:
    bool IsOpen = true;
    std::vector<Bytes> Writes;
    bool Connected() override { return IsOpen; }
    void SetPort(const std::string&) override {}
    void Open() override { IsOpen = true; }
    void Close() override { IsOpen = false; }
    int ReadString(std::string& bytes, int) override
    {
        bytes.clear();
        return 0;
    }
    int WriteString(const std::string& bytes) override
    {
        Writes.emplace_back(bytes.begin(), bytes.end());
        return static_cast<int>(bytes.size());
    }
};

// Key bytes 0x10 .. 0x15 so that scrambled and plain bytes are easy to tell apart.
const LinkKeyBytes Key{0x10, 0x11, 0x12, 0x13, 0x14, 0x15};

class Frames : public ::testing::Test {
protected:
    // The reset comes first so that it cannot undo the key and the pattern. The pattern makes a
    // stale byte name its own index: byte 20 holds 0x94, so a value found in a frame tells which
    // buffer position it came from. Both links are attached; frames go over USB until UseSerial is
    // called.
    void SetUp() override
    {
        ResetLink();
        Link().LinkKey = Key;
        for (int i = 0; i < TxFrameSize; ++i)
            Link().TxFrame[i] = static_cast<uint8_t>(0x80 + i);  // what earlier frames left
        form.SelectedDevice = &hid;
        form.SerialLink = &serial;
    }
    void UseSerial() { Link().LinkMode = lmSerial; }

    // XOR with the same key byte a second time gives the plain byte back: 27 goes out as 0x0b, and
    // 0x0b ^ 0x10 is 27 again. The scrambled run starts at byte 2 over USB and at byte 4 over
    // serial. The frame is taken by value, so the recorded bytes stay as sent; it must hold at
    // least first + 6 bytes.
    static Bytes Unscrambled(Bytes frame, int first)
    {
        for (int i = 0; i < 6; ++i)
            frame[static_cast<size_t>(first + i)] ^= Key[static_cast<size_t>(i)];
        return frame;
    }
    // Adds in unsigned rather than in bytes, so the total does not wrap and a test can tell 512
    // from 256.
    static unsigned Sum(const Bytes& frame, size_t count)
    {
        unsigned sum = 0;
        for (size_t i = 0; i < count; ++i)
            sum += frame[i];
        return sum;
    }
    // Both ends are included and each byte becomes two lower-case digits and a space, also the
    // last: 0xc7, 0x0b gives "c7 0b ". The log lines are compared whole, so that trailing space
    // counts.
    static std::string Hex(const Bytes& bytes, size_t first, size_t last)
    {
        std::string text;
        char b[4];
        for (size_t i = first; i <= last; ++i) {
            std::snprintf(b, sizeof b, "%.2x", bytes[i]);
            text += std::string(b) + " ";
        }
        return text;
    }

    // Members are built in this order, so the virtual clock is in place before the form is
    // constructed. The two recorders likewise come before the form and are destroyed after it,
    // which keeps its pointers to them valid for its whole life.
    ui::VirtualClock& clock = ui::UseVirtualClock();  // the window's timers run in virtual time
    RecordingHid hid;
    RecordingSerial serial;
    TForm9 form;
};

TEST_F(Frames, UsbWriteFrameBeforeAndAfterScrambling)
{
    // The code and the value each take two bytes, high byte first: 0x0505 goes to bytes 4 and 5,
    // and 300 is 0x012c, so bytes 6 and 7 are 0x01 and 0x2c.
    form.SendFrame(CmdWrite, 0x0505, 300);
    ASSERT_EQ(hid.Reports.size(), 1u);
    const Bytes& report = hid.Reports[0];
    ASSERT_EQ(report.size(), 65u);
    // On the wire bytes 2 to 7 are scrambled; 0, 1 and 8 on are not.
    EXPECT_EQ(report[2], 27 ^ 0x10);
    EXPECT_EQ(report[7], 0x2c ^ 0x15);
    const Bytes plain = Unscrambled(report, 2);
    // Byte 2 is the length. It counts from itself up to the last byte before the checksum, here
    // bytes 2 to 28, so a whole frame is three bytes longer than its length: 27 gives 30.
    const Bytes head{0x01, 0xC7, 27, 0xa7, 0x05, 0x05, 0x01, 0x2c};
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 8), head);
    for (int i = 8; i <= 28; ++i)
        EXPECT_EQ(plain[static_cast<size_t>(i)], 0x80 + i) << "byte " << i << " keeps what the buffer held";
    // The checksum fits the plain bytes, so it has to be worked out before the scrambling.
    EXPECT_EQ((Sum(plain, 29) + plain[29]) % 256, 0u);
    // The report carries the rest of the buffer, then zeros.
    EXPECT_EQ(report[63], 0x80 + 63);
    EXPECT_EQ(report[64], 0);
    EXPECT_EQ(form.ReportID->Text(), "01");
}

TEST_F(Frames, ValueAndCodeAreTakenAsSixteenBits)
{
    // The value -1 keeps its low sixteen bits, 0xffff, so both of its bytes are 0xff.
    form.SendFrame(CmdWrite, 0x1234, -1);
    const Bytes plain = Unscrambled(hid.Reports.at(0), 2);
    EXPECT_EQ(plain[4], 0x12);
    EXPECT_EQ(plain[5], 0x34);
    EXPECT_EQ(plain[6], 0xff);
    EXPECT_EQ(plain[7], 0xff);
}

TEST_F(Frames, ChecksumIsTheNegatedSumModulo256)
{
    struct Case { Bytes bytes; uint8_t expected; };
    // The checksum is what brings the sum up to the next multiple of 256. 0x80 + 0x81 is 257, one
    // over, so 255 is needed; a sum already on a multiple, or no bytes at all, needs 0.
    const Case cases[] = {
        {{0x80, 0x80}, 0x00},        // a sum of exactly 256
        {{0xff, 0xff, 0x02}, 0x00},  // 512
        {{0xff}, 0x01},
        {{0x80, 0x81}, 0xff},        // 257
        {{}, 0x00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameChecksum(c.bytes.data(), static_cast<int>(c.bytes.size())), c.expected);
}

TEST_F(Frames, FrameWhoseBytesSumToAMultipleOf256CarriesChecksumZero)
{
    // The pattern bytes would count in the sum. With them cleared, the first eight bytes alone
    // decide it.
    for (int i = 8; i < TxFrameSize; ++i)
        Link().TxFrame[i] = 0;
    // 0x01 + 0xC7 + 27 + 0xa0 = 387; code 57 + value 68 brings the sum to 512.
    form.SendFrame(CmdRead, 57, 68);
    const Bytes plain = Unscrambled(hid.Reports.at(0), 2);
    EXPECT_EQ(Sum(plain, 29), 512u);
    EXPECT_EQ(plain[29], 0);
}

TEST_F(Frames, SerialReadFrameIsElevenBytesWithBytesFourToNineScrambled)
{
    UseSerial();
    // A length of 8 puts the checksum at byte 10: code and value fill bytes 4 to 7, and two more
    // bytes come from the buffer.
    Link().SerialFrameLength = 8;
    form.SendFrame(CmdRead, SubParamsRead, 0x0102);
    ASSERT_EQ(serial.Writes.size(), 1u);
    const Bytes& wire = serial.Writes[0];
    ASSERT_EQ(wire.size(), 11u);
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 4), (Bytes{0x01, 0xC7, 8, 0xa0}));
    // Over serial the first four bytes, the length among them, stay plain; the six key bytes cover
    // the code, the value and bytes 8 and 9.
    const Bytes plain = Unscrambled(wire, 4);
    EXPECT_EQ(Bytes(plain.begin() + 4, plain.begin() + 8), (Bytes{0x00, 0x39, 0x01, 0x02}));
    EXPECT_EQ(plain[8], 0x88);  // from the buffer
    EXPECT_EQ(plain[9], 0x89);
    EXPECT_EQ((Sum(plain, 10) + plain[10]) % 256, 0u);
    EXPECT_TRUE(hid.Reports.empty());
    EXPECT_TRUE(form.HistoryListBox->Items().ToVector().empty()) << "serial writes are not logged";
}

TEST_F(Frames, SerialNormalFrameIsThirtyBytes)
{
    UseSerial();
    form.SendFrame(CmdWrite, 0x0505, 300);
    const Bytes plain = Unscrambled(serial.Writes.at(0), 4);
    ASSERT_EQ(plain.size(), 30u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 8), (Bytes{0x01, 0xC7, 27, 0xa7, 0x05, 0x05, 0x01, 0x2c}));
    EXPECT_EQ(plain[28], 0x80 + 28);
    EXPECT_EQ((Sum(plain, 29) + plain[29]) % 256, 0u);
}

// A frame overwrites its head and leaves the rest of the shared buffer alone, so what a caller
// stages from byte 8 on survives earlier sends and goes out with the next frame.
TEST_F(Frames, BufferBytesLeftByAnEarlierFrameGoOutAgain)
{
    Link().TxFrame[20] = 0x5a;
    form.SendFrame(CmdWrite, 0x0102, 1);
    form.SendFrame(CmdWrite, 0x0103, 2);
    EXPECT_EQ(hid.Reports.at(1)[20], 0x5a);
    // Over serial a read frame scrambles bytes 8 and 9 in the buffer itself: the next read frame
    // carries what the first one left there.
    UseSerial();
    Link().SerialFrameLength = 8;
    form.SendFrame(CmdRead, SubParamsRead, 0);
    form.SendFrame(CmdRead, SubParamsRead, 10);
    const Bytes second = Unscrambled(serial.Writes.at(1), 4);
    // The first read frame turned 0x88 into 0x88 ^ 0x14 = 0x9c in the buffer. The second scrambles
    // that again, so the wire shows 0x88 and unscrambling gives 0x9c.
    EXPECT_EQ(second[8], 0x88 ^ Key[4]);
    EXPECT_EQ(second[9], 0x89 ^ Key[5]);
}

TEST_F(Frames, SerialHandshakeCarriesTheKeyInPlainText)
{
    UseSerial();
    Link().SerialFrameLength = 8;
    form.SendSystemCode(SysHandshake);
    // The handshake puts the length back from 8 to 27, so it goes out as a full 30-byte frame, and
    // later frames find the longer length.
    EXPECT_EQ(Link().SerialFrameLength, 27);
    const Bytes& wire = serial.Writes.at(0);
    ASSERT_EQ(wire.size(), 30u);
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 15),
              (Bytes{0x01, 0xC7, 27, 0xa9, 0x00, 0x3a, 0x00, 0x11, 17, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
    // The sum is taken over the wire bytes directly, since nothing in this frame is scrambled.
    EXPECT_EQ((Sum(wire, 29) + wire[29]) % 256, 0u);
}

TEST_F(Frames, UsbHandshakeReport)
{
    // An address other than the usual 0xC7 shows that byte 2 follows AddressByte and is not fixed.
    Link().AddressByte = 0xC9;
    form.SendSystemCode(SysHandshake);
    const Bytes& report = hid.Reports.at(0);
    ASSERT_EQ(report.size(), 65u);
    // The key stands here twice: plain in bytes 4 to 9, then in bytes 10 to 15 with key byte i
    // XORed with 0xE9 and with i. For i = 1 that is 0x11 ^ 0xE9 ^ 1 = 0xf9.
    const Bytes expected{0x02, 0x01, 0xC9, 17, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                         0x10 ^ 0xE9, 0x11 ^ 0xE9 ^ 1, 0x12 ^ 0xE9 ^ 2, 0x13 ^ 0xE9 ^ 3, 0x14 ^ 0xE9 ^ 4, 0x15 ^ 0xE9 ^ 5};
    EXPECT_EQ(Bytes(report.begin(), report.begin() + 16), expected);
    // A report filled from the shared buffer would have 0x90 here.
    EXPECT_EQ(report[16], 0);
    EXPECT_EQ(form.ReportID->Text(), "02");
    EXPECT_EQ(form.HistoryListBox->Items().ToVector().at(0), "W 02  " + Hex(report, 1, 64) + "****lEen:65");
}

TEST_F(Frames, OtherSystemCodesAreSubSystemFrames)
{
    // The system code travels as the value's low byte, under the write command and sub-address
    // 0x003a. Reports pile up over the loop, so the newest one is checked.
    for (uint8_t code : {SysKeepAlive, SysReadDone, SysDisconnect}) {
        form.SendSystemCode(code);
        const Bytes plain = Unscrambled(hid.Reports.back(), 2);
        EXPECT_EQ(Bytes(plain.begin() + 3, plain.begin() + 8), (Bytes{0xa7, 0x00, 0x3a, 0x00, code}));
    }
}

TEST_F(Frames, DataFrameOverUsbTakesItsPayloadFromTheBufferStart)
{
    form.SendDataFrame(CmdWrite, SubParamsWrite, 27);
    const Bytes& report = hid.Reports.at(0);
    const Bytes plain = Unscrambled(report, 2);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 6), (Bytes{0x01, 0xC7, 27, 0xa7, 0x00, 0x38}));
    // The payload follows the two sub-address bytes directly. Four of the 27 counted bytes are
    // length, command and sub-address, which leaves 23: buffer bytes 0 to 22 land in frame bytes 6
    // to 28.
    for (int i = 6; i <= 28; ++i)
        EXPECT_EQ(plain[static_cast<size_t>(i)], 0x80 + i - 6);
    EXPECT_EQ((Sum(plain, 29) + plain[29]) % 256, 0u);
    EXPECT_EQ(report[30], 0) << "a data frame is built in a buffer of its own";
    EXPECT_EQ(Link().TxFrame[0], 0x80) << "the staged payload stays in place";
    // Logged before scrambling, byte 0 twice, without the checksum.
    EXPECT_EQ(form.HistoryListBox->Items().ToVector().at(0), "W 01  " + Hex(plain, 0, 28));
}

TEST_F(Frames, SerialDataFrameScramblesItsFirstPayloadBytes)
{
    UseSerial();
    form.SendDataFrame(CmdWrite, SubLock, 27);
    const Bytes& wire = serial.Writes.at(0);
    ASSERT_EQ(wire.size(), 30u);
    // The scrambled run starts at the sub-address, which uses up the first two key bytes; payload
    // bytes 0 to 3 take the other four, and payload byte 4 goes out plain.
    EXPECT_EQ(wire[6], 0x80 ^ Key[2]);
    EXPECT_EQ(wire[9], 0x83 ^ Key[5]);
    EXPECT_EQ(wire[10], 0x84);
    const Bytes plain = Unscrambled(wire, 4);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 6), (Bytes{0x01, 0xC7, 27, 0xa7, 0x00, 0x37}));
    EXPECT_EQ(plain[28], 0x80 + 22);
    EXPECT_EQ((Sum(plain, 29) + plain[29]) % 256, 0u);
}

TEST_F(Frames, LongFrameOverUsbAndSerial)
{
    // A length of 38 carries 34 payload bytes, buffer bytes 0 to 33, with the checksum at byte 40.
    // Over USB byte 0 is 0x03; the serial frame below starts with 0x01 like the shorter ones.
    form.SendLongFrame(CmdWrite, SubImageWrite, 38);
    const Bytes usb = Unscrambled(hid.Reports.at(0), 2);
    EXPECT_EQ(Bytes(usb.begin(), usb.begin() + 6), (Bytes{0x03, 0xC7, 38, 0xa7, 0x00, 0x3b}));
    EXPECT_EQ(usb[39], 0x80 + 33);
    EXPECT_EQ((Sum(usb, 40) + usb[40]) % 256, 0u);
    EXPECT_EQ(usb[41], 0);
    EXPECT_EQ(form.ReportID->Text(), "03");
    EXPECT_EQ(form.HistoryListBox->Items().ToVector().at(0), "WL03  " + Hex(usb, 1, 39));

    UseSerial();
    form.SendLongFrame(CmdWrite, SubImageWrite, 38);
    const Bytes& wire = serial.Writes.at(0);
    ASSERT_EQ(wire.size(), 41u);
    const Bytes plain = Unscrambled(wire, 4);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 6), (Bytes{0x01, 0xC7, 38, 0xa7, 0x00, 0x3b}));
    EXPECT_EQ((Sum(plain, 40) + plain[40]) % 256, 0u);
}

TEST_F(Frames, WriteFrameLogShowsTheWrittenReportAfterScrambling)
{
    hid.Length = 31;
    form.SendFrame(CmdWrite, 0x0505, 300);
    const Bytes& report = hid.Reports.at(0);
    EXPECT_EQ(form.HistoryListBox->Items().ToVector().at(0), "W 01  " + Hex(report, 1, 30) + "****lEen:31");
    // The logged bytes are the scrambled ones: 27 ^ 0x10 is 0b, 0xa7 ^ 0x11 is b6, and so on to
    // 0x2c ^ 0x15, 39. Byte 0 appears in the prefix, so the list starts at c7.
    EXPECT_EQ(form.HistoryListBox->Items().ToVector().at(0).substr(0, 27), "W 01  c7 0b b6 17 16 15 39 ");
    EXPECT_EQ(form.HistoryListBox->ItemIndex(), 0);
}

TEST_F(Frames, NothingIsWrittenWithoutADeviceOrAnOpenPort)
{
    // Without a device each kind of send returns before it logs or touches the report number.
    form.SelectedDevice = nullptr;
    form.SendFrame(CmdWrite, 0x0505, 300);
    form.SendDataFrame(CmdWrite, SubParamsWrite, 27);
    form.SendLongFrame(CmdWrite, SubImageWrite, 38);
    form.SendHandshake();
    EXPECT_TRUE(form.HistoryListBox->Items().ToVector().empty());
    EXPECT_EQ(form.ReportID->Text(), "1") << "the edit keeps its start text";

    UseSerial();
    serial.Close();
    form.SendFrame(CmdWrite, 0x0505, 300);
    form.SendHandshake();
    EXPECT_TRUE(serial.Writes.empty());
}

TEST_F(Frames, SerialDataFrameReachingBeyondTheBufferSendsNothing)
{
    UseSerial();
    // The first three lengths leave no room for payload, as four counted bytes are already taken.
    // 62 would need 65 bytes, one more than the buffer holds.
    for (int length : {-1, 0, 4, 62, 200})
        form.SendDataFrame(CmdWrite, SubParamsWrite, length);
    EXPECT_TRUE(serial.Writes.empty());
    form.SendDataFrame(CmdWrite, SubParamsWrite, 61);  // the longest that fits: 64 bytes
    ASSERT_EQ(serial.Writes.size(), 1u);
    EXPECT_EQ(serial.Writes[0].size(), 64u);
}

TEST_F(Frames, FailedUsbWriteIsLoggedOnly)
{
    hid.Fail = true;
    form.SendFrame(CmdWrite, 0x0505, 300);
    form.SendDataFrame(CmdWrite, SubParamsWrite, 27);
    form.SendLongFrame(CmdWrite, SubImageWrite, 38);
    const auto& log = form.HistoryListBox->Items().ToVector();
    // Three failed sends give four lines, because the long frame adds its own line before the
    // error.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "WRITE ERROR: Input/output error (5)");
    EXPECT_EQ(log[1], "WRITE ERROR: Input/output error (5)");
    EXPECT_EQ(log[2].substr(0, 6), "WL03  ") << "a long frame is logged before its write";
    EXPECT_EQ(log[3], "WRITE ERROR: Input/output error (5)");
    EXPECT_EQ(form.HistoryListBox->ItemIndex(), 3);
}

TEST_F(Frames, SerialPortExceptionsReachTheCaller)
{
    // Throws from the write itself, so the exception has to pass through SendFrame to reach the
    // test.
    class Throwing : public RecordingSerial {
        int WriteString(const std::string&) override { throw std::runtime_error("port gone"); }
    } port;
    form.SerialLink = &port;
    UseSerial();
    EXPECT_THROW(form.SendFrame(CmdWrite, 0x0505, 1), std::runtime_error);
}

TEST(LinkKey, BuiltFromTheClockAndTheAddressBase)
{
    ResetLink();
    // A fixed clock makes the key predictable.
    Link().Clock = [] { return LinkClockTime{13, 45, 30, 300}; };
    ui::UseVirtualClock();
    TForm9 form;
    form.NewLinkKey();
    // The remainder is taken before the XOR: 300 % 256 is 44, and 44 ^ 0xC7 is 0xeb. The
    // milliseconds fill the last three key bytes alike.
    const uint8_t ms = 300 % 256 ^ 0xC7;
    EXPECT_EQ(Link().LinkKey, (LinkKeyBytes{13 ^ 0xC7, 45 ^ 0xC7, 30 ^ 0xC7, ms, ms, ms}));
    // The real clock can be checked for its ranges alone.
    const LinkClockTime now = LocalClockTime();
    EXPECT_TRUE(now.Hour >= 0 && now.Hour < 24 && now.Millisecond >= 0 && now.Millisecond < 1000);
}

} // namespace
