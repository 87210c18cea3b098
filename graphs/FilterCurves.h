#pragma once
// Display curves of one equaliser band or crossover filter: the level in dB at each chart point
// 0 to 512. Every filter is a digital biquad prototype designed at a quarter of its sampling rate,
// evaluated over a fixed grid of angles and slid along the chart so its centre lands on the point of
// the filter's frequency.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Type codes of a curve.
enum FilterType : uint8_t {
    ftPeaking = 0,
    ftLowShelf = 1,
    ftHighShelf = 2,
    ftHighPassQ = 3,
    ftLowPassQ = 4,
    ftBypassed = 10,    // band type + 10: flat
    ftXoHighPass = 100, // + crossover type
    ftXoLowPass = 200,  // + crossover type
};

// Crossover types: the item index of the crossover windows' type boxes.
enum XoverType { xoOff, xoBessel12, xoButterworth12, xoLinkRiley12, xoBessel24, xoButterworth24,
                 xoLinkRiley24, xoLinkRiley36, xoLinkRiley48 };
constexpr int XoverTypeCount = 9;

// Sections of LowPassCurve and HighPassCurve.
enum SectionKind { skFlat = 0, skBessel = 1, skButterworth = 2, skGivenQ = 4, skFirstOrder = 6,
                   skButterworthPart = 7 };

// A curve holds at least CurvePoints levels; points 0 to 512 are written.
constexpr int CurvePoints = 513;

// A prototype's coefficients, numerator b and denominator a, held as 32-bit floats.
struct Biquad {
    float b0, b1, b2, a0, a1, a2;
};

// The angle grids the prototypes are evaluated on: 512 angles each, the centre (pi / 2) at 256.
enum class PrototypeGrid { Peaking, Shelf, Section };
constexpr int PrototypeAngles = 512;
using PrototypeLevelRun = std::array<float, PrototypeAngles>;

// The prototype's level in dB at each angle of the grid. Where the squared magnitude of the
// numerator or denominator is not positive the level before it is kept (0 at the first angle).
PrototypeLevelRun PrototypeLevels(const Biquad& q, PrototypeGrid grid);

// A prototype's levels as last worked out for it.
struct KeptLevels {
    Biquad Prototype{};
    PrototypeGrid Grid = PrototypeGrid::Peaking;
    PrototypeLevelRun Levels{};
};
constexpr int KeptLevelsCount = 48;

struct FilterCurveState {
    int32_t BwOrder = 4;    // order of the Butterworth filter of a kind-7 section
    int32_t BwSection = 0;  // which of its sections
    // The prototypes last evaluated: a filter dragged along the chart keeps its prototype, so its
    // levels are only slid again. The oldest gives way first.
    std::vector<KeptLevels> Kept;
    size_t NextKept = 0;
};
FilterCurveState& FilterCurves();
void ResetFilterCurves();

double FreqToPoint(double f);  // a frequency below 1 Hz counts as 1 Hz
double PointToFreq(double p);

// Fills Dest[0..512]; LastIndex is the last index Dest holds (the callers' curves hold 1200), and
// nothing is written when it is below 512.
void CalcFilterCurve(float* Dest, int LastIndex, int Freq, uint8_t Type, float Q, float Gain);

void PeakingCurve(float* Dest, int Freq, float Q, float Gain);
void ShelfCurve(float* Dest, int Freq, float Gain, float Q, bool high);
void LowPassCurve(float* Dest, int Freq, float Q, int kind);
void HighPassCurve(float* Dest, int Freq, float Q, int kind);
