/*
 * Exercises the routing picture, where lines join four inputs to eight outputs, through its hit
 * test, its drawing and the line arithmetic. A route counts where the model holds 1 at row 5 +
 * output, slot 2 + input, and its output point is visible. A hit stores the route in
 * RoutingSelection and redraws; the drawing highlights what a selection code names: 256 plus an
 * input, 512 plus an output, or 768 plus ten times the input plus the output. Tests therefore set
 * routes first, then hit or draw, then read pixels and shared state.
 */
#include <gtest/gtest.h>

#include "graphs/Routing.h"
#include "model/ParamImages.h"
#include "tests/support/ChartFixture.h"

namespace {

using ui::TColor;

bool Whiteish(TColor c) { return ui::GetRValue(c) > 240 && ui::GetGValue(c) > 240 && ui::GetBValue(c) > 240; }
// Pure yellow fails the first comparison and pure green the second, so only a highlight colour
// between them passes.
bool YellowGreen(TColor c) { return ui::GetGValue(c) > ui::GetRValue(c) + 20 && ui::GetRValue(c) > ui::GetBValue(c) + 40; }

class RoutingTest : public ChartFixture {
protected:
    RoutingTest()
    {
        for (int o = 0; o < 8; ++o)
            for (int i = 0; i < 4; ++i)
                Model().DevParams[5 + o][2 + i] = 0;
        // Drawing lays a white background, so a black start shows whether it ran at all.
        RoutingImage.Canvas().Brush().SetColor(ui::clBlack);
        RoutingImage.Canvas().FillRect(ui::Rect(0, 0, 141, 265));
    }
    static void Route(int i, int o, int value = 1) { Model().DevParams[5 + o][2 + i] = value; }
    TColor Pixel(int x, int y) { return At(RoutingImage, x, y); }
    // The darkest pixel of a column between two rows (where a thin line crosses it).
    TColor Darkest(int x, int y1, int y2)
    {
        TColor best = ui::clWhite;
        int sum = 3 * 255;
        for (int y = y1; y <= y2; ++y) {
            const TColor c = Pixel(x, y);
            const int s = ui::GetRValue(c) + ui::GetGValue(c) + ui::GetBValue(c);
            // The strict comparison keeps the upper of two equally dark pixels. A column without a
            // line gives back white, which fails the colour checks made on the result.
            if (s < sum) {
                sum = s;
                best = c;
            }
        }
        return best;
    }
};

TEST_F(RoutingTest, HitOnTheLineAndItsProlongation)
{
    Route(0, 0);  // A -> 1 runs from (13, 57) to (131, 19)
    struct Case { int x, y, hit; };
    // The slope is -38/118, which puts the line at y 38 for x = 72, at 61.2 for x = 0 and at -3.2
    // for x = 200. Points up to 2 rows off still hit, and the hits at x = 0 and x = 200 lie beyond
    // the end points.
    const Case cases[] = {{72, 36, 1}, {72, 38, 1}, {72, 40, 1}, {72, 35, 0}, {72, 41, 0},
                          {0, 61, 1},  {200, -3, 1}, {140, 200, 0}};
    for (const Case& c : cases) {
        // Cleared for each case, so that a miss is not mistaken for the hit before it.
        Routing().RoutingSelection = 0;
        EXPECT_EQ(HitRoutingLine(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(Routing().RoutingSelection, c.hit ? 768 : 0) << c.x << "," << c.y;
    }
    // The hit redrew the image with the route as the extra, highlighted line.
    EXPECT_TRUE(Whiteish(Pixel(5, 200)));
    EXPECT_TRUE(YellowGreen(Darkest(72, 35, 41)));
}

TEST_F(RoutingTest, CrossingRoutesLowerInputWins)
{
    Route(3, 0);  // D -> 1
    // Stored after D -> 1 and still chosen: the code is 768 + 10 * 0 + 7 = 775, where D -> 1 would
    // give 798.
    Route(0, 7);  // A -> 8
    EXPECT_EQ(HitRoutingLine(48, 113), 1);
    EXPECT_EQ(Routing().RoutingSelection, 775);
}

TEST_F(RoutingTest, HiddenPointsAndOtherValuesAreNotRoutes)
{
    // Only the value 1 makes a route, so 2 leaves A -> 1 absent.
    Route(0, 0, 2);
    Route(1, 1);
    OutputPoints[1]->SetVisible(false);
    // A miss must keep the earlier selection, which a start at 0 could not tell from clearing it.
    Routing().RoutingSelection = 5;
    EXPECT_EQ(HitRoutingLine(72, 38), 0);
    EXPECT_EQ(HitRoutingLine(72, 60), 0);
    EXPECT_EQ(Routing().RoutingSelection, 5);
    EXPECT_EQ(Pixel(70, 100), ui::clBlack);  // not drawn
    EXPECT_EQ(Model().DevParams[6][3], 1);

    DrawRouting(0, Routing().RoutingImage, 0, 0, 0, 0);
    // A route runs from x 13 to x 131 and would cross each sampled column, so columns that are
    // white over the full height show that neither route is drawn.
    for (int x = 14; x < 131; x += 9)
        for (int y = 0; y < 265; ++y)
            ASSERT_TRUE(Whiteish(Pixel(x, y))) << x << "," << y;
}

TEST_F(RoutingTest, LineColoursAndHighlights)
{
    // Each input goes to the output of the same number, so a code for one input or one output
    // names a single line.
    Route(0, 0);
    Route(1, 1);
    Route(2, 2);
    Route(3, 3);
    // Midpoints: A->1 (72, 38), B->2 (72, 73), C->3 (72, 102), D->4 (72, 134).
    struct Case { int selection; bool highlighted[4]; };
    const Case cases[] = {
        {0, {false, false, false, false}},
        {256 + 1, {false, true, false, false}},     // input B
        {512 + 2, {false, false, true, false}},     // output 3
        {768 + 30 + 3, {false, false, false, true}}, // route D -> 4
        {768 + 1, {false, false, false, false}},    // a route that does not exist
    };
    const int mids[4] = {38, 73, 102, 134};
    for (const Case& c : cases) {
        DrawRouting(c.selection, Routing().RoutingImage, 0, 0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            // The midpoints are at least 29 rows apart, so 3 rows either side hold just one line.
            const TColor d = Darkest(72, mids[i] - 3, mids[i] + 3);
            if (c.highlighted[i]) {
                EXPECT_TRUE(YellowGreen(d)) << c.selection << " route " << i << " " << std::hex << d;
                continue;
            }
            const int r = ui::GetRValue(d), g = ui::GetGValue(d), b = ui::GetBValue(d);
            // Without a highlight the four routes are red, green, blue and dark grey. The margins
            // leave room for smoothing into the white background.
            switch (i) {
            case 0: EXPECT_TRUE(r > g + 60 && r > b + 60) << c.selection << std::hex << " " << d; break;
            case 1: EXPECT_TRUE(g > r + 60 && g > b + 60) << c.selection << std::hex << " " << d; break;
            case 2: EXPECT_TRUE(b > r + 60 && b > g + 60) << c.selection << std::hex << " " << d; break;
            default: EXPECT_TRUE(r < 150 && std::abs(r - g) < 10 && std::abs(g - b) < 10) << std::hex << d;
            }
        }
    }
    // A zero-length extra line paints nothing.
    EXPECT_TRUE(Whiteish(Pixel(0, 0)));
    DrawRouting(0, Routing().RoutingImage, 20, 200, 120, 200);
    EXPECT_TRUE(YellowGreen(Pixel(70, 200)));
}

TEST_F(RoutingTest, NoSelectionTurnsEveryPointSilver)
{
    Route(0, 0);
    for (auto* p : InputPoints)
        p->SetColor(ui::RGB(192, 164, 101));
    for (auto* p : OutputPoints)
        p->SetColor(ui::clRed);
    // The reset covers hidden points too: the last loop expects this one to be silver as well.
    OutputPoints[6]->SetVisible(false);
    DrawRouting(256, Routing().RoutingImage, 0, 0, 0, 0);
    EXPECT_EQ(InputPoints[0]->Color(), ui::RGB(192, 164, 101));  // only selection 0 resets
    DrawRouting(0, Routing().RoutingImage, 0, 0, 0, 0);
    for (auto* p : InputPoints)
        EXPECT_EQ(p->Color(), ui::clSilver);
    for (auto* p : OutputPoints)
        EXPECT_EQ(p->Color(), ui::clSilver);
}

TEST_F(RoutingTest, ImageWithoutRoomIsNotDrawn)
{
    Route(0, 0);
    // Selection 0 turns the points silver when it draws, so they start in another colour.
    for (auto* p : InputPoints)
        p->SetColor(ui::clRed);
    const GraphRecord before = RecordGraphState();
    ui::TBitmap empty(0, 0), line(141, 1);
    for (ui::TBitmap* image : {&empty, &line}) {
        DrawRouting(0, GraphImage{image, nullptr}, 0, 0, 10, 10);
        EXPECT_EQ(ChangedParts(before), "") << image->Height();
    }
    EXPECT_EQ(At(line, 50, 0), ui::clWhite);
    // A hit still selects the route; only the picture is left out.
    Routing().RoutingImage = {&empty, nullptr};
    EXPECT_EQ(HitRoutingLine(72, 38), 1);
    EXPECT_EQ(ChangedParts(before), "RoutingSelection");
    EXPECT_EQ(Routing().RoutingSelection, 768);
}

TEST(LineYAtTest, SinglePrecisionSlopeAndEvenHalves)
{
    EXPECT_EQ(LineYAt(0, -253, 63, 1.0), -190);
    // 190 * 0.25 is 47.5, and -142.5 goes to the even neighbour -142. The limiter chart has the
    // same knee and end with positive y.
    EXPECT_EQ(LineYAt(63, -190, 253, 0.25), -142);
    EXPECT_EQ(LineYAt(0, 0, 5, 0.5), 2);   // 2.5 to the even neighbour
    EXPECT_EQ(LineYAt(0, 0, 7, 0.5), 4);   // 3.5
    // 1/3 is taken as a float: 0.3333333432674408 * 3e6 = 1000000.03 rounds to 1000000.
    EXPECT_EQ(LineYAt(0, 0, 3e6, 1.0 / 3), 1000000);
}

} // namespace
