#include "transport/SerialThread.h"

#include "platform/serial/SerialDevice.h"
#include "platform/ui/Handover.h"
#include "transport/SerialPort.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <utility>

namespace {

struct EventBit {
    TSerialEvent event;
    uint32_t mask;
};

constexpr EventBit MaskBits[] = {
    {evRxChar, serial::EV_RXCHAR}, {evRxFlag, serial::EV_RXFLAG}, {evTxEmpty, serial::EV_TXEMPTY},
    {evCTS, serial::EV_CTS},       {evDSR, serial::EV_DSR},       {evRLSD, serial::EV_RLSD},
    {evBreak, serial::EV_BREAK},   {evError, serial::EV_ERR},     {evRing, serial::EV_RING},
    {evRx80Full, serial::EV_RX80FULL},
};

// The order in which the handlers of one batch are called.
constexpr TSerialEvent RaiseOrder[] = {evError, evRxChar, evTxEmpty, evBreak, evRing,
                                       evCTS,   evDSR,    evRxFlag,  evRLSD,  evRx80Full};

uint32_t ToMask(TSerialEvents events)
{
    uint32_t mask = 0;
    for (auto b : MaskBits)
        mask |= events & EventSet(b.event) ? b.mask : 0;
    return mask;
}

TSerialEvents FromMask(uint32_t mask)
{
    TSerialEvents events = 0;
    for (auto b : MaskBits)
        events |= mask & b.mask ? EventSet(b.event) : 0;
    return events;
}

// Batches in a row whose handlers failed before the port counts as failing for good.
constexpr int FailingBatchLimit = 3;

} // namespace

struct TSerialThread::Shared {
    // Not an aggregate: make_shared initialises with parentheses, which clang 14 allows only with a
    // constructor.
    Shared(TCustomSerialPort* port, std::shared_ptr<serial::CommDevice> device, TSyncMethod syncMethod)
        : Port(port), Device(std::move(device)), SyncMethod(syncMethod)
    {
    }

    TCustomSerialPort* Port;
    std::shared_ptr<serial::CommDevice> Device;
    TSyncMethod SyncMethod;
    std::atomic<bool> Stopped{false};
    std::atomic<std::thread::id> RaisingOn{};  // the thread running this port's handlers, if any
    std::atomic<int> FailingBatches{0};         // batches in a row whose handlers failed

    void Execute();
    void RouteEvents(TSerialEvents events, bool lost);
    void RaiseEvents(TSerialEvents events, bool lost);
    void RaiseEvent(TSerialEvent event);
};

void TSerialThread::Shared::Execute()
{
    while (!Stopped) {
        uint32_t mask = 0;
        int result = Device->WaitCommEvent(mask);
        if (Stopped || result == ECANCELED)
            break;
        if (result == 0)
            RouteEvents(FromMask(mask), false);
        // The line is gone (the other end hung up, the adapter was pulled), or every batch fails:
        // say so once and end, rather than wake again and again on a dead handle.
        if (result != 0 || FailingBatches >= FailingBatchLimit) {
            RouteEvents(EventSet(evError), true);
            break;
        }
    }
}

void TSerialThread::Shared::RouteEvents(TSerialEvents events, bool lost)
{
    if (SyncMethod == smNone) {
        RaiseEvents(events, lost);
    } else if (SyncMethod == smThreadSync) {
        ui::Synchronize([&] { RaiseEvents(events, lost); }, Stopped);
    } else {
        for (TSerialEvent e : RaiseOrder) {
            if (events & EventSet(e))
                ui::Synchronize([&] { RaiseEvents(EventSet(e), lost); }, Stopped);
        }
    }
}

void TSerialThread::Shared::RaiseEvents(TSerialEvents events, bool lost)
{
    const auto previous = RaisingOn.exchange(std::this_thread::get_id());
    try {
        if (lost) {
            if (!Stopped)
                Port->DoError(ErrorSet(ceIO));
        } else {
            for (TSerialEvent e : RaiseOrder) {
                if (Stopped)  // the port was closed by a handler: it may be gone
                    break;
                if (events & EventSet(e))
                    RaiseEvent(e);
            }
        }
        FailingBatches = 0;
    } catch (...) {
        // A failing handler or status read is not shown: the thread has no user to tell, and a box
        // per arrival would bury the window. The thread goes on listening, unless it keeps failing.
        ++FailingBatches;
    }
    RaisingOn = previous;
}

void TSerialThread::Shared::RaiseEvent(TSerialEvent event)
{
    TCustomSerialPort& port = *Port;
    switch (event) {
    case evError:
        if (TSerialErrors errors = port.LineErrors())
            port.DoError(errors);
        break;
    case evRxChar:
        if (int32_t count = port.BytesWaiting(); count > 0)
            port.DoRxChar(count);
        break;
    case evTxEmpty: port.DoTxEmpty(); break;
    case evBreak: port.DoBreak(); break;
    case evRing: port.DoRing(); break;
    case evCTS: port.DoCTSChange(port.ModemSignals() & serial::MS_CTS_ON); break;
    case evDSR: port.DoDSRChange(port.ModemSignals() & serial::MS_DSR_ON); break;
    case evRxFlag: port.DoRxFlag(); break;
    case evRLSD: port.DoRLSDChange(port.ModemSignals() & serial::MS_RLSD_ON); break;
    case evRx80Full: port.DoRx80Full(); break;
    }
}

TSerialThread::TSerialThread(TCustomSerialPort* port)
    : FShared(std::make_shared<Shared>(port, port->FHandle, port->SyncMethod()))
{
    FShared->Device->SetCommMask(ToMask(port->Events()));
    FThread = std::thread([shared = FShared] {
        try {
            shared->Execute();
        } catch (...) {
            // Nothing may escape a thread; the thread just ends.
        }
    });
}

TSerialThread::~TSerialThread()
{
    Stop();
    if (FShared->RaisingOn.load() == std::this_thread::get_id() || FThread.get_id() == std::this_thread::get_id())
        FThread.detach();  // it holds what it needs and ends when the handler returns
    else
        FThread.join();
}

void TSerialThread::Stop()
{
    FShared->Stopped = true;
    FShared->Device->CancelWait();
    ui::WakeWaiters();
}
