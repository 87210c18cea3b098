/*
 * Answers a port's calls from public fields that the test sets, and keeps what the port passed in
 * for later checks. Only the event wait crosses threads: the test pushes events, a loss or a
 * cancel under the mutex, and the waiting thread is woken to look again.
 */
#include "tests/support/SerialFakeDevice.h"

#include <cerrno>

void SerialFakeDevice::PushEvents(uint32_t mask)
{
    std::lock_guard lock(FMutex);
    FEvents.push_back(mask);
    FChanged.notify_all();
}

void SerialFakeDevice::Lose(int error)
{
    std::lock_guard lock(FMutex);
    FLost = error;
    FChanged.notify_all();
}

int SerialFakeDevice::SetupComm(int32_t in, int32_t out)
{
    InputSize = in;
    OutputSize = out;
    return SetupError;
}

int SerialFakeDevice::SetCommState(const serial::Dcb& dcb)
{
    LastDcb = dcb;
    return StateError;
}

int SerialFakeDevice::SetCommTimeouts(const serial::CommTimeouts& timeouts)
{
    LastTimeouts = timeouts;
    return TimeoutsError;
}

int SerialFakeDevice::WriteFile(const void*, size_t count, size_t& written)
{
    // Claims that everything was written and drops the bytes.
    written = count;
    return 0;
}

int SerialFakeDevice::ReadFile(void*, size_t, size_t& read)
{
    read = 0;
    return 0;
}

int SerialFakeDevice::ClearCommError(uint32_t& errors, uint32_t& inQueue)
{
    ++StatusReads;
    errors = LineErrors;
    inQueue = InQueue;
    // Line errors are reported once, while InQueue and Modem stay until the test changes them.
    LineErrors = 0;
    return StatusError;
}

int SerialFakeDevice::GetCommModemStatus(uint32_t& status)
{
    ++ModemReads;
    status = Modem;
    return ModemError;
}

int SerialFakeDevice::SetCommMask(uint32_t)
{
    std::lock_guard lock(FMutex);
    FCancelled = false;
    return 0;
}

int SerialFakeDevice::WaitCommEvent(uint32_t& events)
{
    std::unique_lock lock(FMutex);
    // The condition looks at stored state, so an event pushed before the wait began is not missed.
    FChanged.wait(lock, [&] { return FCancelled || FLost || !FEvents.empty(); });
    if (FCancelled)
        return ECANCELED;
    // Queued events go out before a loss: after two pushes and Lose(EIO), two waits return events
    // and each later one returns EIO, unless cancelled.
    if (!FEvents.empty()) {
        events = FEvents.front();
        FEvents.pop_front();
        return 0;
    }
    return FLost;
}

void SerialFakeDevice::CancelWait()
{
    std::lock_guard lock(FMutex);
    FCancelled = true;
    FChanged.notify_all();
}
