// The two transfer pumps: the whole parameter set (read-all, write-all) and the preset memory, one
// request in flight at a time.
#include "link/Form9.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "platform/ui/Timer.h"

namespace {
constexpr int ReadInterval = 30;
constexpr int WriteInterval = 50;
constexpr int RepeatTicks = 11;     // ticks without a reply before the request counts as lost
constexpr int GiveUpTicks = 100;    // further ticks before the transfer fails
constexpr int LastRow = 12;
constexpr int WriteAllLastSlot = 84;  // slots above it are written as 0
constexpr int PieceBytes = 32;
constexpr int Block0SecondPage = 0x100;
constexpr int Block0PiecesOnPage0 = 2;
constexpr int Block0LastPiece = 6;
constexpr int BlockStartPage = 4;
} // namespace

// Sends the request for one frame of a row; on a reply, Timer2Timer moves the row and
// TransferAddress on before calling it. Rows above LastRow hold no parameters: row
// TransferItemCount + 1 sends the closing code, any other sends nothing.
void TForm9::ParamTransferStep(int row, int direction)
{
    LinkData& link = Link();
    const int slot = link.TransferAddress % 256;
    if (direction == 0) {
        Timer2->SetInterval(ReadInterval);
        link.SerialFrameLength = SerialReadFrameLength;
        if (row > LastRow) {
            if (row == link.TransferItemCount + 1)
                SendSystemCode(SysReadDone);
        } else if (row == 0 && slot > SlotsPerChannel[0]) {
            // Slots of row 0 past the channel's own count ask for name parts, ten slots to a part:
            // 20 slots beyond it gives part 2.
            SendFrame(CmdRead, SubName, (slot - SlotsPerChannel[0]) / 10);
        } else {
            SendFrame(CmdRead, SubParamsRead, link.TransferAddress);
        }
        return;
    }
    link.SerialFrameLength = NormalFrameLength;
    Timer2->SetInterval(WriteInterval);
    if (row > LastRow) {
        if (row == link.TransferItemCount + 1)
            SendSystemCode(SysWriteDone);
        return;
    }
    uint8_t* tx = link.TxFrame;
    tx[0] = static_cast<uint8_t>(row);
    tx[1] = static_cast<uint8_t>(slot);
    for (int i = 0; i < 10; ++i) {
        const int at = slot + i;
        // A frame starting at slot 80 takes 80 to 84 from the row and sends zeros for 85 to 89.
        const int32_t value = at > WriteAllLastSlot || row < 0 ? 0 : Model().DevParams[row][at];
        tx[2 + 2 * i] = static_cast<uint8_t>(value >> 8);
        tx[3 + 2 * i] = static_cast<uint8_t>(value);
    }
    SendDataFrame(CmdWrite, SubParamsWrite, NormalFrameLength);
}

// Moves the parameter transfer on by one frame per reply. 11 ticks in rsSent lead to rsRetry, and
// 100 more there raise leConnectFailed; rsReplied found during that longer wait still resumes the
// transfer.
void TForm9::Timer2Timer()
{
    LinkData& link = Link();
    // Stops at GiveUpTicks so the 8-bit counter cannot wrap to 0 and start the wait over.
    if (link.TransferTicks < GiveUpTicks)
        ++link.TransferTicks;
    ShowLinkStatus(lskBusy, Windows->LinkLabel().Caption(), TransferPercent());
    if (link.ReplyState == rsReplied) {
        if (link.TransferItemIndex <= link.TransferItemCount) {
            const int row = link.TransferItemIndex;
            // FramesPerRow holds the index of a row's last frame, not a count: a value of 8 means
            // frames 0 to 8, nine requests.
            if (row <= LastRow && link.FrameCounter == link.FramesPerRow[row]) {
                link.FrameCounter = 0;
                ++link.TransferItemIndex;
            } else if (row <= LastRow) {
                ++link.FrameCounter;
            } else {
                ++link.TransferItemIndex;
            }
            // Row 2, frame 3 gives 2 * 256 + 30 = 542. Past the last row the address stays as it
            // was, since the closing code does not use it.
            if (link.TransferItemIndex <= LastRow)
                link.TransferAddress = link.TransferItemIndex * 256 + link.FrameCounter * 10;
            ParamTransferStep(link.TransferItemIndex, link.TransferDirection);
        } else {
            link.ReplyState = rsIdle;
            Timer2->SetEnabled(false);
            LinkEvent(leReadAllDone);
        }
        link.ReplyState = rsSent;
        link.TransferTicks = 0;
    } else if (link.ReplyState == rsSent && link.TransferTicks >= RepeatTicks) {
        // Only row 0 is requested again, at the same address; later rows just go on waiting for
        // their reply.
        if (link.TransferItemIndex == 0)
            ParamTransferStep(0, link.TransferDirection);
        link.ReplyState = rsRetry;
        link.TransferTicks = 0;
    } else if (link.ReplyState == rsRetry && link.TransferTicks >= GiveUpTicks) {
        link.ReplyState = rsIdle;
        LinkEvent(leConnectFailed);
    }
}

// Sends one 32-byte piece of the preset memory or, once block reaches TransferItemCount, the
// closing code. Block 0 has its own short layout; later blocks lie BlockSize pages of 256 bytes
// apart.
void TForm9::BlockTransferStep(int block, int direction)
{
    LinkData& link = Link();
    int address;
    if (block == 0) {
        const int piece = link.TransferAddress / PieceBytes;
        // Pieces 0 and 1 lie at 0 and 32; pieces 2 to 6 go on from 256 up to 384.
        address = piece < Block0PiecesOnPage0 ? PieceBytes * piece
                                              : Block0SecondPage + PieceBytes * (piece - Block0PiecesOnPage0);
        // Block 0 ends after seven pieces, whatever PiecesPerBlock says. The address is already
        // worked out, so piece 6 itself still goes out.
        if (piece == Block0LastPiece) {
            link.TransferItemIndex = 1;
            link.PieceCounter = 0;
            link.TransferAddress = 0;
        }
    } else {
        // With BlockSize 100, block 2 starts at page 104, address 26624.
        address = ((block - 1) * link.BlockSize + BlockStartPage) * 256 + link.TransferAddress;
    }
    if (direction == 0) {
        if (block < link.TransferItemCount)
            SendFrame(CmdRead, SubImageRead, address);
        else
            SendSystemCode(SysImageReadDone);
        return;
    }
    if (block >= link.TransferItemCount) {
        SendSystemCode(SysImageWriteDone);
        return;
    }
    uint8_t* tx = link.TxFrame;
    tx[0] = static_cast<uint8_t>(address >> 8);
    tx[1] = static_cast<uint8_t>(address);
    // Pieces reaching past the preset image carry zeros there.
    for (int i = 0; i < PieceBytes; ++i) {
        const int at = address + i;
        tx[2 + i] = at >= 0 && at < PresetImageSize ? Model().PresetImage[static_cast<size_t>(at)] : 0;
    }
    SendLongFrame(CmdWrite, SubImageWrite, LongFrameLength);
}

void TForm9::Timer3Timer()
{
    LinkData& link = Link();
    if (link.TransferTicks < GiveUpTicks)
        ++link.TransferTicks;
    ShowLinkStatus(lskBusy, Windows->LinkLabel().Caption(), TransferPercent());
    if (link.ReplyState == rsReplied) {
        // The count is exclusive here, unlike in Timer2Timer: an index equal to TransferItemCount
        // means the closing code has been answered.
        if (link.TransferItemIndex < link.TransferItemCount) {
            if (++link.PieceCounter >= link.PiecesPerBlock) {
                ++link.TransferItemIndex;
                link.PieceCounter = 0;
                link.TransferAddress = 0;
            } else {
                link.TransferAddress = link.PieceCounter * PieceBytes;
            }
            BlockTransferStep(link.TransferItemIndex, link.TransferDirection);
        } else {
            link.ReplyState = rsIdle;
            Timer3->SetEnabled(false);
            // A read saves the preset file before it reports completion; a write runs the Connect
            // button's handler instead.
            if (link.TransferDirection == 0) {
                Windows->SavePresetFile();
                LinkEvent(leReadAllDone);
            } else {
                LinkBtnClick();
            }
        }
        link.ReplyState = rsSent;
        link.TransferTicks = 0;
    } else if (link.ReplyState == rsSent && link.TransferTicks >= RepeatTicks) {
        link.ReplyState = rsRetry;
        link.TransferTicks = 0;
    } else if (link.ReplyState == rsRetry && link.TransferTicks >= GiveUpTicks) {
        link.ReplyState = rsIdle;
        LinkEvent(leConnectFailed);
    }
}
