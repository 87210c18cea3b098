#pragma once
// The serial port component: one port of the system with its name, line settings, flow control,
// timeouts, queue sizes and watched line events. Opens and closes the port, applies every setting to
// the open port at once, reads and writes, and reports line events through its event thread on the
// window thread. Failures are ESerialPort exceptions. All calls belong to the window thread.
#include "platform/serial/SerialDevice.h"
#include "platform/ui/Component.h"
#include "transport/SerialErrors.h"
#include "transport/SerialSettings.h"
#include "transport/SerialStore.h"
#include "transport/SerialThread.h"
#include "transport/SerialTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using TRxCharEvent = std::function<void(ui::TObject* Sender, int32_t Count)>;
using TRxBufEvent = std::function<void(ui::TObject* Sender, const void* Buffer, int32_t Count)>;
using TSerialSignalEvent = std::function<void(ui::TObject* Sender, bool OnOff)>;
using TSerialErrorEvent = std::function<void(ui::TObject* Sender, TSerialErrors Errors)>;

// One read or write: started, then waited for, then freed.
struct TAsyncRequest {
    uint8_t Kind = 0;  // 0 write, 1 read
    std::vector<char> Data;  // copy of the bytes of a write
    void* Buffer = nullptr;  // where a read puts its bytes
    size_t Size = 0;
    bool Started = false;
};

class TCustomSerialPort : public ui::TComponent {
public:
    explicit TCustomSerialPort(ui::TComponent* owner = nullptr);
    ~TCustomSerialPort() override;

    void Open();
    // Always ends closed: the thread stopped, the bytes written so far sent (bounded by the time
    // they need), the port released, OnAfterClose fired. A handler that raises on the way is raised
    // afterwards; a purge the driver refuses is not, since the port closed all the same.
    void Close();

    bool Connected() const { return FConnected; }
    void SetConnected(bool v);
    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate v) { SetLine(FBaudRate, v); }
    int32_t CustomBaudRate() const { return FCustomBaudRate; }
    void SetCustomBaudRate(int32_t v) { SetLine(FCustomBaudRate, v); }
    const std::string& Port() const { return FPort; }
    void SetPort(const std::string& v);
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits v) { SetLine(FStopBits, v); }
    TDataBits DataBits() const { return FDataBits; }
    void SetDataBits(TDataBits v) { SetLine(FDataBits, v); }
    bool DiscardNull() const { return FDiscardNull; }
    void SetDiscardNull(bool v) { SetLine(FDiscardNull, v); }
    uint8_t EventChar() const { return FEventChar; }
    void SetEventChar(uint8_t v) { SetLine(FEventChar, v); }
    TSerialEvents Events() const { return FEvents; }
    void SetEvents(TSerialEvents v) { FEvents = v; }  // taken when the event thread starts
    TSerialBuffer& Buffer() { return FBuffer; }
    void SetBuffer(const TSerialBuffer& v);
    TSerialParity& Parity() { return FParity; }
    void SetParity(const TSerialParity& v);
    TSerialTimeouts& Timeouts() { return FTimeouts; }
    void SetTimeouts(const TSerialTimeouts& v);
    TSerialFlowControl& FlowControl() { return FFlowControl; }
    void SetFlowControl(const TSerialFlowControl& v);
    TSyncMethod SyncMethod() const { return FSyncMethod; }
    void SetSyncMethod(TSyncMethod v);
    TStoredGroups StoredGroups() const { return FStoredGroups; }
    void SetStoredGroups(TStoredGroups v) { FStoredGroups = v; }

    // Data path. Writes and reads return the bytes that went out or came in within their timeouts
    // (a short write: the line is stuck); ESerialPort 2 or 3 when the driver fails.
    int32_t WriteString(const std::string& Str);
    int32_t ReadString(std::string& Str, int32_t Count);
    int32_t ReadBuffer(void* Buffer, int32_t Count);
    int32_t BytesWaiting();
    TSerialErrors LineErrors();
    uint32_t ModemSignals();  // MS_CTS_ON, MS_DSR_ON, MS_RING_ON, MS_RLSD_ON
    void PurgeAll();

    TAsyncRequest* NewAsyncRequest();
    int32_t StartWrite(const void* Buffer, int32_t Count, TAsyncRequest* Request);
    int32_t StartWriteString(const std::string& Str, TAsyncRequest* Request);
    int32_t StartRead(void* Buffer, int32_t Count, TAsyncRequest* Request);
    int32_t StartReadString(std::string& Str, int32_t Count, TAsyncRequest* Request);
    int32_t WaitForRequest(TAsyncRequest* Request);
    void FreeAsyncRequest(TAsyncRequest* Request);

    // Store and load of the settings of the StoredGroups, each value set through its setter (so an
    // open port re-applies it). The ini file keeps them in the section of the port's Name; its load
    // keeps the current value of a missing key.
    virtual void StoreRegistry(TSerialRegistry& Reg);
    virtual void StoreIniFile(TSerialIniFile& IniFile);
    virtual void LoadRegistry(TSerialRegistry& Reg);
    virtual void LoadIniFile(TSerialIniFile& IniFile);

    // Re-apply a settings group to the open port (nothing while closed).
    virtual void ApplyLineSettings();
    virtual void ApplyTimeoutSettings();
    virtual void ApplyQueueSizes();

    // Tells who when the port is destroyed (a selection box linked to it); a second call for the
    // same who replaces the first.
    void FreeNotification(const void* who, std::function<void()> notice);
    void RemoveFreeNotification(const void* who);

    TRxCharEvent OnRxChar;
    TRxBufEvent OnRxBuf;  // never raised: arrivals are reported by count
    ui::TNotifyEvent OnTxEmpty;
    ui::TNotifyEvent OnBreak;
    ui::TNotifyEvent OnRing;
    TSerialSignalEvent OnCTSChange;
    TSerialSignalEvent OnDSRChange;
    TSerialSignalEvent OnRLSDChange;
    TSerialErrorEvent OnError;  // also reports, with ceIO, a line that is gone (the event thread ends)
    ui::TNotifyEvent OnRxFlag;
    ui::TNotifyEvent OnAfterOpen;
    ui::TNotifyEvent OnAfterClose;
    ui::TNotifyEvent OnBeforeOpen;
    ui::TNotifyEvent OnBeforeClose;
    ui::TNotifyEvent OnRx80Full;

protected:
    // Opens FHandle for Port (ESerialPort 1 on failure) and releases it.
    virtual void OpenHandle();
    virtual void ReleaseHandle();
    virtual void ApplySettings();

    virtual void DoAfterClose();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoBeforeOpen();
    virtual void DoRxChar(int32_t Count);
    virtual void DoRxBuf(const void* Buffer, int32_t Count);
    virtual void DoTxEmpty();
    virtual void DoBreak();
    virtual void DoRing();
    virtual void DoRxFlag();
    virtual void DoCTSChange(bool OnOff);
    virtual void DoDSRChange(bool OnOff);
    virtual void DoError(TSerialErrors Errors);
    virtual void DoRLSDChange(bool OnOff);
    virtual void DoRx80Full();

    std::shared_ptr<serial::CommDevice> FHandle;

private:
    friend class TSerialThread;

    template <typename T>
    void SetLine(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        ApplyLineSettings();
    }
    void StopAndRelease();
    serial::CommDevice& Handle(int errorNumber);

    std::unique_ptr<TSerialThread> FEventThread;
    bool FThreadCreated = false;
    bool FConnected = false;
    TBaudRate FBaudRate = br9600;
    int32_t FCustomBaudRate = 9600;
    std::string FPort = "COM1";
    TStopBits FStopBits = sbOneStopBit;
    TDataBits FDataBits = dbEight;
    bool FDiscardNull = false;
    uint8_t FEventChar = 0;
    TSerialEvents FEvents = AllSerialEvents;
    TSerialBuffer FBuffer;
    TSerialParity FParity;
    TSerialTimeouts FTimeouts;
    TSerialFlowControl FFlowControl;
    TSyncMethod FSyncMethod = smThreadSync;
    TStoredGroups FStoredGroups = GroupSet(sgBasic);
    std::vector<std::pair<const void*, std::function<void()>>> FFreeNotices;
};

// The published component; adds nothing.
class TSerialPort : public TCustomSerialPort {
public:
    using TCustomSerialPort::TCustomSerialPort;
};
