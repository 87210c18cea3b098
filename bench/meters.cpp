// Timing of a level report on the main window: the twelve meters each given a new value, each
// repainting at once as the reply handling makes them do (one report per 15 to 20 ms service tick
// while changes are sent). The aim is all twelve under 1 ms (median).
//
//     scripts/bench meters
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QApplication>

#include "controls/framed/FrMeter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

int main(int argc, char** argv)
{
    constexpr int Reports = 400;
    static int argumentCount = argc;
    ui::TApplication& app = ui::Application();
    app.Initialize(argumentCount, argv);
    CreateEditorWindows(app);
    auto* main = dynamic_cast<TForm1*>(app.MainForm());
    main->Show();
    QApplication::processEvents();

    std::vector<double> times;
    for (int report = 0; report < Reports; ++report) {
        const auto start = std::chrono::steady_clock::now();
        for (int m = 0; m < 12; ++m)
            main->LevelMeter(m)->SetValue((report + m) % 11);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("level report, twelve meters repainted: median %.3f ms, 90th percentile %.3f ms (aim: under 1 ms)\n",
                times[times.size() / 2], times[times.size() * 9 / 10]);
    DestroyEditorWindows(app);
    return 0;
}
