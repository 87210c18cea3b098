// Timing of the language switch over the ten windows, both ways, on the offscreen platform: the
// user waits for it after choosing the menu item. Each run switches, lets the loop handle what
// the switch posted and paints the main window. The aim is well under 100 ms.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON
//     cmake --build build/bench --target bench_language
//     QT_QPA_PLATFORM=offscreen build/bench/bench/bench_language
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "bench/ShownEditor.h"
#include "bench/Timing.h"
#include "model/TextHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

namespace {

// Switches to lang and returns the milliseconds until the main window is painted again.
double TimedSwitch(TForm1& main, int lang)
{
    return bench::TimeMs([&] {
        main.SetLanguage(lang);
        QApplication::processEvents();
        main.Widget()->grab();
    });
}

// Reports the runs of one way and returns the slowest.
double Report(const char* way, std::vector<double> times)
{
    const bench::Timing t = bench::Summary(std::move(times));
    std::printf("%-20s median %7.2f ms   best %7.2f ms\n", way, t.median, t.best);
    return t.worst;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int Runs = 21;
    constexpr double AimMs = 100;
    TForm1& main = bench::ShowEditor(argc, argv);
    ui::TApplication& app = ui::Application();

    std::vector<double> toChinese, toEnglish;
    const int start = Texts().Language;
    for (int i = 0; i < Runs; ++i) {
        (start == 1 ? toEnglish : toChinese).push_back(TimedSwitch(main, start == 1 ? 0 : 1));
        (start == 1 ? toChinese : toEnglish).push_back(TimedSwitch(main, start));
    }
    const double worst = std::max(Report("to Chinese:", toChinese), Report("to English:", toEnglish));
    std::printf("aim: well under %.0f ms (slowest run %.2f ms) -> %s\n", AimMs, worst, worst < AimMs ? "met" : "MISSED");
    DestroyEditorWindows(app);
    return worst < AimMs ? 0 : 1;
}
