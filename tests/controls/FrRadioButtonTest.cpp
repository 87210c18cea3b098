// The framed radio button: checking by code, mouse, focus and keys within its parent's group,
// ReadOnly for the whole group, the tab stop, the size it fits to its caption, and its painting:
// the classic glyph, the smoothed edge over the parent, the flat hot glyph, custom cells,
// caption and focus rectangle.
#include "controls/framed/FrFrameController.h"
#include "controls/framed/FrPainters.h"
#include "controls/framed/FrRadioButton.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Panel.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace {

using Events = std::vector<std::string>;

// Pixels read back are plain RGB values, so the expected colours are written that way too.
constexpr ui::TColor White = ui::RGB(255, 255, 255);
constexpr ui::TColor Face = ui::RGB(212, 208, 200);
constexpr ui::TColor Shadow = ui::RGB(128, 128, 128);
constexpr ui::TColor Black = ui::RGB(0, 0, 0);

// Builds radio buttons whose clicks go into a shared log under their names. Buttons with the same
// parent form one group, so the parent given to Radio decides which of them uncheck each other.
class FrRadioButtonTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        // The press takes the focus first, and only an active window gives it.
        QApplication::setActiveWindow(form->Widget()->window());
    }
    TFrRadioButton* Radio(ui::TWinControl* parent, int top, const std::string& name)
    {
        // The form owns the button whatever its parent is; the parent only places it and sets its
        // group.
        auto* r = new TFrRadioButton(form.get());
        r->SetParent(parent);
        // Off before the bounds and the caption are set, as fitting the caption would otherwise
        // change the 120 x 17 that the mouse positions rely on.
        r->SetAutoSize(false);
        r->SetBounds(10, top, 120, 17);
        r->SetCaption(name);
        r->OnClick = Log(name);
        return r;
    }
    static void Hover(ui::TControl* c) { test::MoveFree(c, 2, 2); }
    // The glyph's pixel (x, y) as drawn, the glyph at the top left (avTop: y 2).
    static ui::TColor GlyphAt(TFrRadioButton* r, int x, int y) { return PixelAt(r, x, 2 + y); }
};

TEST_F(FrRadioButtonTest, CheckedByCodeUnchecksTheSiblingFirstAndFiresItsOwnClickOnce)
{
    auto* a = Radio(form.get(), 10, "a");
    auto* b = Radio(form.get(), 30, "b");
    // Replaces the logging handler with one that also looks at the sibling during the click, since
    // the order cannot be seen afterwards.
    b->OnClick = [&](ui::TObject*) {
        log.push_back("b");
        EXPECT_FALSE(a->Checked());  // the sibling is unchecked before the click
    };
    a->SetChecked(true);
    b->SetChecked(true);
    EXPECT_EQ(log, (Events{"a", "b"}));
    EXPECT_FALSE(a->Checked());
    b->SetChecked(true);  // again: nothing
    b->SetChecked(false);  // unchecking: nothing fired, nothing checked
    EXPECT_EQ(log, (Events{"a", "b"}));
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
}

TEST_F(FrRadioButtonTest, AnActionChecksItsRadioWithoutAClickWhileTheyAgreeAndTakesItsClicks)
{
    auto* a = Radio(form.get(), 10, "a");
    auto* b = Radio(form.get(), 30, "b");
    b->SetChecked(true);
    // Checking b has logged its click; the log must start empty to show that the action causes
    // none.
    log.clear();
    ui::TCustomAction action;
    action.OnExecute = Log("execute");
    a->SetAction(&action);
    EXPECT_FALSE(a->Checked()) << "both unchecked: nothing to copy";

    action.SetChecked(true);  // they agree: the radio follows, silently
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(log.empty());
    action.SetChecked(false);
    EXPECT_FALSE(a->Checked());

    b->SetChecked(true);  // the user's choice elsewhere...
    // The radio is now checked and the action is not. A click of the radio does not write back to
    // the action while OnClick handles it, and that breaks the link.
    a->SetChecked(true);  // ...and back: the radio's own click
    EXPECT_EQ(log, (Events{"b", "a"}));
    EXPECT_FALSE(action.Checked());
    action.SetChecked(true);  // checked against unchecked: no longer linked, nothing happens
    // Unchecks the first radio through the group, so it now disagrees with the checked action the
    // other way round. This also adds the second "b" to the log.
    b->SetChecked(true);
    action.SetChecked(false);
    EXPECT_FALSE(a->Checked()) << "disagreeing: the action's change does not reach the radio";

    // Without an OnClick the click runs the action; an action assigned later brings its Checked.
    a->OnClick = nullptr;
    a->SetChecked(true);
    EXPECT_EQ(log, (Events{"b", "a", "b", "execute"}));
    ui::TCustomAction checkedAction;
    checkedAction.SetChecked(true);
    // Assigning an action copies its state even though the radio differs from it, and the group
    // rule then unchecks the sibling.
    b->SetAction(&checkedAction);
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
}

TEST_F(FrRadioButtonTest, TheMouseChecksAtTheReleaseOverTheButtonAndTheKeyboardFocusChecksAtOnce)
{
    auto* a = Radio(form.get(), 10, "a");
    auto* b = Radio(form.get(), 30, "b");
    // Logging the press as well shows its order: the button goes down first, and the click comes
    // with the release.
    b->OnMouseDown = LogMouse("b down");
    a->SetChecked(true);
    log.clear();

    test::Press(b, 6, 8);  // takes the focus, but the press checks nothing
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(b->Checked());
    test::Release(b, 6, 8);
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(log, (Events{"b down", "b"}));
    // A checked button still reports the mouse press, but being checked already it has no new
    // click to give.
    test::Click(b, 6, 8);  // the checked one: no click
    EXPECT_EQ(log, (Events{"b down", "b", "b down"}));

    log.clear();
    test::Press(a, 6, 8);
    // Row 200 is far below the 17-pixel button, so the release falls outside it.
    test::MoveTo(a, 6, 200);
    test::Release(a, 6, 200);  // released elsewhere: no check
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(log.empty());

    // The abandoned press left the focus on the first button. It has to leave before the next line
    // can bring it back as a real focus change; the button focused here is checked already and
    // logs nothing.
    b->SetFocus();
    test::Focus(a);  // the focus moved to it, not by its own press
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(log, Events{"a"});
}

// A press cancelled while held (the button disabled) checks nothing, then or at its late release,
// and leaves the keyboard focus checking the button as ever.
TEST_F(FrRadioButtonTest, ACancelledPressChecksNothingAndTheKeyboardFocusStillChecks)
{
    auto* a = Radio(form.get(), 10, "a");
    auto* b = Radio(form.get(), 30, "b");
    a->SetChecked(true);
    log.clear();
    test::Press(b, 6, 8);
    // Disabling cancels the press that is still held. Enabling again before the release makes sure
    // that it is the cancelled press, not a disabled button, that stops the check.
    b->SetEnabled(false);
    b->SetEnabled(true);
    test::Release(b, 6, 8);
    EXPECT_FALSE(b->Checked());
    // Moves the focus off b if it is there, so that the next line is a fresh arrival. This button
    // is checked already and logs nothing.
    a->SetFocus();
    test::Focus(b);
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(log, Events{"b"});
}

TEST_F(FrRadioButtonTest, OnlyTheCheckedOneIsATabStop)
{
    auto* a = Radio(form.get(), 10, "a");
    auto* b = Radio(form.get(), 30, "b");
    // The tab stop follows Checked, so a group with nothing checked has none. A check elsewhere in
    // the group takes the stop along.
    EXPECT_FALSE(a->TabStop());
    a->SetChecked(true);
    EXPECT_TRUE(a->TabStop());
    b->SetChecked(true);
    EXPECT_FALSE(a->TabStop());
    EXPECT_TRUE(b->TabStop());
}

TEST_F(FrRadioButtonTest, ReadOnlyHoldsForTheGroupAndLeavesOtherParentsAlone)
{
    auto* panel = Make<ui::TPanel>(200, 10, 150, 100);
    auto* a = Radio(form.get(), 10, "a");
    auto* b = Radio(form.get(), 30, "b");
    auto* elsewhere = Radio(panel, 10, "elsewhere");
    a->SetChecked(true);
    // A check under the panel leaves the form's group alone, as the two have different parents.
    elsewhere->SetChecked(true);
    EXPECT_TRUE(a->Checked());  // another parent, another group
    log.clear();

    // Set on one button, ReadOnly spreads to its siblings. The mouse and the keyboard focus are
    // both tried below, since each is a separate way to check a button.
    a->SetReadOnly(true);
    EXPECT_TRUE(b->ReadOnly());
    EXPECT_FALSE(elsewhere->ReadOnly());
    test::Click(b, 6, 8);
    test::Focus(a);
    test::Focus(b);
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_TRUE(log.empty());

    // Cleared through the other button this time: any member can change the setting for its group.
    b->SetReadOnly(false);
    EXPECT_FALSE(a->ReadOnly());
    test::Click(b, 6, 8);
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_EQ(log, Events{"b"});
}

TEST_F(FrRadioButtonTest, ArrowsMoveTheFocusOnAndCheckAndTheAcceleratorFocusesAndChecks)
{
    auto* a = Radio(form.get(), 10, "a");
    // The caption doubles as the log name, so clicks of this button appear as "&Beta", ampersand
    // included.
    auto* b = Radio(form.get(), 30, "&Beta");
    a->SetChecked(true);
    test::Focus(a);
    log.clear();
    test::Key(form.get(), Qt::Key_Down);
    EXPECT_TRUE(b->Focused());
    EXPECT_TRUE(b->Checked());
    // Shift held down does not stop the arrow from moving the focus and checking.
    test::Key(form.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(log, (Events{"&Beta", "a"}));
    // From another control, used by it or not, Down clicks no radio button.
    auto* edit = Make<ui::TEdit>(10, 60, 80, 20);
    for (const bool used : {false, true}) {
        // Setting the key to 0 marks it as used. The flag is captured by value, because the
        // handler stays on the edit after this turn of the loop.
        edit->OnKeyDown = [used](ui::TObject*, uint16_t& key, ui::TShiftState) { key = used ? 0 : key; };
        test::Focus(edit);
        test::Key(form.get(), Qt::Key_Down);
        EXPECT_EQ(log, (Events{"&Beta", "a"}));
    }
    // The last handler swallows every key of the edit, which still has the focus, so it must go
    // before Alt+B is tried.
    edit->OnKeyDown = nullptr;
    test::Key(form.get(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(b->Focused());
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(log, (Events{"&Beta", "a", "&Beta"}));
}

TEST_F(FrRadioButtonTest, EnterMovesTheFocusOnWithTabOnEnterAndReachesOnKeyPressWithout)
{
    auto* a = Radio(form.get(), 10, "a");
    auto* edit = Make<ui::TEdit>(10, 60, 80, 20);
    std::vector<char32_t> typed;
    a->OnKeyPress = [&](ui::TObject*, char32_t& key) { typed.push_back(key); };
    // Checked beforehand, so that focusing it in the loop does not cause a check of its own.
    a->SetChecked(true);
    for (const bool tabOnEnter : {false, true}) {
        SCOPED_TRACE(tabOnEnter);
        typed.clear();
        a->SetTabOnEnter(tabOnEnter);
        test::Focus(a);
        test::Enter(a);
        // Delivers events still waiting, so that a focus move that was only posted has happened
        // before the check.
        QApplication::sendPostedEvents();
        EXPECT_EQ(edit->Focused(), tabOnEnter);
        // Enter does one thing or the other: with TabOnEnter it moves the focus and OnKeyPress
        // sees nothing, without it the handler gets a carriage return and the focus stays.
        EXPECT_EQ(typed, tabOnEnter ? std::vector<char32_t>{} : std::vector<char32_t>{U'\r'});
    }
}

// ---- size ----

TEST_F(FrRadioButtonTest, AutoSizeFitsTheCaptionKeepingTheGlyphsSide)
{
    // A one-pixel bitmap is enough, as its canvas only measures text and draws none.
    ui::TBitmap measure(1, 1);
    ui::TCanvas& m = measure.Canvas();
    struct Case {
        std::string caption;
        ui::TAlignment alignment;
        int glyph;  // an image list's square pictures; 13 without
        bool leftKept;
    };
    const Case cases[] = {
        {"Out 1", ui::taRightJustify, 13, true},
        {"Recall Preset from Device", ui::taRightJustify, 13, true},
        {"Out 1", ui::taLeftJustify, 13, false},
        {"Out 1", ui::taRightJustify, 24, true},  // the glyph taller than the text
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.caption + " " + std::to_string(k.alignment) + " " + std::to_string(k.glyph));
        auto* r = Make<TFrRadioButton>(100, 50, 300, 40);
        // Declared inside the loop and after the button, but the button is deleted at the end of
        // each turn, before the list it uses is destroyed.
        ui::TImageList list;
        if (k.glyph != 13) {
            list.SetSize(k.glyph, k.glyph);
            // Six cells side by side in one bitmap, each as wide as it is high.
            ui::TBitmap cells(6 * k.glyph, k.glyph);
            list.Add(cells);
            r->SetCustomGlyphImages(&list);
        }
        r->SetAlignment(k.alignment);
        r->SetCaption(k.caption);
        // Measured in the button's own font, otherwise the expected width would belong to another
        // text.
        m.Font().Assign(r->Font());
        ui::TRect text = ui::Rect(0, 0, 1000, 1000);
        m.DrawText(k.caption, text, ui::DT_CALCRECT | ui::DT_EXPANDTABS);
        // The text, 2 pixels round it, the glyph and a gap of 4: with the usual 13-pixel glyph the
        // button is 19 wider than its text.
        const int w = text.Width() + 2 + k.glyph + 4;
        EXPECT_EQ(r->Width(), w);
        // The taller part decides: a 24-pixel picture asks for 26 rows, unless the text needs
        // more.
        EXPECT_EQ(r->Height(), std::max(k.glyph + 2, text.Height() + 2));
        // With the caption on the left the glyph stands at the right, so the right edge at 100 +
        // 300 = 400 stays and the left edge moves.
        EXPECT_EQ(r->Left(), k.leftKept ? 100 : 400 - w);
        EXPECT_EQ(r->Top(), 50);
        delete r;
    }
}

TEST_F(FrRadioButtonTest, WithoutAutoSizeTheBoundsStay)
{
    auto* r = Make<TFrRadioButton>(10, 10, 77, 15);
    // Must come first; the caption and the word wrap that follow would each be a reason to resize.
    r->SetAutoSize(false);
    r->SetCaption("A much longer caption than the button");
    r->SetWordWrap(true);
    EXPECT_EQ(r->BoundsRect(), ui::Bounds(10, 10, 77, 15));
}

TEST_F(FrRadioButtonTest, LoadedTurnsWordWrapOnWhenTheTextIsLowerThanTheButton)
{
    ui::TBitmap measure(1, 1);
    measure.Canvas().Font().Assign(form->Font());
    const int textHeight = measure.Canvas().TextHeight("Wg");
    // The two sides of the limit: one pixel more than the text turns word wrap on, exactly the
    // text height does not.
    for (const int height : {textHeight + 1, textHeight}) {
        SCOPED_TRACE(height);
        TFrRadioButton* r = nullptr;
        {
            ui::TLoadingScope loading;
            r = Make<TFrRadioButton>(10, 10, 200, height);
            r->SetAutoSize(false);
            r->SetCaption("Out 1");
            // The decision is made when loading ends, so size and caption must be set before this.
            loading.Finish();
        }
        EXPECT_EQ(r->WordWrap(), height > textHeight);
        delete r;
    }
}

// ---- painting ----

TEST_F(FrRadioButtonTest, ClassicGlyphShowsTheStateOnItsGround)
{
    auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
    // A second button for the pressed case, because the first one is disabled by then and could
    // not be pressed.
    auto* other = Make<TFrRadioButton>(10, 40, 120, 17);
    struct Case {
        std::string what;
        std::function<void()> set;
        ui::TColor ground, dot;
    };
    // The cases build on each other in this order. The disabled button is still checked from the
    // step before, which is why its dot is there in grey. The pressed one is unchecked, so its dot
    // colour is just the ground.
    const Case cases[] = {
        {"unchecked", [] {}, White, White},
        {"checked", [&] { r->SetChecked(true); }, White, Black},
        {"disabled", [&] { r->SetEnabled(false); }, Face, Shadow},
        {"pressed", [&] { test::Press(other, 6, 8); }, Face, Face},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.set();
        TFrRadioButton* shown = k.what == "pressed" ? other : r;
        EXPECT_EQ(GlyphAt(shown, 6, 6), k.dot);
        EXPECT_EQ(GlyphAt(shown, 3, 6), k.ground);
        EXPECT_EQ(GlyphAt(shown, 6, 0), Shadow);  // the dark arc
        EXPECT_EQ(GlyphAt(shown, 6, 12), White);  // the light arc
        EXPECT_EQ(GlyphAt(shown, 0, 0), Face);    // the button's colour outside the circle
    }
    // The last case leaves the mouse button held; it is let go before the test ends.
    test::Release(other, 6, 8);
}

TEST_F(FrRadioButtonTest, ATransparentClassicGlyphBlendsItsEdgeWithTheParentsColour)
{
    // Parent and frame differ widely in every channel, so a blend with the wrong colour or weight
    // shows.
    constexpr ui::TColor Parent = ui::RGB(40, 160, 90);
    constexpr ui::TColor Frame = ui::RGB(200, 20, 240);
    form->SetColor(Parent);
    auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
    r->SetFrameColor(Frame);
    struct Px {
        int x, y, weight;
    };
    // The 24 smoothed pixels on the outside of the circle, mirrored in both axes: 16 of about half
    // frame colour and 8 of the fainter kind.
    const Px edge[] = {{4, 0, 128}, {8, 0, 128}, {2, 1, 128}, {10, 1, 128}, {1, 2, 128}, {11, 2, 128},
                       {0, 4, 128}, {12, 4, 128}, {0, 8, 128}, {12, 8, 128}, {1, 10, 128}, {11, 10, 128},
                       {2, 11, 128}, {10, 11, 128}, {4, 12, 128}, {8, 12, 128}, {3, 0, 40}, {9, 0, 40},
                       {0, 3, 40}, {12, 3, 40}, {0, 9, 40}, {12, 9, 40}, {3, 12, 40}, {9, 12, 40}};
    // Each channel: Frame * w / 255 + parent * (1 - w / 255), rounded.
    const auto blend = [](int w, ui::TColor parent) {
        // For weight 128 the red channel is (200 * 128 + 40 * 127) / 255 = 120.3, so 120; green
        // gives 89.7, so 90.
        const auto mix = [w](int f, int p) { return int(std::nearbyint((f * w + p * (255.0 - w)) / 255.0)); };
        return ui::RGB(mix(200, ui::GetRValue(parent)), mix(20, ui::GetGValue(parent)),
                       mix(240, ui::GetBValue(parent)));
    };
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        r->SetTransparent(transparent);
        for (const Px& p : edge)
            EXPECT_EQ(GlyphAt(r, p.x, p.y), transparent ? blend(p.weight, Parent) : Face) << p.x << "," << p.y;
        EXPECT_EQ(GlyphAt(r, 0, 0), transparent ? Parent : Face);
        // A point beside the glyph and above the caption, to show that the whole button lets the
        // parent through and not only the circle's corners.
        EXPECT_EQ(PixelAt(r, 60, 1), transparent ? Parent : Face);
    }
    // The parent's new colour shows through at the next painting.
    form->SetColor(ui::clWhite);
    EXPECT_EQ(GlyphAt(r, 0, 0), White);
    // The blend is worked out again from the new parent colour, so no earlier mix may be kept.
    EXPECT_EQ(GlyphAt(r, 4, 0), blend(128, White));
}

TEST_F(FrRadioButtonTest, HotTrackDrawsTheFlatGlyphInTheHotColoursUnderTheMouse)
{
    struct Case {
        TFrHotTrackColorType type;
        ui::TColor hot1, hot2;  // the reference values of the two hot colours
    };
    const Case cases[] = {{htctActual, ui::RGB(240, 155, 20), ui::RGB(251, 230, 195)},
                          {htctComplement, ui::RGB(64, 128, 255), ui::RGB(128, 173, 255)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
        r->SetHotTrack(true);
        r->SetChecked(true);
        // Chooses which pair of hot colours the button uses; set before the mouse arrives, so the
        // hot painting already has them.
        r->SetHotTrackColorType(k.type);
        Hover(r);
        // The expected picture comes from the glyph painter itself with the state and colours
        // spelt out. The test therefore covers what the button passes on, not the shape of the
        // glyph.
        TCheckRadioGlyph g;
        g.checked = true;
        g.state = 2;
        g.highlightColor = ui::clHighlight;
        g.hotColor1 = k.hot1;
        g.hotColor2 = k.hot2;
        g.color = ui::clBtnFace;
        ui::TBitmap expected(13, 13);
        DrawCheckRadioGlyph(expected.Canvas(), ui::Rect(0, 0, 13, 13), g);
        int differing = 0;
        // Counts the pixels that differ among all 169, so one figure reports the whole comparison.
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                differing += GlyphAt(r, x, y) != expected.Canvas().Pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Guards against two equal but plain pictures: this pixel lies inside the ring and would
        // be white without the hot colours.
        EXPECT_NE(GlyphAt(r, 3, 3), White);  // the gradient ring is there
        delete r;
    }
}

TEST_F(FrRadioButtonTest, CaptionSitsBesideTheGlyphWithAFocusRectangleWhileFocused)
{
    // Counts the columns from "from" up to but not including "to" that hold a dark pixel. Rows 0
    // to 2 and the bottom two are left out, so the focus rectangle at the edge is not taken for
    // text.
    const auto darkColumns = [](TFrRadioButton* r, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            for (int y = 3; y < r->Height() - 2; ++y)
                if (ui::GetRValue(PixelAt(r, x, y)) < 100) {
                    ++n;
                    // One dark pixel is enough; going on would count the column more than once.
                    break;
                }
        return n;
    };
    auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
    r->SetAutoSize(false);
    r->SetCaption("MMMM");
    r->SetChecked(true);
    // The glyph takes columns 0 to 12 and the caption starts at 18, so the columns between must
    // hold nothing dark.
    EXPECT_GT(darkColumns(r, 18, 120), 10);
    EXPECT_EQ(darkColumns(r, 13, 18), 0);
    r->SetAlignment(ui::taLeftJustify);  // the caption left, the glyph at the right edge
    EXPECT_GT(darkColumns(r, 0, 102), 10);
    // The 13-pixel glyph starts at 120 - 13 = 107, and its centre is 6 further on.
    EXPECT_EQ(GlyphAt(r, 107 + 6, 6), Black);  // the dot
    r->SetAlignment(ui::taRightJustify);

    // Round the caption rectangle grown by 1: (17, 0) to the far corner.
    EXPECT_EQ(PixelAt(r, 17, 0), Face);
    r->SetFocus();
    ASSERT_TRUE(r->Focused());
    // Both left corners of the rectangle, at rows 0 and 16, are drawn, while column 16 just
    // outside stays plain.
    EXPECT_NE(PixelAt(r, 17, 0), Face);
    EXPECT_NE(PixelAt(r, 17, 16), Face);
    EXPECT_EQ(PixelAt(r, 16, 0), Face);
    r->SetCaption("");
    EXPECT_EQ(PixelAt(r, 17, 0), Face);  // no caption, no focus rectangle
}

// ---- custom glyphs ----

// Cells of one colour each: RGB(10 * (i + 1), 0, 100).
ui::TColor Cell(int i) { return ui::RGB(10 * (i + 1), 0, 100); }

// Makes a strip of square cells side by side, each in its own colour, so that one pixel tells
// which cell was drawn. With size 13, cell 2 covers columns 26 to 38 in (30, 0, 100).
void FillCells(ui::TBitmap& strip, int size, int count)
{
    strip.SetSize(size * count, size);
    for (int i = 0; i < count; ++i) {
        strip.Canvas().Brush().SetColor(Cell(i));
        strip.Canvas().FillRect(ui::Bounds(i * size, 0, size, size));
    }
}

TEST_F(FrRadioButtonTest, CustomCellsFollowTheStateAndFallBackToTheNormalCell)
{
    // Where the cells come from: a bitmap of six, or an image list with eight or seven.
    enum Source { Strip6, List8, List7 };
    struct Case {
        Source source;
        bool checked;
        std::string state;
        int cell;
    };
    // Cells come in pairs, unchecked before checked: 0 and 1 normal, 2 and 3 pressed, 4 and 5
    // disabled, 6 and 7 hot. A hot cell that does not exist falls back to the normal cell with the
    // same check state.
    const Case cases[] = {
        {Strip6, false, "normal", 0},    {Strip6, true, "normal", 1},    {Strip6, false, "pressed", 2},
        {Strip6, true, "pressed", 3},    {Strip6, false, "disabled", 4}, {Strip6, true, "disabled", 5},
        {Strip6, true, "hot", 1},        // a bitmap has no hot cells
        {List8, false, "hot", 6},        {List8, true, "hot", 7},        {List8, true, "disabled", 5},
        {List8, true, "hot, no HotTrack", 1},
        {List7, true, "hot", 1},         // the checked hot cell is beyond the list: the checked one
        {List7, false, "hot", 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.source) + " " + std::to_string(k.checked) + " " + k.state);
        auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
        r->SetAutoSize(false);
        ui::TImageList list;
        ui::TBitmap strip;
        if (k.source == Strip6) {
            FillCells(strip, 13, 6);
            r->SetCustomGlyphs(strip);
        } else {
            list.SetSize(13, 13);
            FillCells(strip, 13, k.source == List8 ? 8 : 7);
            list.Add(strip);
            r->SetCustomGlyphImages(&list);
        }
        EXPECT_TRUE(r->UseCustomGlyphs());
        // The full text is compared here, while the hover below goes by the first three letters.
        // The case without HotTrack is thus hovered too, and must still show the normal cell.
        r->SetHotTrack(k.state != "hot, no HotTrack");
        if (k.checked)
            r->SetChecked(true);
        if (k.state == "disabled")
            r->SetEnabled(false);
        if (k.state.starts_with("hot"))
            Hover(r);
        // Pressed at column 60, away from the glyph: a press anywhere on the button shows the
        // pressed cell, and it does so although HotTrack is on.
        if (k.state == "pressed")
            test::Press(r, 60, 8);
        EXPECT_EQ(GlyphAt(r, 6, 6), Cell(k.cell));
        // The held press is released before the button is deleted.
        if (k.state == "pressed")
            test::Release(r, 60, 8);
        delete r;
    }
}

TEST_F(FrRadioButtonTest, CustomGlyphsSetTheGlyphSizeAndLeaveTheirMaskColourOut)
{
    auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
    r->SetCaption("Out 1");
    // Takes the text width from the fitted button by removing the margins and the 13-pixel glyph.
    // Later widths can then be compared without measuring the font.
    const int textWidth = r->Width() - 2 - 13 - 4;
    ui::TBitmap strip;
    FillCells(strip, 20, 6);
    strip.Canvas().SetPixel(0, 0, ui::clLime);  // WinMaskColor: the button shows through
    r->SetCustomGlyphs(strip);
    EXPECT_EQ(r->GlyphRect(), ui::Bounds(0, 2, 20, 20));
    // The new glyph size refits the button at once: 7 pixels wider than with the 13-pixel glyph,
    // and 20 + 2 = 22 high.
    EXPECT_EQ(r->Width(), textWidth + 2 + 20 + 4);
    EXPECT_EQ(r->Height(), 22);
    EXPECT_EQ(GlyphAt(r, 0, 0), Face);
    // The neighbouring pixel keeps its cell colour, so only the masked pixel is left out.
    EXPECT_EQ(GlyphAt(r, 1, 0), Cell(0));

    // An image list wins over the bitmap; when it goes, the bitmap is back.
    auto list = std::make_unique<ui::TImageList>();
    list->SetSize(16, 16);
    r->SetCustomGlyphImages(list.get());
    EXPECT_EQ(r->GlyphRect().Width(), 20);  // an empty list draws nothing: the bitmap stays
    ui::TBitmap cells;
    FillCells(cells, 16, 2);
    list->Add(cells);  // the list's change reaches the button
    EXPECT_EQ(r->GlyphRect(), ui::Bounds(0, 2, 16, 16));
    EXPECT_EQ(GlyphAt(r, 8, 8), Cell(0));
    // Destroying the list clears the button's pointer to it, and the glyph goes back to the
    // 20-pixel bitmap that was kept all along.
    list.reset();
    EXPECT_EQ(r->CustomGlyphImages(), nullptr);
    EXPECT_EQ(r->GlyphRect().Width(), 20);
    ui::TBitmap none;
    // An empty bitmap ends the use of custom glyphs, and both glyph and width return to where they
    // began.
    r->SetCustomGlyphs(none);
    EXPECT_FALSE(r->UseCustomGlyphs());
    EXPECT_EQ(r->GlyphRect(), ui::Bounds(0, 2, 13, 13));
    EXPECT_EQ(r->Width(), textWidth + 2 + 13 + 4);
}

TEST_F(FrRadioButtonTest, AFrameControllerSetsTheGlyphsColoursUntilEitherGoes)
{
    auto controller = std::make_unique<TFrFrameController>();
    // Set before the buttons join, so the first checks show that joining copies the current
    // settings and does not wait for a change.
    controller->SetColor(ui::clYellow);
    controller->SetFrameColor(ui::clRed);
    auto* r = Make<TFrRadioButton>(10, 10, 120, 17);
    auto* gone = Make<TFrRadioButton>(10, 40, 120, 17);
    r->SetFrameController(controller.get());
    gone->SetFrameController(controller.get());
    EXPECT_EQ(r->FillColor(), ui::clYellow);  // the field colour is the glyph's ground
    EXPECT_EQ(r->FrameColor(), ui::clRed);
    // From here on only the frame colour is accepted: aqua is ignored and the fill stays yellow,
    // while blue arrives.
    r->SetFrameControllerNotifications(FrameNotificationBit(fcpFrameColor));
    controller->SetColor(ui::clAqua);
    controller->SetFrameColor(ui::clBlue);
    EXPECT_EQ(r->FillColor(), ui::clYellow);
    EXPECT_EQ(r->FrameColor(), ui::clBlue);
    delete gone;  // leaves the controller
    // A change after one button has been deleted: the controller must no longer try to reach it.
    controller->SetFrameColor(ui::clGreen);
    // The remaining button outlives the controller, so its pointer has to become null.
    controller.reset();
    EXPECT_EQ(r->FrameController(), nullptr);
}

} // namespace
