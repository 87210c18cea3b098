#pragma once
// Attach the processor simulator to the link's transport seams: what the link writes reaches the
// simulator; what the simulator answers is handed back by the test (see LinkFixture).
#include "link/LinkSeams.h"
#include "tests/support/ProcessorSim.h"

#include <cerrno>
#include <string>
#include <vector>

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

// Serial ports: those named in ExistingPorts open; the one named SimPort is wired to the simulator.
// Bytes the simulator sends wait in Input until the link reads them. It starts open on SimPort.
class SimSerialPort : public LinkSerialPort {
public:
    explicit SimSerialPort(ProcessorSim& sim) : sim_(sim) {}

    std::string SimPort = "/dev/ttyS1";
    std::vector<std::string> ExistingPorts{"/dev/ttyS1"};
    std::string Input;
    std::vector<std::string> WrittenPorts;  // the port of every write, in order
    bool FailClose = false;                 // Close raises and the port stays open
    int Writes = 0;

    const std::string& Port() const { return port_; }
    bool OnSimulator() const { return open_ && port_ == SimPort; }

    bool Connected() override { return open_; }
    void SetPort(const std::string& name) override { port_ = name; }
    void Open() override;
    void Close() override;
    int WriteString(const std::string& bytes) override;
    int ReadString(std::string& bytes, int count) override;

private:
    ProcessorSim& sim_;
    std::string port_ = "/dev/ttyS1";
    bool open_ = true;
};
