// The platform's combo box: the classic look it draws itself, the inner edit's caret and
// selection, the list's opening and closing with or without a choice, its width and top item,
// and keys reaching the control before the box's own handling.
#include "platform/ui/ComboBox.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// A box that reports the list's closing and can switch off the system's search.
class ProbeBox : public TComboBox {
public:
    using TComboBox::TComboBox;
    using TComboBox::ButtonRect;
    using TComboBox::SwitchOffSystemTypeAhead;
    // Must be set before the list can close: both overrides write through it without checking for
    // null.
    std::vector<std::string>* log = nullptr;

protected:
    void SelEndOk() override { log->push_back("selendok"); }
    void SelEndCancel() override { log->push_back("selendcancel"); }
};

// One box with the items Off, On and Auto at indexes 0 to 2. Its four events and the two overrides
// of ProbeBox write to the same log, so comparing the log checks their order as well as their
// number.
class ComboBoxTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        // Qt gives the keyboard focus to widgets of the active window, and several tests need the
        // box focused.
        QApplication::setActiveWindow(form->Widget()->window());
        box = Make<ProbeBox>(10, 10, 100, 22);
        box->log = &log;
        for (const char* item : {"Off", "On", "Auto"})
            box->Items().Add(item);
        box->OnClick = Log("click");
        box->OnChange = Log("change");
        box->OnDropDown = Log("dropdown");
        box->OnCloseUp = Log("closeup");
    }
    void TearDown() override
    {
        test::CloseMenus();
        form.reset();
    }
    TColor At(int x, int y) { return PixelAt(box, x, y); }
    // The view that shows the items. While the list is down, its window() is the popup, which is
    // where keys have to be sent. The cast is unchecked and relies on the box's widget being a
    // QComboBox.
    QAbstractItemView* List() const { return static_cast<QComboBox*>(box->Widget())->view(); }

    ProbeBox* box = nullptr;
};

constexpr TColor Face = RGB(212, 208, 200), Dark = RGB(64, 64, 64), Shadow = RGB(128, 128, 128),
                 White = RGB(255, 255, 255), Black = RGB(0, 0, 0);

TEST_F(ComboBoxTest, DrawsTheClassicLookWithTheButtonPushedWhileTheListIsDown)
{
    box->SetColor(RGB(250, 240, 200));
    const int w = box->Width();
    // One point with the colour expected there while the list is closed and while it is down.
    struct Probe {
        int x, y;
        TColor idle, dropped;
    };
    // Points near the button are counted from the right edge. The arrow's top row begins at (w -
    // 13, 9), with plain face at (w - 14, 9) beside it; when pushed it begins at (w - 12, 10), so
    // the old place turns to face and (w - 6, 10) turns black.
    const Probe probes[] = {
        {0, 10, Shadow, Shadow},  {1, 10, Dark, Dark},           // the sunken edge
        {w - 1, 10, White, White}, {w - 2, 10, Face, Face},
        {5, 10, RGB(250, 240, 200), RGB(250, 240, 200)},          // the field in Color
        {w - 18, 10, Face, Shadow}, {w - 17, 10, White, Face},     // the button's rings, or its outline
        {w - 3, 10, Dark, Shadow},  {w - 4, 10, Shadow, Face},
        {w - 10, 12, Black, Black}, {w - 9, 13, Face, Black},     // the arrow, moved (1, 1) when down
        {w - 13, 9, Black, Face},   {w - 6, 10, Face, Black},
        {w - 14, 9, Face, Face},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(At(p.x, p.y), p.idle) << p.x << "," << p.y;
    box->SetDroppedDown(true);
    ASSERT_TRUE(box->DroppedDown());
    for (const Probe& p : probes)
        EXPECT_EQ(At(p.x, p.y), p.dropped) << "dropped " << p.x << "," << p.y;
    // Measured inside the two-pixel sunken edge: for a box 100 wide the button takes columns 82 to
    // 97.
    EXPECT_EQ(box->ButtonRect(), Rect(w - 18, 2, w - 2, 20));
}

TEST_F(ComboBoxTest, ListClosesWithAChoiceOrWithoutOne)
{
    box->SetStyle(csDropDownList);
    box->SetItemIndex(0);
    box->SetDroppedDown(true);
    EXPECT_EQ(log, (std::vector<std::string>{"dropdown"}));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The keys go straight to the list's view: Down moves the highlight from item 0 to item 1, and
    // Return takes it.
    QApplication::sendEvent(List(), &down);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(List(), &enter);
    // Lets work queued by the key run before the state and the log are read.
    QApplication::processEvents();
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->ItemIndex(), 1);
    // The choice is reported first, then the closing, and click and change come last, so a handler
    // of the closing runs ahead of those two.
    EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "selendok", "closeup", "click", "change"}));

    log.clear();
    box->SetDroppedDown(true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(List(), &escape);
    EXPECT_FALSE(box->DroppedDown());
    QApplication::processEvents();
    // Escape gives the cancel notice in place of selendok, with no click or change, and the index
    // stays at the 1 chosen before.
    EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "selendcancel", "closeup"}));
    EXPECT_EQ(box->ItemIndex(), 1);
}

// Keys through the window to the focused box, as the system's drop-down list takes them: F4,
// Alt+Down and Alt+Up open and close the list, Space does not open it, and closing it on the item
// it already showed is no change.
TEST_F(ComboBoxTest, ListOpensOnItsKeysAndTheItemShownChosenAgainIsNoChange)
{
    using Press = test::Keystroke;
    const Press space{Qt::Key_Space, Qt::NoModifier, " "}, f4{Qt::Key_F4, Qt::NoModifier, ""},
        altDown{Qt::Key_Down, Qt::AltModifier, ""}, altUp{Qt::Key_Up, Qt::AltModifier, ""},
        down{Qt::Key_Down, Qt::NoModifier, ""}, enter{Qt::Key_Return, Qt::NoModifier, "\r"};
    // Enter on the highlighted item counts as a choice, hence selendok, but as the index stays the
    // same neither click nor change follows.
    const std::vector<std::string> closedOnTheSameItem{"dropdown", "selendok", "closeup"};
    // Each row holds the keys, then the state, the log and the index they must leave behind. shown
    // defaults to 1, so Down ends on 2; the last two rows start from -1, where Down ends on 0.
    const struct {
        const char* name;
        std::vector<Press> keys;
        bool dropped;
        std::vector<std::string> log;
        int index;
        int shown = 1;  // the item chosen before
    } cases[] = {
        {"Space", {space}, false, {}, 1},
        {"Space, Enter", {space, enter}, false, {}, 1},
        {"F4", {f4}, true, {"dropdown"}, 1},
        {"Alt+Down", {altDown}, true, {"dropdown"}, 1},
        {"Alt+Up", {altUp}, true, {"dropdown"}, 1},
        {"F4, Enter", {f4, enter}, false, closedOnTheSameItem, 1},
        {"Alt+Down, Alt+Down", {altDown, altDown}, false, closedOnTheSameItem, 1},
        {"Alt+Up, Alt+Up", {altUp, altUp}, false, closedOnTheSameItem, 1},
        {"F4, F4", {f4, f4}, false, closedOnTheSameItem, 1},
        {"F4, Down, Enter", {f4, down, enter}, false, {"dropdown", "selendok", "closeup", "click", "change"}, 2},
        {"F4, Down, F4", {f4, down, f4}, false, {"dropdown", "selendok", "closeup", "click", "change"}, 2},
        {"Down", {down}, false, {"click", "change"}, 2},
        // Nothing chosen: the list drops without a highlighted item, and Enter chooses none.
        {"nothing chosen: F4, Enter", {f4, enter}, false, {"dropdown", "selendcancel", "closeup"}, -1, -1},
        {"nothing chosen: F4, Down, Enter", {f4, down, enter}, false,
         {"dropdown", "selendok", "closeup", "click", "change"}, 0, -1},
    };
    box->SetStyle(csDropDownList);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetItemIndex(c.shown);
        box->SetFocus();
        // Cleared after the set-up, so what is logged comes from the keys alone. The target is
        // picked anew for each key: in "F4, Enter" the first goes to the form and the second to
        // the popup that F4 opened.
        log.clear();
        // The open list holds the keyboard.
        for (const Press& p : c.keys)
            test::WindowKey(box->DroppedDown() ? List()->window() : form->Widget(), p);
        QApplication::processEvents();
        EXPECT_EQ(box->DroppedDown(), c.dropped);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(box->ItemIndex(), c.index);
        // Some rows leave the list down. Closing it and running the queued events here keeps their
        // log entries ahead of the next row's clear.
        box->SetDroppedDown(false);
        QApplication::processEvents();
    }
}

// Chosen from the list with the mouse: the item already shown is no change either.
TEST_F(ComboBoxTest, ClickOnTheItemShownIsNoChange)
{
    for (const TComboBoxStyle style : {csDropDownList, csDropDown}) {
        SCOPED_TRACE(style);
        box->SetStyle(style);
        box->SetItemIndex(1);
        log.clear();
        box->SetDroppedDown(true);
        // visualRect gives the item's place in the viewport's coordinates, so the viewport, not
        // the view around it, takes the click.
        test::Click(List()->viewport(), List()->visualRect(List()->model()->index(1, 0)).center());
        QApplication::processEvents();
        EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "selendok", "closeup"}));
    }
}

TEST_F(ComboBoxTest, ListDropsAtLeastAsWideAsTheBoxAndScrollsByItsTopItem)
{
    // Makes 23 items, enough to scroll so that item 5 is at the top.
    for (int i = 0; i < 20; ++i)
        box->Items().Add("item " + std::to_string(i));
    QWidget* popup = List()->window();
    // One width below the box's own and one above it: the 10 is raised to the width of the box,
    // the 240 is taken as it is.
    for (const int width : {10, 240}) {
        SCOPED_TRACE(width);
        box->SetDroppedWidth(width);
        box->SetDroppedDown(true);
        EXPECT_EQ(popup->width(), std::max(width, box->Width()));
        box->SetTopIndex(5);
        EXPECT_EQ(box->TopIndex(), 5);
        box->SetDroppedDown(false);
    }
}

TEST_F(ComboBoxTest, InnerEditCountsCharactersAndTypingLeavesNoItemChosen)
{
    // The first two characters take three bytes each in UTF-8, so positions counted in bytes would
    // give other results below. The item gets index 3, after the fixture's three.
    box->Items().Add("增益 Gain");
    box->SetItemIndex(3);
    box->SetSelStart(1);
    box->SetSelLength(3);
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 3);
    EXPECT_EQ(box->SelText(), "益 G");
    box->SetFocus();
    // The typed x replaces the three selected characters and leaves the caret behind itself, at 2.
    // Typing logs a change but no click.
    test::Key(box, Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(box->Text(), "增xain");
    EXPECT_EQ(box->ItemIndex(), -1) << "the typed text is no item";
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"change"}));
    // The text has five characters now: y makes it six, and z would be the seventh.
    box->SetMaxLength(6);
    test::Type(box, "yz");
    EXPECT_EQ(box->Text(), "增xyain") << "the limit holds the z back";
    // Seven characters against a limit of six: the limit holds for typing, not for text set by
    // code.
    box->SetText("增益 Gain");
    EXPECT_EQ(box->Text(), "增益 Gain") << "a longer text set by code stays whole";
}

TEST_F(ComboBoxTest, KeysReachTheControlFirstAndTheSystemSearchCanBeSwitchedOff)
{
    box->SetStyle(csDropDownList);
    box->SetItemIndex(0);
    box->SetFocus();
    std::vector<char32_t> typed;
    // Records each character without altering it, so what the box does with the key afterwards is
    // its own handling.
    box->OnKeyPress = [&](TObject*, char32_t& key) { typed.push_back(key); };
    test::Type(box, "a");
    EXPECT_EQ(box->ItemIndex(), 2) << "the system's own search";
    box->SwitchOffSystemTypeAhead();
    // Back to 0, so that a search still at work would show: "a" would move the choice to Auto at
    // 2, as it did above. The handler still gets both characters.
    box->SetItemIndex(0);
    test::Type(box, "o");
    test::Type(box, "a");
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(typed, (std::vector<char32_t>{U'a', U'o', U'a'}));
}

} // namespace
