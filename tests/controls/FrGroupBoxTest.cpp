// The framed panel and group box: client area per style, the children's enabled states, the six
// group looks and the panel's frame, fill, grid, transparency and OnPaint, probed as drawn.
#include "controls/framed/FrGroupBox.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Themes.h"
#include "tests/controls/FrControlFixture.h"

#include <QKeyEvent>

#include <memory>

namespace {

constexpr ui::TColor Grey = ui::RGB(168, 168, 168);
constexpr ui::TColor Face = ui::RGB(212, 208, 200);

class FrGroupBoxTest : public FrControlFixture {
protected:
    // The height comes from a throwaway 1 x 1 bitmap whose canvas is given the font. Expected
    // positions are built from this measure because text heights depend on the fonts installed, so
    // fixed pixel values would hold on some machines only.
    static int TextHeight(const ui::TFont& font, const char* text)
    {
        ui::TBitmap b(1, 1);
        b.Canvas().Font().Assign(font);
        return b.Canvas().TextHeight(text);
    }

    // A frameless lime panel with a child of class C on it, for what a transparent child shows.
    template <class C>
    C* OnLimeParent(int width, int height, int childWidth, int childHeight, int childLeft)
    {
        auto* parent = Make<TFrCustomPanel>(10, 10, width, height);
        parent->SetBorderOuter(fsNone);
        parent->SetColor(ui::clLime);
        // The form is the owner and the lime panel the parent; it is the parent's surface that a
        // transparent child has to show. childLeft is used for the top as well, so 20 puts the
        // child at (20, 20).
        auto* child = new C(form.get());
        child->SetParent(parent);
        child->SetBounds(childLeft, childLeft, childWidth, childHeight);
        return child;
    }
};

TEST_F(FrGroupBoxTest, ClientAreaLeavesRoomForTheCaptionByStyle)
{
    auto* box = Make<TFrGroupBox>(10, 10, 200, 100);
    const int h = TextHeight(box->Font(), "Yy");
    // Needs a text height of at least 4, where 4 / 2 - 1 = 1. With less, the case with a border
    // below would have no caption offset to show, so the test stops here.
    ASSERT_GT(h / 2 - 1, 0);
    struct Case {
        TFrGroupBoxStyle style;
        int borderWidth;
        bool caption;
        ui::TRect expected;
    };
    const int big = h / 2;  // above h / 2 - 1: the top moves by h / 2 - 1 only
    // With h = 16 the flat case with a border has big = 8 and a top of 8 + 7 + 1 = 16, one row
    // above the 17 of the flat case without one. Its sides move in by the full 8, to 9 and 191.
    const Case cases[] = {
        {gsStandard, 0, true, ui::Rect(2, h + 2, 198, 98)},
        {gsFlat, 0, true, ui::Rect(1, h + 1, 199, 99)},
        {gsFlat, big, true, ui::Rect(big + 1, big + h / 2 - 1 + 1, 199 - big, 99 - big)},
        {gsCustom, 0, true, ui::Rect(2, h + 2, 198, 98)},
        {gsCustom, 0, false, ui::Rect(2, 2, 198, 98)},
        {gsTopLine, 0, true, ui::Rect(0, h, 200, 100)},
        {gsBanner, 0, true, ui::Rect(0, h + 8, 200, 100)},
        {gsUnderline, 0, true, ui::Rect(0, h + 4, 200, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        box->SetGroupStyle(c.style);
        box->SetBorderWidth(c.borderWidth);
        box->SetCaption(c.caption ? "Group" : "");
        // The rectangle goes in without being set to the box's bounds, yet the expected results
        // span 200 x 100. AdjustClientRect therefore has to start from the box's own size and not
        // from what the caller passes.
        ui::TRect r;
        box->AdjustClientRect(r);
        EXPECT_EQ(r, c.expected);
    }
    box->SetGroupStyle(gsBanner);
    box->SetBorderWidth(0);
    // A banner height that is set takes the place of the one derived from the caption, so the top
    // is exactly 30 and no longer h + 8.
    box->SetBannerHeight(30);
    ui::TRect r;
    box->AdjustClientRect(r);
    EXPECT_EQ(r.Top, 30);
}

TEST_F(FrGroupBoxTest, EnablingBringsBackOnlyTheChildrenThatWereEnabled)
{
    auto* box = Make<TFrGroupBox>(10, 10, 200, 100);
    auto* first = new ui::TEdit(form.get());
    first->SetParent(box);
    auto* second = new ui::TEdit(form.get());
    second->SetParent(box);
    second->SetEnabled(false);
    // Disabling the box also disables its children, and the box has to remember which of them were
    // enabled at this moment. second was already off, so enabling the box again must leave it off.
    box->SetEnabled(false);
    EXPECT_FALSE(first->Enabled());
    box->SetEnabled(true);
    EXPECT_TRUE(first->Enabled());
    EXPECT_FALSE(second->Enabled());

    // A child destroyed while the box is disabled is forgotten: a new one is not held back by it.
    box->SetEnabled(false);
    // The next edit may be allocated at the address just freed. If the box still held the old
    // pointer in its record of disabled children, it could mistake third for second and leave it
    // disabled.
    delete second;
    auto* third = new ui::TEdit(form.get());
    third->SetParent(box);
    box->SetEnabled(true);
    EXPECT_TRUE(third->Enabled());
    EXPECT_TRUE(first->Enabled());
}

TEST_F(FrGroupBoxTest, ACustomBoxWithoutCaptionIsAPlainFill)
{
    auto* box = Make<TFrGroupBox>(10, 10, 80, 60);
    box->SetGroupStyle(gsCustom);
    box->SetColor(Grey);
    // Black stands out from the grey ground, so a frame line drawn by mistake would show at the
    // corner and edge points probed below.
    box->SetFlatColor(ui::clBlack);
    for (const auto& [x, y] : {std::pair{0, 0}, {79, 59}, {0, 30}, {40, 0}, {40, 30}, {1, 1}})
        EXPECT_EQ(PixelAt(box, x, y), Grey) << x << ", " << y;
}

TEST_F(FrGroupBoxTest, ACustomBoxShowsItsCaptionAtTheTopLeft)
{
    auto* box = Make<TFrGroupBox>(10, 10, 80, 60);
    box->SetGroupStyle(gsCustom);
    box->SetColor(Grey);
    box->SetCaption("Output 1");
    // Every pixel that differs from the ground counts, whatever its shade, because smoothed text
    // need not contain the pure font colour. The area is the first 40 columns of one text row.
    int inked = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < TextHeight(box->Font(), "Yy"); ++y)
            inked += PixelAt(box, x, y) != Grey;
    EXPECT_GT(inked, 0);
    EXPECT_EQ(PixelAt(box, 40, 40), Grey);
}

// The communication window's boxes: gsFlat, FlatColor black adjusted by 30, Arial -11.
TEST_F(FrGroupBoxTest, AFlatBoxHasACutCornerFrameThroughTheCaptionsMiddle)
{
    auto* box = Make<TFrGroupBox>(10, 10, 200, 80);
    box->SetFlatColor(ui::clBlack);
    box->Font().SetName("Arial");
    box->Font().SetHeight(-11);
    box->SetCaption("        ");  // no ink: the caption area shows plain
    const int p = TextHeight(box->CaptionFont(), "Pp");
    const int top = p / 2 - 1;
    const ui::TColor frame = ui::RGB(32, 32, 32);
    // For p = 14 the top line lies at y = 6 and starts at x = 2. The corner (1, 6) stays open, (1,
    // 7) carries the corner pixel, and the left side runs further down in column 0, which is still
    // plain at y = 7.
    EXPECT_EQ(PixelAt(box, 2, top), frame);
    EXPECT_EQ(PixelAt(box, 7, top), frame);
    EXPECT_EQ(PixelAt(box, 9, top), Face) << "the caption area interrupts the line from x = 8";
    EXPECT_EQ(PixelAt(box, 197, top), frame);
    EXPECT_EQ(PixelAt(box, 1, top), Face) << "cut corner";
    EXPECT_EQ(PixelAt(box, 1, top + 1), frame) << "corner pixel inside";
    EXPECT_EQ(PixelAt(box, 198, top + 1), frame);
    EXPECT_EQ(PixelAt(box, 198, 78), frame);
    EXPECT_EQ(PixelAt(box, 1, 78), frame);
    EXPECT_EQ(PixelAt(box, 0, 40), frame);
    EXPECT_EQ(PixelAt(box, 199, 40), frame);
    EXPECT_EQ(PixelAt(box, 100, 79), frame);
    EXPECT_EQ(PixelAt(box, 0, top + 1), Face);
    EXPECT_EQ(PixelAt(box, 100, 40), Face);
}

TEST_F(FrGroupBoxTest, TheOtherStylesDrawTheirLines)
{
    auto* box = Make<TFrGroupBox>(10, 10, 200, 80);
    // A caption of one letter ends well before x = 100, so that column shows the lines of each
    // style without text or a caption gap in the way.
    box->SetCaption("G");
    const int p = TextHeight(box->CaptionFont(), "Pp");
    const int top = p / 2 - 1;
    const ui::TColor shadow = ui::RGB(128, 128, 128), white = ui::RGB(255, 255, 255);

    box->SetGroupStyle(gsStandard);  // a groove: shadow, then highlight inside
    EXPECT_EQ(PixelAt(box, 100, top), shadow);
    EXPECT_EQ(PixelAt(box, 100, top + 1), white);
    EXPECT_EQ(PixelAt(box, 0, 40), shadow);
    EXPECT_EQ(PixelAt(box, 100, 79), white);

    box->SetGroupStyle(gsTopLine);  // the groove on top only
    EXPECT_EQ(PixelAt(box, 100, top), shadow);
    EXPECT_EQ(PixelAt(box, 0, 40), Face);
    EXPECT_EQ(PixelAt(box, 100, 79), Face);

    box->SetGroupStyle(gsUnderline);  // one line in the adjusted flat colour under the caption
    const ui::TColor flat = AdjustColor(ui::clBtnShadow, 30);
    // The underline lies two rows below the caption text: at a text height of 14 it is read at y =
    // 16. Row 40 is probed afterwards to show that nothing is drawn further down.
    const ui::TColor drawnFlat = PixelAt(box, 100, TextHeight(box->CaptionFont(), "G") + 2);
    EXPECT_EQ(drawnFlat, ui::ColorToRGB(flat));
    EXPECT_EQ(PixelAt(box, 100, 40), Face);

    box->SetGroupStyle(gsBanner);  // a gradient band behind the caption, darker or lighter across
    box->SetGradientColorStyle(gcsCustom);
    box->SetGradientColorStart(ui::clWhite);
    box->SetGradientColorStop(ui::clBlack);
    // With a text height of 14 this gives (14 + 6) / 2 = 10, so both probes read y = 12, inside
    // the band. Only a difference between left and right is asked for, not exact shades.
    const int mid = (TextHeight(box->CaptionFont(), "G") + 6) / 2;
    EXPECT_NE(PixelAt(box, 20, mid + 2), PixelAt(box, 180, mid + 2));
    EXPECT_EQ(PixelAt(box, 100, 60), Face);
}

TEST_F(FrGroupBoxTest, CaptionFontFollowsFontUntilChangedItself)
{
    auto* box = Make<TFrGroupBox>(10, 10, 200, 80);
    box->Font().SetName("Arial");
    box->Font().SetHeight(-15);
    box->Font().SetColor(ui::clRed);
    EXPECT_EQ(box->CaptionFont().Name(), "Arial");
    EXPECT_EQ(box->CaptionFont().Height(), -15);
    EXPECT_NE(box->CaptionFont().Color(), ui::clRed) << "name and size only";
    // A direct change ends the link for good: the later -9 on Font must not overwrite the -20 set
    // here. Until then the name and height had been passed on by each change to Font.
    box->CaptionFont().SetHeight(-20);
    box->Font().SetHeight(-9);
    EXPECT_EQ(box->CaptionFont().Height(), -20);
}

TEST_F(FrGroupBoxTest, APanelDrawsItsFrameFillGridAndOnPaintLast)
{
    auto* panel = Make<TFrCustomPanel>(10, 10, 100, 60);
    const ui::TColor white = ui::RGB(255, 255, 255), dark = ui::RGB(64, 64, 64);
    EXPECT_EQ(PixelAt(panel, 0, 0), Face) << "fsRaised by default";
    // The raised frame is two pixels deep, with an outer ring in the face colour at the top left
    // and the highlight inside it. That depth on all four sides turns 100 x 60 into the client
    // rectangle from (2, 2) to (98, 58).
    EXPECT_EQ(PixelAt(panel, 1, 1), white);
    EXPECT_EQ(PixelAt(panel, 99, 59), dark);
    EXPECT_EQ(panel->FrameClientRect(), ui::Rect(2, 2, 98, 58));

    panel->SetBorderOuter(fsNone);
    panel->SetShowGrid(true);
    panel->SetGridColor(ui::clRed);
    // The frame is gone, so the grid counts from the panel's corner: dots fall at 7 and 15, eight
    // apart, and (8, 8) lies just past the first one.
    EXPECT_EQ(PixelAt(panel, 7, 7), ui::clRed);
    EXPECT_EQ(PixelAt(panel, 15, 15), ui::clRed);
    EXPECT_EQ(PixelAt(panel, 8, 8), Face);
    panel->SetGridYSpacing(0);  // no dots at all, nothing divided by zero
    EXPECT_EQ(PixelAt(panel, 7, 7), Face);
    // The vertical spacing is still 0 here, which removes the horizontal lines, while the
    // untouched horizontal spacing still puts a line at x = 7.
    panel->SetGridStyle(gsSolidLines);  // vertical lines only
    EXPECT_EQ(PixelAt(panel, 7, 3), ui::clRed);
    EXPECT_EQ(PixelAt(panel, 3, 7), Face);
    panel->SetShowGrid(false);

    // The gradient runs from left to right and has to reach both pure colours, at columns 0 and
    // 99. This relies on the frame having been removed above, as it would cover those columns.
    panel->SetVisualStyle(vsGradient);
    panel->SetGradientColorStyle(gcsCustom);
    panel->SetGradientColorStart(ui::clBlack);
    panel->SetGradientColorStop(ui::clWhite);
    EXPECT_EQ(PixelAt(panel, 0, 30), ui::RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(panel, 99, 30), white);

    // Without the handler (2, 2) would be almost black from the gradient. Finding blue there
    // proves that OnPaint runs after the fill and can draw over it.
    panel->OnPaint = [panel](ui::TObject*) {
        panel->Canvas().Brush().SetColor(ui::clBlue);
        panel->Canvas().FillRect(ui::Rect(0, 0, 5, 5));
    };
    EXPECT_EQ(PixelAt(panel, 2, 2), ui::clBlue);
}

TEST_F(FrGroupBoxTest, ATransparentPanelShowsItsParentUnderIt)
{
    auto* panel = OnLimeParent<TFrCustomPanel>(200, 100, 60, 40, 20);
    panel->SetBorderOuter(fsNone);
    panel->SetColor(ui::clRed);
    EXPECT_EQ(PixelAt(panel, 30, 20), ui::clRed);
    panel->SetTransparent(true);
    EXPECT_EQ(PixelAt(panel, 30, 20), ui::clLime);
}

TEST_F(FrGroupBoxTest, ATransparentBoxKeepsItsFrameLineOutOfTheCaption)
{
    auto* box = OnLimeParent<TFrGroupBox>(300, 120, 200, 80, 10);
    box->SetFlatColor(ui::clRed);
    // An adjustment of 0 keeps the frame at pure red, which the exact comparison below depends on.
    box->SetFlatColorAdjustment(0);
    box->SetCaption("Serial data");
    box->SetTransparent(true);
    const int line = TextHeight(box->CaptionFont(), "Pp") / 2 - 1;
    ui::TBitmap measure(1, 1);
    measure.Canvas().Font().Assign(box->CaptionFont());
    // The caption starts at x = 8. If the text is 60 wide, right is 68: columns 8 to 67 must be
    // free of the line, and it has to be back at 70.
    const int right = 8 + measure.Canvas().TextWidth("Serial data");
    const QImage shot = box->Widget()->grab().toImage();
    const auto red = [&](int x) { return shot.pixelColor(x, line) == QColor(255, 0, 0); };
    for (int x = 8; x < right; ++x)
        EXPECT_FALSE(red(x)) << "the frame line shows in caption column " << x;
    EXPECT_TRUE(red(5));          // before the caption
    EXPECT_TRUE(red(right + 2));  // after it
    EXPECT_EQ(shot.pixelColor(0, 40), QColor(255, 0, 0));     // the left side
    EXPECT_EQ(shot.pixelColor(100, 40), QColor(0, 255, 0));   // the parent under the inside
}

} // namespace

namespace {

TEST_F(FrGroupBoxTest, AlignedChildrenFillTheClientAreaOfTheStyleAndMoveWithIt)
{
    auto* box = Make<TFrGroupBox>(10, 10, 200, 100);
    box->SetCaption("Group");
    auto* strip = new ui::TEdit(form.get());
    strip->SetParent(box);
    strip->SetHeight(20);
    strip->SetAlign(ui::alTop);
    auto* rest = new TFrCustomPanel(form.get());
    rest->SetParent(box);
    rest->SetAlign(ui::alClient);
    const auto clientArea = [box] {
        ui::TRect r = box->ClientRect();
        box->AdjustClientRect(r);
        return r;
    };
    for (TFrGroupBoxStyle style : {gsStandard, gsCustom, gsTopLine, gsFlat, gsBanner, gsUnderline}) {
        SCOPED_TRACE(static_cast<int>(style));
        // No layout call follows, so changing the style must realign the children by itself. With
        // h = 16, gsStandard gives a client area from (2, 18) to (198, 98): the strip takes rows
        // 18 to 37 and the panel the rest.
        box->SetGroupStyle(style);
        const ui::TRect r = clientArea();
        EXPECT_EQ(strip->BoundsRect(), ui::Rect(r.Left, r.Top, r.Right, r.Top + 20));
        EXPECT_EQ(rest->BoundsRect(), ui::Rect(r.Left, r.Top + 20, r.Right, r.Bottom));
    }
    box->SetBorderWidth(3);  // a frame setting
    box->SetBorderOuter(fsRaised);
    box->SetBorderSides(SideBit(sdLeft));
    box->SetCaption("");  // gsUnderline leaves room for a caption all the same
    box->SetGroupStyle(gsCustom);
    // The custom look keeps 2 pixels free and the border width adds 3, which gives a top of 5 and
    // a right edge of 200 - 5 = 195. The raised frame adds 2 more on the left only, its one side
    // in use, so the left is 7.
    EXPECT_EQ(strip->BoundsRect(), ui::Rect(7, 5, 195, 25));
    box->SetCaption("Group");  // now it does
    EXPECT_EQ(strip->Top(), 5 + TextHeight(box->Font(), "Yy"));
}

TEST_F(FrGroupBoxTest, APanelAlignedToAnEdgeKeepsItsEdgeWhenResized)
{
    auto* parent = Make<TFrCustomPanel>(10, 10, 200, 100);
    const struct {
        ui::TAlign align;
        int height, width;
        ui::TRect expected;
    } cases[] = {
        {ui::alBottom, 30, 60, ui::Bounds(20, 60, 60, 30)},  // bottom edge 90 kept
        {ui::alRight, 30, 40, ui::Bounds(40, 50, 40, 30)},  // right edge 80 kept
        {ui::alNone, 30, 40, ui::Bounds(20, 50, 40, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        auto* panel = new TFrCustomPanel(form.get());
        panel->SetParent(parent);
        parent->DisableAlign();  // the panel's own rule, without the parent's layout
        panel->SetBounds(20, 50, 60, 40);
        panel->SetAlign(c.align);
        // The same corner is passed with a smaller size, so any move is the panel's own doing. For
        // alBottom the edge is 50 + 40 = 90 and a height of 30 gives top 60; for alRight it is 20
        // + 60 = 80 and a width of 40 gives left 40.
        panel->SetBounds(20, 50, c.width, c.height);
        EXPECT_EQ(panel->BoundsRect(), c.expected);
        // The panel goes before alignment is enabled again, so the parent has no aligned child
        // left to lay out and the next case starts from an empty parent.
        delete panel;
        parent->EnableAlign();
    }
}

// A desktop whose visual style has the silver scheme.
class SilverTheme : public ui::ThemeService {
public:
    int ColorScheme() const override { return 2; }
};

TEST_F(FrGroupBoxTest, AThemeChangeReadsTheColourSchemeAgain)
{
    Make<TFrGroupBox>(10, 10, 200, 100);
    ui::InstallThemes(std::make_unique<SilverTheme>());
    // Installing a theme service alone changes nothing, because the scheme is a stored value that
    // is refreshed when the window receives ThemeChange.
    EXPECT_EQ(GetXPColorScheme(), 0);  // read at start
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(form->Widget()->window(), &change);
    EXPECT_EQ(GetXPColorScheme(), 2);
    ui::InstallThemes(nullptr);
    // The event is sent once more after the service is removed. Otherwise the stored 2 would
    // remain and reach tests that run later in the same process.
    QApplication::sendEvent(form->Widget()->window(), &change);
    EXPECT_EQ(GetXPColorScheme(), 0);
}

TEST_F(FrGroupBoxTest, APanelTakesTheFrameControllersSettingsItAccepts)
{
    auto* fc = new TFrFrameController(form.get());
    auto* panel = Make<TFrCustomPanel>(10, 10, 100, 50);
    auto* flat = Make<TFrGroupBox>(10, 70, 100, 50);
    auto* custom = Make<TFrGroupBox>(120, 70, 100, 50);
    custom->SetGroupStyle(gsCustom);
    auto* deaf = Make<TFrCustomPanel>(120, 10, 100, 50);
    // This panel accepts changes of the frame sides only, so it must ignore the style and colours
    // sent below and still take the sides.
    deaf->SetFrameControllerNotifications(FrameNotificationBit(fcpFrameSides));
    fc->SetFrameStyle(fsFlat);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (TFrCustomPanel* p : {static_cast<TFrCustomPanel*>(flat), static_cast<TFrCustomPanel*>(custom), panel, deaf})
        p->SetFrameController(fc);
    EXPECT_EQ(panel->BorderOuter(), fsFlat);  // linking sends everything
    EXPECT_EQ(custom->BorderOuter(), fsFlat);
    EXPECT_EQ(flat->BorderOuter(), fsNone);  // other group looks keep their own
    EXPECT_EQ(deaf->BorderOuter(), fsRaised);

    fc->SetColor(ui::RGB(200, 0, 0));
    fc->SetFrameColor(ui::clNavy);
    fc->SetFrameSides(SideBit(sdTop));
    for (TFrCustomPanel* p : {static_cast<TFrCustomPanel*>(custom), panel}) {
        EXPECT_EQ(p->Color(), ui::RGB(200, 0, 0));
        // One colour sent by the controller sets three: the panel's own, a highlight lightened
        // from it and a shadow darkened from it. The frame colour arrives with an adjustment of 0,
        // so it is drawn exactly as given.
        EXPECT_EQ(p->BorderHighlight(), LighterColor(ui::RGB(200, 0, 0), 100));
        EXPECT_EQ(p->BorderShadow(), DarkerColor(ui::RGB(200, 0, 0), 50));
        EXPECT_EQ(p->FlatColor(), ui::clNavy);
        EXPECT_EQ(p->FlatColorAdjustment(), 0);
        EXPECT_EQ(p->BorderSides(), SideBit(sdTop));
    }
    EXPECT_NE(flat->Color(), ui::RGB(200, 0, 0));
    EXPECT_NE(deaf->Color(), ui::RGB(200, 0, 0));
    EXPECT_EQ(deaf->BorderSides(), SideBit(sdTop));
    fc->SetParentColor(true);
    EXPECT_TRUE(panel->ParentColor());

    // The controller is deleted while panels are still linked, so it has to clear their pointers.
    // Unlinking once more afterwards must be harmless, with no controller left to leave.
    delete fc;
    EXPECT_EQ(panel->FrameController(), nullptr);
    panel->SetFrameController(nullptr);
}

TEST_F(FrGroupBoxTest, TheCaptionsAcceleratorFocusesTheFirstChildThatTakesIt)
{
    QApplication::setActiveWindow(form->Widget()->window());
    auto* elsewhere = Make<ui::TEdit>(250, 10, 80, 24);
    auto* box = Make<TFrGroupBox>(10, 10, 200, 100);
    box->SetCaption("&Port");
    // The search has to go down into a child that cannot take focus itself before it moves on to
    // the next one. That is why first, nested in this panel, wins over second.
    auto* inner = new TFrCustomPanel(form.get());  // takes no focus
    inner->SetParent(box);
    auto* first = new ui::TEdit(form.get());
    first->SetParent(inner);
    auto* second = new ui::TEdit(form.get());
    second->SetParent(box);
    elsewhere->SetFocus();
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_P, Qt::AltModifier);
    QApplication::sendEvent(elsewhere->Widget(), &alt);
    EXPECT_TRUE(first->Focused());

    // Focus is moved away again so that the second result cannot be left over from the first. The
    // same event object can be sent twice because sendEvent does not take ownership of it.
    elsewhere->SetFocus();
    first->SetEnabled(false);
    QApplication::sendEvent(elsewhere->Widget(), &alt);
    EXPECT_TRUE(second->Focused());
}

} // namespace
