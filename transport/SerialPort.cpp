/*
 * Runs a serial port from opening to release. Open gets the device handle, pushes queue, line and
 * timeout settings to the driver, starts the event thread if events are watched, and reports the
 * first line states; Close undoes this and always releases the handle. Reads and writes share one
 * path: a Start method records the transfer in a request, and WaitForRequest performs it. Driver
 * calls return an error code, zero for success, which becomes an ESerialPort with the operation's
 * own number. FConnected decides whether settings reach the driver, FHandle whether data calls can
 * run.
 */
#include "transport/SerialPort.h"

#include "transport/SerialConvert.h"

#include <cerrno>
#include <cstring>
#include <exception>

namespace {

// Frees a request through the port that made it, also when starting or waiting throws.
struct RequestDeleter {
    TCustomSerialPort* port;
    void operator()(TAsyncRequest* r) const { port->FreeAsyncRequest(r); }
};
using RequestPtr = std::unique_ptr<TAsyncRequest, RequestDeleter>;

// A copy is called, so a handler may replace or clear itself while it runs.
template <typename F>
void Fire(const F& handler, auto... args)
{
    // An unset handler tests false and is skipped.
    if (F call = handler)
        call(args...);
}

} // namespace

TCustomSerialPort::TCustomSerialPort(ui::TComponent* owner) : ui::TComponent(owner)
{
    // With the back-reference set, a value changed directly through Buffer(), Parity(), Timeouts()
    // or FlowControl() also reaches the open port.
    FBuffer.SetOwner(this);
    FParity.SetOwner(this);
    FTimeouts.SetOwner(this);
    FFlowControl.SetOwner(this);
}

TCustomSerialPort::~TCustomSerialPort()
{
    try {
        // Close passes on exceptions from handlers, and none may leave a destructor. Virtual calls
        // made from here reach this class's versions, not those of a derived class, so a derived
        // class that needs its own overrides during closing must call Close in its own destructor.
        Close();
    } catch (...) {
        // Closed all the same; nothing to report to at this point.
    }
    // The list is emptied before the first notice runs, so a notice that calls
    // RemoveFreeNotification does not change the list being walked.
    for (auto& [who, notice] : std::exchange(FFreeNotices, {}))
        notice();
}

void TCustomSerialPort::FreeNotification(const void* who, std::function<void()> notice)
{
    // Removing first keeps one entry per who.
    RemoveFreeNotification(who);
    FFreeNotices.emplace_back(who, std::move(notice));
}

void TCustomSerialPort::RemoveFreeNotification(const void* who)
{
    std::erase_if(FFreeNotices, [who](const auto& n) { return n.first == who; });
}

void TCustomSerialPort::Open()
{
    if (FConnected)
        return;
    // An exception from here or from OpenHandle leaves nothing to undo, since the port is not yet
    // marked connected.
    DoBeforeOpen();
    OpenHandle();
    // Must come before ApplySettings: the Apply methods return at once while this is false, and
    // the driver would get no settings.
    FConnected = true;
    try {
        ApplySettings();
        if (FEvents != 0) {
            FEventThread = std::make_unique<TSerialThread>(this);
            FThreadCreated = true;
        } else {
            FThreadCreated = false;
        }
        DoAfterOpen();
        // The handlers learn the starting state of the lines, not just later changes. The status
        // is read again before each report, so each handler gets the state as of its own call.
        uint32_t lines = ModemSignals();
        DoCTSChange(lines & serial::MS_CTS_ON);
        lines = ModemSignals();
        DoDSRChange(lines & serial::MS_DSR_ON);
        lines = ModemSignals();
        DoRLSDChange(lines & serial::MS_RLSD_ON);
    } catch (...) {
        // A failed Open leaves the port closed, whichever step failed.
        StopAndRelease();
        throw;
    }
}

void TCustomSerialPort::Close()
{
    if (!FConnected)
        return;
    // The first exception from a handler is kept and skips the remaining calls in its block: if
    // DoCTSChange throws, DoBeforeClose does not run. The release below still happens.
    std::exception_ptr failure;
    try {
        DoCTSChange(false);
        DoDSRChange(false);
        DoRLSDChange(false);
        DoBeforeClose();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        PurgeAll();
    } catch (const ESerialPort&) {
        // The port is released below all the same (after a hang-up the driver refuses everything);
        // a close that closes is not a failure.
    }
    StopAndRelease();
    // Runs with the port already closed, and before the kept exception is raised again. If it
    // throws, its own exception goes out instead.
    DoAfterClose();
    if (failure)
        std::rethrow_exception(failure);
}

void TCustomSerialPort::StopAndRelease()
{
    // The thread goes before the handle, so that it is not left working on a released device.
    if (FThreadCreated) {
        FEventThread.reset();
        FThreadCreated = false;
    }
    ReleaseHandle();
    FConnected = false;
}

void TCustomSerialPort::SetConnected(bool v)
{
    if (v == FConnected)
        return;
    if (v)
        Open();
    else
        Close();
}

void TCustomSerialPort::SetPort(const std::string& v)
{
    if (v == FPort)
        return;
    // Stored before reopening because OpenHandle reads it. If the new port cannot be opened, the
    // component stays closed and keeps the new name.
    FPort = v;
    if (FConnected) {
        Close();
        Open();
    }
}

void TCustomSerialPort::SetBuffer(const TSerialBuffer& v)
{
    // Assign only copies, so the driver is asked once for the whole group rather than once per
    // value. The three setters below work the same way.
    FBuffer.Assign(v);
    ApplyQueueSizes();
}

void TCustomSerialPort::SetParity(const TSerialParity& v)
{
    FParity.Assign(v);
    ApplyLineSettings();
}

void TCustomSerialPort::SetTimeouts(const TSerialTimeouts& v)
{
    FTimeouts.Assign(v);
    ApplyTimeoutSettings();
}

void TCustomSerialPort::SetFlowControl(const TSerialFlowControl& v)
{
    FFlowControl.Assign(v);
    ApplyLineSettings();
}

void TCustomSerialPort::SetSyncMethod(TSyncMethod v)
{
    if (v == FSyncMethod)
        return;
    // Setting the current value again is accepted while connected; only a change is refused.
    if (FConnected)
        throw ESerialPort(SerialConnected);
    FSyncMethod = v;
}

void TCustomSerialPort::OpenHandle()
{
    int error = 0;
    FHandle = serial::OpenCommDevice(FPort, error);
    if (!FHandle)
        throw ESerialPort(SerialOpenFailed, error);
}

void TCustomSerialPort::ReleaseHandle()
{
    if (FHandle) {
        // The handle is a shared pointer, so the device is closed explicitly rather than when the
        // last reference goes.
        FHandle->Close();
        FHandle.reset();
    }
}

void TCustomSerialPort::ApplySettings()
{
    ApplyQueueSizes();
    ApplyLineSettings();
    ApplyTimeoutSettings();
}

void TCustomSerialPort::ApplyLineSettings()
{
    if (!FConnected)
        return;
    serial::Dcb dcb;
    // BaudRateNumber gives 0 for brCustom, so the custom rate is taken from its own field.
    dcb.BaudRate = uint32_t(FBaudRate == brCustom ? FCustomBaudRate : BaudRateNumber(FBaudRate));
    dcb.Flags = serial::DCB_BINARY;
    const TSerialFlowControl& f = FFlowControl;
    auto flag = [&](bool on, uint32_t bit) { dcb.Flags |= on ? bit : 0; };
    flag(FParity.Check(), serial::DCB_PARITY);
    flag(f.OutCTSFlow(), serial::DCB_OUTX_CTS_FLOW);
    flag(f.OutDSRFlow(), serial::DCB_OUTX_DSR_FLOW);
    // dtrDisable sets neither of the two DTR bits.
    flag(f.ControlDTR() == dtrEnable, serial::DCB_DTR_ENABLE);
    flag(f.ControlDTR() == dtrHandshake, serial::DCB_DTR_HANDSHAKE);
    flag(f.DSRSensitivity(), serial::DCB_DSR_SENSITIVITY);
    flag(f.TxContinueOnXoff(), serial::DCB_TX_CONTINUE_ON_XOFF);
    flag(f.XonXoffOut(), serial::DCB_OUTX);
    flag(f.XonXoffIn(), serial::DCB_INX);
    // Replacing bad characters takes effect only together with parity checking; Replace alone sets
    // nothing.
    flag(FParity.Check() && FParity.Replace(), serial::DCB_ERROR_CHAR);
    flag(FDiscardNull, serial::DCB_NULL);
    // The enum value goes straight into the two-bit RTS field: rtsHandshake, 2, becomes 0x2000.
    // Renumbering the enum would change the bits sent.
    dcb.Flags |= uint32_t(f.ControlRTS()) << 12;  // rtsDisable 0 ... rtsToggle 0x3000
    // Both limits are a quarter of the input queue: 1024 bytes give 256.
    dcb.XonLim = uint16_t(FBuffer.InputSize() / 4);
    dcb.XoffLim = dcb.XonLim;
    // The enum counts from five data bits, so dbEight, 3, gives 8.
    dcb.ByteSize = uint8_t(5 + FDataBits);
    dcb.Parity = FParity.Bits();
    dcb.StopBits = FStopBits;
    dcb.XonChar = f.XonChar();
    dcb.XoffChar = f.XoffChar();
    dcb.ErrorChar = dcb.Flags & serial::DCB_ERROR_CHAR ? FParity.ReplaceChar() : 0;
    dcb.EvtChar = FEventChar;
    if (int error = FHandle->SetCommState(dcb))
        throw ESerialPort(SerialLineRefused, error);
}

void TCustomSerialPort::ApplyTimeoutSettings()
{
    if (!FConnected)
        return;
    serial::CommTimeouts t;
    // The casts turn -1 into 0xFFFFFFFF.
    t.ReadIntervalTimeout = uint32_t(FTimeouts.ReadInterval());
    t.ReadTotalTimeoutMultiplier = uint32_t(FTimeouts.ReadTotalMultiplier());
    t.ReadTotalTimeoutConstant = uint32_t(FTimeouts.ReadTotalConstant());
    t.WriteTotalTimeoutMultiplier = uint32_t(FTimeouts.WriteTotalMultiplier());
    t.WriteTotalTimeoutConstant = uint32_t(FTimeouts.WriteTotalConstant());
    if (int error = FHandle->SetCommTimeouts(t))
        throw ESerialPort(SerialTimeoutsRefused, error);
}

void TCustomSerialPort::ApplyQueueSizes()
{
    if (!FConnected)
        return;
    if (int error = FHandle->SetupComm(FBuffer.InputSize(), FBuffer.OutputSize()))
        throw ESerialPort(SerialQueuesRefused, error);
}

// Gives the open device, or raises the caller's error number with EBADF, so a call on a closed
// port fails as that operation instead of using a null handle.
serial::CommDevice& TCustomSerialPort::Handle(int errorNumber)
{
    if (!FHandle)
        throw ESerialPort(errorNumber, EBADF);
    return *FHandle;
}

int32_t TCustomSerialPort::WriteString(const std::string& Str)
{
    RequestPtr request(NewAsyncRequest(), RequestDeleter{this});
    StartWriteString(Str, request.get());
    return WaitForRequest(request.get());
}

int32_t TCustomSerialPort::ReadString(std::string& Str, int32_t Count)
{
    RequestPtr request(NewAsyncRequest(), RequestDeleter{this});
    StartReadString(Str, Count, request.get());
    // StartReadString has sized Str to Count; this trims it to what arrived. Asking for 10 bytes
    // and getting 4 leaves a length of 4.
    Str.resize(size_t(WaitForRequest(request.get())));
    return int32_t(Str.size());
}

int32_t TCustomSerialPort::ReadBuffer(void* Buffer, int32_t Count)
{
    RequestPtr request(NewAsyncRequest(), RequestDeleter{this});
    StartRead(Buffer, Count, request.get());
    return WaitForRequest(request.get());
}

int32_t TCustomSerialPort::BytesWaiting()
{
    uint32_t errors = 0, queued = 0;
    if (int error = Handle(SerialStatusFailed).ClearCommError(errors, queued))
        throw ESerialPort(SerialStatusFailed, error);
    return int32_t(queued);
}

TSerialErrors TCustomSerialPort::LineErrors()
{
    uint32_t errors = 0, queued = 0;
    if (int error = Handle(SerialStatusFailed).ClearCommError(errors, queued))
        throw ESerialPort(SerialStatusFailed, error);
    TSerialErrors set = 0;
    // Translates one driver bit into a member of the set, so several errors can be reported
    // together: a frame error with a break gives both ceFrame and ceBreak.
    auto add = [&](uint32_t bit, TSerialError e) { set |= errors & bit ? ErrorSet(e) : 0; };
    add(serial::CE_RXOVER, ceRxOver);
    add(serial::CE_OVERRUN, ceOverrun);
    // Parity errors are left out while checking is off, even if the driver reports them.
    if (FParity.Check())
        add(serial::CE_RXPARITY, ceRxParity);
    add(serial::CE_FRAME, ceFrame);
    add(serial::CE_BREAK, ceBreak);
    add(serial::CE_TXFULL, ceTxFull);
    add(serial::CE_IOE, ceIO);
    add(serial::CE_MODE, ceMode);
    return set;
}

uint32_t TCustomSerialPort::ModemSignals()
{
    uint32_t status = 0;
    if (int error = Handle(SerialModemFailed).GetCommModemStatus(status))
        throw ESerialPort(SerialModemFailed, error);
    return status;
}

void TCustomSerialPort::PurgeAll()
{
    if (int error = Handle(SerialPurgeFailed).PurgeComm(serial::PURGE_TXABORT | serial::PURGE_RXABORT))
        throw ESerialPort(SerialPurgeFailed, error);
}

TAsyncRequest* TCustomSerialPort::NewAsyncRequest() { return new TAsyncRequest; }

int32_t TCustomSerialPort::StartWrite(const void* Buffer, int32_t Count, TAsyncRequest* Request)
{
    if (!Request)
        throw ESerialPort(SerialNoRequest);
    // Called only for its check, so a closed port fails at the start rather than at the wait.
    Handle(SerialWriteFailed);
    Request->Kind = 0;
    auto bytes = static_cast<const char*>(Buffer);
    // The bytes are copied, so the caller may reuse its buffer before WaitForRequest. A negative
    // count is taken as 0.
    Request->Data.assign(bytes, bytes + (Count > 0 ? Count : 0));
    Request->Size = Request->Data.size();
    Request->Started = true;
    return 0;  // under way; WaitForRequest does the work
}

int32_t TCustomSerialPort::StartWriteString(const std::string& Str, TAsyncRequest* Request)
{
    if (!Request)
        throw ESerialPort(SerialNoRequest);
    // The request stays unstarted, and waiting for it returns 0. The port is not checked here, so
    // an empty write succeeds even while closed.
    if (Str.empty())
        return 0;
    return StartWrite(Str.data(), int32_t(Str.size()), Request);
}

int32_t TCustomSerialPort::StartRead(void* Buffer, int32_t Count, TAsyncRequest* Request)
{
    if (!Request)
        throw ESerialPort(SerialNoRequest);
    Handle(SerialReadFailed);
    Request->Kind = 1;
    // Only the pointer is kept: the buffer must hold Count bytes and stay valid until
    // WaitForRequest returns.
    Request->Buffer = Buffer;
    Request->Size = size_t(Count > 0 ? Count : 0);
    Request->Started = true;
    return 0;
}

int32_t TCustomSerialPort::StartReadString(std::string& Str, int32_t Count, TAsyncRequest* Request)
{
    if (!Request)
        throw ESerialPort(SerialNoRequest);
    // Makes room for the read, which writes straight into the string; Str must not be resized or
    // destroyed before the wait is over.
    Str.resize(size_t(Count > 0 ? Count : 0));
    if (Count < 1)
        return 0;
    return StartRead(Str.data(), Count, Request);
}

int32_t TCustomSerialPort::WaitForRequest(TAsyncRequest* Request)
{
    if (!Request)
        throw ESerialPort(SerialNoRequest);
    // Covers empty strings and counts below 1, for which there is nothing to transfer.
    if (!Request->Started || Request->Size == 0)
        return 0;
    const bool write = Request->Kind == 0;
    const int number = write ? SerialWriteFailed : SerialReadFailed;
    size_t done = 0;
    // Looked up again because the port may have been closed since the start. The transfer happens
    // here, and Started stays set, so wait only once per start.
    serial::CommDevice& handle = Handle(number);
    int error = write ? handle.WriteFile(Request->Data.data(), Request->Size, done)
                      : handle.ReadFile(Request->Buffer, Request->Size, done);
    if (error)
        throw ESerialPort(number, error);
    // Fewer bytes than asked for is a normal result, not an error; the caller compares the counts.
    return int32_t(done);
}

void TCustomSerialPort::FreeAsyncRequest(TAsyncRequest* Request) { delete Request; }

// These hooks pass each event to its handler with the port as sender. An override that does not
// call the base version silences the handler.
void TCustomSerialPort::DoAfterClose() { Fire(OnAfterClose, this); }
void TCustomSerialPort::DoAfterOpen() { Fire(OnAfterOpen, this); }
void TCustomSerialPort::DoBeforeClose() { Fire(OnBeforeClose, this); }
void TCustomSerialPort::DoBeforeOpen() { Fire(OnBeforeOpen, this); }
void TCustomSerialPort::DoRxChar(int32_t Count) { Fire(OnRxChar, this, Count); }
void TCustomSerialPort::DoRxBuf(const void* Buffer, int32_t Count) { Fire(OnRxBuf, this, Buffer, Count); }
void TCustomSerialPort::DoTxEmpty() { Fire(OnTxEmpty, this); }
void TCustomSerialPort::DoBreak() { Fire(OnBreak, this); }
void TCustomSerialPort::DoRing() { Fire(OnRing, this); }
void TCustomSerialPort::DoRxFlag() { Fire(OnRxFlag, this); }
void TCustomSerialPort::DoCTSChange(bool OnOff) { Fire(OnCTSChange, this, OnOff); }
void TCustomSerialPort::DoDSRChange(bool OnOff) { Fire(OnDSRChange, this, OnOff); }
void TCustomSerialPort::DoError(TSerialErrors Errors) { Fire(OnError, this, Errors); }
void TCustomSerialPort::DoRLSDChange(bool OnOff) { Fire(OnRLSDChange, this, OnOff); }
void TCustomSerialPort::DoRx80Full() { Fire(OnRx80Full, this); }
