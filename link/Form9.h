#pragma once
// The communication window: owns the link to the processor. It builds and writes the frames of the
// protocol, reads the replies, runs the connection state machine on its four timers, moves the
// whole parameter set and the preset memory, and keeps the hex logs.
#include "controls/framed/FrButton.h"
#include "controls/framed/FrGroupBox.h"
#include "link/LinkData.h"
#include "link/LinkSeams.h"
#include "link/LinkStandIns.h"
#include "link/LinkWindows.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "transport/HidDeviceController.h"
#include "transport/SerialComboBox.h"
#include "transport/SerialPort.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class TTimer;
}
class HidDeviceLink;

// A hidden window; closing it hides it.
class TForm9 : public ui::TForm {
public:
    explicit TForm9(ui::TComponent* owner = nullptr);
    ~TForm9() override;

    // --- controls
    TFrGroupBox* FrGroupBox1;        // the connection controls
    TFrButton* LinkBtn;
    TFrButton* UnLinkBtn;
    ui::TComboBox* ComboBox1;          // "USB" / "UART", shown only
    TSerialComboBox* SerialComboBox1;  // the serial ports the link driver probes
    ui::TGroupBox* GroupBox1;          // USB information
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TListBox* DevListBox;          // found USB devices
    ui::TListBox* HistoryListBox;      // sent frames and device events
    ui::TEdit* ReportID;               // report id of the last USB write
    TFrGroupBox* FrGroupBox2;
    ui::TLabel* Label20;
    ui::TMemo* Memo1;                  // received frames

    // Link driver (800 ms), parameter transfer pump, preset-memory transfer pump, service timer.
    ui::TTimer* Timer1 = nullptr;
    ui::TTimer* Timer2 = nullptr;
    ui::TTimer* Timer3 = nullptr;
    ui::TTimer* HoldTimer = nullptr;

    // --- transports: the serial port and the USB device list, owned by the window.
    TSerialPort* SerialPort = nullptr;
    THidDeviceController* HidCtl = nullptr;
    // What frames go through: the USB device they are written to, the device whose reports are
    // read, and the serial port. Without a device nothing is written over USB. SerialLink is
    // SerialPort unless a test puts another transport in its place.
    LinkHidDevice* SelectedDevice = nullptr;
    LinkHidDevice* DataDevice = nullptr;
    LinkSerialPort* SerialLink = nullptr;

    // --- device selection and set-up
    int NoDeviceSeen = 0;  // 1 once a scan found no processor
    int SetupDone = 0;     // 1 once FormCreate has run

    // The application's set-up, done when the window is created.
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void HidCtlDeviceChange();
    bool HidCtlEnumerate(THidDevice* device, int index);
    void HidCtlArrival(THidDevice* device);
    void HidCtlRemoval(THidDevice* device);
    void HidCtlDeviceDataError(THidDevice* device, uint32_t error);
    void SelectDevice(int lastIndex);
    std::string DescribeDevice(THidDevice* device);

    // --- the other windows; stand-ins until they exist
    LinkWindows* Windows = nullptr;
    StandInLinkWindows& StandIns() { return *standIns_; }

    // --- frames
    void SendFrame(uint8_t command, int32_t code, int32_t value);
    void SendSystemCode(uint8_t code);
    void SendDataFrame(uint8_t command, uint8_t subAddress, int32_t length);
    void SendLongFrame(uint8_t command, uint8_t subAddress, int32_t length);
    void SendHandshake();
    void AddHistory(const std::string& line);
    void NewLinkKey();  // a fresh LinkKey from the link's clock

    // --- parameter changes
    void ParamChanged(int32_t code, int32_t value);
    // Sends a deferred store once the changes queued before it are out and acknowledged (or the
    // acknowledgement is given up on). Run by the service timer.
    void SendDeferredStore();

    // --- replies
    void SerialPortRxChar(int count);
    void HidCtlDeviceData(LinkHidDevice* device, uint8_t reportId, const uint8_t* data, int size);
    // The device list's data event: a report of one of the listed devices.
    void HidCtlDeviceData(THidDevice* device, uint8_t reportId, const uint8_t* data, uint16_t size);
    // False when the frame failed its address, length or checksum check (it changed nothing).
    bool HandleDeviceFrame(const std::vector<uint8_t>& frame);

    // --- connection
    void LinkBtnClick();
    void UnLinkBtnClick();
    void LinkEvent(TLinkEvent event);
    void Timer1Timer();
    void HoldTimerTimer();

    // --- transfers
    void ParamTransferStep(int row, int direction);
    void BlockTransferStep(int block, int direction);
    void Timer2Timer();
    void Timer3Timer();

    // Bilingual text by the windows' language flag.
    std::string Text(const std::string& english, const std::string& chinese);
    // Caption := the current language's text, Hint := the other's.
    void SetBilingualText(LinkLabelView& label, const std::string& english, const std::string& chinese);
    // A message box of the main window ("Confirm" / "提示", OK only).
    void LinkMessage(const std::string& english, const std::string& chinese);

private:
    void ConnectModelHooks();
    void CreateControls();
    void CreateTimers();
    void ConnectTransports();
    void ForgetDevices();
    int WriteUsbReport(const uint8_t* frame, int frameSize, std::vector<uint8_t>& report);
    void WriteSerial(const uint8_t* frame, int frameSize);
    void HandleStatus(int status, const std::vector<uint8_t>& frame);
    void UpdateLevelMeters(const std::vector<uint8_t>& frame);
    void ProbeNextPort();
    void ShowTransport();
    int TransferPercent() const;
    void SetUpReadAll();
    void SetUpImageTransfer(int direction);
    void StopTimers(bool link, bool params, bool image, bool service);
    void StartStoreWait();
    // Sends a change at once, in place of whatever is queued.
    void SendChangeNow(int32_t code, int32_t value);
    // Whether a change made while not linked waits in the queue for the link to be up again: while
    // the parameters or the preset memory are moved, or a store runs. Offline, while connecting and
    // during a load or a restore it stays in the program: the read-all that follows replaces it.
    bool ChangesWaitForTheLink() const;
    // At the end of a transfer: the queued changes win over what it read (the windows show them)
    // and the service timer sends them.
    void KeepQueuedChanges();

    std::unique_ptr<StandInLinkWindows> standIns_;
    std::unique_ptr<TSerialPort> serialPort_;
    std::unique_ptr<LinkSerialPort> serialPortLink_;
    std::unique_ptr<THidDeviceController> hidCtl_;
    // The checked-out devices of DevListBox's items, in item order.
    std::vector<std::unique_ptr<HidDeviceLink>> listedDevices_;
    std::vector<std::unique_ptr<ui::TTimer>> timers_;
};

// The communication window, while one exists.
TForm9* Form9();

// The link state in the main window's link label and the status window (kinds 0 offline,
// 1 present, 2 busy with text and percent, 3 done); kinds 0 and 1 also set LinkState.
void ShowLinkStatus(int kind, const std::string& text, int percent);

// Whether an editor window may be opened in this link state with the security lock as it is.
bool CheckSecurityLock(int linkState);
