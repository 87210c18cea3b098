// Replies of the processor: serial reassembly, USB reports, and the handling of one frame.
#include "link/Form9.h"

#include "link/HexText.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

#include <algorithm>
#include <string>

namespace {

constexpr int HeaderBytes = 3;      // address, length, command after the lead byte
constexpr int MinFrameLength = 6;   // L of the shortest frame whose checksum follows its value
constexpr int LevelBytes = 8;       // first level byte of a level report
constexpr int LastSelectableDevice = 19;
constexpr int AddressWindow = 31;   // replies from up to base + 31 are taken as another device's

bool IsReplyLead(uint8_t byte) { return byte == LeadReply || byte == LeadReplyAlt; }

// Segments of a level meter for a level byte: level = byte - 100 + 1.4 dB, in tenths of a dB
// so that the bounds are exact.
int LevelSegments(uint8_t byte)
{
    const int tenths = byte * 10 - 986;
    if (tenths >= -20)
        return 10;
    const int bounds[] = {-80, -140, -200, -260, -320, -380, -440, -500, -620};
    for (int i = 0; i < 9; ++i)
        if (tenths > bounds[i])
            return 9 - i;
    return 0;
}

} // namespace

void TForm9::SerialPortRxChar(int count)
{
    LinkData& link = Link();
    int inPort = count;  // bytes of this arrival still waiting in the port
    auto available = [&] { return static_cast<int>(link.RxRescan.size()) + inPort; };
    // The next n bytes: those to hunt through again first, then the port's.
    auto take = [&](int n, std::vector<uint8_t>& to) {
        for (; n > 0 && !link.RxRescan.empty(); --n) {
            to.push_back(link.RxRescan.front());
            link.RxRescan.pop_front();
        }
        std::string bytes;
        if (n > 0 && inPort > 0) {
            const int got = std::clamp(SerialLink->ReadString(bytes, std::min(n, inPort)), 0, n);
            inPort -= got;
            to.insert(to.end(), bytes.begin(), bytes.begin() + got);
            return got == n;
        }
        return n == 0;
    };
    // A rejected header or frame: its lead is dropped and the rest hunted through again.
    auto rescan = [&](const std::vector<uint8_t>& rejected) {
        link.RxRescan.insert(link.RxRescan.begin(), rejected.begin() + 1, rejected.end());
        link.RxState = 0;
        link.RxExpected = 0;
        link.RxReceived = 0;
    };
    while (available() > 0) {
        if (link.RxState == 0) {
            link.RxFrame.clear();
            std::vector<uint8_t> byte;
            while (byte.empty() || !IsReplyLead(byte.back())) {
                byte.clear();
                if (!take(1, byte))
                    return;
            }
            link.RxFrame.assign(1, byte.back());
            link.RxState = 1;
            link.RxExpected = HeaderBytes;
            link.RxReceived = 0;
        }
        if (link.RxState == 1) {
            while (link.RxReceived < link.RxExpected && take(1, link.RxFrame))
                ++link.RxReceived;
            if (link.RxReceived < link.RxExpected)
                return;
            const std::vector<uint8_t>& f = link.RxFrame;
            if (f[1] != link.AddressByte || (f[3] != CmdWrite && f[3] != CmdRead) || f[2] < MinFrameLength) {
                rescan(link.RxFrame);
                continue;
            }
            link.RxState = 2;
            link.RxExpected = static_cast<int16_t>(f[2] - 1);
            link.RxReceived = 0;
        }
        if (link.RxState == 2) {
            const int missing = link.RxExpected - link.RxReceived;
            if (available() < missing)
                return;  // the rest comes with a later arrival
            const size_t before = link.RxFrame.size();
            take(missing, link.RxFrame);
            link.RxReceived = static_cast<int16_t>(link.RxReceived + (link.RxFrame.size() - before));
            if (link.RxReceived < link.RxExpected)
                return;
            const std::vector<uint8_t> frame = std::move(link.RxFrame);
            link.RxFrame.clear();
            link.RxState = 0;
            link.RxExpected = 0;
            link.RxReceived = 0;
            // A damaged frame is no reply: the pump repeats or gives up as for a missing one.
            if (HandleDeviceFrame(frame))
                link.ReplyState = rsReplied;
            else
                rescan(frame);
        }
    }
}

void TForm9::HidCtlDeviceData(LinkHidDevice* device, uint8_t reportId, const uint8_t* data, int size)
{
    if (device == nullptr || device != DataDevice)
        return;
    size = std::max(size, 0);
    std::vector<uint8_t> frame;
    frame.reserve(static_cast<size_t>(size) + 1);
    frame.push_back(reportId);
    frame.insert(frame.end(), data, data + size);
    std::string line;
    line.reserve(3 * static_cast<size_t>(size) + 12);
    line += "R ";
    AppendHex(line, reportId);
    line += "  ";
    for (int i = 0; i < size; ++i) {
        AppendHex(line, data[i]);
        line += ' ';
    }
    line += "L:";
    AppendHex(line, static_cast<uint8_t>(size));
    line += ' ';
    AddHistory(line);
    HandleDeviceFrame(frame);
}

bool TForm9::HandleDeviceFrame(const std::vector<uint8_t>& frame)
{
    LinkData& link = Link();
    ParamModel& model = Model();
    // Too short to carry a sub-address, a value and a checksum after it: nothing to read.
    if (frame.size() < 8 || frame[2] < MinFrameLength)
        return false;
    const int length = frame[2];
    const int sub = frame[5];
    const int value = frame[6] * 256 + frame[7];

    // 1. Address. Another device number answering over USB is switched to only once its frame
    // proved whole: a damaged report must not move every later frame to another address.
    int otherDevice = -1;
    const bool modelMismatch = sub == SubStatus && value == StatusModelMismatch;
    if (!modelMismatch && frame[1] != link.AddressByte) {
        if (link.LinkMode == lmSerial || frame[1] < AddressBase || frame[1] > AddressBase + AddressWindow)
            return false;
        // Only the twenty numbers the device number box offers can be switched to.
        otherDevice = frame[1] - AddressBase;
        if (otherDevice > LastSelectableDevice)
            return false;
    }
    // 2. Length.
    if (static_cast<int>(frame.size()) < length + 3) {
        ui::Dialogs().ShowMessage("数据包丢失数据");
        return false;
    }
    // 3. Checksum.
    const uint8_t check = FrameChecksum(frame.data(), length + 2);
    std::string line = "R:";
    line.reserve(3 * static_cast<size_t>(length) + 12);
    for (int i = 0; i <= length + 2; ++i) {
        line += ' ';
        AppendHex(line, frame[static_cast<size_t>(i)], true);
    }
    Memo1->Lines().Add(line);
    const uint8_t got = frame[static_cast<size_t>(length + 2)];
    if (got != check) {
        Memo1->Lines().Add("校验数据匹配不一致:" + std::to_string(check) + "得到的验证数据：" + std::to_string(got));
        return false;
    }
    if (otherDevice >= 0) {
        Windows->SelectDeviceNumber(otherDevice);
        model.DeviceIndex = otherDevice;
        link.AddressByte = static_cast<uint8_t>(AddressBase + otherDevice);
    }
    // 4. Content.
    if (frame[4] != 0)
        return true;
    switch (sub) {
    case SubParamsRead: {
        const int row = frame[6], first = frame[7];
        const int count = (length - 6) / 2;
        for (int k = 0; k < count; ++k)
            if (first + k < ReadBackSlotLimit && row < ImageRows)
                model.DevParams[row][first + k] = frame[static_cast<size_t>(8 + 2 * k)] * 256 + frame[static_cast<size_t>(9 + 2 * k)];
        link.ReplyState = rsReplied;
        break;
    }
    case SubName: {
        // The name takes bytes 8 to 23, as far as the frame reaches.
        const int index = frame[7];
        std::string name;
        for (int i = 8; i <= std::min(23, length + 1); ++i) {
            const uint8_t c = frame[static_cast<size_t>(i)];
            name += c >= 30 && c <= 127 ? static_cast<char>(c) : '?';
        }
        if (index < PresetNameCount)
            model.PresetNames[static_cast<size_t>(index)] = name;
        link.ReplyState = rsReplied;
        break;
    }
    case SubImageRead: {
        const int address = value;
        for (int i = 0; i < length - 6 && address + i < PresetImageSize; ++i)
            model.PresetImage[static_cast<size_t>(address + i)] = frame[static_cast<size_t>(8 + i)];
        link.ReplyState = rsReplied;
        break;
    }
    case SubStatus:
        HandleStatus(value, frame);
        break;
    default:  // SubLinkRefresh, SubInfoBytes and anything else: no change
        break;
    }
    return true;
}

void TForm9::HandleStatus(int status, const std::vector<uint8_t>& frame)
{
    LinkData& link = Link();
    if (status == StatusAckError) {
        ShowLinkStatus(lskOffline, "", 0);
        ShowBilingualMessage("错误应答!", "Ack Error!", Windows->Language());
    } else if (status == StatusModelMismatch) {
        LinkEvent(leModelMismatch);
    } else if (status == StatusPasswordChanged || status == StatusChangeDone) {
        link.AckFlag = 1;
        HoldTimer->SetEnabled(false);
        if (status == StatusPasswordChanged) {
            const std::string text = Windows->NewPasswordWaiting();
            const bool digits = !text.empty() && text.size() <= 6 &&
                                std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (digits) {
                const int password = std::stoi(text);
                Model().DevParams[0][SysPasswordHigh] = password / 100;
                Model().DevParams[0][SysPasswordLow] = password % 100;
                Model().SysPassword = text;
            }
        }
        ShowBilingualMessage("更改成功!", "Successful change!", Windows->Language());
        HoldTimer->SetEnabled(true);
    } else if (IsLevelReport(status)) {
        link.HandshakeAnswered = 1;
        link.ReplyState = rsReplied;
        link.AckFlag = 1;
        // Whatever L says: a USB report always holds the twelve level bytes, a serial frame only
        // when it is long enough.
        if (frame.size() >= static_cast<size_t>(LevelBytes + MeterCount))
            UpdateLevelMeters(frame);
    }
}

void TForm9::UpdateLevelMeters(const std::vector<uint8_t>& frame)
{
    LinkData& link = Link();
    link.LevelRingIndex = (link.LevelRingIndex + 1) % 4;
    const int at = link.LevelRingIndex;
    for (int i = 0; i < MeterCount; ++i) {
        link.LevelRings[i][at] = LevelSegments(frame[static_cast<size_t>(LevelBytes + i)]);
        if (at % 2 == 0) {
            const int* ring = link.LevelRings[i];
            Windows->SetMeterValue(i, (ring[0] + ring[1] + ring[2] + ring[3]) / 4);
        }
    }
}
