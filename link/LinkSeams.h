#pragma once
// What the link needs of its two transports, and nothing more. The communication window writes
// frames through these calls; the real USB device and serial port components, and the processor
// simulator of the tests, stand behind them.
#include <cstdint>
#include <string>

// The selected USB device.
class LinkHidDevice {
public:
    virtual ~LinkHidDevice() = default;
    // Bytes per output report, report id included (the device's capabilities).
    virtual int OutputReportLength() = 0;
    // Writes one whole report, report id first; false on failure, LastError() then tells why.
    virtual bool WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written) = 0;
    virtual uint32_t LastError() = 0;
};

// The serial port. Every call may throw the port's exception.
class LinkSerialPort {
public:
    virtual ~LinkSerialPort() = default;
    virtual bool Connected() = 0;
    virtual void SetPort(const std::string& name) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Writes all bytes; returns the number written.
    virtual int WriteString(const std::string& bytes) = 0;
    // Reads up to count bytes that are waiting; bytes holds exactly those read.
    virtual int ReadString(std::string& bytes, int count) = 0;
};
