#pragma once
// The communication window: owns the link to the processor. This part builds and writes the frames
// of the protocol and keeps the hex log of what is sent.
#include "link/LinkSeams.h"
#include "link/LinkStandIns.h"

#include <cstdint>
#include <string>
#include <vector>

class TForm9 {
public:
    LogListStandIn HistoryListBox;
    EditStandIn ReportID;

    // Transports: the USB device frames are written to (none: nothing is written over USB) and the
    // serial port.
    LinkHidDevice* SelectedDevice = nullptr;
    LinkSerialPort* SerialPort = nullptr;

    TForm9();

    // A normal frame: sub-address code, value (both as 16 bits).
    void SendFrame(uint8_t command, int32_t code, int32_t value);
    // A system code: the handshake, or a SubSystem frame.
    void SendSystemCode(uint8_t code);
    // A frame whose payload is the first length - 4 bytes of TxFrame.
    void SendDataFrame(uint8_t command, uint8_t subAddress, int32_t length);
    // A long frame: two address bytes and a 32-byte piece staged in TxFrame.
    void SendLongFrame(uint8_t command, uint8_t subAddress, int32_t length);
    void SendHandshake();
    void AddHistory(const std::string& line);

    // A fresh LinkKey from the link's clock.
    void NewLinkKey();

private:
    // Writes a report of the device's output report length into report, its first bytes from
    // frame, the rest zero. Returns the bytes written, or -1 after logging a failed write.
    int WriteUsbReport(const uint8_t* frame, int frameSize, std::vector<uint8_t>& report);
    void WriteSerial(const uint8_t* frame, int frameSize);
};
