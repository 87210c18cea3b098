#pragma once
// Process-wide state of the device link. Touched by the window thread only.
#include "link/LinkKey.h"
#include "link/ParamQueue.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

enum TLinkMode : int32_t { lmUsb = 0, lmSerial = 1 };
enum TLinkState : int32_t { lsOffline = 0, lsPresent = 1, lsLinked = 2 };
enum TReplyState : int32_t { rsIdle = 0, rsReplied = 2, rsSent = 3, rsRetry = 4 };
enum TPendingWait : int32_t { pwNone = 0, pwReload = 2, pwSave = 3 };
enum TLinkEvent : int32_t {
    leReadAllDone = 1,
    leReadAll = 2,
    leSaveDone = 3,
    leConnect = 4,
    leWriteAll = 6,
    leDisconnected = 7,
    leConnectFailed = 9,
    leModelMismatch = 10,
    leImageWrite = 11,
    leImageRead = 12,
};
enum TLinkStatusKind : int32_t { lskOffline = 0, lskPresent = 1, lskBusy = 2, lskDone = 3 };

constexpr int TxFrameSize = 64;
constexpr int MeterCount = 12;
constexpr int TransferRows = 13;

struct LinkData {
    // --- frames
    // The transmit buffer: frames are built here; callers stage payloads in its first bytes. Bytes a
    // frame does not set keep what they last held.
    uint8_t TxFrame[TxFrameSize]{};
    LinkKeyBytes LinkKey{};
    uint8_t AddressByte = 0xC7;
    int32_t SerialFrameLength = 27;  // L of serial frames: 8 while reading all, else 27
    TLinkMode LinkMode = lmUsb;
    // Where the link key's time of day comes from; empty: the system's local time.
    std::function<LinkClockTime()> Clock;

    // --- connection and service timer
    TLinkState LinkState = lsOffline;
    int32_t HandshakeAnswered = 0;
    int32_t PortScanIndex = 0;
    int32_t LastPortIndex = 0;
    int32_t ServiceTicks = 0;
    int32_t IdleCount = 0;
    TPendingWait PendingWait = pwNone;
    uint8_t WaitProgress = 0;
    uint8_t AckFlag = 0;
    int32_t RepeatLastFlag = 0;
    TParamQueue ParamQueue;

    // --- replies
    std::vector<uint8_t> RxFrame;
    int16_t RxState = 0;
    int16_t RxExpected = 0;
    int16_t RxReceived = 0;
    // Bytes after the lead of a rejected header or frame, hunted through again before the port's
    // next bytes: a reply may begin among them.
    std::deque<uint8_t> RxRescan;
    TReplyState ReplyState = rsIdle;
    int32_t LevelRings[MeterCount][4]{};
    int32_t LevelRingIndex = 0;

    // --- transfers
    uint8_t TransferItemCount = 12;
    uint8_t TransferItemIndex = 0;
    int32_t TransferDirection = 0;  // 0 read, 1 write
    int32_t TransferAddress = 0;
    int32_t FrameCounter = 0;
    int32_t FramesPerRow[TransferRows]{};
    int32_t PieceCounter = 0;
    int32_t BlockSize = 100;
    int32_t PiecesPerBlock = 800;
    uint8_t TransferTicks = 0;
};

// The one instance. Tests put a fresh one in place with ResetLink().
LinkData& Link();
void ResetLink();
