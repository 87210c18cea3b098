/*
 * Turns a filter's type, frequency, Q and gain into dB levels for the chart points.
 * CalcFilterCurve picks the shape, the shape's function designs a Biquad that does not depend on
 * the frequency, LevelsOf finds or works out its levels, and Slide copies them to the right place.
 * Crossover types add up to two such sections. The kept levels and the Butterworth settings
 * BwOrder and BwSection live in one shared state without a lock, so calls must not overlap.
 */
#include "graphs/FilterCurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "graphs/ChartScale.h"

namespace {

FilterCurveState& State()
{
    static FilterCurveState state;
    return state;
}

constexpr int GridSize = PrototypeAngles;
constexpr int Centre = 256;        // the prototype's own frequency, at w = pi / 2
constexpr double MaxGainDb = 60;   // levels beyond this are no longer a display matter

// Held as 32-bit floats, as the curves were designed with them.
const float HalfPi = 1.5707963705062866f;
// The float angle lies just above pi / 2, so C is about -4.4e-8 instead of 0, and S is practically
// 1.
const double C = std::cos(double(HalfPi));
const double S = std::sin(double(HalfPi));
// With this step index 256 falls on pi / 2, and 511 stays one step short of pi.
const float Step = float(M_PI / 512);

using Grid = std::array<float, GridSize>;

Biquad MakeBiquad(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return {float(b0), float(b1), float(b2), float(a0), float(a1), float(a2)};
}

Grid MakePeakingGrid()
{
    Grid g{};
    for (int k = 0; k < GridSize; ++k)
        g[k] = float(k * double(Step));
    return g;
}

// A shelf runs through the whole prototype range (0 to pi) within 272 points around its centre.
Grid MakeShelfGrid()
{
    Grid g{};
    // 136 points on either side of the centre cover 256 steps: k = 188 gives 68 / 136 * 256 = 128
    // steps, or pi / 4. Further out the angle is held, so the shelf runs on level.
    for (int k = 0; k < GridSize; ++k) {
        double w;
        if (k < 120)
            w = Step;
        else if (k <= 256)
            w = (k - 120) / 136.0 * 256 * Step;
        else if (k <= 392)
            w = ((k - 256) / 136.0 * 256 + 256) * Step;
        else
            w = 511.0 * Step;
        g[k] = float(w);
    }
    return g;
}

// A crossover section within 232 points.
Grid MakeSectionGrid()
{
    Grid g{};
    // Point 140 is held at one step too, because the formula would give angle 0, where a high-pass
    // has no magnitude to take a logarithm of. Halfway to the centre, k = 198 gives 58 / 116 * 256
    // = 128 steps.
    for (int k = 0; k < GridSize; ++k) {
        double w;
        if (k <= 140)
            w = Step;
        else if (k <= 256)
            w = (k - 140) / 116.0 * 256 * Step;
        else if (k <= 372)
            w = ((k - 256) / 116.0 * 256 + 256) * Step;
        else
            w = 511.0 * Step;
        g[k] = float(w);
    }
    return g;
}

const Grid& GridOf(PrototypeGrid kind)
{
    static const Grid peaking = MakePeakingGrid(), shelf = MakeShelfGrid(), section = MakeSectionGrid();
    switch (kind) {
    case PrototypeGrid::Shelf: return shelf;
    case PrototypeGrid::Section: return section;
    default: return peaking;
    }
}

// The sums of a polynomial's coefficients that its squared magnitude is built from; worked out in
// double and held as floats (at high Q the float additions alone would lift a peak by a decibel).
struct Sums {
    float s, t;
};

Sums PolySums(double c0, double c1, double c2)
{
    // s is the squared magnitude at angle 0. Coefficients 1, 1, 0 give s = 4 and t = 1; at pi,
    // where phi is 4, the result is (0 * 4 - 1) * 4 + 4 = 0, the zero of a low-pass.
    return {float((c0 + c1 + c2) * (c0 + c1 + c2)), float((c0 + c2) * c1 + 4 * c0 * c2)};
}

} // namespace

// Squared magnitudes of numerator and denominator from the identity with phi = (2 sin(w/2))^2.
PrototypeLevelRun PrototypeLevels(const Biquad& q, PrototypeGrid kind)
{
    const Grid& grid = GridOf(kind);
    const auto [sb, tb] = PolySums(q.b0, q.b1, q.b2);
    const auto [sa, ta] = PolySums(q.a0, q.a1, q.a2);
    PrototypeLevelRun v{};
    for (int k = 0; k < GridSize; ++k) {
        const double half = 2 * std::sin(double(grid[k]) / 2);
        const double phi = float(half * half);
        const double nb = (double(q.b0) * q.b2 * phi - tb) * phi + sb;
        const double na = (double(q.a0) * q.a2 * phi - ta) * phi + sa;
        // The factor is 10, not 20, because the magnitudes are squared. Zero or negative input
        // gives an infinity or NaN here, which the test below turns away.
        const double level = 10 * std::log10(nb) - 10 * std::log10(na);
        // A magnitude that is not positive (or a value gone wild) keeps the level before it.
        if (nb > 0 && na > 0 && std::isfinite(level))
            v[k] = float(level);
        else
            v[k] = k > 0 ? v[k - 1] : 0.0f;
    }
    return v;
}

namespace {

// PrototypeLevels, looked up among the prototypes kept (compared bit for bit) before it is worked out.
const PrototypeLevelRun& LevelsOf(const Biquad& q, PrototypeGrid grid)
{
    FilterCurveState& st = State();
    // Biquad is six floats without padding, so its bytes can be compared. 0 and -0 count as
    // different, which costs no more than another evaluation.
    for (const KeptLevels& k : st.Kept)
        if (k.Grid == grid && std::memcmp(&k.Prototype, &q, sizeof q) == 0)
            return k.Levels;
    KeptLevels next{q, grid, PrototypeLevels(q, grid)};
    if (st.Kept.size() < size_t(KeptLevelsCount)) {
        // push_back may move the entries, so a returned reference holds only until the next
        // prototype is added; Slide copies from it at once.
        st.Kept.push_back(next);
        return st.Kept.back().Levels;
    }
    // NextKept walks round the full list, so the entry filled longest ago is replaced even if it
    // was looked up recently.
    KeptLevels& slot = st.Kept[st.NextKept];
    st.NextKept = (st.NextKept + 1) % st.Kept.size();
    slot = next;
    return slot.Levels;
}

void Slide(float* dest, const PrototypeLevelRun& v, int freq)
{
    // 1000 Hz lies at 302.94, so p = 303 and dest[303] receives the centre level v[256]. Indexes
    // that leave the run repeat its first or last level: dest[0] would need v[-47] and takes v[0].
    const int p = RoundPx(FreqToPoint(freq));
    for (int j = 0; j <= PointCount; ++j)
        dest[j] = v[std::clamp(Centre + j - p, 0, GridSize - 1)];
}

double SafeGain(float gain)
{
    // clamp would let a NaN through, so a gain that is not finite is taken as 0 dB first.
    return std::isfinite(gain) ? std::clamp(double(gain), -MaxGainDb, MaxGainDb) : 0.0;
}

void Flat(float* dest)
{
    std::fill(dest, dest + CurvePoints, 0.0f);
}

// A second- or first-order section of the given kind; high-pass or low-pass.
Biquad Section(float q, int kind, bool high)
{
    // First-order sections leave b2 and a2 at 0, so the same evaluation serves them. They are
    // about 3 dB down at the centre.
    if (kind == skFirstOrder) {
        if (high)
            return MakeBiquad(1 + C, -(1 + C), 0, S + C + 1, S - C - 1, 0);
        return MakeBiquad(S, S, 0, S + C + 1, S - C - 1, 0);
    }
    double sectionQ;
    switch (kind) {
    case skBessel: sectionQ = 1 / std::sqrt(3.0); break;
    case skButterworth: sectionQ = 1 / std::sqrt(2.0); break;
    case skGivenQ: sectionQ = double(std::min(q, 4.0f)) + 0.001; break;
    case skButterworthPart: {
        const FilterCurveState& st = State();
        // Order 4 gives angles of 22.5 and 67.5 degrees, hence Q 1.307 and 0.541; order 3, section
        // 0 gives 30 degrees and Q 1. The max keeps an order of 0 from dividing.
        const float angle = float(M_PI * (st.BwSection + 0.5) / std::max(st.BwOrder, 1));
        sectionQ = 1 / (2 * std::sin(double(angle)));
        break;
    }
    // An unknown kind passes everything unchanged, at 0 dB.
    default: return MakeBiquad(1, 0, 0, 1, 0, 0);
    }
    // At the centre the magnitude equals sectionQ, so a Q of 0.707 puts the curve 3 dB down there.
    const double alpha = S / (2 * sectionQ);
    if (high)
        return MakeBiquad((1 + C) / 2, -(1 + C), (1 + C) / 2, 1 + alpha, -2 * C, 1 - alpha);
    return MakeBiquad((1 - C) / 2, 1 - C, (1 - C) / 2, 1 + alpha, -2 * C, 1 - alpha);
}

void SectionCurve(float* dest, int freq, float q, int kind, bool high)
{
    Slide(dest, LevelsOf(Section(q, kind, high), PrototypeGrid::Section), std::max(freq, 10));
}

using SectionFn = void (*)(float*, int, float, int);

// The crossover types as sums of sections; "twice" doubles the sum.
void CrossoverCurve(float* dest, int freq, float q, int n, SectionFn section)
{
    FilterCurveState& st = State();
    std::array<float, CurvePoints> w1{}, w2{};
    // Adding levels in dB stands for running the two sections in series, and a factor of 2 for
    // running that pair twice.
    auto sum = [&](float factor) {
        for (int j = 0; j < CurvePoints; ++j)
            dest[j] = factor * (w1[j] + w2[j]);
    };
    switch (n) {
    case xoBessel12: section(dest, freq, q, skBessel); return;
    case xoButterworth12: section(dest, freq, q, skButterworth); return;
    case xoLinkRiley12:
        section(w1.data(), freq, q, skFirstOrder);
        section(w2.data(), freq, q, skFirstOrder);
        sum(1);
        return;
    case xoBessel24:
        section(w1.data(), freq, q, skBessel);
        section(w2.data(), freq, q, skBessel);
        sum(1);
        return;
    case xoButterworth24:
    case xoLinkRiley48:
        // Section reads BwOrder and BwSection from the shared state, so both must be set before
        // each call. The two sections contribute +2.3 and -5.3 dB at the crossover frequency, -3
        // dB together; doubling makes it -6 dB.
        st.BwOrder = 4;
        st.BwSection = 0;
        section(w1.data(), freq, q, skButterworthPart);
        st.BwOrder = 4;
        st.BwSection = 1;
        section(w2.data(), freq, q, skButterworthPart);
        sum(n == xoLinkRiley48 ? 2 : 1);
        return;
    case xoLinkRiley24:
        section(w1.data(), freq, q, skButterworth);
        section(w2.data(), freq, q, skButterworth);
        sum(1);
        return;
    case xoLinkRiley36:
        // A Q of 1 gives 0 dB at the crossover frequency and the first-order section -3 dB;
        // doubled, the curve is 6 dB down there.
        st.BwOrder = 3;
        st.BwSection = 0;
        section(w1.data(), freq, q, skButterworthPart);
        section(w2.data(), freq, q, skFirstOrder);
        sum(2);
        return;
    default:  // "OFF", and a type no box offers
        Flat(dest);
        return;
    }
}

} // namespace

FilterCurveState& FilterCurves() { return State(); }
void ResetFilterCurves() { State() = FilterCurveState{}; }

double FreqToPoint(double f)
{
    // Written as a negation so that a NaN also becomes 1. Results for frequencies below 10 Hz are
    // negative, left of the chart.
    if (!(f >= 1))
        f = 1;
    return (std::log10(f) - 1) / FreqDecades * PointCount;
}

double PointToFreq(double p)
{
    return std::pow(10.0, p * FreqDecades / PointCount + 1);
}

void PeakingCurve(float* Dest, int Freq, float Q, float Gain)
{
    Freq = std::max(Freq, 10);
    if (Q == 121.0f)
        Q = 115.0f;
    else if (Q == 128.0f)
        Q = 116.0f;
    const double q = (double(Q) + 0.01) / 0.35714285714285715;
    // a is the square root of the amplitude gain, since it multiplies alpha above and divides it
    // below: 6 dB gives a = 1.41 and a peak of about 2.
    const double a = std::pow(10.0, SafeGain(Gain) / 40);
    const double alpha = S / (2 * q);
    const Biquad bq = MakeBiquad(1 + alpha * a, -2 * C, 1 - alpha * a, 1 + alpha / a, -2 * C, 1 - alpha / a);
    Slide(Dest, LevelsOf(bq, PrototypeGrid::Peaking), Freq);
}

void ShelfCurve(float* Dest, int Freq, float Gain, float Q, bool high)
{
    Freq = std::max(Freq, 10);
    const double slope = double(std::min(Q, 4.0f)) + 0.001;
    const double a = std::pow(10.0, SafeGain(Gain) / 40);
    // fabs keeps the root real for steep shelves with much gain: Q 4 at 20 dB gives 3.48 * -0.75 +
    // 2 = -0.61.
    const double alpha = S / 2 * std::sqrt(std::fabs((a + 1 / a) * (1 / slope - 1) + 2));
    const double r = 2 * std::sqrt(a) * alpha;
    Biquad bq;
    if (high)
        bq = MakeBiquad(a * ((a + 1) + (a - 1) * C + r), -2 * a * ((a - 1) + (a + 1) * C),
                        a * ((a + 1) + (a - 1) * C - r), (a + 1) - (a - 1) * C + r,
                        2 * ((a - 1) - (a + 1) * C), (a + 1) - (a - 1) * C - r);
    else
        bq = MakeBiquad(a * ((a + 1) - (a - 1) * C + r), 2 * a * ((a - 1) - (a + 1) * C),
                        a * ((a + 1) - (a - 1) * C - r), (a + 1) + (a - 1) * C + r,
                        -2 * ((a - 1) + (a + 1) * C), (a + 1) + (a - 1) * C - r);
    Slide(Dest, LevelsOf(bq, PrototypeGrid::Shelf), Freq);
}

void LowPassCurve(float* Dest, int Freq, float Q, int kind)
{
    SectionCurve(Dest, Freq, Q, kind, false);
}

void HighPassCurve(float* Dest, int Freq, float Q, int kind)
{
    SectionCurve(Dest, Freq, Q, kind, true);
}

void CalcFilterCurve(float* Dest, int LastIndex, int Freq, uint8_t Type, float Q, float Gain)
{
    if (!Dest || LastIndex < PointCount)
        return;
    const int p0 = RoundPx(FreqToPoint(Freq));
    // The frequency is moved to that of the nearest chart point: 1000 Hz goes to point 303 and
    // becomes 1001 Hz.
    Freq = std::max(RoundPx(PointToFreq(p0)), 10);
    if (!(Q > 0.1f))  // also a Q that is not a number
        Q = 0.1f;
    // Type 206 splits into group 2, a low-pass, and crossover type 6, xoLinkRiley24.
    const int n = Type % 10;
    switch (Type / 100) {
    case 0:
        switch (Type) {
        case ftPeaking: PeakingCurve(Dest, Freq, Q, Gain); break;
        case ftLowShelf: ShelfCurve(Dest, Freq, Gain, Q, false); break;
        case ftHighShelf: ShelfCurve(Dest, Freq, Gain, Q, true); break;
        case ftHighPassQ: HighPassCurve(Dest, Freq, Q, skGivenQ); break;
        case ftLowPassQ: LowPassCurve(Dest, Freq, Q, skGivenQ); break;
        // Bypassed bands end here: at gain 0 numerator and denominator are equal, so the curve is
        // flat.
        default: PeakingCurve(Dest, Freq, Q, 0); break;
        }
        break;
    case 1: CrossoverCurve(Dest, Freq, Q, n, HighPassCurve); break;
    default: CrossoverCurve(Dest, Freq, Q, n, LowPassCurve); break;
    }
}
