#pragma once
// The per-link key: six bytes built from the local time at every link start and sent to the
// processor in the handshake; every later frame has six of its bytes XORed with it.
#include <array>
#include <cstdint>

struct LinkClockTime {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

using LinkKeyBytes = std::array<uint8_t, 6>;

// Bytes 0 to 3: hour, minute, second and the low byte of the milliseconds, each XORed with the
// address base; bytes 4 and 5 repeat byte 3.
LinkKeyBytes BuildLinkKey(const LinkClockTime& time);

// The local time of day, read from the system clock.
LinkClockTime LocalClockTime();
