// The whole program over a pty against the processor simulator: a marker dragged in the
// equaliser window and one in the crossover window, both opened through the main window, leave
// the dragged frequency in the processor, also when another button is clicked during the drag.
#include "tests/support/ChartOracle.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/LiveEditor.h"
#include "tests/support/PtyPair.h"
#include "tests/support/UserInput.h"

#include "windows/Form2.h"
#include "windows/Form8.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace chart_test;

// Presses a marker at its centre and drags it to a chart point, as the grab delivers the moves.
void Drag(ui::TForm& window, ui::TControl* marker, int x, int y)
{
    QApplication::setActiveWindow(window.Widget()->window());
    test::Press(marker, MarkerHalf, MarkerHalf);
    test::MoveTo(marker, x - marker->Left(), y - marker->Top());
    test::Release(marker, x - marker->Left(), y - marker->Top());
}

TEST(EndToEndDrag, DraggedMarkersLeaveTheirFrequencyInTheProcessor)
{
    LiveEditor live;
    ProcessorSim sim;
    PlainFilters(sim);
    PtyPair pty;
    ListPorts(live.Form, {pty.SlavePath()});
    live.ServeSerial(sim, pty.Master());
    ASSERT_TRUE(live.RunUntil([&live] { return live.Linked(); }, 30000));

    // Output 3's band 4 marker, from 218 Hz 40 pixels to the right: row 7, slot 24 + 3 * 5 + 1.
    test::Click(LiveEditor::Find("Form1", "SkGlassButton22"));
    TForm8& eq = *AppWindows().Form8;
    const int x = eq.EP4->Left() + MarkerHalf + 40;
    const int band = FreqIndex(std::nearbyint(XToFreq(x)));
    Drag(eq, eq.EP4, x, eq.EP4->Top() + MarkerHalf);
    EXPECT_TRUE(live.RunUntil([&] { return sim.Params[Output3][40] == band; }, 2000));

    // Output 3's high-pass marker past the left end: 19 Hz, index 0 at row 7, slot 17.
    test::Click(LiveEditor::Find("Form1", "SkGlassButton8"));
    TForm2& xo = *AppWindows().Form2;
    Drag(xo, xo.EP5, -200, xo.EP5->Top() + MarkerHalf);
    EXPECT_TRUE(live.RunUntil([&] { return sim.Params[Output3][17] == 0; }, 2000));
    EXPECT_EQ(sim.Params[Output3][40], band);

    // Dragged 100 pixels back into the chart, a right click before the left release: the marker's
    // frequency all the same.
    const int back = xo.EP5->Left() + MarkerHalf + 100;
    test::Press(xo.EP5, MarkerHalf, MarkerHalf);
    test::MoveTo(xo.EP5, MarkerHalf + 100, MarkerHalf);
    test::Mouse(xo.EP5, QEvent::MouseButtonPress, MarkerHalf, MarkerHalf, Qt::RightButton,
                Qt::LeftButton | Qt::RightButton);
    test::Mouse(xo.EP5, QEvent::MouseButtonRelease, MarkerHalf, MarkerHalf, Qt::RightButton, Qt::LeftButton);
    test::Release(xo.EP5, MarkerHalf, MarkerHalf);
    const int hp = FreqIndex(std::nearbyint(XToFreq(back)));
    EXPECT_TRUE(live.RunUntil([&] { return sim.Params[Output3][17] == hp; }, 2000));
    EXPECT_EQ(xo.EP5->Left() + MarkerHalf, back);
}

} // namespace
