// The framed button base: the press that needs the focus, dragging out and back in, the mouse-over
// repaint, the caption painter's placement and text styles, and the transparent erase.
#include "controls/framed/FrCustomButton.h"
#include "platform/ui/Edit.h"
#include "tests/controls/FrControlFixture.h"

#include <QApplication>

#include <map>

namespace {

// A button that fills its face, draws its caption by the flags given and logs its clicks.
class TProbeButton : public TFrCustomButton {
public:
    // Stands in for a finished button: the base class handles mouse, focus and caption, and the
    // overrides only count clicks and paints and fill plain colours. The tests set a property or
    // send a mouse step, then read the counters, the pressed state or the pixels. For captions,
    // InkOf grabs the widget and reduces it to the box and colours of everything that is not face,
    // so placement is tested as a difference between two grabs and no glyph shape has to be known.
    explicit TProbeButton(ui::TComponent* owner) : TFrCustomButton(owner) {}

    // Read at each paint, so a test changes it and the next grab already shows the effect.
    unsigned flags = ui::DT_LEFT;
    int margin = 4;
    int clicks = 0;
    int paints = 0;
    ui::TColor background = ui::clNone;  // what the background painter fills with
    bool paintFace = true;

protected:
    void ButtonClick() override { ++clicks; }
    // Fills the whole client area, including the outer edge that Paint leaves alone, which is
    // where its colour stays visible.
    void BackgroundPainter(ui::TCanvas& canvas) override
    {
        canvas.Brush().SetColor(background);
        canvas.FillRect(ClientRect());
    }
    void Paint() override
    {
        ++paints;
        if (!paintFace)
            return;
        ui::TCanvas& c = Canvas();
        c.Brush().SetColor(Color());
        // Leaves an edge of two pixels unpainted, so that whatever was drawn before the face can
        // be seen there.
        c.FillRect(ui::Rect(2, 2, Width() - 2, Height() - 2));
        DrawCaption(c, ui::Rect(margin, margin, Width() - margin, Height() - margin), flags);
    }
};

class FrCustomButtonTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        QApplication::setActiveWindow(form->Widget()->window());
        button = Make<TProbeButton>(20, 20, 120, 40);
        button->SetColor(ui::clWhite);
        button->Font().SetName("Arial");
        // A negative height sets the height of the characters themselves, without the internal
        // leading of the line.
        button->Font().SetHeight(-20);
        button->Font().SetColor(ui::clBlack);
        button->SetCaption("Wg");
    }

    // The bounding box of the pixels that differ from the face, and whether colour occurs.
    struct Ink {
        // Starts inside out, so the first differing pixel sets all four sides. Right and bottom
        // are exclusive: a single pixel at x = 10 gives 10 and 11. With no ink the box stays at
        // 1000 and -1.
        ui::TRect box{1000, 1000, -1, -1};
        bool Has(ui::TColor colour) const { return colours.count(colour) > 0; }
        std::map<ui::TColor, int> colours;
    };
    // Scans one grab of the whole widget, which keeps all the pixels of a result from the same
    // paint. The scan begins two pixels in, because the edge outside the face would otherwise
    // count as ink.
    Ink InkOf()
    {
        const QImage shot = button->Widget()->grab().toImage();
        Ink ink;
        for (int y = 2; y < button->Height() - 2; ++y)
            for (int x = 2; x < button->Width() - 2; ++x) {
                const QColor q = shot.pixelColor(x, y);
                const ui::TColor c = ui::RGB(q.red(), q.green(), q.blue());
                // The button's colour may be a system colour, so it is turned into plain RGB
                // before it is compared with a pixel.
                if (c == ui::ColorToRGB(button->Color()))
                    continue;
                ++ink.colours[c];
                ink.box = ui::Rect(std::min(ink.box.Left, x), std::min(ink.box.Top, y), std::max(ink.box.Right, x + 1),
                                   std::max(ink.box.Bottom, y + 1));
            }
        return ink;
    }

    TProbeButton* button = nullptr;
};

// ---- the press ----

enum class Step { Press, MoveOut, MoveIn, Release, ReleaseOutside, RightPress, RightRelease };

// The button is 120 x 40, so (119, 39) is its last pixel inside and (120, 10) the first one
// outside. MoveTo reports the left button as held even in the case without a press, so the pressed
// state has to come from a press the button itself received.
TEST_F(FrCustomButtonTest, PressedWhileThePointerStaysOverAndClickedByAReleaseOverIt)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<bool> pressedAfter;  // after each step
        int clicks;
    };
    using enum Step;
    const Case cases[] = {
        {"click", {Press, Release}, {true, false}, 1},
        {"drag out, release outside", {Press, MoveOut, ReleaseOutside}, {true, false, false}, 0},
        {"drag out and back in", {Press, MoveOut, MoveIn, Release}, {true, false, true, false}, 1},
        {"moves without a press", {MoveOut, MoveIn, Release}, {false, false, false}, 0},
        {"right button", {RightPress, RightRelease}, {false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->clicks = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i]) {
            // The enumerators brought in by using enum hide the fixture's functions of the same
            // name, hence the qualified call.
            case Press: FrControlFixture::Press(button, {10, 10}); break;
            case MoveOut: MoveTo(button, {130, 10}); break;
            case MoveIn: MoveTo(button, {119, 39}); break;
            case Release: FrControlFixture::Release(button, {119, 39}); break;
            case ReleaseOutside: FrControlFixture::Release(button, {120, 10}); break;
            case RightPress: Mouse(button, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton); break;
            case RightRelease: Mouse(button, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton, Qt::RightButton); break;
            }
            EXPECT_EQ(button->Pressed(), c.pressedAfter[i]) << "step " << i;
        }
        EXPECT_EQ(button->clicks, c.clicks);
    }
}

// A press first asks for the focus and counts only if the button then has it. The handler on the
// edit is cleared before the successful click, as it would otherwise take the focus back again.
TEST_F(FrCustomButtonTest, APressTakesTheFocusAndIsLostWithoutIt)
{
    auto* edit = Make<ui::TEdit>(200, 20, 80, 24);
    edit->SetFocus();
    button->SetEnabled(false);
    ClickAt(button, {10, 10});
    EXPECT_EQ(button->clicks, 0);
    EXPECT_TRUE(edit->Focused());

    button->SetEnabled(true);
    // An edit that keeps the focus (its OnExit takes it back) cancels the press silently.
    edit->OnExit = [edit](ui::TObject*) { edit->SetFocus(); };
    Press(button, {10, 10});
    EXPECT_FALSE(button->Pressed());
    Release(button, {10, 10});
    EXPECT_EQ(button->clicks, 0);

    edit->OnExit = nullptr;
    ClickAt(button, {10, 10});
    EXPECT_TRUE(button->Focused());
    EXPECT_EQ(button->clicks, 1);
    // Other buttons give it no focus of their own.
    edit->SetFocus();
    Mouse(button, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(edit->Focused());
}

// The pointer goes on and then off the button, so the second pass starts with it outside again.
// MouseOver follows the pointer either way; only the repaint depends on HotTrack.
TEST_F(FrCustomButtonTest, TheMouseOverRepaintsOnlyAHotTrackButton)
{
    for (bool hot : {false, true}) {
        SCOPED_TRACE(hot);
        button->SetHotTrack(hot);
        for (bool over : {true, false}) {
            // Pending repaints, such as one caused by the property just set, are handled before
            // the count is read. The same call after the move lets a queued repaint happen before
            // it is checked.
            QApplication::processEvents();
            const int before = button->paints;
            if (over)
                test::MoveFree(button, 10, 10);
            else
                test::MoveOut(button);
            EXPECT_EQ(button->MouseOver(), over);
            QApplication::processEvents();
            EXPECT_EQ(button->paints > before, hot);
        }
    }
}

// ---- the caption ----

TEST_F(FrCustomButtonTest, CaptionPlacedVerticallyByAlignmentInItsMeasuredHeight)
{
    ui::TCanvas measure;
    measure.Font().Assign(button->Font());
    ui::TRect block = ui::Rect(0, 0, button->Width(), 0);
    // DT_CALCRECT only measures and draws nothing, so the canvas needs no target, just the
    // button's font.
    const int h = measure.DrawText(button->Caption(), block, ui::DT_CALCRECT | ui::DT_WORDBREAK);
    const int top = button->margin, bottom = button->Height() - button->margin;
    button->SetAlignmentVertical(avTop);
    // The gap between the top of the text block and its first inked row is not known, but it is
    // the same in each alignment, so it drops out of the difference.
    const int inkTop = InkOf().box.Top;
    struct Case {
        TAlignmentVertical alignment;
        int shift;  // of the caption's top from the rectangle's
    };
    // The rectangle runs from 4 to 36. With a text height of 20 the centred caption would start (4
    // + 36 - 20) / 2 - 4 = 8 below the top one, and the bottom one 36 - 20 - 1 - 4 = 11 below it.
    for (const Case& c : {Case{avCenter, (top + bottom - h) / 2 - top}, Case{avBottom, bottom - h - 1 - top}}) {
        button->SetAlignmentVertical(c.alignment);
        EXPECT_EQ(InkOf().box.Top - inkTop, c.shift) << c.alignment;
    }
}

TEST_F(FrCustomButtonTest, TextStylesDrawTheirPassesAroundTheCaption)
{
    // Pure red and blue occur neither in the black caption nor on the white face, so finding one
    // proves that its pass was drawn.
    const ui::TColor shadow = ui::RGB(255, 0, 0), highlight = ui::RGB(0, 0, 255);
    button->SetTextShadowColor(shadow);
    button->SetTextHighlightColor(highlight);
    // Both plain boxes are measured at depth 0, because a right-aligned caption moves left by the
    // depth even when its style is tsNormal.
    button->SetTextShadowDepth(0);
    const ui::TRect plain = InkOf().box;
    button->flags = ui::DT_RIGHT;
    const ui::TRect plainRight = InkOf().box;
    button->SetTextShadowDepth(3);

    struct Case {
        TTextStyle style;
        bool light;
        unsigned flags;
        // Signed offsets held in a rectangle: {-1, -1, 1, 1} means one more pixel on each side,
        // and {-3, 0, -3, 0} the same box moved left by three.
        ui::TRect grow;  // of the inked box against the plain caption: left, top, right, bottom
        bool hasShadow, hasHighlight;
    };
    const Case cases[] = {
        {tsNormal, false, ui::DT_LEFT, {0, 0, 0, 0}, false, false},
        {tsShadow, false, ui::DT_LEFT, {0, 0, 3, 3}, true, false},
        {tsRaised, false, ui::DT_LEFT, {-1, -1, 1, 1}, true, true},
        {tsRaised, true, ui::DT_LEFT, {-1, -1, 0, 0}, false, true},
        {tsRecessed, false, ui::DT_LEFT, {-1, -1, 1, 1}, true, true},
        {tsRecessed, true, ui::DT_LEFT, {0, 0, 1, 1}, false, true},
        // Right-aligned: the caption moves left by the depth; the shadow stays under its place.
        {tsShadow, false, ui::DT_RIGHT, {-3, 0, 0, 3}, true, false},
        {tsNormal, false, ui::DT_RIGHT, {-3, 0, -3, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(c.style) << " light " << c.light << " flags " << c.flags);
        button->flags = c.flags;
        button->SetTextStyle(c.style);
        button->SetLightTextStyle(c.light);
        const ui::TRect base = c.flags == ui::DT_RIGHT ? plainRight : plain;
        const Ink ink = InkOf();
        EXPECT_EQ(ink.box, ui::Rect(base.Left + c.grow.Left, base.Top + c.grow.Top, base.Right + c.grow.Right,
                                    base.Bottom + c.grow.Bottom));
        EXPECT_EQ(ink.Has(shadow), c.hasShadow);
        EXPECT_EQ(ink.Has(highlight), c.hasHighlight);
        EXPECT_TRUE(ink.Has(ui::clBlack));
    }
}

// The raised style is set with a red shadow and a blue highlight, so a pass that was still drawn
// while disabled would leave its colour behind. The face of 140 is only 12 away from the gray of
// 128, too close to read, and gets the text in 64.
TEST_F(FrCustomButtonTest, ADisabledCaptionIsDrawnOnceInGrayText)
{
    button->SetTextStyle(tsRaised);
    button->SetTextShadowColor(ui::RGB(255, 0, 0));
    button->SetTextHighlightColor(ui::RGB(0, 0, 255));
    button->SetEnabled(false);
    struct Case {
        ui::TColor face, ink;
    };
    // On a face close to the gray text colour, the dark shadow colour is used.
    for (const Case& c : {Case{ui::clWhite, ui::RGB(128, 128, 128)}, Case{ui::RGB(140, 140, 140), ui::RGB(64, 64, 64)}}) {
        button->SetColor(c.face);
        const Ink ink = InkOf();
        EXPECT_TRUE(ink.Has(c.ink));
        EXPECT_FALSE(ink.Has(ui::clBlack));
        EXPECT_FALSE(ink.Has(ui::RGB(255, 0, 0)));  // no raised passes
        EXPECT_FALSE(ink.Has(ui::RGB(0, 0, 255)));
    }
}

// ---- the transparent erase ----

TEST_F(FrCustomButtonTest, ATransparentButtonHasItsBackgroundPaintedFirst)
{
    button->background = ui::RGB(0, 200, 0);
    // Without a caption no text can cover the probe at (10, 10).
    button->SetCaption("");
    for (bool transparent : {false, true}) {
        button->SetTransparent(transparent);
        // (0, 0) lies in the edge that Paint leaves free: it shows the background painter's green
        // when transparent and the form's colour otherwise.
        EXPECT_EQ(PixelAt(button, 0, 0), transparent ? ui::RGB(0, 200, 0) : ui::ColorToRGB(form->Color())) << transparent;
        EXPECT_EQ(PixelAt(button, 10, 10), ui::clWhite);  // the face over it
    }
}

} // namespace
