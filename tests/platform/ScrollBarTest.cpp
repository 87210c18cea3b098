// The stand-alone scroll bar driven by the mouse on its arrows, track and thumb: each action
// reaches OnScroll with the position it leads to, which the handler may change, and the end of the
// action follows when the button is let go.
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// Indexed directly by the TScrollCode value, so the order here must follow that enumeration.
const char* const CodeNames[] = {"LineUp", "LineDown", "PageUp", "PageDown", "Position",
                                 "Track", "Top", "Bottom", "EndScroll"};

// Gives each test a shown vertical bar at position 0 with its own log. Requests from OnScroll and
// results from OnChange land in the same list, so the tests can check the order between them.
class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt widgets can only be created once an application object exists, so this comes before
        // the form.
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetClientSize(300, 300);
        form->Show();
        bar = new TScrollBar(form.get());
        bar->SetParent(form.get());
        bar->SetKind(sbVertical);
        bar->SetBounds(10, 10, 16, 200);
        bar->SetMax(222);
        bar->SetPageSize(150);
        bar->SetSmallChange(2);
        bar->SetLargeChange(50);
        // The position is logged before the cap is applied, so the log shows what the action asked
        // for, while the later Change entry shows what the handler let through.
        bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
            log.push_back(std::string(CodeNames[code]) + " " + std::to_string(pos));
            if (limit >= 0 && pos > limit)
                pos = limit;
        };
        bar->OnChange = [this](TObject*) { log.push_back("Change " + std::to_string(bar->Position())); };
    }

    // Where a part of the bar is drawn now.
    QRect Part(QStyle::SubControl part) const
    {
        auto* w = static_cast<QScrollBar*>(bar->Widget());
        // The option is filled by hand from the widget's present values because QScrollBar keeps
        // its own initStyleOption protected. The thumb moves with the position, so a rectangle
        // holds only until the next change and has to be asked for again.
        QStyleOptionSlider opt;
        opt.initFrom(w);
        opt.orientation = w->orientation();
        if (opt.orientation == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        opt.minimum = w->minimum();
        opt.maximum = w->maximum();
        opt.sliderPosition = w->sliderPosition();
        opt.sliderValue = w->value();
        opt.singleStep = w->singleStep();
        opt.pageStep = w->pageStep();
        return w->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, w);
    }
    // As in Qt, held gives the buttons down after the event: a press reports the left button, a
    // release none.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        test::Mouse(bar, type, at.x(), at.y(), Qt::LeftButton, held);
    }
    void Click(QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

    std::unique_ptr<TForm> form;
    // Owned by the form it was created with, so it must not be deleted separately.
    TScrollBar* bar = nullptr;
    std::vector<std::string> log;
    // A negative value turns the cap off; from 0 up it is the highest position the handler lets
    // through.
    int limit = -1;
};

TEST_F(ScrollBarTest, ArrowsAndTrackStepByTheirChangesAndEndTheScrollAtTheRelease)
{
    // Starting from 0 the four clicks lead to 0 + 2 = 2, 2 + 50 = 52, 52 - 2 = 50 and 50 - 50 = 0.
    Click(Part(QStyle::SC_ScrollBarAddLine).center());
    Click(Part(QStyle::SC_ScrollBarAddPage).center());
    Click(Part(QStyle::SC_ScrollBarSubLine).center());
    Click(Part(QStyle::SC_ScrollBarSubPage).center());
    EXPECT_EQ(log, (std::vector<std::string>{"LineDown 2", "Change 2", "EndScroll 2",
                                             "PageDown 52", "Change 52", "EndScroll 52",
                                             "LineUp 50", "Change 50", "EndScroll 50",
                                             "PageUp 0", "Change 0", "EndScroll 0"}));
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(ScrollBarTest, StepsGoOnToMaxWhileTheThumbStopsAtTheLastPage)
{
    bar->SetPosition(60);
    // Setting the position from code has logged a Change of its own, which would precede the
    // entries of the click.
    log.clear();
    Click(Part(QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(log, (std::vector<std::string>{"PageDown 110", "Change 110", "EndScroll 110"}));
    // The widget stops where the last page begins, 222 - 150 + 1 = 73, while the bar's own
    // position stays at 110. The next arrow step must count from 110, giving 112, not from the
    // widget's 73.
    EXPECT_EQ(static_cast<QScrollBar*>(bar->Widget())->value(), 73);
    Click(Part(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(bar->Position(), 112);
    bar->SetPosition(-5);
    EXPECT_EQ(bar->Position(), 0);
    bar->SetPosition(500);
    EXPECT_EQ(bar->Position(), 222);
}

TEST_F(ScrollBarTest, TheHandlerDecidesThePosition)
{
    limit = 30;
    Click(Part(QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(log, (std::vector<std::string>{"PageDown 50", "Change 30", "EndScroll 30"}));
    // The widget has to follow the handler's 30 as well, or the thumb would stand at the refused
    // 50.
    EXPECT_EQ(static_cast<QScrollBar*>(bar->Widget())->value(), 30);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePositionAndEnds)
{
    const QPoint grip = Part(QStyle::SC_ScrollBarSlider).center();
    Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    Mouse(QEvent::MouseMove, grip + QPoint(0, 30), Qt::LeftButton);
    // The distance in pixels maps to a position by way of the style's thumb length, so the exact
    // value is taken from the bar and only required to be above 0.
    const int tracked = bar->Position();
    // Letting go at the point of the last move adds no second Track, only the final Position and
    // the end.
    Mouse(QEvent::MouseButtonRelease, grip + QPoint(0, 30), Qt::NoButton);
    ASSERT_GT(tracked, 0);
    const std::string at = std::to_string(tracked);
    EXPECT_EQ(log, (std::vector<std::string>{"Track " + at, "Change " + at, "Position " + at, "EndScroll " + at}));
    log.clear();
    // The point lies at x 108, while the bar is 16 wide.
    Click(QPoint(8, 100) + QPoint(100, 0));  // outside: no action, no end
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollBarTest, CodeChangesFireOnChangeOnlyWhenThePositionMoves)
{
    // The repeated 10 is silent, and lowering the maximum to 5 pulls the position down with it,
    // which counts as a move. No scroll code is logged because no user action took place.
    bar->SetPosition(10);
    bar->SetPosition(10);
    bar->SetMax(5);
    EXPECT_EQ(log, (std::vector<std::string>{"Change 10", "Change 5"}));
    bar->SetKind(sbHorizontal);
    EXPECT_EQ(static_cast<QScrollBar*>(bar->Widget())->orientation(), Qt::Horizontal);
}

} // namespace
