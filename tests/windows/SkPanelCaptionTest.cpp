// The styled panel's caption bar: its buttons in the four layouts, collapsing in virtual time,
// and the clicks on its buttons and bar.
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Themes.h"
#include "platform/ui/Timer.h"
#include "tests/controls/FrControlFixture.h"

namespace {

using namespace SkPanel;

// Logs StateChanged and, once given a log, every change of size.
class LoggingPanel : public TSkPanel {
public:
    using TSkPanel::TSkPanel;
    // Only writes the word; the base method isn't called from here, so the log shows when the
    // panel announces a state change, relative to its size changes.
    void StateChanged() override
    {
        if (log)
            log->push_back("state");
    }
    // A move that keeps the size isn't logged. The comparison must come before the base call,
    // because afterwards Width() and Height() would already hold the new values.
    void SetBounds(int left, int top, int width, int height) override
    {
        if (log && (width != Width() || height != Height()))
            log->push_back("size");
        TSkPanel::SetBounds(left, top, width, height);
    }
    // Not owned: it points at the fixture's log. While it is null the overrides record nothing, so
    // a test can size and set up the panel first and attach the log just before the part it
    // checks.
    std::vector<std::string>* log = nullptr;
};

// Base of the caption tests: Panel() builds a small panel with both caption buttons and Events()
// turns its events into words in the fixture's log, so that a test can compare a whole sequence at
// once.
class SkPanelCaption : public FrControlFixture {
protected:
    // The panel is 100 x 60, and the coordinates in the tests follow from that size: a left
    // caption has its buttons at y = 0 or y = 60, a top caption at x = 0 or x = 100. T lets the
    // collapse tests build a LoggingPanel with the same setup.
    template <class T = TSkPanel>
    T* Panel(TCaptionPosition position = cpTop, TCaptionButtonPosition buttons = cbpRight)
    {
        auto* p = Make<T>(10, 10, 100, 60);
        // The tests that free the panel look it up by this name, since their pointer may no longer
        // be used by then.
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
    // Called after the setup, or after a collapse that shall not count, so that the log holds just
    // what the test provokes.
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
    // The points are the middles of the drawn marks. With r = 100 and t = 0 the X is centred at
    // (93, 7) and the triangle 12 further in, at 81. The other layouts mirror this: from the left
    // 7 and 19, from the bottom of a left caption 60 - 7 = 53 and 41. Collapsed, the triangle is
    // probed one pixel nearer the edge.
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
        // x = 50 lies in the bar when the caption is at the top, but to the right of it when it is
        // at the left; there the panel's own face colour must show.
        EXPECT_EQ(PixelAt(p, 50, 2), c.position == cpTop ? ui::clNavy : ui::ColorToRGB(ui::clBtnFace));
        p->SetCollaps(true);
        ASSERT_TRUE(p->Collaps());
        EXPECT_EQ(PixelAt(p, c.collapsedTriangle.X, c.collapsedTriangle.Y), ui::clWhite) << c.position << c.buttons;
        delete p;
    }
}

TEST_F(SkPanelCaption, GlyphButtonsInTheFourLayouts)
{
    // 8 x 8 glyphs, one colour each, their bottom-left pixel the transparent colour.
    ui::TBitmap closeMax(8, 8), closeMin(8, 8), min(8, 8), max(8, 8);
    // Row 7 is the bottom one, so (0, 7) is the corner that decides the transparent colour; it
    // must be set after the fill, which would paint over it.
    auto fill = [](ui::TBitmap& g, ui::TColor color) {
        g.Canvas().Brush().SetColor(color);
        g.Canvas().FillRect(ui::Rect(0, 0, 8, 8));
        g.Canvas().SetPixel(0, 7, ui::clFuchsia);
    };
    fill(closeMax, ui::clRed);
    fill(closeMin, ui::clYellow);
    fill(min, ui::clBlue);
    fill(max, ui::clLime);
    // Glyphs sit edge to edge: from the right 100 - 8 = 92, then 92 - 8 = 84; from the bottom of a
    // left caption 60 - 8 = 52, then 44. The transparent corner is 7 below the close glyph's top,
    // such as 2 + 7 = 9.
    struct Case {
        TCaptionPosition position;
        TCaptionButtonPosition buttons;
        ui::TPoint close, minMax, transparent;  // glyphs' top-left corners, the close glyph's corner
    } cases[] = {
        {cpTop, cbpRight, {92, 2}, {84, 2}, {92, 9}},
        {cpTop, cbpLeft, {0, 2}, {8, 2}, {0, 9}},
        {cpLeft, cbpRight, {2, 0}, {2, 8}, {2, 7}},
        {cpLeft, cbpLeft, {2, 52}, {2, 44}, {2, 59}},
    };
    for (const Case& c : cases) {
        auto* p = Panel(c.position, c.buttons);
        p->Caption().SetCloseMaxGlyph(closeMax);
        p->Caption().SetCloseMinGlyph(closeMin);
        p->Caption().SetMinGlyph(min);
        p->Caption().SetMaxGlyph(max);
        p->Caption().SetCloseColor(ui::clNavy);
        // An offset of 3 lands well inside the glyph, away from its transparent corner.
        EXPECT_EQ(PixelAt(p, c.close.X + 3, c.close.Y + 3), ui::clRed) << c.position << c.buttons;
        EXPECT_EQ(PixelAt(p, c.minMax.X + 3, c.minMax.Y + 3), ui::clBlue) << c.position << c.buttons;
        EXPECT_EQ(PixelAt(p, c.transparent.X, c.transparent.Y), ui::clNavy) << c.position << c.buttons;
        // Collapsing swaps both glyphs: the close button goes from its Max to its Min glyph, while
        // the other button goes from the Min glyph, which offers to minimize, to the Max glyph.
        p->SetCollaps(true);
        EXPECT_EQ(PixelAt(p, c.close.X + 3, c.close.Y + 3), ui::clYellow) << c.position << c.buttons;
        EXPECT_EQ(PixelAt(p, c.minMax.X + 3, c.minMax.Y + 3), ui::clLime) << c.position << c.buttons;
        delete p;
    }
}

// A theme service with visual styles on that records the parts it is asked to draw.
class RecordingThemes : public ui::ThemeService {
public:
    struct Drawn {
        int part;
        ui::TRect r;
    };
    // Keeps a reference, so the vector must outlive the installed service.
    explicit RecordingThemes(std::vector<Drawn>& drawn) : drawn_(drawn) {}
    // Makes the panel take its themed drawing path whatever the desktop's own settings are.
    bool ThemesEnabled() const override { return true; }
    // Checks what is the same for the caption and its buttons, window class and state 1, and
    // leaves parts and rectangles to the test. Nothing is painted.
    void DrawElement(ui::TCanvas&, const ui::TThemedElement& e, const ui::TRect& r) override
    {
        EXPECT_EQ(e.Class, ui::tcWindow);
        EXPECT_EQ(e.State, 1);
        drawn_.push_back({e.Part, r});
    }

private:
    std::vector<Drawn>& drawn_;
};

TEST_F(SkPanelCaption, ThemedCaptionAndButtonsComeFromTheThemeService)
{
    // The drawn buttons are 14 pixels wide, but the mouse squares are 16. In the first row the
    // close square spans 98 - 16 = 82 to 98, so x = 83 must close the panel although it falls
    // within the drawn min/max rectangle, 70 to 84.
    struct Case {
        TCaptionPosition position;
        TCaptionButtonPosition buttons;
        ui::TRect close, minMax;
        QPoint closeClick;  // inside the 16-pixel square of a themed button, outside a 12-pixel one
    } cases[] = {
        {cpTop, cbpRight, ui::Rect(84, 4, 98, 18), ui::Rect(70, 4, 84, 18), {83, 16}},
        {cpTop, cbpLeft, ui::Rect(2, 4, 16, 18), ui::Rect(16, 4, 30, 18), {16, 16}},
        {cpLeft, cbpRight, ui::Rect(4, 2, 18, 16), ui::Rect(4, 16, 18, 30), {16, 16}},
        {cpLeft, cbpLeft, ui::Rect(4, 44, 18, 58), ui::Rect(4, 30, 18, 44), {16, 43}},
    };
    for (const Case& c : cases) {
        std::vector<RecordingThemes::Drawn> drawn;
        ui::InstallThemes(std::make_unique<RecordingThemes>(drawn));
        auto* p = Panel(c.position, c.buttons);
        p->Caption().SetShadeType(stXPCaption);
        // grab() paints at once, without waiting for the event loop, so this records the expanded
        // look and the second grab the collapsed one.
        p->Widget()->grab();
        p->SetCollaps(true);
        p->Widget()->grab();
        Events(p);
        ClickAt(p, c.closeClick);
        // Takes the service away before the drawn vector goes out of scope, and before the
        // assertion below, which could leave the test early and keep it installed.
        ui::InstallThemes(nullptr);
        // Two paints of three parts. The assertion also guards the indexing that follows.
        ASSERT_EQ(drawn.size(), 6u);
        // The bar is Caption.Height - 2 x BevelWidth deep, grown by 1 for the theme's caption.
        const ui::TRect bar = c.position == cpTop ? ui::Rect(-1, -1, 101, 19) : ui::Rect(-1, -1, 19, 61);
        // Drawing order is bar, close button, min/max button; the last one alone differs between
        // the expanded and the collapsed paint.
        const int parts[] = {ui::WP_CAPTION, ui::WP_CLOSEBUTTON, ui::WP_MINBUTTON,
                             ui::WP_CAPTION, ui::WP_CLOSEBUTTON, ui::WP_MAXBUTTON};
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(drawn[i].part, parts[i]) << c.position << c.buttons << i;
        EXPECT_EQ(drawn[0].r, bar) << c.position << c.buttons;
        EXPECT_EQ(drawn[1].r, c.close) << c.position << c.buttons;
        EXPECT_EQ(drawn[2].r, c.minMax) << c.position << c.buttons;
        EXPECT_EQ(log, (std::vector<std::string>{"close"})) << c.position << c.buttons;
        log.clear();
        delete p;
    }
}

TEST_F(SkPanelCaption, ButtonAndCaptionAreasInTheFourLayouts)
{
    // Without glyphs or themes the mouse squares are 12 pixels, starting 2 from the edge: close
    // from 86 to 98 with its middle at 92, min/max from 74 to 86 with its middle at 80.
    struct Case {
        TCaptionPosition position;
        TCaptionButtonPosition buttons;
        QPoint close, minMax, caption;
    } cases[] = {
        {cpTop, cbpRight, {92, 8}, {80, 8}, {40, 10}},
        {cpTop, cbpLeft, {8, 8}, {20, 8}, {40, 10}},
        {cpLeft, cbpRight, {8, 8}, {8, 20}, {10, 40}},
        {cpLeft, cbpLeft, {8, 52}, {8, 40}, {10, 20}},
    };
    for (const Case& c : cases) {
        auto* p = Panel(c.position, c.buttons);
        Events(p);
        ClickAt(p, c.minMax);
        EXPECT_TRUE(p->Collaps()) << c.position << c.buttons;
        p->SetCollaps(false);
        ClickAt(p, c.caption);
        // No release comes between the press and the double click, so the pair adds a single
        // "caption" after its "double".
        Mouse(p, QEvent::MouseButtonPress, c.caption, Qt::LeftButton);
        Mouse(p, QEvent::MouseButtonDblClick, c.caption, Qt::LeftButton);
        Release(p, c.caption);
        ClickAt(p, c.close);
        EXPECT_FALSE(p->Visible()) << c.position << c.buttons;
        // The min/max click gives "minimize", "end" and then "caption", as the button lies in the
        // bar; expanding by code gives "maximize" and "end" without a click. The close click
        // reports no "caption".
        EXPECT_EQ(log, (std::vector<std::string>{"minimize", "end", "caption", "maximize", "end", "caption",
                                                 "double", "caption", "close"}))
            << c.position << c.buttons;
        log.clear();
        delete p;
    }
}

TEST_F(SkPanelCaption, GlyphsSetTheButtonsMouseSquares)
{
    auto* p = Panel();
    ui::TBitmap wide(16, 8);
    // Both close glyphs are set because the first click collapses the panel, after which the close
    // button uses the other one.
    p->Caption().SetCloseMinGlyph(wide);
    p->Caption().SetCloseMaxGlyph(wide);
    Events(p);
    ClickAt(p, {70, 8});  // the min/max square lies past the 16-pixel close square: (66 .. 82)
    EXPECT_TRUE(p->Collaps());
    // Just inside a 16-pixel square, 82 to 98 across and 2 to 18 down. A 12-pixel square would
    // begin at x = 86 and end at y = 14, and the click would miss.
    ClickAt(p, {83, 16});
    EXPECT_FALSE(p->Visible());
}

// finalSize is a height for a top caption and a width for a left one. during is the colour right
// after the call that collapses, after the colour once the steps have run.
struct CollapseCase {
    const char* name;
    TCaptionPosition position;
    int steps;
    ui::TColor collapsColor;
    bool statusBar, borderShadow;
    int finalSize;
    ui::TColor during, after;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const CollapseCase& c, std::ostream* os) { *os << c.name; }

class SkPanelCollapse : public SkPanelCaption, public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(SkPanelCollapse, ShrinksToItsCaptionHidingItsChildrenAndGrowsBack)
{
    const CollapseCase& c = GetParam();
    // Virtual time lets the test run the animation step by step without waiting.
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* p = Panel<LoggingPanel>(c.position);
    // Equal sides, so both caption positions start from 100 along the axis that shrinks.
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
    // Hidden before the collapse, this child must still be hidden after the panel has grown back;
    // expanding may show again just what collapsing hid.
    auto* hidden = new ui::TPanel(form.get());
    hidden->SetParent(p);
    hidden->SetVisible(false);
    Events(p);
    p->log = &log;
    // With no steps the collapse is finished when this returns. With steps only the colour and the
    // children have changed so far, which the next two checks rely on.
    p->SetCollaps(true);
    EXPECT_EQ(p->Color(), c.during);
    EXPECT_FALSE(shown->Visible());
    // A step takes 20 ms, so three steps need 60; with none the clock stands still.
    clock.Advance(20 * c.steps);
    auto size = [&] { return c.position == cpTop ? p->Height() : p->Width(); };
    EXPECT_EQ(size(), c.finalSize);
    EXPECT_EQ(p->Color(), c.after);
    // Each step and the final size, then the state.
    std::vector<std::string> events{"minimize"};
    // Three steps give four size changes, and a collapse at once gives one.
    events.insert(events.end(), c.steps + 1, "size");
    events.insert(events.end(), {"state", "end"});
    EXPECT_EQ(log, events);
    log.clear();
    // Collapsing a collapsed panel neither resizes it nor fires OnMinimize, but still announces
    // the state and the end.
    p->SetCollaps(true);
    EXPECT_EQ(log, (std::vector<std::string>{"state", "end"}));
    log.clear();
    p->SetCollaps(false);
    clock.Advance(20 * c.steps);
    EXPECT_EQ(size(), 100);
    // Comes to white in every row: stepped rows get their old colour back, and the row without a
    // collapse colour never lost it. The rows without steps have white in after, since they don't
    // take the collapse colour at all.
    EXPECT_EQ(p->Color(), c.collapsColor == ui::clNone ? ui::clWhite : (c.steps ? ui::clWhite : c.after));
    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(hidden->Visible());
    events.front() = "maximize";
    EXPECT_EQ(log, events);
    p->log = nullptr;
    // Puts the real timers back, so that virtual time doesn't carry over into later tests.
    ui::UseQtTimers();
}

// The 18 is the bar's depth; the rows with a status bar end larger. Rows without steps expect
// white throughout despite their red collapse colour.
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
    // One step of three: the animation is under way and the writes that follow meet it halfway.
    clock.Advance(20);
    p->SetCollaps(false);
    p->SetCollaps(true);
    // No "end" yet, and the sequence hasn't started over: the remaining 40 ms still bring the
    // height down to 18, whatever was written meanwhile.
    EXPECT_EQ(log, (std::vector<std::string>{"minimize", "maximize"}));
    clock.Advance(40);
    EXPECT_EQ(p->Height(), 18);
    p->SetCollaps(false);
    clock.Advance(20);
    // Deleted after one step of growing. The clock then runs past the two steps left, so a timer
    // that outlived the panel would call into freed memory here.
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
    // From here a click on the bar toggles the panel too, so a click on the min/max button could
    // count for both; two toggles would leave the panel collapsed.
    p->Caption().SetMinMaxCaption(true);
    ClickAt(p, {50, 10});
    EXPECT_TRUE(p->Collaps());
    ClickAt(p, {80, 8});  // toggles once, not twice
    EXPECT_FALSE(p->Collaps());
    log.clear();
    Mouse(p, QEvent::MouseButtonPress, {40, 5}, Qt::LeftButton);
    Mouse(p, QEvent::MouseButtonDblClick, {40, 5}, Qt::LeftButton);
    Release(p, {40, 5});
    // Looks for the one word, because in this mode clicks on the bar may also log collapsing and
    // expanding.
    EXPECT_NE(std::find(log.begin(), log.end(), "double"), log.end());
    log.clear();
    ClickAt(p, {93, 7});  // close
    EXPECT_FALSE(p->Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
}

TEST_F(SkPanelCaption, ClosingDuringTheAnimationFiresOnCloseAndFreesThePanelOnce)
{
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* p = Panel();
    p->SetBounds(10, 10, 100, 100);
    p->SetCollapsSteps(3);
    p->SetFreeOnClose(true);
    Events(p);
    p->SetCollaps(true);
    clock.Advance(20);
    // The close button is still where it was, since collapsing a top caption changes just the
    // height.
    ClickAt(p, {93, 7});
    // "end" is missing, as closing cut the animation short.
    EXPECT_EQ(log, (std::vector<std::string>{"minimize", "close"}));
    QApplication::processEvents();
    // Searched by name: p dangles once the panel is freed.
    EXPECT_EQ(form->FindComponent("Styled"), nullptr);
    // Longer than the 40 ms the animation had left; a surviving timer would add events or touch
    // the freed panel.
    clock.Advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"minimize", "close"}));
    ui::UseQtTimers();
}

TEST_F(SkPanelCaption, FreeOnCloseDestroysThePanelAfterItsClick)
{
    auto* p = Panel();
    p->SetFreeOnClose(true);
    Events(p);
    ClickAt(p, {93, 7});
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    // The panel must outlive its own click, because its mouse handling is still running when
    // OnClose fires. It goes when the event loop next runs.
    ASSERT_EQ(form->FindComponent("Styled"), p);
    QApplication::processEvents();
    EXPECT_EQ(form->FindComponent("Styled"), nullptr);
}

} // namespace
