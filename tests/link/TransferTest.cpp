// The transfer pumps against the simulator: write-all, preset-memory read and write, repeats and
// give-up.
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts each test from a finished USB link. Tests remember the size of Sim.Received before they
// raise an event, and later look at the requests from that index on.
class Transfer : public ::testing::Test, public LinkFixture {
protected:
    void SetUp() override { ASSERT_TRUE(LinkUsb()); }

    // Lists the addresses of the requests with one sub-address, in the order sent and with repeats
    // kept, so comparing the list also finds a piece sent twice or out of turn. An image write has
    // its address in frame bytes 6 and 7; for other requests Value is used.
    std::vector<int> AddressesFrom(size_t first, uint8_t sub)
    {
        std::vector<int> addresses;
        for (const SimRequest& r : RequestsFrom(first))
            if (r.SubAddress == sub)
                addresses.push_back(sub == SubImageWrite ? r.Frame[6] << 8 | r.Frame[7] : r.Value);
        return addresses;
    }
    // The pieces of a whole image for block size 7: seven fixed ones, then ten blocks of 56 pieces
    // of 32 bytes. Block 1 begins at its second piece, (0 * 7 + 4) * 256 + 32 = 0x420, and block
    // 10 ends with (9 * 7 + 4) * 256 + 55 * 32 = 0x49E0.
    static std::vector<int> ExpectedImageAddresses()
    {
        std::vector<int> a{0x000, 0x020, 0x100, 0x120, 0x140, 0x160, 0x180};
        for (int block = 1; block <= 10; ++block)
            for (int piece = block == 1 ? 1 : 0; piece < 56; ++piece)
                a.push_back(((block - 1) * 7 + 4) * 256 + piece * 32);
        return a;
    }
};

TEST_F(Transfer, WriteAllLeavesTheProcessorHoldingTheImage)
{
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot < 70; ++slot)
            Model().DevParams[row][slot] = 1000 + row * 70 + slot;
    const size_t from = Sim.Received.size();
    Form.LinkEvent(leWriteAll);
    // The state has to leave lsLinked at once; otherwise the wait below would end before anything
    // was written.
    EXPECT_EQ(Link().LinkState, lsPresent);
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "Downloading...");
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 20000));
    for (int row = 1; row <= 12; ++row)
        for (int slot = 0; slot < 70; ++slot)
            ASSERT_EQ(Sim.Params[static_cast<size_t>(row)][static_cast<size_t>(slot)], 1000 + row * 70 + slot);
    const auto requests = RequestsFrom(from);
    int writes = 0;
    for (const SimRequest& r : requests)
        writes += r.SubAddress == SubParamsWrite;
    // 12 rows of 70 slots, ten to a write: 84 requests, with none repeated.
    EXPECT_EQ(writes, 84);
    EXPECT_EQ(requests.back().Value, SysWriteDone) << "before the keep-alives of the new link";
}

TEST_F(Transfer, PresetMemoryReadWithBlockSize7)
{
    // Must agree with the 7 built into ExpectedImageAddresses.
    Link().BlockSize = 7;
    const size_t from = Sim.Received.size();
    Form.LinkEvent(leImageRead);
    EXPECT_EQ(Windows().MainLinkLabel.Caption(), "Up loading...");
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
    EXPECT_EQ(AddressesFrom(from, SubImageRead), ExpectedImageAddresses());
    size_t done = 0;
    for (const SimRequest& r : RequestsFrom(from))
        done += r.SubAddress == SubSystem && r.Value == SysImageReadDone;
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(Windows().PresetFileSaves, 1);
    // Samples the edges: the first byte, the last byte of the fixed pieces, the first byte of
    // block 1 and the last byte of block 10.
    for (int a : {0x000, 0x180 + 31, 0x420, 0x49E0 + 31})
        EXPECT_EQ(Model().PresetImage[static_cast<size_t>(a)], Sim.Memory[static_cast<size_t>(a)]) << a;
}

TEST_F(Transfer, PresetMemoryWriteWithBlockSize7EndsWithANewLink)
{
    Link().BlockSize = 7;
    // The pattern moves by 13 per byte, so neighbouring pieces differ: byte 0 is 5 and byte 32 is
    // 421 - 256 = 165. A piece written one place off would not match.
    for (int i = 0; i < PresetImageSize; ++i)
        Model().PresetImage[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 13 + 5);
    const size_t from = Sim.Received.size();
    Form.LinkEvent(leImageWrite);
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
    EXPECT_EQ(AddressesFrom(from, SubImageWrite), ExpectedImageAddresses());
    for (int a : ExpectedImageAddresses())
        for (int i = 0; i < 32; ++i)
            ASSERT_EQ(Sim.Memory[static_cast<size_t>(a + i)], Model().PresetImage[static_cast<size_t>(a + i)]);
    // After the write the link starts anew: a handshake and a whole read-all.
    bool handshake = false;
    for (const SimRequest& r : RequestsFrom(from))
        handshake = handshake || r.Handshake;
    EXPECT_TRUE(handshake);
    EXPECT_EQ(Windows().PresetFileSaves, 0);
}

TEST_F(Transfer, PresetMemoryPieceWithoutReplyIsNotRepeatedAndTheTransferGivesUp)
{
    Link().BlockSize = 7;
    const size_t from = Sim.Received.size();
    Form.LinkEvent(leImageRead);
    // Stops right after the fifth request goes out. Its reply is already under way, so the sixth
    // request is the first to be lost.
    ASSERT_TRUE(AdvanceUntil([&] { return AddressesFrom(from, SubImageRead).size() == 5; }, 5000));
    Sim.Faults.Silent = true;  // the reply to this piece is on its way, later ones are lost
    const size_t lostFrom = Sim.Received.size();
    const int64_t start = Now();
    ASSERT_TRUE(AdvanceUntil([&] { return !Dialogs.Calls().empty(); }, 20000));
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Connection failed!"}));
    EXPECT_EQ(Link().LinkState, lsPresent);
    EXPECT_FALSE(Form.Timer3->Enabled());
    EXPECT_EQ(RequestsFrom(lostFrom).size(), 1u) << "one request, never repeated";
    // 11 ticks to notice, 100 more to give up, 50 ms each, after the next tick.
    EXPECT_NEAR(static_cast<double>(Now() - start), 111 * 50.0 + 50.0, 51.0);
    EXPECT_EQ(Windows().PresetFileSaves, 0);
}

// A damaged reply over serial is no reply: the read-all does not go on as if it had the values.
TEST(DamagedReply, DuringASerialReadAllTheReadAllGivesUpInsteadOfEndingConnected)
{
    // Has its own fixture because the Transfer tests link over USB in SetUp, while this case needs
    // serial.
    LinkFixture f;
    ASSERT_TRUE(f.LinkSerial());
    for (int slot = 20; slot < 30; ++slot)
        f.Sim.Params[1][static_cast<size_t>(slot)] = static_cast<uint16_t>(700 + slot);
    const size_t from = f.Sim.Received.size();
    f.Form.LinkEvent(leReadAll);
    ASSERT_TRUE(f.AdvanceUntil([&] {
        // The value 256 + 10 is row 1, slot 10. Once this request is out its reply is on the way,
        // so the next reply made is the one that gets damaged.
        for (const SimRequest& r : f.RequestsFrom(from))
            if (r.SubAddress == SubParamsRead && r.Value == 256 + 10)
                return true;
        return false;
    }, 10000));
    f.Sim.Faults.CorruptReplies = 1;  // the reply for row 1, slots 20 to 29
    ASSERT_TRUE(f.AdvanceUntil([&] { return !f.Dialogs.Calls().empty(); }, 20000));
    EXPECT_EQ(f.Dialogs.Texts(), (std::vector<std::string>{"Connection failed!"}));
    EXPECT_NE(Link().LinkState, lsLinked);
    EXPECT_NE(f.Windows().MainLinkLabel.Caption(), "connected");
    // The read-all's timer must be off as well, or it would go on sending after the give-up.
    EXPECT_FALSE(f.Form.Timer2->Enabled());
}

TEST_F(Transfer, PiecesBeyondThePresetImageAreBounded)
{
    Link().BlockSize = 12;  // blocks 7 to 10 lie past the end of the image
    Form.LinkEvent(leImageRead);
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 100000));
    // The image's last byte must survive both directions: pieces beyond the end may neither
    // overwrite it nor be taken from outside the image.
    EXPECT_EQ(Model().PresetImage[PresetImageSize - 1], Sim.Memory[PresetImageSize - 1]);
    Form.LinkEvent(leImageWrite);
    ASSERT_TRUE(AdvanceUntil([] { return Link().LinkState == lsLinked; }, 100000));
    EXPECT_EQ(Sim.Memory[PresetImageSize - 1], Model().PresetImage[PresetImageSize - 1]);
    EXPECT_EQ(Sim.Memory[PresetImageSize], 0) << "what lies past the image is written as zeros";
}

// Does not link in a SetUp, because the reply has to be lost during the link's first read-all. The
// parameter is the number of read requests sent when the simulator falls silent.
class LostReply : public ::testing::TestWithParam<int>, public LinkFixture {};

// The reply to the request after the n-th of a read-all is lost: the 4th (row 0) or the 26th (row 1).
TEST_P(LostReply, IsRepeatedOnlyDuringRowZeroThenTheTransferGivesUp)
{
    const int answered = GetParam();
    StartUsb();
    ASSERT_TRUE(AdvanceUntil([] { return Link().HandshakeAnswered == 1; }, 2000));
    const size_t from = Sim.Received.size();
    // Counts read requests alone, so other traffic after the handshake does not shift the chosen
    // position.
    auto reads = [&] {
        int n = 0;
        for (const SimRequest& r : RequestsFrom(from))
            n += r.Command == CmdRead;
        return n;
    };
    ASSERT_TRUE(AdvanceUntil([&] { return reads() == answered; }, 5000));
    Sim.Faults.Silent = true;  // the reply to this request is on its way, later ones are lost
    const size_t lostFrom = Sim.Received.size();
    const int64_t start = Now();
    ASSERT_TRUE(AdvanceUntil([&] { return !Dialogs.Calls().empty(); }, 20000));
    EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{"Connection failed!"}));
    EXPECT_EQ(Link().LinkState, lsPresent);
    EXPECT_FALSE(Form.Timer2->Enabled());
    const auto lost = RequestsFrom(lostFrom);
    // With 3 the lost request belongs to row 0 and is sent once more with the same value; with 25
    // it is in row 1 and goes out once.
    ASSERT_EQ(lost.size(), answered < 6 ? 2u : 1u);
    EXPECT_EQ(lost.front().Value, lost.back().Value);
    // 11 ticks to notice, 100 more to give up, 30 ms each, after the next tick.
    EXPECT_NEAR(static_cast<double>(Now() - start), 111 * 30.0 + 30.0, 31.0);
}

INSTANTIATE_TEST_SUITE_P(ReadAll, LostReply, ::testing::Values(3, 25));

} // namespace
