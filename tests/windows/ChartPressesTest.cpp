// The charts' markers against the processor simulator: a drag, by any button, ends with its
// release wherever that happens (on the marker, elsewhere on the chart, over another control), so
// the pointer moving over the marker afterwards without a button moves and steps nothing; and what
// a drag moved reaches the processor whatever other button comes meanwhile or at once after it.
#include "tests/windows/ChartWindowFixture.h"

#include <functional>

namespace {

using namespace chart_test;

class ChartPresses : public ChartWindowTest {};

TEST_F(ChartPresses, AMarkerDragEndsWithItsRelease)
{
    const struct {
        const char* name;
        std::function<ui::TForm&()> open;
        std::function<ui::TImage*()> marker;
        std::function<TFrEdit*()> edit;  // another control of the window
    } windows[] = {
        {"equaliser", [this]() -> ui::TForm& { return OpenEqualiser(Output3); },
         [] { return AppWindows().Form8->EP4; }, [] { return AppWindows().Form8->ChnFreEdit1; }},
        {"crossover", [this]() -> ui::TForm& { return OpenCrossover(Output3); },
         [] { return AppWindows().Form2->EP5; }, [] { return AppWindows().Form2->Chn3HPFreEdit; }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        w.open();
        ui::TImage* marker = w.marker();
        const struct {
            const char* name;
            std::function<void(ui::TMouseButton)> release;
        } ends[] = {
            {"on the marker", [&](ui::TMouseButton b) { test::Release(marker, MarkerHalf, MarkerHalf, b); }},
            {"on the chart", [&](ui::TMouseButton b) { test::Release(marker, MarkerHalf + 40, MarkerHalf + 30, b); }},
            {"over an edit", [&](ui::TMouseButton b) { test::Release(w.edit(), 5, 5, b); }},
        };
        for (const auto& e : ends) {
            for (const ui::TMouseButton button : {ui::mbLeft, ui::mbRight, ui::mbMiddle}) {
                SCOPED_TRACE(testing::Message() << "released " << e.name << ", button " << button);
                PressMarker(marker, button);
                e.release(button);
                const size_t mark = Mark();
                const int left = marker->Left(), top = marker->Top();
                for (int dx : {6, -6, 6, -6}) {
                    test::MoveFree(marker, MarkerHalf + dx, MarkerHalf + dx);
                    app.Advance(30);
                }
                EXPECT_EQ(marker->Left(), left);
                EXPECT_EQ(marker->Top(), top);
                EXPECT_EQ(SentSince(mark), std::vector<SimWrite>{});
            }
        }
    }
}

// A click of a button on a marker, with the left one held or not.
void ClickOn(ui::TControl* marker, Qt::MouseButton button, Qt::MouseButtons held)
{
    test::Mouse(marker, QEvent::MouseButtonPress, MarkerHalf, MarkerHalf, button, held | button);
    test::Mouse(marker, QEvent::MouseButtonRelease, MarkerHalf, MarkerHalf, button, held);
}

void ReleaseLeft(ui::TControl* marker) { test::Release(marker, MarkerHalf, MarkerHalf); }

// Another button clicked during a left drag, then the left release.
std::function<void(ui::TControl*)> ClickThenRelease(Qt::MouseButton other)
{
    return [other](ui::TControl* marker) {
        ClickOn(marker, other, Qt::LeftButton);
        ReleaseLeft(marker);
    };
}

// A left drag moved, then another button within the apply tick (20 ms): the processor ends at the
// marker's place, and the next drag starts from there (dragged back, it sends the start again).
TEST_F(ChartPresses, WhatADragMovedIsSentWhateverButtonComesMeanwhile)
{
    const struct {
        const char* name;
        bool equaliser;
        std::function<void(ui::TControl*)> end;  // the left button still held on the moved marker
    } cases[] = {
        {"equaliser, a right click, then the left release", true, ClickThenRelease(Qt::RightButton)},
        {"equaliser, a right drag stepping the Q, then the left release", true,
         [](ui::TControl* m) {
             const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
             test::Mouse(m, QEvent::MouseButtonPress, MarkerHalf, MarkerHalf, Qt::RightButton, both);
             for (int dx = 4; dx <= 12; dx += 4)
                 test::Mouse(m, QEvent::MouseMove, MarkerHalf + dx, MarkerHalf, Qt::NoButton, both);
             test::Mouse(m, QEvent::MouseButtonRelease, MarkerHalf + 12, MarkerHalf, Qt::RightButton, Qt::LeftButton);
             ReleaseLeft(m);
         }},
        {"equaliser, the left release, at once a right click (a Q drag)", true,
         [](ui::TControl* m) {
             ReleaseLeft(m);
             ClickOn(m, Qt::RightButton, Qt::NoButton);
         }},
        {"crossover, a right click, then the left release", false, ClickThenRelease(Qt::RightButton)},
        {"crossover, a middle click, then the left release", false, ClickThenRelease(Qt::MiddleButton)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TImage* marker = c.equaliser ? OpenEqualiser(Output3).EP4 : OpenCrossover(Output3).EP5;
        // Band 4's frequency and gain; output 3's high-pass frequency.
        const int freqCode = c.equaliser ? BandCode(Output3, 3, 1) : Output3 * 256 + 17;
        const int gainCode = BandCode(Output3, 3, 2);
        const auto freqThere = [marker] { return FreqIndex(std::nearbyint(XToFreq(CentreX(marker)))); };
        const auto gainThere = [marker] { return GainIndex(YToDb(CentreY(marker))); };
        const int x0 = CentreX(marker), y0 = CentreY(marker);
        const int freq0 = Held(freqCode), gain0 = Held(gainCode);
        ASSERT_EQ(freqThere(), freq0);

        PressMarker(marker);
        MoveMarkerTo(marker, x0 + 40, y0 + 20);
        c.end(marker);
        app.Advance(200);
        EXPECT_NE(Held(freqCode), freq0);
        EXPECT_EQ(Held(freqCode), freqThere());
        if (c.equaliser) {
            EXPECT_EQ(Held(gainCode), gainThere());
        }

        PressMarker(marker);
        MoveMarkerTo(marker, x0, y0);
        ReleaseMarkerAt(marker, x0, y0);
        app.Advance(200);
        EXPECT_EQ(Held(freqCode), freq0);
        EXPECT_EQ(Held(gainCode), gain0);
        (c.equaliser ? static_cast<ui::TForm*>(AppWindows().Form8) : AppWindows().Form2)->Close();
    }
}

} // namespace
