// Timing of a level report on the main window: the twelve meters each given a new value, each
// repainting at once as the reply handling makes them do (one report per 15 to 20 ms service tick
// while changes are sent). The aim is all twelve under 1 ms (median).
//
//     scripts/bench meters
#include <cstdio>

#include <QApplication>

#include "bench/ShownEditor.h"
#include "bench/Timing.h"
#include "controls/framed/FrMeter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

int main(int argc, char** argv)
{
    constexpr int Reports = 400;
    TForm1* main = &bench::ShowEditor(argc, argv);
    ui::TApplication& app = ui::Application();

    const bench::Timing t = bench::Measure([&](int report) {
        for (int m = 0; m < 12; ++m)
            main->LevelMeter(m)->SetValue((report + m) % 11);
    }, Reports);
    std::printf("level report, twelve meters repainted: median %.3f ms, 90th percentile %.3f ms (aim: under 1 ms)\n",
                t.median, t.p90);
    DestroyEditorWindows(app);
    return 0;
}
