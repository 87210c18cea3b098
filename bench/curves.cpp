// Timing of the chart redraws on the shipped 690 x 228 chart, in the window thread's CPU time: a
// full equaliser redraw (nine bands), a full crossover redraw (sixteen filters, all eight outputs
// visible) and the single-band and single-output redraws that run every 20 ms while a marker is
// dragged. Prints the median and the best time per redraw, and the dragged redraws against their
// aims (2 ms for an equaliser band, 1 ms for a crossover output) as a share of the 20 ms tick.
#include <cstdio>
#include <functional>

#include "bench/Timing.h"
#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "model/ParamImages.h"
#include "platform/ui/Bitmap.h"

namespace {

constexpr double SingleBandAimMs = 2.0;
constexpr double SingleOutputAimMs = 1.0;
constexpr double ApplyTickMs = 20.0;
constexpr int Rounds = 200;

using bench::Measure;
using bench::Timing;

void Report(const char* name, Timing t)
{
    std::printf("%-40s median %8.3f ms   best %8.3f ms\n", name, t.median, t.best);
}

Timing CpuMeasure(const std::function<void(int)>& run)
{
    return Measure(run, Rounds, bench::CpuTimeMs);
}

void ReportAim(const char* name, const Timing& t, double aimMs)
{
    std::printf("%s: median %.3f ms, %s the %.0f ms aim (%.1f%% of the %.0f ms apply tick)\n", name, t.median,
                t.median <= aimMs ? "within" : "OVER", aimMs, 100 * t.median / ApplyTickMs, ApplyTickMs);
}

// Bands spread over the chart with gains and types that make every band draw a real curve.
void SetBands(int channel)
{
    int32_t* s = Model().ShownParams[channel];
    for (int b = 0; b < 9; ++b) {
        const int base = BandFieldIndex(EQBaseSlot[size_t(channel)], b, 0);
        s[base + EqFieldType] = b == 0 ? 1 : b == 8 ? 2 : 0;
        s[base + EqFieldFreq] = 20 + 38 * b;
        s[base + EqFieldGain] = 300 + (b % 2 ? 60 : -90);
        s[base + EqFieldQ] = 25 + b;
        s[base + EqFieldShelfQ] = 19;
    }
    for (int o = 0; o < 8; ++o) {
        int32_t* row = Model().ShownParams[5 + o];
        row[OutHighPassType] = 1 + o % 8;
        row[OutHighPassFreq] = 40 + 20 * o;
        row[OutLowPassType] = 8 - o % 8;
        row[OutLowPassFreq] = 250 + 10 * o;
    }
}

} // namespace

int main()
{
    ui::TBitmap eq(690, 228), xo(690, 228);
    ChartFrame().EqChart.Image = {&eq, nullptr};
    ChartFrame().XoChart.Image = {&xo, nullptr};
    SetStartValues();
    CopyDeviceParams();
    SetBands(5);
    CurveArrays().CurrentXoOutput = 2;
    for (int o = 0; o < 8; ++o)
        CurveArrays().XoCurveVisible[o] = 1;

    Report("equaliser, all nine bands", CpuMeasure([](int) { DrawEQResponse(EqAllBands, 5); }));
    const Timing band = CpuMeasure([](int i) {
        Model().ShownParams[5][BandFieldIndex(EQBaseSlot[5], 4, EqFieldFreq)] = 100 + i % 150;
        DrawEQResponse(4, 5);
    });
    Report("equaliser, one band while dragged", band);
    Report("crossover, all sixteen filters", CpuMeasure([](int) { DrawXOResponse(20, 7); }));
    const Timing output = CpuMeasure([](int i) {
        Model().ShownParams[7][OutHighPassFreq] = 20 + i % 150;
        DrawXOResponse(9, 7);
    });
    Report("crossover, one output while dragged", output);
    ReportAim("equaliser single-band redraw", band, SingleBandAimMs);
    ReportAim("crossover single-output redraw", output, SingleOutputAimMs);
    return 0;
}
