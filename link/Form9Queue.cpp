// The parameter-change entry: every change of the program goes to the images and, while linked,
// to the processor, at once or through the change queue; made while the link transfers, it waits
// in the queue until the link is up again.
#include "link/Form9.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace {
constexpr int StoreCode = 13;    // store the current settings as a preset
constexpr int LoadCode = 14;     // load a preset
constexpr int RestoreCode = 32;  // factory restore
constexpr int StoreNameFirst = 8;  // a store frame carries the preset name in bytes 8 to 23
} // namespace

void TForm9::ParamChanged(int32_t code, int32_t value)
{
    ParamModel& model = Model();
    if (model.SuppressChange == 1)
        return;
    // A code outside the images changes nothing (and is not sent).
    if (!InShownImage(code))
        return;
    model.ShownParams[code / 256][code % 256] = value;
    model.DevParams[code / 256][code % 256] = value;
    LinkData& link = Link();
    if (link.LinkState != lsLinked) {
        // A waited request is no value to send later.
        if (ChangesWaitForTheLink() && code != StoreCode && code != LoadCode && code != RestoreCode)
            QueueParamChange(qoPush, code, value);
        return;
    }
    link.ServiceTicks = 0;
    if (code == LoadCode || code == RestoreCode) {
        if (code == LoadCode)
            SetBilingualText(Windows->LinkLabel(), "Load Waiting...", "调用等待中...");
        else
            SetBilingualText(Windows->LinkLabel(), "Recovery Waiting...", "恢复数据等待中...");
        link.LinkState = lsPresent;
        link.IdleCount = 0;
        link.ServiceTicks = 0;
        link.PendingWait = pwReload;
        link.WaitProgress = 0;
        ShowLinkStatus(lskBusy, Windows->LinkLabel().Caption(), 0);
        // What they bring replaces the queued values anyway.
        link.ParamQueue.DeferredStore = -1;
    } else if (code == StoreCode) {
        SetBilingualText(Windows->LinkLabel(), "Save Waiting...", "保存等待中...");
        TParamQueue& queue = link.ParamQueue;
        if (!queue.Empty()) {
            // The store keeps the user's last changes: they go out first, in their order.
            queue.DeferredStore = value;
            std::copy_n(link.TxFrame + StoreNameFirst, queue.DeferredStoreName.size(), queue.DeferredStoreName.begin());
            return;
        }
        StartStoreWait();
    } else {
        link.PendingWait = pwNone;
    }
    if ((link.AckFlag == 1 && link.ParamQueue.Empty()) || link.PendingWait != pwNone)
        SendChangeNow(code, value);
    else
        QueueParamChange(qoPush, code, value);
}

bool TForm9::ChangesWaitForTheLink() const
{
    const LinkData& link = Link();
    const bool transfer = Timer2->Enabled() || Timer3->Enabled();
    const bool store = link.PendingWait == pwSave || link.ParamQueue.DeferredStore >= 0;
    return link.LinkState == lsPresent && (transfer || store);
}

void TForm9::KeepQueuedChanges()
{
    LinkData& link = Link();
    const TParamQueue& queue = link.ParamQueue;
    if (queue.Empty())
        return;
    ParamModel& model = Model();
    for (int32_t i = queue.QueueReadIndex; i != queue.QueueWriteIndex;) {
        i = (i + 1) % ParamQueueSize;
        model.DevParams[queue.Codes[i] / 256][queue.Codes[i] % 256] = queue.Values[i];
    }
    // They are a burst of their own, whatever was under way when the transfer started.
    link.RepeatLastFlag = 0;
}

void TForm9::StartStoreWait()
{
    LinkData& link = Link();
    link.IdleCount = 0;
    link.ServiceTicks = 0;
    link.PendingWait = pwSave;
    link.WaitProgress = 0;
}

void TForm9::SendChangeNow(int32_t code, int32_t value)
{
    LinkData& link = Link();
    TParamQueue& queue = link.ParamQueue;
    link.ReplyState = rsIdle;
    link.AckFlag = 0;
    queue.QueueReadIndex = 0;
    queue.QueueWriteIndex = 0;
    QueueParamChange(qoPush, code, value);
    QueueParamChange(qoTake, 0, 0);
    SendFrame(CmdWrite, code, value);
}

void TForm9::SendDeferredStore()
{
    LinkData& link = Link();
    TParamQueue& queue = link.ParamQueue;
    const bool answered = link.AckFlag == 1 || link.ServiceTicks % 10 == 0;
    if (queue.DeferredStore < 0 || !queue.Empty() || !answered)
        return;
    const int32_t preset = queue.DeferredStore;
    queue.DeferredStore = -1;
    std::copy(queue.DeferredStoreName.begin(), queue.DeferredStoreName.end(), link.TxFrame + StoreNameFirst);
    // The store stands in for the repeat of the last change: it carries every value.
    link.RepeatLastFlag = 0;
    StartStoreWait();
    SendChangeNow(StoreCode, preset);
}
