// The parameter-change entry: every change of the program goes to the images and, while linked,
// to the processor, at once or through the change queue.
#include "link/Form9.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"

namespace {
constexpr int StoreCode = 13;    // store the current settings as a preset
constexpr int LoadCode = 14;     // load a preset
constexpr int RestoreCode = 32;  // factory restore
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
    if (link.LinkState != lsLinked)
        return;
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
    } else if (code == StoreCode) {
        link.IdleCount = 0;
        link.ServiceTicks = 0;
        link.PendingWait = pwSave;
        link.WaitProgress = 0;
        SetBilingualText(Windows->LinkLabel(), "Save Waiting...", "保存等待中...");
    } else {
        link.PendingWait = pwNone;
    }
    TParamQueue& queue = link.ParamQueue;
    if ((link.AckFlag == 1 && queue.Empty()) || link.PendingWait != pwNone) {
        link.ReplyState = rsIdle;
        link.AckFlag = 0;
        queue.QueueReadIndex = 0;
        queue.QueueWriteIndex = 0;
        QueueParamChange(qoPush, code, value);
        QueueParamChange(qoTake, 0, 0);
        SendFrame(CmdWrite, code, value);
    } else {
        QueueParamChange(qoPush, code, value);
    }
}
