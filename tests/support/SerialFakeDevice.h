#pragma once
// A serial device the test scripts: refusals of single calls, line errors, modem lines and line
// events that a pseudo-terminal cannot produce. Installed into a port through TFakeSerialPort.
#include "platform/serial/SerialDevice.h"
#include "transport/SerialPort.h"

#include <condition_variable>
#include <deque>
#include <mutex>

class SerialFakeDevice : public serial::CommDevice {
public:
    // errno values the calls answer with (0: success).
    int SetupError = 0, StateError = 0, TimeoutsError = 0, PurgeError = 0, StatusError = 0, ModemError = 0;
    uint32_t LineErrors = 0;  // reported by the next ClearCommError
    uint32_t Modem = 0;
    uint32_t InQueue = 0;
    int StatusReads = 0, ModemReads = 0;
    bool Closed = false;
    serial::Dcb LastDcb;
    serial::CommTimeouts LastTimeouts;
    int32_t InputSize = 0, OutputSize = 0;

    // Event thread side, fed from the test thread.
    void PushEvents(uint32_t mask);
    void Lose(int error);

    void Close() override { Closed = true; }
    int SetupComm(int32_t in, int32_t out) override;
    int SetCommState(const serial::Dcb& dcb) override;
    int SetCommTimeouts(const serial::CommTimeouts& timeouts) override;
    int WriteFile(const void*, size_t count, size_t& written) override;
    int ReadFile(void*, size_t, size_t& read) override;
    int ClearCommError(uint32_t& errors, uint32_t& inQueue) override;
    int GetCommModemStatus(uint32_t& status) override;
    int PurgeComm(uint32_t) override { return PurgeError; }
    int SetCommMask(uint32_t) override;  // a new event thread: waits again
    int WaitCommEvent(uint32_t& events) override;
    void CancelWait() override;

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<uint32_t> FEvents;
    int FLost = 0;
    bool FCancelled = false;
};

// A port whose handle is the given fake device (one per Open).
class TFakeSerialPort : public TSerialPort {
public:
    std::shared_ptr<SerialFakeDevice> Device = std::make_shared<SerialFakeDevice>();

protected:
    void OpenHandle() override { FHandle = Device; }
};
