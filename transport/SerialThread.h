#pragma once
// The event thread of an open serial port: waits for the line events the port watches and hands each
// batch to the port's handlers, by default through a synchronous call on the window thread.
#include "transport/SerialTypes.h"

#include <memory>
#include <thread>

class TCustomSerialPort;

class TSerialThread {
public:
    // Sets the port's event mask and starts waiting.
    explicit TSerialThread(TCustomSerialPort* port);
    // Stops and waits for the thread, unless it is blocked in a hand-over whose handler is running on
    // the calling thread: then it is left to end by itself as soon as that handler returns.
    ~TSerialThread();
    TSerialThread(const TSerialThread&) = delete;
    TSerialThread& operator=(const TSerialThread&) = delete;

    // From here on no further handler is called; a batch not yet taken up is dropped.
    void Stop();

    struct Shared;

private:
    std::shared_ptr<Shared> FShared;
    std::thread FThread;
};
