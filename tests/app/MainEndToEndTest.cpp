// The whole program against the processor simulator over a pseudo-terminal, in the main window:
// a route dragged, a mute clicked, a channel pasted and a name typed reach the processor; closing
// while linked with "keep" leaves the whole request at the far end before the port closes.
#include "tests/support/LinkFixture.h"
#include "tests/support/LiveEditor.h"
#include "tests/support/PtyPair.h"
#include "tests/support/UserInput.h"

#include "graphs/Routing.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "platform/ui/Application.h"
#include "windows/Form1.h"
#include "windows/Form11.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

class MainEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ListPorts(live.Form, {pty.SlavePath()});
        driver = &live.ServeSerial(sim, pty.Master());
        ASSERT_TRUE(live.RunUntil([this] { return live.Linked(); }, 30000)) << ::testing::PrintToString(live.Messages());
    }

    // Runs until the processor holds what done() asks of it.
    bool RunUntilProcessor(const std::function<bool(ProcessorSim&)>& done)
    {
        return live.RunUntil([&] { return driver->With(done); }, 10000);
    }

    ProcessorSim sim;
    PtyPair pty;
    LiveEditor live;
    SimDriver* driver = nullptr;
};

TEST_F(MainEndToEnd, ARouteAMuteAPasteAndANameReachTheProcessor)
{
    TForm1& main = live.Main();
    // Input B dragged onto output 3.
    ui::TControl* from = main.InBPoint;
    ui::TControl* to = main.Out3Point;
    const int x = to->Left() + 6 - from->Left(), y = to->Top() + 6 - from->Top();
    driver->With([](ProcessorSim& s) { return s.Params[7][3] = 0; });
    test::Press(from, 5, 5);
    test::MoveTo(from, x, y);
    test::Release(from, x, y);
    EXPECT_TRUE(RunUntilProcessor([](ProcessorSim& s) { return s.Params[7][3] == 1; }));

    // Output 2's mute.
    const bool muted = main.Chn2OutMuteBtn->Down();
    test::Click(main.Chn2OutMuteBtn);
    EXPECT_TRUE(RunUntilProcessor([muted](ProcessorSim& s) { return s.Params[6][6] == (muted ? 0 : 1); }));

    // Output 1 pasted onto output 4: its phase, delay and gain among the 63.
    MainState().StripChannel = 5;
    main.InCopyBtnClick(main.OutCopyBtn);
    test::Click(main.Out4Label, ui::mbRight);
    test::Choose(main.OutPasteBtn);
    const int32_t* out1 = Model().DevParams[5];
    EXPECT_TRUE(RunUntilProcessor([out1](ProcessorSim& s) {
        for (int slot = 7; slot < 70; ++slot)
            if (s.Params[8][size_t(slot)] != out1[slot])
                return false;
        return true;
    }));

    // Output 5's name.
    test::Click(main.OutEdit5);
    test::Key(main.OutEdit5, Qt::Key_A, Qt::ControlModifier);
    test::Type(main.OutEdit5, "Fill");
    test::Enter(main.OutEdit5);
    EXPECT_TRUE(RunUntilProcessor([](ProcessorSim& s) { return s.Names[12] == "Fill     Out-6  "; }));
}

// Return on the glass button that has the focus when its window first appears clicks it: input
// A's mute at the start, and the gain window's first button at the window's first opening.
TEST_F(MainEndToEnd, ReturnClicksTheButtonFocusedWhenItsWindowFirstAppears)
{
    TForm1& main = live.Main();
    const auto open = [this](ui::TForm& form) {
        form.Show();
        QApplication::setActiveWindow(form.Widget()->window());
        live.Run(50);
    };
    const auto returnClicks = [this](ui::TForm& form, const char* what) {
        SCOPED_TRACE(what);
        auto* button = dynamic_cast<TSkGlassButton*>(form.ActiveControl());
        ASSERT_NE(button, nullptr);
        const int code = button->Tag();
        const int32_t toggled = button->Down() ? 0 : 1;
        test::WindowKey(&form, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_TRUE(RunUntilProcessor([code, toggled](ProcessorSim& s) {
            return s.Params[size_t(code / 256)][size_t(code % 256)] == toggled;
        }));
    };
    open(main);
    ASSERT_EQ(main.ActiveControl(), main.Mus1MuteBtn);
    returnClicks(main, "input A's mute");

    test::Click(main.GainBtn);
    open(*AppWindows().Form11);
    returnClicks(*AppWindows().Form11, "the gain window's first button");
}

TEST_F(MainEndToEnd, ClosingWhileLinkedWithKeepLeavesTheRequestWholeAtTheFarEnd)
{
    live.Dialogs.QueueYes();
    live.Main().Close();
    // The end of the run: the windows go, and with them the serial port.
    ui::Application().Run();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // only a hang reaches it
    bool kept = false;
    while (!kept && std::chrono::steady_clock::now() < deadline) {
        kept = driver->With([](ProcessorSim& s) {
            return !s.Received.empty() && s.Received.back().SubAddress == SubSystem
                   && s.Received.back().Value == SysSaveAndDisconnect;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(kept);
}

} // namespace
