// A press that the system cancels before its release (another window made active, a box shown, the
// pressed control disabled, its window hidden) ends what it started without acting: a routing drag
// routes nothing, a step button's repeat stops with no step, a chart marker or limiter handle drag
// ends where it stands. Nothing goes to the processor at the cancel or after it, and the late real release acts
// as any release without a press, against the processor simulator in virtual time.
#include "tests/windows/ChartWindowFixture.h"

#include "graphs/Routing.h"
#include "platform/ui/Dialogs.h"
#include "windows/Form6.h"
#include "windows/Form7.h"

#include <functional>

namespace {

using namespace chart_test;

class PressCancel : public ChartWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Link([](ProcessorSim& sim) {
            for (int o = 0; o < 8; ++o)
                for (int i = 0; i < 4; ++i)
                    sim.Params[size_t(5 + o)][size_t(2 + i)] = 0;  // no route
            sim.Params[6][14] = 20;  // output 2's limiter: the knee well apart from the end
            sim.Params[6][15] = 6;
        }));
        other.Show();
    }

    static ui::TForm& Open(ui::TForm& form)
    {
        form.Show();
        return Activated(form);
    }

    // What a drag presses, and how it starts and ends.
    struct Drag {
        const char* name;
        std::function<ui::TForm&()> open;
        ui::TControl* pressed;
        std::function<void()> start;        // the press held, and what it runs meanwhile
        std::function<void()> lateRelease;  // where the button comes up in the end
        std::function<bool()> running;      // whether the drag still runs
    };

    std::vector<Drag> Drags()
    {
        ui::TControl* inB = Routing().InputPoints[1];
        ui::TControl* out3 = Routing().OutputPoints[2];
        const int toX = out3->Left() + 6 - inB->Left(), toY = out3->Top() + 6 - inB->Top();
        TForm6& delay = *AppWindows().Form6;
        ui::TControl* marker = AppWindows().Form8->EP4;
        ui::TControl* filter = AppWindows().Form2->EP5;
        TForm7& limiter = *AppWindows().Form7;
        return {
            {"a route drag from input B over output 3", [this]() -> ui::TForm& { return Open(app.Main()); }, inB,
             [=] {
                 test::Press(inB, 5, 5);
                 test::MoveTo(inB, toX, toY);
             },
             [=] { test::Release(inB, toX, toY); }, [this] { return app.Main().Timer1->Enabled(); }},
            {"a step button's repeat", [&delay]() -> ui::TForm& { return Open(delay); }, delay.Add1Btn,
             [this, &delay] {
                 test::Focus(delay.Chn3DelayEdit);
                 test::Click(delay.Chn3DelayEdit);
                 test::Click(delay.Add1Btn);  // a release before: the next press repeats
                 test::Press(delay.Add1Btn, 5, 5);
                 app.Advance(300);
             },
             [&delay] { test::Release(delay.Add1Btn, 5, 5); }, [&delay] { return delay.Timer1->Enabled(); }},
            {"an equaliser marker drag", [this]() -> ui::TForm& { return OpenEqualiser(Output3); }, marker,
             [this, marker] {
                 PressMarker(marker);
                 MoveMarkerTo(marker, CentreX(marker) + 20, CentreY(marker) + 10);
                 app.Advance(100);
             },
             [marker] { test::Release(marker, MarkerHalf + 40, MarkerHalf + 30); },
             [] { return AppWindows().Form8->Drag().Pressed || AppWindows().Form8->Drag().QDrag; }},
            {"a crossover marker drag", [this]() -> ui::TForm& { return OpenCrossover(Output3); }, filter,
             [this, filter] {
                 PressMarker(filter);
                 MoveMarkerTo(filter, CentreX(filter) + 20, CentreY(filter));
                 app.Advance(100);
             },
             [filter] { test::Release(filter, MarkerHalf + 40, MarkerHalf); },
             [] { return AppWindows().Form2->Drag().Pressed; }},
            {"a limiter handle drag", [&limiter]() -> ui::TForm& { return Open(limiter); }, limiter.PImage1,
             [this, &limiter] {
                 test::Focus(limiter.Chn2LimitGainEdit);
                 test::Click(limiter.Chn2LimitGainEdit);
                 test::Press(limiter.PImage1, 6, 6);
                 test::MoveTo(limiter.PImage1, -10, 6);
                 app.Advance(100);
             },
             [&limiter] { test::Release(limiter.PImage1, 6, 6); }, [&limiter] { return limiter.HandlePressed != 0; }},
        };
    }

    ui::TForm other;
};

TEST_F(PressCancel, ACancelledPressEndsWhatItStartedWithoutActing)
{
    const struct {
        const char* name;
        std::function<void(ui::TForm&, ui::TControl*)> cancel;
        std::function<void(ui::TForm&, ui::TControl*)> after;  // puts the window back
    } cancels[] = {
        {"another window made active",
         [this](ui::TForm&, ui::TControl*) { QApplication::setActiveWindow(other.Widget()->window()); }, {}},
        {"a box shown", [](ui::TForm&, ui::TControl*) { ui::Dialogs().MessageBox("Note", "Shown"); }, {}},
        {"the pressed control disabled", [](ui::TForm&, ui::TControl* c) { c->SetEnabled(false); },
         [](ui::TForm&, ui::TControl* c) { c->SetEnabled(true); }},
        {"its window hidden", [](ui::TForm& form, ui::TControl*) { form.Hide(); },
         [](ui::TForm& form, ui::TControl*) { Open(form); }},
    };
    for (const Drag& d : Drags()) {
        for (const auto& c : cancels) {
            SCOPED_TRACE(testing::Message() << d.name << ", " << c.name);
            ui::TForm& form = d.open();
            d.start();
            EXPECT_TRUE(d.running());
            const size_t mark = Mark();
            c.cancel(form, d.pressed);
            if (c.after)
                c.after(form, d.pressed);
            // The button still held, the pointer moves on: the press is over, so nothing follows it.
            const int left = d.pressed->Left(), top = d.pressed->Top();
            for (int dx : {6, -6, 6})
                test::MoveTo(d.pressed, 5 + dx, 5 + dx);
            app.Advance(1500);
            EXPECT_FALSE(d.running());
            EXPECT_EQ(SentSince(mark), std::vector<SimWrite>{}) << "at the cancel or after it";
            d.lateRelease();
            for (int dx : {6, -6, 6})
                test::MoveFree(d.pressed, 5 + dx, 5 + dx);
            app.Advance(1500);
            EXPECT_EQ(SentSince(mark), std::vector<SimWrite>{}) << "at the late release or after it";
            EXPECT_EQ(d.pressed->Left(), left);
            EXPECT_EQ(d.pressed->Top(), top);
        }
    }
    EXPECT_EQ(app.Sim.Params[7][3], 0) << "no route from input B to output 3";
}

} // namespace
