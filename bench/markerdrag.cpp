// Timing of a marker drag through the windows' own handlers, the whole program linked to the
// processor simulator over USB in virtual time, so that only our own work is timed (the window
// thread's CPU time). Output 3 is shown in the equaliser window and drawn in the crossover window
// with every other output's curve visible. An equaliser band marker and a crossover high-pass
// marker are pressed and moved to and fro; after each move 20 ms pass: the window's apply tick
// (the dragged value applied, the one band or output redrawn) and the link's service tick that
// writes the frame. Prints the median and the best of the move, of the 20 ms after it, and of the
// whole path, against the aim of 2 ms for the whole path, as a share of the 20 ms tick.
#include <cstdio>
#include <vector>

#include "bench/Timing.h"
#include "tests/support/ChartOracle.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"
#include "windows/Form2.h"
#include "windows/Form8.h"

namespace {

constexpr double AimMs = 2.0;
constexpr int TickMs = 20;
constexpr int Rounds = 200;

using bench::CpuTimeMs;
using bench::Summary;
using bench::Timing;

void Report(const char* name, Timing t)
{
    std::printf("%-62s median %7.3f ms   best %7.3f ms   (%4.1f%% of the %d ms tick)\n", name, t.median, t.best,
                100 * t.median / TickMs, TickMs);
}

// Presses a marker at its centre, then moves it by 30 pixels to and fro (and 20 up and down when
// it may move so), timing each move and the 20 ms after it.
void Drag(SimEditor& app, ui::TControl& marker, bool vertical, const char* name)
{
    std::vector<double> moves, ticks, paths;
    const int c = marker.Height() / 2;
    const size_t mark = app.Mark();
    test::Press(&marker, c, c);
    for (int i = 0; i < Rounds; ++i) {
        const int dx = i % 2 == 0 ? 30 : -30;
        const int dy = vertical ? (i % 4 < 2 ? 20 : -20) : 0;
        moves.push_back(CpuTimeMs([&] { test::MoveTo(&marker, c + dx, c + dy); }));
        ticks.push_back(CpuTimeMs([&] { app.Advance(TickMs); }));
        paths.push_back(moves.back() + ticks.back());
    }
    test::Release(&marker, c, c);
    app.Advance(200);
    const std::string title = name;
    Report((title + ": move").c_str(), Summary(moves));
    Report((title + ": apply tick, redraw, frame written").c_str(), Summary(ticks));
    const Timing path = Summary(paths);
    Report((title + ": whole path").c_str(), path);
    std::printf("%s drag path: median %.3f ms, %s the %.0f ms aim (%d moves, %d frames written)\n", name,
                path.median, path.median <= AimMs ? "within" : "OVER", AimMs, Rounds, int(app.Writes(mark).size()));
}

} // namespace

int main()
{
    SimEditor app;
    chart_test::PlainFilters(app.Sim);  // bands apart, so that no marker covers another
    if (!app.LinkUsb()) {
        std::fprintf(stderr, "the link to the simulator did not come up\n");
        return 1;
    }
    test::Click(app.Find("Form1", "SkGlassButton22"));  // output 3's equaliser
    TForm8& equaliser = *AppWindows().Form8;
    test::Click(equaliser.ChnFreEdit4);
    Drag(app, *equaliser.EP4, true, "equaliser band marker");

    test::Click(app.Find("Form1", "SkGlassButton8"));  // output 3's filters
    TForm2& crossover = *AppWindows().Form2;
    for (const char* box : {"Chn1LimitSW", "CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7"})
        test::Click(app.Find("Form2", box));
    test::Click(crossover.Chn3HPFreEdit);
    // Its marker clear of the other outputs' at the same frequency, which would cover it.
    crossover.Chn3HPFreEdit->SetText("200");
    test::Enter(crossover.Chn3HPFreEdit);
    Drag(app, *crossover.EP5, false, "crossover high-pass marker");
    return 0;
}
