// Frame builders of the communication window and the hex log of sent frames.
#include "link/Form9.h"

#include "link/HexText.h"
#include "link/LinkData.h"
#include "link/Protocol.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace {

// Builds the outgoing frames and passes them to the HID device or the serial port, as LinkMode
// says. Normal, data and long frames get their header, payload and checksum first and are
// scrambled last, so the checksum covers the plain bytes. The handshake carries LinkKey itself, so
// a new key has to be made before the handshake that announces it. TxFrame is shared: SendFrame
// builds in it, while SendDataFrame and SendLongFrame read their payload from its start and build
// in a local buffer.
constexpr int UsbFrameSize = 30;      // a normal frame: L = 27, 30 bytes
constexpr int LongFrameSize = 41;     // L = 38
constexpr int HandshakeSize = 16;
constexpr int UsbScrambleFirst = 2;   // USB frames have bytes 2 to 7 scrambled
// Starting at 4 leaves the length and command readable on the serial line; on USB they are
// scrambled as well.
constexpr int SerialScrambleFirst = 4;  // serial frames bytes 4 to 9

std::string HexLine(const std::string& head, const uint8_t* bytes, int first, int last)
{
    std::string line = head;
    // Each byte takes three characters. With last below first, the maximum keeps a negative count
    // from turning into a huge size, and the line is just the head.
    line.reserve(head.size() + 3 * static_cast<size_t>(std::max(last - first + 1, 0)));
    for (int i = first; i <= last; ++i) {
        AppendHex(line, bytes[i]);
        line += ' ';
    }
    return line;
}

void Scramble(uint8_t* frame, int first)
{
    // XOR with the same key undoes itself, so a frame must pass through here exactly once, after
    // its checksum is in place.
    for (int i = 0; i < 6; ++i)
        frame[first + i] ^= Link().LinkKey[i];
}

// Bytes 0 to 5 of every frame: lead, address, length, command, sub-address (big-endian).
void PutHeader(uint8_t* frame, uint8_t lead, int length, uint8_t command, int32_t subAddress)
{
    frame[0] = lead;
    frame[1] = Link().AddressByte;
    frame[2] = static_cast<uint8_t>(length);
    frame[3] = command;
    // Only the low 16 bits travel. For a parameter code these two bytes are its image row and
    // slot: 300 is sent as 1 and 44, matching code / 256 and code % 256.
    frame[4] = static_cast<uint8_t>(subAddress >> 8);
    frame[5] = static_cast<uint8_t>(subAddress);
}

} // namespace

void TForm9::AddHistory(const std::string& line)
{
    // The list scrolls across as far as its widest line.
    const int width = HistoryListBox->TextWidth(line) + 16;
    if (width > HistoryListBox->ScrollWidth())
        HistoryListBox->SetScrollWidth(width);
    HistoryListBox->SetItemIndex(HistoryListBox->Items().Add(line));
}

void TForm9::NewLinkKey()
{
    LinkData& link = Link();
    // The Clock hook, when set, replaces the local time as the source of the key.
    link.LinkKey = BuildLinkKey(link.Clock ? link.Clock() : LocalClockTime());
}

int TForm9::WriteUsbReport(const uint8_t* frame, int frameSize, std::vector<uint8_t>& report)
{
    ReportID->SetText(HexByte(frame[0]));
    // The report has the length the device asks for: a shorter frame is padded with zeros, a
    // longer one is cut. With a length of 64, a 30-byte frame is followed by 34 zeros.
    // SelectedDevice must not be null here; the callers test it.
    report.assign(static_cast<size_t>(std::max(0, SelectedDevice->OutputReportLength())), 0);
    std::copy_n(frame, std::min<size_t>(report.size(), static_cast<size_t>(frameSize)), report.begin());
    uint32_t written = 0;
    // Limiting the count to the report size keeps the callers' log loops inside the buffer.
    if (SelectedDevice->WriteReport(report.data(), static_cast<uint32_t>(report.size()), written))
        return static_cast<int>(std::min<size_t>(written, report.size()));
    const uint32_t code = SelectedDevice->LastError();
    char text[64];
    std::snprintf(text, sizeof text, " (%x)", code);
    AddHistory("WRITE ERROR: " + std::system_category().message(static_cast<int>(code)) + text);
    return -1;
}

void TForm9::WriteSerial(const uint8_t* frame, int frameSize)
{
    if (SerialLink->Connected())
        SerialLink->WriteString(std::string(reinterpret_cast<const char*>(frame), static_cast<size_t>(frameSize)));
}

void TForm9::SendFrame(uint8_t command, int32_t code, int32_t value)
{
    LinkData& link = Link();
    // Bytes from 8 on are left as the caller filled them, which is how a store frame carries its
    // preset name.
    uint8_t* tx = link.TxFrame;
    if (link.LinkMode == lmUsb) {
        PutHeader(tx, LeadNormal, NormalFrameLength, command, code);
        tx[6] = static_cast<uint8_t>(value >> 8);
        tx[7] = static_cast<uint8_t>(value);
        tx[UsbFrameSize - 1] = FrameChecksum(tx, UsbFrameSize - 1);
        // The scrambled bytes 2 to 7 stay in TxFrame, but the next USB call writes all six afresh,
        // so the scrambling does not pile up.
        Scramble(tx, UsbScrambleFirst);
        if (!SelectedDevice)
            return;
        std::vector<uint8_t> report;
        const int written = WriteUsbReport(tx, TxFrameSize, report);
        if (written >= 0)
            AddHistory(HexLine("W " + HexByte(report.empty() ? tx[0] : report[0]) + "  ", report.data(), 1, written - 1) +
                       "****lEen:" + std::to_string(written));
        return;
    }
    // The length counts neither the lead, the address nor itself, so a frame takes length + 3
    // bytes with the checksum at length + 2: for 27, 30 bytes and index 29.
    const int length = link.SerialFrameLength;
    PutHeader(tx, LeadNormal, length, command, code);
    tx[6] = static_cast<uint8_t>(value >> 8);
    tx[7] = static_cast<uint8_t>(value);
    if (code == SubSystem && value == SysHandshake) {
        // The serial handshake carries the key in plain text and is not scrambled.
        tx[3] = static_cast<uint8_t>(command + 2);
        // Brand and key fill bytes 8 to 14 and must be in place before the checksum is taken.
        tx[8] = BrandByte;
        std::copy(link.LinkKey.begin(), link.LinkKey.end(), tx + 9);
        tx[length + 2] = FrameChecksum(tx, length + 2);
    } else {
        tx[length + 2] = FrameChecksum(tx, length + 2);
        Scramble(tx, SerialScrambleFirst);
    }
    WriteSerial(tx, length + 3);
}

void TForm9::SendSystemCode(uint8_t code)
{
    // The handshake has a layout of its own on USB, so it can't go out as an ordinary system code
    // there.
    if (code == SysHandshake)
        SendHandshake();
    else
        SendFrame(CmdWrite, SubSystem, code);
}

void TForm9::SendDataFrame(uint8_t command, uint8_t subAddress, int32_t length)
{
    const LinkData& link = Link();
    uint8_t frame[TxFrameSize]{};
    if (link.LinkMode == lmUsb) {
        PutHeader(frame, LeadNormal, length, command, subAddress);
        // USB frames have a fixed size: 23 payload bytes are copied whatever length says, and
        // length only goes into the header.
        std::copy_n(link.TxFrame, UsbFrameSize - 7, frame + 6);
        frame[UsbFrameSize - 1] = FrameChecksum(frame, UsbFrameSize - 1);
        // Taken before scrambling so that the log shows the plain bytes; it is added only if the
        // write succeeds.
        const std::string logLine = HexLine("W " + HexByte(frame[0]) + "  ", frame, 0, UsbFrameSize - 2);
        Scramble(frame, UsbScrambleFirst);
        if (!SelectedDevice)
            return;
        std::vector<uint8_t> report;
        if (WriteUsbReport(frame, UsbFrameSize, report) >= 0)
            AddHistory(logLine);
        return;
    }
    // The payload comes from TxFrame; a length that would reach beyond the buffer sends nothing.
    if (length < 5 || length + 3 > TxFrameSize)
        return;
    PutHeader(frame, LeadNormal, length, command, subAddress);
    // The payload is length - 4 bytes: a length of 10 puts 6 bytes at 6 to 11 and the checksum at
    // 12, and sends 13 bytes.
    std::copy_n(link.TxFrame, length - 4, frame + 6);
    frame[length + 2] = FrameChecksum(frame, length + 2);
    Scramble(frame, SerialScrambleFirst);
    WriteSerial(frame, length + 3);
}

void TForm9::SendLongFrame(uint8_t command, uint8_t subAddress, int32_t length)
{
    const LinkData& link = Link();
    const bool usb = link.LinkMode == lmUsb;
    uint8_t frame[LongFrameSize]{};
    PutHeader(frame, usb ? LeadLong : LeadNormal, length, command, subAddress);
    // 34 payload bytes are always copied and 41 sent, so the checksum sits at length + 2 only when
    // the caller passes 38.
    std::copy_n(link.TxFrame, LongFrameSize - 7, frame + 6);
    frame[LongFrameSize - 1] = FrameChecksum(frame, LongFrameSize - 1);
    if (!usb) {
        Scramble(frame, SerialScrambleFirst);
        WriteSerial(frame, LongFrameSize);
        return;
    }
    const std::string logLine = HexLine("WL" + HexByte(frame[0]) + "  ", frame, 1, LongFrameSize - 2);
    Scramble(frame, UsbScrambleFirst);
    if (!SelectedDevice)
        return;
    // Logged ahead of the write, so after a failure the error line follows the frame it belongs
    // to.
    AddHistory(logLine);
    std::vector<uint8_t> report;
    WriteUsbReport(frame, LongFrameSize, report);
}

void TForm9::SendHandshake()
{
    LinkData& link = Link();
    if (link.LinkMode == lmSerial) {
        // Set before SendFrame, which reads it to size the serial handshake.
        link.SerialFrameLength = NormalFrameLength;
        SendFrame(CmdWrite, SubSystem, SysHandshake);
        return;
    }
    uint8_t report[HandshakeSize]{};
    report[0] = LeadHandshake;
    report[1] = 0x01;
    report[2] = link.AddressByte;
    report[3] = BrandByte;
    for (int i = 0; i < 6; ++i) {
        report[4 + i] = link.LinkKey[i];
        // The second half repeats the key in altered form: a key byte 0x15 at i = 2 goes into byte
        // 6 as it is and into byte 12 as 0x15 ^ 0xE9 ^ 2 = 0xFE.
        report[10 + i] = static_cast<uint8_t>(link.LinkKey[i] ^ 0xE9 ^ i);
    }
    if (!SelectedDevice)
        return;
    std::vector<uint8_t> written;
    if (WriteUsbReport(report, HandshakeSize, written) >= 0)
        AddHistory(HexLine("W " + HexByte(report[0]) + "  ", written.data(), 1, static_cast<int>(written.size()) - 1) +
                   "****lEen:" + std::to_string(written.size()));
}
