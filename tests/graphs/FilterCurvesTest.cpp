/*
 * Checks filter curves in decibels over chart points 0 to 512, and the conversions between points
 * and frequencies. Most tests get a curve through Calc, which also checks the memory on both sides
 * of it, and compare it with tables or with a separate complex evaluation of the same design. That
 * evaluation works on a prototype centred at pi / 2; the frequency only shifts the curve until its
 * centre falls on the snapped chart point. The last test calls the section functions directly and
 * depends on shared Butterworth state, which it sets before the call and resets at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "graphs/FilterCurves.h"

namespace {

// 2 / log10(2400) * 512 = 302.94, which rounds to 303.
constexpr int P1k = 303;  // the chart point of 1 kHz (snapped to 1001 Hz)

// A curve with sentinels on both sides, so a write outside points 0 to 512 shows.
struct GuardedCurve {
    static constexpr float Sentinel = 12345.0f;
    // Ten spare floats lie in front of the points and ten behind. data() and operator[] both skip
    // the first ten, so an index here is a chart point.
    std::vector<float> store = std::vector<float>(CurvePoints + 20, Sentinel);
    float* data() { return store.data() + 10; }
    float operator[](int j) const { return store[size_t(j) + 10]; }
    bool GuardsIntact() const
    {
        for (int i = 0; i < 10; ++i)
            if (store[size_t(i)] != Sentinel || store[store.size() - 1 - size_t(i)] != Sentinel)
                return false;
        return true;
    }
};

// The length of 1200 is more than the chart needs, so intact guards show that writing ends with
// the chart and not with the given length. The check is an EXPECT because a fatal ASSERT cannot be
// used in a function that returns a value.
GuardedCurve Calc(int freq, int type, float q, float gain)
{
    GuardedCurve c;
    CalcFilterCurve(c.data(), 1200, freq, uint8_t(type), q, gain);
    EXPECT_TRUE(c.GuardsIntact());
    return c;
}

// ---- an independent oracle: |B(e^jw)| / |A(e^jw)| of textbook designs at w0 = pi/2 ----

using Coeffs = std::array<double, 6>;  // b0 b1 b2 a0 a1 a2

// z1 is e^(-jw), so both polynomials are evaluated on the unit circle. A numerator of zero gives
// minus infinity, which callers have to skip or avoid.
double OracleDb(const Coeffs& k, double w)
{
    const std::complex<double> z1 = std::polar(1.0, -w), z2 = z1 * z1;
    const auto b = k[0] + k[1] * z1 + k[2] * z2;
    const auto a = k[3] + k[4] * z1 + k[5] * z2;
    return 20 * std::log10(std::abs(b) / std::abs(a));
}

// With w0 at pi / 2 the cosine is 0, so the middle coefficients vanish. At the centre z2 is -1 and
// the ratio becomes a * a, the full gain whatever the Q. The Q enters as (q + 0.01) * 2.8: for
// 1.5, alpha is 1 / 8.456 = 0.118.
Coeffs Peaking(double q, double gain)
{
    const double a = std::pow(10, gain / 40), alpha = 1 / (2 * (q + 0.01) * 2.8);
    return {1 + alpha * a, 0, 1 - alpha * a, 1 + alpha / a, 0, 1 - alpha / a};
}

// The two shelves differ only in the signs of their middle coefficients, which mirrors one into
// the other about pi / 2. With a slope above 1 and a large gain the value under the root can turn
// negative; fabs keeps alpha real.
Coeffs Shelf(double slope, double gain, bool high)
{
    const double a = std::pow(10, gain / 40), sl = std::min(slope, 4.0) + 0.001;
    const double alpha = 0.5 * std::sqrt(std::fabs((a + 1 / a) * (1 / sl - 1) + 2));
    const double r = 2 * std::sqrt(a) * alpha;
    if (high)
        return {a * (a + 1 + r), -2 * a * (a - 1), a * (a + 1 - r), a + 1 + r, 2 * (a - 1), a + 1 - r};
    return {a * (a + 1 + r), 2 * a * (a - 1), a * (a + 1 - r), a + 1 + r, -2 * (a - 1), a + 1 - r};
}

// At pi / 2 either form has a magnitude equal to Q, so 1 / sqrt(2) gives -3.01 dB there and a Q
// above 1 gives a bump.
Coeffs SecondOrder(double q, bool high)
{
    const double alpha = 1 / (2 * q);
    if (high)
        return {0.5, -1, 0.5, 1 + alpha, 0, 1 - alpha};
    return {0.5, 1, 0.5, 1 + alpha, 0, 1 - alpha};
}

double PeakingAngle(int k) { return k * M_PI / 512; }
// Shelves run through the angles faster than peaks: 136 points on each side of the centre cover
// 256 angle steps, so k = 188 gives 128 steps, or pi / 4. Further out the angle is held one step
// inside 0 or pi.
double ShelfAngle(int k)
{
    if (k < 120) return M_PI / 512;
    if (k <= 256) return (k - 120) / 136.0 * 256 * M_PI / 512;
    if (k <= 392) return ((k - 256) / 136.0 * 256 + 256) * M_PI / 512;
    return 511 * M_PI / 512;
}
// The same idea as for shelves but steeper, with 116 points for 256 steps, so pi / 4 is already
// reached at k = 198. At k = 372 the formula gives exactly pi, where a low-pass has its zero.
double SectionAngle(int k)
{
    if (k <= 140) return M_PI / 512;
    if (k <= 256) return (k - 140) / 116.0 * 256 * M_PI / 512;
    if (k <= 372) return ((k - 256) / 116.0 * 256 + 256) * M_PI / 512;
    return 511 * M_PI / 512;
}

struct OracleCase {
    const char* name;
    int type;
    float q, gain;
    std::vector<Coeffs> sections;  // summed in dB
    double factor;                 // "twice"
    double (*angle)(int);
};

TEST(FilterCurvesTest, EveryFamilyMatchesComplexEvaluationOfItsDesign)
{
    // Q values of the second-order sections. The two fourth-order Butterworth parts come to 1.3066
    // and 0.5412; their product is 1 / sqrt(2), so together they are at -3.01 dB at the centre.
    const double q3 = 1 / std::sqrt(3.0), q2 = 1 / std::sqrt(2.0);
    const double bw4a = 1 / (2 * std::sin(M_PI * 0.5 / 4)), bw4b = 1 / (2 * std::sin(M_PI * 1.5 / 4));
    const Coeffs hp1 = {1, -1, 0, 2, 0, 0}, lp1 = {1, 1, 0, 2, 0, 0};
    // A factor of 2 stands for a chain passed through twice: HP LR 36 has 0 dB from its Q 1
    // section and -3.01 dB from hp1 at the centre, doubled to -6.02 dB. The pass filters with a
    // free Q have 0.001 added to it, hence 2.001 and 0.501.
    const std::vector<OracleCase> cases = {
        {"peak +6 Q1.5", ftPeaking, 1.5f, 6, {Peaking(1.5, 6)}, 1, PeakingAngle},
        {"peak -12 Q4", ftPeaking, 4, -12, {Peaking(4, -12)}, 1, PeakingAngle},
        {"peak +12 Q0.1", ftPeaking, 0.1f, 12, {Peaking(0.1, 12)}, 1, PeakingAngle},
        {"low shelf +6", ftLowShelf, 0.71f, 6, {Shelf(0.71, 6, false)}, 1, ShelfAngle},
        {"high shelf -6", ftHighShelf, 0.71f, -6, {Shelf(0.71, -6, true)}, 1, ShelfAngle},
        {"high shelf +12 S0.1", ftHighShelf, 0.1f, 12, {Shelf(0.1, 12, true)}, 1, ShelfAngle},
        {"high pass Q2", ftHighPassQ, 2, 0, {SecondOrder(2.001, true)}, 1, SectionAngle},
        {"low pass Q0.5", ftLowPassQ, 0.5f, 0, {SecondOrder(0.501, false)}, 1, SectionAngle},
        {"HP Bessel 12", 101, 1, 0, {SecondOrder(q3, true)}, 1, SectionAngle},
        {"LP Butterworth 12", 202, 1, 0, {SecondOrder(q2, false)}, 1, SectionAngle},
        {"HP LR 12", 103, 1, 0, {hp1, hp1}, 1, SectionAngle},
        {"LP Bessel 24", 204, 1, 0, {SecondOrder(q3, false), SecondOrder(q3, false)}, 1, SectionAngle},
        {"HP Butterworth 24", 105, 1, 0, {SecondOrder(bw4a, true), SecondOrder(bw4b, true)}, 1, SectionAngle},
        {"LP LR 24", 206, 1, 0, {SecondOrder(q2, false), SecondOrder(q2, false)}, 1, SectionAngle},
        {"HP LR 36", 107, 1, 0, {SecondOrder(1.0, true), hp1}, 2, SectionAngle},
        {"LP LR 36", 207, 1, 0, {SecondOrder(1.0, false), lp1}, 2, SectionAngle},
        {"LP LR 48", 208, 1, 0, {SecondOrder(bw4a, false), SecondOrder(bw4b, false)}, 2, SectionAngle},
    };
    for (const OracleCase& c : cases) {
        const GuardedCurve curve = Calc(1000, c.type, c.q, c.gain);
        for (int j = 0; j <= 512; ++j) {
            // Shifts the curve so that point 303 falls on the prototype's centre, 256. Point 0
            // would be -47 and is held to 0, while point 512 becomes 465.
            const int k = std::clamp(256 + j - P1k, 0, 511);
            double expected = 0;
            for (const Coeffs& s : c.sections)
                expected += OracleDb(s, c.angle(k));
            expected *= c.factor;
            if (expected < -60)
                continue;  // float cancellation far down the stop band is no display matter
            ASSERT_NEAR(curve[j], expected, 0.01) << c.name << " point " << j;
        }
    }
}

TEST(FilterCurvesTest, CrossoverTableAtOneKilohertz)
{
    struct Row { int n; double v[7]; };  // d = -60, -20, -5, 0, +5, +20, +60 of the high-pass
    // Rows 4, 6 and 8 are rows 1, 2 and 5 doubled, since they use the same sections twice: -4.77
    // becomes -9.54 at the centre.
    const Row rows[] = {
        {1, {-16.72, -7.58, -5.39, -4.77, -4.21, -2.81, -0.73}},
        {2, {-16.09, -6.01, -3.64, -3.01, -2.46, -1.25, -0.11}},
        {3, {-17.27, -8.72, -6.63, -6.02, -5.45, -3.96, -1.28}},
        {4, {-33.44, -15.16, -10.77, -9.54, -8.42, -5.63, -1.47}},
        {5, {-31.97, -9.99, -4.34, -3.01, -1.99, -0.46, -0.00}},
        {6, {-32.19, -12.03, -7.28, -6.02, -4.92, -2.50, -0.22}},
        {7, {-47.99, -15.82, -7.96, -6.02, -4.43, -1.53, -0.03}},
        {8, {-63.95, -19.97, -8.69, -6.02, -3.98, -0.92, -0.01}},
    };
    const int offsets[] = {-60, -20, -5, 0, 5, 20, 60};
    for (const Row& r : rows) {
        const GuardedCurve hp = Calc(1000, 100 + r.n, 1, 0);
        const GuardedCurve lp = Calc(1000, 200 + r.n, 1, 0);
        for (int i = 0; i < 7; ++i) {
            // The low-pass is read at the opposite offset because it is the high-pass mirrored
            // about the centre point.
            EXPECT_NEAR(hp[P1k + offsets[i]], r.v[i], 0.01) << "HP type " << r.n << " d " << offsets[i];
            EXPECT_NEAR(lp[P1k - offsets[i]], r.v[i], 0.01) << "LP type " << r.n << " d " << -offsets[i];
        }
    }
}

TEST(FilterCurvesTest, PeakingAndShelfReferenceValues)
{
    struct Probe { int type; int freq; float q, gain; int centre; std::vector<std::pair<int, double>> at; };
    // The centre follows the frequency: 100 Hz is at 151.47, so 151, and 5 kHz at 408.81, so 409.
    // At d = 0 a peak has its full gain and a shelf half of it, and a shelf's values at d and -d
    // add up to the gain, as in 5.288 + 0.712 = 6.
    const Probe probes[] = {
        {ftPeaking, 1000, 1.5f, 6, 303, {{-100, 0.177}, {-20, 2.879}, {-5, 5.597}, {0, 6.0}, {5, 5.597}, {100, 0.177}}},
        {ftPeaking, 100, 0.71f, 12, 151, {{-100, 1.609}, {-20, 9.285}, {0, 12.0}, {20, 9.285}}},
        {ftPeaking, 5000, 4, -12, 409, {{-100, -0.064}, {-5, -7.879}, {0, -12.0}, {20, -1.676}}},
        {ftPeaking, 1000, 0.1f, -30, 303, {{-100, -21.605}, {0, -30.0}, {100, -21.605}}},
        {ftLowShelf, 100, 0.71f, 6, 151, {{-60, 5.288}, {-10, 3.471}, {0, 3.0}, {10, 2.529}, {60, 0.712}, {200, 0.0}}},
        {ftHighShelf, 100, 0.71f, -6, 151, {{60, -5.288}, {0, -3.0}, {200, -6.0}}},
        {ftLowShelf, 1000, 1.0f, 12, 303, {{-200, 12.0}, {-60, 11.288}, {-10, 7.191}, {0, 6.0}, {10, 4.809}, {60, 0.712}}},
        {ftHighShelf, 1000, 0.1f, 12, 303, {{-60, 5.001}, {0, 6.0}, {60, 6.999}, {200, 11.999}}},
    };
    for (const Probe& p : probes) {
        const GuardedCurve c = Calc(p.freq, p.type, p.q, p.gain);
        for (auto [d, v] : p.at)
            EXPECT_NEAR(c[p.centre + d], v, 0.005) << "type " << p.type << " at " << p.freq << " d " << d;
    }
    // Ends of the chart.
    const GuardedCurve peak = Calc(1000, ftPeaking, 1.5f, 6);
    EXPECT_NEAR(peak[0], 0.0, 0.001);
    for (int j = 0; j <= 512; ++j)
        EXPECT_LE(peak[j], peak[303] + 1e-6);
    const GuardedCurve ls = Calc(100, ftLowShelf, 0.71f, 6);
    EXPECT_NEAR(ls[0], 6.0, 0.05);
    EXPECT_NEAR(ls[512], 0.0, 0.05);
    const GuardedCurve hs = Calc(100, ftHighShelf, 0.71f, -6);
    EXPECT_NEAR(hs[512], -6.0, 0.05);
}

TEST(FilterCurvesTest, FrequenciesSnapToChartPoints)
{
    EXPECT_DOUBLE_EQ(FreqToPoint(10), 0);
    EXPECT_DOUBLE_EQ(FreqToPoint(0.2), FreqToPoint(1));  // below 1 Hz counts as 1 Hz
    EXPECT_NEAR(PointToFreq(FreqToPoint(1234)), 1234, 1e-9);
    struct Case { int freq; int centre; };
    // Centres are rounded and then held to the chart: 218 Hz is at 202.74, so 203, while 5 Hz
    // would be at -45.6 and ends at 0. Zero and negative frequencies count as 1 Hz, at -151.47,
    // and end there too.
    const Case cases[] = {{20, 46}, {20600, 502}, {1000, 303}, {10, 0}, {5, 0}, {0, 0}, {-100, 0}, {218, 203}};
    for (const Case& c : cases) {
        const GuardedCurve peak = Calc(c.freq, ftPeaking, 1.5f, 12);
        int best = 0;
        for (int j = 0; j <= 512; ++j)
            if (peak[j] > peak[best])
                best = j;
        EXPECT_EQ(best, c.centre) << c.freq;
        EXPECT_NEAR(peak[c.centre], 12.0, 0.01) << c.freq;
    }
    // 19.7 Hz is drawn at 20 Hz (the caller rounds first), 20600 Hz at 20615 Hz: the same curves.
    const GuardedCurve a = Calc(20600, ftHighShelf, 1, 6), b = Calc(20615, ftHighShelf, 1, 6);
    EXPECT_EQ(a.store, b.store);
}

TEST(FilterCurvesTest, QClampsAndDrawnQSubstitutes)
{
    struct Same { int type; float q1, q2; };
    // Peaking has a lower limit of 0.1, which NaN also falls to, and draws 121 and 128 with other
    // values. Shelves and the pass filters stop at 4.
    const Same same[] = {
        {ftPeaking, 0.05f, 0.1f}, {ftPeaking, -3, 0.1f}, {ftPeaking, 121, 115}, {ftPeaking, 128, 116},
        {ftLowShelf, 8, 4}, {ftHighShelf, 50, 4}, {ftHighPassQ, 9, 4}, {ftLowPassQ, 100, 4},
        {ftPeaking, std::numeric_limits<float>::quiet_NaN(), 0.1f},
    };
    // The stores are compared bit for bit in effect, as both Q values must lead to the same
    // arithmetic. A NaN in a curve would fail too, because NaN is not equal to itself.
    for (const Same& s : same)
        EXPECT_EQ(Calc(1000, s.type, s.q1, 6).store, Calc(1000, s.type, s.q2, 6).store)
            << s.type << " " << s.q1;
    // 121 is not drawn as 121.
    EXPECT_NE(Calc(1000, ftPeaking, 121, 6).store, Calc(1000, ftPeaking, 120, 6).store);
}

TEST(FilterCurvesTest, FlatCodesGiveZeroEverywhere)
{
    // These are codes outside the drawn families, including 100 and 200 with no type number and
    // numbers above 8. The gain of 9 passed with them shows that the code alone makes the curve
    // flat.
    const int codes[] = {10, 11, 12, 5, 50, 99, 100, 200, 109, 209, 119, 229};
    for (int code : codes) {
        const GuardedCurve c = Calc(1000, code, 1, 9);
        for (int j = 0; j <= 512; ++j)
            ASSERT_EQ(c[j], 0.0f) << "code " << code << " point " << j;
    }
    const GuardedCurve zeroGain = Calc(1000, ftPeaking, 1, 0);
    for (int j = 0; j <= 512; ++j)
        ASSERT_EQ(zeroGain[j], 0.0f);
}

TEST(FilterCurvesTest, WildValuesStayFiniteAndInBounds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case { int freq; int type; float q, gain; };
    // Unless held, 2000000000 Hz would put the centre near point 1257, far beyond the chart, so
    // the guard check inside Calc matters here as much as the finite levels.
    const Case cases[] = {
        {1000, ftPeaking, 1, 1e30f}, {1000, ftLowShelf, 1, -inf}, {1000, ftHighShelf, 1, nan},
        {1000, ftPeaking, 1e30f, 12}, {1000, ftPeaking, inf, 12}, {2000000000, ftPeaking, 1, 6},
        {-2000000000, 208, 1, 0}, {1000, ftHighShelf, 1e-30f, 12},
    };
    for (const Case& c : cases) {
        const GuardedCurve curve = Calc(c.freq, c.type, c.q, c.gain);
        for (int j = 0; j <= 512; ++j)
            ASSERT_TRUE(std::isfinite(curve[j])) << c.freq << " " << c.type << " " << c.q << " " << c.gain;
    }
    // A curve too short for the chart is not written at all.
    GuardedCurve shortCurve;
    CalcFilterCurve(shortCurve.data(), 100, 1000, ftPeaking, 1, 6);
    EXPECT_EQ(shortCurve[0], GuardedCurve::Sentinel);
}

TEST(FilterCurvesTest, HighQPeaksHoldTheirCoefficientSumsAsFloats)
{
    // Near the centre of a narrow peak the squared magnitudes cancel almost to nothing, so how the
    // coefficient sums are rounded shows: summed in double and held as floats, a +12 dB peak at
    // Q 121 (drawn as 115) reads +12.11 dB and at Q 50 +11.96 dB; summed as floats +13.15 and +12.13.
    struct Case { float q; double drawnQ; double centre; };
    // The oracle knows nothing of the substituted Q, so it needs the drawn value: 115 where 121
    // was asked for.
    const Case cases[] = {{121, 115, 12.111}, {50, 50, 11.956}};
    for (const Case& c : cases) {
        const GuardedCurve curve = Calc(1000, ftPeaking, c.q, 12);
        EXPECT_NEAR(curve[P1k], c.centre, 0.01) << c.q;
        // Within a decibel of the exact response at the centre, and close to it a few points away.
        EXPECT_NEAR(curve[P1k], OracleDb(Peaking(c.drawnQ, 12), M_PI / 2), 1.0) << c.q;
        for (int d : {-40, -10, 10, 40})
            EXPECT_NEAR(curve[P1k + d], OracleDb(Peaking(c.drawnQ, 12), PeakingAngle(256 + d)), 0.05)
                << c.q << " d " << d;
    }
}

TEST(FilterCurvesTest, MagnitudesThatAreNotPositiveKeepTheLevelBefore)
{
    // A deep, narrow cut (a wild gain held to -60 dB, Q 128 drawn as 116): at the centre the
    // numerator's float sums cancel below zero, and the centre keeps its left neighbour's level.
    const GuardedCurve cut = Calc(1000, ftPeaking, 128, -1000);
    // Exact equality, because the level is carried over and not computed again.
    EXPECT_EQ(cut[P1k], cut[P1k - 1]);
    EXPECT_NEAR(cut[P1k - 1], OracleDb(Peaking(116, -60), PeakingAngle(255)), 0.5);
    EXPECT_NEAR(cut[P1k + 1], cut[P1k - 1], 0.5);  // the two sides mirror each other

    // Zeros on the unit circle: at w = 0 (the first angle) the level is 0; at pi / 2 it is the
    // level of the angle before.
    struct Case { const char* name; Biquad q; int k; double held; };
    // For the last case the numerator at step 255 has the magnitude 2 * sin(pi / 512) = 0.0123, so
    // the level held at 256 is about -38.2 dB and not minus infinity.
    const Case cases[] = {
        {"numerator zero at w = 0", {1, -2, 1, 1, 0, 0}, 0, 0},
        {"denominator zero at w = 0", {1, 0, 0, 1, -2, 1}, 0, 0},
        {"numerator zero at pi/2", {1, 0, 1, 1, 0, 0}, 256, OracleDb({1, 0, 1, 1, 0, 0}, PeakingAngle(255))},
    };
    for (const Case& c : cases) {
        const PrototypeLevelRun v = PrototypeLevels(c.q, PrototypeGrid::Peaking);
        // Copied by member name, so the oracle's order does not depend on how Biquad is laid out.
        const Coeffs k = {c.q.b0, c.q.b1, c.q.b2, c.q.a0, c.q.a1, c.q.a2};
        EXPECT_NEAR(v[size_t(c.k)], c.held, 0.01) << c.name;
        // The neighbours and the far end must still be computed normally, so holding a level
        // affects one point only. For k = 0 there is no left neighbour and -1 is skipped.
        for (int n : {c.k - 1, c.k + 1, 511}) {
            if (n < 0)
                continue;
            EXPECT_NEAR(v[size_t(n)], OracleDb(k, PeakingAngle(n)), 0.05) << c.name << " k " << n;
        }
    }
}

TEST(FilterCurvesTest, SectionsDirectlyAndButterworthParts)
{
    // A first-order section at its own point is -3.01 dB; kind 0 is flat.
    GuardedCurve c;
    HighPassCurve(c.data(), 1000, 1, skFirstOrder);
    EXPECT_NEAR(c[P1k], -3.01, 0.01);
    // The curve still holds the high-pass from above, so zeros at both ends show that a flat
    // section overwrites old levels.
    LowPassCurve(c.data(), 1000, 1, skFlat);
    EXPECT_EQ(c[0], 0.0f);
    EXPECT_EQ(c[512], 0.0f);
    // Section 0 of a fourth-order Butterworth has Q 1.3066: +2.32 dB at its own point.
    FilterCurves().BwOrder = 4;
    FilterCurves().BwSection = 0;
    LowPassCurve(c.data(), 1000, 1, skButterworthPart);
    EXPECT_NEAR(c[P1k], 20 * std::log10(1.306563), 0.01);
    EXPECT_TRUE(c.GuardsIntact());
    // Puts the shared state back so that the order and section chosen here do not carry over into
    // other tests.
    ResetFilterCurves();
}

} // namespace
