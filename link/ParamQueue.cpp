/*
 * Queues parameter changes in the ring held by the link state, merging repeats of the newest code.
 */
#include "link/ParamQueue.h"

#include "link/LinkData.h"

int32_t QueueParamChange(TQueueOperation operation, int32_t code, int32_t value)
{
    TParamQueue& q = Link().ParamQueue;
    if (operation == qoPush) {
        if (!q.Empty() && q.Codes[q.QueueWriteIndex] == code) {
            q.Values[q.QueueWriteIndex] = value;
            return 0;
        }
        const int32_t next = (q.QueueWriteIndex + 1) % ParamQueueSize;
        // One slot stays unused to tell full from empty, so at most 499 changes wait.
        if (next != q.QueueReadIndex)
            q.QueueWriteIndex = next;
        q.Codes[q.QueueWriteIndex] = code;
        q.Values[q.QueueWriteIndex] = value;
        return 0;
    }
    if (!q.Empty()) {
        q.QueueReadIndex = (q.QueueReadIndex + 1) % ParamQueueSize;
        if (!q.Empty())
            return q.QueueReadIndex;
    }
    // An empty ring also ends here and returns 0, so callers must test Empty() first.
    q.Codes[0] = q.Codes[q.QueueReadIndex];
    q.Values[0] = q.Values[q.QueueReadIndex];
    q.QueueReadIndex = 0;
    q.QueueWriteIndex = 0;
    return 0;
}
