#pragma once
// One HID interface found by the device controller. A user checks it out to read and write
// reports; destroying a checked-out device checks it in again (the controller then lists a fresh
// object for the same interface in its place).
#include "platform/hid/HidReportDescriptor.h"
#include "transport/HidTypes.h"

#include <cstdint>
#include <memory>
#include <string>

class THidDeviceController;
class THidDeviceReadThread;

class THidDevice {
public:
    // Identifies the interface from sysfs and probes read/write access; raises EControllerError
    // ("device cannot be opened" / "device cannot be identified").
    THidDevice(std::unique_ptr<THidPnPInfo> pnpInfo, THidDeviceController* controller);
    // Check-in: stops the read thread; a listed, plugged device is replaced in the controller's list
    // by a fresh object for the same interface, carrying its handlers and sleep time.
    ~THidDevice();
    THidDevice(const THidDevice&) = delete;
    THidDevice& operator=(const THidDevice&) = delete;

    THidDeviceController* Controller() const { return controller_; }
    bool IsPluggedIn() const { return isPluggedIn_; }
    bool IsCheckedOut() const { return isCheckedOut_; }
    bool IsEnumerated() const { return isEnumerated_; }
    bool HasReadWriteAccess() const { return hasReadWriteAccess_; }
    const THidAttributes& Attributes() const { return attributes_; }
    const THidPnPInfo& PnPInfo() const { return *pnpInfo_; }
    int32_t ThreadSleepTime() const { return threadSleepTime_; }
    bool HasReadThread() const { return readThread_ != nullptr; }
    // errno of the last failed WriteReport (also left in errno).
    uint32_t LastError() const { return lastError_; }

    // Plugged in and either checked out or handed out by a controller event; nothing opens otherwise.
    bool IsAccessible() const;
    // Opens the node for writes; without read/write access queries still work (they read sysfs).
    bool OpenHandle();
    void CloseFile();

    // Report lengths (each counting the report-ID byte); zero when unknown.
    void GetCaps(hid::Caps& caps);
    std::string GetProductName();
    std::string GetSerialNumber();
    // Writes one whole output report, report-ID byte first. False when it cannot be written in full.
    bool WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written);

    THidDataEvent OnData() const;
    void SetDataEvent(THidDataEvent handler);
    THidDataErrorEvent OnDataError() const;
    void SetOnDataError(THidDataErrorEvent handler);
    THidPlugEvent OnUnplug() const;
    void SetOnUnplug(THidPlugEvent handler);
    void SetThreadSleepTime(int32_t ms);

    void StartReadThread();
    void StopReadThread();
    void DoUnplug();

private:
    friend class THidDeviceController;
    friend class THidDeviceReadThread;
    // Handlers are shared so that the controller can tell the ones it gave from ones set by hand.
    using DataHandler = std::shared_ptr<const THidDataEvent>;
    using DataErrorHandler = std::shared_ptr<const THidDataErrorEvent>;
    using PlugHandler = std::shared_ptr<const THidPlugEvent>;

    void SetSharedDataEvent(DataHandler handler);

    THidDeviceController* controller_;
    bool isPluggedIn_ = true;
    bool isCheckedOut_ = false;
    bool isEnumerated_ = false;
    bool hasReadWriteAccess_ = false;
    bool handleOpen_ = false;
    int fd_ = -1;  // the write descriptor while the handle is open with read/write access
    THidAttributes attributes_;
    std::unique_ptr<THidPnPInfo> pnpInfo_;
    std::string productName_;
    std::string serialNumber_;
    bool capsFetched_ = false;
    hid::Caps caps_;
    int32_t threadSleepTime_ = 100;
    uint32_t lastError_ = 0;
    DataHandler onData_;
    DataErrorHandler onDataError_;
    PlugHandler onUnplug_;
    std::shared_ptr<THidDeviceReadThread> readThread_;
};
