// The routing matrix of the main window worked with the mouse and the keyboard, in virtual time,
// against the processor simulator: drags between points, selection, Delete, the matrix commands,
// the rubber band and the points' colours.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "graphs/Routing.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "windows/Form1.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr ui::TColor Silver = 0xC0C0C0;
constexpr ui::TColor Pressed = 6661312;  // RGB(192, 164, 101)
constexpr ui::TColor White = 0xFFFFFF;
// An empty spot of the routing image, far from every point.
constexpr ui::TPoint Empty{70, 250};

int RouteCode(int i, int o) { return (5 + o) * 256 + 2 + i; }

bool YellowGreen(ui::TColor c)
{
    return ui::GetGValue(c) > ui::GetRValue(c) + 20 && ui::GetRValue(c) > ui::GetBValue(c) + 40;
}

class MainRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No route at the processor: every line on the image is the test's own.
        for (int o = 0; o < 8; ++o)
            for (int i = 0; i < 4; ++i)
                app.Sim.Params[size_t(5 + o)][size_t(2 + i)] = 0;
        ASSERT_TRUE(app.LinkUsb());
    }

    TForm1& Main() { return app.Main(); }
    ui::TControl* In(int i) { return Routing().InputPoints[size_t(i)]; }
    ui::TControl* Out(int o) { return Routing().OutputPoints[size_t(o)]; }

    // The left button pressed on a point (5, 5 inside it), moved to image position to (the moves
    // come to the pressed point, relative to it) and released there.
    void Press(ui::TControl* from) { test::Press(from, 5, 5); }
    void MoveTo(ui::TControl* from, ui::TPoint to) { test::MoveTo(from, to.X - from->Left(), to.Y - from->Top()); }
    void Drop(ui::TControl* from, ui::TPoint to)
    {
        Press(from);
        MoveTo(from, to);
        test::Release(from, to.X - from->Left(), to.Y - from->Top());
    }
    static ui::TPoint Inside(ui::TControl* point) { return {point->Left() + 6, point->Top() + 6}; }

    // Changes that reached the processor after the link has had time to send them.
    std::vector<SimWrite> ChangesSince(size_t mark)
    {
        app.Advance(3000);
        return app.Changes(mark);
    }

    void Delete() { test::Key(&Main(), Qt::Key_Delete); }
    void ClickImage(int x, int y, ui::TMouseButton button = ui::mbLeft) { test::Click(Main().LineImage, x, y, button); }
    ui::TColor Pixel(int x, int y) { return Routing().RoutingImage.Bitmap->Canvas().Pixel(x, y); }

    SimEditor app;
};

TEST_F(MainRouting, ADragBetweenAnInputAndAnOutputRoutesThemEitherWay)
{
    size_t mark = app.Mark();
    Drop(In(1), Inside(Out(2)));
    EXPECT_EQ(ChangesSince(mark), (std::vector<SimWrite>{{1795, 1}}));
    EXPECT_EQ(MainState().RouteDragState, 2);
    EXPECT_EQ(app.Sim.Params[7][3], 1);

    // Dropped again, the route is sent again; and from the output's side it is the same route.
    mark = app.Mark();
    Drop(In(1), Inside(Out(2)));
    EXPECT_EQ(ChangesSince(mark), (std::vector<SimWrite>{{1795, 1}}));
    mark = app.Mark();
    Drop(Out(2), Inside(In(1)));
    EXPECT_EQ(ChangesSince(mark), (std::vector<SimWrite>{{1795, 1}}));
}

TEST_F(MainRouting, TheBandEndsAtTheTargetsFacingEdgeTwoPixelsBelowItsTop)
{
    Drop(In(1), Inside(Out(2)));
    EXPECT_EQ(MainState().DragEndPoint, (ui::TPoint{Out(2)->Left(), Out(2)->Top() + 2}));
    EXPECT_TRUE(YellowGreen(Pixel(Out(2)->Left() - 1, Out(2)->Top() + 2)));
    Drop(Out(5), Inside(In(3)));
    const ui::TPoint edge{In(3)->Left() + In(3)->Width(), In(3)->Top() + 2};
    EXPECT_EQ(MainState().DragEndPoint, edge);
    EXPECT_TRUE(YellowGreen(Pixel(edge.X + 1, edge.Y)));
}

TEST_F(MainRouting, ADropBesideAPointKeepsItSelectedAndDeleteRemovesItsRoutes)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "input " << i);
        const size_t mark = app.Mark();
        Drop(In(i), Empty);
        EXPECT_EQ(Routing().RoutingSelection, 256 + i);
        EXPECT_EQ(In(i)->Color(), Pressed);
        Delete();
        std::vector<SimWrite> zeros;
        for (int o = 0; o < 8; ++o)
            zeros.push_back({RouteCode(i, o), 0});
        EXPECT_EQ(ChangesSince(mark), zeros);
        EXPECT_EQ(Routing().RoutingSelection, 0);
        EXPECT_EQ(In(i)->Color(), Silver);
    }
    for (int o = 0; o < 8; ++o) {
        SCOPED_TRACE(testing::Message() << "output " << o);
        const size_t mark = app.Mark();
        Drop(Out(o), Empty);
        EXPECT_EQ(Routing().RoutingSelection, 512 + o);
        Delete();
        std::vector<SimWrite> zeros;
        for (int i = 0; i < 4; ++i)
            zeros.push_back({RouteCode(i, o), 0});
        EXPECT_EQ(ChangesSince(mark), zeros);
    }
}

TEST_F(MainRouting, DeleteWithNothingSelectedDoesNothingNotEvenARedraw)
{
    Drop(In(0), Inside(Out(0)));
    ClickImage(Empty.X, Empty.Y);
    EXPECT_EQ(Routing().RoutingSelection, 0);
    const QImage before = Routing().RoutingImage.Bitmap->Image().copy();
    Routing().RoutingImage.Bitmap->Canvas().SetPixel(0, 0, ui::clRed);  // a redraw would paint it white
    const size_t mark = app.Mark();
    Delete();
    EXPECT_TRUE(ChangesSince(mark).empty());
    EXPECT_EQ(Pixel(0, 0), ui::clRed);
    Routing().RoutingImage.Bitmap->Canvas().SetPixel(0, 0, Pixel(1, 0));
    EXPECT_EQ(Routing().RoutingImage.Bitmap->Image(), before);
}

TEST_F(MainRouting, DeleteTypedIntoANameEditEditsTheTextOnly)
{
    Drop(In(2), Empty);
    test::Click(Main().OutEdit5);
    test::Key(Main().OutEdit5, Qt::Key_Home);
    const size_t mark = app.Mark();
    test::Key(&Main(), Qt::Key_Delete);
    EXPECT_EQ(Main().OutEdit5->Text(), "Out-5  ");
    EXPECT_EQ(Routing().RoutingSelection, 256 + 2);
    EXPECT_TRUE(ChangesSince(mark).empty());
    // Back on the matrix (the edit is left and its name sent), Delete acts on the selection.
    Drop(In(2), Empty);
    Delete();
    const std::vector<SimWrite> changes = ChangesSince(mark);
    ASSERT_EQ(changes.size(), 9u);
    EXPECT_EQ(changes.front(), (SimWrite{SubName, 12}));
    EXPECT_EQ(changes.back(), (SimWrite{RouteCode(2, 7), 0}));
}

// A right or middle click on the matrix moves no focus: a name typed and not yet entered stays in
// its edit, unsent, until Enter.
TEST_F(MainRouting, ARightOrMiddleClickOnTheMatrixLeavesATypedNameUnsent)
{
    TFrEdit* edit = Main().OutEdit2;
    const struct {
        const char* where;
        ui::TControl* clicked;
        ui::TPoint at;
    } spots[] = {
        {"an empty spot of the image", Main().LineImage, Empty},
        {"input B's point", In(1), {5, 5}},
        {"output 4's point", Out(3), {5, 5}},
    };
    size_t mark = 0;
    for (const ui::TMouseButton button : {ui::mbRight, ui::mbMiddle}) {
        for (const auto& spot : spots) {
            SCOPED_TRACE(testing::Message() << spot.where << ", button " << button);
            test::Click(edit);
            edit->SelectAll();
            test::Type(edit, "M3");
            mark = app.Mark();
            test::Click(spot.clicked, spot.at.X, spot.at.Y, button);
            EXPECT_EQ(ChangesSince(mark), std::vector<SimWrite>{});
            EXPECT_EQ(Main().ActiveControl(), edit);
            EXPECT_EQ(edit->Text(), "M3");
            test::CloseMenus();
        }
    }
    test::Enter(edit);
    EXPECT_FALSE(ChangesSince(mark).empty());
}

// A left press during a right or middle drag from a point belongs to the control under the
// pointer: a click on output 4's point drops nothing there, and the drag's release on an empty
// spot drops nothing either.
TEST_F(MainRouting, ALeftClickDuringAnotherButtonsDragDropsNothing)
{
    ui::TControl* from = In(1);
    ui::TControl* on = Out(3);
    const auto at = [from](ui::TPoint p) { return ui::TPoint{p.X - from->Left(), p.Y - from->Top()}; };
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(other == Qt::RightButton ? "right" : "middle");
        const size_t mark = app.Mark();
        test::Mouse(from, QEvent::MouseButtonPress, 5, 5, other, other);
        test::Mouse(from, QEvent::MouseMove, at(Inside(on)).X, at(Inside(on)).Y, Qt::NoButton, other);
        test::Mouse(on, QEvent::MouseButtonPress, 6, 6, Qt::LeftButton, Qt::LeftButton | other);
        test::Mouse(on, QEvent::MouseButtonRelease, 6, 6, Qt::LeftButton, other);
        test::Mouse(from, QEvent::MouseMove, at(Empty).X, at(Empty).Y, Qt::NoButton, other);
        test::Mouse(from, QEvent::MouseButtonRelease, at(Empty).X, at(Empty).Y, other, Qt::NoButton);
        EXPECT_EQ(ChangesSince(mark), std::vector<SimWrite>{});
        EXPECT_EQ(app.Sim.Params[8][3], 0) << "no route from input B to output 4";
        test::CloseMenus();
    }
}

TEST_F(MainRouting, TheMatrixCommandsSendAllThirtyTwoRoutesInputByInput)
{
    const struct {
        ui::TMenuItem* TForm1::*item;
        int (*value)(int i, int o);
    } commands[] = {
        {&TForm1::MenuItem3, [](int, int) { return 0; }},
        {&TForm1::MenuItem4, [](int, int) { return 1; }},
        {&TForm1::N11221, [](int i, int o) { return o == i ? 1 : 0; }},
    };
    for (const auto& command : commands) {
        Drop(In(0), Empty);
        const size_t mark = app.Mark();
        ClickImage(Empty.X, Empty.Y, ui::mbRight);
        EXPECT_TRUE(test::IsOpen(Main().RoutePopupMenu1));
        test::Choose(Main().*command.item);
        std::vector<SimWrite> expected;
        for (int i = 0; i < 4; ++i)
            for (int o = 0; o < 8; ++o)
                expected.push_back({RouteCode(i, o), command.value(i, o)});
        // Every value is sent, also where it does not change.
        EXPECT_EQ(ChangesSince(mark), expected);
        EXPECT_EQ(Routing().RoutingSelection, 0);
    }
}

TEST_F(MainRouting, ARightClickOnALineSelectsItBeforeTheMenuOpensAndTwoPixelsAwayStillHit)
{
    Drop(In(0), Inside(Out(0)));  // A to 1: from (13, 57) to (131, 19), y 38 at x 72
    int selectedAtPopup = -1;
    Main().RoutePopupMenu1->OnPopup = [&](ui::TObject*) { selectedAtPopup = Routing().RoutingSelection; };
    ClickImage(72, 38, ui::mbRight);
    EXPECT_EQ(selectedAtPopup, 768);
    test::CloseMenus();
    const struct {
        int y;
        int selection;
    } clicks[] = {{36, 768}, {40, 768}, {35, 0}, {41, 0}};
    for (const auto& c : clicks) {
        ClickImage(72, c.y);
        EXPECT_EQ(Routing().RoutingSelection, c.selection) << "y " << c.y;
    }
    // A route selected and deleted.
    Drop(In(3), Inside(Out(7)));  // D to 8: from (13, 154) to (131, 245)
    ClickImage(72, 199);
    ASSERT_EQ(Routing().RoutingSelection, 768 + 37);
    const size_t mark = app.Mark();
    Delete();
    EXPECT_EQ(ChangesSince(mark), (std::vector<SimWrite>{{RouteCode(3, 7), 0}}));
}

TEST_F(MainRouting, TheTimerRunsFromPressToReleaseAndEachTickDrawsTheBandToTheMouse)
{
    Press(In(0));
    EXPECT_TRUE(Main().Timer1->Enabled());
    EXPECT_EQ(In(0)->Color(), Pressed);
    MoveTo(In(0), {60, 200});
    EXPECT_FALSE(YellowGreen(Pixel(59, 199)));
    app.Clock.Advance(5);
    EXPECT_TRUE(YellowGreen(Pixel(59, 199)) || YellowGreen(Pixel(59, 200)) || YellowGreen(Pixel(60, 199)));
    // Over a point of the other side it turns white; away again, silver.
    MoveTo(In(0), Inside(Out(6)));
    EXPECT_EQ(Out(6)->Color(), White);
    MoveTo(In(0), {60, 200});
    EXPECT_EQ(Out(6)->Color(), Silver);
    test::Release(In(0), 59, 146);
    EXPECT_FALSE(Main().Timer1->Enabled());
    // A new press puts every point back to silver.
    Press(Out(3));
    EXPECT_EQ(In(0)->Color(), Silver);
    EXPECT_EQ(Out(3)->Color(), Pressed);
    test::Release(Out(3), 5, 5);
}

// A drop reaches the wire in the call that makes it when the link is idle, and within one service
// tick when a write is still waiting for its acknowledgement.
TEST_F(MainRouting, ADropGoesOnTheWireAtOnceOrWithinOneServiceTick)
{
    constexpr int64_t ServiceTickMs = 20;
    ASSERT_TRUE(app.AdvanceUntil([] { return Link().AckFlag == 1 && Link().ParamQueue.Empty(); }, 5000));
    size_t mark = app.Mark();
    Drop(In(1), Inside(Out(2)));
    EXPECT_EQ(app.Writes(mark), (std::vector<SimWrite>{{1795, 1}}));

    ASSERT_TRUE(app.AdvanceUntil([] { return Link().AckFlag == 1 && Link().ParamQueue.Empty(); }, 5000));
    app.Comm().ParamChanged(26, 1);  // in flight
    mark = app.Mark();
    Drop(In(2), Inside(Out(3)));
    const int64_t dropped = app.Clock.Now();
    const SimWrite route{RouteCode(2, 3), 1};
    const auto sent = [&] {
        for (const SimWrite& w : app.Writes(mark))
            if (w == route)
                return true;
        return false;
    };
    EXPECT_FALSE(sent());
    ASSERT_TRUE(app.AdvanceUntil(sent, 1000));
    EXPECT_LE(app.Clock.Now() - dropped, ServiceTickMs);
}

// In the configuration of 2 inputs and 4 outputs input C and output 5 are hidden; C even lies
// inside the image's box. A drop there routes nothing.
TEST(MainRoutingConfiguration, PointsTheConfigurationLacksAreNoTargets)
{
    SimEditor app;
    test::Choose(app.Main().In2Out4ItemBtn);
    ui::TControl* inC = Routing().InputPoints[2];
    ui::TControl* out5 = Routing().OutputPoints[4];
    ASSERT_FALSE(inC->Visible());
    ASSERT_FALSE(out5->Visible());
    const auto routes = [] {
        std::vector<int32_t> values;
        for (int o = 0; o < 8; ++o)
            for (int i = 0; i < 4; ++i)
                values.push_back(Model().DevParams[5 + o][2 + i]);
        return values;
    };
    const std::vector<int32_t> before = routes();
    const struct {
        ui::TControl* from;
        ui::TControl* to;
        int selection;
    } drags[] = {{Routing().InputPoints[0], out5, 256}, {Routing().OutputPoints[0], inC, 512}};
    for (const auto& d : drags) {
        const int x = d.to->Left() + 6 - d.from->Left(), y = d.to->Top() + 6 - d.from->Top();
        test::Press(d.from, 5, 5);
        test::MoveTo(d.from, x, y);
        EXPECT_EQ(d.to->Color(), Silver);
        test::Release(d.from, x, y);
        EXPECT_EQ(Routing().RoutingSelection, d.selection);
    }
    EXPECT_EQ(routes(), before);
}

} // namespace
