// The communication window's transports, the application's set-up, and the choice of the USB
// processor among the devices the device list finds.
#include "link/Form9.h"

#include "link/HidDeviceLink.h"
#include "link/SerialPortLink.h"
#include "model/ParamImages.h"
#include "model/PresetFiles.h"
#include "model/ValueEngine.h"
#include "platform/locale/UserLocale.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Wires the serial port and the HID controller to the window's handlers and keeps the checked-out
// HID devices in listedDevices_. A device change drives the rest: HidCtlDeviceChange gives up the
// old list, enumeration refills it through HidCtlEnumerate, and SelectDevice picks the target from
// it. The result is shared through SelectedDevice, which USB frames are written to, DataDevice,
// whose reports are accepted, and LinkMode. ConnectTransports has to run before a device change is
// handled, because that dereferences HidCtl.
constexpr uint16_t ProcessorVendor = 0x0483;
constexpr uint16_t ProcessorProduct = 0x6909;
constexpr int NoDeviceIndex = 255;

// The link names the running executable whatever the working directory is; if it can't be read,
// the current directory stands in.
std::string ProgramDirectory()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error).string() : exe.parent_path().string();
}

} // namespace

void TForm9::ConnectTransports()
{
    serialPort_ = std::make_unique<TSerialPort>();
    SerialPort = serialPort_.get();
    SerialPort->SetName("SerialPort");
    SerialPort->SetBaudRate(br115200);
    SerialPort->SetEvents(AllSerialEvents & ~EventSet(evTxEmpty));
    TSerialFlowControl& flow = SerialPort->FlowControl();
    flow.SetControlDTR(dtrEnable);
    flow.SetControlRTS(rtsEnable);
    SerialPort->Timeouts().SetReadTotalMultiplier(100);
    SerialPort->Timeouts().SetReadTotalConstant(1000);
    SerialPort->OnRxChar = [this](ui::TObject*, int32_t count) { SerialPortRxChar(count); };
    serialPortLink_ = std::make_unique<SerialPortLink>(*SerialPort);
    SerialLink = serialPortLink_.get();

    hidCtl_ = std::make_unique<THidDeviceController>();
    HidCtl = hidCtl_.get();
    HidCtl->OnArrival = [this](THidDevice* device) { HidCtlArrival(device); };
    HidCtl->OnEnumerate = [this](THidDevice* device, int32_t index) { return HidCtlEnumerate(device, index); };
    HidCtl->OnDeviceChange = [this](THidDeviceController*) { HidCtlDeviceChange(); };
    HidCtl->SetOnDeviceData([this](THidDevice* device, uint8_t reportId, const uint8_t* data, uint16_t size) {
        HidCtlDeviceData(device, reportId, data, size);
    });
    HidCtl->SetOnDeviceDataError([this](THidDevice* device, uint32_t error) { HidCtlDeviceDataError(device, error); });
    HidCtl->OnRemoval = [this](THidDevice* device) { HidCtlRemoval(device); };
}

void TForm9::FormCreate()
{
    // Without a list of serial ports the list stays empty; the serial scan then finds nothing.
    try {
        SerialComboBox1->SetSerialProperty(cpPort);
    } catch (const std::exception&) {
    }
    Link().ServiceTicks = 0;
    // The start values end with the equaliser reset of every channel and its one refresh.
    Windows->BuildControlTables();
    ProbeLanguageFile(ProgramDirectory());
    SetupDone = 1;
    const std::string language = locale::UserLanguageId();
    // The two ids are the Chinese locales of the PRC and Taiwan and give 1; another id, such as
    // "0409", gives 0.
    Windows->SetLanguage(language == "0804" || language == "0404" ? 1 : 0);
}

// Checks every listed device in again and forgets the selection.
void TForm9::ForgetDevices()
{
    // Both pointers refer to entries of the list, so they are cleared, and the list emptied,
    // before a device is deleted. Code that runs during a deletion then finds no stale entry.
    SelectedDevice = nullptr;
    DataDevice = nullptr;
    std::vector<std::unique_ptr<HidDeviceLink>> listed = std::move(listedDevices_);
    listedDevices_.clear();
    DevListBox->Items().Clear();
    for (const auto& device : listed)
        delete &device->Device();
}

void TForm9::FormCloseQuery(bool&) { Hide(); }

void TForm9::HidCtlDeviceChange()
{
    // Has to come before the enumeration, which appends to the list: otherwise devices still
    // attached would be listed twice.
    ForgetDevices();
    HidCtl->EnumerateDevices();
    if (!listedDevices_.empty())
        DevListBox->SetItemIndex(0);
    SelectDevice(listedDevices_.empty() ? NoDeviceIndex : static_cast<int>(listedDevices_.size()) - 1);
}

bool TForm9::HidCtlEnumerate(THidDevice* device, int index)
{
    THidDevice* checkedOut = nullptr;
    // Only the vendor is tested here, so other products of that vendor are listed too;
    // SelectDevice tests the product. A device of another vendor is not checked out at all.
    if (device->Attributes().VendorID == ProcessorVendor && HidCtl->CheckOutAt(index, checkedOut)) {
        DevListBox->Items().Add(DescribeDevice(checkedOut));
        listedDevices_.push_back(std::make_unique<HidDeviceLink>(*checkedOut));
    }
    return true;
}

std::string TForm9::DescribeDevice(THidDevice* device)
{
    // The text takes 24 characters and the terminator, as each id is padded to four hex digits:
    // "Device VID=0483 PID=6909".
    char ids[48];
    std::snprintf(ids, sizeof ids, "Device VID=%.4x PID=%.4x", device->Attributes().VendorID,
                  device->Attributes().ProductID);
    std::string text = device->GetProductName() + ids;
    const std::string serial = device->GetSerialNumber();
    if (!serial.empty())
        text += " (自定义HID描述符=" + serial + ")";
    return text;
}

void TForm9::HidCtlArrival(THidDevice* device) { AddHistory("Arrival of " + DescribeDevice(device)); }

void TForm9::HidCtlRemoval(THidDevice* device) { AddHistory("Removal of " + DescribeDevice(device)); }

void TForm9::HidCtlDeviceDataError(THidDevice*, uint32_t error)
{
    char code[16];
    std::snprintf(code, sizeof code, " (%x)", error);
    AddHistory("READ ERROR: " + std::system_category().message(static_cast<int>(error)) + code);
}

void TForm9::HidCtlDeviceData(THidDevice* device, uint8_t reportId, const uint8_t* data, uint16_t size)
{
    // Finds the list entry that wraps the controller's device and passes the report on to the
    // overload that compares it with DataDevice. A report from an unlisted device is dropped.
    for (const auto& listed : listedDevices_)
        if (&listed->Device() == device)
            HidCtlDeviceData(listed.get(), reportId, data, size);
}

void TForm9::SelectDevice(int lastIndex)
{
    LinkData& link = Link();
    HidDeviceLink* found = nullptr;
    if (lastIndex != NoDeviceIndex) {
        // An index past the end is cut to the last entry; with an empty list this gives -1 and the
        // loop does not run.
        const int last = std::min(lastIndex, static_cast<int>(listedDevices_.size()) - 1);
        // The search does not stop at a match, so the last one wins: with matches at 0 and 2,
        // entry 2 is used.
        for (int i = 0; i <= last; ++i) {
            const THidAttributes& ids = listedDevices_[static_cast<size_t>(i)]->Device().Attributes();
            if (ids.VendorID == ProcessorVendor && ids.ProductID == ProcessorProduct) {
                found = listedDevices_[static_cast<size_t>(i)].get();
                DataDevice = found;
            }
        }
    }
    if (found) {
        SelectedDevice = found;
        ShowLinkStatus(lskPresent, "", 0);
        link.LinkMode = lmUsb;
        LinkBtnClick();
        return;
    }
    // While the flag is 1, a further call without a device changes nothing, so the fallback below
    // is not repeated on each device change.
    if (NoDeviceSeen == 1)
        return;
    NoDeviceSeen = 1;
    if (link.LinkMode != lmUsb)
        return;
    // A link that was up is reported as lost and stays in USB mode; one that was not yet up moves
    // to the serial port and starts again there.
    if (link.LinkState == lsLinked) {
        LinkEvent(leDisconnected);
        ShowLinkStatus(lskOffline, "", 0);
    } else {
        link.LinkMode = lmSerial;
        LinkBtnClick();
    }
}
