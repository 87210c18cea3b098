// Timing of the two drags of the channel windows, synthesized through the real handlers on the
// whole program linked to the processor simulator in virtual time: the limiter graph's knee
// dragged across (the handle move, the threshold applied and sent, the 253 x 253 graph redrawn)
// and a gain fader dragged (the edit, the images, the change queue). Prints the median and the best
// time per move against the aim of 2 ms. Then, in virtual time, a continuous fader drag of one
// position every 5 ms and every 1 ms: the frames on the wire against the position changes (one
// write per acknowledgement, the last value always sent).
#include <cstdio>

#include <QApplication>
#include <QWidget>

#include "bench/Timing.h"
#include "model/ParamImages.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"
#include "windows/Form11.h"
#include "windows/Form7.h"

namespace {

constexpr double AimMs = 2.0;

using bench::Measure;
using bench::Timing;

void Report(const char* name, Timing t)
{
    std::printf("%-44s median %7.3f ms   best %7.3f ms   %s the %.0f ms aim\n", name, t.median, t.best,
                t.median <= AimMs ? "within" : "OVER", AimMs);
}

// A position that sweeps 0 .. span and back.
int Sweep(int i, int span)
{
    const int phase = i % (2 * span);
    return phase < span ? phase : 2 * span - phase;
}

} // namespace

int main()
{
    SimEditor app;
    if (!app.LinkUsb()) {
        std::printf("the link to the simulator did not come up\n");
        return 1;
    }
    TForm7& limiter = *AppWindows().Form7;
    limiter.Show();
    QApplication::setActiveWindow(limiter.Widget()->window());
    test::Click(limiter.Chn2LimitGainEdit);

    // The knee, pressed at its middle, moved 3 pixels at a time over the graph and back: most
    // moves change the threshold (a dB is 4.2 pixels).
    test::Press(limiter.PImage1, 6, 6);
    const int rounds = 400;
    Report("limiter knee drag, per move", Measure([&](int i) {
               const int x = 10 + 3 * Sweep(i, 80);
               test::MoveTo(limiter.PImage1, x - limiter.PImage1->Left(), 6);
               app.Advance(5);
           }, rounds));
    test::Release(limiter.PImage1, 6, 6);

    ui::IFader& fader = *AppWindows().Form11->Chn1GainBar;
    Report("gain fader drag, per position", Measure([&](int i) {
               fader.SetPosition(100 + Sweep(i, 400));
               app.Advance(5);
           }, rounds));

    // Frames on the wire for a continuous drag over the whole range, in virtual time, at two speeds.
    const int code = 5 * 256 + OutGain;
    for (int msPerPosition : {5, 1}) {
        fader.SetPosition(0);
        app.Advance(500);
        const size_t mark = app.Mark();
        for (int position = 1; position <= 550; ++position) {
            fader.SetPosition(position);
            app.Advance(msPerPosition);
        }
        app.Advance(500);
        int frames = 0, last = -1;
        for (const SimWrite& w : app.Writes(mark))
            if (w.Code == code) {
                ++frames;
                last = w.Value;
            }
        std::printf("continuous fader drag, one position per %d ms: %d frames on the wire for 550 position changes, "
                    "last value %d (%s)\n",
                    msPerPosition, frames, last, last == 550 ? "the last position" : "NOT the last position");
    }
    return 0;
}
