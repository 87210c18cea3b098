// The framed push button: the press, Space, Enter to the active default button and Escape to a
// cancel button, ModalResult, groups, the active flag, and its classic and hot-track looks probed
// on a clBtnFace form.
#include "controls/framed/FrButton.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "tests/controls/FrControlFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace {

using Events = std::vector<std::string>;

// The classic 3D colours as plain RGB, as read back from pixels. Face must match the form's
// colour, which the hot-track test asserts before it relies on it.
constexpr ui::TColor Face = ui::RGB(212, 208, 200), White = ui::RGB(255, 255, 255), Black = ui::RGB(0, 0, 0),
                     Shadow = ui::RGB(128, 128, 128), DarkShadow = ui::RGB(64, 64, 64);

// Extends the common fixture with an edit that logs the characters it receives. A key taken by a
// button appears in the log under the button's name, one that reaches the edit as "edit" and its
// code.
class FrButtonTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        QApplication::setActiveWindow(form->Widget()->window());
        // Stands well to the right of the buttons and gives the focus a place that is not a
        // button.
        edit = Make<ui::TEdit>(300, 10, 80, 24);
        // The code is logged as a number, so Enter arriving in the edit reads "edit 13".
        edit->OnKeyPress = [this](ui::TObject*, char32_t& key) { log.push_back("edit " + std::to_string(key)); };
    }

    // The name serves as both the caption and the log entry, so an ampersand in it appears in the
    // log too. The size is 75 by 25, which makes (74, 24) the last pixel that the look tests
    // probe.
    TFrButton* Button(const std::string& name, int left = 10, int top = 10)
    {
        auto* b = Make<TFrButton>(left, top, 75, 25);
        b->SetCaption(name);
        b->OnClick = Log(name);
        return b;
    }

    // A key typed where the focus is, as the keyboard delivers it.
    static void Key(QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The edit's key-press handler works on characters, so the keys that produce one carry it
        // as text. Other keys, such as the O of an accelerator, are sent without.
        QString text;
        if (key == Qt::Key_Space)
            text = " ";
        else if (key == Qt::Key_Return)
            text = "\r";
        else if (key == Qt::Key_Escape)
            text = "\x1b";
        QKeyEvent e(type, key, mods, text);
        // The receiver is looked up at each call, so a test must have given something the focus
        // first, and a release can reach a different control from the press if the focus moved in
        // between.
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    }
    static void Type(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Key(QEvent::KeyPress, key, mods);
        Key(QEvent::KeyRelease, key, mods);
    }

    ui::TEdit* edit = nullptr;
};

// ---- mouse and keys ----

TEST_F(FrButtonTest, DraggingOutAndBackInShowsThePressAgainAndClicksAtTheRelease)
{
    auto* b = Button("b");
    Press(b, {10, 10});
    EXPECT_EQ(PixelAt(b, 0, 0), Black) << "held: the pushed border";
    // x 90 is beyond the 75 pixel width. The corner is black both when held and when merely
    // focused, so the pixel at (1, 1) has to tell them apart: white for raised, shadow for pushed.
    MoveTo(b, {90, 10});
    EXPECT_EQ(PixelAt(b, 0, 0), Black) << "focused, not held: the frame";
    EXPECT_EQ(PixelAt(b, 1, 1), White);
    // Coming back at another point than the press counts as well; only being inside matters.
    MoveTo(b, {70, 20});
    EXPECT_EQ(PixelAt(b, 1, 1), Shadow) << "held again";
    Release(b, {70, 20});
    EXPECT_EQ(log, Events{"b"});

    Press(b, {10, 10});
    MoveTo(b, {90, 10});
    Release(b, {90, 10});
    // Still the single entry of the first press, as the log was not cleared in between.
    EXPECT_EQ(log, Events{"b"}) << "released outside: no click";
}

TEST_F(FrButtonTest, SpaceShowsThePressAndClicksAtItsReleaseUnlessTheFocusLeftMeanwhile)
{
    auto* b = Button("b");
    b->SetFocus();
    Key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(b->Pressed());
    EXPECT_EQ(PixelAt(b, 1, 1), Shadow);
    EXPECT_TRUE(log.empty());
    Key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(b->Pressed());
    EXPECT_EQ(log, Events{"b"});

    log.clear();
    Key(QEvent::KeyPress, Qt::Key_Space);
    // Moving the focus away cancels the press at once.
    edit->SetFocus();
    EXPECT_FALSE(b->Pressed());
    // The focus comes back so that the release does reach the button; without its press it must
    // not click.
    b->SetFocus();
    Key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(log.empty()) << "the focus left between press and release";
}

TEST_F(FrButtonTest, EnterGoesToTheActiveButtonAndEscapeToTheCancelButton)
{
    auto* ok = Button("ok");
    ok->SetDefault(true);
    ok->SetModalResult(ui::mrOk);
    auto* cancel = Button("cancel", 100);
    cancel->SetCancel(true);
    cancel->SetModalResult(ui::mrCancel);
    auto* other = Button("other", 190);
    auto* memo = Make<ui::TMemo>(10, 100, 120, 60);

    // One key typed at one focus, with the expected log and the form's ModalResult afterwards. A
    // result of 42 means that no button was clicked.
    struct Case {
        const char* name;
        ui::TWinControl* focus;
        int key;
        Qt::KeyboardModifiers mods;
        Events log;
        int modalResult;
    };
    // A click writes the button's own result, so "other", which has none set, turns 42 into
    // mrNone. The memo has no handler and logs nothing; an empty log there means that no button
    // took the key.
    const Case cases[] = {
        {"Enter in the edit: the default button", edit, Qt::Key_Return, Qt::NoModifier, {"ok"}, ui::mrOk},
        {"Enter on another button: that button", other, Qt::Key_Return, Qt::NoModifier, {"other"}, ui::mrNone},
        {"Enter on the cancel button: itself", cancel, Qt::Key_Return, Qt::NoModifier, {"cancel"}, ui::mrCancel},
        {"Escape in the edit: the cancel button", edit, Qt::Key_Escape, Qt::NoModifier, {"cancel"}, ui::mrCancel},
        {"Escape on the default button", ok, Qt::Key_Escape, Qt::NoModifier, {"cancel"}, ui::mrCancel},
        {"Shift+Enter: no button", edit, Qt::Key_Return, Qt::ShiftModifier, {"edit 13"}, 42},
        {"Enter in a memo stays there", memo, Qt::Key_Return, Qt::NoModifier, {}, 42},
        {"Escape in a memo stays there", memo, Qt::Key_Escape, Qt::NoModifier, {}, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus->SetFocus();
        // Cleared after the focus has moved, so the log holds only what the key itself causes.
        log.clear();
        // 42 is none of the results the buttons give, so a value left untouched can be told from
        // one written as mrNone.
        form->SetModalResult(42);
        Type(c.key, c.mods);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(form->ModalResult(), c.modalResult);
    }
}

TEST_F(FrButtonTest, TheDefaultButtonIsActiveUnlessAnotherButtonHasTheFocus)
{
    auto* def = Button("default");
    auto* other = Button("other", 100);
    edit->SetFocus();
    EXPECT_FALSE(def->Active());
    def->SetDefault(true);
    EXPECT_TRUE(def->Active());
    // The active button has a black frame around its raised border; when another button takes the
    // focus, the white of the border is back at the corner.
    EXPECT_EQ(PixelAt(def, 0, 0), Black) << "the frame of the active button";
    other->SetFocus();
    EXPECT_FALSE(def->Active());
    EXPECT_EQ(PixelAt(def, 0, 0), White);
    EXPECT_TRUE(other->Active());
    // The flag returns to the default button as soon as the focus is on something that is not a
    // button.
    edit->SetFocus();
    EXPECT_TRUE(def->Active());
    EXPECT_FALSE(other->Active());
    def->SetDefault(false);
    EXPECT_FALSE(def->Active());

    // A button not yet on a form takes Default as its flag.
    TFrButton loose;
    // There is no form here whose focus could decide, so the flag follows Default directly.
    loose.SetDefault(true);
    EXPECT_TRUE(loose.Active());
}

TEST_F(FrButtonTest, ADisabledOrHiddenButtonTakesNoDialogKey)
{
    auto* ok = Button("&ok");
    ok->SetDefault(true);
    edit->SetFocus();
    ok->SetEnabled(false);
    Type(Qt::Key_Return);
    // With the default button disabled, Enter is no longer taken as a dialog key and arrives in
    // the edit as an ordinary character.
    EXPECT_EQ(log, Events{"edit 13"});
    ok->SetEnabled(true);
    ok->SetVisible(false);
    log.clear();
    Type(Qt::Key_Return);
    EXPECT_EQ(log, Events{"edit 13"});
    // The button is enabled and visible again before the accelerator is tried. The edit still has
    // the focus, so the click comes from the caption and not from a focused button.
    ok->SetVisible(true);
    log.clear();
    Type(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(log, Events{"&ok"}) << "the caption's accelerator";
}

// ---- groups ----

TEST_F(FrButtonTest, DownOnlyInAGroupWhereOneStaysDown)
{
    auto* a = Button("a");
    a->SetDown(true);
    EXPECT_FALSE(a->Down()) << "no group";
    auto* b = Button("b", 100);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);

    ClickAt(a, {5, 5});
    EXPECT_TRUE(a->Down());
    ClickAt(a, {5, 5});
    EXPECT_TRUE(a->Down()) << "without AllowAllUp a click does not release it";
    ClickAt(b, {5, 5});
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down()) << "another button of the group releases it";
    // The second click on a left its state as it was, yet OnClick ran for it too.
    EXPECT_EQ(log, (Events{"a", "a", "b"}));

    b->SetAllowAllUp(true);
    EXPECT_TRUE(a->AllowAllUp()) << "the group shares AllowAllUp";
    ClickAt(b, {5, 5});
    EXPECT_FALSE(b->Down());

    auto* c = Button("c", 190);
    c->SetGroupIndex(2);
    // Clicking b has left group 1 with no button down, so a is put down again before c goes down
    // in group 2.
    a->SetDown(true);
    c->SetDown(true);
    EXPECT_TRUE(a->Down()) << "another group leaves it";
}

// ---- looks ----

TEST_F(FrButtonTest, ClassicLookByState)
{
    // The captions are empty so that no letter can cover a probed pixel.
    auto* b = Button("");
    auto* g = Button("", 100);
    g->SetGroupIndex(1);
    g->SetDown(true);
    struct Probe {
        TFrButton* button;
        int x, y;
        ui::TColor colour;
        const char* what;
    };
    // The border is two rings wide: (0, 0) and (74, 24) lie on the outer one, (1, 1) and (73, 23)
    // on the inner one, and (2, 2) is the first pixel of the interior. There the pattern follows x
    // + y: 2 + 2 = 4 takes the dot colour, 3 + 2 = 5 the face colour.
    const Probe probes[] = {
        {b, 0, 0, White, "up: raised border outside"},
        {b, 1, 1, Face, "up: its inner light ring"},
        {b, 74, 24, DarkShadow, "up: dark lower-right"},
        {b, 73, 23, Shadow, "up: inner shadow"},
        {g, 0, 0, Shadow, "grouped down: lowered"},
        {g, 74, 24, White, "grouped down: lowered"},
        {g, 1, 1, DarkShadow, "grouped down: inner ring"},
        {g, 2, 2, ui::RGB(192, 192, 192), "down pattern, x + y even"},
        {g, 3, 2, Face, "down pattern, x + y odd"},
        {g, 40, 12, ui::RGB(192, 192, 192), "the pattern over the whole interior"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(PixelAt(p.button, p.x, p.y), p.colour) << p.what;

    g->SetShowDownPattern(false);
    EXPECT_EQ(PixelAt(g, 2, 2), Face);
    // This face has the same colour as the usual dots, which would vanish on it, so darker ones
    // are expected: 20 + 10 = 30 is a dot, 21 + 10 = 31 is face.
    g->SetColor(ui::RGB(192, 192, 192));
    g->SetShowDownPattern(true);
    EXPECT_EQ(PixelAt(g, 20, 10), Shadow) << "on a 0xC0C0C0 face the dots are 0x808080";
    EXPECT_EQ(PixelAt(g, 21, 10), ui::RGB(192, 192, 192));
}

TEST_F(FrButtonTest, ClassicCaptionMovesWhileHeldAndTheHotTrackOneDoesNot)
{
    auto* b = Button("Wg");
    b->Font().SetName("Arial");
    b->Font().SetHeight(-16);
    // Finds the leftmost black pixel of the topmost row that has one. The caption keeps its shape
    // when it moves, so the difference of two results is its shift. The scan starts 5 pixels in,
    // clear of the black frame of a focused button.
    auto inkTopLeft = [b] {
        const QImage shot = b->Widget()->grab().toImage();
        for (int y = 5; y < 20; ++y)
            for (int x = 5; x < 70; ++x)
                if (shot.pixelColor(x, y) == QColor(0, 0, 0))
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    for (bool hot : {false, true}) {
        b->SetHotTrack(hot);
        // Measured again after each change of look, so the held caption is compared with the
        // raised one of the same look.
        const QPoint up = inkTopLeft();
        Press(b, {10, 10});
        EXPECT_EQ(inkTopLeft() - up, hot ? QPoint(0, 0) : QPoint(1, 1)) << hot;
        Release(b, {10, 10});
    }
}

TEST_F(FrButtonTest, RightAlignedCaptionKeepsTheShadowDepthFromTheMargin)
{
    auto* b = Button("Wg");
    b->SetAlignment(ui::taRightJustify);
    // Scans columns from the right and returns the first that holds black, which is the right edge
    // of the text. Columns from 70 on are left out to keep clear of the border.
    auto inkRight = [b] {
        const QImage shot = b->Widget()->grab().toImage();
        for (int x = 69; x > 5; --x)
            for (int y = 5; y < 20; ++y)
                if (shot.pixelColor(x, y) == QColor(0, 0, 0))
                    return x;
        return -1;
    };
    // A depth of 0 gives the plain right-aligned position as the reference. With a depth of 4 the
    // text ends 4 pixels further left, which leaves that room for the shadow.
    b->SetTextShadowDepth(0);
    const int flush = inkRight();
    b->SetTextShadowDepth(4);
    EXPECT_EQ(inkRight(), flush - 4);
}

TEST_F(FrButtonTest, HotTrackLookOnAButtonFaceParent)
{
    // The expected shades below hold only for this parent colour, so the test stops at once if the
    // form has another.
    ASSERT_EQ(ui::ColorToRGB(form->Color()), Face);
    auto* b = Button("");
    b->SetHotTrack(true);
    EXPECT_TRUE(b->Transparent());
    const ui::TColor outerDark = ui::RGB(193, 188, 176), outerLight = ui::RGB(231, 229, 224);
    const ui::TColor gradLeft = ui::RGB(203, 198, 188), gradRight = ui::RGB(240, 239, 236);
    struct Probe {
        int x, y;
        ui::TColor colour;
        const char* what;
    };
    // From the outside in, the left side has the outer frame at x 0, the inner frame at 1 and the
    // gradient from 2; the right side mirrors this at 74, 73 and 72. Rows 21 and 22 are the last
    // two above the lower inner frame.
    const Probe idle[] = {
        {0, 0, Face, "corner: the parent"},
        {0, 10, outerDark, "outer frame left"},
        {10, 0, outerDark, "outer frame top"},
        {74, 10, outerLight, "outer frame right"},
        {10, 24, outerLight, "outer frame bottom"},
        {1, 10, DarkShadow, "inner frame"},
        {73, 10, DarkShadow, "inner frame"},
        {2, 10, gradLeft, "gradient left end"},
        {72, 10, gradRight, "gradient right end"},
        {40, 21, ui::RGB(193, 188, 176), "first bottom line"},
        {40, 22, ui::RGB(184, 178, 164), "second bottom line"},
    };
    for (const Probe& p : idle)
        EXPECT_EQ(PixelAt(b, p.x, p.y), p.colour) << p.what;

    Press(b, {10, 10});
    EXPECT_EQ(PixelAt(b, 40, 10), gradLeft) << "held: the face darkened by 10";
    // Row 22 held the darker bottom line while idle; while held it has the same flat shade as the
    // middle of the face.
    EXPECT_EQ(PixelAt(b, 40, 22), gradLeft);
    // Released outside, so the mouse is not over the button when the rings are tested.
    Release(b, {90, 10});

    struct Ring {
        const char* what;
        std::function<void()> set;
        ui::TColor top, bottom;
    };
    // The steps build on each other: the mouse stays over the button for the second, and the third
    // moves it out before setting Default, so that the ring seen is the default button's and not
    // the hot one.
    const Ring rings[] = {
        {"under the mouse", [&] { test::MoveFree(b, 40, 10); }, ui::RGB(240, 155, 20), ui::RGB(251, 230, 195)},
        {"complementary hot colours", [&] { b->SetHotTrackColorType(htctComplement); b->Invalidate(); },
         ui::RGB(64, 128, 255), ui::RGB(128, 173, 255)},
        {"the default button", [&] { test::MoveOut(b); b->SetDefault(true); },
         ui::RGB(96, 112, 154), ui::RGB(186, 191, 205)},
    };
    for (const Ring& r : rings) {
        SCOPED_TRACE(r.what);
        r.set();
        // Rows 2 and 22 are the first and last inside the inner frame, where the ring has its
        // upper and lower shade. Row 4 is already past its two pixels.
        EXPECT_EQ(PixelAt(b, 40, 2), r.top);
        EXPECT_EQ(PixelAt(b, 40, 22), r.bottom);
        EXPECT_NE(PixelAt(b, 40, 4), r.top) << "the ring is two pixels wide";
    }

    // The button is still the default one here, but disabled it shows neither ring nor gradient,
    // just the plain face.
    b->SetEnabled(false);
    EXPECT_EQ(PixelAt(b, 0, 10), Face) << "disabled: the outer frame in the parent's colour";
    EXPECT_EQ(PixelAt(b, 1, 10), ui::RGB(159, 159, 159));
    EXPECT_EQ(PixelAt(b, 40, 10), Face);
}

TEST_F(FrButtonTest, ADisabledCaptionIsGrayText)
{
    auto* b = Button("Wg");
    b->Font().SetHeight(-16);
    b->SetEnabled(false);
    const QImage shot = b->Widget()->grab().toImage();
    int gray = 0, black = 0;
    for (int y = 5; y < 20; ++y)
        for (int x = 5; x < 70; ++x) {
            // Each comparison adds 1 when it holds. Blended edge pixels match neither colour, so
            // the test asks only for some gray and no black at all.
            gray += shot.pixelColor(x, y) == QColor(128, 128, 128);
            black += shot.pixelColor(x, y) == QColor(0, 0, 0);
        }
    EXPECT_GT(gray, 0);
    EXPECT_EQ(black, 0);
}

} // namespace
