// Read-all against the processor simulator in virtual time: the pump ticks it took against the
// protocol's minimum of one tick per request round, and the CPU time of reply handling per frame.
#include "platform/ui/Timer.h"
#include "tests/support/LinkFixture.h"

#include <cstdio>

int main()
{
    constexpr int Runs = 20;
    constexpr int Rounds = 105;  // 6 value frames + 14 names + 12 rows of 7 + the end of the read-all
    constexpr int TickMs = 30;
    constexpr double HandlingAimUs = 10;  // of the window thread's CPU per reply frame
    int64_t virtualMs = 0;
    double handlingNs = 0;
    long frames = 0;
    for (int run = 0; run < Runs; ++run) {
        LinkFixture f;
        f.StartUsb();
        f.AdvanceUntil([] { return Link().HandshakeAnswered == 1; }, 2000);
        // The connect tick starts the pump and sends the first request.
        f.AdvanceUntil([&f] { return f.Form.Timer2->Enabled(); }, 2000);
        const int64_t start = f.Now();
        f.DeliveryNs = 0;
        f.Delivered = 0;
        if (!f.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000)) {
            std::printf("read-all did not finish\n");
            return 1;
        }
        virtualMs += f.Now() - start;
        handlingNs += static_cast<double>(f.DeliveryNs);
        frames += f.Delivered;
    }
    std::printf("read-all: %.1f ticks of %d ms per run, minimum %d (one per request round)\n",
                static_cast<double>(virtualMs) / Runs / TickMs, TickMs, Rounds);
    const double perFrameUs = handlingNs / 1000.0 / static_cast<double>(frames);
    std::printf("reply handling: %.2f us CPU per frame (%ld frames), %s the %.0f us aim\n", perFrameUs, frames,
                perFrameUs <= HandlingAimUs ? "within" : "OVER", HandlingAimUs);
    return 0;
}
