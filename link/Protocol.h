#pragma once
// Byte constants of the processor's protocol: frame leads, commands, sub-addresses, system codes,
// status codes and the identity bytes. Every frame the program sends and every reply it reads uses
// these values; the processor relies on them exactly.
#include <cstdint>

// Lead bytes (frame byte 0).
constexpr uint8_t LeadNormal = 0x01;
constexpr uint8_t LeadHandshake = 0x02;  // USB handshake report
constexpr uint8_t LeadLong = 0x03;       // USB long frames
constexpr uint8_t LeadReply = 0x05;      // serial replies start with 0x05 or 0x06
constexpr uint8_t LeadReplyAlt = 0x06;

// Address byte (frame byte 1) = AddressBase + DeviceIndex.
constexpr uint8_t AddressBase = 0xC7;
constexpr int DeviceCount = 20;

// Frame lengths (frame byte 2; a frame is L + 3 bytes).
constexpr int NormalFrameLength = 27;
constexpr int SerialReadFrameLength = 8;
constexpr int LongFrameLength = 38;

// Commands (frame byte 3).
constexpr uint8_t CmdWrite = 0xa7;
constexpr uint8_t CmdRead = 0xa0;
constexpr uint8_t CmdSerialHandshake = 0xa9;

// Sub-addresses of requests.
constexpr uint8_t SubName = 0x36;
constexpr uint8_t SubLock = 0x37;
constexpr uint8_t SubParamsWrite = 0x38;
constexpr uint8_t SubParamsRead = 0x39;
constexpr uint8_t SubSystem = 0x3a;
constexpr uint8_t SubImageWrite = 0x3b;
constexpr uint8_t SubImageRead = 0x3c;
// Sub-addresses of replies.
constexpr uint8_t SubLinkRefresh = 0x1a;
constexpr uint8_t SubInfoBytes = 0x40;
constexpr uint8_t SubStatus = 0xff;

// System codes (value of a SubSystem frame).
constexpr uint8_t SysHandshake = 0x11;
constexpr uint8_t SysReadDone = 0x22;
constexpr uint8_t SysWriteDone = 0x33;
constexpr uint8_t SysImageReadDone = 0x35;
constexpr uint8_t SysImageWriteDone = 0x36;
constexpr uint8_t SysKeepAlive = 0x66;
constexpr uint8_t SysDisconnect = 0xaa;
constexpr uint8_t SysSaveAndDisconnect = 0xab;

// Status codes (value of a SubStatus reply).
constexpr uint8_t StatusLevelReport[] = {0x02, 0x04, 0x07, 0x08};
constexpr uint8_t StatusAckError = 0x06;
constexpr uint8_t StatusPasswordChanged = 0x0c;
constexpr uint8_t StatusChangeDone = 0x0e;
constexpr uint8_t StatusModelMismatch = 0x0f;

constexpr bool IsLevelReport(int status)
{
    for (uint8_t code : StatusLevelReport)
        if (status == code)
            return true;
    return false;
}

// Identity.
constexpr uint8_t BrandByte = 17;
constexpr uint16_t ProcessorVendorId = 0x0483;
constexpr uint16_t ProcessorProductId = 0x6909;

// (- sum of the bytes) mod 256: the checksum of a frame, over bytes 0 .. L + 1.
inline uint8_t FrameChecksum(const uint8_t* bytes, int count)
{
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<uint8_t>(0u - sum);
}
