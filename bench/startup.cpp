// Timing of the start-up up to the first shown main window, on the offscreen platform: the
// application object, the ten windows with the set-up (control tables, start values, refresh,
// language) and the main window shown and painted. The first run includes the application
// object's own start; the later runs create and destroy the windows again on fresh state. The
// target is under half a second.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON
//     cmake --build build/bench --target bench_startup
//     QT_QPA_PLATFORM=offscreen build/bench/bench/bench_startup
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"
#include "tests/support/ProgramState.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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

    const auto start = Clock::now();
    app.Initialize(argumentCount, argv);
    StartAndShow(app);
    const double first = Since(start);
    DestroyEditorWindows(app);

    std::vector<double> warm;
    for (int i = 0; i < WarmRuns; ++i) {
        ResetProgramState();
        const auto again = Clock::now();
        StartAndShow(app);
        warm.push_back(Since(again));
        DestroyEditorWindows(app);
    }
    std::sort(warm.begin(), warm.end());
    std::printf("start-up to the shown main window: first %8.1f ms   later runs median %8.1f ms   best %8.1f ms\n",
                first, warm[warm.size() / 2], warm.front());
    std::printf("target: under 500 ms -> %s\n", first < 500 ? "met" : "MISSED");
    return first < 500 ? 0 : 1;
}
