// The connection state machine: link start and end, the link driver, the link events and the
// service timer.
#include "link/Form9.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "platform/ui/Timer.h"

#include <cmath>

namespace {
constexpr int ServiceTickLimit = 100;
constexpr int WatchdogLimit = 100;     // slow counts without an answer while linked (about 20 s)
constexpr int WaitLimit = 130;         // slow counts of a waited request (about 260 s)
constexpr int QueuedWriteInterval = 15;
constexpr int ServiceInterval = 20;
constexpr int ImageBlocks = 11;
constexpr int ParamRows = 12;
} // namespace

void TForm9::ShowTransport()
{
    Windows->ShowTransportName(Link().LinkMode == lmUsb ? "  USB" : SerialComboBox1->Text());
}

void TForm9::LinkBtnClick()
{
    LinkData& link = Link();
    NewLinkKey();
    link.HandshakeAnswered = 0;
    HoldTimer->SetEnabled(false);
    link.FramesPerRow[0] = SlotsPerChannel[0] / 10 + 14;
    for (int row = 1; row < TransferRows; ++row)
        link.FramesPerRow[row] = SlotsPerChannel[static_cast<size_t>(row)] / 10;
    link.AddressByte = static_cast<uint8_t>(AddressBase + Model().DeviceIndex);
    if (link.LinkState != lsOffline)
        SendSystemCode(SysHandshake);
    Timer1->SetEnabled(true);
    link.PortScanIndex = 0;
    ShowTransport();
}

void TForm9::UnLinkBtnClick()
{
    if (Link().LinkState == lsLinked)
        SendSystemCode(SysDisconnect);
    LinkEvent(leDisconnected);
}

void TForm9::Timer1Timer()
{
    LinkData& link = Link();
    if (link.HandshakeAnswered == 1) {
        LinkEvent(leConnect);
        return;
    }
    if (link.LinkMode == lmUsb) {
        if (link.LinkState != lsOffline) {
            SendSystemCode(SysHandshake);
            ShowTransport();
            return;
        }
        link.LinkMode = lmSerial;
        link.PortScanIndex = 0;
    }
    if (link.PortScanIndex <= link.LastPortIndex + 1 && SerialComboBox1->ItemIndex() >= 0) {
        ProbeNextPort();
        ++link.PortScanIndex;
        ShowTransport();
    } else {
        link.PortScanIndex = 0;
        LinkEvent(leConnectFailed);
    }
}

// One step of the serial scan: the open port is closed, the next port of the list selected, opened
// and sent a handshake. A port that fails on the way is passed over; the next tick tries the next.
void TForm9::ProbeNextPort()
{
    LinkData& link = Link();
    try {
        if (SerialLink->Connected())
            SerialLink->Close();
        SerialComboBox1->SetItemIndex(link.PortScanIndex);
        SerialLink->SetPort(SerialComboBox1->Text());
        link.LastPortIndex = SerialComboBox1->ItemIndex();
        SerialLink->Open();
        SendSystemCode(SysHandshake);
    } catch (...) {
    }
}

int TForm9::TransferPercent() const
{
    const LinkData& link = Link();
    if (link.TransferItemCount == 0)
        return 0;
    return static_cast<int>(std::nearbyint(link.TransferItemIndex * 100.0 / link.TransferItemCount));
}

void TForm9::SetUpReadAll()
{
    LinkData& link = Link();
    link.TransferItemCount = ParamRows;
    link.TransferItemIndex = 0;
    link.TransferDirection = 0;
    link.TransferAddress = 0;
    link.FrameCounter = 0;
}

void TForm9::SetUpImageTransfer(int direction)
{
    LinkData& link = Link();
    link.TransferItemCount = ImageBlocks;
    link.TransferDirection = direction;
    link.TransferItemIndex = 0;
    link.PieceCounter = 0;
    link.TransferAddress = 0;
    link.PiecesPerBlock = link.BlockSize * 8;
}

void TForm9::LinkEvent(TLinkEvent event)
{
    LinkData& link = Link();
    ParamModel& model = Model();
    LinkLabelView& label = Windows->LinkLabel();
    switch (event) {
    case leReadAllDone:
        link.TransferItemCount = ParamRows;
        KeepQueuedChanges();
        Windows->RefreshFromParams(AllChannels);
        Windows->RefreshFromParams(model.LastShownChannel);
        link.LinkState = lsLinked;
        link.SerialFrameLength = NormalFrameLength;
        link.IdleCount = 0;
        link.HandshakeAnswered = 0;
        SetBilingualText(label, "connected", "设备已连接");
        ShowLinkStatus(lskDone, label.Caption(), TransferPercent());
        HoldTimer->SetEnabled(true);
        Timer3->SetEnabled(false);
        Windows->ApplyModelLayout(model.DevParams[0][SysIoConfig]);
        break;
    case leReadAll:
        Timer1->SetEnabled(false);
        link.ParamQueue.Clear();
        HoldTimer->SetEnabled(false);
        SetUpReadAll();
        SetBilingualText(label, "Downloading...", "加载中...");
        ShowLinkStatus(lskBusy, label.Caption(), 0);
        ParamTransferStep(0, 0);
        if (link.LinkState == lsLinked)
            link.LinkState = lsPresent;
        Timer2->SetEnabled(true);
        Timer3->SetEnabled(false);
        break;
    case leSaveDone: {
        link.LinkState = lsLinked;
        link.IdleCount = 0;
        SetBilingualText(label, "connected", "设备已连接");
        ShowLinkStatus(lskDone, label.Caption(), 0);
        std::vector<std::string> entries;
        for (int n = 1; n <= 10; ++n)
            entries.push_back(std::to_string(n) + "-" + model.PresetNames[static_cast<size_t>(n - 1)]);
        // The preset number comes from the processor: a number outside the ten presets has no name.
        const int current = model.DevParams[0][SysPresetNumber];
        const std::string name = current >= 0 && current < 10 ? model.PresetNames[static_cast<size_t>(current)] : "";
        Windows->ShowPresetLists(entries, current, name);
        LinkMessage("Save Successfully!", "保存成功!");
        break;
    }
    case leConnect:
        // The ring is kept: after a preset-memory write the link starts anew, and what was changed
        // during the write goes out once linked (a link that was lost has emptied it).
        StopTimers(true, false, true, true);
        SetUpReadAll();
        link.ReplyState = rsIdle;
        link.TransferTicks = 0;
        link.LinkState = lsPresent;
        ParamTransferStep(0, 0);
        SetBilingualText(label, "Connecting ...", "连接中...");
        ShowLinkStatus(lskBusy, label.Caption(), 0);
        Timer2->SetEnabled(true);
        break;
    case leWriteAll:
        if (link.LinkState != lsLinked)
            break;
        Timer1->SetEnabled(false);
        link.ParamQueue.Clear();
        HoldTimer->SetEnabled(false);
        link.TransferAddress = 256;
        link.TransferItemIndex = 1;
        link.TransferItemCount = ParamRows;
        link.TransferDirection = 1;
        link.FrameCounter = 0;
        SetBilingualText(label, "Downloading...", "下载数据...");
        label.SetColor(LinkRgb(0, 128, 0));
        link.LinkState = lsPresent;
        ParamTransferStep(1, 1);
        Timer2->SetEnabled(true);
        break;
    case leDisconnected:
        StopTimers(true, true, true, false);
        model.SuppressChange = 0;
        // What is queued stays in the program alone, as a change made offline does.
        link.ParamQueue.Clear();
        if (link.LinkState == lsLinked) {
            link.LinkState = lsPresent;
            SetBilingualText(label, "OffLine", "设备未连接");
            LinkMessage("Disconnected!", "已断开连接!");
            Windows->ApplyModelLayout(model.DevParams[0][SysIoConfig]);
        }
        break;
    case leConnectFailed:
        StopTimers(true, true, true, false);
        model.SuppressChange = 0;
        link.ParamQueue.Clear();  // as for leDisconnected
        LinkMessage("Connection failed!", "连接失败!");
        break;
    case leModelMismatch:
        StopTimers(true, true, false, true);
        model.SuppressChange = 0;
        if (link.LinkState == lsLinked)
            link.LinkState = lsPresent;
        SetBilingualText(label, "OffLine", "设备未连接");
        LinkMessage("Device model is inconsistent!", "设备型号不一致!");
        ShowLinkStatus(lskOffline, "", 0);
        break;
    case leImageWrite:
    case leImageRead:
        if (link.LinkState != lsLinked)
            break;
        Timer1->SetEnabled(false);
        link.ParamQueue.Clear();
        HoldTimer->SetEnabled(false);
        SetUpImageTransfer(event == leImageWrite ? 1 : 0);
        if (event == leImageWrite)
            SetBilingualText(label, "Downloading...", "下载数据...");
        else
            SetBilingualText(label, "Up loading...", "读取数据...");
        link.LinkState = lsPresent;
        BlockTransferStep(0, link.TransferDirection);
        link.ReplyState = rsSent;
        Timer3->SetEnabled(true);
        break;
    }
}

void TForm9::HoldTimerTimer()
{
    LinkData& link = Link();
    TParamQueue& queue = link.ParamQueue;
    // 1. Tick count.
    if (++link.ServiceTicks > ServiceTickLimit)
        link.ServiceTicks = ServiceTickLimit;
    // 2. Progress of a waited request.
    if (link.PendingWait != pwNone && link.ServiceTicks % 2 == 0) {
        if (link.WaitProgress < 100)
            link.WaitProgress = static_cast<uint8_t>(link.WaitProgress + (link.PendingWait == pwSave ? 1 : 2));
        ShowLinkStatus(lskBusy, Windows->LinkLabel().Caption(), link.WaitProgress);
    }
    // 3. End of a waited request, or its give-up count.
    if (link.AckFlag == 1 && link.PendingWait != pwNone) {
        const TPendingWait ended = link.PendingWait;
        link.PendingWait = pwNone;
        LinkEvent(ended == pwReload ? leReadAll : leSaveDone);
        link.IdleCount = 0;
        link.ServiceTicks = 0;
    } else if (link.PendingWait != pwNone && link.ServiceTicks == ServiceTickLimit) {
        link.ServiceTicks = 0;
        if (++link.IdleCount > WaitLimit) {
            HoldTimer->SetEnabled(false);
            LinkEvent(leDisconnected);
        }
    }
    // 4. Queue pump: one write per acknowledgement; the last of a burst goes out twice, unless a
    // store waits for it.
    SendDeferredStore();
    bool sent = false;
    if (link.AckFlag == 1 && (!queue.Empty() || link.RepeatLastFlag == 1)) {
        link.AckFlag = 0;
        link.IdleCount = 0;
        link.ServiceTicks = 0;
        if (!queue.Empty())
            queue.QueueSendIndex = QueueParamChange(qoTake, 0, 0);
        link.RepeatLastFlag = queue.Empty() && link.RepeatLastFlag == 0 ? 1 : 0;
        HoldTimer->SetInterval(QueuedWriteInterval);
        SendFrame(CmdWrite, queue.Codes[queue.QueueSendIndex], queue.Values[queue.QueueSendIndex]);
        sent = true;
    }
    // 5. Ten ticks without an acknowledgement: the next change goes out without one. Changes
    // queued during a store wait for its acknowledgement.
    if (!sent && link.PendingWait == pwNone && link.ServiceTicks % 10 == 0 && !queue.Empty()) {
        link.AckFlag = 1;
        link.RepeatLastFlag = 1;
    }
    // 6. Keep-alive and watchdog.
    if (link.PendingWait == pwNone && link.LinkState == lsLinked && link.ServiceTicks % 10 == 0 && queue.Empty()) {
        link.ServiceTicks = 0;
        ++link.IdleCount;
        if (link.AckFlag == 1) {
            link.AckFlag = 0;
            link.IdleCount = 0;
            SendSystemCode(SysKeepAlive);
            HoldTimer->SetInterval(ServiceInterval);
        } else if (link.IdleCount % 20 == 0) {
            SendSystemCode(SysKeepAlive);
        }
        if (link.IdleCount > WatchdogLimit) {
            HoldTimer->SetEnabled(false);
            LinkEvent(leDisconnected);
        }
    }
}
