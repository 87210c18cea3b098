// The bitmap button: the order of its events, the face of each state with the olive key showing
// the parent, its size from the Up face and the border, groups that keep one button down, keys,
// the form's ModalResult.
#include "controls/framed/FrBmpButton.h"
#include "tests/controls/FrControlFixture.h"

#include <QKeyEvent>

#include <functional>

namespace {

using Events = std::vector<std::string>;

// Each face has a colour of its own, so a probe of one pixel tells which bitmap was drawn. None of
// them equals the olive key.
constexpr ui::TColor UpColour = ui::RGB(200, 0, 0), DownColour = ui::RGB(0, 160, 0),
                     DisabledColour = ui::RGB(0, 0, 220), HotColour = ui::RGB(220, 220, 0),
                     FocusedColour = ui::RGB(0, 200, 200), StayDownColour = ui::RGB(160, 0, 160);

// Extends the common fixture with painted buttons, raw key events and two ways to read back what a
// button drew: Ink gives the extent of the drawing, PixelsOf its exact positions.
class FrBmpButtonTest : public FrControlFixture {
protected:
    // The press takes the focus, which an inactive window would refuse.
    void SetUp() override
    {
        // The base set-up comes first, because the next line already needs the form.
        FrControlFixture::SetUp();
        QApplication::setActiveWindow(form->Widget()->window());
    }

    // A solid face with an olive top-left pixel.
    static void Paint(ui::TBitmap& face, ui::TColor colour, int width = 20, int height = 10)
    {
        // The size is set before the fill, which is meant to cover the whole width by height area.
        face.SetSize(width, height);
        face.Canvas().Brush().SetColor(colour);
        face.Canvas().FillRect(ui::Rect(0, 0, width, height));
        // Set after the fill, which would otherwise paint over it. This corner is what the tests
        // probe to see whether the parent shows through.
        face.Canvas().SetPixel(0, 0, ui::clOlive);
    }
    // Makes a button with only an Up and a Down face, 20 by 10 pixels, so its last inside pixel is
    // (19, 9). Group 0 means no group; tests that need another face paint it themselves.
    TFrBmpButton* Button(int group = 0)
    {
        // The left edge grows by 30 for each control already on the form, so buttons 20 pixels
        // wide stand 10 pixels apart and a mouse event for one does not land on another.
        auto* b = Make<TFrBmpButton>(10 + 30 * static_cast<int>(form->ControlCount()), 10);
        ui::TBitmap face;
        Paint(face, UpColour);
        // The Up face is handed over as a finished bitmap, while the Down face below is painted in
        // place through its reference, so both ways of filling a face are in use.
        b->Bitmaps().SetUp(face);
        Paint(b->Bitmaps().Down(), DownColour);
        b->SetGroupIndex(group);
        return b;
    }
    // Sends the event straight to the widget of c, whether or not it has the focus. Press and
    // release are separate calls, so a test can look at the state between them.
    static void Key(ui::TControl* c, QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(type, key, mods);
        QApplication::sendEvent(c->Widget(), &e);
    }
    // The rectangle holding the pixels of b inside its one-pixel frame that are not ground.
    static QRect Ink(TFrBmpButton* b, ui::TColor ground)
    {
        const QImage image = b->Widget()->grab().toImage();
        // Starts as a null rectangle. Uniting it with the first differing pixel gives just that
        // pixel, and with no such pixel it stays empty, which callers can check with isEmpty.
        QRect ink;
        // Starting at 1 and stopping one short of the far edge leaves out the single border, which
        // would otherwise stretch the result to the whole button.
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixelColor(x, y) != QColor(ui::GetRValue(ground), ui::GetGValue(ground), ui::GetBValue(ground)))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
    // The pixels of b in exactly colour.
    static std::vector<QPoint> PixelsOf(TFrBmpButton* b, ui::TColor colour)
    {
        const QImage image = b->Widget()->grab().toImage();
        std::vector<QPoint> found;
        // Rows are read from the top and each row from the left, so two results compare equal
        // exactly when the same positions hold the colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)))
                    found.emplace_back(x, y);
        return found;
    }
};

TEST_F(FrBmpButtonTest, PressAndReleaseOverTheButtonClicksAfterDownAndUp)
{
    auto* b = Button();
    b->OnMouseDown = LogMouse("down");
    b->OnMouseUp = LogMouse("up");
    b->OnClick = Log("click");
    ClickAt(b, {5, 5});
    EXPECT_EQ(log, (Events{"down", "up", "click"}));
    EXPECT_EQ(b->State(), TFrBmpButton::stUp);

    // The button covers x 0 to 19 and y 0 to 9. (19, 9) is the last pixel inside; the other three
    // lie one pixel beyond the right, bottom and left edges.
    const struct {
        QPoint release;
        bool clicks;
    } cases[] = {{{19, 9}, true}, {{20, 5}, false}, {{5, 10}, false}, {{-1, 5}, false}};
    for (const auto& c : cases) {
        log.clear();
        Press(b, {5, 5});
        EXPECT_EQ(b->State(), TFrBmpButton::stDown);
        MoveTo(b, c.release);
        // Leaving the button raises it while the mouse button is still held, before the release
        // decides about the click.
        EXPECT_EQ(b->State(), c.clicks ? TFrBmpButton::stDown : TFrBmpButton::stUp) << c.release.y();
        Release(b, c.release);
        // The mouse-up event arrives even for a release outside; only the click is dropped.
        EXPECT_EQ(log, c.clicks ? (Events{"down", "up", "click"}) : (Events{"down", "up"})) << c.release.x();
        EXPECT_EQ(b->State(), TFrBmpButton::stUp);
    }
}

TEST_F(FrBmpButtonTest, ShowsTheFaceOfItsStateWithTheParentUnderTheOliveKey)
{
    // Colours such as the form's may be system colour constants, so they are resolved to plain RGB
    // before being compared with a pixel.
    const ui::TColor ground = ui::ColorToRGB(form->Color());
    const ui::TColor embossed = ui::ColorToRGB(ui::clBtnShadow);
    // Each act brings a fresh button into one state, adding the face for it where the case needs
    // one. The two cases without a face of their own expect the fallback: Down for staying down,
    // an embossed Up for disabled.
    const struct {
        const char* name;
        std::function<void(TFrBmpButton*)> act;
        ui::TColor face;
    } cases[] = {
        {"up", [](TFrBmpButton*) {}, UpColour},
        {"pressed", [](TFrBmpButton* b) { Press(b, {5, 5}); }, DownColour},
        {"hot", [](TFrBmpButton* b) { Paint(b->Bitmaps().Hot(), HotColour); test::MoveFree(b, 5, 5); }, HotColour},
        {"staying down, no StayDown face", [](TFrBmpButton* b) { b->SetGroupIndex(1); b->SetDown(true); },
         DownColour},
        {"staying down", [](TFrBmpButton* b) { Paint(b->Bitmaps().StayDown(), StayDownColour);
                                               b->SetGroupIndex(1); b->SetDown(true); }, StayDownColour},
        {"disabled", [](TFrBmpButton* b) { Paint(b->Bitmaps().Disabled(), DisabledColour); b->SetEnabled(false); },
         DisabledColour},
        {"disabled, embossed Up", [](TFrBmpButton* b) { b->SetEnabled(false); }, embossed},
    };
    for (const auto& c : cases) {
        auto* b = Button();
        c.act(b);
        EXPECT_EQ(PixelAt(b, 5, 5), c.face) << c.name;
        // The corner pixel is olive in the painted faces and must show the form. The embossed
        // picture is the exception: there the corner comes out in the button face colour.
        EXPECT_EQ(PixelAt(b, 0, 0), c.face == embossed ? ui::ColorToRGB(ui::clBtnFace) : ground) << c.name;
        // Ends the press of the "pressed" case, so that the next button does not start with the
        // mouse still held.
        Release(b, {5, 5});
    }
    auto* b = Button();
    Paint(b->Bitmaps().UpAndFocused(), FocusedColour);
    // The window is activated again before the focus is set, since an inactive window would not
    // give it to the button.
    QApplication::setActiveWindow(form->Widget()->window());
    b->SetFocus();
    ASSERT_TRUE(b->Focused());
    EXPECT_EQ(PixelAt(b, 5, 5), FocusedColour);
}

TEST_F(FrBmpButtonTest, TakesTheSizeOfItsUpFaceAndBorder)
{
    auto* b = Make<TFrBmpButton>(10, 10, 76, 22);
    Paint(b->Bitmaps().Up(), UpColour, 76, 22);
    // Painting a face other than Up, here one pixel larger each way, must leave the button at 76
    // wide.
    Paint(b->Bitmaps().Disabled(), DisabledColour, 77, 23);
    EXPECT_EQ(b->Width(), 76);
    b->Bitmaps().SetUp(b->Bitmaps().Disabled());  // the bypass toggle of the equaliser
    EXPECT_EQ(b->Width(), 77);
    EXPECT_EQ(b->Height(), 23);
    // The border adds its thickness on both sides of the 77 by 23 face: 1 pixel gives 79, 2 give
    // 81, 3 give 83 and none gives 77. The last case has the Win31 style without a border, so the
    // style alone adds nothing.
    const struct {
        TButtonBorder border;
        TButtonStyle style;
        int width;
    } cases[] = {{bbSingle, bsAutoDetect, 79}, {bbButton, bsNew, 81}, {bbButton, bsWin31, 83}, {bbNone, bsWin31, 77}};
    for (const auto& c : cases) {
        b->SetButtonBorder(c.border);
        b->SetButtonStyle(c.style);
        EXPECT_EQ(b->Width(), c.width) << c.border << " " << c.style;
        // Width and height grow by the same amount, so their difference stays 77 - 23 = 54.
        EXPECT_EQ(b->Height(), c.width - 54);
    }
    b->SetButtonSize(bszNeither);
    Paint(b->Bitmaps().Up(), UpColour, 30, 30);
    EXPECT_EQ(b->Width(), 77) << "a glyph leaves the size alone";
}

TEST_F(FrBmpButtonTest, ASizeChangeFitsTheButtonToItsUpFaceAgainWhereItsSizeSaysSo)
{
    auto* b = Make<TFrBmpButton>(10, 10, 76, 22);
    Paint(b->Bitmaps().Up(), UpColour, 76, 22);
    // With one border pixel on each side the 76 by 22 face asks for 78 by 24, the size expected
    // below when the button follows its bitmap.
    b->SetButtonBorder(bbSingle);
    const struct {
        TBtnSize size;
        int width, height;
    } cases[] = {{bszButtonToBitmap, 78, 24}, {bszStretchToButton, 120, 40}, {bszTileToButton, 120, 40},
                 {bszNeither, 120, 40}};
    for (const auto& c : cases) {
        b->SetButtonSize(c.size);
        // Asks for a new place and a new size at once. The place is taken in each mode; the size
        // is overruled only by bszButtonToBitmap.
        b->SetBounds(30, 40, 120, 40);
        EXPECT_EQ(b->BoundsRect(), ui::Bounds(30, 40, c.width, c.height)) << c.size;
        // Puts the bounds back, so the next mode starts from the fitted size and has a real change
        // to answer.
        b->SetBounds(10, 10, 78, 24);
    }
    // Read from a layout with another size: fitted once the layout is loaded.
    ui::TLoadingScope scope;
    auto* loaded = Make<TFrBmpButton>(10, 50, 40, 24);
    Paint(loaded->Bitmaps().Up(), UpColour, 67, 19);
    loaded->SetBounds(10, 50, 40, 24);
    // While the loading scope is open the 67 by 19 face does not resize the button, so the stored
    // width survives until Finish.
    EXPECT_EQ(loaded->Width(), 40);
    scope.Finish();
    EXPECT_EQ(loaded->BoundsRect(), ui::Bounds(10, 50, 67, 19));
}

TEST_F(FrBmpButtonTest, GroupsKeepOneButtonDown)
{
    auto* lone = Button();
    lone->SetDown(true);
    EXPECT_FALSE(lone->Down()) << "without a group nothing stays down";
    ClickAt(lone, {5, 5});
    EXPECT_FALSE(lone->Down());

    auto* a = Button(1);
    auto* b = Button(1);
    ClickAt(a, {5, 5});
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(a->State(), TFrBmpButton::stExclusive);
    ClickAt(a, {5, 5});
    EXPECT_TRUE(a->Down()) << "without AllowAllUp the down button stays down";
    ClickAt(b, {5, 5});
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), TFrBmpButton::stUp);
    // The button is 10 pixels high, so a release at y 50 is outside. The press alone must not take
    // the down state away from b.
    Press(a, {5, 5});
    Release(a, {5, 50});
    EXPECT_TRUE(b->Down()) << "a release outside changes nothing";
    EXPECT_FALSE(a->Down());

    b->SetAllowAllUp(true);
    EXPECT_TRUE(a->AllowAllUp()) << "the group shares AllowAllUp";
    ClickAt(b, {5, 5});
    EXPECT_FALSE(b->Down());
}

TEST_F(FrBmpButtonTest, EnterAndSpaceClick)
{
    auto* b = Button();
    b->OnClick = Log("click");
    Key(b, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(log, Events{"click"});
    // Unlike Enter, which has already clicked at its press, Space only shows the button down here.
    Key(b, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(b->State(), TFrBmpButton::stDown);
    EXPECT_EQ(log.size(), 1u) << "Space clicks at its release";
    Key(b, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(log, (Events{"click", "click"}));
    EXPECT_EQ(b->State(), TFrBmpButton::stUp);
}

// A press of any button takes the focus, in the tab order or not; only a left one clicks.
TEST_F(FrBmpButtonTest, APressOfAnyButtonTakesTheFocus)
{
    // Holds the focus at the start of each case, so b has to gain it through the press and cannot
    // keep it from the case before.
    auto* other = Button();
    auto* b = Button();
    b->OnClick = Log("click");
    const struct {
        const char* what;
        bool tabStop;
        ui::TMouseButton button;
        bool focused;
    } cases[] = {
        {"left", true, ui::mbLeft, true},
        {"left, out of the tab order", false, ui::mbLeft, true},
        {"right", true, ui::mbRight, true},
        {"middle", true, ui::mbMiddle, true},
        {"right, out of the tab order", false, ui::mbRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        other->SetFocus();
        b->SetTabStop(c.tabStop);
        test::Click(b, 5, 5, c.button);
        EXPECT_EQ(b->Focused(), c.focused);
    }
    // Two of the five cases use the left button, hence two clicks; the right and middle presses
    // add none.
    EXPECT_EQ(log, (Events{"click", "click"}));
}

TEST_F(FrBmpButtonTest, TheCaptionsAcceleratorClicksAnEnabledButton)
{
    auto* b = Button();
    b->SetCaption("&Go");
    b->OnClick = Log("click");
    auto* other = Button();
    other->SetCaption("&Stop");
    other->OnClick = Log("other");
    // The key goes to the other button, so the click on b can only come from matching its
    // caption's accelerator, not from b having the focus.
    other->SetFocus();
    Key(other, QEvent::KeyPress, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(log, Events{"click"});
    b->SetEnabled(false);
    Key(other, QEvent::KeyPress, Qt::Key_G, Qt::AltModifier);
    // O stands in both captions but is marked in neither; only the letter after the ampersand
    // counts. The log therefore keeps its single entry from before b was disabled.
    Key(other, QEvent::KeyPress, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(log, Events{"click"});
}

TEST_F(FrBmpButtonTest, TheCaptionMovesDownWhileDownAndIsEtchedWhenDisabled)
{
    // Caption only, on a single border filled with a ground of its own.
    constexpr ui::TColor Ground = ui::RGB(0, 0, 90), Grey = ui::RGB(128, 128, 128);
    auto* b = Make<TFrBmpButton>(10, 40, 120, 40);
    b->SetButtonBorder(bbSingle);
    b->SetColor(Ground);
    // The press takes the focus, and a focus mark or the down pattern would count as ink and spoil
    // the comparison of the caption's rectangle, so both are switched off.
    b->SetShowFocus(false);
    b->SetShowDownPattern(false);
    b->SetCaptionDownOffset(3);
    b->Font().SetHeight(-20);
    b->Font().SetColor(Grey);
    b->SetCaption("HIH");
    const QRect up = Ink(b, Ground);
    // An empty rectangle would make the comparisons of moved rectangles below meaningless, so the
    // test stops here if no text was drawn.
    ASSERT_FALSE(up.isEmpty());
    // Only fully grey pixels are kept, not the blended edges of the letters. They are compared
    // with the disabled caption later.
    const std::vector<QPoint> solid = PixelsOf(b, Grey);
    Press(b, {5, 5});
    EXPECT_EQ(Ink(b, Ground), up.translated(3, 3)) << "state 2";
    Release(b, {5, 5});
    b->SetGroupIndex(1);
    b->SetDown(true);
    EXPECT_EQ(Ink(b, Ground), up.translated(3, 3)) << "state 3";

    // Set before Down is cleared, because a group without AllowAllUp keeps its down button down.
    b->SetAllowAllUp(true);
    b->SetDown(false);
    b->SetEnabled(false);
    b->Font().SetColor(ui::clRed);  // disabled text takes its own colours
    // White one pixel right and down, then grey in place over it.
    EXPECT_EQ(PixelsOf(b, Grey), solid);
    EXPECT_FALSE(PixelsOf(b, ui::clWhite).empty());
    // Only the right and bottom edges grow, by the one pixel the white copy is shifted; the grey
    // text in place keeps the left and top where they were.
    EXPECT_EQ(Ink(b, Ground), up.adjusted(0, 0, 1, 1));
}

TEST_F(FrBmpButtonTest, EachClickGivesTheFormItsModalResultBeforeOnClick)
{
    auto* b = Button();
    b->SetModalResult(ui::mrYes);
    // Records the form's ModalResult at the moment OnClick runs, which proves the order: it reads
    // 6, the value of mrYes, only if the result was set before the handler was called.
    b->OnClick = [this](ui::TObject*) { log.push_back("click " + std::to_string(form->ModalResult())); };
    ClickAt(b, {5, 5});
    Key(b, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(log, (Events{"click 6", "click 6"}));
    // The form still holds 6 from the clicks above, so this shows that mrNone is written too and
    // not skipped.
    b->SetModalResult(ui::mrNone);
    b->Click();
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
}

TEST_F(FrBmpButtonTest, ThePatternLivesWhileAButtonDoes)
{
    {
        // The group is needed for SetDown to take effect. The button has a Down face, so that is
        // what shows at (5, 5) although the pattern exists.
        auto* a = Button(1);
        a->SetDown(true);
        EXPECT_EQ(PixelAt(a, 5, 5), DownColour);
        ASSERT_NE(TFrBmpButton::DownPattern(), nullptr);
        // The pattern is a checkerboard: white where x + y is even, as at (1, 1), and the button
        // face colour where it is odd, as at (1, 0).
        EXPECT_EQ(TFrBmpButton::DownPattern()->Canvas().Pixel(1, 1), ui::clWhite);
        EXPECT_EQ(TFrBmpButton::DownPattern()->Canvas().Pixel(1, 0), ui::ColorToRGB(ui::clBtnFace));
    }
    // Destroying the form takes its buttons along, and with the last of them the shared pattern
    // has to go.
    form.reset();
    EXPECT_EQ(TFrBmpButton::DownPattern(), nullptr);
}

} // namespace
