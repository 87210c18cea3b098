// Timing of a drag on one of the gain window's faders, the whole program linked to the processor
// simulator over USB (in virtual time, so only our own work is timed). Per mouse move: the move's
// handling (the new Position, the edit's text, the change handed to the link), the service tick
// that writes the frame, and the repaint of what the move invalidated (the groove, whose filled
// part moves, and both thumbs, drawn over the parent as on the screen); the median and the worst
// of each and of their sum, against the 20 ms service tick (aim: a move under 2 ms). Then the gain
// window's full paint with its twelve skinned faders.
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

#include "bench/Timing.h"
#include "controls/framed/FrEdit.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"
#include "windows/Form11.h"

namespace {

constexpr double MoveAimMs = 2.0;
constexpr int ServiceTickMs = 20;

struct Series {
    const char* name;
    std::vector<double> ms;
    bench::Timing Summary() const { return bench::Summary(ms); }
    void Report() const
    {
        const bench::Timing t = Summary();
        std::printf("%-44s median %8.3f ms   worst %8.3f ms\n", name, t.median, t.worst);
    }
};

} // namespace

int main()
{
    SimEditor app;
    if (!app.LinkUsb()) {
        std::fprintf(stderr, "the link to the simulator did not come up\n");
        return 1;
    }
    TForm11& gain = *AppWindows().Form11;
    gain.Show();
    TSkTrackBar* fader = gain.Chn1GainBar;
    TFrEdit* edit = gain.Chn1GainEdit;

    Series handling{"move: Position, edit text, change queued", {}};
    Series tick{"service tick writing the frame", {}};
    Series repaint{"repaint of what the move invalidated", {}};
    Series total{"whole move", {}};
    const int x = fader->Width() / 2;
    int y = (fader->GetThumbRect().Top + fader->GetThumbRect().Bottom) / 2;
    test::Press(fader, x, y);
    for (int i = 0; i < 20; ++i)  // warm-up: the first moves fill the caches
        test::MoveTo(fader, x, y - i % 2);
    int step = -1, unchanged = 0;
    const size_t first = app.Mark();
    for (int i = 0; i < 400; ++i) {
        if (y <= 20 || y >= 160)
            step = -step;
        y += step;
        const std::string before = edit->Text();
        const ui::TRect was = fader->GetThumbRect();
        const double moved = bench::TimeMs([&] { test::MoveTo(fader, x, y); });
        handling.ms.push_back(moved);
        const double ticked = bench::TimeMs([&] { app.Advance(ServiceTickMs); });
        tick.ms.push_back(ticked);
        // What the move invalidated: both thumbs and, the groove showing a filled part, the groove.
        const ui::TRect now = fader->GetThumbRect(), groove = fader->GetSliderRect();
        const QRect dirty = QRect(QPoint(groove.Left, groove.Top), QPoint(groove.Right - 1, groove.Bottom - 1))
                                .united(QRect(QPoint(was.Left - 1, was.Top - 1), QPoint(was.Right, was.Bottom)))
                                .united(QRect(QPoint(now.Left - 1, now.Top - 1), QPoint(now.Right, now.Bottom)));
        const double painted = bench::TimeMs([&] { fader->Widget()->grab(dirty); });
        repaint.ms.push_back(painted);
        total.ms.push_back(moved + ticked + painted);
        unchanged += edit->Text() == before;
    }
    test::Release(fader, x, y);
    app.Advance(200);
    const int frames = int(app.Writes(first).size());
    for (Series* s : {&handling, &tick, &repaint, &total})
        s->Report();
    std::printf("%d moves, %d frames written, %d moves left the edit's text as it was\n", int(total.ms.size()), frames,
                unchanged);

    Series full{"gain window, full paint", {}};
    for (int i = 0; i < 50; ++i)
        full.ms.push_back(bench::TimeMs([&] { gain.Widget()->window()->grab(); }));
    full.Report();
    const bench::Timing moves = total.Summary();
    const double move = moves.median;
    std::printf("a move: median %.3f ms, worst %.3f ms, %s the %.0f ms aim (%.0f%% of the %d ms service tick)\n",
                move, moves.worst, move <= MoveAimMs ? "within" : "OVER", MoveAimMs,
                100 * move / ServiceTickMs, ServiceTickMs);
    return 0;
}
