/*
 * Opens a HID node for writing and hands reading to a separate thread, while names, identity and
 * report lengths come from sysfs and need no access to the node. The plugged, checked-out and
 * enumerated flags gate opening and first-time queries. A data handler on a checked-out device is
 * what starts the read thread; clearing it stops the thread. Destruction ends reading and writing
 * first, then passes the interface information and handlers back to the controller.
 */
#include "transport/HidDevice.h"

#include "platform/hid/HidSysfs.h"
#include "platform/hid/HidSystem.h"
#include "transport/HidDeviceController.h"
#include "transport/HidDeviceReadThread.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

THidDevice::THidDevice(std::unique_ptr<THidPnPInfo> pnpInfo, THidDeviceController* controller)
    : controller_(controller), pnpInfo_(std::move(pnpInfo))
{
    // The handlers are shared pointers, so the device holds the controller's own objects rather
    // than copies of them.
    if (controller_) {
        onData_ = controller_->onDeviceData_;
        onDataError_ = controller_->onDeviceDataError_;
        onUnplug_ = controller_->onDeviceUnplug_;
    }
    hid::Attributes a;
    // A throw here leaves the object unconstructed, so its destructor does not run and nothing is
    // checked in.
    switch (hid::Identify(pnpInfo_->SysPath, a)) {
    case hid::IdentifyResult::CannotOpen: throw EControllerError("device cannot be opened");
    case hid::IdentifyResult::CannotIdentify: throw EControllerError("device cannot be identified");
    case hid::IdentifyResult::Ok: break;
    }
    attributes_.VendorID = a.VendorID;
    attributes_.ProductID = a.ProductID;
    attributes_.VersionNumber = a.VersionNumber;
    // Identification needs no access (sysfs); the node itself may still be closed to this user.
    int fd = hid::OpenNode(pnpInfo_->DevicePath, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    hasReadWriteAccess_ = fd >= 0;
    if (fd >= 0)
        close(fd);
}

THidDevice::~THidDevice()
{
    // Kept aside first, because the next steps clear the members while CheckIn still needs the
    // handlers.
    DataHandler data = onData_;
    DataErrorHandler dataError = onDataError_;
    PlugHandler unplug = onUnplug_;
    SetSharedDataEvent(nullptr);
    onUnplug_ = nullptr;
    CloseFile();
    if (controller_)
        controller_->CheckIn(this, std::move(pnpInfo_), data, dataError, unplug);
}

bool THidDevice::IsAccessible() const { return isPluggedIn_ && (isCheckedOut_ || isEnumerated_); }

bool THidDevice::OpenHandle()
{
    if (!IsAccessible())
        return false;
    if (!handleOpen_) {
        int fd = hid::OpenNode(pnpInfo_->DevicePath, O_RDWR | O_CLOEXEC);
        hasReadWriteAccess_ = fd >= 0;
        fd_ = fd >= 0 ? fd : -1;
        if (fd < 0)
            lastError_ = uint32_t(-fd);
        // Set even when the node could not be opened, so it is not tried again until CloseFile;
        // callers that write must also check fd_. A result of -13 leaves 13 in lastError_.
        handleOpen_ = true;
    }
    return true;
}

void THidDevice::CloseFile()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    handleOpen_ = false;
}

void THidDevice::GetCaps(hid::Caps& caps)
{
    if (!capsFetched_ && IsAccessible()) {
        std::vector<uint8_t> descriptor = hid::ReadReportDescriptor(pnpInfo_->SysPath);
        caps_ = hid::ParseReportDescriptor(descriptor.data(), descriptor.size());
        // An empty descriptor is not remembered, so the next call reads again; once fetched, the
        // lengths stay available after an unplug.
        capsFetched_ = !descriptor.empty();
    }
    caps = caps_;
}

std::string THidDevice::GetProductName()
{
    if (productName_.empty() && IsAccessible())
        productName_ = hid::ProductString(pnpInfo_->SysPath);
    return productName_;
}

std::string THidDevice::GetSerialNumber()
{
    if (serialNumber_.empty() && IsAccessible())
        serialNumber_ = hid::SerialString(pnpInfo_->SysPath);
    return serialNumber_;
}

bool THidDevice::WriteReport(const uint8_t* report, uint32_t toWrite, uint32_t& written)
{
    written = 0;
    auto fail = [this](int error) {
        lastError_ = uint32_t(error);
        errno = error;
        return false;
    };
    if (!IsAccessible())
        return fail(EACCES);
    hid::Caps caps;
    GetCaps(caps);
    if (report == nullptr || toWrite == 0 || caps.OutputReportByteLength == 0)
        return fail(EINVAL);
    if (!OpenHandle() || fd_ < 0)
        return fail(int(lastError_ != 0 ? lastError_ : EACCES));
    ssize_t n;
    do
        n = ::write(fd_, report, toWrite);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return fail(errno);
    // If 64 of 65 bytes go out, written is 64 and the call still fails, with EIO.
    written = uint32_t(n);
    return written == toWrite ? true : fail(EIO);  // a part of a report is not a report
}

THidDataEvent THidDevice::OnData() const { return HandlerOf(onData_); }

void THidDevice::SetDataEvent(THidDataEvent handler) { SetSharedDataEvent(ShareHandler(std::move(handler))); }

void THidDevice::SetSharedDataEvent(DataHandler handler)
{
    // Only an empty handler stops the thread; replacing one handler with another leaves a running
    // thread in place, as StartReadThread then returns early.
    if (!handler)
        StopReadThread();
    onData_ = std::move(handler);
    StartReadThread();
}

THidDataErrorEvent THidDevice::OnDataError() const { return HandlerOf(onDataError_); }

void THidDevice::SetOnDataError(THidDataErrorEvent handler) { onDataError_ = ShareHandler(std::move(handler)); }

THidPlugEvent THidDevice::OnUnplug() const { return HandlerOf(onUnplug_); }

void THidDevice::SetOnUnplug(THidPlugEvent handler) { onUnplug_ = ShareHandler(std::move(handler)); }

void THidDevice::SetThreadSleepTime(int32_t ms)
{
    // Both limits are accepted; a value outside them, such as 9, keeps the earlier setting.
    if (ms >= 10 && ms <= 10000)
        threadSleepTime_ = ms;
}

void THidDevice::StartReadThread()
{
    if (!onData_ || !isPluggedIn_ || !isCheckedOut_ || !hasReadWriteAccess_ || readThread_)
        return;
    hid::Caps caps;
    GetCaps(caps);
    if (caps.InputReportByteLength == 0)
        return;  // nothing to read into
    readThread_ = THidDeviceReadThread::Start(this, pnpInfo_->DevicePath, caps.InputReportByteLength,
                                              caps.UsesReportIds, threadSleepTime_);
}

void THidDevice::StopReadThread()
{
    // Moving the pointer out empties readThread_ before Stop runs, so a repeated call does
    // nothing.
    if (auto thread = std::move(readThread_))
        thread->Stop();
}

void THidDevice::DoUnplug()
{
    CloseFile();
    if (readThread_)
        readThread_->NotifyUnplug();  // the thread closes its own descriptor
    isPluggedIn_ = false;
    // Taken out of the member so that it runs once and outlives any change to onUnplug_ during the
    // call. It runs last, when IsAccessible is already false.
    PlugHandler handler = std::move(onUnplug_);
    onUnplug_ = nullptr;
    if (handler)
        (*handler)(this);
}
