#pragma once
// Attach the processor simulator to the link's transport seams: what the link writes reaches the
// simulator; what the simulator answers is handed back by the test (see LinkFixture).
#include "link/LinkSeams.h"
#include "tests/support/ProcessorSim.h"

#include <cerrno>
#include <string>

// A USB device with the processor's identity.
class SimHidDevice : public LinkHidDevice {
public:
    explicit SimHidDevice(ProcessorSim& sim) : sim_(sim) {}

    int ReportLength = 65;     // report id + 64 bytes
    bool FailWrites = false;   // every write fails with ErrorCode
    uint32_t ErrorCode = EIO;
    int Writes = 0;

    int OutputReportLength() override { return ReportLength; }
    bool WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written) override;
    uint32_t LastError() override { return ErrorCode; }

private:
    ProcessorSim& sim_;
};

// A serial port wired to the simulator. Bytes the simulator sends wait in Input until the link
// reads them.
class SimSerialPort : public LinkSerialPort {
public:
    explicit SimSerialPort(ProcessorSim& sim) : sim_(sim) {}

    bool Open = true;
    std::string Input;
    int Writes = 0;

    bool Connected() override { return Open; }
    int WriteString(const std::string& bytes) override;

private:
    ProcessorSim& sim_;
};
