#pragma once
// Process-wide state of the device link. Touched by the window thread only.
#include "link/LinkKey.h"

#include <cstdint>
#include <functional>

enum TLinkMode : int32_t { lmUsb = 0, lmSerial = 1 };

constexpr int TxFrameSize = 64;

struct LinkData {
    // The transmit buffer: frames are built here; callers stage payloads in its first bytes. Bytes a
    // frame does not set keep what they last held.
    uint8_t TxFrame[TxFrameSize]{};
    LinkKeyBytes LinkKey{};
    uint8_t AddressByte = 0xC7;
    int32_t SerialFrameLength = 27;  // L of serial frames: 8 while reading all, else 27
    TLinkMode LinkMode = lmUsb;
    // Where the link key's time of day comes from; empty: the system's local time.
    std::function<LinkClockTime()> Clock;
};

// The one instance. Tests put a fresh one in place with ResetLink().
LinkData& Link();
void ResetLink();
