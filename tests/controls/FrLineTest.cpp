#include "controls/framed/FrLine.h"
#include "platform/ui/Panel.h"
#include "tests/controls/FrControlFixture.h"

#include <gtest/gtest.h>

namespace {

class FrLineTest : public FrControlFixture {
protected:
    // A click at a point of the form: the window gives it to the widget at that point.
    void ClickOnForm(QPoint at) { test::Click(form.get(), at.x(), at.y()); }
};

TEST_F(FrLineTest, EndPointsFollowTheMarginAndTheSlope)
{
    auto* line = Make<TFrLine>(10, 10, 100, 20);
    EXPECT_EQ(line->StartPoint(), (ui::TPoint{10, 10}));
    EXPECT_EQ(line->EndPoint(), (ui::TPoint{90, 10}));
    line->SetBounds(10, 10, 100, 40);
    line->SetLineSlope(lsUp);
    EXPECT_EQ(line->StartPoint(), (ui::TPoint{10, 30}));
    EXPECT_EQ(line->EndPoint(), (ui::TPoint{90, 10}));
    line->SetArrowLength(10);  // unchanged: the margin stays 10
    EXPECT_EQ(line->StartPoint(), (ui::TPoint{10, 30}));
    line->SetArrowLength(12);
    line->SetArrowLength(10);
    EXPECT_EQ(line->StartPoint(), (ui::TPoint{5, 35}));
    line->SetBounds(10, 10, 6, 4);
    EXPECT_EQ(line->Width(), 10);  // never below twice the margin
    EXPECT_EQ(line->Height(), 10);
}

TEST_F(FrLineTest, WidthsStayOddWithArrowsAndNeverBelowOne)
{
    auto* line = Make<TFrLine>(10, 10, 100, 20);
    line->SetShowArrows(saEnd);
    struct Case { int from, to, stored; };
    for (const Case& c : {Case{1, 2, 3}, Case{3, 2, 1}, Case{1, 0, 1}, Case{3, -4, 1}}) {
        line->SetLineWidth(c.from);
        line->SetLineWidth(c.to);
        EXPECT_EQ(line->LineWidth(), c.stored) << c.from << " -> " << c.to;
    }
}

TEST_F(FrLineTest, TheLineTakesTheMouseWithinABandOfItNeverNarrowerThanT)
{
    // T = 4 for every width up to 9; the margin M = 10 keeps the band 6 pixels inside the bounds
    // (the bottom and right edges excluded).
    auto* level = Make<TFrLine>(10, 10, 100, 20);                    // y = 10 from x = 10 to 90
    auto* diagonal = Make<TFrLine>(10, 40, 100, 100);                // 45 degrees
    auto* steep = Make<TFrLine>(120, 40, 60, 142);                   // (10, 10) to (50, 132), a main window diagonal
    auto* vertical = Make<TFrLine>(200, 10, 20, 100);                // x = 10
    auto* rising = Make<TFrLine>(230, 10, 100, 100);
    rising->SetLineSlope(lsUp);                                      // (10, 90) to (90, 10)
    struct Case {
        TFrLine* line;
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {level, 50, 6, true},      {level, 50, 5, false},     {level, 50, 13, true},    {level, 50, 14, false},
        {level, 6, 10, true},      {level, 5, 10, false},     {level, 94, 10, false},
        // 45 degrees: the formula's band is the line alone; T across the line is 5 pixels up or down.
        {diagonal, 50, 50, true},  {diagonal, 50, 55, true},  {diagonal, 50, 56, false},
        {diagonal, 50, 45, true},  {diagonal, 50, 44, false},
        // Steep: 4 pixels across either side, whatever the slope.
        {steep, 34, 71, true},     {steep, 35, 71, false},    {steep, 26, 71, true},    {steep, 25, 71, false},
        {vertical, 6, 50, true},   {vertical, 5, 50, false},
        {rising, 30, 70, true},    {rising, 30, 75, true},    {rising, 30, 76, false},  {rising, 30, 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line->HitTest(c.x, c.y), c.hit) << c.line->Width() << "x" << c.line->Height() << " at ("
                                                     << c.x << ", " << c.y << ")";
}

TEST_F(FrLineTest, ClicksTheLineMissesReachTheControlBeneath)
{
    auto* below = Make<ui::TPanel>(10, 10, 100, 40);
    below->OnClick = Log("panel");
    auto* line = Make<TFrLine>(10, 10, 100, 40);
    line->OnClick = Log("line");
    ClickOnForm(QPoint(60, 30));  // on the diagonal through the middle
    ClickOnForm(QPoint(20, 45));  // far from it
    EXPECT_EQ(log, (std::vector<std::string>{"line", "panel"}));
}

TEST_F(FrLineTest, AnArrowHeadIsDrawnButLetsTheMouseThroughOutsideTheBand)
{
    auto* below = Make<ui::TPanel>(10, 10, 100, 100);
    below->SetColor(ui::clWhite);
    below->OnClick = Log("panel");
    below->OnMouseDown = LogMouse("panel down");
    auto* line = Make<TFrLine>(10, 10, 100, 100);
    line->SetArrowLength(20);  // a head 15 pixels wide, wider than the band
    line->SetShowArrows(saEnd);
    line->SetLineColor(ui::clBlue);
    line->OnClick = Log("line");
    ASSERT_FALSE(line->HitTest(76, 82));
    EXPECT_EQ(PixelAt(form.get(), 10 + 76, 10 + 82), ui::clBlue) << "the head is drawn there";
    ClickOnForm(QPoint(10 + 76, 10 + 82));  // on the head, outside the band
    ClickOnForm(QPoint(10 + 60, 10 + 62));  // on the band
    EXPECT_EQ(log, (std::vector<std::string>{"panel down", "panel", "line"}));
}

TEST_F(FrLineTest, StrokeArrowHeadAndCaption)
{
    auto* line = Make<TFrLine>(10, 10, 100, 20);
    line->SetLineColor(ui::clBlue);
    line->SetShowArrows(saEnd);
    form->SetColor(ui::clWhite);
    const QImage shot = form->Widget()->grab().toImage();
    const auto at = [&](int x, int y) {
        const QColor q = shot.pixelColor(10 + x, 10 + y);
        return ui::RGB(q.red(), q.green(), q.blue());
    };
    EXPECT_EQ(at(10, 10), ui::clBlue);  // the stroke's start
    EXPECT_EQ(at(89, 10), ui::clBlue);  // the tip on the end point's column
    EXPECT_EQ(at(86, 11), ui::clBlue);  // inside the head, past the stroke's end
    EXPECT_EQ(at(50, 13), ui::clWhite);

    auto* captioned = Make<TFrLine>(10, 60, 100, 30);
    captioned->SetColor(ui::clYellow);
    captioned->SetCaption("MM");
    const QImage labelled = captioned->Widget()->grab().toImage();
    bool yellow = false;
    for (int x = 35; x < 65; ++x)
        yellow = yellow || labelled.pixelColor(x, 15) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow);  // the caption's ground in the middle
}

} // namespace
