#pragma once
// The response chart's scale: a logarithmic frequency axis from 10 Hz to 24 kHz over PointCount
// points, +12 dB at the top to -30 dB at the bottom. Shared by the chart frame and the curve maths.
#include <cstdint>

constexpr double FreqDecades = 3.380211241711606;  // log10 2400: decades from 10 Hz to 24 kHz
constexpr int32_t BottomDb = -30;
constexpr int32_t TopDb = 12;
constexpr int32_t PointCount = 512;                // curves have points 0 to PointCount

// Nearest integer, halves to the even neighbour; a value that is not finite gives 0 and a huge one
// is held to +-1e6, so a wild value never becomes an undefined conversion.
int RoundPx(double v);
