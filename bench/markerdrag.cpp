// Timing of a marker drag through the windows' own handlers on the shipped 690 x 228 charts: the
// ten windows as the start-up makes them, output 3 shown in the equaliser window and drawn in the
// crossover window. An equaliser band marker and a crossover high-pass marker are pressed and
// moved to and fro; each move runs the marker's move handler, each apply tick the window's 20 ms
// timer handler (the dragged values applied, then the one band or output redrawn). Prints the
// median and the best time of each against the aim of 2 ms, a tenth of the 20 ms tick.
#include <cstdio>
#include <vector>

#include "bench/Timing.h"
#include "graphs/CurveArrays.h"
#include "graphs/XoResponse.h"
#include "model/ParamImages.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/Form2.h"
#include "windows/Form8.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

namespace {

constexpr double AimMs = 2.0;
constexpr int Rounds = 200;
constexpr int OutputThree = 7;

using bench::Summary;
using bench::TimeMs;
using bench::Timing;

void Report(const char* name, Timing t)
{
    std::printf("%-44s median %7.3f ms   best %7.3f ms   %s the %.0f ms aim\n", name, t.median, t.best,
                t.median <= AimMs ? "within" : "OVER", AimMs);
}

// Presses a marker at its centre, then moves it by 30 pixels to and fro (and 20 up and down when
// it may move so), timing each move and each apply tick after it.
template <class Form>
void Drag(Form& form, ui::TImage& marker, bool vertical, std::vector<double>& moves, std::vector<double>& ticks)
{
    const int c = marker.Height() / 2;
    form.EP1MouseDown(&marker, ui::mbLeft, ui::ssLeft, c, c);
    for (int i = 0; i < Rounds; ++i) {
        const int dx = i % 2 == 0 ? 30 : -30;
        const int dy = vertical ? (i % 4 < 2 ? 20 : -20) : 0;
        moves.push_back(TimeMs([&] { form.EP1MouseMove(&marker, ui::ssLeft, c + dx, c + dy); }));
        ticks.push_back(TimeMs([&] { form.Timer1Timer(form.Timer1); }));
    }
    form.EP1MouseUp(&marker, ui::mbLeft, 0, c, c);
}

} // namespace

int main(int argc, char** argv)
{
    static int argumentCount = argc;
    ui::TApplication& app = ui::Application();
    app.Initialize(argumentCount, argv);
    test::InstallScriptedDialogs();  // the link's failed scan must not stop the run with a message
    ui::UseVirtualClock();
    CreateEditorWindows(app);
    TForm8& equaliser = *AppWindows().Form8;
    TForm2& crossover = *AppWindows().Form2;

    equaliser.Out3Label->Click();
    CurveArrays().CurrentXoOutput = OutputThree - FirstOutputChannel;
    CurveArrays().XoCurveVisible[OutputThree - FirstOutputChannel] = 1;
    DrawXOResponse(20, OutputThree);

    std::vector<double> moves, ticks;
    Drag(equaliser, *equaliser.EP4, true, moves, ticks);
    Report("equaliser band marker: move", Summary(moves));
    Report("equaliser band marker: apply tick", Summary(ticks));
    moves.clear();
    ticks.clear();
    Drag(crossover, *crossover.EP5, false, moves, ticks);
    Report("crossover high-pass marker: move", Summary(moves));
    Report("crossover high-pass marker: apply tick", Summary(ticks));

    DestroyEditorWindows(app);
    return 0;
}
