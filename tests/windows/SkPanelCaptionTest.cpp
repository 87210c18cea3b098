// The styled panel's caption bar: its buttons in the four layouts, collapsing in virtual time,
// and the clicks on its buttons and bar.
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Timer.h"
#include "tests/controls/FrControlFixture.h"

namespace {

using namespace SkPanel;

class SkPanelCaption : public FrControlFixture {
protected:
    TSkPanel* Panel(TCaptionPosition position = cpTop, TCaptionButtonPosition buttons = cbpRight)
    {
        auto* p = Make<TSkPanel>(10, 10, 100, 60);
        p->SetName("Styled");
        p->SetBevelOuter(ui::bvNone);
        p->Caption().SetVisible(true);
        p->Caption().SetColor(ui::clNavy);
        p->Caption().SetPosition(position);
        p->Caption().SetButtonPosition(buttons);
        p->Caption().SetCloseButton(true);
        p->Caption().SetMinMaxButton(true);
        return p;
    }
    void Events(TSkPanel* p)
    {
        p->OnMinimize = Log("minimize");
        p->OnMaximize = Log("maximize");
        p->OnEndCollapsExpand = Log("end");
        p->OnClose = Log("close");
        p->OnCaptionClick = Log("caption");
        p->OnCaptionDBlClick = Log("double");
    }
};

TEST_F(SkPanelCaption, LineButtonsInTheFourLayouts)
{
    struct Case {
        TCaptionPosition position;
        TCaptionButtonPosition buttons;
        ui::TPoint x, triangle, collapsedTriangle;
    } cases[] = {
        // Close X from (r - 10, t + 4) to (r - 4, t + 10); then r -= 12 and the triangle.
        {cpTop, cbpRight, {93, 7}, {81, 7}, {81, 6}},
        {cpTop, cbpLeft, {7, 7}, {19, 7}, {19, 6}},
        {cpLeft, cbpRight, {7, 7}, {7, 19}, {6, 19}},
        {cpLeft, cbpLeft, {7, 53}, {7, 41}, {6, 41}},
    };
    for (const Case& c : cases) {
        auto* p = Panel(c.position, c.buttons);
        p->Caption().SetCloseColor(ui::clNavy);
        EXPECT_EQ(PixelAt(p, c.x.X, c.x.Y), ui::clWhite) << c.position << c.buttons;
        EXPECT_EQ(PixelAt(p, c.triangle.X, c.triangle.Y), ui::clWhite) << c.position << c.buttons;
        EXPECT_EQ(PixelAt(p, 50, 2), c.position == cpTop ? ui::clNavy : ui::ColorToRGB(ui::clBtnFace));
        p->SetCollaps(true);
        ASSERT_TRUE(p->Collaps());
        EXPECT_EQ(PixelAt(p, c.collapsedTriangle.X, c.collapsedTriangle.Y), ui::clWhite) << c.position << c.buttons;
        delete p;
    }
}

TEST_F(SkPanelCaption, GlyphButtons)
{
    auto* p = Panel();
    ui::TBitmap glyph(8, 8);
    glyph.Canvas().Brush().SetColor(ui::clRed);
    glyph.Canvas().FillRect(ui::Rect(0, 0, 8, 8));
    glyph.Canvas().SetPixel(0, 7, ui::clLime);  // the transparent colour
    p->Caption().SetCloseMinGlyph(glyph);
    p->Caption().SetCloseMaxGlyph(glyph);
    p->Caption().SetMinGlyph(glyph);
    EXPECT_EQ(PixelAt(p, 95, 5), ui::clRed);  // close at (r - 8, t + 2)
    EXPECT_EQ(PixelAt(p, 87, 5), ui::clRed);  // min/max at (r - 16, t + 2)
    EXPECT_EQ(PixelAt(p, 92, 9), ui::clNavy);  // the transparent corner
}

struct CollapseCase {
    const char* name;
    TCaptionPosition position;
    int steps;
    ui::TColor collapsColor;
    bool statusBar, borderShadow;
    int finalSize;
    ui::TColor during, after;
};

class SkPanelCollapse : public SkPanelCaption, public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(SkPanelCollapse, ShrinksToItsCaptionHidingItsChildrenAndGrowsBack)
{
    const CollapseCase& c = GetParam();
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* p = Panel(c.position);
    p->SetBounds(10, 10, 100, 100);
    p->SetColor(ui::clWhite);
    p->SetCollapsSteps(c.steps);
    p->SetCollapsColor(c.collapsColor);
    p->StatusBar().SetVisible(c.statusBar);
    if (c.borderShadow) {
        p->SetBorderShadow(true);
        p->SetBorderWidth(2);
    }
    auto* shown = new ui::TPanel(form.get());
    shown->SetParent(p);
    auto* hidden = new ui::TPanel(form.get());
    hidden->SetParent(p);
    hidden->SetVisible(false);
    Events(p);
    p->SetCollaps(true);
    EXPECT_EQ(p->Color(), c.during);
    EXPECT_FALSE(shown->Visible());
    clock.Advance(20 * c.steps);
    auto size = [&] { return c.position == cpTop ? p->Height() : p->Width(); };
    EXPECT_EQ(size(), c.finalSize);
    EXPECT_EQ(p->Color(), c.after);
    EXPECT_EQ(log, (std::vector<std::string>{"minimize", "end"}));
    log.clear();
    p->SetCollaps(true);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    log.clear();
    p->SetCollaps(false);
    clock.Advance(20 * c.steps);
    EXPECT_EQ(size(), 100);
    EXPECT_EQ(p->Color(), c.collapsColor == ui::clNone ? ui::clWhite : (c.steps ? ui::clWhite : c.after));
    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"maximize", "end"}));
    ui::UseQtTimers();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkPanelCollapse,
    ::testing::Values(
        CollapseCase{"AtOnce", cpTop, 0, ui::clRed, false, false, 18, ui::clWhite, ui::clWhite},
        CollapseCase{"ThreeSteps", cpTop, 3, ui::clRed, false, false, 18, ui::clRed, ui::clRed},
        CollapseCase{"NoColour", cpTop, 3, ui::clNone, false, false, 18, ui::clWhite, ui::clWhite},
        CollapseCase{"StatusBar", cpTop, 3, ui::clRed, true, false, 36, ui::clRed, ui::clRed},
        CollapseCase{"LeftCaption", cpLeft, 3, ui::clRed, true, false, 38, ui::clRed, ui::clRed},
        CollapseCase{"BorderShadow", cpTop, 0, ui::clRed, true, true, 40, ui::clWhite, ui::clWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkPanelCaption, WritesDuringTheAnimationOnlyTellAndDestroyingStopsIt)
{
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* p = Panel();
    p->SetBounds(10, 10, 100, 100);
    p->SetCollapsSteps(3);
    Events(p);
    p->SetCollaps(true);
    clock.Advance(20);
    p->SetCollaps(false);
    p->SetCollaps(true);
    EXPECT_EQ(log, (std::vector<std::string>{"minimize", "maximize"}));
    clock.Advance(40);
    EXPECT_EQ(p->Height(), 18);
    p->SetCollaps(false);
    clock.Advance(20);
    delete p;
    clock.Advance(100);
    ui::UseQtTimers();
}

TEST_F(SkPanelCaption, ButtonsAndTheCaptionBarAnswerClicks)
{
    auto* p = Panel();
    Events(p);
    ClickAt(p, {50, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"caption"}));
    log.clear();
    ClickAt(p, {80, 8});  // the min/max square (r - 2 - 24 .. r - 2 - 12)
    EXPECT_TRUE(p->Collaps());
    EXPECT_EQ(log, (std::vector<std::string>{"minimize", "end", "caption"}));
    p->SetCollaps(false);
    log.clear();
    p->Caption().SetMinMaxCaption(true);
    ClickAt(p, {50, 10});
    EXPECT_TRUE(p->Collaps());
    ClickAt(p, {80, 8});  // toggles once, not twice
    EXPECT_FALSE(p->Collaps());
    log.clear();
    Mouse(p, QEvent::MouseButtonPress, {40, 5}, Qt::LeftButton);
    Mouse(p, QEvent::MouseButtonDblClick, {40, 5}, Qt::LeftButton);
    Release(p, {40, 5});
    EXPECT_NE(std::find(log.begin(), log.end(), "double"), log.end());
    log.clear();
    ClickAt(p, {93, 7});  // close
    EXPECT_FALSE(p->Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
}

TEST_F(SkPanelCaption, FreeOnCloseDestroysThePanelAfterItsClick)
{
    auto* p = Panel();
    p->SetFreeOnClose(true);
    Events(p);
    ClickAt(p, {93, 7});
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    ASSERT_EQ(form->FindComponent("Styled"), p);
    QApplication::processEvents();
    EXPECT_EQ(form->FindComponent("Styled"), nullptr);
}

} // namespace
