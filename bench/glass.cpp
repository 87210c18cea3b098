// Timing of the main window's glass buttons on the offscreen platform: the window's full paint with
// its 64 buttons; a click on a mute button from the release to the repaint of its glow, the change
// handed to the link on the way (aim: under 2 ms of the 20 ms service tick); and the cost of the
// 1 ms hover timer's tick while the cursor rests on a button, as a share of one core.
//
//     scripts/bench glass
#include <chrono>
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "bench/ShownEditor.h"
#include "bench/Timing.h"
#include "controls/skinned/SkGlassButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Form.h"
#include "tests/support/UserInput.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

namespace {

// Median and best of runs of the timed step, in milliseconds.
void Report(const char* what, int runs, const std::function<void()>& step, const char* aim)
{
    const bench::Timing t = bench::Measure([&](int) { step(); }, runs);
    std::printf("%s: median %.3f ms, best %.3f ms (%s)\n", what, t.median, t.best, aim);
}

} // namespace

int main(int argc, char** argv)
{
    TForm1* main = &bench::ShowEditor(argc, argv);
    ui::TApplication& app = ui::Application();

    QWidget* window = main->Widget()->window();
    Report("main window, full paint", 100, [&] { (void)window->grab(); }, "64 glass buttons and the rest");

    TSkGlassButton* mute = main->Mus1MuteBtn;
    Report("mute click to repainted glow", 200, [&] {
        test::Click(mute);
        mute->Widget()->repaint();
    }, "aim: under 2 ms of the 20 ms tick");

    const QPoint centre = mute->Widget()->mapToGlobal(QPoint(mute->Width() / 2, mute->Height() / 2));
    ui::SetCursorPos({centre.x(), centre.y()});
    ui::TTimer& hover = mute->HoverTimer();
    constexpr int Ticks = 2000;
    const double perTick = 1000 * bench::TimeMs([&] {
        for (int tick = 0; tick < Ticks; ++tick)
            hover.OnTimer(&hover);
    }) / Ticks;
    std::printf("hover timer while the cursor rests on a button: %.2f us per 1 ms tick (%.2f %% of a core)\n",
                perTick, perTick / 10.0);
    ui::UseRealCursor();

    DestroyEditorWindows(app);
    return 0;
}
