#pragma once
// Keeps the list of present HID interfaces as THidDevice objects, follows arrival and removal, and
// hands devices out: during an enumeration the user checks out the devices it wants, and checks one
// in by destroying it. Everything runs on the window thread; the first scan comes as soon as the
// window thread serves hand-overs (its message loop runs), later ones after each burst of changes.
#include "transport/HidDevice.h"
#include "transport/HidTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hid {
class ChangeWatcher;
}

class THidDeviceController {
public:
    static constexpr uint32_t WM_QUERYENDSESSION = 0x11;
    static constexpr uint32_t WM_DEVICECHANGE = 0x219;
    static constexpr uintptr_t DBT_DEVNODES_CHANGED = 7;

    THidDeviceController();
    // Frees the devices it owns; checked-out devices are unplugged, their read threads stopped and
    // their data handlers cleared, and stay alive for their users to destroy. Not to be called from
    // inside one of the controller's own events.
    ~THidDeviceController();
    THidDeviceController(const THidDeviceController&) = delete;
    THidDeviceController& operator=(const THidDeviceController&) = delete;

    int32_t DevThreadSleepTime() const { return devThreadSleepTime_; }
    void SetDevThreadSleepTime(int32_t ms);
    std::string Version() const { return "1.0.32"; }
    void SetVersion(const std::string&) {}

    THidPlugEvent OnArrival;
    THidEnumerateEvent OnEnumerate;
    std::function<void(THidDeviceController* sender)> OnDeviceChange;
    THidPlugEvent OnRemoval;

    // Given to each new device; a new handler also replaces the old one in every listed device still holding it.
    THidDataEvent OnDeviceData() const;
    void SetOnDeviceData(THidDataEvent handler);
    THidDataErrorEvent OnDeviceDataError() const;
    void SetOnDeviceDataError(THidDataErrorEvent handler);
    THidPlugEvent OnDeviceUnplug() const;
    void SetOnDeviceUnplug(THidPlugEvent handler);

    // A device-change notice (what the hidden window of the original received). A notice that comes
    // while a scan runs (a handler waiting in a nested loop) is kept and scanned for afterwards.
    intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
    // One scan: removals, then arrivals, then OnDeviceChange when anything changed.
    void DeviceChange();
    int32_t EnumerateDevices();
    bool CheckOutAt(int32_t index, THidDevice*& device);

    const std::vector<THidDevice*>& Devices() const { return devices_; }

private:
    friend class THidDevice;

    std::vector<std::unique_ptr<THidDevice>> ListPresentDevices();
    void CheckIn(THidDevice* device, std::unique_ptr<THidPnPInfo> pnpInfo, THidDevice::DataHandler data,
                 THidDevice::DataErrorHandler dataError, THidDevice::PlugHandler unplug);
    bool IsListed(const THidDevice* device) const;
    bool IsListedPlugged(const std::string& deviceId) const;
    void FireEnumerated(THidDevice* device, const THidPlugEvent& event);

    int32_t devThreadSleepTime_ = 100;
    THidDevice::DataHandler onDeviceData_;
    THidDevice::DataErrorHandler onDeviceDataError_;
    THidDevice::PlugHandler onDeviceUnplug_;
    std::vector<THidDevice*> devices_;  // owned, except checked-out devices (their users free them)
    bool inDeviceChange_ = false;
    bool rescanPending_ = false;
    intptr_t lastLParam_ = 0;
    std::unique_ptr<hid::ChangeWatcher> watcher_;
};
