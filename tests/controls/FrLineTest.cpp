#include "controls/framed/FrLine.h"
#include "platform/ui/Panel.h"
#include "tests/controls/FrControlFixture.h"

#include <gtest/gtest.h>

namespace {

class FrLineTest : public FrControlFixture {};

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

TEST_F(FrLineTest, TheLineTakesTheMouseOnlyNearItself)
{
    auto* line = Make<TFrLine>(10, 10, 100, 20);
    EXPECT_TRUE(line->HitTest(50, 6));   // 4 pixels above
    EXPECT_FALSE(line->HitTest(50, 5));  // 5 above
    EXPECT_TRUE(line->HitTest(50, 13));
    EXPECT_FALSE(line->HitTest(3, 10));  // beyond the end, outside the inflated margin

    auto* vertical = Make<TFrLine>(200, 10, 20, 100);
    EXPECT_TRUE(vertical->HitTest(6, 50));  // 4 to the left of x = 10
    EXPECT_FALSE(vertical->HitTest(5, 50));

    auto* diagonal = Make<TFrLine>(10, 100, 100, 100);
    EXPECT_TRUE(diagonal->HitTest(50, 50));
    EXPECT_TRUE(diagonal->HitTest(50, 54));
    EXPECT_FALSE(diagonal->HitTest(50, 60));
    diagonal->SetLineSlope(lsUp);
    EXPECT_TRUE(diagonal->HitTest(30, 70));
    EXPECT_FALSE(diagonal->HitTest(30, 30));
}

TEST_F(FrLineTest, ClicksTheLineMissesReachTheControlBeneath)
{
    auto* below = Make<ui::TPanel>(10, 10, 100, 40);
    below->OnClick = Log("panel");
    auto* line = Make<TFrLine>(10, 10, 100, 40);
    line->OnClick = Log("line");
    QWidget* top = form->Widget();
    const auto clickAt = [&](QPoint at) {
        QWidget* target = top->childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(top, at);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(target->mapToGlobal(local)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(target->mapToGlobal(local)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
    clickAt(QPoint(60, 30));  // on the diagonal through the middle
    clickAt(QPoint(20, 45));  // far from it
    EXPECT_EQ(log, (std::vector<std::string>{"line", "panel"}));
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
