// Timing of the chart redraws on the shipped 690 x 228 chart: a full equaliser redraw (nine bands),
// a full crossover redraw (sixteen filters) and the single-band redraw that runs every 20 ms while a
// marker is dragged. Prints the median and the best time per redraw, and the single-band redraw
// against its aim of 2 ms (the drag applies every 20 ms).
#include <cstdio>

#include "bench/Timing.h"
#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "model/ParamImages.h"
#include "platform/ui/Bitmap.h"

namespace {

constexpr double SingleBandAimMs = 2.0;
constexpr double ApplyTickMs = 20.0;

using bench::Measure;
using bench::Timing;

void Report(const char* name, Timing t)
{
    std::printf("%-40s median %8.3f ms   best %8.3f ms\n", name, t.median, t.best);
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

    const int rounds = 200;
    Report("equaliser, all nine bands", Measure([](int) { DrawEQResponse(EqAllBands, 5); }, rounds));
    const Timing drag = Measure([](int i) {
        Model().ShownParams[5][BandFieldIndex(EQBaseSlot[5], 4, EqFieldFreq)] = 100 + i % 150;
        DrawEQResponse(4, 5);
    }, rounds);
    Report("equaliser, one band while dragged", drag);
    Report("crossover, all sixteen filters", Measure([](int) { DrawXOResponse(20, 7); }, rounds));
    Report("crossover, one output while dragged", Measure([](int i) {
               Model().ShownParams[7][OutHighPassFreq] = 20 + i % 150;
               DrawXOResponse(9, 7);
           }, rounds));
    std::printf("single-band redraw: median %.3f ms, %s the %.0f ms aim (%.0f%% of the %.0f ms apply tick)\n",
                drag.median, drag.median <= SingleBandAimMs ? "within" : "OVER", SingleBandAimMs,
                100 * drag.median / ApplyTickMs, ApplyTickMs);
    return 0;
}
