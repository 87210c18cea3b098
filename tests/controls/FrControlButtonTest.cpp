// The control button and the spin buttons built of two of them: the press, repeat and release in
// virtual time, the capture, the glyph cells, the frames and arrows as drawn, and the spin's split,
// keys, glyphs and focus rule.
#include "controls/framed/FrControlButton.h"
#include "controls/framed/FrSpinButtons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Timer.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QKeyEvent>

#include <stdexcept>

namespace {

using Events = std::vector<std::string>;

// Drives a button, and later a spin made of two such buttons, with mouse and key events under a
// virtual clock that moves only when a test advances it, so each click lands at an exact
// millisecond. Both fixtures activate the form's window, install the clock and only then make the
// control. The click handlers append to the inherited log, which the tests compare with the
// expected sequence. What shows only on screen is read back pixel by pixel from a grab of the
// widget.
class FrControlButtonTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        QApplication::setActiveWindow(form->Widget()->window());
        // A test that logs plain clock times, such as "200" for a first click 200 ms after the
        // press, needs this clock to start at 0 in each SetUp.
        clock = &ui::UseVirtualClock();
        button = Make<TFrControlButton>(10, 10, 16, 10);
        button->SetRepeatClicks(true);
        button->OnClick = [this](ui::TObject*) { log.push_back(std::to_string(clock->Now())); };
    }
    void TearDown() override
    {
        // The base fixture would destroy the form only after this body, when the timers are
        // already switched. Resetting it here lets the controls go while the clock they were made
        // under is still in place.
        form.reset();
        ui::UseQtTimers();
    }
    // Neither pointer is deleted by the fixture: UseVirtualClock hands out the clock by reference,
    // and the button belongs to the form, which Make passes as its owner.
    ui::VirtualClock* clock = nullptr;
    TFrControlButton* button = nullptr;
};

// What the user does between a press at time 0 and the end of the case.
enum class Gesture { Hold650ReleaseOver, QuickClick, Hold650SlideOffReleaseOutside, RightHold, DisabledHold,
                     Hold450ThenDeactivate };

// With 400 ms before the first repeat and 100 ms between repeats, a hold of 650 ms clicks at 400,
// 500 and 600, and the release over the button adds a fourth at 650. A press released at once has
// had no repeat and clicks at 0. The cases share one button and one clock, so each begins by
// putting back what an earlier one may have changed.
TEST_F(FrControlButtonTest, ClicksAfterTheInitialDelayThenEveryDelayWhileCapturedAndAtAReleaseOverIt)
{
    struct Case {
        Gesture gesture;
        Events clicks;
    };
    const Case cases[] = {
        {Gesture::Hold650ReleaseOver, {"400", "500", "600", "650"}},
        {Gesture::QuickClick, {"0"}},
        // The repeat belongs to the press, wherever the mouse is; the release outside is no click.
        {Gesture::Hold650SlideOffReleaseOutside, {"400", "500", "600"}},
        {Gesture::RightHold, {}},
        {Gesture::DisabledHold, {}},
        // The window losing the activation takes the capture: the repeat clicks no more.
        {Gesture::Hold450ThenDeactivate, {"400"}},
    };
    ui::TForm other;
    other.Show();
    for (const Case& c : cases) {
        // The trace prints the enumerator's number, counted from 0: 2 is the slide off the button,
        // 5 the deactivation.
        SCOPED_TRACE(static_cast<int>(c.gesture));
        // Showing the other form may have moved the activation, so it is put back before each
        // press.
        QApplication::setActiveWindow(form->Widget()->window());
        log.clear();
        // This also enables the button again for the case that follows the disabled one.
        button->SetEnabled(c.gesture != Gesture::DisabledHold);
        const int64_t start = clock->Now();
        // The clock runs on from case to case: the first ends at 650 + 1000, so the second starts
        // at 1650. Subtracting the start lets each case give its times from 0.
        button->OnClick = [this, start](ui::TObject*) { log.push_back(std::to_string(clock->Now() - start)); };
        switch (c.gesture) {
        case Gesture::Hold650ReleaseOver:
            Press(button, {3, 3});
            clock->Advance(650);
            Release(button, {3, 3});
            break;
        case Gesture::QuickClick: ClickAt(button, {3, 3}); break;
        case Gesture::Hold650SlideOffReleaseOutside:
            Press(button, {3, 3});
            // y = 300 is far below a button 10 pixels high, yet the press still holds the capture
            // and the repeat goes on.
            MoveTo(button, {3, 300});
            clock->Advance(650);
            Release(button, {3, 300});
            break;
        case Gesture::RightHold:
            Mouse(button, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
            clock->Advance(650);
            Mouse(button, QEvent::MouseButtonRelease, {3, 3}, Qt::NoButton, Qt::RightButton);
            break;
        case Gesture::DisabledHold:
            Press(button, {3, 3});
            clock->Advance(650);
            Release(button, {3, 3});
            break;
        case Gesture::Hold450ThenDeactivate:
            Press(button, {3, 3});
            clock->Advance(450);
            // One click has come by 450. A repeat that outlived the deactivation would add those
            // at 500, 600, 700, 800 and 900 in the next 500 ms.
            QApplication::setActiveWindow(other.Widget()->window());
            clock->Advance(500);
            Release(button, {3, 300});
            break;
        }
        // Longer than the initial delay of 400 ms, so a repeat still running after the release
        // would show as extra clicks in the log.
        clock->Advance(1000);
        EXPECT_EQ(log, c.clicks);
        EXPECT_FALSE(button->Down());
    }
}

// The first click comes after 200 ms and the others every 50 ms. The one due exactly at the end of
// the advance, at 300, still fires, and the release outside the button adds none.
TEST_F(FrControlButtonTest, DelaysChangedWhileIdleApplyFromTheNextPress)
{
    button->OnClick = [this](ui::TObject*) { log.push_back(std::to_string(clock->Now())); };
    button->SetInitialDelay(200);
    button->SetDelay(50);
    Press(button, {3, 3});
    clock->Advance(300);
    Release(button, {3, 300});
    EXPECT_EQ(log, (Events{"200", "250", "300"}));
}

// The button is never released here, so only the exception can end the repeat. Had it gone on,
// 1000 ms would give seven clicks, at 400 to 1000, and as many messages. The exception must not
// leave Advance either, as that would fail the test.
TEST_F(FrControlButtonTest, AClickThatThrowsStopsTheRepeatAndIsShownOnce)
{
    auto& dialogs = test::InstallScriptedDialogs();
    int clicks = 0;
    button->OnClick = [&clicks](ui::TObject*) {
        ++clicks;
        throw ui::Exception("step failed");
    };
    Press(button, {3, 3});
    clock->Advance(1000);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dialogs.Texts(), Events{"step failed"});
}

// The count follows width over height: 48 / 16 gives 3 cells and 32 / 16 gives 2. 100 / 10 would
// be 10, above the limit of four, and ends as 1. 30 is no multiple of 16, and the count ends at
// the 2 set beforehand.
TEST_F(FrControlButtonTest, GlyphCellsFollowTheGlyphsShapeAndStayWithinOneToFour)
{
    struct Case {
        int width, height, cells;
    };
    for (const Case c : {Case{48, 16, 3}, Case{100, 10, 1}, Case{32, 16, 2}, Case{30, 16, 2}}) {
        // Sets a known count first, so that no case starts from what the previous glyph left.
        button->SetNumGlyphs(2);
        ui::TBitmap glyph(c.width, c.height);
        button->SetGlyph(glyph);
        EXPECT_EQ(button->NumGlyphs(), c.cells) << c.width << " x " << c.height;
    }
    // A count set directly is clamped to the nearer end of the range.
    button->SetNumGlyphs(0);
    EXPECT_EQ(button->NumGlyphs(), 1);
    button->SetNumGlyphs(9);
    EXPECT_EQ(button->NumGlyphs(), 4);
}

// ---- as drawn: a 16 x 10 up half on clBtnFace (212, 208, 200) ----

constexpr ui::TColor Face = ui::RGB(212, 208, 200);
constexpr ui::TColor White = ui::RGB(255, 255, 255);
constexpr ui::TColor Shadow = ui::RGB(128, 128, 128);
constexpr ui::TColor DkShadow = ui::RGB(64, 64, 64);
constexpr ui::TColor Black = ui::RGB(0, 0, 0);

void Hover(ui::TControl* c) { test::MoveFree(c, 3, 3); }

// The corners (0, 0) and (15, 9) of the 16 x 10 button tell the frame. A flat button has none when
// idle, a light top left and a shadowed bottom right when hot, and the two swapped when down. A
// raised one has a darker bottom right at rest and the same shadow at both corners when down.
TEST_F(FrControlButtonTest, ArrowHalvesShowTheirFrameByStateAroundTheSameArrow)
{
    enum class State { FlatIdle, FlatHot, FlatDown, RaisedIdle, RaisedDown, Disabled };
    struct Case {
        State state;
        ui::TColor topLeft, bottomRight, inner, arrow;
    };
    const Case cases[] = {
        {State::FlatIdle, Face, Face, Face, Black},
        {State::FlatHot, White, Shadow, Face, Black},
        {State::FlatDown, Shadow, White, Face, Black},
        {State::RaisedIdle, White, DkShadow, Face, Black},
        {State::RaisedDown, Shadow, Shadow, Face, Black},
        {State::Disabled, Face, Face, Face, Shadow},
    };
    button->SetStyle(cbsUp);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto* b = Make<TFrControlButton>(40, 40, 16, 10);
        b->SetStyle(cbsUp);
        // The disabled state is tried on a flat button, so its corners are expected in the face
        // colour and only the arrow changes.
        const bool flat = c.state == State::FlatIdle || c.state == State::FlatHot || c.state == State::FlatDown
                          || c.state == State::Disabled;
        b->SetFlat(flat);
        b->SetEnabled(c.state != State::Disabled);
        if (c.state == State::FlatHot)
            Hover(b);
        // The button stays held through all the probes, because PixelAt draws the widget in its
        // present state.
        if (c.state == State::FlatDown || c.state == State::RaisedDown)
            Press(b, {3, 3});
        EXPECT_EQ(PixelAt(b, 0, 0), c.topLeft);
        EXPECT_EQ(PixelAt(b, 15, 9), c.bottomRight);
        EXPECT_EQ(PixelAt(b, 1, 1), c.inner);
        // The arrow stays in place in every state: its tip at (8, 2), its base 5 .. 11 on row 5.
        EXPECT_EQ(PixelAt(b, 8, 2), c.arrow);
        EXPECT_EQ(PixelAt(b, 5, 5), c.arrow);
        EXPECT_EQ(PixelAt(b, 11, 5), c.arrow);
        // These two pixels bound the arrow: one just left of its tip, one just below its base.
        EXPECT_EQ(PixelAt(b, 7, 2), Face);
        EXPECT_EQ(PixelAt(b, 8, 6), Face);
        if (c.state == State::FlatDown || c.state == State::RaisedDown)
            Release(b, {3, 3});
        // All six buttons take the same place, so each is gone before the next one is made there
        // and has to receive the mouse.
        delete b;
    }
}

// The first cell is drawn while the button is enabled and up, the second while it is disabled, the
// third while it is down. The count of 3 comes from 12 / 4, with no call to SetNumGlyphs.
TEST_F(FrControlButtonTest, AGlyphButtonDrawsTheCellOfItsStateWithoutTheKeyColour)
{
    // Three 4 x 4 cells: red, green, blue, each with a key-coloured (olive) top-left pixel.
    ui::TBitmap glyph(12, 4);
    const ui::TColor cells[] = {ui::clRed, ui::clLime, ui::clBlue};
    for (int i = 0; i < 3; ++i) {
        glyph.Canvas().Brush().SetColor(cells[i]);
        // The right and bottom edges are exclusive: cell 1 fills x from 4 to 7.
        glyph.Canvas().FillRect(ui::Rect(4 * i, 0, 4 * i + 4, 4));
        glyph.Canvas().SetPixel(4 * i, 0, ui::clOlive);
    }
    glyph.SetTransparentColor(ui::clOlive);
    auto* b = Make<TFrControlButton>(40, 40, 16, 16);
    b->SetFlat(true);
    b->SetGlyph(glyph);
    // Stops the test on a wrong count, since the colours below mean nothing if the bitmap is split
    // differently.
    ASSERT_EQ(b->NumGlyphs(), 3);
    // Centred in the 14 x 14 inside: (6, 6) .. (9, 9).
    EXPECT_EQ(PixelAt(b, 7, 7), ui::clRed);
    EXPECT_EQ(PixelAt(b, 6, 6), Face) << "the key colour is left out";
    b->SetEnabled(false);
    EXPECT_EQ(PixelAt(b, 7, 7), ui::clLime);
    b->SetEnabled(true);
    Press(b, {3, 3});
    EXPECT_EQ(PixelAt(b, 8, 8), ui::clBlue) << "moved (1, 1) while down";
    // The moved cell starts at (7, 7), so its key-coloured corner falls on this pixel and the face
    // shows through.
    EXPECT_EQ(PixelAt(b, 7, 7), Face);
    Release(b, {3, 3});
}

// ---- the spin buttons ----

class FrSpin : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        QApplication::setActiveWindow(form->Widget()->window());
        clock = &ui::UseVirtualClock();
        // The odd height leaves one row over, which the split has to give to one of the halves.
        spin = Make<TFrSpinButtons>(10, 10, 16, 25);
        // The halves are controls of their own. Should one of them arrive as the sender in place
        // of the spin, the log would read "up?" and the comparison would fail.
        spin->OnUpRightClick = [this](ui::TObject* sender) { log.push_back(sender == spin ? "up" : "up?"); };
        spin->OnDownLeftClick = [this](ui::TObject* sender) { log.push_back(sender == spin ? "down" : "down?"); };
    }
    void TearDown() override
    {
        form.reset();
        ui::UseQtTimers();
    }
    static void Key(ui::TWinControl* c, int key)
    {
        // sendEvent delivers straight to the given widget, with or without the focus, so a test
        // about the focus has to set and check it itself.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(c->Widget(), &e);
    }
    ui::VirtualClock* clock = nullptr;
    TFrSpinButtons* spin = nullptr;
};

// No repeat is switched on here: the four clicks of a 650 ms hold show that the spin has done so
// for its half.
TEST_F(FrSpin, EachHalfClicksItsOwnEventWithTheSpinAsSender)
{
    TFrControlButton* up = spin->UpRightButton();
    Press(up, {3, 3});
    clock->Advance(650);
    Release(up, {3, 3});
    EXPECT_EQ(log, (Events{"up", "up", "up", "up"}));
    log.clear();
    ClickAt(spin->DownLeftButton(), {3, 3});
    EXPECT_EQ(log, Events{"down"});
}

// Stacked, the upper half gets 25 / 2 = 12 rows and the lower one the other 13. Turning to
// horizontal doubles the width to 32, so each half keeps 16 columns, the up-right one on the
// right. Turning back halves the width again.
TEST_F(FrSpin, ButtonsSplitTheControlByOrientation)
{
    EXPECT_EQ(spin->UpRightButton()->BoundsRect(), ui::Bounds(0, 0, 16, 12));
    EXPECT_EQ(spin->DownLeftButton()->BoundsRect(), ui::Bounds(0, 12, 16, 13));
    spin->SetOrientation(orHorizontal);
    EXPECT_EQ(spin->Width(), 32);
    EXPECT_EQ(spin->UpRightButton()->BoundsRect(), ui::Bounds(16, 0, 16, 25));
    EXPECT_EQ(spin->DownLeftButton()->BoundsRect(), ui::Bounds(0, 0, 16, 25));
    spin->SetOrientation(orVertical);
    EXPECT_EQ(spin->Width(), 16);
}

TEST_F(FrSpin, AGlyphReplacesTheArrowAndADirectionChangeBringsTheArrowsBack)
{
    EXPECT_EQ(spin->UpRightButton()->Style(), cbsUp);
    EXPECT_EQ(spin->DownLeftButton()->Style(), cbsDown);
    EXPECT_EQ(spin->NumGlyphsUpRight(), 2);
    ui::TBitmap glyph(20, 10);
    spin->SetGlyphUpRight(glyph);
    spin->SetGlyphDownLeft(glyph);
    EXPECT_EQ(spin->UpRightButton()->Style(), cbsNone);
    // No setter of the spin or the button is called here, so the arrow returns only if a change
    // inside the bitmap is noticed.
    spin->DownLeftButton()->Glyph().SetSize(0, 0);  // changed in place
    EXPECT_EQ(spin->DownLeftButton()->Style(), cbsDown);
    // The up-right glyph is still set at this point, so finding it empty below shows that the
    // direction change cleared it.
    spin->SetDirection(sdLeftRight);
    EXPECT_TRUE(spin->GlyphUpRight().Empty());
    EXPECT_EQ(spin->UpRightButton()->Style(), cbsRight);
    EXPECT_EQ(spin->DownLeftButton()->Style(), cbsLeft);
}

TEST_F(FrSpin, EnabledAndColorReachBothHalves)
{
    spin->SetColor(ui::clWhite);
    spin->SetEnabled(false);
    for (TFrControlButton* b : {spin->UpRightButton(), spin->DownLeftButton()}) {
        EXPECT_EQ(b->Color(), ui::clWhite);
        EXPECT_FALSE(b->Enabled());
    }
    spin->SetEnabled(true);
    EXPECT_TRUE(spin->DownLeftButton()->Enabled());
}

TEST_F(FrSpin, UpAndDownKeysClickWhileTheSpinHasTheFocusLeftAndRightDoNot)
{
    spin->SetFocus();
    // Key would deliver even without the focus, so the test stops here if the focus was not taken.
    ASSERT_TRUE(spin->Focused());
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        Key(spin, key);
    EXPECT_EQ(log, (Events{"up", "down"}));
}

// Each case starts with the focus in the edit. With a FocusControl the press moves the focus there
// and clicks only if the move held; without one the focus stays put and the click still comes.
TEST_F(FrSpin, APressMovesTheFocusOnlyWhereAskedAndAFailedMoveCancelsIt)
{
    auto* edit = Make<ui::TEdit>(100, 10, 80, 22);
    auto* other = Make<ui::TEdit>(100, 40, 80, 22);
    struct Case {
        const char* name;
        bool focusControl, refuse;
        ui::TWinControl* focusAfter;
        Events clicks;
    };
    const Case cases[] = {
        {"neither FocusControl nor TabStop: the edit keeps it", false, false, edit, {"up"}},
        {"FocusControl takes it", true, false, other, {"up"}},
        {"a refused move cancels the press", true, true, edit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        edit->SetFocus();
        // The edit refuses by taking the focus back from inside its own OnExit. Naming
        // TNotifyEvent gives both branches one type, and nullptr clears the handler.
        edit->OnExit = c.refuse ? ui::TNotifyEvent([edit](ui::TObject*) { edit->SetFocus(); }) : nullptr;
        spin->SetFocusControl(c.focusControl ? other : nullptr);
        ClickAt(spin->UpRightButton(), {3, 3});
        EXPECT_TRUE(c.focusAfter->Focused());
        EXPECT_EQ(log, c.clicks);
        EXPECT_FALSE(spin->UpRightButton()->Down());
    }
    // The last case left FocusControl pointing at this edit, so its deletion tests that the spin
    // drops the pointer.
    delete other;
    EXPECT_EQ(spin->FocusControl(), nullptr) << "forgotten when destroyed";
}

} // namespace
