/*
 * Lets the link write reports through a THidDevice by forwarding each LinkHidDevice call to it.
 */
#pragma once
// A checked-out HID device as the link's USB transport.
#include "link/LinkSeams.h"
#include "transport/HidDevice.h"

class HidDeviceLink : public LinkHidDevice {
public:
    explicit HidDeviceLink(THidDevice& device) : device_(device) {}

    THidDevice& Device() const { return device_; }

    int OutputReportLength() override
    {
        // Asked anew on every call; no length is cached here.
        hid::Caps caps;
        device_.GetCaps(caps);
        return caps.OutputReportByteLength;
    }
    bool WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written) override
    {
        return device_.WriteReport(report, toWrite, written);
    }
    uint32_t LastError() override { return device_.LastError(); }

private:
    // Held by reference, not owned: the device must outlive this object.
    THidDevice& device_;
};
