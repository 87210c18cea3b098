// The whole program against the processor simulator over USB: input B's band 8 PASS, clicked in
// the equaliser window while the link moves the parameters or the preset memory, before or after
// the transfer reaches row 2, ends in the processor as the window shows it.
#include "tests/support/LiveEditor.h"
#include "tests/support/UserInput.h"

#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "windows/Form1.h"
#include "windows/Form8.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

constexpr int BandPassCode = 2 * 256 + EqSlot(7, EqFieldType);  // row 2 slot 59

struct TransferCase {
    const char* name;
    // Starts the transfer as the user does (or as a preset file read does).
    std::function<void(LiveEditor&)> start;
    // The band is clicked once the simulator was asked for this sub-address at this high byte of
    // its address: a row's first slots (read or written), or a page of the preset memory (0: the
    // first piece, 13: the last block, with blocks of one page).
    uint16_t sub;
    int page;
    // The system code that ends the transfer (after a preset-memory write: the new link's read-all).
    int done;
};
void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

const TransferCase Cases[] = {
    {"ReadAllBeforeRow2", [](LiveEditor& live) { test::Choose(live.Main().Connect1); }, SubParamsRead, 1, SysReadDone},
    {"ReadAllAfterRow2", [](LiveEditor& live) { test::Choose(live.Main().Connect1); }, SubParamsRead, 3, SysReadDone},
    {"WriteAllBeforeRow2", [](LiveEditor& live) { live.Form.LinkEvent(leWriteAll); }, SubParamsWrite, 1, SysWriteDone},
    {"WriteAllAfterRow2", [](LiveEditor& live) { live.Form.LinkEvent(leWriteAll); }, SubParamsWrite, 3, SysWriteDone},
    {"PresetMemoryReadEarly", [](LiveEditor& live) { test::Choose(live.Main().N11); }, SubImageRead, 0, SysImageReadDone},
    {"PresetMemoryReadLate", [](LiveEditor& live) { test::Choose(live.Main().N11); }, SubImageRead, 13, SysImageReadDone},
    {"PresetMemoryWriteEarly", [](LiveEditor& live) { live.Form.LinkEvent(leImageWrite); }, SubImageWrite, 0, SysReadDone},
    {"PresetMemoryWriteLate", [](LiveEditor& live) { live.Form.LinkEvent(leImageWrite); }, SubImageWrite, 13, SysReadDone},
};

// Index of the first request from first on with this sub-address and an address (frame bytes 6
// and 7) in this page; -1 when none.
long Asked(const ProcessorSim& sim, size_t first, uint16_t sub, int page)
{
    for (size_t i = first; i < sim.Received.size(); ++i) {
        const SimRequest& r = sim.Received[i];
        if (r.SubAddress == sub && r.Frame.size() > 7 && r.Frame[6] == page)
            return static_cast<long>(i);
    }
    return -1;
}

class TransferChanges : public ::testing::TestWithParam<TransferCase> {};

TEST_P(TransferChanges, ABandPassClickedDuringTheTransferEndsInTheProcessorAsTheWindowShowsIt)
{
    const TransferCase& c = GetParam();
    LiveEditor live;
    ProcessorSim sim;
    sim.Params[0][11] = 0;  // preset size: blocks of one page, a short preset-memory transfer
    ASSERT_EQ(sim.Params[2][59], 0) << "band 8 of input B peaking, not bypassed";
    live.Hid.Plug(0, ProcessorSpec());
    SimDriver& driver = live.ServeHid(sim, 0);
    ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));

    TForm8& eq = *AppWindows().Form8;
    eq.Show();
    QApplication::setActiveWindow(eq.Widget()->window());
    test::Click(eq.INBLabel);
    ASSERT_FALSE(eq.ChnModeBtn8->Down());

    const size_t from = driver.With([](ProcessorSim& s) { return s.Received.size(); });
    c.start(live);
    ASSERT_TRUE(live.RunUntil([&] { return driver.With([&](ProcessorSim& s) { return Asked(s, from, c.sub, c.page) >= 0; }); },
                              60000));
    ASSERT_NE(Link().LinkState, lsLinked);
    test::Click(eq.ChnModeBtn8);
    ASSERT_TRUE(eq.ChnModeBtn8->Down());

    const auto done = [&](ProcessorSim& s) {
        for (size_t i = from; i < s.Received.size(); ++i)
            if (s.Received[i].SubAddress == SubSystem && s.Received[i].Value == c.done)
                return static_cast<long>(i);
        return -1L;
    };
    ASSERT_TRUE(live.RunUntil([&] { return live.Linked() && driver.With(done) >= 0; }, 60000));
    live.Run(1000);

    driver.With([&](ProcessorSim& s) {
        EXPECT_EQ(s.Params[2][59], 10);
        // Nothing extra went out while the link was busy: the change follows the transfer's end.
        const long end = done(s);
        long writes = 0;
        for (size_t i = from; i < s.Received.size(); ++i)
            if (s.Received[i].Command == CmdWrite && s.Received[i].SubAddress == BandPassCode) {
                EXPECT_GT(static_cast<long>(i), end);
                ++writes;
            }
        EXPECT_GE(writes, 1);
    });
    EXPECT_EQ(Model().DevParams[2][59], 10);
    EXPECT_TRUE(eq.ChnModeBtn8->Down()) << "the window shows it bypassed";
}

INSTANTIATE_TEST_SUITE_P(Each, TransferChanges, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
