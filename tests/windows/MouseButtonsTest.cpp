// Every mouse button as the system delivers it, against the processor simulator in virtual time:
// a double click on a bitmap button clicks twice; a press of another button while the left one is
// held changes nothing of the left press, and a left press during another button's drag goes to the
// control under the pointer; the chart markers, the limiter's handles and the routing points are
// dragged by any button.
#include "tests/windows/ChartWindowFixture.h"

#include "controls/framed/FrBmpButton.h"
#include "graphs/Routing.h"
#include "model/ParamImages.h"
#include "windows/Form6.h"
#include "windows/Form7.h"

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace chart_test;
using Writes = std::vector<SimWrite>;

class MouseButtons : public ChartWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Link([](ProcessorSim& sim) {
            sim.Params[7][8] = 500;                     // output 3's delay: 10.00 ms
            sim.Params[6][14] = 20;                     // output 2's threshold: -5 dBu
            sim.Params[9][6] = sim.Params[10][6] = 0;   // outputs 5 and 6 not muted
            sim.Params[Output3][23] = 0;                // output 3's equaliser not bypassed
        }));
    }

    // Shows a channel window, makes it the active one and clicks in its edit, which the step
    // buttons then act on.
    static void OpenAt(ui::TForm& form, TFrEdit* edit)
    {
        form.Show();
        QApplication::setActiveWindow(form.Widget()->window());
        test::Focus(edit);
        test::Click(edit);
    }

    static void Down(ui::TControl* c, Qt::MouseButton button, Qt::MouseButtons held)
    {
        test::Mouse(c, QEvent::MouseButtonPress, 5, 5, button, held);
    }
    static void Up(ui::TControl* c, Qt::MouseButton button, Qt::MouseButtons held)
    {
        test::Mouse(c, QEvent::MouseButtonRelease, 5, 5, button, held);
    }

    // A double click, its second press 100 ms after the first click.
    void DoubleClick(ui::TControl* c)
    {
        test::Click(c, 5, 5);
        app.Advance(100);
        test::Mouse(c, QEvent::MouseButtonDblClick, 5, 5, Qt::LeftButton, Qt::LeftButton);
        test::Release(c, 5, 5);
    }

    TForm1& Main() { return app.Main(); }
};

// A double click on the step buttons steps twice, on EQ PASS bypasses and un-bypasses: two writes.
TEST_F(MouseButtons, ADoubleClickOnABitmapButtonClicksTwice)
{
    TForm6& delay = *AppWindows().Form6;
    TForm7& limiter = *AppWindows().Form7;
    const int delayCode = 7 * 256 + 8, thresholdCode = 6 * 256 + 14, bypassCode = Output3 * 256 + 23;
    const struct {
        const char* name;
        std::function<TFrBmpButton*()> open;
        int code, first, second;
    } cases[] = {
        {"delay +", [&] { OpenAt(delay, delay.Chn3DelayEdit); return delay.Add1Btn; }, delayCode, 1, 2},
        {"delay -", [&] { OpenAt(delay, delay.Chn3DelayEdit); return delay.Reduce1Btn; }, delayCode, -1, -2},
        {"limiter +", [&] { OpenAt(limiter, limiter.Chn2LimitGainEdit); return limiter.Add1Btn; }, thresholdCode, 1, 2},
        {"limiter -", [&] { OpenAt(limiter, limiter.Chn2LimitGainEdit); return limiter.Reduce1Btn; }, thresholdCode, -1, -2},
        {"EQ PASS", [&] { return OpenEqualiser(Output3).ChnEQAllPassBtn; }, bypassCode, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFrBmpButton* button = c.open();
        const int start = Held(c.code);
        const size_t mark = Mark();
        DoubleClick(button);
        app.Advance(1000);  // nothing repeats after the release
        // The edit that the press took the focus from sends its unchanged value again as it is left.
        Writes sent = SentSince(mark);
        if (!sent.empty() && sent.front() == SimWrite{c.code, start})
            sent.erase(sent.begin());
        EXPECT_EQ(sent, (Writes{{c.code, start + c.first}, {c.code, start + c.second}}));
    }
    EXPECT_FALSE(AppWindows().Form8->EQPassLabel->Visible());
    EXPECT_EQ(AppWindows().Form8->ChnEQAllPassBtn->Hint(), "0");
}

// Another button pressed and released while the left one is held on a button: the left release
// over the button clicks it once, whichever button came up first.
TEST_F(MouseButtons, AChordKeepsTheLeftPressAndItsClick)
{
    const int muteCode = 10 * 256 + 6, bypassCode = Output3 * 256 + 23;
    const Qt::MouseButton L = Qt::LeftButton;
    const struct {
        const char* name;
        Qt::MouseButton other;
        bool leftUpFirst;
    } chords[] = {{"right inside", Qt::RightButton, false},
                  {"middle inside", Qt::MiddleButton, false},
                  {"right, left up first", Qt::RightButton, true},
                  {"middle, left up first", Qt::MiddleButton, true}};
    const struct {
        const char* name;
        std::function<ui::TControl*()> open;
        int code;
    } buttons[] = {{"output 6's MUTE", [&] { return Main().Chn6OutMuteBtn; }, muteCode},
                   {"EQ PASS", [&] { return OpenEqualiser(Output3).ChnEQAllPassBtn; }, bypassCode}};
    for (const auto& b : buttons) {
        ui::TControl* button = b.open();
        for (const auto& c : chords) {
            SCOPED_TRACE(std::string(b.name) + ", " + c.name);
            const int before = Held(b.code);
            const size_t mark = Mark();
            Down(button, L, L);
            Down(button, c.other, L | c.other);
            if (c.leftUpFirst) {
                Up(button, L, c.other);
                Up(button, c.other, Qt::NoButton);
            } else {
                Up(button, c.other, L);
                Up(button, L, Qt::NoButton);
            }
            EXPECT_EQ(SentSince(mark), (Writes{{b.code, 1 - before}}));
        }
    }
}

// A right or middle press takes no capture: a left click during its drag clicks the control under
// the pointer, and the drag's release there ends it.
TEST_F(MouseButtons, ALeftPressDuringAnotherButtonsDragGoesToTheControlUnderThePointer)
{
    const int muteCode = 10 * 256 + 6;
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(other == Qt::RightButton ? "right" : "middle");
        ui::TControl* from = Main().Chn5OutMuteBtn;
        ui::TControl* to = Main().Chn6OutMuteBtn;
        const int before = Held(muteCode);
        const size_t mark = Mark();
        Down(from, other, other);
        test::Mouse(to, QEvent::MouseMove, 5, 5, Qt::NoButton, other);
        Down(to, Qt::LeftButton, Qt::LeftButton | other);
        Up(to, Qt::LeftButton, other);
        Up(to, other, Qt::NoButton);
        EXPECT_EQ(SentSince(mark), (Writes{{muteCode, 1 - before}}));
    }
}

// Any button drags a crossover marker sideways, the limiter's knee across and a route from a
// point to a point, in moves of a few pixels as a hand gives them.
TEST_F(MouseButtons, AnyButtonDragsMarkersHandlesAndRoutes)
{
    for (const ui::TMouseButton button : {ui::mbLeft, ui::mbRight, ui::mbMiddle}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        // The crossover's high-pass marker of output 3, 30 pixels to the right.
        ui::TImage* marker = OpenCrossover(Output3).EP5;
        const int x0 = CentreX(marker), y0 = CentreY(marker), hpCode = Output3 * 256 + 17;
        size_t mark = Mark();
        PressMarker(marker, button);
        for (int dx = 10; dx <= 30; dx += 10)
            MoveMarkerTo(marker, x0 + dx, y0, button);
        ReleaseMarkerAt(marker, x0 + 30, y0, button);
        EXPECT_EQ(CentreX(marker), x0 + 30);
        EXPECT_EQ(SentSince(mark), (Writes{{hpCode, FreqIndex(std::nearbyint(XToFreq(x0 + 30)))}}));
        AppWindows().Form2->Close();

        // The limiter's knee of output 2, from -5 dBu to +5 dBu.
        TForm7& limiter = *AppWindows().Form7;
        OpenAt(limiter, limiter.Chn2LimitGainEdit);
        ui::TImage* knee = limiter.PImage1;
        const int thresholdCode = 6 * 256 + 14, start = Held(thresholdCode);
        mark = Mark();
        test::Press(knee, 6, 6, button);
        const int dx = start < 30 ? 13 : -13;  // up from -5 dBu, down again from +10 dBu
        for (int i = 0; i < 5; ++i)
            test::MoveTo(knee, 6 + dx, 6, button);  // each step off the knee, which then follows
        test::Release(knee, 6, 6, button);
        const std::vector<SimWrite> sent = SentSince(mark);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), (SimWrite{thresholdCode, Held(thresholdCode)}));
        EXPECT_EQ(Held(thresholdCode), start + (dx > 0 ? 15 : -15));
        limiter.Close();

        // Input B's point dropped on output 3's.
        const int routeCode = 7 * 256 + 3;
        QApplication::setActiveWindow(Main().Widget()->window());
        app.Sim.Params[7][3] = 0;
        ui::TControl* in = Routing().InputPoints[1];
        ui::TControl* out = Routing().OutputPoints[2];
        const ui::TPoint target{out->Left() + 6, out->Top() + 6};
        mark = Mark();
        test::Press(in, 5, 5, button);
        for (int step = 1; step <= 10; ++step)
            test::MoveTo(in, 5 + (target.X - in->Left() - 5) * step / 10, 5 + (target.Y - in->Top() - 5) * step / 10,
                         button);
        test::Release(in, target.X - in->Left(), target.Y - in->Top(), button);
        app.Advance(3000);
        EXPECT_EQ(app.Changes(mark), (Writes{{routeCode, 1}}));
    }
}

} // namespace
