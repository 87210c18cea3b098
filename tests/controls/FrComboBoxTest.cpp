// The framed combo box: completion of typed text in the inner edit, the list style's search with
// its pause in virtual time, read-only, the wheel, the list's width, the values of TFrComboBox.
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Utf8.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/UserInput.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QGuiApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Completion takes the first item that begins with the typed text, so the order counts: "12dB B"
// fits items 1 and 2 and finds 1, while "12dB Bu" finds 2. The blanks that end items 1 and 4
// belong to their texts and show up in the expected strings.
const std::vector<std::string> Crossover{"OFF", "12dB Besell ", "12dB Butterworth", "12dB Link Riley",
                                         "24dB Besell "};

// Gives each test a focused box that holds the Crossover items and shows "OFF", with click, change
// and match written to the log and beeps counted. The list is opened, scrolled and timed without
// real waiting, because the clock is virtual.
class FrComboBoxTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the next line already needs its form.
        FrControlFixture::SetUp();
        // Qt gives the keyboard focus only to a widget in the active window, so without this the
        // focus the tests ask for might not arrive.
        QApplication::setActiveWindow(form->Widget()->window());
        // From here on time moves only when a test calls Advance, which makes the pause in the
        // list search exact and free of waiting.
        clock = &ui::UseVirtualClock();
        // The handler captures this fixture, so TearDown has to take it out again before the
        // fixture is gone.
        ui::InstallBeep([this] { ++beeps; });
        box = Make<TFrComboBox>(10, 10, 120, 22);
        Fill(Crossover);
        // The item is chosen before the handlers are attached, so the log starts empty whatever
        // this call might report.
        box->SetItemIndex(0);
        box->OnClick = Log("click");
        box->OnChange = Log("change");
        box->OnMatch = Log("match");
        test::Focus(box);
    }
    // The form goes first, while the beep handler and the virtual clock are still installed. After
    // that the two hooks, which outlive a single test, are put back for the tests that follow.
    void TearDown() override
    {
        test::CloseMenus();
        form.reset();
        ui::InstallBeep({});
        ui::UseQtTimers();
    }
    // Replaces the list instead of adding to it, so the indices in a test count from its own first
    // item.
    void Fill(const std::vector<std::string>& items)
    {
        box->Items().Clear();
        for (const std::string& item : items)
            box->Items().Add(item);
    }
    // The text is what the key press carries as its character: the tests pass "\b" with Backspace
    // and nothing with Delete, the arrows and the Ctrl combinations.
    void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const std::string& text = {})
    {
        test::Key(box, qtKey, mods, text);
    }
    // What the inner edit shows: the text with the selection in brackets.
    std::string Shown() const
    {
        // The selection is cut out by code points, not by UTF-8 bytes. For "12dB Besell " with
        // start 1 and length 11 the result is "1[2dB Besell ]". The start must not lie beyond the
        // end of the text, or substr throws.
        const std::u32string t = ui::Utf8To32(box->Text());
        const size_t at = size_t(box->SelStart()), n = size_t(box->SelLength());
        return ui::Utf32To8(t.substr(0, at)) + "[" + ui::Utf32To8(t.substr(at, n)) + "]"
               + ui::Utf32To8(t.substr(at + n));
    }

    // Points at the clock that UseVirtualClock hands out; the fixture does not own it and uses it
    // until TearDown switches back to Qt's timers.
    ui::VirtualClock* clock = nullptr;
    TFrComboBox* box = nullptr;
    // Counts over a whole test unless the test sets it back, as the table tests do before each
    // case.
    int beeps = 0;
};

// Runs each case on the same box from item 0 and compares the text, the selection, the index, the
// events and the beeps after the last character.
TEST_F(FrComboBoxTest, TypedTextCompletesToTheFirstItemItBeginsAndAllowEditDecidesTheRest)
{
    // An empty events list means that the log is not compared for that case, because several
    // characters can each leave their own events. The other fields are compared in each case.
    struct Case {
        bool allowEdit;
        std::string typed;
        std::string shown;
        int index;
        Events events;
        int beeps;
    };
    // In the last case "1" completes to item 1 and logs click, change and match; "x" then replaces
    // the selected rest, "1x" begins no item, the index falls to -1 and one more change follows.
    // Typing "o" finds the item already chosen and logs click and change without a match.
    const Case cases[] = {
        {false, "1", "1[2dB Besell ]", 1, {"click", "change", "match"}, 0},
        {false, "o", "O[FF]", 0, {"click", "change"}, 0},  // no case; the item's own letters
        {false, "12dB Bu", "12dB Bu[tterworth]", 2, {}, 0},
        // A character that begins no item is refused with a beep.
        {false, "1x", "1[2dB Besell ]", 1, {"click", "change", "match"}, 1},
        {false, "x", "OFF[]", 0, {}, 1},
        // With AllowEdit it is typed as it is and the completed rest goes.
        {true, "1x", "1x[]", -1, {"click", "change", "match", "change"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->SetAllowEdit(c.allowEdit);
        // Puts "OFF" back as the text, since the case before may have left free text and no item.
        box->SetItemIndex(0);
        test::Focus(box);
        // Cleared after the setup calls, so that the log holds just what the typing causes.
        log.clear();
        beeps = 0;
        test::Type(box, c.typed);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(box->ItemIndex(), c.index);
        if (!c.events.empty()) {
            EXPECT_EQ(log, c.events);
        }
        EXPECT_EQ(beeps, c.beeps);
        // Leaving the box ends the search, so the next case's first character begins a new one
        // instead of adding to the last text.
        test::Focus(Make<ui::TEdit>(10, 100));
    }
}

// Backspace removes the selected rest together with the last typed character and searches again
// with what remains, so the item found can change on the way back.
TEST_F(FrComboBoxTest, BackspaceShortensTheSearchAndWithoutAllowEditTheItemStays)
{
    box->SetAllowEdit(false);
    test::Type(box, "12dB Bu");
    Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    // The search is now "12dB B", which fits "12dB Besell " before "12dB Butterworth", so the
    // choice moves from item 2 to item 1.
    EXPECT_EQ(Shown(), "12dB B[esell ]");
    Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(Shown(), "12dB [Besell ]");
    EXPECT_EQ(box->ItemIndex(), 1);
    // The search text "12dB " has five characters, so these five presses use it up. The item has
    // to survive the last of them, because without AllowEdit the box must keep showing an item.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(box->ItemIndex(), 1) << "an empty text would be no item";
    EXPECT_EQ(box->Text(), "12dB Besell ");
    log.clear();
    Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    Key(Qt::Key_Delete);
    // The counter was not set back in this test, so the one beep stands for the typing, the eight
    // Backspaces and the Delete together.
    EXPECT_EQ(beeps, 1) << "nothing left to rub out";
    EXPECT_EQ(box->Text(), "12dB Besell ");
    EXPECT_TRUE(log.empty());

    // With AllowEdit the same key may empty the box: "2" finds item 4, and rubbing it out leaves
    // no text and the index -1.
    box->SetAllowEdit(true);
    test::Type(box, "2");
    EXPECT_EQ(Shown(), "2[4dB Besell ]");
    log.clear();
    Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), "");
}

// Types the same "2x" with and without AllowEdit and then moves the focus away, as the event
// belongs to leaving the box and not to the typing.
TEST_F(FrComboBoxTest, NotInListFiresOnceWhenTheFocusLeavesWithATextThatIsNoItem)
{
    auto* other = Make<ui::TEdit>(10, 100);
    box->OnNotInList = Log("not in list");
    for (const bool allowEdit : {false, true}) {
        box->SetAllowEdit(allowEdit);
        test::Focus(box);
        log.clear();
        test::Type(box, "2x");
        test::Focus(other);
        // Without AllowEdit the "x" is refused and the text stays "24dB Besell ", which is an
        // item, so nothing is reported. With it the text is "2x" and the event comes once.
        EXPECT_EQ(std::count(log.begin(), log.end(), "not in list"), allowEdit ? 1 : 0);
    }
}

// Text set by code goes through the same completion as typed text, but without events;
// SetTextNoComplete stores the text as given and leaves AutoComplete switched on.
TEST_F(FrComboBoxTest, CodeTextCompletesUnlessSetWithoutCompletion)
{
    box->SetText("12dB l");
    // The six characters given stay unselected and the rest is selected. The small "l" has become
    // the item's own "L", as KeepSearchCase is not set yet.
    EXPECT_EQ(Shown(), "12dB L[ink Riley]");
    EXPECT_EQ(box->ItemIndex(), 3);
    box->SetTextNoComplete("12");
    EXPECT_EQ(box->Text(), "12");
    EXPECT_TRUE(box->AutoComplete());
    EXPECT_TRUE(log.empty()) << "text set by code fires nothing";
    // Now the typed letters stay as they are and just the rest comes from the item, so the text
    // may differ from the item in case.
    box->SetKeepSearchCase(true);
    box->SetItemIndex(0);
    test::Focus(Make<ui::TEdit>(10, 100));  // leaving ends the search
    test::Focus(box);
    test::Type(box, "12dB bu");
    EXPECT_EQ(Shown(), "12dB bu[tterworth]") << "the letters as typed";
}

TEST_F(FrComboBoxTest, PasteAndCutOnlyWithAllowEditAndThenComplete)
{
    // The clipboard is shared by the whole process, so the test fills it itself instead of relying
    // on what was there.
    QGuiApplication::clipboard()->setText("24dB");
    box->SetAllowEdit(false);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->Text(), "OFF");
    box->SetAllowEdit(true);
    // Selects the whole of "OFF", so that the paste replaces it. "24dB" alone is then completed to
    // item 4; pasted behind "OFF" it would begin no item.
    box->SetSelStart(0);
    box->SetSelLength(3);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "24dB[ Besell ]");
    EXPECT_EQ(box->ItemIndex(), 4);
    // Cutting "24" from the front leaves "dB Besell ". No item begins with that, so the text stays
    // as it is and the index becomes -1.
    box->SetSelStart(0);
    box->SetSelLength(2);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "24");
    EXPECT_EQ(box->Text(), "dB Besell ");
    EXPECT_EQ(box->ItemIndex(), -1);
}

// Relies on free text being allowed from the start, since no item begins with "x" and the box
// would otherwise refuse it.
TEST_F(FrComboBoxTest, MaxLengthRefusesAKeyWithABeep)
{
    // Empties the text first: "OFF" already has the three characters that the limit allows.
    box->SetItemIndex(-1);
    box->SetMaxLength(3);
    test::Type(box, "x");
    test::Type(box, "yz");
    EXPECT_EQ(box->Text(), "xyz");
    test::Type(box, "w");
    EXPECT_EQ(box->Text(), "xyz");
    EXPECT_EQ(beeps, 1);
}

// The list style: each character searches on from the last, until a 1.5 s pause.
TEST_F(FrComboBoxTest, ListStyleSearchesWhatIsTypedUntilAPauseOrAMoveKey)
{
    // The index is the one expected right after this step, not at the end of the case.
    struct Step {
        std::string typed;  // "\b" Backspace, "<esc>", "<down>", a character, or "+1600" ms
        int index;
    };
    // The beeps are counted over all steps of the case.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int beeps;
    };
    // "P" and "L" 1000 ms apart make the search "PL", which fits nothing: a beep, and item 0
    // stays. After 1600 ms "L" stands alone and finds item 1. Escape and Down end the search at
    // once, so the "H" behind them finds item 2 without a pause. Using up the search with
    // Backspace goes to item 0.
    const Case cases[] = {
        {"pause", {{"P", 0}, {"+1600", 0}, {"L", 1}}, 0},
        {"no pause", {{"P", 0}, {"+1000", 0}, {"L", 0}}, 1},
        {"two letters", {{"L", 1}, {"S", 1}, {"H", 1}, {"\b", 1}, {"E", 1}}, 1},
        {"backspace to nothing", {{"H", 2}, {"\b", 0}, {"\b", 0}}, 1},
        {"escape", {{"L", 1}, {"<esc>", 1}, {"H", 2}}, 0},
        {"arrow", {{"P", 0}, {"<down>", 1}, {"H", 2}}, 0},
    };
    box->SetStyle(ui::csDropDownList);
    Fill({"PEQ", "LSEQ", "HSEQ"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Longer than the 1500 ms pause, so the characters of the last case no longer count.
        clock->Advance(2000);
        // Begins at the last item, so that a first "P" or "L" has to move the choice to be right.
        box->SetItemIndex(2);
        beeps = 0;
        for (const Step& s : c.steps) {
            // A step that starts with '+' is a waiting time: "+1600" advances the clock by 1600
            // ms. The first character is read without a check, so a step must not be empty.
            if (s.typed[0] == '+')
                clock->Advance(std::stoi(s.typed.substr(1)));
            else if (s.typed == "\b")
                Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
            else if (s.typed == "<esc>")
                Key(Qt::Key_Escape);
            else if (s.typed == "<down>")
                Key(Qt::Key_Down);
            else
                test::Type(box, s.typed);
            EXPECT_EQ(box->ItemIndex(), s.index) << s.typed;
        }
        EXPECT_EQ(beeps, c.beeps);
    }
}

// With items, using up the search goes to item 0; an empty list has no such item, so the index has
// to stay -1 and no event may fire.
TEST_F(FrComboBoxTest, ListStyleBackspaceOnAnEmptyListChangesNothing)
{
    box->SetStyle(ui::csDropDownList);
    Fill({});
    test::Type(box, "x");
    // The refused "x" is not the subject here, so whatever it logged is dropped before the
    // Backspace.
    log.clear();
    Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_TRUE(log.empty());
}

// Tries the ways a user could change the item or open the list, and checks once at the end that
// neither the item nor the log has moved.
TEST_F(FrComboBoxTest, ReadOnlyRefusesClicksWheelAndTypingButCopies)
{
    box->SetAllowEdit(false);
    box->SetReadOnly(true);
    log.clear();
    // Eight pixels from the right edge lies on the drop-down button. The list is checked between
    // press and release as well, so that one opening on the press would be noticed.
    Press(box, {box->Width() - 8, 10});
    EXPECT_FALSE(box->DroppedDown());
    Release(box, {box->Width() - 8, 10});
    Wheel(box, -120);
    test::Type(box, "1");
    Key(Qt::Key_Down);
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(box->Text(), "OFF");
    EXPECT_TRUE(log.empty());
    // Selecting and copying change nothing in the box and so remain allowed: the first two
    // characters of "OFF" arrive as "OF".
    box->SetSelStart(0);
    box->SetSelLength(2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "OF");
}

// A delta of 120 is one notch of the wheel. On the closed box it moves the choice by one item, on
// the open list it moves the rows and leaves the choice alone.
TEST_F(FrComboBoxTest, WheelStepsThroughTheItemsOrScrollsTheDroppedList)
{
    struct Case {
        int count, start, delta;
        int index;
        Events events;
    };
    // Both ends hold without wrapping round, and a notch that moves nothing fires no event. An
    // empty list keeps the index -1 in both directions.
    const Case cases[] = {
        {5, 0, -120, 1, {"click", "change"}},  // down: the next
        {5, 2, 120, 1, {"click", "change"}},   // up: the previous
        {5, 0, 120, 0, {}},                    // up at the first
        {5, 4, -120, 4, {}},                   // down at the last
        {0, -1, -120, -1, {}},                 // an empty list
        {0, -1, 120, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.delta));
        // Takes the first count items of Crossover, so count must not be above its five.
        Fill(std::vector<std::string>(Crossover.begin(), Crossover.begin() + c.count));
        box->SetItemIndex(c.start);
        log.clear();
        Wheel(box, c.delta);
        EXPECT_EQ(box->ItemIndex(), c.index);
        EXPECT_EQ(log, c.events);
    }
    std::vector<std::string> many;
    for (int i = 0; i < 20; ++i)
        many.push_back("item " + std::to_string(i));
    Fill(many);
    box->SetItemIndex(0);
    box->SetDroppedDown(true);
    log.clear();
    std::vector<int> tops;
    // Over the open list.
    QWidget* list = static_cast<QComboBox*>(box->Widget())->view()->viewport();
    // Each notch scrolls three rows: 0 to 3, to 6, back to 3, to 0, and the last one stops at the
    // top.
    for (const int delta : {-120, -120, 120, 120, 120}) {
        test::Wheel(list, delta);
        tops.push_back(box->TopIndex());
    }
    EXPECT_EQ(tops, (std::vector<int>{3, 6, 3, 0, 0}));
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(FrComboBoxTest, ListDropsAsWideAsTheWidestItemNeverNarrowerThanTheBox)
{
    ui::TCanvas measure;
    // The canvas needs the box's font, otherwise the text would be measured in other pixels than
    // the list uses.
    measure.Font().Assign(box->Font());
    // Has to come out wider than the box's 120 pixels, or the second and third cases would get the
    // box's width instead of the text's.
    const std::string wide = "a rather long item text, wider than the box";
    const int text = measure.TextWidth(wide);
    struct Case {
        int items, dropDownWidth, width;
    };
    // If the long text measured 250 pixels, the list would be 258 wide with four items and 274
    // with twelve, where the scroll bar adds 16. A DropDownWidth other than 0 takes the place of
    // this calculation.
    const Case cases[] = {
        {3, 0, 120},                    // short items: the box's width
        {4, 0, text + 8},               // the widest item and the margin
        {12, 0, text + 8 + 16},         // beyond DropDownCount the scroll bar too
        {12, 10, 10},                   // a width of its own (the list is still as wide as the box)
        {12, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        std::vector<std::string> items(size_t(c.items), "x");
        if (c.items > 3)
            items[1] = wide;
        Fill(items);
        box->SetDropDownWidth(c.dropDownWidth);
        box->SetDroppedDown(true);
        EXPECT_EQ(box->DroppedWidth(), c.width);
        // DroppedWidth reports the width that was set, while the window on the screen does not get
        // narrower than the box: for 10 it is 120 wide.
        EXPECT_EQ(static_cast<QComboBox*>(box->Widget())->view()->window()->width(), std::max(c.width, 120));
        // Closed again, so that the next case opens the list with its own items and width.
        box->SetDroppedDown(false);
    }
}

// Opens the list twice, moves to the next row and closes it once with Return and once with Escape.
TEST_F(FrComboBoxTest, ListClosingReportsAChoiceOrACancel)
{
    box->OnSelEndOk = Log("selendok");
    box->OnSelEndCancel = Log("selendcancel");
    auto* view = static_cast<QComboBox*>(box->Widget())->view();
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The Return round leaves another item chosen, so each round starts from item 0 again.
        box->SetItemIndex(0);
        box->SetDroppedDown(true);
        log.clear();
        // Another item than the one shown.
        for (const int k : {int(Qt::Key_Down), key}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
        // Handles what is still queued before the log is compared.
        QApplication::processEvents();
        // A choice is reported before the click and the change that follow from it; a cancel
        // reports itself alone, although the row in the list had moved.
        const Events expected = key == Qt::Key_Return ? Events{"selendok", "click", "change"} : Events{"selendcancel"};
        EXPECT_EQ(log, expected);
    }
}

// Each line of Values belongs to the item with the same index: OFF is 0, ON is 1, AUTO has an
// empty value and ALSO ON is 1 again.
TEST_F(FrComboBoxTest, ValuesPairItemsWithValueTextsAndFollowTheChosenItem)
{
    Fill({"OFF", "ON", "AUTO", "ALSO ON"});
    box->Values().SetText("0\n1\n\n1");
    EXPECT_EQ(box->GetItemValue(1), "1");
    EXPECT_EQ(box->GetItemValue(2), "AUTO") << "an empty value falls back to the text";
    box->SetItemIndex(2);
    EXPECT_EQ(box->GetValue(), "AUTO");
    // Two items have the value "1"; a search by value takes the first of them, item 1.
    box->SetValue("1");
    EXPECT_EQ(box->ItemIndex(), 1);
    box->SetValue("7");
    EXPECT_EQ(box->ItemIndex(), -1) << "no item has that value";
    EXPECT_EQ(box->GetValue(), "") << "csDropDown: the empty text";
    box->SetStyle(ui::csDropDownList);
    box->SetItemIndex(3);
    EXPECT_EQ(box->GetValue(), "1");
    // The user's choice of a repeated value stays where it was made.
    box->SetItemIndex(0);
    auto* widget = static_cast<QComboBox*>(box->Widget());
    // Setting the index by code does not make Qt emit activated, so the signal is sent by hand to
    // stand for a user's choice.
    widget->setCurrentIndex(3);
    emit widget->activated(3);
    EXPECT_EQ(box->ItemIndex(), 3);
    // A change of the values chooses the item of the stored value again.
    box->Values().SetStrings(2, "1");
    // The stored value is "1", and with the values now 0, 1, 1, 1 the first match is item 1. Had
    // item 3 stayed chosen, the next line would have turned the box's value into "3".
    box->Values().SetStrings(3, "3");
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->GetValue(), "1");
}

// The box hands out the data of an item that goes, and the handler frees it. A second call for the
// same data would free it twice, so the list of names pins both the number and the order of the
// calls.
TEST_F(FrComboBoxTest, ItemsWithDataTellOfTheirDeletionOnceByDeleteClearAndTheBoxsEnd)
{
    // Data the handler owns and frees, as a program keeps objects with its items.
    struct Owned : ui::TObject {
        explicit Owned(std::string n) : name(std::move(n)) {}
        std::string name;
    };
    std::vector<std::string> freed;
    // The handler refers to variables of this test, so the box must not outlive the test with data
    // still in its items; that is why it is deleted below.
    box->OnDeleteItem = [&](ui::TObject* sender, ui::TObject* data) {
        EXPECT_EQ(sender, box);
        auto* owned = static_cast<Owned*>(data);
        freed.push_back(owned->name);
        delete owned;
    };
    Fill({"plain"});
    box->Items().AddObject("A", new Owned("a"));
    box->Items().AddObject("B", new Owned("b"));
    box->Items().AddObject("C", new Owned("c"));
    box->Items().AddObject("D", new Owned("d"));
    EXPECT_TRUE(freed.empty()) << "filling deletes no item with data";

    box->Items().Delete(0);  // no data: nothing to tell
    // With "plain" gone the list is A, B, C, D, and index 1 is B.
    box->Items().Delete(1);
    EXPECT_EQ(freed, (std::vector<std::string>{"b"}));
    EXPECT_EQ(box->Items().ToVector(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(static_cast<Owned*>(box->Items().Objects(1))->name, "c") << "the others keep their data";

    box->Items().Delete(2);
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "d"}));
    // Clear goes through the items from the first, so "a" comes before "c".
    box->Items().Clear();
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "d", "a", "c"}));
    box->Items().AddObject("E", new Owned("e"));
    box->Items().Add("F");
    delete box;  // the box's end tells of the items still there, each once
    // Cleared after the deletion and not before it, because the handler compares the sender with
    // box while the destructor runs.
    box = nullptr;
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "d", "a", "c", "e"}));
}

// ---- colours and looks ----

constexpr ui::TColor Grey = ui::RGB(128, 128, 128), White = ui::RGB(255, 255, 255), Face = ui::RGB(212, 208, 200),
                     Dark = ui::RGB(64, 64, 64), Black = ui::RGB(0, 0, 0), LightGrey = ui::RGB(202, 202, 202);

// Sets fixed colours on the box and leaves the focus on another edit, so a test sees the idle look
// first and brings in focus or hover itself.
class FrComboBoxLookTest : public FrComboBoxTest {
protected:
    void SetUp() override
    {
        FrComboBoxTest::SetUp();
        other = Make<ui::TEdit>(10, 100);
        test::Focus(other);
        // The program's box.
        box->SetAllowEdit(false);
        // The expected pixels of the tests below rest on these settings: white for the field and
        // the ring inside the frame, grey for the frame.
        box->SetColor(ui::clWhite);
        box->SetDropDownWidth(10);
        box->SetFlatButtonColor(ui::clWhite);
        box->SetFrameColor(ui::clGray);
        box->SetFrameVisible(true);
    }
    // The point 5,5 lies in the edit part, far from the button, so a button that reacts shows that
    // the whole box counts as hovered.
    void Hover(bool in)
    {
        if (in)
            test::MoveFree(box, 5, 5);
        else
            test::MoveOut(box);
    }
    // Inside the edit field, right of the text.
    ui::TColor Field() { return PixelAt(box, box->Width() - 22, 11); }
    ui::TWinControl* other = nullptr;
};

// Disabled wins over the other states. Focus comes next and hides the read-only colour, unless
// ReadOnlyColorOnFocus is set.
TEST_F(FrComboBoxLookTest, TheFieldShowsTheColourOfTheState)
{
    constexpr ui::TColor Focus = ui::RGB(255, 255, 0), Disabled = ui::RGB(190, 190, 190),
                         ReadOnlyCol = ui::RGB(0, 230, 230);
    box->SetFocusColor(Focus);
    box->SetDisabledColor(Disabled);
    box->SetReadOnlyColor(ReadOnlyCol);
    struct Case {
        bool enabled, focused, readOnly, readOnlyOnFocus;
        ui::TColor shown;
    };
    const Case cases[] = {
        {true, false, false, false, White},      {true, true, false, false, Focus},
        {true, false, true, false, ReadOnlyCol}, {true, true, true, false, Focus},
        {true, true, true, true, ReadOnlyCol},   {false, false, false, false, Disabled},
        {false, false, true, true, Disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.focused << c.readOnly << c.readOnlyOnFocus);
        box->SetEnabled(c.enabled);
        box->SetReadOnly(c.readOnly);
        box->SetReadOnlyColorOnFocus(c.readOnlyOnFocus);
        test::Focus(c.focused ? static_cast<ui::TWinControl*>(box) : other);
        EXPECT_EQ(Field(), c.shown);
        EXPECT_EQ(PixelAt(box, 1, 11), c.shown) << "the ring over the system's edge";
        // Gives the focus back before the next case, which may disable the box.
        test::Focus(other);
    }
}

TEST_F(FrComboBoxLookTest, TheProgramsBoxHasAGreyFrameAWhiteRingAndTheSystemsButton)
{
    const int w = box->Width();
    struct Probe {
        int x, y;
        ui::TColor colour;
    };
    // The box is 120 by 22, so w - 18 to w - 3 are the columns 102 to 117 of the button. The arrow
    // is seven pixels wide in row 9, three in row 11 and one in row 12, with the button's ground
    // right beside it.
    const Probe probes[] = {
        {0, 11, Grey},      {40, 0, Grey},        {1, 11, White},      {40, 1, White},  // frame and ring
        {w - 1, 11, Grey},  {40, 21, Grey},       {w - 2, 11, White},  {40, 20, White},
        {w - 18, 11, Face}, {w - 10, 2, Face},    {w - 3, 11, Dark},   {w - 10, 19, Dark},  // outer ring
        {w - 17, 11, White}, {w - 10, 3, White},  {w - 4, 11, Grey},   {w - 10, 18, Grey},  // inner ring
        {w - 6, 6, Face},                                                                  // the ground
        {w - 10, 12, Black}, {w - 11, 11, Black}, {w - 9, 11, Black},  {w - 12, 11, Face},  // the arrow
        {w - 13, 9, Black},  {w - 7, 9, Black},   {w - 14, 9, Face},   {w - 10, 13, Face},
    };
    // The same probes have to hold with and without the focus.
    for (const bool focused : {false, true}) {
        test::Focus(focused ? static_cast<ui::TWinControl*>(box) : other);
        for (const Probe& p : probes)
            EXPECT_EQ(PixelAt(box, p.x, p.y), p.colour) << focused << " " << p.x << "," << p.y;
    }
}

TEST_F(FrComboBoxLookTest, FlatButtonsShowTheirBevelWhileFocusedOrHoveredAndTheColourOtherwise)
{
    box->SetFlatButtons(true);
    const int w = box->Width();
    struct Case {
        bool hover, focus;
        ui::TColor flatColour;
        ui::TColor left, right, ground;
    };
    // A white FlatButtonColor gives its bevel a right edge of RGB(202, 202, 202), the shade
    // DarkerColor makes of white with 50. clBtnFace gets the system's own white and grey edges.
    const Case cases[] = {
        {false, false, ui::clWhite, White, White, White},   // the box's colour, the arrow only
        {true, false, ui::clWhite, White, LightGrey, White},  // a bevel in shades of FlatButtonColor
        {false, true, ui::clWhite, White, LightGrey, White},
        {true, false, ui::clBtnFace, White, Grey, Face},     // the system's bevel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hover << c.focus << c.flatColour);
        box->SetFlatButtonColor(c.flatColour);
        Hover(c.hover);
        test::Focus(c.focus ? static_cast<ui::TWinControl*>(box) : other);
        EXPECT_EQ(PixelAt(box, w - 18, 11), c.left);
        EXPECT_EQ(PixelAt(box, w - 3, 11), c.right);
        EXPECT_EQ(PixelAt(box, w - 6, 6), c.ground);
        EXPECT_EQ(PixelAt(box, w - 10, 12), Black);
        EXPECT_EQ(PixelAt(box, w - 13, 9), Black);
        Hover(false);
    }
    // The last case left FlatButtonColor at clBtnFace, so white here can't come from it. The
    // arrow's tip is white as well: a read-only box draws no arrow there.
    box->SetReadOnly(true);
    box->SetReadOnlyColor(ui::clWhite);
    EXPECT_EQ(PixelAt(box, w - 10, 12), White) << "read-only: the button area in Color";
    EXPECT_EQ(PixelAt(box, w - 18, 11), White);
}

TEST_F(FrComboBoxLookTest, AHotTrackedFrameShowsItsHotStyleWhileFocusedOrHovered)
{
    box->SetFrameHotColor(ui::clBlue);
    constexpr ui::TColor Blue = ui::RGB(0, 0, 255);
    struct Case {
        bool hotTrack, hover, focus;
        ui::TColor column0, column1;
    };
    // Column 1 belongs to the white ring while idle and to the frame while hot, so it tells a
    // change of style from a mere change of colour. Without hot tracking neither hover nor focus
    // matters.
    const Case cases[] = {
        {true, false, false, Grey, White}, {true, true, false, Blue, Blue},  // fsFlatBold: two columns
        {true, false, true, Blue, Blue},   {false, true, true, Grey, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hotTrack << c.hover << c.focus);
        box->SetFrameHotTrack(c.hotTrack);
        Hover(c.hover);
        test::Focus(c.focus ? static_cast<ui::TWinControl*>(box) : other);
        EXPECT_EQ(PixelAt(box, 0, 11), c.column0);
        EXPECT_EQ(PixelAt(box, 1, 11), c.column1);
        Hover(false);
        test::Focus(other);
        EXPECT_EQ(PixelAt(box, 0, 11), Grey) << "back after";
    }
}

// With TabOnEnter the key moves the focus and the handler hears nothing; without it the focus
// stays and the handler gets character 13.
TEST_F(FrComboBoxLookTest, TabOnEnterMovesTheFocusAndEnterNeverReachesOnKeyPress)
{
    for (const bool tabOnEnter : {true, false}) {
        SCOPED_TRACE(tabOnEnter);
        // Lives for one round, so the handler is assigned anew in each round to write to the
        // current vector.
        std::vector<char32_t> typed;
        box->SetTabOnEnter(tabOnEnter);
        box->OnKeyPress = [&](ui::TObject*, char32_t& key) { typed.push_back(key); };
        // Needed in both rounds: SetUp leaves the focus on the other edit, and the first round
        // moves it back there.
        box->SetFocus();
        test::Enter(box);
        QApplication::processEvents();
        EXPECT_EQ(other->Focused(), tabOnEnter);
        EXPECT_EQ(typed, tabOnEnter ? std::vector<char32_t>{} : std::vector<char32_t>{13});
    }
}

TEST_F(FrComboBoxLookTest, TheFrameControllerSetsTheFlatButtonsWhereItsNotificationsAccept)
{
    auto controller = std::make_unique<TFrFrameController>();
    controller->SetFlatButtonColor(ui::clYellow);
    // Leaves out one notification, so the box should take the controller's button colour and
    // ignore its FlatButtons.
    box->SetFrameControllerNotifications(AllFrameNotifications & ~FrameNotificationBit(fcpFlatButtons));
    box->SetFrameController(controller.get());
    controller->SetFlatButtons(true);
    EXPECT_EQ(box->FlatButtonColor(), ui::clYellow);
    EXPECT_FALSE(box->FlatButtons());
    box->SetFrameControllerNotifications(AllFrameNotifications);
    // The controller already holds true, so it goes through false to make the next call a real
    // change.
    controller->SetFlatButtons(false);
    controller->SetFlatButtons(true);
    EXPECT_TRUE(box->FlatButtons());
    // The controller is destroyed at the end of this test and the box later with the form, so the
    // box is detached first.
    box->SetFrameController(nullptr);
}

TEST_F(FrComboBoxLookTest, NothingIsColouredWhileLoadingAndEverythingAtLoaded)
{
    // Declared outside the block because the control outlives the loading scope.
    TFrComboBox* loaded = nullptr;
    {
        ui::TLoadingScope scope;
        loaded = new TFrComboBox(form.get());
        loaded->SetParent(form.get());
        loaded->SetColor(ui::clWhite);
        loaded->SetDisabledColor(ui::clSilver);
        loaded->SetEnabled(false);
        EXPECT_EQ(loaded->Color(), ui::clWhite);
        // Ends the loading. Until then Color keeps the white that was set; now the disabled state
        // takes effect and Color itself turns silver.
        scope.Finish();
    }
    EXPECT_EQ(loaded->Color(), ui::clSilver);
    // The white was remembered behind the silver and comes back with the enabled state.
    loaded->SetEnabled(true);
    EXPECT_EQ(loaded->Color(), ui::clWhite);
}

} // namespace
