/*
 * Compares the HID interfaces found in a scan with the listed devices by DeviceID and turns the
 * differences into removal and arrival events. The watcher's thread only asks for a scan;
 * WindowProc runs it on the window thread and folds nested requests into another pass. Handlers
 * may check devices in during a scan or an enumeration, so pointers are looked up in devices_
 * again afterwards. devices_ owns a device until CheckOutAt passes it to a user, and CheckIn
 * settles its slot when it comes back.
 */
#include "transport/HidDeviceController.h"

#include "platform/hid/HidChangeWatcher.h"
#include "platform/hid/HidSysfs.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Handover.h"

#include <algorithm>

namespace {
// Runs its action when the scope ends, also when a handler raised.
template <class F>
struct AtScopeEnd {
    F action;
    ~AtScopeEnd() { action(); }
};
template <class F>
AtScopeEnd(F) -> AtScopeEnd<F>;
} // namespace

THidDeviceController::THidDeviceController()
{
    // Always started, even without hidraw: the first scan must still end with OnDeviceChange, which
    // is what sends the link on to the serial ports.
    watcher_ = std::make_unique<hid::ChangeWatcher>([this, first = true](const std::atomic<bool>& stopping) mutable {
        // Kept in the closure, first is true for one call only: that scan carries -1, which
        // DeviceChange counts as a change, and later ones carry 0.
        intptr_t lParam = first ? -1 : 0;
        first = false;
        ui::Synchronize(
            [this, lParam] { ui::Guarded([&] { WindowProc(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, lParam); }); },
            stopping);
    });
}

THidDeviceController::~THidDeviceController()
{
    OnDeviceChange = nullptr;
    onDeviceUnplug_ = nullptr;
    OnEnumerate = nullptr;
    // The watcher's thread may be waiting for this very thread, so the stop request and the wake
    // must come before Join, or both would wait forever.
    watcher_->RequestStop();
    ui::WakeWaiters();  // a scan still waiting for the window thread is withdrawn
    watcher_->Join();
    std::vector<THidDevice*> devices = std::move(devices_);
    devices_.clear();
    for (THidDevice* device : devices) {
        device->controller_ = nullptr;
        if (device->IsCheckedOut()) {
            device->DoUnplug();
            device->SetDataEvent(nullptr);  // no more reports into a window that is going away
            device->SetOnDataError(nullptr);
        } else {
            delete device;
        }
    }
}

void THidDeviceController::SetDevThreadSleepTime(int32_t ms)
{
    // Must compare before the new value is stored: with a default of 100,
    // SetDevThreadSleepTime(50) moves the devices still at 100 to 50 and leaves one set to 20
    // alone.
    for (THidDevice* device : devices_)
        if (device->ThreadSleepTime() == devThreadSleepTime_)
            device->SetThreadSleepTime(ms);
    devThreadSleepTime_ = ms;
}

THidDataEvent THidDeviceController::OnDeviceData() const { return HandlerOf(onDeviceData_); }

void THidDeviceController::SetOnDeviceData(THidDataEvent handler)
{
    auto shared = ShareHandler(std::move(handler));
    // Shared pointers are compared, not functions: a handler set by hand differs even if it does
    // the same. Two null pointers are equal, so devices without a handler get the first one set
    // here.
    for (THidDevice* device : devices_)
        if (device->onData_ == onDeviceData_)
            device->SetSharedDataEvent(shared);
    onDeviceData_ = shared;
}

THidDataErrorEvent THidDeviceController::OnDeviceDataError() const { return HandlerOf(onDeviceDataError_); }

void THidDeviceController::SetOnDeviceDataError(THidDataErrorEvent handler)
{
    auto shared = ShareHandler(std::move(handler));
    for (THidDevice* device : devices_)
        if (device->onDataError_ == onDeviceDataError_)
            device->onDataError_ = shared;
    onDeviceDataError_ = shared;
}

THidPlugEvent THidDeviceController::OnDeviceUnplug() const { return HandlerOf(onDeviceUnplug_); }

void THidDeviceController::SetOnDeviceUnplug(THidPlugEvent handler)
{
    auto shared = ShareHandler(std::move(handler));
    for (THidDevice* device : devices_)
        if (device->onUnplug_ == onDeviceUnplug_)
            device->onUnplug_ = shared;
    onDeviceUnplug_ = shared;
}

intptr_t THidDeviceController::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (message == WM_QUERYENDSESSION)
        return 1;
    if (message != WM_DEVICECHANGE || wParam != DBT_DEVNODES_CHANGED)
        return 0;
    if (inDeviceChange_) {
        rescanPending_ = true;
        return 0;
    }
    lastLParam_ = lParam;
    inDeviceChange_ = true;
    // Without this reset after a raised exception, every later notice would only set
    // rescanPending_ and no scan would run again.
    AtScopeEnd done{[this] { inDeviceChange_ = false; }};
    do {
        rescanPending_ = false;
        DeviceChange();
        // The forced change holds for the first pass only: with -1 and no devices OnDeviceChange
        // still fires, while a repeat pass fires it only for a real difference.
        lastLParam_ = 0;
    } while (rescanPending_);
    return 0;
}

void THidDeviceController::DeviceChange()
{
    bool changed = lastLParam_ == -1;
    std::vector<std::unique_ptr<THidDevice>> present = ListPresentDevices();
    // A device pulled and put back between two scans has a new DeviceID, so it counts as a removal
    // and an arrival.
    auto isPresent = [&present](const THidDevice* device) {
        return std::any_of(present.begin(), present.end(), [device](const auto& p) {
            return p->PnPInfo().DeviceID == device->PnPInfo().DeviceID;
        });
    };

    for (size_t i = devices_.size(); i-- > 0;) {
        if (i >= devices_.size())
            continue;  // a handler checked devices in
        THidDevice* device = devices_[i];
        if (device->IsPluggedIn() && isPresent(device))
            continue;
        changed = true;
        device->DoUnplug();
        if (IsListed(device))
            FireEnumerated(device, OnRemoval);
        // A checked-out device belongs to its user and must not be deleted here. The position is
        // searched anew because a handler may have moved the entries.
        if (IsListed(device) && !device->IsCheckedOut()) {
            devices_.erase(std::find(devices_.begin(), devices_.end(), device));  // before destroying it
            device->controller_ = nullptr;
            delete device;
        }
    }

    for (auto& device : present) {
        device->controller_ = nullptr;  // a discarded object leaves the list alone
        if (IsListedPlugged(device->PnPInfo().DeviceID)) {
            device.reset();
            continue;
        }
        device->controller_ = this;
        THidDevice* arrived = device.release();
        devices_.push_back(arrived);
        changed = true;
        FireEnumerated(arrived, OnArrival);
    }

    if (changed && OnDeviceChange)
        OnDeviceChange(this);
}

std::vector<std::unique_ptr<THidDevice>> THidDeviceController::ListPresentDevices()
{
    std::vector<std::unique_ptr<THidDevice>> present;
    for (const hid::Interface& i : hid::ListInterfaces()) {
        try {
            auto info = std::make_unique<THidPnPInfo>(THidPnPInfo{i.Identity, i.NodePath, i.SysPath});
            present.push_back(std::make_unique<THidDevice>(std::move(info), this));
        } catch (const EControllerError&) {
            // An interface that cannot be opened or identified is left out, without a message.
        }
    }
    return present;
}

// Counts the plugged devices visited, including the one where OnEnumerate returned false: with
// three plugged and a stop at the second the result is 2. The index passed is the position in
// devices_, as CheckOutAt expects, so unplugged entries leave gaps in it.
int32_t THidDeviceController::EnumerateDevices()
{
    int32_t count = 0;
    for (size_t i = 0; i < devices_.size(); ++i) {
        THidDevice* device = devices_[i];
        if (!device->IsPluggedIn())
            continue;
        ++count;
        if (!OnEnumerate)
            break;
        device->isEnumerated_ = true;
        AtScopeEnd done{[this, device] {
            // A device destroyed by the handler is no longer listed, since CheckIn replaced or
            // erased its pointer; touching it here would use freed memory.
            if (IsListed(device)) {
                device->isEnumerated_ = false;
                if (!device->IsCheckedOut())
                    device->CloseFile();  // whatever the handler opened
            }
        }};
        if (!OnEnumerate(device, int32_t(i)))
            break;
    }
    return count;
}

bool THidDeviceController::CheckOutAt(int32_t index, THidDevice*& device)
{
    device = nullptr;
    if (index < 0 || size_t(index) >= devices_.size() || devices_[size_t(index)]->IsCheckedOut())
        return false;
    device = devices_[size_t(index)];
    device->isCheckedOut_ = true;
    device->StartReadThread();
    return true;
}

// A device being destroyed cannot stay in the list, so a new object takes its slot with the same
// handlers and sleep time, which keeps the other indexes valid. An unplugged device has no
// interface to return to, and its slot is removed.
void THidDeviceController::CheckIn(THidDevice* device, std::unique_ptr<THidPnPInfo> pnpInfo,
                                   THidDevice::DataHandler data, THidDevice::DataErrorHandler dataError,
                                   THidDevice::PlugHandler unplug)
{
    auto at = std::find(devices_.begin(), devices_.end(), device);
    if (at == devices_.end())
        return;
    if (!device->IsPluggedIn()) {
        devices_.erase(at);
        return;
    }
    try {
        auto fresh = std::make_unique<THidDevice>(std::move(pnpInfo), this);
        // The shared pointers themselves are passed on, so a later SetOnDeviceData still
        // recognises its own handler in the new device.
        fresh->SetSharedDataEvent(std::move(data));
        fresh->onDataError_ = std::move(dataError);
        fresh->onUnplug_ = std::move(unplug);
        fresh->SetThreadSleepTime(device->ThreadSleepTime());
        *at = fresh.release();
    } catch (const EControllerError&) {
        // The interface went away since the last scan: the next scan lists it again if it comes back.
        devices_.erase(std::find(devices_.begin(), devices_.end(), device));
    }
}

bool THidDeviceController::IsListed(const THidDevice* device) const
{
    return std::find(devices_.begin(), devices_.end(), device) != devices_.end();
}

bool THidDeviceController::IsListedPlugged(const std::string& deviceId) const
{
    return std::any_of(devices_.begin(), devices_.end(), [&deviceId](const THidDevice* d) {
        return d->IsPluggedIn() && d->PnPInfo().DeviceID == deviceId;
    });
}

void THidDeviceController::FireEnumerated(THidDevice* device, const THidPlugEvent& event)
{
    if (!event)
        return;
    device->isEnumerated_ = true;
    AtScopeEnd done{[this, device] {
        if (IsListed(device))
            device->isEnumerated_ = false;
    }};
    event(device);
}
