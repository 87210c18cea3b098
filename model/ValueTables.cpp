/*
 * Turns parameter values into positions in the frequency, Q and ratio tables or on the gain and
 * threshold scales, and gives the table text at a position. The tables hold text, so each is
 * parsed to doubles once, on first use, and the searches run on that copy.
 */
#include "model/ValueTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/ValueKinds.h"

namespace {

template <std::size_t N>
std::array<double, N> Numbers(const std::array<std::string_view, N>& texts)
{
    std::array<double, N> numbers{};
    for (std::size_t i = 0; i < N; ++i)
        numbers[i] = TableNumber(texts[i]);
    return numbers;
}

const std::array<double, FreqTable.size()>& FreqNumbers()
{
    static const auto numbers = Numbers(FreqTable);
    return numbers;
}

const std::array<double, QTable.size()>& QNumbers()
{
    static const auto numbers = Numbers(QTable);
    return numbers;
}

const std::array<double, RatioTable.size()>& RatioNumbers()
{
    static const auto numbers = Numbers(RatioTable);
    return numbers;
}

// Index of the first entry that is at least v, or the table size when there is none.
template <std::size_t N>
int FirstAtLeast(const std::array<double, N>& numbers, double v)
{
    // Callers rely on ascending tables: only then is the first match also the closest entry from
    // above.
    const auto it = std::find_if(numbers.begin(), numbers.end(), [v](double n) { return n >= v; });
    return static_cast<int>(it - numbers.begin());
}

template <std::size_t N>
std::string_view Entry(const std::array<std::string_view, N>& table, int index)
{
    // An index outside the table gives the first or last entry instead of a read past the array.
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

double NearestFreqIndex(double v)
{
    const auto& f = FreqNumbers();
    const int i = FirstAtLeast(f, v);
    if (i >= FreqIndexMax)
        return FreqIndexMax;
    if (i > 0 && v - f[i - 1] <= f[i] - v)
        return i - 1;  // a tie goes to the lower entry
    return i;
}

} // namespace

double TableNumber(std::string_view text)
{
    double value = 0;
    // Text after the number is ignored, and when no number can be read the result stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view FreqText(int index) { return Entry(FreqTable, index); }
std::string_view QText(int index) { return Entry(QTable, index); }
std::string_view RatioText(int index) { return Entry(RatioTable, index); }

double ValueToIndex(int kind, double v)
{
    switch (kind) {
    case pkEqFreq:
    case pkXoFreq:
        return NearestFreqIndex(v);
    case pkEqGain:
        // Counts tenths from -30, so -30 gives 0 and 1.5 gives 315; the result is not clamped
        // here.
        return std::nearbyint((v + 30) * 10);
    case pkEqQ:
    case pkShelfQ:
        // Unlike the frequency, Q takes the entry at or above v even when the one below is nearer.
        return std::min(FirstAtLeast(QNumbers(), v), QIndexMax);
    case pkGain:
        return std::nearbyint((v + 40) * 10);
    case pkThreshold:
        return std::nearbyint(v + 25);
    case pkRatio:
        return std::min(FirstAtLeast(RatioNumbers(), v), RatioIndexMax);
    default:
        return v;
    }
}

std::string BytesToHexText(std::span<const uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}
