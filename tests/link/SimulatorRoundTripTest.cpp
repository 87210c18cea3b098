// Round trips through the real frame builders: what the communication window writes, the processor
// simulator understands and answers as the processor must; and the simulator's misbehaviour.
#include "link/Form9.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "platform/ui/Timer.h"
#include "tests/support/ProcessorSim.h"
#include "tests/support/SimSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A reply frame taken apart by Parse. Value joins bytes 6 and 7, which hold a status in an
// acknowledgement but repeat the requested address in a read reply; the data starts at Frame[8]. A
// Reply left at its zero defaults means that no usable frame was there.
struct Reply {
    uint8_t Lead = 0, Address = 0, Length = 0, Command = 0, Sub = 0;
    uint16_t Value = 0;
    Bytes Frame;
};

// Reads one reply frame and checks its checksum.
Reply Parse(const Bytes& bytes)
{
    Reply r;
    EXPECT_GE(bytes.size(), 9u);
    // EXPECT_GE records a failure but lets the function go on, and an ASSERT cannot be used in a
    // function that returns a value, so this return keeps the reads below inside the buffer.
    if (bytes.size() < 9)
        return r;
    r.Length = bytes[2];
    EXPECT_GE(bytes.size(), r.Length + 3u);
    unsigned sum = 0;
    // The length byte counts from the command through the checksum, so the whole frame is Length +
    // 3 bytes. A USB report is longer than its frame, and the rest stays out of the sum. The
    // second bound matters when the length byte claims more than has arrived.
    for (size_t i = 0; i < r.Length + 3u && i < bytes.size(); ++i)
        sum += bytes[i];
    EXPECT_EQ(sum % 256, 0u) << "reply checksum";
    r.Lead = bytes[0];
    r.Address = bytes[1];
    r.Command = bytes[3];
    EXPECT_EQ(bytes[4], 0);
    r.Sub = bytes[5];
    // High byte first: 0x01 and 0x20 give 0x0120.
    r.Value = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    r.Frame = bytes;
    return r;
}

// Runs each test over USB and over serial with the same window and simulator. SetUp leaves the two
// sides sharing a key and no reply waiting, so a test can send a request and expect TakeOne to
// find exactly its answer.
class RoundTrip : public ::testing::TestWithParam<TLinkMode> {
protected:
    void SetUp() override
    {
        ResetLink();
        Link().Clock = [] { return LinkClockTime{9, 8, 7, 654}; };
        Link().LinkMode = GetParam();
        // The simulator reads the fixture's now, so a test makes a delayed reply due by raising
        // now, without waiting.
        sim.Clock = [this] { return now; };
        // Both transports are plugged in for either parameter; LinkMode decides which one the
        // window writes to.
        form.SelectedDevice = &hid;
        form.SerialLink = &serial;
        // The key must exist before the handshake carries it to the simulator. Taking the reply
        // here empties the queue for the test body.
        form.NewLinkKey();
        form.SendHandshake();
        handshakeReply = TakeOne();
    }
    bool Usb() const { return GetParam() == lmUsb; }

    // The one reply now due; serial pieces are joined.
    Reply TakeOne()
    {
        const auto outputs = sim.TakeDue();
        EXPECT_EQ(outputs.size(), 1u);
        // The size check above does not stop the function, so an empty list has to return before
        // outputs[0] is used.
        if (outputs.empty())
            return {};
        EXPECT_EQ(outputs[0].Via, Usb() ? SimVia::Usb : SimVia::Serial);
        if (Usb()) {
            EXPECT_EQ(outputs[0].Bytes.size(), 65u) << "a whole input report";
        }
        return Parse(outputs[0].Bytes);
    }
    void ReadFrame(uint8_t sub, int value)
    {
        // Sets the length for a serial read request: 8 gives a frame of 8 + 3 = 11 bytes.
        Link().SerialFrameLength = 8;  // as the read-all does
        form.SendFrame(CmdRead, sub, value);
    }

    int64_t now = 0;
    // Members are built in the order they are declared, so the virtual clock is in place before
    // form creates its timers, and sim exists before the two devices that refer to it.
    ui::VirtualClock& clock = ui::UseVirtualClock();  // the window's timers run in virtual time
    ProcessorSim sim;
    SimHidDevice hid{sim};
    SimSerialPort serial{sim};
    TForm9 form;
    Reply handshakeReply;
};

// The handshake itself was sent by SetUp; this test looks at what it left in the simulator and at
// the saved reply.
TEST_P(RoundTrip, HandshakeGivesTheKeyAndIsAnsweredWithALevelReport)
{
    EXPECT_TRUE(sim.HasKey);
    EXPECT_EQ(sim.Key, Link().LinkKey);
    // Must be an ASSERT, because the next line indexes the first request.
    ASSERT_EQ(sim.Received.size(), 1u);
    EXPECT_TRUE(sim.Received[0].Handshake);
    EXPECT_EQ(handshakeReply.Address, 0xC7);
    EXPECT_EQ(handshakeReply.Lead, 0x05);
    EXPECT_EQ(handshakeReply.Command, 0xa7);
    EXPECT_EQ(handshakeReply.Sub, 0xff);
    EXPECT_TRUE(IsLevelReport(handshakeReply.Value));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(handshakeReply.Frame[static_cast<size_t>(8 + i)], sim.Levels[static_cast<size_t>(i)]);
}

TEST_P(RoundTrip, ReadOfTenSlots)
{
    // The high byte is the row and the low byte the first slot: 0x0314 is row 3, slot 0x14 = 20.
    // The reply repeats them in bytes 6 and 7.
    ReadFrame(SubParamsRead, 0x0314);  // row 3, slots 20 to 29
    const Reply r = TakeOne();
    EXPECT_EQ(r.Sub, 0x39);
    EXPECT_EQ(r.Command, 0xa0);
    EXPECT_EQ(r.Frame[6], 3);
    EXPECT_EQ(r.Frame[7], 20);
    for (int k = 0; k < 10; ++k) {
        // Two bytes per slot, high byte first: k = 2 takes bytes 12 and 13, which belong to slot
        // 22.
        const int value = r.Frame[static_cast<size_t>(8 + 2 * k)] << 8 | r.Frame[static_cast<size_t>(9 + 2 * k)];
        EXPECT_EQ(value, sim.Params[3][static_cast<size_t>(20 + k)]);
    }
    // Six of the counted bytes are not data: command, zero byte, sub-address, two address bytes
    // and checksum. Ten slots therefore give a length of 26.
    EXPECT_EQ((r.Length - 6) / 2, 10);
}

TEST_P(RoundTrip, ReadOfANameAndOfAPresetMemoryPiece)
{
    ReadFrame(SubName, 11);
    Reply r = TakeOne();
    EXPECT_EQ(r.Sub, 0x36);
    EXPECT_EQ(r.Frame[7], 11);
    // One name entry is 16 characters and holds two output names of 8 characters, padded with
    // spaces.
    EXPECT_EQ(std::string(r.Frame.begin() + 8, r.Frame.begin() + 24), " Out-3   Out-4  ");

    // Here the value is a byte address in the preset memory. The reply repeats it and carries the
    // 32 bytes from there on, hence the length 6 + 32 = 38.
    ReadFrame(SubImageRead, 0x0120);
    r = TakeOne();
    EXPECT_EQ(r.Sub, 0x3c);
    EXPECT_EQ(r.Value, 0x0120);
    EXPECT_EQ(r.Length, 38);
    EXPECT_EQ(Bytes(r.Frame.begin() + 8, r.Frame.begin() + 40),
              Bytes(sim.Memory.begin() + 0x120, sim.Memory.begin() + 0x140));
}

TEST_P(RoundTrip, SingleWriteIsStoredAndAcknowledged)
{
    // A single write puts row and slot in the sub-address, here row 5, slot 5. The value 300 is
    // 0x012C, so it arrives whole only if both of its bytes do.
    form.SendFrame(CmdWrite, 0x0505, 300);
    const Reply r = TakeOne();
    EXPECT_EQ(r.Sub, 0xff);
    EXPECT_TRUE(IsLevelReport(r.Value));
    EXPECT_EQ(sim.Params[5][5], 300);
}

TEST_P(RoundTrip, WriteOfTenValuesAsADataFrame)
{
    // The data frame's content is put into TxFrame before the send: row, first slot, then ten
    // values with the high byte first. Value 3 is 0x0313 = 787; the differing high bytes would
    // show a swapped order.
    uint8_t* tx = Link().TxFrame;
    tx[0] = 7;
    tx[1] = 60;
    for (int i = 0; i < 10; ++i) {
        tx[2 + 2 * i] = static_cast<uint8_t>(i);
        tx[3 + 2 * i] = static_cast<uint8_t>(0x10 + i);
    }
    form.SendDataFrame(CmdWrite, SubParamsWrite, 27);
    EXPECT_TRUE(IsLevelReport(TakeOne().Value));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sim.Params[7][static_cast<size_t>(60 + i)], i * 256 + 0x10 + i);
}

TEST_P(RoundTrip, PasswordChangeIsAnsweredWith0x0c)
{
    // The six digits travel as pairs, 12, 34 and 56. The simulator keeps them as 1234 in slot 35
    // and 56 in slot 36 of row 0, and 1234 * 100 + 56 is the password.
    const Bytes pw{0, 2, 12, 34, 0, 56};  // 123456
    std::copy(pw.begin(), pw.end(), Link().TxFrame);
    form.SendDataFrame(CmdWrite, SubLock, 27);
    const Reply r = TakeOne();
    EXPECT_EQ(r.Sub, 0xff);
    EXPECT_EQ(r.Value, StatusPasswordChanged);
    EXPECT_EQ(sim.Password, 123456u);
    EXPECT_EQ(sim.Params[0][35], 1234);
    EXPECT_EQ(sim.Params[0][36], 56);
}

TEST_P(RoundTrip, PresetMemoryPieceAsALongFrame)
{
    uint8_t* tx = Link().TxFrame;
    // The first two bytes are the memory address 0x0420, the 32 data bytes follow. The length 38
    // is counted as in the reply to a memory read.
    tx[0] = 0x04;
    tx[1] = 0x20;
    for (int i = 0; i < 32; ++i)
        tx[2 + i] = static_cast<uint8_t>(0xa0 + i);
    form.SendLongFrame(CmdWrite, SubImageWrite, 38);
    EXPECT_TRUE(IsLevelReport(TakeOne().Value));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(sim.Memory[static_cast<size_t>(0x420 + i)], 0xa0 + i);
}

TEST_P(RoundTrip, OutputNameInANormalFrame)
{
    const std::string name = "Left    Right   ";
    // The name is written to offset 8 of the frame before SendFrame runs, so SendFrame has to
    // leave that part of TxFrame as it finds it.
    std::copy(name.begin(), name.end(), Link().TxFrame + 8);
    form.SendFrame(CmdWrite, SubName, 12);
    EXPECT_TRUE(IsLevelReport(TakeOne().Value));
    EXPECT_EQ(sim.Names[12], name);
}

TEST_P(RoundTrip, SystemCodesGetOneReplyExceptTheDisconnects)
{
    // The reply is taken inside the loop, so an extra or missing answer is reported with the code
    // that caused it.
    for (uint8_t code : {SysReadDone, SysWriteDone, SysImageReadDone, SysImageWriteDone, SysKeepAlive}) {
        form.SendSystemCode(code);
        EXPECT_TRUE(IsLevelReport(TakeOne().Value)) << int(code);
    }
    form.SendSystemCode(SysDisconnect);
    form.SendSystemCode(SysSaveAndDisconnect);
    // Silence alone could also mean a refused frame. The last received value and the zero count of
    // rejections show that the disconnects were understood and left unanswered.
    EXPECT_FALSE(sim.HasPending());
    EXPECT_EQ(sim.Received.back().Value, SysSaveAndDisconnect);
    EXPECT_EQ(sim.Rejected, 0);
}

TEST_P(RoundTrip, WaitedRequestsAreAcknowledgedLate)
{
    sim.WaitedRequestMs = 1500;
    struct Case { int code, value; };
    // The codes run in this order on purpose: 13 stores under number 4, 14 loads preset 2, and 32
    // with the value 85 restores. The change made after the store must be gone at the end.
    for (const Case c : {Case{13, 4}, Case{14, 2}, Case{32, 85}}) {
        const std::string name = "Stage left      ";
        std::copy(name.begin(), name.end(), Link().TxFrame + 8);
        form.SendFrame(CmdWrite, c.code, c.value);
        // Sent while the waited request is still running. Had it been answered or queued, a reply
        // would turn up too early or TakeOne would find two.
        form.SendSystemCode(SysKeepAlive);  // busy: not answered
        EXPECT_TRUE(sim.TakeDue().empty());
        // Checks both sides of the limit: nothing at 1499 ms, the acknowledgement at 1500 ms.
        // Since now keeps growing through the loop, the delay has to count from each request.
        now += 1499;
        EXPECT_TRUE(sim.TakeDue().empty());
        now += 1;
        EXPECT_TRUE(IsLevelReport(TakeOne().Value)) << c.code;
        if (c.code == 13) {
            EXPECT_EQ(sim.Names[4], name);
            sim.Params[1][5] = 999;  // changed after the store
        }
    }
    // The load brought preset 2 back, the restore the factory image.
    EXPECT_EQ(sim.Params, ProcessorSim::FactoryParams());
}

TEST_P(RoundTrip, LoadChangesTheParameters)
{
    sim.WaitedRequestMs = 10;
    // A value set before the load, so that its absence afterwards shows the load replaced more
    // than the one slot checked for preset 3.
    sim.Params[4][4] = 77;
    form.SendFrame(CmdWrite, 14, 3);
    now += 10;
    TakeOne();
    EXPECT_EQ(sim.Params[1][5], 303);
    EXPECT_NE(sim.Params[4][4], 77);
}

INSTANTIATE_TEST_SUITE_P(BothTransports, RoundTrip, ::testing::Values(lmUsb, lmSerial),
                         [](const auto& info) { return info.param == lmUsb ? "Usb" : "Serial"; });

// ---- misbehaviour and rejection

class Misbehaviour : public RoundTrip {};

TEST_P(Misbehaviour, SilentAndDroppedRepliesNeverArrive)
{
    // The first two replies are swallowed, so three requests yield one output.
    sim.Faults.DropReplies = 2;
    for (int i = 0; i < 3; ++i)
        form.SendSystemCode(SysKeepAlive);
    EXPECT_EQ(sim.TakeDue().size(), 1u) << "the third reply";
    sim.Faults.Silent = true;
    form.SendSystemCode(SysKeepAlive);
    EXPECT_FALSE(sim.HasPending());
    // Five requests: the handshake from SetUp, three keep-alives, and the one sent while silent.
    EXPECT_EQ(sim.Received.size(), 5u) << "requests are still understood";
}

TEST_P(Misbehaviour, DelayedRepliesComeLate)
{
    // The delay is used up by the first request, so the second reply overtakes it. With now still
    // 0, the late one is due at 250.
    sim.Faults.DelayReplies = 1;
    sim.Faults.DelayMs = 250;
    form.SendSystemCode(SysKeepAlive);
    form.SendSystemCode(SysReadDone);
    EXPECT_EQ(sim.TakeDue().size(), 1u) << "only the second reply is on time";
    EXPECT_EQ(sim.NextDue(), 250);
    now = 250;
    EXPECT_TRUE(IsLevelReport(TakeOne().Value));
}

TEST_P(Misbehaviour, RefusalModelClaimAddressAndChecksum)
{
    // Each count is set to 1 and spent by the next request, so one fault does not spill over into
    // the following step.
    sim.Faults.RefuseRequests = 1;
    form.SendSystemCode(SysKeepAlive);
    EXPECT_EQ(TakeOne().Value, StatusAckError);
    sim.Faults.ClaimOtherModel = 1;
    form.SendSystemCode(SysKeepAlive);
    EXPECT_EQ(TakeOne().Value, StatusModelMismatch);
    sim.Faults.ReplyAddress = 0xC7 + 3;
    form.SendSystemCode(SysKeepAlive);
    EXPECT_EQ(TakeOne().Address, 0xC7 + 3);
    sim.Faults.CorruptReplies = 1;
    form.SendSystemCode(SysKeepAlive);
    // Taken directly, because TakeOne would report the wrong checksum as a failure. The 30 bytes
    // summed are the whole level report, without the rest of a USB report.
    const auto outputs = sim.TakeDue();
    ASSERT_EQ(outputs.size(), 1u);
    unsigned sum = 0;
    for (size_t i = 0; i < 30; ++i)
        sum += outputs[0].Bytes[i];
    EXPECT_NE(sum % 256, 0u);
}

TEST_P(Misbehaviour, FramesWithAnotherAddressOrWithoutAKeyAreRejected)
{
    // The simulator answers as 0xC7, so a frame for 0xC8 is not for it.
    Link().AddressByte = 0xC8;
    form.SendFrame(CmdWrite, 0x0505, 1);
    EXPECT_EQ(sim.Rejected, 1);
    ProcessorSim fresh;
    SimHidDevice freshHid{fresh};
    SimSerialPort freshSerial{fresh};
    form.SelectedDevice = &freshHid;
    form.SerialLink = &freshSerial;
    // With the right address restored, the missing key is the one reason left for the fresh
    // simulator to reject the frame.
    Link().AddressByte = 0xC7;
    form.SendFrame(CmdWrite, 0x0505, 1);
    EXPECT_EQ(fresh.Rejected, 1) << "no handshake yet: the frame cannot be unscrambled";
    EXPECT_FALSE(fresh.HasPending());
}

INSTANTIATE_TEST_SUITE_P(BothTransports, Misbehaviour, ::testing::Values(lmUsb, lmSerial),
                         [](const auto& info) { return info.param == lmUsb ? "Usb" : "Serial"; });

TEST(SimulatorSerial, GarbageAndPiecesShapeTheStream)
{
    ResetLink();
    Link().LinkMode = lmSerial;
    ui::UseVirtualClock();
    ProcessorSim sim;
    SimSerialPort serial{sim};
    TForm9 form;
    form.SerialLink = &serial;
    form.NewLinkKey();
    form.SendHandshake();
    // Removes the handshake reply before the faults are set, so that they shape the keep-alive's
    // reply.
    sim.TakeDue();
    sim.Faults.Garbage = "\x11\x22";
    sim.Faults.SerialPieces = {1, 4};
    form.SendSystemCode(SysKeepAlive);
    const auto outputs = sim.TakeDue();
    Bytes joined;
    for (const auto& o : outputs) {
        EXPECT_LE(o.Bytes.size(), 4u);
        joined.insert(joined.end(), o.Bytes.begin(), o.Bytes.end());
    }
    EXPECT_EQ(outputs[0].Bytes.size(), 1u);
    EXPECT_EQ(outputs[1].Bytes.size(), 4u);
    // Two garbage bytes and the 30 bytes of the level report. Parse has to start after the
    // garbage, or it would read the header from the wrong place.
    ASSERT_EQ(joined.size(), 32u);
    EXPECT_EQ(joined[0], 0x11);
    EXPECT_EQ(joined[1], 0x22);
    EXPECT_TRUE(IsLevelReport(Parse(Bytes(joined.begin() + 2, joined.end())).Value));
}

TEST(SimulatorSerial, FindsFramesWrittenInPiecesAfterStrayBytes)
{
    // Stands in for the port: it reports itself connected, collects what the window writes and
    // delivers no input. The window's own frames can then be replayed to a simulator in another
    // shape.
    struct Recorder : LinkSerialPort {
        std::string Bytes;
        bool Connected() override { return true; }
        void SetPort(const std::string&) override {}
        void Open() override {}
        void Close() override {}
        int ReadString(std::string& b, int) override
        {
            b.clear();
            return 0;
        }
        int WriteString(const std::string& b) override
        {
            Bytes += b;
            return static_cast<int>(b.size());
        }
    } recorder;
    ResetLink();
    Link().LinkMode = lmSerial;
    ui::UseVirtualClock();
    TForm9 form;
    form.SerialLink = &recorder;
    form.NewLinkKey();
    form.SendHandshake();
    form.SendFrame(CmdWrite, 0x0102, 5);
    // Set after the write frame has gone out, so that it shapes the read request, which is checked
    // below to be 11 bytes.
    Link().SerialFrameLength = 8;
    form.SendFrame(CmdRead, SubParamsRead, 0x0100);

    ProcessorSim sim;
    const std::string stream = "\x7f\x33" + recorder.Bytes;
    // One byte per call is the finest split there is, so the simulator must keep a partial frame
    // between calls. It also has to learn the key from the handshake in this stream before it can
    // read the two frames behind it.
    for (char byte : stream)
        sim.ReceiveSerial(std::string(1, byte));
    ASSERT_EQ(sim.Received.size(), 3u);
    EXPECT_TRUE(sim.Received[0].Handshake);
    EXPECT_EQ(sim.Params[1][2], 5);
    EXPECT_EQ(sim.Received[2].SubAddress, SubParamsRead);
    EXPECT_EQ(sim.Received[2].Frame.size(), 11u);
    // The two stray bytes are skipped without counting as a rejected frame.
    EXPECT_EQ(sim.Rejected, 0);
}

} // namespace
