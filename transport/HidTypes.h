#pragma once
// Types shared by the HID device, its read thread and the device controller.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class THidDevice;

// Raised when a device object cannot be made for an interface.
class EControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the device was found: its identity across scans and the node it is opened by.
struct THidPnPInfo {
    std::string DeviceID;    // the HID device's sysfs directory; new on every plug
    std::string DevicePath;  // the hidraw node
    std::string SysPath;     // the hidraw class entry in sysfs, where its attributes are read
};

struct THidAttributes {
    uint32_t Size = 12;
    uint16_t VendorID = 0;
    uint16_t ProductID = 0;
    uint16_t VersionNumber = 0;
};

// Called for each input report: its ID byte (0 for a device without report IDs) and the data after it.
using THidDataEvent = std::function<void(THidDevice* device, uint8_t reportId, const uint8_t* data, uint16_t size)>;
// Called when reading stops on a fault (an errno: ENODEV once the device is gone).
using THidDataErrorEvent = std::function<void(THidDevice* device, uint32_t error)>;
using THidPlugEvent = std::function<void(THidDevice* device)>;
// Called per plugged device during an enumeration; False ends it.
using THidEnumerateEvent = std::function<bool(THidDevice* device, int32_t index)>;

// Handlers are held through shared pointers, so that a handler given out by the controller can be
// told apart from one set by hand; an empty function is held as none.
template <class F>
std::shared_ptr<const F> ShareHandler(F handler)
{
    return handler ? std::make_shared<const F>(std::move(handler)) : nullptr;
}

template <class F>
F HandlerOf(const std::shared_ptr<const F>& shared)
{
    return shared ? *shared : F();
}
