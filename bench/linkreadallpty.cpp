// Read-all over a real pty, in real time, against the processor simulator answering at once: the
// time it took against the protocol's minimum of one 30 ms tick per request round (105 rounds).
#include "bench/Timing.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/PtyPair.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SimDriver.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs the event loop (Qt timers, hand-overs) until done() holds or ms pass.
bool RunUntil(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    return done();
}

bool Linked() { return Link().LinkState == lsLinked; }

} // namespace

int main()
{
    constexpr int Runs = 3;
    constexpr int Rounds = 105;
    constexpr double MinimumMs = Rounds * 30.0;

    ResetModel();
    ResetModelHooks();
    ResetLink();
    ResetTextState();
    PrepareLinkWindow();
    test::InstallScriptedDialogs();
    ProcessorSim sim;
    PtyPair pty;
    TForm9 form;
    ListPorts(form, {pty.SlavePath()});
    SimDriver driver(sim, SimDriver::Wire::Serial, pty.Master());
    if (!RunUntil(Linked, 20000)) {  // first USB scan, serial scan, first read-all
        std::printf("the link did not come up\n");
        return 1;
    }
    double total = 0;
    for (int run = 0; run < Runs; ++run) {
        bool finished = false;
        const double ms = bench::TimeMs([&] {
            form.LinkEvent(leReadAll);
            finished = RunUntil(Linked, 60000);
        });
        if (!finished) {
            std::printf("read-all did not finish\n");
            return 1;
        }
        total += ms;
        std::printf("read-all over a pty: %.0f ms, %.2f x the minimum of %.0f ms\n", ms, ms / MinimumMs, MinimumMs);
    }
    std::printf("mean: %.2f x the minimum (%d runs)\n", total / Runs / MinimumMs, Runs);
    return 0;
}
