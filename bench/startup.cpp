// Timing of the start-up up to the first shown main window, on the offscreen platform: the
// application object, the ten windows with the set-up (control tables, start values, refresh,
// language) and the main window shown and painted. The first run includes the application
// object's own start; the later runs create and destroy the windows again on fresh state. The
// target is under half a second.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON
//     cmake --build build/bench --target bench_startup
//     QT_QPA_PLATFORM=offscreen build/bench/bench/bench_startup
#include <cstdio>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "bench/Timing.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"
#include "tests/support/ProgramState.h"

namespace {

// Creates the windows, shows the main window, lets the loop handle the show and paints the
// window's first picture.
void StartAndShow(ui::TApplication& app)
{
    CreateEditorWindows(app);
    ui::TForm* main = app.MainForm();
    main->Show();
    QApplication::processEvents();
    main->Widget()->grab();
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int WarmRuns = 5;
    static int argumentCount = argc;
    ui::TApplication& app = ui::Application();

    const double first = bench::TimeMs([&] {
        app.Initialize(argumentCount, argv);
        StartAndShow(app);
    });
    DestroyEditorWindows(app);

    const bench::Timing warm = bench::Measure([&](int) {
        ResetProgramState();
        StartAndShow(app);
        DestroyEditorWindows(app);
    }, WarmRuns);
    std::printf("start-up to the shown main window: first %8.1f ms   later runs median %8.1f ms   best %8.1f ms\n",
                first, warm.median, warm.best);
    std::printf("target: under 500 ms -> %s\n", first < 500 ? "met" : "MISSED");
    return first < 500 ? 0 : 1;
}
