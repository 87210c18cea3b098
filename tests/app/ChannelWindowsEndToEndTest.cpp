// The whole program against the processor simulator over a pty: a delay typed in the delay window,
// the limiter graph's knee dragged and a gain fader moved reach the processor's parameters.
#include "tests/support/LinkFixture.h"
#include "tests/support/LiveEditor.h"
#include "tests/support/PtyPair.h"
#include "tests/support/UserInput.h"

#include "model/ParamImages.h"
#include "windows/Form11.h"
#include "windows/Form6.h"
#include "windows/Form7.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void Open(ui::TForm& form)
{
    form.Show();
    QApplication::setActiveWindow(form.Widget()->window());
}

// A click in a control that takes the focus, as the user's click gives it.
void ClickIn(ui::TWinControl* control)
{
    test::Focus(control);
    test::Click(control);
}

TEST(EndToEnd, ADelayTypedAKneeDraggedAndAFaderMovedReachTheProcessor)
{
    LiveEditor live;
    ProcessorSim sim;
    sim.Params[7][OutDelay] = 0;
    sim.Params[6][OutLimiterThreshold] = 20;
    sim.Params[8][OutGain] = 160;
    PtyPair pty;
    ListPorts(live.Form, {pty.SlavePath()});
    SimDriver& driver = live.ServeSerial(sim, pty.Master());
    ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));

    TForm6& delay = *AppWindows().Form6;
    Open(delay);
    ClickIn(delay.Chn3DelayEdit);
    delay.Chn3DelayEdit->SelectAll();
    test::Type(delay.Chn3DelayEdit, "10");
    test::Enter(delay.Chn3DelayEdit);

    // The knee dragged from -5 dBu to the mouse at x 100 of the graph's panel: the threshold whose
    // knee lies there, (100 - 2) / (253 / 60) - 15 dB above -40 dBu.
    TForm7& limiter = *AppWindows().Form7;
    Open(limiter);
    ClickIn(limiter.Chn2LimitGainEdit);
    test::Press(limiter.PImage1, 6, 6);
    test::MoveTo(limiter.PImage1, 100 - limiter.PImage1->Left(), 6);
    test::Release(limiter.PImage1, 100 - limiter.PImage1->Left(), 6);
    const int threshold = int(std::nearbyint(98 / (253 / 60.0) - 15));

    AppWindows().Form11->Chn4GainBar->SetPosition(300);

    const bool reached = live.RunUntil(
        [&] {
            return driver.With([&](ProcessorSim& s) {
                return s.Params[7][OutDelay] == 500 && s.Params[6][OutLimiterThreshold] == threshold
                       && s.Params[8][OutGain] == 300;
            });
        },
        5000);
    EXPECT_TRUE(reached);
    EXPECT_EQ(threshold, 8);
    EXPECT_EQ(limiter.Chn2LimitGainEdit->Text(), "-17.0dB");
    EXPECT_EQ(AppWindows().Form11->Chn4GainEdit->Text(), "-10.0dB");
}

// Shift+F10 in a gain edit opens the edit's menu, whose Select All (a value edit filters Ctrl+A)
// lets a typed gain replace the whole text.
TEST(EndToEnd, ShiftF10InAGainEditOpensItsMenuAndItsSelectAllLetsAGainBeTyped)
{
    LiveEditor live;
    ProcessorSim sim;
    sim.Params[5][OutGain] = 160;
    PtyPair pty;
    ListPorts(live.Form, {pty.SlavePath()});
    SimDriver& driver = live.ServeSerial(sim, pty.Master());
    ASSERT_TRUE(live.RunUntil([&] { return live.Linked(); }, 30000));

    TForm11& gain = *AppWindows().Form11;
    Open(gain);
    ClickIn(gain.Chn1GainEdit);
    test::WindowKey(&gain, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = test::OpenMenu();
    ASSERT_NE(menu, nullptr);
    QAction* selectAll = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == "Select All")
            selectAll = item;
    ASSERT_NE(selectAll, nullptr);
    test::Choose(selectAll);
    test::Type(gain.Chn1GainEdit, "6");
    test::Enter(gain.Chn1GainEdit);
    EXPECT_TRUE(live.RunUntil(
        [&] { return driver.With([](ProcessorSim& s) { return s.Params[5][OutGain] == 460; }); }, 5000));
    EXPECT_EQ(gain.Chn1GainEdit->Text(), "6.0dB");
}

} // namespace
