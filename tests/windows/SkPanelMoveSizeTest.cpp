// Moving the styled panel by its caption and sizing it by its edges with the mouse: the cursor
// on hover, the Fixed flags, FullHeight following, the raising and the end event; the hot caption
// buttons.
#include "controls/skinned/SkPanel.h"
#include "platform/ui/ShownCursor.h"
#include "tests/controls/FrControlFixture.h"

#include <functional>

namespace {

using namespace SkPanel;

class SkPanelMoveSize : public FrControlFixture {
protected:
    // 120 x 80 at (50, 50) with a 20-pixel caption bar and both buttons (the strip that moves
    // the panel ends 24 pixels before the right edge).
    TSkPanel* Panel(TCaptionPosition position = cpTop)
    {
        auto* p = Make<TSkPanel>(50, 50, 120, 80);
        p->SetBevelOuter(ui::bvNone);
        p->Caption().SetVisible(true);
        p->Caption().SetPosition(position);
        p->Caption().SetCloseButton(true);
        p->Caption().SetMinMaxButton(true);
        p->OnEndMoveSize = Log("end");
        return p;
    }
    static void Hover(ui::TControl* c, QPoint at) { Mouse(c, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // Presses at `from`, moves the held mouse by half of `by` and then by all of it (each counted
    // from the press, wherever the panel has gone meanwhile) and releases.
    static void Drag(ui::TControl* c, QPoint from, QPoint by)
    {
        QWidget* w = c->Widget();
        const QPoint press = w->mapToGlobal(from);
        Press(c, from);
        MoveTo(c, w->mapFromGlobal(press + by / 2));
        MoveTo(c, w->mapFromGlobal(press + by));
        Release(c, w->mapFromGlobal(press + by));
    }
};

struct MoveSizeCase {
    const char* name;
    bool canMove, canSize, fixedLeft, fixedTop, fixedWidth, fixedHeight;
    QPoint at;
    ui::TCursor cursor;
    ui::TRect after;  // bounds after dragging by (30, 20)
};

void PrintTo(const MoveSizeCase& c, std::ostream* os) { *os << c.name; }

class SkPanelMoveSizeCases : public SkPanelMoveSize, public ::testing::WithParamInterface<MoveSizeCase> {};

TEST_P(SkPanelMoveSizeCases, HoverShowsTheCursorAndADragMovesOrSizes)
{
    const MoveSizeCase& c = GetParam();
    auto* p = Panel();
    p->SetCanMove(c.canMove);
    p->SetCanSize(c.canSize);
    p->SetFixedLeft(c.fixedLeft);
    p->SetFixedTop(c.fixedTop);
    p->SetFixedWidth(c.fixedWidth);
    p->SetFixedHeight(c.fixedHeight);
    Hover(p, c.at);
    EXPECT_EQ(ui::ShownCursor(*p), c.cursor);
    Drag(p, c.at, {30, 20});
    EXPECT_EQ(p->BoundsRect(), c.after);
    const bool acted = c.after != ui::Bounds(50, 50, 120, 80);
    EXPECT_EQ(log, acted ? std::vector<std::string>{"end"} : std::vector<std::string>{});
    EXPECT_EQ(p->FullHeight(), p->Height());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkPanelMoveSizeCases,
    ::testing::Values(
        MoveSizeCase{"Move", true, false, false, false, false, false, {40, 5}, ui::crArrow, ui::Bounds(80, 70, 120, 80)},
        MoveSizeCase{"MoveFixedLeft", true, false, true, false, false, false, {40, 5}, ui::crArrow, ui::Bounds(50, 70, 120, 80)},
        MoveSizeCase{"MoveFixedTop", true, false, false, true, false, false, {40, 5}, ui::crArrow, ui::Bounds(80, 50, 120, 80)},
        // The strip ends before the buttons and starts after the left edge (strictly inside).
        MoveSizeCase{"OnTheButtons", true, false, false, false, false, false, {100, 5}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        MoveSizeCase{"LeftEdge", true, false, false, false, false, false, {0, 5}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        MoveSizeCase{"CannotMove", false, false, false, false, false, false, {40, 5}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        MoveSizeCase{"BottomRight", false, true, false, false, false, false, {115, 75}, ui::crSizeNWSE, ui::Bounds(50, 50, 150, 100)},
        MoveSizeCase{"Bottom", false, true, false, false, false, false, {60, 77}, ui::crSizeNS, ui::Bounds(50, 50, 120, 100)},
        MoveSizeCase{"Right", false, true, false, false, false, false, {117, 40}, ui::crSizeWE, ui::Bounds(50, 50, 150, 80)},
        MoveSizeCase{"Inside", false, true, false, false, false, false, {114, 74}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        MoveSizeCase{"CannotSize", false, false, false, false, false, false, {117, 77}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        // FixedWidth: the right edge gives no size cursor, the corner is the bottom edge.
        MoveSizeCase{"FixedWidthRight", false, true, false, false, true, false, {117, 40}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        MoveSizeCase{"FixedWidthCorner", false, true, false, false, true, false, {117, 77}, ui::crSizeNS, ui::Bounds(50, 50, 120, 100)},
        MoveSizeCase{"FixedHeightBottom", false, true, false, false, false, true, {60, 77}, ui::crDefault, ui::Bounds(50, 50, 120, 80)},
        MoveSizeCase{"FixedHeightCorner", false, true, false, false, false, true, {117, 77}, ui::crSizeWE, ui::Bounds(50, 50, 150, 80)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkPanelMoveSize, SizingALeftCaptionPanelRecordsItsWidthAndACollapsedPanelDoesNotSize)
{
    auto* p = Panel(cpLeft);
    p->SetCanSize(true);
    Drag(p, {117, 77}, {-40, 10});
    EXPECT_EQ(p->BoundsRect(), ui::Bounds(50, 50, 80, 90));
    EXPECT_EQ(p->FullHeight(), 80);
    p->SetCollaps(true);
    Hover(p, {p->Width() - 1, p->Height() - 1});
    EXPECT_EQ(ui::ShownCursor(*p), ui::crDefault);
    EXPECT_EQ(p->FullHeight(), 80);
}

TEST_F(SkPanelMoveSize, SizingStopsShortOfNothingAndTheDragIsNoClick)
{
    auto* p = Panel();
    p->SetCanSize(true);
    p->SetCanMove(true);
    p->OnClick = Log("click");
    p->OnCaptionClick = Log("caption");
    p->OnMouseUp = LogMouse("up");
    Drag(p, {117, 77}, {-200, -200});
    EXPECT_EQ(p->Width(), 8);
    EXPECT_EQ(p->Height(), 8);
    p->SetBounds(50, 50, 120, 80);
    Drag(p, {40, 5}, {0, 0});  // a press on the strip without a move is the move's, not a click
    EXPECT_EQ(log, (std::vector<std::string>{"end", "end"}));
}

TEST_F(SkPanelMoveSize, MovingAndSizingRaiseThePanel)
{
    auto* below = Panel();
    below->SetCanMove(true);
    below->SetCanSize(true);
    auto* above = Make<TSkPanel>(60, 60, 40, 40);
    auto top = [&] { return form->Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(); };
    ASSERT_EQ(top(), above->Widget());
    Drag(below, {40, 5}, {1, 1});
    EXPECT_EQ(top(), below->Widget());
    above->BringToFront();
    Press(below, {60, 77});
    EXPECT_EQ(top(), below->Widget());
    Release(below, {60, 77});
}

TEST_F(SkPanelMoveSize, ALostReleaseEndsTheMoveAtTheNextMove)
{
    auto* p = Panel();
    p->SetCanMove(true);
    Press(p, {40, 5});
    Hover(p, {60, 5});  // the button is up again
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(p->Left(), 50);
}

// Disabled or hidden in the middle of a move, the panel ends it there and then.
TEST_F(SkPanelMoveSize, DisablingOrHidingEndsTheMove)
{
    auto* p = Panel();
    p->SetCanMove(true);
    const struct {
        const char* what;
        std::function<void(bool)> set;  // false: the move's end
    } ends[] = {
        {"disabled", [p](bool on) { p->SetEnabled(on); }},
        {"window disabled", [this](bool on) { form->SetEnabled(on); }},
        {"hidden", [p](bool on) { p->SetVisible(on); }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        log.clear();
        const int left = p->Left();
        Press(p, {40, 5});
        MoveTo(p, {50, 5});
        e.set(false);
        EXPECT_EQ(log, (std::vector<std::string>{"end"}));
        e.set(true);
        Release(p, {50, 5});
        Hover(p, {40, 5});
        EXPECT_EQ(log, (std::vector<std::string>{"end"}));
        EXPECT_EQ(p->Left(), left + 10);
    }
}

TEST_F(SkPanelMoveSize, ALinkInTheCaptionIsTheLinksNotTheMoves)
{
    auto* p = Panel();
    p->SetCanMove(true);
    p->Caption().SetText("<A href=\"go\">a long link text</A>");
    p->OnAnchorClick = [&](ui::TObject*, const std::string& href) { log.push_back(href); };
    Hover(p, {8, 8});
    EXPECT_EQ(ui::ShownCursor(*p), ui::crHandPoint);
    Drag(p, {8, 8}, {30, 20});
    EXPECT_EQ(p->Left(), 50);
    EXPECT_EQ(log, (std::vector<std::string>{"go"}));
}

TEST_F(SkPanelMoveSize, HotButtonsTakeTheirHoverColours)
{
    auto* p = Panel();
    p->SetBounds(50, 50, 100, 60);
    p->Caption().SetColor(ui::clNavy);
    p->Caption().SetCloseButtonHoverColor(ui::clRed);
    const QPoint close(93, 7), minMax(81, 7);  // on the X's stroke and the triangle
    Hover(p, close);
    EXPECT_EQ(PixelAt(p, close.x(), close.y()), ui::clRed);
    Hover(p, minMax);  // without a hover colour the min/max button stays as it is
    EXPECT_EQ(PixelAt(p, close.x(), close.y()), ui::clWhite);
    EXPECT_EQ(PixelAt(p, minMax.x(), minMax.y()), ui::clWhite);
    p->Caption().SetMinMaxButtonHoverColor(ui::clLime);
    Hover(p, close);
    Hover(p, minMax);
    EXPECT_EQ(PixelAt(p, minMax.x(), minMax.y()), ui::clLime);
    test::MoveOut(p);
    EXPECT_EQ(PixelAt(p, minMax.x(), minMax.y()), ui::clWhite);
}

} // namespace
