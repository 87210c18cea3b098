// The routing matrix: the redraw that runs every 5 ms while a drag lasts (every one of the 32
// routes and the rubber band on the 141 x 265 image), against the aim of 0.5 ms, a tenth of the
// tick; and the paste of an output (63 changes) against the processor simulator in virtual time, in
// service ticks against the protocol's minimum of one write per acknowledgement.
#include "bench/Timing.h"
#include "graphs/Routing.h"
#include "link/LinkData.h"
#include "model/ParamImages.h"
#include "tests/support/SimEditor.h"
#include "windows/Form1.h"

#include <cstdio>

namespace {

constexpr double RedrawAimMs = 0.5;
constexpr int PastedChanges = 63;

void RoutingRedraw()
{
    SimEditor app;
    for (int o = 0; o < 8; ++o)
        for (int i = 0; i < 4; ++i)
            Model().DevParams[5 + o][2 + i] = 1;
    const bench::Timing t = bench::Measure([](int round) {
        DrawRouting(256 + 1, Routing().RoutingImage, 12, 90, 70, 20 + round % 220);
    }, 2000);
    std::printf("routing redraw, 32 routes and the band: median %.3f ms, best %.3f ms (aim %.1f ms: %s)\n",
                t.median, t.best, RedrawAimMs, t.median <= RedrawAimMs ? "met" : "missed");
}

void OutputPaste()
{
    SimEditor app;
    if (!app.LinkUsb()) {
        std::printf("the link did not come up\n");
        return;
    }
    TForm1& main = app.Main();
    int ticks = 0;
    MainState().StripChannel = 5;
    main.InCopyBtnClick(main.OutCopyBtn);
    MainState().StripChannel = 8;
    // Settled: nothing in flight before the paste.
    app.AdvanceUntil([] { return Link().AckFlag == 1 && Link().ParamQueue.Empty(); }, 5000);
    TForm9& link = app.Comm();
    const auto service = link.HoldTimer->OnTimer;
    link.HoldTimer->OnTimer = [&](ui::TObject* sender) {
        ++ticks;
        service(sender);
    };
    const size_t mark = app.Mark();
    const int64_t start = app.Clock.Now();
    main.InPasteBtnClick(main.OutPasteBtn);
    app.AdvanceUntil([&] { return app.Changes(mark).size() >= size_t(PastedChanges) && Link().ParamQueue.Empty(); },
                     60000);
    const int64_t elapsed = app.Clock.Now() - start;
    std::printf("output paste: %zu changes in %lld ms of virtual time, %d service ticks (minimum %d: one write per "
                "acknowledgement)\n",
                app.Changes(mark).size(), static_cast<long long>(elapsed), ticks, PastedChanges - 1);
    link.HoldTimer->OnTimer = service;
}

} // namespace

int main()
{
    RoutingRedraw();
    OutputPaste();
    return 0;
}
