// The charts' markers against the processor simulator: a drag, by any button, ends with its
// release wherever that happens (on the marker, elsewhere on the chart, over another control), so
// the pointer moving over the marker afterwards without a button moves and steps nothing.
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

} // namespace
