#pragma once
// One open serial port, with the calls the serial component makes on it: line settings, timeouts,
// queue sizes, blocking reads and writes bounded by the timeouts, queue and modem status, purge, and
// a wait for line events that another thread can stop. Every call returns 0 or an errno value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace serial {

// Line events (event mask bits).
constexpr uint32_t EV_RXCHAR = 0x0001;
constexpr uint32_t EV_RXFLAG = 0x0002;
constexpr uint32_t EV_TXEMPTY = 0x0004;
constexpr uint32_t EV_CTS = 0x0008;
constexpr uint32_t EV_DSR = 0x0010;
constexpr uint32_t EV_RLSD = 0x0020;
constexpr uint32_t EV_BREAK = 0x0040;
constexpr uint32_t EV_ERR = 0x0080;
constexpr uint32_t EV_RING = 0x0100;
constexpr uint32_t EV_RX80FULL = 0x0400;

// Line error bits.
constexpr uint32_t CE_RXOVER = 0x0001;
constexpr uint32_t CE_OVERRUN = 0x0002;
constexpr uint32_t CE_RXPARITY = 0x0004;
constexpr uint32_t CE_FRAME = 0x0008;
constexpr uint32_t CE_BREAK = 0x0010;
constexpr uint32_t CE_TXFULL = 0x0100;
constexpr uint32_t CE_IOE = 0x0400;
constexpr uint32_t CE_MODE = 0x8000;

// Modem status bits.
constexpr uint32_t MS_CTS_ON = 0x10;
constexpr uint32_t MS_DSR_ON = 0x20;
constexpr uint32_t MS_RING_ON = 0x40;
constexpr uint32_t MS_RLSD_ON = 0x80;

// Purge flags.
constexpr uint32_t PURGE_TXABORT = 0x1;
constexpr uint32_t PURGE_RXABORT = 0x2;
constexpr uint32_t PURGE_TXCLEAR = 0x4;
constexpr uint32_t PURGE_RXCLEAR = 0x8;

// Flags of the device-control record.
constexpr uint32_t DCB_BINARY = 0x0001;
constexpr uint32_t DCB_PARITY = 0x0002;
constexpr uint32_t DCB_OUTX_CTS_FLOW = 0x0004;
constexpr uint32_t DCB_OUTX_DSR_FLOW = 0x0008;
constexpr uint32_t DCB_DTR_ENABLE = 0x0010;
constexpr uint32_t DCB_DTR_HANDSHAKE = 0x0020;
constexpr uint32_t DCB_DTR_MASK = 0x0030;
constexpr uint32_t DCB_DSR_SENSITIVITY = 0x0040;
constexpr uint32_t DCB_TX_CONTINUE_ON_XOFF = 0x0080;
constexpr uint32_t DCB_OUTX = 0x0100;
constexpr uint32_t DCB_INX = 0x0200;
constexpr uint32_t DCB_ERROR_CHAR = 0x0400;
constexpr uint32_t DCB_NULL = 0x0800;
constexpr uint32_t DCB_RTS_ENABLE = 0x1000;
constexpr uint32_t DCB_RTS_HANDSHAKE = 0x2000;
constexpr uint32_t DCB_RTS_TOGGLE = 0x3000;
constexpr uint32_t DCB_RTS_MASK = 0x3000;

// Stop bits, parity values of the device-control record.
constexpr uint8_t ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2;
constexpr uint8_t NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4;

// Device-control record: everything about the line in one value.
struct Dcb {
    uint32_t DCBlength = 28;
    uint32_t BaudRate = 0;
    uint32_t Flags = 0;
    uint16_t XonLim = 0;
    uint16_t XoffLim = 0;
    uint8_t ByteSize = 0;
    uint8_t Parity = 0;
    uint8_t StopBits = 0;
    uint8_t XonChar = 0;
    uint8_t XoffChar = 0;
    uint8_t ErrorChar = 0;
    uint8_t EvtChar = 0;
};

// Read and write timeouts in milliseconds; MAXDWORD (all bits set) as the read interval means none.
constexpr uint32_t MAXDWORD = 0xFFFFFFFF;
struct CommTimeouts {
    uint32_t ReadIntervalTimeout = 0;
    uint32_t ReadTotalTimeoutMultiplier = 0;
    uint32_t ReadTotalTimeoutConstant = 0;
    uint32_t WriteTotalTimeoutMultiplier = 0;
    uint32_t WriteTotalTimeoutConstant = 0;
};

class CommDevice {
public:
    virtual ~CommDevice() = default;

    // Releases the port once the bytes already written have gone out, or as soon as they cannot
    // (bounded by the time they need at the line's speed; the object may live on in a finishing
    // event thread).
    virtual void Close() = 0;

    virtual int SetupComm(int32_t inputSize, int32_t outputSize) = 0;
    virtual int SetCommState(const Dcb& dcb) = 0;
    virtual int SetCommTimeouts(const CommTimeouts& timeouts) = 0;

    // Block until everything is written or read, or the timeouts end the call. A read or write ended
    // by its timeouts succeeds with the bytes that went in or out.
    virtual int WriteFile(const void* data, size_t count, size_t& written) = 0;
    virtual int ReadFile(void* data, size_t count, size_t& read) = 0;

    // Line errors since the last call, and the bytes waiting in the input queue.
    virtual int ClearCommError(uint32_t& errors, uint32_t& inQueue) = 0;
    virtual int GetCommModemStatus(uint32_t& status) = 0;
    // The clear flags empty the queues; the abort flags cancel unfinished requests (there are none
    // once a call has returned, so they leave the queues alone).
    virtual int PurgeComm(uint32_t flags) = 0;

    // Event wait, for the event thread. WaitCommEvent blocks until a watched event comes (0), the
    // wait is cancelled (ECANCELED; sticky, so later waits end at once too) or the line is lost
    // (another errno, such as EIO when the other end hung up). Only CancelWait may be called from
    // another thread while a wait runs.
    virtual int SetCommMask(uint32_t mask) = 0;
    virtual int WaitCommEvent(uint32_t& events) = 0;
    virtual void CancelWait() = 0;
};

// Bytes that the ports of this process threw away unread, by a close or by a purge of the input
// queue; with what was read, the far end of a port can tell what became of every byte it sent.
// Read from any thread.
uint64_t DiscardedInput();

// Opens a port by name ("ttyUSB0" beneath /dev, or an absolute path to a tty), exclusively: a port
// that this or another process holds open is refused with EBUSY.
std::shared_ptr<CommDevice> OpenCommDevice(const std::string& name, int& error);

} // namespace serial
