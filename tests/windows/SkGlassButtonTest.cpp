// The glass button: its state machine over every kind of click, hover in virtual time, loading,
// and the face as painted over its parent.
#include "controls/skinned/SkGlassButton.h"
#include "platform/ui/FormFonts.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
#include "tests/support/UserInput.h"
#include "tests/windows/FrControlFixture.h"

#include <QFocusEvent>
#include <QFontMetrics>

#include <cstdlib>
#include <functional>

namespace {

using Events = std::vector<std::string>;

// Counts its paints.
class CountedButton : public TSkGlassButton {
public:
    using TSkGlassButton::TSkGlassButton;
    // HoverInVirtualTime compares this count before and after processing events to tell whether a
    // repaint was queued.
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        TSkGlassButton::Paint();
    }
};

class GlassButtonTest : public FrControlFixture {
protected:
    // Makes a 60 by 24 button owned by the form but placed on the given parent. The parent matters
    // as well as the group: buttons of one group release each other only under the same parent.
    // The hint test relies on the size too, taking 30 and 12 as the middles of the edges.
    TSkGlassButton* Button(ui::TWinControl* parent, int left, int top, TSkToolButtonStyle style, int group = 0)
    {
        auto* b = new TSkGlassButton(form.get());
        b->SetParent(parent);
        b->SetBounds(left, top, 60, 24);
        b->SetStyle(style);
        b->SetGroupIndex(group);
        return b;
    }
    // Records mouse and click events in the order they arrive, each with the name in front. The
    // click entry reads Down() inside the handler, so it tells the state the handler sees and not
    // the one left at the end. With an empty name, a click on a raised check button logs "down",
    // "click down", "up": the click comes between the mouse events, with the toggle already made.
    void Watch(TSkGlassButton* b, const std::string& name = "")
    {
        b->OnMouseDown = LogMouse(name + "down");
        b->OnMouseUp = LogMouse(name + "up");
        b->OnClick = [this, b, name](ui::TObject*) { log.push_back(name + (b->Down() ? "click down" : "click up")); };
    }
    static int State(TSkGlassButton* b)
    {
        b->Widget()->grab();  // painting settles the visual state
        return b->VisualState();
    }
};

// The ways to act on the button under test. The last two leave it alone and set another button of
// group 1 down, on the same panel or on the other one.
enum Action { SetDownTrue, ClickInside, PressInReleaseOut, PressOutReleaseIn, Space, EnterFocused, CtrlEnter,
              Accelerator, DoubleClick, SiblingDown, OtherParentDown };

// Runs each row of the table on fresh panels and buttons, then compares Down(), the visual state
// and the event log. Keyboard rows expect the click entry alone, since no mouse event takes part.
// In "check double click" both presses count as full clicks: the first puts the button down, the
// second puts it up again, which gives six entries and state 0.
TEST_F(GlassButtonTest, StateMachine)
{
    struct Case {
        const char* what;
        TSkToolButtonStyle style;
        // 0 means no group; 1 is the group that the sibling and the stranger belong to.
        int group;
        // Lets a click raise the button of a group that is down; without it the click still fires
        // but the button stays down.
        bool allowAllUp;
        bool downBefore;
        Action action;
        bool downAfter;
        // Expected VisualState(): 0 in the rows that end up, 2 for a check button down without a
        // group, 4 for a grouped button that is down.
        int state;
        Events log;
    } cases[] = {
        {"check set down", tasCheck, 0, false, false, SetDownTrue, true, 2, {}},
        {"push set down", tasButton, 0, false, false, SetDownTrue, false, 0, {}},
        {"check click", tasCheck, 0, false, false, ClickInside, true, 2, {"down", "click down", "up"}},
        {"check click up", tasCheck, 0, false, true, ClickInside, false, 0, {"down", "click up", "up"}},
        {"check released outside", tasCheck, 0, false, false, PressInReleaseOut, false, 0, {"down", "up"}},
        {"check pressed outside", tasCheck, 0, false, false, PressOutReleaseIn, false, 0, {}},
        {"push click", tasButton, 0, false, false, ClickInside, false, 0, {"down", "click up", "up"}},
        {"check space", tasCheck, 0, false, false, Space, true, 2, {"click down"}},
        {"push space", tasButton, 0, false, false, Space, false, 0, {"click up"}},
        {"check enter", tasCheck, 0, false, false, EnterFocused, true, 2, {"click down"}},
        {"check ctrl enter", tasCheck, 0, false, false, CtrlEnter, false, 0, {}},
        {"check accelerator", tasCheck, 0, false, true, Accelerator, false, 0, {"click up"}},
        {"check double click", tasCheck, 0, false, false, DoubleClick, false, 0,
         {"down", "click down", "up", "down", "click up", "up"}},
        {"group click", tasButton, 1, false, false, ClickInside, true, 4, {"down", "click down", "up"}},
        {"group stays down", tasButton, 1, false, true, ClickInside, true, 4, {"down", "click down", "up"}},
        {"group all up", tasButton, 1, true, true, ClickInside, false, 0, {"down", "click up", "up"}},
        {"group sibling", tasButton, 1, false, true, SiblingDown, false, 0, {}},
        {"group other parent", tasButton, 1, false, true, OtherParentDown, true, 4, {}},
        {"grouped check released by a sibling", tasCheck, 1, false, true, SiblingDown, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* row = new ui::TPanel(form.get());
        row->SetParent(form.get());
        row->SetBounds(0, 0, 300, 100);
        auto* other = new ui::TPanel(form.get());
        other->SetParent(form.get());
        // Starts at row 150, clear of the first panel, which ends at 100, so that clicks meant for
        // one never land on the other.
        other->SetBounds(0, 150, 300, 100);
        TSkGlassButton* b = Button(row, 10, 10, c.style, c.group);
        TSkGlassButton* sibling = Button(row, 100, 10, tasButton, 1);
        TSkGlassButton* stranger = Button(other, 10, 10, tasButton, 1);
        // The ampersand makes M the accelerator that the Alt+M row sends.
        b->SetCaption("&Mute");
        // Style, group and this flag are in place before SetDown, because a push button without a
        // group refuses to go down.
        b->SetAllowAllUp(c.allowAllUp);
        b->SetDown(c.downBefore);
        // Drops the entries of the row before. Watch comes after the setup as well, so only the
        // action itself can reach the log.
        log.clear();
        Watch(b);
        switch (c.action) {
        case SetDownTrue: b->SetDown(true); break;
        case ClickInside: ClickAt(b, {5, 5}); break;
        case PressInReleaseOut:
            Press(b, {5, 5});
            Release(b, {5, 500});
            break;
        case PressOutReleaseIn:  // the press went to the parent, which holds the mouse
            // Row 60 of the panel lies below the button, which covers rows 10 to 33. The release
            // at 15, 15 is the button's own point 5, 5, yet the button must see neither event.
            Press(row, {5, 60});
            Release(row, {15, 15});
            break;
        case Space: test::Key(b, Qt::Key_Space, Qt::NoModifier, " "); break;
        case EnterFocused:
        case CtrlEnter: {
            // Qt gives the keyboard focus only inside the active window, so the window is
            // activated before the button is focused.
            QApplication::setActiveWindow(form->Widget()->window());
            test::Focus(b);
            EXPECT_TRUE(b->FocusedFlag());
            // Both Enter rows share this setup and differ only in the modifier, so Ctrl alone
            // explains why one clicks and the other does not.
            test::Key(b, Qt::Key_Return, c.action == CtrlEnter ? Qt::ControlModifier : Qt::NoModifier, "\r");
            break;
        }
        // Sent to the form and not to the button, so the click has to come through the accelerator
        // and not through the focus.
        case Accelerator: test::Key(form.get(), Qt::Key_M, Qt::AltModifier); break;
        case DoubleClick: test::DoubleClick(b, 5, 5); break;
        // Set by code, so the button under test goes up without any entry in the log.
        case SiblingDown: sibling->SetDown(true); break;
        case OtherParentDown: stranger->SetDown(true); break;
        }
        EXPECT_EQ(b->Down(), c.downAfter);
        EXPECT_EQ(State(b), c.state);
        EXPECT_EQ(log, c.log);
        // The next row puts new panels on the same bounds, with a button that answers to the same
        // Alt+M, so the old ones must be gone by then.
        delete row;
        delete other;
    }
}

// The button its window gives the focus as it becomes active the first time: Enter clicks it.
TEST_F(GlassButtonTest, EnterClicksTheButtonItsWindowFocusesFirst)
{
    TSkGlassButton* b = Button(form.get(), 10, 10, tasCheck);
    Watch(b);
    QApplication::setActiveWindow(form->Widget()->window());
    // Nothing here focuses the button by hand. The assertion stops the test if activation chose
    // otherwise, as the Enter below would then prove nothing.
    ASSERT_EQ(form->ActiveControl(), b);
    EXPECT_TRUE(b->FocusedFlag());
    test::Key(b, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(log, Events{"click down"});
}

TEST_F(GlassButtonTest, LoadedAppliesDownAfterStyleAndGroup)
{
    // Opened before the button is made, so that the setters below behave as they do while a form
    // is being read.
    ui::TLoadingScope loading;
    TSkGlassButton* b = Button(form.get(), 10, 10, tasButton);
    b->SetDown(true);  // read before the style: held
    EXPECT_FALSE(b->Down());
    b->SetStyle(tasCheck);
    // Applies the held value. By now the style is tasCheck, so the button may stay down; the order
    // in which the properties were read no longer matters.
    loading.Finish();
    EXPECT_TRUE(b->Down());
    b->SetStyle(tasButton);  // a push button without group cannot stay down
    EXPECT_FALSE(b->Down());
}

TEST_F(GlassButtonTest, HoverInVirtualTime)
{
    // Timer ticks now come only from Advance, so the test decides when the hover timer looks at
    // the cursor.
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* b = new CountedButton(form.get());
    b->SetParent(form.get());
    b->SetBounds(10, 10, 60, 24);
    b->OnMouseEnter = Log("enter");
    b->OnMouseLeave = Log("leave");
    // Gets the first paints out of the way before they are counted.
    QApplication::processEvents();
    // Both steps are needed: the mouse move makes the button hot, and the cursor position is what
    // the timer's ticks check later.
    auto enter = [&] {
        test::MoveFree(b, 5, 5);
        ui::SetCursorPos(b->ClientToScreen({5, 5}));
    };
    enter();
    // Taken before the events are processed; a repaint queued by entering would run in the next
    // line and raise the count.
    const int paints = b->paints;
    QApplication::processEvents();
    EXPECT_TRUE(b->Hot());
    EXPECT_TRUE(b->HoverTimer().Enabled());
    EXPECT_EQ(b->HoverTimer().Interval(), 1);
    EXPECT_EQ(b->paints, paints);  // entering repaints nothing
    clock.Advance(5);
    EXPECT_TRUE(b->Hot());  // still over it
    // Column 100 is beyond the width of 60. No mouse event goes with it, so only the next tick can
    // find that the cursor has left.
    ui::SetCursorPos(b->ClientToScreen({100, 5}));
    clock.Advance(1);
    EXPECT_FALSE(b->Hot());
    EXPECT_FALSE(b->HoverTimer().Enabled());
    QApplication::processEvents();
    EXPECT_GT(b->paints, paints);  // the tick invalidated
    EXPECT_EQ(log.front(), "enter");
    enter();
    // This time the leaving is told by a mouse event, and the timer must stop without the clock
    // moving.
    test::MoveOut(b);
    EXPECT_FALSE(b->HoverTimer().Enabled());
    EXPECT_EQ(log.back(), "leave");
    b->SetEnabled(false);
    // The size is kept because the log already holds entries; a disabled button must add none on
    // entering.
    const size_t events = log.size();
    enter();
    EXPECT_FALSE(b->Hot());
    EXPECT_EQ(log.size(), events);
    // The virtual cursor and clock are not tied to this button, so they are given back for the
    // tests that follow.
    ui::UseRealCursor();
    ui::UseQtTimers();
}

TEST_F(GlassButtonTest, PropertiesAndDefaults)
{
    TSkGlassButton b(nullptr);
    EXPECT_EQ(b.Width(), 100);
    EXPECT_EQ(b.Height(), 32);
    EXPECT_EQ(b.Font().Name(), "Tahoma");
    EXPECT_TRUE(b.TabStop());
    EXPECT_EQ(b.Version(), "1.2.3.1");
    EXPECT_EQ(b.BackColor(), ui::clBlack);
    EXPECT_EQ(b.GlowColor(), ui::RGB(141, 189, 255));
    EXPECT_EQ(b.Layout(), blGlyphLeft);
    EXPECT_EQ(b.AntiAlias(), aaClearType);
    EXPECT_EQ(b.BackGroundSymbol(), SkGlassButton::bsNone);
    // Pins the number behind the name, so that a change in the enum which shifts it shows up here.
    EXPECT_EQ(int(SkGlassButton::bsNone), 13);
    EXPECT_EQ(b.ShortCutHintPos(), shpTop);
    // A negative radius falls back to 4 and is not cut to 0, since 0 is a valid choice for square
    // corners.
    b.SetCornerRadius(-3);
    EXPECT_EQ(b.CornerRadius(), 4);
    b.SetCornerRadius(0);
    EXPECT_EQ(b.CornerRadius(), 0);
}

TEST_F(GlassButtonTest, ActionTiesCheckedAndGroupIndex)
{
    TSkGlassButton* b = Button(form.get(), 10, 10, tasCheck);
    // A local, so it is destroyed at the end of the test while the form still holds the button:
    // the button outlives its action.
    ui::TCustomAction action(form.get());
    action.SetGroupIndex(3);
    // Linking takes over the action's group at once. Afterwards a change of the action reaches the
    // button only while the button's own value still matches the action's old one.
    b->SetAction(&action);
    EXPECT_EQ(b->GroupIndex(), 3);
    action.SetChecked(true);  // tied: both were up
    EXPECT_TRUE(b->Down());
    // Parts the button from the action. Unchecking the action brings both to up again, and from
    // there the next check carries over.
    b->SetDown(false);
    action.SetChecked(false);
    action.SetChecked(true);  // tied again after both went up
    EXPECT_TRUE(b->Down());
    // The button has 5 and the action still 3, so the action's change to 4 is not passed on.
    b->SetGroupIndex(5);
    action.SetGroupIndex(4);  // no longer tied: the button keeps its own
    EXPECT_EQ(b->GroupIndex(), 5);
    int executed = 0;
    action.OnExecute = [&](ui::TObject*) { ++executed; };
    // No OnClick is set; the click runs the action, and exactly once.
    b->Click();
    EXPECT_EQ(executed, 1);
}

TEST_F(GlassButtonTest, ShortCutHintSitsOnTheChosenEdge)
{
    TSkGlassButton* b = Button(form.get(), 40, 40, tasButton);
    b->SetShortCutHint("M");
    for (TShortCutHintPos pos : {shpLeft, shpTop, shpRight, shpBottom}) {
        b->SetShortCutHintPos(pos);
        b->ShowShortCutHint(true);
        TShortCutHintWindow* hint = b->ShortCutHintWindow();
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->Visible());
        const ui::TPoint p = b->ClientToScreen({0, 0});
        // The hint is centred on the middle of the chosen edge, in screen coordinates. For
        // shpRight on the 60 by 24 button that is 60 right of and 12 below its corner. Halving
        // whole numbers may lose a pixel, hence the tolerance of 1 below.
        const int cx = hint->Left() + hint->Width() / 2, cy = hint->Top() + hint->Height() / 2;
        const ui::TPoint edge = pos == shpLeft ? ui::TPoint{p.X, p.Y + 12}
                                : pos == shpTop ? ui::TPoint{p.X + 30, p.Y}
                                : pos == shpRight ? ui::TPoint{p.X + 60, p.Y + 12}
                                                  : ui::TPoint{p.X + 30, p.Y + 24};
        EXPECT_NEAR(cx, edge.X, 1) << pos;
        EXPECT_NEAR(cy, edge.Y, 1) << pos;
        // Hiding leaves the button without a hint window, so the pointer above must not be used
        // past this line.
        b->ShowShortCutHint(false);
        EXPECT_EQ(b->ShortCutHintWindow(), nullptr);
    }
}

// The program's looks on a grey parent, probed on an image of the parent.
class GlassPaintTest : public FrControlFixture {
protected:
    // The base must run first, as the form it provides owns the panel. A flat panel of one colour
    // means that whatever differs from it in a shot was painted by a button.
    void SetUp() override
    {
        FrControlFixture::SetUp();
        parent = new ui::TPanel(form.get());
        parent->SetParent(form.get());
        parent->SetBounds(0, 0, 300, 200);
        parent->SetBevelOuter(ui::bvNone);
        parent->SetColor(kParent);
    }
    // Gives a plain look that single pixels can be checked against: square corners, no smoothing,
    // no caption, and clearly different colours for face, glow and borders. Each test then changes
    // just what it is about.
    TSkGlassButton* Make(int left, int top, int w = 60, int h = 24)
    {
        auto* b = new TSkGlassButton(form.get());
        b->SetParent(parent);
        b->SetBounds(left, top, w, h);
        b->SetAntiAlias(aaNone);
        b->SetCornerRadius(0);
        b->SetLayout(blGlyphTop);
        b->Font().SetName("Arial");
        b->Font().SetHeight(-11);
        b->SetBackColor(ui::clWhite);
        b->SetShineColor(ui::clWhite);
        b->SetGlowColor(ui::clRed);
        b->SetOuterBorderColor(ui::clBlack);
        b->SetInnerBorderColor(ui::clSilver);
        b->SetShowCaption(false);
        return b;
    }
    // Grabs the parent and not the button, so the picture holds the translucent faces already
    // mixed with what lies behind them.
    QImage Shot() { return parent->Widget()->grab().toImage(); }
    // Takes the button's own coordinates. The button must be a direct child of the grabbed panel,
    // and one image pixel must equal one widget unit.
    static QColor At(const QImage& image, ui::TControl* b, int x, int y)
    {
        return image.pixelColor(b->Left() + x, b->Top() + y);
    }
    static bool Near(const QColor& c, int r, int g, int b, int tolerance)
    {
        return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
               std::abs(c.blue() - b) <= tolerance;
    }
    // The tests below repeat 168 in their numbers, so a new value here has to be carried over to
    // them.
    static constexpr ui::TColor kParent = ui::RGB(168, 168, 168);
    ui::TPanel* parent = nullptr;
};

TEST_F(GlassPaintTest, BordersFillShineAndGlow)
{
    TSkGlassButton* b = Make(10, 10);
    b->SetStyle(tasCheck);
    QImage up = Shot();
    // The outer border takes pixel 0 and the inner one pixel 1; clSilver is 192 in each channel.
    EXPECT_TRUE(Near(At(up, b, 0, 0), 0, 0, 0, 1));
    EXPECT_TRUE(Near(At(up, b, 1, 1), 192, 192, 192, 1));
    // White at alpha 127 over the parent grey, low in the face (below the shine).
    const int over = 168 + (255 - 168) * 127 / 255;
    // Worked out: 87 * 127 / 255 is 43 in whole numbers, so each channel should be near 211.
    EXPECT_TRUE(Near(At(up, b, 30, 19), over, over, over, 2));
    EXPECT_GT(At(up, b, 30, 4).red(), At(up, b, 30, 19).red());  // the shine
    const QColor upBottom = At(up, b, 30, 20);
    b->SetDown(true);
    QImage down = Shot();
    const QColor glow = At(down, b, 30, 20);
    // Measures how far red stands above the mean of green and blue. A neutral grey scores 0
    // however bright it is, so only a red tint, and not mere lightening, can add the 30 asked for.
    EXPECT_GT(glow.red() - (glow.green() + glow.blue()) / 2, upBottom.red() - (upBottom.green() + upBottom.blue()) / 2 + 30);
}

TEST_F(GlassPaintTest, DisabledCaptionIsGreyAndWithoutGlow)
{
    TSkGlassButton* b = Make(10, 10);
    b->SetCaption("MUTE");
    b->SetEnabled(false);
    // Shot after disabling, so that the caption is the only difference from the second picture.
    const QImage bare = Shot();
    b->SetShowCaption(true);
    const QImage text = Shot();
    int changed = 0, darkest = 255;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            if (At(bare, b, x, y) != At(text, b, x, y)) {
                ++changed;
                const QColor c = At(text, b, x, y);
                // The glow colour is red, so any glow around the text would push the channels
                // apart.
                EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
                // Pixels the text covers only in part are lighter, so the minimum finds the pure
                // text colour. If nothing changed it stays 255 and the check below fails.
                darkest = std::min(darkest, c.red());
            }
    EXPECT_NEAR(darkest, 128, 1);  // the grey itself where the text covers whole pixels
    EXPECT_GT(changed, 5);
    b->SetStyle(tasCheck);  // up: no glow while disabled
    EXPECT_TRUE(Near(At(Shot(), b, 30, 20), At(bare, b, 30, 20).red(), At(bare, b, 30, 20).green(),
                     At(bare, b, 30, 20).blue(), 1));
}

TEST_F(GlassPaintTest, CornersAndCurvedEndsShowTheParent)
{
    TSkGlassButton* round = Make(10, 10);
    round->SetCornerRadius(4);
    TSkGlassButton* right = Make(10, 50);
    right->SetButtonShape(btsCurvedRectangle);
    right->SetButtonDirection(bdRight);
    TSkGlassButton* left = Make(10, 90);
    left->SetButtonShape(btsCurvedRectangle);
    left->SetButtonDirection(bdLeft);
    TSkGlassButton* huge = Make(100, 10);
    huge->SetCornerRadius(40);  // limited to half the height when drawn
    const QImage shot = Shot();
    // The outermost pixel lies wholly outside the curve, so it must match the parent with no
    // tolerance at all.
    EXPECT_TRUE(Near(At(shot, round, 0, 0), 168, 168, 168, 0));
    // Row 12 is the middle of the height, where the end cuts in deepest. A button pointing right
    // has it at the left, and one pointing left at column 58, next to its right edge.
    EXPECT_TRUE(Near(At(shot, right, 1, 12), 168, 168, 168, 8));  // the concave end
    EXPECT_TRUE(Near(At(shot, left, 58, 12), 168, 168, 168, 8));
    EXPECT_TRUE(Near(At(shot, huge, 0, 0), 168, 168, 168, 0));
    // Only the drawing is limited, to 12 for a height of 24; the property keeps what was set.
    EXPECT_EQ(huge->CornerRadius(), 40);
}

TEST_F(GlassPaintTest, OverlappingButtonsShowBothFacesAndSystemColoursResolve)
{
    TSkGlassButton* a = Make(10, 10);
    a->SetBackColor(ui::clRed);
    TSkGlassButton* b = Make(40, 10);
    b->SetBackColor(ui::clBlue);
    a->SetForceTransparent(true);
    b->SetForceTransparent(true);
    // The faces share columns 40 to 69 of the parent, and 45 in the first button is column 55
    // there. Row 19 is below the shine.
    const QColor overlap = At(Shot(), a, 45, 19);
    // Blue straight over the grey would leave red at 168 * 128 / 255, which is 84. With the red
    // face between them, red is about 211 before the blue goes on and about 105 after it, well
    // above the limit of 94.
    EXPECT_GT(overlap.red(), 168 * 128 / 255 + 10);  // a's red face under b's blue one
    EXPECT_GT(overlap.blue(), overlap.green());
    TSkGlassButton* system = Make(10, 60);
    system->SetBackColor(ui::clBtnFace);
    const ui::TColor face = ui::ColorToRGB(ui::clBtnFace);
    const QColor c = At(Shot(), system, 30, 19);
    // The same mix at alpha 127 over the grey 168, for one channel: a face value of 240 would give
    // 203.
    const auto blend = [](int fg) { return (fg * 127 + 168 * 128) / 255; };
    EXPECT_TRUE(Near(c, blend(ui::GetRValue(face)), blend(ui::GetGValue(face)), blend(ui::GetBValue(face)), 2));
}

TEST_F(GlassPaintTest, BackslashNIsOneLineBreak)
{
    TSkGlassButton* b = Make(10, 10, 60, 60);
    b->SetShowCaption(true);
    b->Font().SetColor(ui::clBlack);
    const QImage bare = [&] {
        b->SetShowCaption(false);
        return Shot();
    }();
    b->SetShowCaption(true);
    // The caption holds a backslash and the letter n as two characters, not a newline, and the
    // button must turn the pair into one break.
    b->SetCaption("A\\nB");
    const QImage two = Shot();
    // Start values beyond both ends, so the first changed pixel sets both. With no change at all
    // the height comes to -60 and the first check fails.
    int top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (At(bare, b, x, y) != At(two, b, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QFont font = ui::FormFont("Arial");
    // Matches the height of -11 set in Make, where a negative value gives the character size
    // without the line's extra space.
    font.setPixelSize(11);
    const int line = QFontMetrics(font).height();
    // The marks run from the top of A to the foot of B, one line step plus the height of a
    // capital. A break counted twice would add a whole line more.
    EXPECT_GT(bottom - top + 1, line);       // two lines
    EXPECT_LT(bottom - top + 1, 2 * line + line / 2);  // not three
}

} // namespace
