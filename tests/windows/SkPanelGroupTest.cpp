// The panel group: its layout of the styled panels inside it in rows and columns or side by side,
// its scroll bar, the wheel, and the panels that collapse or close inside it.
#include <functional>

#include "controls/skinned/SkPanelGroup.h"
#include "platform/ui/Component.h"
#include "tests/controls/FrControlFixture.h"

namespace {

using namespace SkPanel;

// Base of the group tests. Positions are checked in the order the panels were created, not the
// order they are shown in, so a changed order appears as changed numbers.
class SkPanelGroupTest : public FrControlFixture {
protected:
    // Without a bevel the sums in the tests need just the group's size, the gaps of 8 and the 16
    // of the scroll bar.
    TSkPanelGroup* Group(int width = 200, int height = 150)
    {
        auto* g = Make<TSkPanelGroup>(0, 0, width, height);
        g->SetBevelOuter(ui::bvNone);
        return g;
    }
    // Panels of the given heights, in this order (their tops before the group arranges them).
    std::vector<TSkPanel*> Panels(TSkPanelGroup* group, std::vector<int> heights)
    {
        // The form owns the panels while the group is their parent. Their tops of 0, 10, 20 and so
        // on differ, which gives the group a definite order to sort by.
        std::vector<TSkPanel*> panels;
        for (size_t i = 0; i < heights.size(); ++i) {
            auto* p = new TSkPanel(form.get());
            p->SetParent(group);
            p->SetBounds(int(i) * 10, int(i) * 10, 60, heights[i]);
            panels.push_back(p);
        }
        return panels;
    }
    static std::vector<int> Tops(const std::vector<TSkPanel*>& panels)
    {
        std::vector<int> tops;
        for (TSkPanel* p : panels)
            tops.push_back(p->Top());
        return tops;
    }
    static std::vector<int> Lefts(const std::vector<TSkPanel*>& panels)
    {
        std::vector<int> lefts;
        for (TSkPanel* p : panels)
            lefts.push_back(p->Left());
        return lefts;
    }
};

TEST_F(SkPanelGroupTest, StacksThePanelsAndShowsTheBarWhenTheyDoNotFit)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    g->ArrangeControls();
    // A gap of 8 comes before each panel: 8, then 8 + 50 + 8 = 66, then 66 + 80 + 8 = 154.
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 66, 154}));
    EXPECT_EQ(Lefts(p), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(p[0]->Width(), 184);
    // Arranging alone doesn't show the bar, even when the panels overflow; UpdateScrollBar decides
    // that.
    EXPECT_FALSE(g->ScrollBar().Visible());
    g->UpdateScrollBar();
    ui::TScrollBar& bar = g->ScrollBar();
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Kind(), ui::sbVertical);
    EXPECT_EQ(bar.PageSize(), 150);
    EXPECT_EQ(bar.LargeChange(), 50);
    // The whole content with its last gap: 154 + 60 + 8 = 222, more than the 150 in view.
    EXPECT_EQ(bar.Max(), 222);
    EXPECT_EQ(bar.Width(), 16);
    EXPECT_EQ(bar.Left(), 184);
    g->ArrangeControls();
    // The panels give up the bar's room only at the next arrangement: 200 - 16 - 2 x 8 = 168.
    EXPECT_EQ(p[2]->Width(), 168);
}

TEST_F(SkPanelGroupTest, LoadingEndsArrangedWithTheBar)
{
    TSkPanelGroup* g;
    std::vector<TSkPanel*> p;
    {
        ui::TLoadingScope loading;
        g = Group();
        p = Panels(g, {50, 80, 60});
        // The group arranges itself here, with no call from the test, and the width of 168 shows
        // that the bar was already allowed for.
        loading.Finish();
    }
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 66, 154}));
    EXPECT_EQ(p[1]->Width(), 168);
    EXPECT_TRUE(g->ScrollBar().Visible());
}

TEST_F(SkPanelGroupTest, OrderFollowsTheTopsAndHiddenPanelsTakeNoRoom)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    p[0]->SetTop(100);  // now the last
    p[1]->SetVisible(false);
    g->ArrangeControls();
    // By their tops the order is now the second, third and first panel. The hidden one gets the
    // position 8 but adds no height, so the third also starts at 8 and the first at 8 + 60 + 8 =
    // 76.
    EXPECT_EQ(Tops(p), (std::vector<int>{76, 8, 8}));
    g->UpdateScrollBar();
    EXPECT_FALSE(g->ScrollBar().Visible());  // 8 + 68 + 58 = 134
    // Fewer than one column is raised to one.
    g->SetColumns(0);
    EXPECT_EQ(g->Columns(), 1);
    // The group's caption bar comes first.
    g->Caption().SetVisible(true);
    g->ArrangeControls();
    // The caption bar's 20 pixels move everything down: 8 + 20 = 28, then 28 + 68 = 96.
    EXPECT_EQ(Tops(p), (std::vector<int>{96, 28, 28}));
}

TEST_F(SkPanelGroupTest, ColumnsFillRowsAsHighAsTheirTallestPanel)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60, 30, 20});
    g->SetColumns(2);
    // Rows 80, 60 and 20 high: 8 + 88 + 68 + 28 = 192 > 150, so the bar takes 16 of the width.
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 8, 96, 96, 164}));
    // The second column starts at 8 + (184 - 8) / 2 = 96 beside the bar, and at 8 + (200 - 8) / 2
    // = 104 once the bar is gone.
    EXPECT_EQ(Lefts(p), (std::vector<int>{8, 96, 8, 96, 8}));
    EXPECT_EQ(p[1]->Width(), 84);
    EXPECT_EQ(g->ScrollBar().Max(), 192);
    p[4]->SetVisible(false);
    p[2]->SetVisible(false);
    g->UpdateScrollBar();
    EXPECT_FALSE(g->ScrollBar().Visible());  // 8 + 88 + 38 = 134
    g->ArrangeControls();
    // A hidden panel keeps its cell but adds no height: the fourth panel stays in the right column
    // beside the hidden third, and their row is 30 high, so the fifth is put at 96 + 38 = 134.
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 8, 96, 96, 134}));
    EXPECT_EQ(Lefts(p), (std::vector<int>{8, 104, 8, 104, 8}));
}

TEST_F(SkPanelGroupTest, HorizontalGroupsLineThePanelsUpSideBySide)
{
    auto* g = Group();
    std::vector<TSkPanel*> p = Panels(g, {40, 40, 40});
    p[0]->SetWidth(50);
    p[1]->SetWidth(80);
    // Changing the style arranges the group and updates the bar by itself.
    g->SetGroupStyle(gsHorizontal);
    // 8 + 58 + 88 + 68 = 222 > 200.
    ui::TScrollBar& bar = g->ScrollBar();
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Kind(), ui::sbHorizontal);
    EXPECT_EQ(bar.Height(), 16);
    EXPECT_EQ(bar.Top(), 134);
    EXPECT_EQ(bar.PageSize(), 200);
    // A third of the page, rounded down: 200 / 3 = 66.
    EXPECT_EQ(bar.LargeChange(), 66);
    EXPECT_EQ(Lefts(p), (std::vector<int>{8, 66, 154}));
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 8, 8}));
    // The panels fill the height left above the bar: 150 - 16 - 2 x 8 = 118.
    EXPECT_EQ(p[2]->Height(), 118);
}

TEST_F(SkPanelGroupTest, TheWheelScrollsByFourAndThePanelsFollowAtOnce)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    g->UpdateScrollBar();
    g->ArrangeControls();
    // The wheel turns over a panel, not the group, and must still scroll the group.
    Wheel(p[1], -120);
    EXPECT_EQ(g->ScrollBar().Position(), 4);
    EXPECT_EQ(Tops(p), (std::vector<int>{4, 62, 150}));
    Wheel(g, 120);
    // The second turn finds the position at 0 already and must not take it below.
    Wheel(g, 120);
    EXPECT_EQ(g->ScrollBar().Position(), 0);
    // Thirty turns of 4 would reach 120, well past the end at 222 - 150 = 72.
    for (int i = 0; i < 30; ++i)
        Wheel(g, -120);
    EXPECT_EQ(g->ScrollBar().Position(), 72);  // Max - PageSize
    EXPECT_EQ(Tops(p), (std::vector<int>{-64, -6, 82}));
}

TEST_F(SkPanelGroupTest, ScrollingByTheBarStopsAtTheLastPage)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    g->UpdateScrollBar();
    g->ArrangeControls();
    ui::TScrollBar* bar = &g->ScrollBar();
    ClickAt(bar, {8, 120});  // the track below the thumb
    // A click on the track moves by LargeChange, here 50, and the tops go down by as much.
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(Tops(p), (std::vector<int>{-42, 16, 104}));
    for (int i = 0; i < 12; ++i)
        ClickAt(bar, {8, 145});  // the arrow
    // Enough arrow clicks to cover the 22 left; the position stops where the last page begins, not
    // at Max.
    EXPECT_EQ(bar->Position(), 72);
    EXPECT_EQ(Tops(p), (std::vector<int>{-64, -6, 82}));
}

TEST_F(SkPanelGroupTest, PanelsThatCollapseOrCloseHaveTheGroupArrangeAgain)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    for (TSkPanel* panel : p) {
        panel->Caption().SetVisible(true);
        panel->Caption().SetMinMaxButton(true);
        panel->Caption().SetCloseButton(true);
    }
    g->UpdateScrollBar();
    g->ArrangeControls();
    // The button's square ends 14 from the panel's right edge and starts 26 from it, so 22 hits it
    // at any panel width.
    ClickAt(p[1], {p[1]->Width() - 22, 8});  // min/max, beside the close button
    EXPECT_TRUE(p[1]->Collaps());
    EXPECT_EQ(p[1]->Height(), 18);
    // The collapsed panel is 18 high, so the third moves up to 66 + 18 + 8 = 92.
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 66, 92}));
    EXPECT_TRUE(g->ScrollBar().Visible());  // 8 + 58 + 26 + 68 = 160
    ClickAt(p[0], {p[0]->Width() - 8, 8});  // close
    EXPECT_FALSE(p[0]->Visible());
    EXPECT_FALSE(g->ScrollBar().Visible());
    // The closed panel takes no room: the second starts at 8 and the third at 8 + 18 + 8 = 34. The
    // content of 102 now fits, so the bar goes and the panels are 184 wide again.
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 8, 34}));
    EXPECT_EQ(p[2]->Width(), 184);
}

TEST_F(SkPanelGroupTest, PanelsSizedOrMovedByTheMouseHaveTheGroupArrangeAgain)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80});
    p[0]->SetCanSize(true);
    g->ArrangeControls();
    const QPoint edge(20, 48);  // the lower edge
    // Kept in screen coordinates, because the panel's own may shift while it is sized; each event
    // is mapped back from here.
    const QPoint press = p[0]->Widget()->mapToGlobal(edge);
    Press(p[0], edge);
    MoveTo(p[0], p[0]->Widget()->mapFromGlobal(press + QPoint(0, 30)));
    Release(p[0], p[0]->Widget()->mapFromGlobal(press + QPoint(0, 30)));
    EXPECT_EQ(p[0]->Height(), 80);
    // The panel is now 80 high, so the next starts at 8 + 80 + 8 = 96 without a call to
    // ArrangeControls.
    EXPECT_EQ(Tops(p), (std::vector<int>{8, 96}));
}

TEST_F(SkPanelGroupTest, APanelMovedByItsCaptionTakesItsPlaceInTheOrderAtTheRelease)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    g->ArrangeControls();
    p[0]->Caption().SetVisible(true);
    p[0]->SetCanMove(true);
    const QPoint press = p[0]->Widget()->mapToGlobal(QPoint(5, 5));
    Press(p[0], {5, 5});
    MoveTo(p[0], {5, 105});
    EXPECT_EQ(p[0]->Top(), 108);  // where the mouse takes it, until the release
    // The panel has moved by 100 since the press, so the point is mapped from the screen again;
    // the old local one would drag it further.
    Release(p[0], p[0]->Widget()->mapFromGlobal(press + QPoint(0, 100)));
    // At the release the tops are 108, 66 and 154, which puts the dragged panel second: 8, then 8
    // + 88 = 96, then 96 + 58 = 154.
    EXPECT_EQ(Tops(p), (std::vector<int>{96, 8, 154}));
}

TEST_F(SkPanelGroupTest, SmoothScrollingPaintsTheShownPanelsBeforeTheArrangementEnds)
{
    auto* g = Group();
    const std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    p[2]->SetVisible(false);
    std::vector<int> paints(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        p[i]->OnPaint = [&paints, i](ui::TObject*, ui::TCanvas&, ui::TRect) { ++paints[i]; };
    // Lets the first paints happen before the counting starts.
    QApplication::processEvents();
    paints.assign(p.size(), 0);
    g->ArrangeControls();
    EXPECT_EQ(paints, (std::vector<int>{0, 0, 0}));  // later, from the event loop
    // Uses up the paints still waiting from the plain arrangement, so they can't be taken for
    // those of the smooth one.
    QApplication::processEvents();
    g->SetScrollSmooth(true);
    paints.assign(p.size(), 0);
    g->ArrangeControls();
    // At least one, since arranging may paint a panel more than once; the hidden one must stay at
    // none.
    EXPECT_GE(paints[0], 1);
    EXPECT_GE(paints[1], 1);
    EXPECT_EQ(paints[2], 0);
}

TEST_F(SkPanelGroupTest, WithSmoothScrollingThePanelsStillPaintAfterEveryCallOfTheGroup)
{
    // The calls that lay the group out or redo its bar. If one of them held back the panels'
    // painting and didn't release it, later changes would no longer show.
    struct Case {
        const char* call;
        std::function<void(TSkPanelGroup*)> run;
    } cases[] = {
        {"SetColumns", [](TSkPanelGroup* g) { g->SetColumns(2); }},
        {"UpdateScrollBar", [](TSkPanelGroup* g) { g->UpdateScrollBar(); }},
        {"StateChanged", [](TSkPanelGroup* g) { g->StateChanged(); }},
        {"AlignControls", [](TSkPanelGroup* g) { g->Realign(); }},
        {"SetBounds", [](TSkPanelGroup* g) { g->SetBounds(0, 0, 220, 140); }},
    };
    for (const Case& c : cases) {
        auto* g = Group();
        g->SetScrollSmooth(true);
        // The stack needs 8 + 38 + 48 + 38 = 132, which fits even the height of 140 in the last
        // case, so no panel misses its paint by lying outside.
        const std::vector<TSkPanel*> p = Panels(g, {30, 40, 30});  // all inside the group
        std::vector<int> paints(p.size());
        for (size_t i = 0; i < p.size(); ++i)
            p[i]->OnPaint = [&paints, i](ui::TObject*, ui::TCanvas&, ui::TRect) { ++paints[i]; };
        c.run(g);
        QApplication::processEvents();
        paints.assign(p.size(), 0);
        for (TSkPanel* panel : p)
            panel->SetColor(ui::clRed);  // a change to show
        QApplication::processEvents();
        // Exactly one paint for the one change of colour.
        EXPECT_EQ(paints, (std::vector<int>{1, 1, 1})) << c.call;
        // The handlers write to this round's counters, so the group and its panels must go before
        // those do.
        delete g;
    }
}

TEST_F(SkPanelGroupTest, DestroyingTheGroupOrAPanelLeavesNothingBehind)
{
    auto* g = Group();
    std::vector<TSkPanel*> p = Panels(g, {50, 80, 60});
    g->UpdateScrollBar();
    delete p[1];
    g->ArrangeControls();
    // The gap closes to 8 + 50 + 8 = 66. Just this panel is read, as p[1] now dangles.
    EXPECT_EQ(p[2]->Top(), 66);
    const int before = form->ComponentCount();
    delete g;  // its panels go with their parent and leave their owner
    // The three are the group and its two remaining panels.
    EXPECT_EQ(form->ComponentCount(), before - 3);
}

} // namespace
