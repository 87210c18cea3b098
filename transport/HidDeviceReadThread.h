#pragma once
// The read thread of a checked-out HID device: waits for input reports with poll (woken through an
// eventfd to stop) and hands each one to the window thread, waiting until its handler has run.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class THidDevice;

class THidDeviceReadThread : public std::enable_shared_from_this<THidDeviceReadThread> {
public:
    // Window thread. The node is opened here, for reading, and only the thread closes that
    // descriptor (a failed open is reported through the thread). reportLength counts the report-ID byte; for a device without report IDs a 0 is put in front.
    static std::shared_ptr<THidDeviceReadThread> Start(THidDevice* device, const std::string& nodePath,
                                                       uint16_t reportLength, bool usesReportIds,
                                                       int32_t sleepTime);
    ~THidDeviceReadThread();
    THidDeviceReadThread(const THidDeviceReadThread&) = delete;
    THidDeviceReadThread& operator=(const THidDeviceReadThread&) = delete;

    // Window thread: ends the thread; a report waiting for the window thread is dropped. When called
    // from inside this thread's own hand-over (a handler checking its device in), the thread cannot
    // be waited for; it ends by itself as soon as that handler returns.
    void Stop();
    // Window thread: the device was found gone; the thread reports ENODEV once and reads no more.
    void NotifyUnplug();
    // Reports that the read threads of this process have taken off their nodes and not yet handed
    // over or dropped: with its nodes' queues empty and this at 0, every report sent to them has
    // reached the window thread. Read from any thread.
    static int ReportsInHand();

    uint32_t Error = 0;         // errno of the fault last reported
    THidDevice* Device;         // used on the window thread only
    uint32_t NumBytesRead = 0;  // of the last report, its ID byte included
    std::vector<uint8_t> Report;

private:
    THidDeviceReadThread(THidDevice* device, int fd, uint16_t reportLength, bool usesReportIds, int32_t sleepTime);
    void Execute();
    uint32_t ReadReports(int fd);
    void Fail(uint32_t error);
    void WaitForStop();
    void HandOver(void (THidDeviceReadThread::*call)());
    void DoData();
    void DoDataError();
    void Wake();

    const int fd_;  // the node, or -errno when it could not be opened
    const bool usesReportIds_;
    const int32_t sleepTime_;
    const int wakeFd_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> unplugged_{false};
    bool inHandover_ = false;  // window thread only
    std::thread thread_;
};
