// Replies: serial reassembly, status codes, level meters, read-back into the model, and bad input.
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A reply frame as the processor sends it: lead 0x05, the given address, L, command, sub-address,
// value, payload, checksum.
Bytes Reply(uint8_t sub, int value, const Bytes& payload = {}, int length = 27, uint8_t address = 0xC7,
            uint8_t command = CmdWrite)
{
    // L counts the bytes after itself less the checksum, so a frame is L + 3 bytes: the default L
    // 27 gives 30, with the checksum at index 29. Callers pass an L of at least 6; a smaller one
    // would let the checksum, or the end of the frame, fall on the value bytes 6 and 7. Byte 4
    // stays 0.
    Bytes f(static_cast<size_t>(length + 3), 0);
    f[0] = 0x05;
    f[1] = address;
    f[2] = static_cast<uint8_t>(length);
    f[3] = command;
    f[5] = sub;
    f[6] = static_cast<uint8_t>(value >> 8);
    f[7] = static_cast<uint8_t>(value);
    // A payload longer than its room is cut without notice and a shorter one is followed by zeros.
    // With L 14 the frame has 17 bytes, so only payload bytes 0 to 7 fit, at 8 to 15.
    for (size_t i = 0; i < payload.size() && 8 + i < f.size() - 1; ++i)
        f[8 + i] = payload[i];
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < f.size(); ++i)
        sum += f[i];
    // The last byte makes the whole frame add up to 0 modulo 256. It must be written last, as it
    // covers the payload.
    f.back() = static_cast<uint8_t>(0u - sum);
    return f;
}

// One byte for each of the twelve meters; as a payload they lie at frame bytes 8 to 19.
Bytes Levels(uint8_t level)
{
    return Bytes(12, level);
}

// Feeds hand-built frames straight into the form's two receive handlers, so a test can check one
// reply without running a link first.
class Replies : public ::testing::Test, public LinkFixture {
protected:
    void SetUp() override
    {
        // Reports from a device other than DataDevice are ignored, so without this the frames
        // passed to Usb would have no effect.
        Form.DataDevice = &Hid;
        Form.SelectedDevice = &Hid;
    }
    void Usb(const Bytes& frame)
    {
        // The lead byte travels separately as the report ID and the rest follows as data, so the
        // frame must hold at least one byte.
        Form.HidCtlDeviceData(&Hid, frame[0], frame.data() + 1, static_cast<int>(frame.size()) - 1);
    }
    void SerialBytes(const Bytes& bytes)
    {
        Link().LinkMode = lmSerial;
        Serial.SetPort(Serial.SimPort);
        Serial.Open();
        Serial.Input.append(bytes.begin(), bytes.end());
        // The count announced is the whole input buffer, including bytes an earlier call left
        // unread, not just the bytes added now.
        Form.SerialPortRxChar(static_cast<int>(Serial.Input.size()));
    }
};

// ---- serial reassembly

TEST_F(Replies, SerialReplyInPiecesAfterGarbageIsAssembled)
{
    // The last garbage byte equals the address byte, so a receiver that looked for the address
    // without its lead would start one byte too early.
    Bytes stream{0x00, 0x12, 0xC7};  // garbage without a lead byte
    const Bytes frame = Reply(SubStatus, 0x02, Levels(98));
    stream.insert(stream.end(), frame.begin(), frame.end());
    // The stream has 33 bytes: pieces of 1 take 33 arrivals, while 64 delivers everything at once.
    for (size_t piece : {1u, 2u, 3u, 5u, 7u, 64u}) {
        // The flags are cleared for each piece size, or the success of the previous pass would
        // hide a failure of this one.
        Link().AckFlag = 0;
        Link().ReplyState = rsIdle;
        for (size_t at = 0; at < stream.size(); at += piece)
            SerialBytes(Bytes(stream.begin() + static_cast<long>(at),
                              stream.begin() + static_cast<long>(std::min(stream.size(), at + piece))));
        EXPECT_EQ(Link().AckFlag, 1) << "pieces of " << piece;
        EXPECT_EQ(Link().ReplyState, rsReplied);
        EXPECT_EQ(Link().RxState, 0);
        EXPECT_TRUE(Serial.Input.empty());
    }
}

TEST_F(Replies, TwoRepliesInOneArrivalAreBothHandled)
{
    // Both frames arrive in a single notification, so the handler has to go on after the first
    // complete frame instead of waiting for another event.
    Bytes stream = Reply(SubName, 2, Bytes(16, 'A'), 27, 0xC7, CmdRead);
    const Bytes second = Reply(SubName, 3, Bytes(16, 'B'), 27, 0xC7, CmdRead);
    stream.insert(stream.end(), second.begin(), second.end());
    SerialBytes(stream);
    EXPECT_EQ(Model().PresetNames[2], std::string(16, 'A'));
    EXPECT_EQ(Model().PresetNames[3], std::string(16, 'B'));
}

TEST_F(Replies, SerialHeaderWithAnotherAddressOrCommandIsDropped)
{
    struct Case { uint8_t address, command; };
    // One header byte is wrong in each case, while Reply computes a checksum that fits it. The
    // frame can therefore only be refused by its header. Over USB, by contrast, address 0xC8 would
    // switch to device number 1.
    for (const Case c : {Case{0xC8, CmdWrite}, Case{0xC7, 0xa9}, Case{0xC7, 0x00}}) {
        Link().AckFlag = 0;
        SerialBytes(Reply(SubStatus, 0x02, Levels(98), 27, c.address, c.command));
        EXPECT_EQ(Link().AckFlag, 0);
        EXPECT_TRUE(Form.Memo1->Lines().ToVector().empty());
        // What is left of this frame must not run into the header of the next case.
        Serial.Input.clear();
        Link().RxState = 0;
    }
}

TEST_F(Replies, FullLinkOverSerialWithGarbageAndOneBytePieces)
{
    // The explicit length is needed because the text starts with a zero byte; without it the
    // string would be empty.
    Sim.Faults.Garbage = std::string("\x00\x11\x7f", 3);
    Sim.Faults.SerialPieces = {1};
    ASSERT_TRUE(LinkSerial());
    std::mt19937 rng(7);
    std::vector<int> pieces;
    for (int i = 0; i < 50; ++i)
        pieces.push_back(static_cast<int>(rng() % 9) + 1);
    Sim.Faults.SerialPieces = pieces;
    // Changed only in the simulator after the first link, so the comparison below succeeds only if
    // the second read-all really fetched the values again.
    Sim.Params[4][4] = 4321;
    Form.ParamChanged(14, 1);  // a load, then a new read-all in random pieces
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 30000));
    for (int row = 0; row <= 12; ++row)
        for (int slot = 0; slot < (row == 0 ? 60 : 70); ++slot)
            ASSERT_EQ(Model().DevParams[row][slot], Sim.Params[static_cast<size_t>(row)][static_cast<size_t>(slot)]);
}

// ---- status codes

TEST_F(Replies, AckErrorTakesTheLinkOffline)
{
    ASSERT_TRUE(LinkUsb());
    Sim.Faults.RefuseRequests = 1;
    Advance(300);
    // The caption is copied from the recorded call itself, so only the kind and the text of the
    // dialog are compared.
    EXPECT_EQ(Dialogs.Calls().back(), (test::DialogCall{test::DialogKind::Message, Dialogs.Calls().back().caption, "Ack Error!"}));
    EXPECT_EQ(Link().LinkState, lsOffline);
    EXPECT_FALSE(Form.HoldTimer->Enabled());
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "OffLine");
}

TEST_F(Replies, ModelMismatchIsAcceptedFromAnyAddressOverUsb)
{
    ASSERT_TRUE(LinkUsb());
    Sim.Faults.ClaimOtherModel = 1;
    // 0x10 lies below 0xC7, the first device address. An ordinary status from there is dropped, as
    // AddressesOutsideTheTwentyDeviceNumbersAreDropped shows; the model mismatch has to get
    // through all the same.
    Sim.Faults.ReplyAddress = 0x10;
    Advance(300);
    EXPECT_EQ(Dialogs.Texts().back(), "Device model is inconsistent!");
    EXPECT_EQ(Link().LinkState, lsOffline);
}

TEST_F(Replies, PasswordChangeConfirmedTakesTheNewPassword)
{
    ASSERT_TRUE(LinkUsb());
    Windows().PasswordWaiting = "654321";
    // The digits of 654321 go out in decimal pairs: 65 and 43 make 65 * 100 + 43 = 6543, and 0 and
    // 21 make 21, the two words expected in slots 35 and 36 below.
    const uint8_t staged[] = {0, 2, 65, 43, 0, 21};
    std::memcpy(Link().TxFrame, staged, sizeof staged);
    Form.SendDataFrame(CmdWrite, SubLock, 27);
    Advance(10);
    EXPECT_EQ(Sim.Password, 654321u);
    EXPECT_EQ(Model().DevParams[0][35], 6543);
    EXPECT_EQ(Model().DevParams[0][36], 21);
    EXPECT_EQ(Model().SysPassword, "654321");
    EXPECT_EQ(Dialogs.Texts().back(), "Successful change!");
    EXPECT_TRUE(Form.HoldTimer->Enabled());
    EXPECT_EQ(Link().AckFlag, 1);
}

TEST_F(Replies, ChangeDoneAcknowledgesWithoutTouchingThePassword)
{
    // A waiting password is set so that the test can tell this status from the password
    // confirmation: the message is the same, but here SysPassword has to stay empty.
    Windows().PasswordWaiting = "111111";
    Usb(Reply(SubStatus, StatusChangeDone));
    EXPECT_EQ(Link().AckFlag, 1);
    EXPECT_EQ(Model().SysPassword, "");
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Successful change!"}));
}

TEST_F(Replies, ChineseReplyMessages)
{
    Texts().Language = 1;
    Usb(Reply(SubStatus, StatusAckError));
    Usb(Reply(SubStatus, StatusChangeDone));
    // L 27 announces 30 bytes but only 8 arrive, which brings up the lost-data message.
    Usb(Bytes{0x05, 0xC7, 27, 0xa7, 0, 0xff, 0, 2});
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"错误应答!", "更改成功!", "数据包丢失数据"}));
}

// ---- level meters

TEST_F(Replies, LevelBytesGiveSegments)
{
    struct Case { uint8_t byte; int segments; };
    // The values sit on both sides of the steps: 97 is the lowest byte tested with 10 segments, 96
    // and 91 give 9, 90 gives 8, and 37 is the first to light one. 255 shows that the count stops
    // at 10.
    const Case cases[] = {{255, 10}, {98, 10}, {97, 10}, {96, 9}, {92, 9}, {91, 9}, {90, 8}, {38, 1}, {37, 1}, {36, 0}, {0, 0}};
    for (const Case c : cases) {
        // The rings must start at zero with index 0, or the segments of the previous case would
        // enter the average.
        ResetLink();
        // Two reports bring the ring index to 2, where the meters are set: (0 + s + s + 0) div 4.
        Usb(Reply(SubStatus, 0x04, Levels(c.byte)));
        Usb(Reply(SubStatus, 0x07, Levels(c.byte)));
        // The twelve level bytes are equal, so the ring and the meter looked at here need not
        // belong to the same channel.
        EXPECT_EQ(Link().LevelRings[0][1], c.segments) << int(c.byte);
        // Integer division: 96 gives 9 segments, so the meter shows 18 / 4 = 4.
        EXPECT_EQ(Windows().Meters[11], 2 * c.segments / 4) << int(c.byte);
    }
}

TEST_F(Replies, LevelRingsAverageFourReportsEveryOtherReport)
{
    Bytes levels = Levels(0);
    auto report = [&](uint8_t byte) {
        levels[4] = byte;  // output 1
        Usb(Reply(SubStatus, 0x08, levels));
    };
    // A mark that these averages do not produce, so a meter left alone can be told from one that
    // was set.
    Windows().Meters[4] = 7;
    report(98);
    EXPECT_EQ(Windows().Meters[4], 7) << "odd ring index: unchanged";
    report(98);
    EXPECT_EQ(Windows().Meters[4], 5);
    // 20 is below the first step and adds 0 segments. The ring holds 10, 10, 0 and the index is 3,
    // so the meter is not set here; the next report wraps the index to 0 and sets it to (10 + 10 +
    // 0 + 0) / 4 = 5 again.
    report(20);
    EXPECT_EQ(Windows().Meters[4], 5);
    report(20);
    EXPECT_EQ(Windows().Meters[4], 5);
    EXPECT_EQ(Link().LevelRingIndex, 0);
    EXPECT_EQ(Link().HandshakeAnswered, 1);
}

TEST_F(Replies, LevelReportsDriveTheMetersWhateverTheirLengthByte)
{
    // A USB report always carries bytes 8 to 19, whatever L says; a serial frame only when it is
    // long enough (L 17: the frame ends with byte 19).
    struct Case {
        const char* path;
        int length;
        bool meters;
    };
    for (const Case c : {Case{"usb", 6, true}, Case{"usb", 27, true}, Case{"serial", 6, false},
                         Case{"serial", 17, true}, Case{"serial", 27, true}}) {
        // Each case needs an empty ring and a cleared handshake flag, since both frames and the
        // flags are judged from zero.
        ResetLink();
        Windows().Meters[5] = 7;
        Bytes frame = Reply(SubStatus, 0x04, Levels(98), c.length);
        if (std::string(c.path) == "usb") {
            // With L 6 the checksum is byte 8 and the frame proper ends there. The level bytes
            // from 9 to 19 are filled in behind it, as they would lie in the rest of a full-length
            // report. With L 27 the loop has nothing to do.
            frame.resize(ProcessorSim::InputReportLength, 0);
            for (int i = c.length + 3; i < 20; ++i)
                frame[static_cast<size_t>(i)] = 98;
            // Sent twice because meters are set only at an even ring index: two reports of 10
            // segments give 20 / 4 = 5.
            Usb(frame);
            Usb(frame);
        } else {
            SerialBytes(frame);
            SerialBytes(frame);
        }
        EXPECT_EQ(Link().HandshakeAnswered, 1) << c.path << " " << c.length;
        EXPECT_EQ(Link().ReplyState, rsReplied) << c.path << " " << c.length;
        EXPECT_EQ(Windows().Meters[5], c.meters ? 5 : 7) << c.path << " " << c.length;
    }
}

// ---- read-back

TEST_F(Replies, UsbReplyFromAnotherDeviceNumberSwitchesToIt)
{
    // 0xC7 + 3 is 0xCA, device number 3. The switch must come before the frame is handled, so that
    // this same reply is still acknowledged.
    Usb(Reply(SubStatus, 0x02, Levels(50), 27, 0xC7 + 3));
    EXPECT_EQ(Windows().DeviceNumber, 3);
    EXPECT_EQ(Model().DeviceIndex, 3);
    EXPECT_EQ(Link().AddressByte, 0xC7 + 3);
    EXPECT_EQ(Link().AckFlag, 1) << "then handled";
    EXPECT_EQ(Form.HistoryListBox->Items().ToVector().back().substr(0, 12), "R 05  ca 1b ");
}

TEST_F(Replies, DamagedReportFromAnotherDeviceNumberSwitchesNothing)
{
    Bytes wrongSum = Reply(SubStatus, 0x02, Levels(50), 27, 0xC7 + 3);
    // The address is a valid one, so only the checksum, or the length of the cut copy, keeps the
    // device number from changing. The switch may therefore happen only after both checks.
    wrongSum.back() ^= 0x01;
    const Bytes cut(wrongSum.begin(), wrongSum.begin() + 20);
    for (const Bytes& frame : {wrongSum, cut}) {
        Usb(frame);
        EXPECT_EQ(Model().DeviceIndex, 0);
        EXPECT_EQ(Link().AddressByte, 0xC7);
        EXPECT_EQ(Windows().DeviceNumber, 0);
        EXPECT_EQ(Link().AckFlag, 0);
    }
    EXPECT_EQ(Dialogs.Calls().size(), 1u) << "only the cut frame's message";
}

// The value ends at byte 7 and the checksum is byte L + 2, so L 6 is the smallest length that
// holds a whole value. For L 5 the checksum is byte 7 itself, the low byte of the value.
TEST_F(Replies, FramesTooShortToHoldAValueBeforeTheirChecksumAreIgnored)
{
    Link().LinkState = lsLinked;
    for (int length = 1; length < 6; ++length) {
        // A status 0x06 whose checksum byte is right for its L: that byte lies inside the value.
        Bytes frame = Reply(SubStatus, StatusAckError, {}, 27);
        // Changing L moves the place of the checksum, so the sum is formed again over the bytes
        // before the new place.
        frame[2] = static_cast<uint8_t>(length);
        unsigned sum = 0;
        for (int i = 0; i < length + 2; ++i)
            sum += frame[static_cast<size_t>(i)];
        frame[static_cast<size_t>(length + 2)] = static_cast<uint8_t>(0u - sum);
        Usb(frame);
        // The serial path gets just the L + 3 bytes of the shortened frame, while USB got the full
        // 30-byte buffer with the old bytes behind it.
        SerialBytes(Bytes(frame.begin(), frame.begin() + length + 3));
        EXPECT_EQ(Link().LinkState, lsLinked) << length;
    }
    // L 5 with a command byte that makes the sum right: the checksum byte is read as the value 0x06.
    Usb(Bytes{0x05, 0xC7, 5, 0x2A, 0x00, 0xff, 0x00, 0x06, 0, 0});
    // The eight bytes add up to 5 + 199 + 5 + 42 + 255 + 6 = 512, which is 0 modulo 256, so the
    // checksum alone would let this frame through as an ack error.
    EXPECT_EQ(Link().LinkState, lsLinked);
    EXPECT_TRUE(Dialogs.Calls().empty());
    EXPECT_TRUE(Form.Memo1->Lines().ToVector().empty());
}

TEST_F(Replies, LostDataMessageIsChineseInBothLanguages)
{
    const Bytes frame = Reply(SubStatus, 0x02, Levels(50), 27);
    for (int language : {0, 1}) {
        Texts().Language = language;
        Usb(Bytes(frame.begin(), frame.begin() + 12));
        EXPECT_EQ(Dialogs.Calls().back().text, "数据包丢失数据") << language;
    }
}

TEST_F(Replies, AddressesOutsideTheTwentyDeviceNumbersAreDropped)
{
    // Device numbers 0 to 19 answer at 0xC7 to 0xDA. 0xC6 and 0xC7 + 20 = 0xDB are the nearest
    // addresses outside that range.
    for (uint8_t address : {0xC6, 0xC7 + 20, 0xC7 + 31, 0xC7 + 32, 0x00}) {
        Usb(Reply(SubStatus, 0x02, Levels(50), 27, address));
        EXPECT_EQ(Link().AckFlag, 0) << int(address);
        EXPECT_EQ(Model().DeviceIndex, 0);
    }
}

TEST_F(Replies, ValuesReplyStoresOnlyBelowSlot84AndInsideTheImage)
{
    Bytes words;
    // Each word is sent high byte first: for k = 3 the bytes 3 and 0x43 make 3 * 256 + 0x43.
    for (int k = 0; k < 10; ++k) {
        words.push_back(static_cast<uint8_t>(k));
        words.push_back(static_cast<uint8_t>(0x40 + k));
    }
    Bytes payload{5, 80};
    // The value names the start as row * 256 + slot, here row 5, slot 80. Of the ten words four
    // land in slots 80 to 83; the rest are dropped.
    Usb(Reply(SubParamsRead, 5 * 256 + 80, words));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Model().DevParams[5][80 + k], k * 256 + 0x40 + k);
    EXPECT_EQ(Model().DevParams[5][84], 0);
    EXPECT_EQ(Link().ReplyState, rsReplied);
    // Row 16 and beyond lie outside the image.
    Usb(Reply(SubParamsRead, 16 * 256, words));
    Usb(Reply(SubParamsRead, 255 * 256 + 255, words));
    EXPECT_EQ(Model().DevParams[15][0], 0);
}

TEST_F(Replies, NameRepliesTakeSixteenCharactersWithinTheFrame)
{
    // The bytes 29, 30 and 127 lie at the edges of what is kept: 0x01, 0x80 and 29 turn into
    // question marks, while 30 and 127 pass unchanged.
    Bytes name{'S', 't', 'a', 'g', 'e', 0x01, 0x80, 29, 30, 127, ' ', ' ', ' ', ' ', ' ', ' '};
    Usb(Reply(SubName, 4, name, 27, 0xC7, CmdRead));
    EXPECT_EQ(Model().PresetNames[4], std::string("Stage???\x1e\x7f      "));
    // Index 17 or more: no name changes, but it counts as a reply.
    const auto names = Model().PresetNames;
    Link().ReplyState = rsIdle;
    Usb(Reply(SubName, 17, name, 27, 0xC7, CmdRead));
    EXPECT_EQ(Model().PresetNames, names);
    EXPECT_EQ(Link().ReplyState, rsReplied);
    // A frame that ends before byte 23 gives a shorter name.
    Usb(Reply(SubName, 5, name, 14, 0xC7, CmdRead));
    // L 14 puts the checksum at byte 16, which leaves bytes 8 to 15, eight characters; the
    // checksum must not be taken into the name.
    EXPECT_EQ(Model().PresetNames[5], "Stage???");
}

TEST_F(Replies, PresetMemoryPieceStopsAtTheEndOfTheImage)
{
    Bytes piece(32, 0xAB);
    // L 38 makes a frame of 41 bytes, with room for exactly 32 payload bytes. The piece starts 10
    // bytes before the end of the image, so 22 of them have to be dropped.
    Usb(Reply(SubImageRead, PresetImageSize - 10, piece, 38));
    EXPECT_EQ(Model().PresetImage[PresetImageSize - 1], 0xAB);
    // The byte just before the start of the piece shows that the offset is taken exactly.
    EXPECT_EQ(Model().PresetImage[PresetImageSize - 11], 0);
    Usb(Reply(SubImageRead, 0xFFF0, piece, 38));
    EXPECT_EQ(Link().ReplyState, rsReplied);
}

TEST_F(Replies, LogLinesOfAReceivedReport)
{
    const Bytes frame = Reply(SubStatus, 0x02, Levels(0x41), 27);
    Usb(frame);
    std::string expected = "R 05  c7 1b a7 00 ff 00 02 ";
    for (int i = 0; i < 12; ++i)
        expected += "41 ";
    // The payload area has 21 bytes; after the twelve levels nine zeros remain.
    expected += "00 00 00 00 00 00 00 00 00 ";
    char check[8];
    std::snprintf(check, sizeof check, "%.2x ", frame.back());
    // 0x1d is 29, the number of bytes after the lead byte, not the value of L, which is 0x1b.
    expected += std::string(check) + "L:1d ";
    EXPECT_EQ(Form.HistoryListBox->Items().ToVector().back(), expected);
    // The memo shows the same bytes in upper case, the history list in lower case.
    std::snprintf(check, sizeof check, " %.2X", frame.back());
    EXPECT_EQ(Form.Memo1->Lines().ToVector().back().substr(0, 27), "R: 05 C7 1B A7 00 FF 00 02 ");
    EXPECT_EQ(Form.Memo1->Lines().ToVector().back().substr(Form.Memo1->Lines().ToVector().back().size() - 3), check);
}

TEST_F(Replies, ReportsOfAnotherDeviceAreIgnored)
{
    // The frame is a good one and only the device object differs. The empty history shows that the
    // report is turned away before it is even logged.
    SimHidDevice other{Sim};
    const Bytes frame = Reply(SubStatus, 0x02, Levels(50));
    Form.HidCtlDeviceData(&other, frame[0], frame.data() + 1, static_cast<int>(frame.size()) - 1);
    EXPECT_EQ(Link().AckFlag, 0);
    EXPECT_TRUE(Form.HistoryListBox->Items().ToVector().empty());
}

// ---- bad input

TEST_F(Replies, WrongChecksumIsLoggedAndChangesNothing)
{
    Bytes frame = Reply(SubParamsRead, 0x0100, Bytes(20, 0x11));
    frame.back() ^= 0x01;
    Usb(frame);
    EXPECT_EQ(Model().DevParams[1][0], 0);
    // A refused frame leaves its own line and then a complaint that quotes the computed checksum
    // first and the received one second, both in decimal. CountReplies relies on this pair of
    // lines.
    ASSERT_EQ(Form.Memo1->Lines().ToVector().size(), 2u);
    EXPECT_EQ(Form.Memo1->Lines().ToVector()[1], "校验数据匹配不一致:" + std::to_string(frame.back() ^ 0x01) + "得到的验证数据：" +
                                       std::to_string(frame.back()));
    EXPECT_EQ(Link().ReplyState, rsIdle);
}

TEST_F(Replies, TruncatedFramesChangeNothing)
{
    const Bytes frame = Reply(SubParamsRead, 0x0100, Bytes(20, 0x11));
    // Starts at one byte because Usb reads the first; the longest piece lacks only the checksum.
    for (size_t n = 1; n < frame.size(); ++n)
        Usb(Bytes(frame.begin(), frame.begin() + static_cast<long>(n)));
    EXPECT_EQ(Model().DevParams[1][0], 0);
    EXPECT_EQ(Link().ReplyState, rsIdle);
}

TEST_F(Replies, RandomUsbReportsNeverReachOutsideTheFrame)
{
    // A fixed seed gives the same reports in each run, so a failure can be repeated.
    std::mt19937 rng(11);
    for (int i = 0; i < 3000; ++i) {
        Bytes report(rng() % 70, 0);
        for (auto& b : report)
            b = static_cast<uint8_t>(rng());
        if (report.size() > 1 && i % 2 == 0)
            report[1] = 0xC7;  // most get past the address
        if (report.size() > 2 && i % 4 == 0)
            report[2] = static_cast<uint8_t>(rng() % 40);  // plausible lengths
        // Usb cannot take an empty frame, so the case of no data at all is passed to the handler
        // directly.
        if (report.empty())
            Form.HidCtlDeviceData(&Hid, 0x05, nullptr, 0);
        else
            Usb(report);
    }
    SUCCEED() << "no read outside a frame (the sanitizers watch)";
}

TEST_F(Replies, RandomSerialStreamsNeverReachOutsideTheFrame)
{
    std::mt19937 rng(13);
    for (int i = 0; i < 2000; ++i) {
        Bytes chunk(rng() % 40 + 1, 0);
        for (auto& b : chunk) {
            const unsigned r = rng() % 8;
            // Lead and address bytes are made frequent, each about one in eight more than by
            // chance, so that many streams get past the header and into a frame.
            b = r == 0 ? 0x05 : r == 1 ? 0xC7 : static_cast<uint8_t>(rng());
        }
        SerialBytes(chunk);
        // L is one byte, so the longest possible frame has 255 + 3 = 258 bytes.
        ASSERT_LE(Link().RxFrame.size(), 258u);
        if (Serial.Input.size() > 4096)
            Serial.Input.clear();
    }
}

TEST_F(Replies, RandomFramesWithAWrongChecksumChangeNothing)
{
    std::mt19937 rng(17);
    // Starting from a linked state makes a wrongly accepted error status visible, since it would
    // take the link offline.
    Link().LinkState = lsLinked;
    const ParamModel before = Model();
    for (int i = 0; i < 2000; ++i) {
        const uint8_t subs[] = {SubParamsRead, SubName, SubImageRead, SubStatus, SubLinkRefresh, SubInfoBytes};
        Bytes payload(40);
        for (auto& b : payload)
            b = static_cast<uint8_t>(rng());
        Bytes frame = Reply(subs[rng() % 6], static_cast<int>(rng() % 65536), payload, static_cast<int>(rng() % 38) + 8);
        // Adds 1 to 255, so the byte can never come back to its right value modulo 256.
        frame.back() = static_cast<uint8_t>(frame.back() + 1 + rng() % 255);
        Usb(frame);
        SerialBytes(frame);
    }
    EXPECT_EQ(std::memcmp(before.DevParams, Model().DevParams, sizeof before.DevParams), 0);
    EXPECT_EQ(before.PresetNames, Model().PresetNames);
    EXPECT_EQ(before.PresetImage, Model().PresetImage);
    EXPECT_EQ(Link().LinkState, lsLinked);
    EXPECT_EQ(Link().AckFlag, 0);
    EXPECT_TRUE(Dialogs.Calls().empty());
}

// ---- valid replies among damaged frames and noise

// What the reply path leaves behind: the images, the names and the link's own state.
struct ReplyOutcome {
    std::vector<int32_t> dev;
    std::array<std::string, PresetNameCount> names;
    std::array<uint8_t, PresetImageSize> image;
    // The order is fixed in Outcome: the link's flags, index and address, the device index, then
    // the four entries of each level ring.
    std::vector<int> link;
    std::vector<int> meters;
    int replies = 0;  // frames taken as replies: logged without a checksum complaint
    bool operator==(const ReplyOutcome&) const = default;
};

// Streams of valid replies, alone and mixed with damaged copies and noise, fed to one reply path.
// Damage is of the kinds that no check can take for a reply: a wrong checksum, a changed byte
// under the checksum, a header of another address or command, a damaged lead byte, a frame cut
// short and completed by noise, and noise without lead bytes.
class NoisyReplies : public Replies {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from this seed.
    std::mt19937 rng{20261213};

    uint8_t Byte() { return static_cast<uint8_t>(rng()); }
    uint8_t NoiseByte()
    {
        // A lead byte is moved out of the way: 0x05 becomes 0x07 and 0x06 becomes 0x08, and
        // neither is a lead.
        uint8_t b = Byte();
        return IsLead(b) ? static_cast<uint8_t>(b + 2) : b;
    }
    static bool IsLead(uint8_t b) { return b == 0x05 || b == 0x06; }

    Bytes ValidReply()
    {
        Bytes payload(32);
        for (auto& b : payload)
            b = Byte();
        // The ranges reach a little past what is stored: slots up to 89 where storing ends below
        // 84, and name index 17. Such replies still count as replies.
        switch (rng() % 5) {
        case 0: {
            const int count = 1 + static_cast<int>(rng() % 10);
            return Reply(SubParamsRead, static_cast<int>(rng() % 16) * 256 + static_cast<int>(rng() % 90), payload,
                         6 + 2 * count, 0xC7, CmdRead);
        }
        case 1: return Reply(SubName, static_cast<int>(rng() % 18), payload, 27, 0xC7, CmdRead);
        case 2: return Reply(SubImageRead, static_cast<int>(rng() % 0x5200), payload, 38, 0xC7, CmdRead);
        case 3: return Reply(SubStatus, std::array{0x02, 0x04, 0x07, 0x08}[rng() % 4], payload);
        default: return Reply(SubLinkRefresh, 0, payload);
        }
    }

    // A damaged copy of a valid reply, as it would reach a serial port.
    Bytes Damaged(Bytes f)
    {
        // The length byte is left as it is in each kind of damage, so L + 3 stays the size of the
        // frame.
        const size_t length = f[2];
        switch (rng() % 6) {
        case 0: f.back() = static_cast<uint8_t>(f.back() + 1 + rng() % 255); break;
        // Picks a byte from 4 to L + 1, between the header and the checksum. Changing one byte by
        // a nonzero XOR always alters the sum modulo 256, so the old checksum no longer fits.
        case 1: f[4 + rng() % (length - 2)] ^= static_cast<uint8_t>(1 + rng() % 255); break;
        case 2: f[1] = static_cast<uint8_t>(0xC8 + rng() % 8); break;
        case 3: f[3] = 0xa9; break;
        case 4: f[0] = NoiseByte(); break;
        default: {
            // Cut short after its header, then noise up to its length with a checksum that fails.
            f.resize(4 + rng() % (length - 1));
            unsigned sum = 0;
            while (f.size() < length + 3) {
                if (f.size() == length + 2)
                    for (size_t i = 0; i < f.size(); ++i)
                        sum += f[i];
                // The last byte is off by 1 to 200. If it happens to be a lead byte it is raised
                // by 8 more, at most 208 in all, which is still less than 256 and so still wrong.
                f.push_back(f.size() == length + 2 ? static_cast<uint8_t>(0u - sum + 1 + rng() % 200) : NoiseByte());
                if (IsLead(f.back()))
                    f.back() = static_cast<uint8_t>(f.back() + 8);
            }
            break;
        }
        }
        return f;
    }

    Bytes Noise()
    {
        Bytes noise(1 + rng() % 12);
        for (auto& b : noise)
            b = NoiseByte();
        return noise;
    }

    ReplyOutcome Outcome()
    {
        ReplyOutcome o;
        const ParamModel& m = Model();
        // The rows lie one after another in memory, so the image is copied as one run of ImageRows
        // * DevSlots values.
        o.dev.assign(&m.DevParams[0][0], &m.DevParams[0][0] + ImageRows * DevSlots);
        o.names = m.PresetNames;
        o.image = m.PresetImage;
        const LinkData& l = Link();
        o.link = {l.LinkState, l.ReplyState, l.AckFlag, l.HandshakeAnswered, l.LevelRingIndex, l.AddressByte, m.DeviceIndex};
        for (const auto& ring : l.LevelRings)
            o.link.insert(o.link.end(), ring, ring + 4);
        o.meters.assign(Windows().Meters, Windows().Meters + 12);
        // Takes in frames still in the memo before the total is read; it also empties the logs.
        CountReplies();
        o.replies = replies;
        return o;
    }

    // Counts the frames logged without a checksum complaint and empties the logs, which would
    // otherwise grow with every input.
    void CountReplies()
    {
        const std::vector<std::string> memo = Form.Memo1->Lines().ToVector();
        // A frame counts when its line is the last or is followed by another frame's line. The
        // lines R:, complaint, R: give 1. The memo must therefore be read between arrivals, when a
        // complaint already stands behind its frame.
        for (size_t i = 0; i < memo.size(); ++i)
            if (memo[i].rfind("R:", 0) == 0 && (i + 1 == memo.size() || memo[i + 1].rfind("R:", 0) == 0))
                ++replies;
        Form.Memo1->Lines().Clear();
        Form.HistoryListBox->Items().Clear();
    }
    int replies = 0;

    void Fresh()
    {
        ResetModel();
        ResetLink();
        // Must follow ResetLink, which would overwrite it.
        Link().LinkState = lsLinked;
        std::fill(std::begin(Windows().Meters), std::end(Windows().Meters), 0);
        Form.Memo1->Lines().Clear();
        Form.HistoryListBox->Items().Clear();
        // Bytes left unread by the previous stream would otherwise become the start of the next
        // one.
        Serial.Input.clear();
        replies = 0;
    }

    // Feeds the bytes to the serial path in pieces cut at random points.
    void SerialInPieces(const Bytes& stream)
    {
        for (size_t at = 0; at < stream.size();) {
            // Pieces of 1 to 64 bytes, so a frame may be split over several arrivals or share one
            // with others. The minimum keeps the last piece within the stream.
            const size_t piece = std::min(stream.size() - at, size_t(1 + rng() % 64));
            SerialBytes(Bytes(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(at + piece)));
            CountReplies();
            at += piece;
        }
    }
};

TEST_F(NoisyReplies, SerialPathTakesExactlyTheValidReplies)
{
    constexpr int Inputs = 10000;
    Bytes clean, noisy;
    int valid = 0;
    for (int i = 0; i < Inputs; ++i) {
        const Bytes reply = ValidReply();
        const unsigned kind = rng() % 3;
        const Bytes extra = kind == 0 ? Bytes{} : kind == 1 ? Damaged(ValidReply()) : Noise();
        // Damage and noise go into the noisy stream only, while a valid reply goes into both in
        // the same order. Later replies overwrite earlier ones and move the ring index, so the
        // order must match for the outcomes to be equal.
        noisy.insert(noisy.end(), extra.begin(), extra.end());
        if (rng() % 2 == 0) {
            clean.insert(clean.end(), reply.begin(), reply.end());
            noisy.insert(noisy.end(), reply.begin(), reply.end());
            ++valid;
        }
    }
    Fresh();
    SerialInPieces(noisy);
    const ReplyOutcome mixed = Outcome();
    // The generator is not reset, so the clean stream is cut at other points than the noisy one;
    // equal outcomes show that the cuts do not matter either.
    Fresh();
    SerialInPieces(clean);
    const ReplyOutcome alone = Outcome();
    // Checks the clean run by itself first, since two runs that lost the same replies would still
    // compare equal.
    EXPECT_EQ(alone.replies, valid);
    EXPECT_EQ(mixed.replies, valid);
    EXPECT_TRUE(mixed == alone);
    EXPECT_TRUE(mixed.dev == alone.dev);
    EXPECT_EQ(mixed.names, alone.names);
    EXPECT_TRUE(mixed.image == alone.image);
    EXPECT_EQ(mixed.link, alone.link);
}

TEST_F(NoisyReplies, UsbPathTakesExactlyTheValidReports)
{
    constexpr size_t Inputs = 10000;
    std::vector<Bytes> clean, noisy;
    // Counts the noisy reports, not the rounds; the last round may add two and end one above
    // Inputs.
    while (noisy.size() < Inputs) {
        Bytes report = ValidReply();
        report.resize(ProcessorSim::InputReportLength, 0);
        Bytes bad = report;
        switch (rng() % 4) {
        // The report is padded to its full length, so the checksum is found through L at byte L +
        // 2, not at the end.
        case 0: bad[static_cast<size_t>(bad[2]) + 2] ^= static_cast<uint8_t>(1 + rng() % 255); break;
        case 1: bad[4 + rng() % (bad[2] - 2)] ^= static_cast<uint8_t>(1 + rng() % 255); break;
        // Leaves 0 to L + 2 bytes, so the frame is cut and not just its padding.
        case 2: bad.resize(rng() % (bad[2] + 3u)); break;
        default:
            for (auto& b : bad)
                b = Byte();
            bad[1] = static_cast<uint8_t>(Byte() % 0xC7);  // no device number of ours
            break;
        }
        // An empty report is left out because Usb reads the first byte.
        if (!bad.empty())
            noisy.push_back(bad);
        if (rng() % 2 == 0) {
            clean.push_back(report);
            noisy.push_back(report);
        }
    }
    const auto feed = [&](const std::vector<Bytes>& reports) {
        // Both runs start from the same cleared state, so the order in which they are made has no
        // influence.
        Fresh();
        for (const Bytes& report : reports) {
            Usb(report);
            CountReplies();
        }
        return Outcome();
    };
    const ReplyOutcome mixed = feed(noisy);
    const ReplyOutcome alone = feed(clean);
    EXPECT_EQ(alone.replies, static_cast<int>(clean.size()));
    EXPECT_EQ(mixed.replies, alone.replies);
    EXPECT_TRUE(mixed.dev == alone.dev);
    EXPECT_EQ(mixed.names, alone.names);
    EXPECT_TRUE(mixed.image == alone.image);
    EXPECT_EQ(mixed.link, alone.link);
    EXPECT_EQ(mixed.meters, alone.meters);
}

} // namespace
