#pragma once
// The ring of parameter changes waiting to be written while a write is in flight.
#include <array>
#include <cstdint>

constexpr int ParamQueueSize = 500;

enum TQueueOperation : int32_t { qoPush = 0, qoTake = 1 };

struct TParamQueue {
    int32_t Codes[ParamQueueSize]{};   // ParamCode of each queued change
    int32_t Values[ParamQueueSize]{};  // device value of each queued change
    int32_t QueueWriteIndex = 0;       // the newest entry
    int32_t QueueReadIndex = 0;        // the entry taken last; empty when equal to QueueWriteIndex
    int32_t QueueSendIndex = 0;        // the entry the service timer sent last
    // A store asked for while changes were queued: it goes out after them, with the name staged
    // for it (the frames sent meanwhile reuse the transmit buffer). -1: none.
    int32_t DeferredStore = -1;
    std::array<uint8_t, 16> DeferredStoreName{};

    bool Empty() const { return QueueReadIndex == QueueWriteIndex; }
    // Drops what is queued, a deferred store included.
    void Clear()
    {
        QueueReadIndex = QueueWriteIndex;
        DeferredStore = -1;
    }
};

// qoPush: adds a change (a repeat of the newest entry's code replaces its value; a full ring
// overwrites its newest entry); returns 0. qoTake: takes the oldest entry and returns its index;
// when that empties the ring, the entry moves to index 0, both indexes become 0 and 0 is returned.
int32_t QueueParamChange(TQueueOperation operation, int32_t code, int32_t value);
