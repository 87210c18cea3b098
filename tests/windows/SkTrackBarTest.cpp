// The skinned track bar: geometry, the Position rules, keys, wheel, page steps in virtual time,
// drags, jumps, end buttons and rating mode, driven as a user does on a shown form.
#include "controls/skinned/SkTrackBar.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MouseCapture.h"
#include "platform/ui/Timer.h"
#include "tests/windows/FrControlFixture.h"
#include "tests/windows/TrackBarSkins.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <climits>

namespace {

using ui::Rect;
using ui::TRect;
// The getters return this rectangle for a part that is not there, such as ticks with style tsNone
// or a hidden groove, so tests can tell an absent part from an empty one.
constexpr TRect Missing{-1, -1, -1, -1};
using Events = std::vector<std::string>;

// Count hooks OnChange so that the changes land in the log as text. A test compares that log with
// an Events list, which checks the number and order of events as well as their values.
class TrackBar : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        // The capture is process-wide, so one left over from an earlier test would otherwise still
        // be in force when this one presses the mouse.
        ui::ReleaseCapture();
    }
    // Several tests switch to the virtual clock, which moves only when told to; the next test must
    // find the real timers again.
    void TearDown() override { ui::UseQtTimers(); }

    // A gain fader of the gain window, without its skins: the sizes they give.
    TSkTrackBar* Fader(int offset = 3)
    {
        // Made lying down because SetOrientation swaps width and height: 174 x 43 becomes 43 x
        // 174, which SetBounds then states outright.
        auto* bar = Make<TSkTrackBar>(10, 10, 174, 43);
        bar->SetOrientation(trVertical);
        bar->SetBounds(10, 10, 43, 174);
        bar->SetMax(550);
        bar->SetPageSize(5);
        bar->Slider().SetOffset(offset);
        bar->Slider().SetSize(34);
        bar->Thumb().SetSize(25);
        bar->Thumb().SetWidth(31);
        bar->TickMark().SetStyle(tsNone);
        // Hooked up last, so that nothing changed during the set-up gets into the log.
        Count(bar);
        return bar;
    }
    // Replaces the bar's OnChange handler and returns the bar, so the call can wrap Make. The
    // handler reads Position from the sender during the event, so the log holds the value as a
    // listener sees it, after clamping.
    TSkTrackBar* Count(TSkTrackBar* bar)
    {
        bar->OnChange = [this](ui::TObject* sender) {
            log.push_back(std::to_string(static_cast<TSkTrackBar*>(sender)->Position()));
        };
        return bar;
    }
    static void Key(ui::TControl* c, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The event goes straight to the bar's widget and is handled before sendEvent returns, so
        // the key tests need neither focus nor an event loop.
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(c->Widget(), &e);
    }
    // Follows Qt's order for a double click: press, release, double-click event, release. The
    // second press arrives as MouseButtonDblClick and not as a normal press, so a bar that handled
    // presses alone would miss it.
    static void DoubleClick(ui::TControl* c, QPoint at)
    {
        ClickAt(c, at);
        Mouse(c, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Release(c, at);
    }
};

// ---- geometry ----

TEST_F(TrackBar, GainFaderGeometryFollowsPositionAndOffset)
{
    // The inner length is 168 and the thumb 31 long, which leaves 137 px of travel, cut to whole
    // pixels. Position 300 gives 300 * 137 / 550 = 74.7, so the top is 140 - 74 = 66; 549 gives
    // 136.75 and stops at 4, one pixel short of Max. Across, the 25 px thumb is centred on the
    // groove: with offset 3 the groove is 6..40, its middle 23, and the thumb 11..36.
    const struct {
        int offset, position;
        TRect inner, track, slider, thumb;
    } cases[] = {
        {3, 0, Rect(3, 3, 40, 171), Rect(6, 3, 40, 171), Rect(6, 3, 40, 171), Rect(11, 140, 36, 171)},
        {3, 1, Rect(3, 3, 40, 171), Rect(6, 3, 40, 171), Rect(6, 3, 40, 171), Rect(11, 140, 36, 171)},
        {3, 300, Rect(3, 3, 40, 171), Rect(6, 3, 40, 171), Rect(6, 3, 40, 171), Rect(11, 66, 36, 97)},
        {3, 549, Rect(3, 3, 40, 171), Rect(6, 3, 40, 171), Rect(6, 3, 40, 171), Rect(11, 4, 36, 35)},
        {3, 550, Rect(3, 3, 40, 171), Rect(6, 3, 40, 171), Rect(6, 3, 40, 171), Rect(11, 3, 36, 34)},
        {0, 0, Rect(3, 3, 40, 171), Rect(3, 3, 40, 171), Rect(3, 3, 37, 171), Rect(8, 140, 33, 171)},
        {0, 550, Rect(3, 3, 40, 171), Rect(3, 3, 40, 171), Rect(3, 3, 37, 171), Rect(8, 3, 33, 34)},
    };
    for (const auto& c : cases) {
        auto* bar = Fader(c.offset);
        bar->SetPosition(c.position);
        SCOPED_TRACE("offset " + std::to_string(c.offset) + ", position " + std::to_string(c.position));
        EXPECT_EQ(bar->GetInnerRect(), c.inner);
        EXPECT_EQ(bar->GetTrackRect(), c.track);
        EXPECT_EQ(bar->GetSliderRect(), c.slider);
        EXPECT_EQ(bar->GetThumbRect(), c.thumb);
        EXPECT_EQ(bar->GetTopLeftTickRect(), Missing);
        EXPECT_EQ(bar->GetBottomRightTickRect(), Missing);
        delete bar;
    }
}

TEST_F(TrackBar, DefaultBarIsHorizontalWithTicksBelowAndPointerOffsets)
{
    auto* bar = Make<TSkTrackBar>(10, 10, 150, 26);
    EXPECT_EQ(bar->Width(), 150);
    EXPECT_EQ(bar->Height(), 26);
    EXPECT_EQ(bar->Version(), "1.6.2.0");
    // Assigning Version is accepted but changes nothing; the getter keeps its own text.
    bar->SetVersion("9");
    EXPECT_EQ(bar->Version(), "1.6.2.0");
    EXPECT_TRUE(bar->Transparent());
    EXPECT_TRUE(bar->TabStop());
    EXPECT_EQ(bar->GetInnerRect(), Rect(3, 3, 147, 23));
    EXPECT_EQ(bar->GetTrackRect(), Rect(3, 13, 147, 23));
    EXPECT_EQ(bar->GetSliderRect(), Rect(3, 13, 147, 15));
    EXPECT_EQ(bar->GetBottomRightTickRect(), Rect(8, 22, 142, 26));
    EXPECT_EQ(bar->GetTopLeftTickRect(), Missing);
    // The thumb is 10 long in a track of 144, so it travels 134 px: position 5 of 10 puts it at 3
    // + 67 = 70. Across, its 15 px are centred on the groove at 13..15, from 7 to 22.
    const struct {
        int position;
        TRect thumb;
    } thumbs[] = {{0, Rect(3, 7, 13, 22)}, {5, Rect(70, 7, 80, 22)}, {10, Rect(137, 7, 147, 22)}};
    for (const auto& t : thumbs) {
        bar->SetPosition(t.position);
        EXPECT_EQ(bar->GetThumbRect(), t.thumb) << t.position;
    }
    // The pointer offset is the distance from the thumb's start to the point that marks the value:
    // 0, half or all of its length of 10. The tick area is inset by this offset at both ends.
    const struct {
        TThumbPointer pointer;
        int offset;
    } pointers[] = {{tpLeft, 0}, {tpCenter, 5}, {tpRight, 10}};
    for (const auto& p : pointers) {
        bar->Thumb().SetThumbPointer(p.pointer);
        EXPECT_EQ(bar->GetPointerOffset(), p.offset);
        EXPECT_EQ(bar->GetBottomRightTickRect(), Rect(3 + p.offset, 22, 147 - p.offset, 26));
    }
    bar->Thumb().SetWidth(0);
    EXPECT_EQ(bar->GetPointerOffset(), 0) << "no thumb length, no offset";
}

TEST_F(TrackBar, EndButtonsCutTheTrackOnBothOrientations)
{
    auto* bar = Make<TSkTrackBar>(10, 10, 150, 26);
    // The buttons are 20 px squares at the ends of the inner rectangle, and a gap of 2 px
    // separates them from the track: 23 + 2 = 25 and 127 - 2 = 125.
    bar->Buttons().SetVisible(true);
    EXPECT_EQ(bar->GetMinButtonRect(), Rect(3, 3, 23, 23));
    EXPECT_EQ(bar->GetMaxButtonRect(), Rect(127, 3, 147, 23));
    EXPECT_EQ(bar->GetTrackRect(), Rect(25, 13, 125, 23));
    bar->SetOrientation(trVertical);
    EXPECT_EQ(bar->Width(), 26) << "turning upright swaps width and height";
    EXPECT_EQ(bar->Height(), 150);
    EXPECT_EQ(bar->GetMaxButtonRect(), Rect(3, 3, 23, 23)) << "the max button sits at the top";
    EXPECT_EQ(bar->GetMinButtonRect(), Rect(3, 127, 23, 147));
    EXPECT_EQ(bar->GetTrackRect(), Rect(13, 25, 23, 125));
}

TEST_F(TrackBar, LabelAndTicksOnBothSidesTakeTheirPlaceAcross)
{
    auto* bar = Make<TSkTrackBar>(10, 10, 150, 60);
    // Text sizes depend on the fonts of the machine, so the expected values are measured on a
    // scrap bitmap with the bar's own font instead of being written as numbers.
    ui::TBitmap probe(1, 1);
    probe.Canvas().Font().Assign(bar->TickMark().Font());
    const int tickText = probe.Canvas().TextHeight("gh") + 4;
    bar->TickMark().SetPosition(tmBoth);
    bar->TickMark().SetShowText(true);
    // Going down: the upper ticks take 4 px plus their text, and the 15 px thumb starts 2 px below
    // them, at 19 + tickText. It ends at 34 + tickText, where the lower ticks begin; the 2 px
    // groove runs through its middle.
    EXPECT_EQ(bar->GetTopLeftTickRect(), Rect(8, 13, 142, 17 + tickText));
    EXPECT_EQ(bar->GetSliderRect(), Rect(3, 25 + tickText, 147, 27 + tickText));
    EXPECT_EQ(bar->GetBottomRightTickRect(), Rect(8, 34 + tickText, 142, 38 + 2 * tickText));
    EXPECT_EQ(bar->GetThumbRect().Top, 26 + tickText - 7) << "centred on the groove";

    bar->TrackLabel().SetVisible(true);
    probe.Canvas().Font().Assign(bar->TrackLabel().Font());
    const ui::TPoint text = probe.Canvas().TextExtent("Pos: 0");
    // The label is the text plus 5 px in length and 4 px in depth, centred on 75, the middle of
    // the 150 px bar. The track then starts 1 px below it, at 13 + depth + 1.
    const int depth = text.Y + 4;
    EXPECT_EQ(bar->GetTrackLabelRect(), Rect(75 - (text.X + 5) / 2, 13, 75 - (text.X + 5) / 2 + text.X + 5, 13 + depth));
    EXPECT_EQ(bar->GetTrackRect(), Rect(3, 14 + depth, 147, 57));
    bar->TrackLabel().SetPosition(lpTopRight);
    EXPECT_EQ(bar->GetTrackLabelRect().Right, 147);
    bar->TrackLabel().SetPosition(lpBottomLeft);
    EXPECT_EQ(bar->GetTrackRect().Top, 13) << "a label below takes nothing from the track";
    // The label below starts 1 px under the lower ticks, which end at 38 + 2 * tickText, and so
    // moves with the height of the tick text.
    EXPECT_EQ(bar->GetTrackLabelRect(), Rect(3, 39 + 2 * tickText, 8 + text.X, 39 + 2 * tickText + depth));

    bar->TickMark().SetStyle(tsNone);
    bar->Slider().SetVisible(false);
    EXPECT_EQ(bar->GetSliderRect(), Missing);
    EXPECT_EQ(bar->GetTopLeftTickRect(), Missing);
    EXPECT_EQ(bar->GetThumbRect().Top, 13) << "without groove and ticks at the track's start";
}

// ---- Position ----

TEST_F(TrackBar, PositionComparesBeforeClampingAndFollowsTheRange)
{
    // The assigned value is compared with Position before it is clamped. At the limit 550,
    // assigning 600 therefore still raises an event although Position stays 550. When Max is below
    // Min, Max is applied last: 8 is raised to Min 10, then cut to Max 5.
    const struct {
        const char* what;
        int min, max, before, assigned;
        int after;
        size_t events;
    } cases[] = {
        {"equal value", 0, 550, 160, 160, 160, 0},
        {"above the range", 0, 550, 160, 600, 550, 1},
        {"above again at the limit", 0, 550, 550, 600, 550, 1},
        {"below the range", 0, 550, 160, -4, 0, 1},
        {"Max = Min", 7, 7, 7, 3, 7, 1},
        {"Max < Min: Max after Min", 10, 5, 5, 8, 5, 1},
    };
    for (const auto& c : cases) {
        auto* bar = Make<TSkTrackBar>();
        bar->SetMax(c.max);
        bar->SetMin(c.min);
        bar->SetPosition(c.before);
        // Counting starts after the starting value is in place, so the events are those of the one
        // assignment under test.
        Count(bar);
        log.clear();
        bar->SetPosition(c.assigned);
        EXPECT_EQ(bar->Position(), c.after) << c.what;
        EXPECT_EQ(log.size(), c.events) << c.what;
        delete bar;
    }
    auto* bar = Count(Make<TSkTrackBar>());
    bar->SetMax(7);
    bar->SetMin(7);
    EXPECT_EQ(bar->GetThumbRect().Left, bar->GetTrackRect().Left) << "Max = Min: the thumb at the minimum end";
    log.clear();
    bar->SetMin(0);
    bar->SetMax(100);
    bar->SetPosition(50);
    bar->SetMax(40);
    // Min 45 now lies above Max 40. Position is pushed to 45 and cut back to 40, which is why the
    // log ends with a second "40": the event comes even though the value is the same.
    bar->SetMin(45);
    EXPECT_EQ(log, (Events{"50", "40", "40"})) << "lowering Max and raising Min past Position set it, with events";
}

// ---- keys and wheel ----

TEST_F(TrackBar, KeysAndWheelOnBothOrientations)
{
    const int PageUp = Qt::Key_PageUp, PageDown = Qt::Key_PageDown, Home = Qt::Key_Home, End = Qt::Key_End,
              Left = Qt::Key_Left, Right = Qt::Key_Right, Up = Qt::Key_Up, Down = Qt::Key_Down;
    // Home and End go to an end of the bar as seen on screen, so they swap when it stands upright:
    // Home is the top, which is Max. The page and arrow keys keep their sign in both orientations,
    // and steps past a limit are clamped, as 98 + 5 gives 100.
    const struct {
        TTrackBarOrientation orientation;
        int key, before, after;
    } cases[] = {
        {trHorizontal, PageUp, 50, 55},  {trHorizontal, PageDown, 50, 45}, {trHorizontal, PageUp, 98, 100},
        {trHorizontal, PageDown, 2, 0},  {trHorizontal, Home, 50, 0},      {trHorizontal, End, 50, 100},
        {trHorizontal, Left, 50, 49},    {trHorizontal, Down, 50, 49},     {trHorizontal, Right, 50, 51},
        {trHorizontal, Up, 50, 51},      {trHorizontal, Left, 0, 0},       {trHorizontal, Right, 100, 100},
        {trVertical, Home, 50, 100},     {trVertical, End, 50, 0},         {trVertical, PageUp, 50, 55},
        {trVertical, Down, 0, 0},        {trVertical, Up, 100, 100},       {trVertical, Up, 50, 51},
        {trVertical, Left, 50, 49},      {trVertical, Right, 50, 51},      {trVertical, PageDown, 50, 45},
    };
    for (const auto& c : cases) {
        auto* bar = Make<TSkTrackBar>();
        bar->SetOrientation(c.orientation);
        bar->SetMax(100);
        bar->SetPageSize(5);
        bar->SetPosition(c.before);
        Key(bar, c.key);
        EXPECT_EQ(bar->Position(), c.after) << c.orientation << " key " << c.key << " from " << c.before;
        Key(bar, c.key, Qt::ShiftModifier);
        EXPECT_EQ(bar->Position(), c.after) << "nothing happens with Shift";
        delete bar;
    }
    auto* bar = Count(Make<TSkTrackBar>());
    bar->SetMax(100);
    log.clear();
    Wheel(bar, 120);
    Wheel(bar, -120);
    Wheel(bar, -120);  // at Min: nothing
    // This assignment, not the wheel, is the source of the "100" in the log.
    bar->SetPosition(100);
    Wheel(bar, 120);   // at Max: nothing
    EXPECT_EQ(log, (Events{"1", "0", "100"}));
    bool reached = false;
    // The form's handler would run if the bar left the event unhandled. Position is still 100
    // here, so the upward notch has nothing to move and must be swallowed all the same.
    form->OnMouseWheel = [&](ui::TObject*, ui::TShiftState, int, ui::TPoint, bool&) { reached = true; };
    Wheel(bar, 120);
    EXPECT_FALSE(reached) << "the bar reports the wheel handled, even at a limit";
}

// A press of any button anywhere on the bar takes the focus; only a left one moves the thumb.
TEST_F(TrackBar, APressOfAnyButtonTakesTheFocus)
{
    // Qt gives the keyboard focus to a widget in the active window, so without this neither
    // SetFocus nor the press would make Focused() true.
    QApplication::setActiveWindow(form->Widget()->window());
    auto* other = Make<ui::TEdit>(10, 200);
    auto* bar = Fader();
    for (ui::TMouseButton button : {ui::mbRight, ui::mbMiddle, ui::mbLeft}) {
        SCOPED_TRACE(int(button));
        // The focus is moved away again before each press; otherwise the later buttons would pass
        // on the focus won by the first.
        other->SetFocus();
        const int before = bar->Position();
        // Row 5 is far above the thumb, which rests at 140..171 for position 0, so the left press
        // lands on the track and takes a page step.
        test::Click(bar, 20, 5, button);
        EXPECT_TRUE(bar->Focused());
        EXPECT_EQ(bar->Position() != before, button == ui::mbLeft);
    }
}

// ---- page steps ----

TEST_F(TrackBar, PageStepsWalkTowardTheClickInVirtualTimeAndStopOnIt)
{
    // From here time passes only in Advance, which makes the delays exact: the step is absent at
    // 399 ms and present at 400.
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* bar = Fader();
    const int click = 140 - 40;  // 40 px above the thumb at 0
    Press(bar, {23, click});
    EXPECT_EQ(bar->Position(), 5) << "one page at once";
    clock.Advance(399);
    EXPECT_EQ(bar->Position(), 5);
    clock.Advance(1);
    EXPECT_EQ(bar->Position(), 10) << "again after 400 ms";
    clock.Advance(100);
    EXPECT_EQ(bar->Position(), 15) << "then every 100 ms";
    // At 160 the thumb has moved 39 px and its top is at 101, still below row 100; at 165 it has
    // moved 41 and covers the click. The walk ends there although the button is still held and
    // time goes on.
    clock.Advance(5000);
    // 137 / 550 px per unit: 165 is the first multiple of 5 whose thumb top (99) reaches row 100.
    EXPECT_EQ(bar->Position(), 165);
    EXPECT_EQ(bar->GetThumbRect(), Rect(11, 99, 36, 130));
    // 165 in steps of 5 makes 33 changes. A thumb that overshot and swung around the click would
    // log more.
    EXPECT_EQ(log.size(), 33u);
    for (size_t i = 1; i < log.size(); ++i)
        EXPECT_GT(std::stoi(log[i]), std::stoi(log[i - 1])) << "no step goes back";
    Release(bar, {23, click});
    EXPECT_EQ(clock.NextTick(), -1) << "the release stops the timer";

    log.clear();
    Press(bar, {23, 160});  // below the thumb: the same walk down
    clock.Advance(5000);
    Release(bar, {23, 160});
    EXPECT_EQ(log.front(), "160");
    EXPECT_EQ(bar->GetThumbRect().Top <= 160 && 160 < bar->GetThumbRect().Bottom, true);
    EXPECT_LT(std::stoi(log.back()), 165);

    // With Min at 0 this leaves an empty range, in which the units per pixel cannot be worked out
    // by dividing. A press above the thumb must leave it where it is.
    bar->SetMax(0);
    const TRect still = bar->GetThumbRect();
    Press(bar, {23, 60});
    clock.Advance(1000);
    Release(bar, {23, 60});
    EXPECT_EQ(bar->Position(), 0) << "Max = Min: nothing moves";
    EXPECT_EQ(bar->GetThumbRect(), still);
}

// With the capture kept, the 1000 ms would bring seven more steps, at 400, 500 and so on up to
// 1000, and take Position to 40. It stays at the 5 of the press, while the timer runs on until the
// release stops it.
TEST_F(TrackBar, RepeatingWaitsWhileTheCaptureIsLostUntilTheRelease)
{
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* bar = Fader();
    Press(bar, {23, 20});
    ui::ReleaseCapture();
    clock.Advance(1000);
    EXPECT_EQ(bar->Position(), 5) << "no steps without the capture";
    EXPECT_NE(clock.NextTick(), -1) << "the timer keeps running until the release";
    Release(bar, {23, 20});
    EXPECT_EQ(clock.NextTick(), -1);
}

// ---- drags and jumps ----

TEST_F(TrackBar, DragMovesByThePointersTravelAndShowsAHint)
{
    auto* bar = Fader();
    bar->SetPosition(300);
    log.clear();
    const TRect thumb = bar->GetThumbRect();
    const QPoint grip(20, thumb.Top + 3);
    Press(bar, grip);
    MoveTo(bar, grip);
    EXPECT_TRUE(log.empty()) << "grabbing the thumb anywhere moves nothing";
    // The drag counts from the position held at the press, not from the thumb's pixel. The thumb
    // is drawn 74 px up, which alone would mean 297; 300 plus 550 / 137 = 4.01 gives 304.
    MoveTo(bar, grip - QPoint(0, 1));
    EXPECT_EQ(bar->Position(), 304) << "one pixel is 550 / 137 units, rounded";
    MoveTo(bar, grip + QPoint(0, 1));
    EXPECT_EQ(bar->Position(), 296);
    MoveTo(bar, {20, -100});
    EXPECT_EQ(bar->Position(), 550) << "above the track: Max";
    MoveTo(bar, {20, 400});
    EXPECT_EQ(bar->Position(), 0) << "below it: Min";
    Release(bar, {20, 400});
    EXPECT_EQ(log, (Events{"304", "296", "550", "0"})) << "one OnChange per change";

    bar->SetTrackHint(true);
    // For other positions the handler leaves the text alone and the hint shows the number. One
    // pixel of travel from 0 gives 4, and so "four"; two pixels give 8.03, and so "8".
    bar->OnGetTrackHint = [](ui::TObject*, int position, std::string& text) {
        if (position == 4)
            text = "four";
    };
    const TRect low = bar->GetThumbRect();
    Press(bar, {20, low.Top + 5});
    MoveTo(bar, {20, low.Top + 4});
    EXPECT_TRUE(bar->HintWindow().Visible());
    EXPECT_EQ(bar->HintWindow().Caption(), "four");
    const ui::TPoint cursor = bar->ClientToScreen({20, low.Top + 4});
    EXPECT_EQ(bar->HintWindow().Left(), cursor.X + 10);
    EXPECT_EQ(bar->HintWindow().Top(), cursor.Y);
    MoveTo(bar, {20, low.Top + 3});
    EXPECT_EQ(bar->HintWindow().Caption(), "8");
    Release(bar, {20, low.Top + 3});
    EXPECT_FALSE(bar->HintWindow().Visible()) << "the release hides it";

    TTrackHintWindow& hint = bar->HintWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const ui::TRect text = hint.CalcHintRect(1, "1234");
    EXPECT_EQ(text.Left, 0);
    EXPECT_GT(text.Width(), 10) << "the maximum width does not matter";
    // The rectangle passed in gives the place but not the size: its 1 x 1 is replaced by the
    // text's size plus 16 and 4 px. Placed this close to the corner the window would leave the
    // screen, so it is pushed back.
    hint.ActivateHint(ui::Bounds(area.right() - 5, area.bottom() - 5, 1, 1), "1234");
    EXPECT_EQ(hint.Width(), text.Width() + 16);
    EXPECT_EQ(hint.Height(), text.Height() + 4);
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 to get the edge
    // itself.
    EXPECT_EQ(hint.Left() + hint.Width(), area.right() + 1 - 2) << "2 px inside the right edge";
    EXPECT_EQ(hint.Top() + hint.Height(), area.bottom() + 1 - 2) << "and the bottom";
    hint.ReleaseHandle();
}

// Disabled in the middle of a drag, by itself or with its window, the bar lets go of the thumb:
// enabled again, the pointer moving over it without a button moves nothing; the next press drags.
TEST_F(TrackBar, DisablingEndsADrag)
{
    auto* bar = Fader();
    for (ui::TControl* disabled : {static_cast<ui::TControl*>(bar), static_cast<ui::TControl*>(form.get())}) {
        SCOPED_TRACE(disabled->Name());
        bar->SetPosition(300);
        const QPoint grip(20, bar->GetThumbRect().Top + 3);
        Press(bar, grip);
        MoveTo(bar, grip - QPoint(0, 1));
        // The order matters: the bar is disabled before the button goes up, and Qt gives no mouse
        // events to a disabled widget. The drag therefore has to end on the disabling, as the
        // release cannot do it.
        disabled->SetEnabled(false);
        Release(bar, grip - QPoint(0, 1));
        disabled->SetEnabled(true);
        log.clear();
        // A drag still alive would turn 20 px into about 80 units and log it.
        for (int y : {grip.y() - 20, grip.y() + 20, grip.y()})
            test::MoveFree(bar, grip.x(), y);
        EXPECT_EQ(log, Events{});
        Press(bar, grip);
        MoveTo(bar, grip + QPoint(0, 1));
        Release(bar, grip + QPoint(0, 1));
        // The interrupted drag had reached 304, and that value stays. The new drag goes one pixel
        // down from there: 304 - 4.01 rounds to 300.
        EXPECT_EQ(log, Events{"300"});
    }
}

TEST_F(TrackBar, LoadingKeepsTheBoundsAndLoadedAdoptsThePictures)
{
    auto* bar = new TSkTrackBar(form.get());
    {
        // While this scope is open the bar counts as loading, and SetOrientation does not swap the
        // sides. Otherwise the 43 x 174 set before it would come out as 174 x 43.
        ui::TLoadingScope loading;
        auto* loaded = new TSkTrackBar(form.get());
        loaded->SetParent(form.get());
        loaded->SetBounds(10, 10, 43, 174);
        loaded->SetOrientation(trVertical);
        EXPECT_EQ(loaded->Width(), 43) << "the form data has the bounds already";
        loading.Finish();
        EXPECT_FALSE(loaded->Loading());
    }
    auto* images = new ui::TImageList(form.get());
    bar->SetTickImages(images);
    EXPECT_EQ(bar->TickImages(), images);
    // The bar does not own the list, so it has to drop its pointer when the list goes, or later
    // use would reach freed memory.
    delete images;
    EXPECT_EQ(bar->TickImages(), nullptr) << "a destroyed image list is forgotten";
}

TEST_F(TrackBar, EndButtonsLightUpUnderTheMouseAndWhilePressed)
{
    auto* bar = Make<TSkTrackBar>(10, 10, 150, 26);
    bar->Buttons().SetVisible(true);
    bar->Buttons().SetShape(SkTrackBar::bsRectangle);
    // Giving a state the same colour five times means that the pixel read tells the state,
    // whichever of the five is painted there.
    bar->Buttons().SetNormal({ui::clRed, ui::clRed, ui::clRed, ui::clRed, ui::clRed});
    bar->Buttons().SetHot({ui::clLime, ui::clLime, ui::clLime, ui::clLime, ui::clLime});
    bar->Buttons().SetDown({ui::clBlue, ui::clBlue, ui::clBlue, ui::clBlue, ui::clBlue});
    // The first point lies on the min button at 3..23, the second between the buttons and above
    // the track.
    const QPoint face(5, 5), away(75, 5);
    EXPECT_EQ(PixelAt(bar, face.x(), face.y()), ui::clRed);
    test::MoveFree(bar, face.x(), face.y());
    EXPECT_EQ(PixelAt(bar, face.x(), face.y()), ui::clLime);
    Press(bar, face);
    EXPECT_EQ(PixelAt(bar, face.x(), face.y()), ui::clBlue);
    MoveTo(bar, away);
    EXPECT_EQ(PixelAt(bar, face.x(), face.y()), ui::clRed) << "leaving clears hot and down";
    Release(bar, away);
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(TrackBar, MoveOnClickPutsThePointingPointAtTheClick)
{
    const struct {
        TTrackBarOrientation orientation;
        int max, at, value;
    } cases[] = {
        // Horizontal 150 x 26, 0..10: L = 134, value = (x - 3 - 5) / 134 * 10, halves to even.
        {trHorizontal, 10, 8, 0},
        {trHorizontal, 10, 75, 5},     // 67 / 13.4 = 5 exactly
        {trHorizontal, 268, 9, 2},     // 1 px = 2 units
        {trHorizontal, 67, 9, 0},      // 0.5 -> 0
        {trHorizontal, 67, 11, 2},     // 1.5 -> 2
        {trHorizontal, 10, 146, 10},
        // Vertical 26 x 150, 0..10: value = (147 - 5 - y) / 134 * 10.
        {trVertical, 10, 142, 0},
        {trVertical, 10, 75, 5},
        {trVertical, 67, 141, 0},      // 0.5 -> 0
        {trVertical, 67, 139, 2},      // 1.5 -> 2
        {trVertical, 10, 4, 10},
    };
    for (const auto& c : cases) {
        auto* bar = Make<TSkTrackBar>(10, 10, 150, 26);
        bar->SetOrientation(c.orientation);
        bar->SetMax(c.max);
        bar->SetMoveOnClick(mcMove);
        // The start must differ from the expected value, or a click that did nothing would pass.
        // Where half of Max is the answer, as 5 of 10, the bar starts at Max.
        bar->SetPosition(c.max / 2 == c.value ? c.max : c.max / 2);
        const TRect thumb = bar->GetThumbRect();
        const QPoint at = c.orientation == trVertical ? QPoint(18, c.at) : QPoint(c.at, 16);
        // A press on the thumb would grab it instead of jumping, so the case is valid only while
        // the click lies outside it.
        ASSERT_FALSE(thumb.Left <= at.x() && at.x() < thumb.Right && thumb.Top <= at.y() && at.y() < thumb.Bottom);
        ClickAt(bar, at);
        EXPECT_EQ(bar->Position(), c.value) << c.orientation << " at " << c.at;
        delete bar;
    }
}

// ---- end buttons ----

TEST_F(TrackBar, EndButtonsStepOnReleaseAndRepeatWhileHeld)
{
    ui::VirtualClock& clock = ui::UseVirtualClock();
    auto* bar = Count(Make<TSkTrackBar>(10, 10, 150, 26));
    bar->SetMax(20);
    bar->Buttons().SetVisible(true);
    bar->Buttons().SetStep(3);
    const QPoint onMax(137, 13), onMin(13, 13);
    MoveTo(bar, onMax);
    Press(bar, onMax);
    Release(bar, onMax);
    EXPECT_EQ(bar->Position(), 3) << "a release on the same button steps";
    Press(bar, onMax);
    MoveTo(bar, onMin);
    Release(bar, onMin);
    EXPECT_EQ(bar->Position(), 3) << "a release elsewhere does not";
    MoveTo(bar, onMax);
    Press(bar, onMax);
    // Pressing does not step by itself. The ticks at 400 and 500 ms add 3 each to the 3 from
    // before, which gives 9.
    clock.Advance(400 + 100);
    EXPECT_EQ(bar->Position(), 9) << "held: repeats after 400 ms, then every 100 ms";
    // Ten more ticks would pass 20: after 12, 15 and 18 the next step is cut to Max.
    clock.Advance(1000);
    EXPECT_EQ(bar->Position(), 20) << "Step clamps at the limit";
    Release(bar, onMax);
    EXPECT_EQ(bar->Position(), 20) << "at Max the release steps no more";
    log.clear();
    bar->Buttons().SetRepeatClick(false);
    Press(bar, onMin);
    clock.Advance(1000);
    EXPECT_TRUE(log.empty()) << "without RepeatClick nothing repeats";
    Release(bar, onMin);
    // The hold made no step, so the release makes the one step of a plain click: 20 - 3 = 17.
    EXPECT_EQ(bar->Position(), 17);
}

TEST_F(TrackBar, ADoubleClickOnTheTrackStepsTwice)
{
    // No time passes by itself here, so the two steps of 5 come from the two presses and not from
    // a repeat.
    ui::UseVirtualClock();
    auto* bar = Fader();
    DoubleClick(bar, {23, 20});
    EXPECT_EQ(bar->Position(), 10);
}

// ---- rating ----

TEST_F(TrackBar, RatingCellsFlowAndTakeReleases)
{
    auto* bar = Count(Make<TSkTrackBar>(10, 10, 60, 40));
    bar->SetMax(20);
    // The two pictures differ in shape on purpose: the cell takes the larger width and the larger
    // height, 12 x 12.
    trackbar_skins::Load(bar->RateActive(), trackbar_skins::Png(12, 10, Qt::red));
    trackbar_skins::Load(bar->RateInActive(), trackbar_skins::Png(10, 12, Qt::blue));
    ASSERT_TRUE(bar->IsRatingMode());
    const TRect track = bar->GetTrackRect();  // (3, 13, 57, 37): four cells of 12 x 12 a row
    EXPECT_EQ(bar->RatingCellRect(0), Missing) << "no cell for Min";
    EXPECT_EQ(bar->RatingCellRect(1), ui::Bounds(track.Left, track.Top, 12, 12));
    EXPECT_EQ(bar->RatingCellRect(4), ui::Bounds(track.Left + 36, track.Top, 12, 12));
    EXPECT_EQ(bar->RatingCellRect(5), ui::Bounds(track.Left, track.Top + 12, 12, 12)) << "wraps at the right";
    // The third row starts at 13 + 24 = 37, exactly the track's bottom, and still has cells. Cell
    // 13 would start a row at 49 and has none.
    EXPECT_EQ(bar->RatingCellRect(9), ui::Bounds(track.Left, track.Top + 24, 12, 12));
    EXPECT_EQ(bar->RatingCellRect(13), Missing) << "past the bottom";
    // Column 1 of row 1, counted from 0, with four cells a row: 4 + 1 + 1 = 6, as cells are
    // numbered from 1.
    EXPECT_EQ(bar->RatingCellAt(track.Left + 13, track.Top + 13), 6);
    EXPECT_EQ(bar->RatingCellAt(1, 1), -1);
    ClickAt(bar, {track.Left + 25, track.Top + 2});
    EXPECT_EQ(bar->Position(), 3);
    ClickAt(bar, {track.Left - 3, track.Top + 2});
    EXPECT_EQ(bar->Position(), 0) << "less than 4 px left of the first cell: Min";
    // Put back to 3 so that a click wrongly taken as Min would show; 4 px left of the cells is
    // already too far.
    bar->SetPosition(3);
    ClickAt(bar, {track.Left - 4, track.Top + 2});
    EXPECT_EQ(bar->Position(), 3);
}

// ---- extreme ranges ----

TEST_F(TrackBar, ExtremeRangesKeepTheThumbInsideAndPaint)
{
    // INT_MAX - INT_MIN does not fit an int, nor does Position plus a page of INT_MAX, so this
    // arithmetic has to be done in a wider type. The negative page size must not push Position out
    // of the range either.
    const struct {
        int min, max, position, pageSize;
        bool showText;
    } cases[] = {
        {INT_MIN, INT_MAX, INT_MAX, 1, false},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX, false},
        {INT_MIN, INT_MAX, 0, 1, true},
        {0, 10, 5, INT_MAX, true},
        {INT_MIN, INT_MIN + 3, INT_MIN + 1, INT_MIN, true},
    };
    auto* tiny = Make<TSkTrackBar>(10, 10, 8, 8);  // no track to speak of
    tiny->SetMin(INT_MIN);
    tiny->SetMax(INT_MAX);
    tiny->TickMark().SetShowText(true);
    // grab paints the widget at once. With about four billion positions and hardly any pixels, a
    // paint that walked through every unit would not come back in reasonable time.
    tiny->Widget()->grab();
    delete tiny;
    ui::UseVirtualClock();
    for (const auto& c : cases) {
        auto* bar = Make<TSkTrackBar>(10, 10, 150, 40);
        bar->SetMin(c.min);
        bar->SetMax(c.max);
        bar->SetPosition(c.position);
        bar->SetPageSize(c.pageSize);
        bar->TickMark().SetShowText(c.showText);
        const TRect track = bar->GetTrackRect(), thumb = bar->GetThumbRect();
        EXPECT_GE(thumb.Left, track.Left);
        EXPECT_LE(thumb.Right, track.Right);
        bar->Widget()->grab();  // a paint returns
        // The press lands on the last pixel of the track: on the thumb when Position is at Max,
        // otherwise in the free track, where it takes a page step.
        Press(bar, {track.Right - 1, 16});
        Release(bar, {track.Right - 1, 16});
        Key(bar, Qt::Key_PageUp);
        Key(bar, Qt::Key_PageDown);
        EXPECT_GE(bar->Position(), c.min);
        EXPECT_LE(bar->Position(), c.max);
        delete bar;
    }
}

} // namespace
