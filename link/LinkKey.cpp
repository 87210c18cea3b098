/*
 * Reads the local time of day and turns such a time into the six bytes of the link key.
 */
#include "link/LinkKey.h"

#include "link/Protocol.h"

#include <chrono>
#include <ctime>

LinkKeyBytes BuildLinkKey(const LinkClockTime& time)
{
    LinkKeyBytes key{};
    key[0] = static_cast<uint8_t>(time.Hour ^ AddressBase);
    key[1] = static_cast<uint8_t>(time.Minute ^ AddressBase);
    key[2] = static_cast<uint8_t>(time.Second ^ AddressBase);
    // Milliseconds do not fit a byte: 999 is cut to 231 (0xE7), and XOR with 0xC7 gives 0x20.
    key[3] = static_cast<uint8_t>((time.Millisecond & 0xff) ^ AddressBase);
    key[4] = key[3];
    key[5] = key[3];
    return key;
}

LinkClockTime LocalClockTime()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same reading as the seconds, so the two cannot disagree.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)};
}
