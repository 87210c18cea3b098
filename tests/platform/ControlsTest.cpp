/*
 * Tests the common controls on a shown form: ownership, bounds, mouse and keyboard routing, focus,
 * and when each control fires its events. Handlers write short texts to one log, so a comparison
 * shows which events came, in which order and how often. Input takes two routes: the fixture's own
 * helpers send events straight to one control's widget, while the window-level ones go through the
 * form to whatever has the focus, which the Tab and arrow tests need. The form owns what the tests
 * place on it and takes it along when it goes.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/HotKey.h"
#include "platform/ui/Menus.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StaticText.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ui;

// A shown form to put controls on; events are logged as text.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetClientSize(400, 300);
        form->Show();
        // Without an active window Qt gives no widget the keyboard focus, and the focus tests
        // depend on it.
        QApplication::setActiveWindow(form->Widget()->window());
    }

    // The form is both owner and parent, so the pointer returned stays valid until the form, or
    // the test itself, destroys the control.
    template <class T>
    T* Make(int left = 10, int top = 10, int width = 80, int height = 24)
    {
        auto* c = new T(form.get());
        c->SetParent(form.get());
        c->SetBounds(left, top, width, height);
        return c;
    }

    // held is the set of buttons down once the event has happened: it contains the button for a
    // press and no longer does for its release.
    static void Mouse(TControl* c, QEvent::Type type, Qt::MouseButton button, QPoint at,
                      Qt::MouseButtons held)
    {
        test::Mouse(c, type, at.x(), at.y(), button, held);
    }

    static void ClickAt(TControl* c, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(c, QEvent::MouseButtonPress, button, at, button);
        Mouse(c, QEvent::MouseButtonRelease, button, at, Qt::NoButton);
    }

    // Sends the press and the release to the control's own widget whether or not it has the focus.
    // Where the window has to choose the receiver, the tests use test::WindowKey instead.
    static void Key(TControl* c, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(c->Widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(c->Widget(), &release);
    }

    static void Wheel(TControl* c, int delta) { test::Wheel(c, delta); }

    // The text is copied into the handler, so temporaries may be passed; the log is reached
    // through the fixture.
    TNotifyEvent Log(const std::string& what)
    {
        return [this, what](TObject*) { log.push_back(what); };
    }

    // Edits a and b whose enter and exit are logged.
    std::pair<TEdit*, TEdit*> TwoLoggedEdits()
    {
        auto* a = Make<TEdit>(10, 10);
        auto* b = Make<TEdit>(10, 40);
        a->OnEnter = Log("enter a");
        a->OnExit = Log("exit a");
        b->OnEnter = Log("enter b");
        b->OnExit = Log("exit b");
        return {a, b};
    }

    // Another window, shown and active: the form's window is not.
    static std::unique_ptr<TForm> AnotherActiveWindow()
    {
        auto other = std::make_unique<TForm>();
        other->Show();
        QApplication::setActiveWindow(other->Widget()->window());
        return other;
    }

    std::unique_ptr<TForm> form;
    std::vector<std::string> log;
};

TEST_F(ControlsTest, ClassIdentityIsTestable)
{
    TControl* label = Make<TLabel>();
    TControl* edit = Make<TEdit>();
    TControl* staticText = Make<TStaticText>();
    TControl* panel = Make<TPanel>();
    EXPECT_TRUE(Is<TCustomLabel>(label));
    // A label has a widget here and still is no TWinControl, unlike the edit, so code that looks
    // for controls able to take the focus can tell them apart.
    EXPECT_FALSE(Is<TWinControl>(label));
    EXPECT_TRUE(Is<TCustomEdit>(edit));
    EXPECT_TRUE(Is<TWinControl>(edit));
    EXPECT_FALSE(Is<TCustomLabel>(staticText));
    EXPECT_TRUE(Is<TCustomControl>(panel));
    // Null belongs to no class, so the test gives false and needs no check before it.
    EXPECT_FALSE(Is<TEdit>(nullptr));
}

TEST_F(ControlsTest, ParentAndOwnerDestroyWhatTheyHoldOnce)
{
    auto* panel = Make<TPanel>();
    // Owned by the form but placed in the panel: two parties could destroy it, and it must happen
    // once.
    auto* inner = new TEdit(form.get());
    inner->SetParent(panel);
    EXPECT_EQ(panel->ControlCount(), 1);
    const int owned = form->ComponentCount();
    delete panel;  // takes its child along; both leave the owner's list
    // The panel and the edit inside it have both left the form's component list, so the form will
    // not delete them a second time.
    EXPECT_EQ(form->ComponentCount(), owned - 2);
    auto* label = Make<TLabel>();
    delete label;
    EXPECT_EQ(form->ControlCount(), 0);
    form.reset();  // the remaining components go with the form (checked by the sanitizer)
}

TEST_F(ControlsTest, BoundsVisibleAndEnabledAreTheControlsOwn)
{
    auto* panel = Make<TPanel>(5, 6, 200, 100);
    auto* edit = new TEdit(form.get());
    edit->SetParent(panel);
    edit->SetBounds(3, 4, 50, 20);
    EXPECT_EQ(edit->BoundsRect(), Bounds(3, 4, 50, 20));
    // A negative size is taken as 0.
    edit->SetWidth(-5);
    EXPECT_EQ(edit->Width(), 0);
    panel->SetVisible(false);
    panel->SetEnabled(false);
    // Visible and Enabled answer for the control itself, while the widget's visibility and
    // CanFocus also depend on the panel it sits in.
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->Widget()->isVisible());
    EXPECT_FALSE(edit->CanFocus());
    // Hidden while its parent is hidden too. The wish has to be kept, or showing the panel would
    // bring the edit back.
    edit->SetVisible(false);
    panel->SetVisible(true);
    EXPECT_FALSE(edit->Visible());
    EXPECT_FALSE(edit->Widget()->isVisible());
}

TEST_F(ControlsTest, HintIsDataNeverATooltip)
{
    auto* label = Make<TLabel>();
    label->SetHint("Gain");
    EXPECT_EQ(label->Hint(), "Gain");
    EXPECT_TRUE(label->Widget()->toolTip().isEmpty());
    // The event Qt sends when the pointer rests on a widget. It is sent by hand, so the test does
    // not depend on a delay.
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), label->Widget()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(label->Widget(), &tip);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ControlsTest, MouseEventsComeInTheClassLibrarysOrder)
{
    auto* label = Make<TLabel>(10, 10, 60, 20);
    // Keeps the 60 by 20 pixels given above, so that the points used below lie inside the label.
    label->SetAutoSize(false);
    // Logs button, shift state and position. The state includes the button being pressed: 8 for
    // the left one and 16 for the right one.
    label->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    label->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    label->OnClick = Log("click");
    label->OnDblClick = Log("dblclick");
    // Set so that a double click passed on from the label to its parent would show up in the log.
    form->OnDblClick = Log("form dblclick");

    ClickAt(label, {5, 6});
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 8 5,6", "up 0 5,6", "click"}));
    log.clear();
    // Released outside: no click, and the coordinates run outside the control.
    Mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, {5, 6}, Qt::LeftButton);
    Mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, {-7, 30}, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 8 5,6", "up 0 -7,30"}));
    log.clear();
    ClickAt(label, {5, 6}, Qt::RightButton);
    // A right button's press and release give no click.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 16 5,6", "up 1 5,6"}));
    log.clear();
    // A double click: the second press is a double-click press, and no second click follows.
    ClickAt(label, {1, 1});
    Mouse(label, QEvent::MouseButtonDblClick, Qt::LeftButton, {1, 1}, Qt::LeftButton);
    Mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, {1, 1}, Qt::NoButton);
    // The double click comes before its press, whose state is 72: the left button's 8 plus 64 for
    // the double click.
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 8 1,1", "up 0 1,1", "click", "dblclick",
                                             "down 0 72 1,1", "up 0 1,1"}));
}

TEST_F(ControlsTest, KeyPressCanDropAndKeyDownCanConsume)
{
    auto* edit = Make<TEdit>();
    // Setting the character to 0 drops it. Backspace (8) and Enter (13) arrive here as characters
    // as well, so a filter has to let them through.
    edit->OnKeyPress = [](TObject*, char32_t& key) {
        if (key != 8 && key != 13 && key != '-' && key != '.' && (key < '0' || key > '9'))
            key = 0;
    };
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        log.push_back("keydown " + std::to_string(key));
        if (key == VK_UP)
            key = 0;
    };
    edit->SetFocus();
    // The non-digits are all sent with the code of the A key, because this filter looks at the
    // character alone. Of the six, "a" and "é" are dropped.
    for (QChar ch : QString("1a-é.5"))
        Key(edit, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, QString(ch));
    EXPECT_EQ(edit->Text(), "1-.5");
    edit->SetSelStart(4);
    Key(edit, Qt::Key_Up);
    EXPECT_EQ(edit->SelStart(), 4);  // consumed: the caret stays
    Key(edit, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);  // Ctrl+V's character is dropped
    EXPECT_EQ(edit->Text(), "1-.5");
    // OnKeyDown came before the character was dropped, with the key's code: 86 is V.
    EXPECT_EQ(log.back(), "keydown 86");
}

TEST_F(ControlsTest, KeyPreviewLetsTheFormSeeKeysFirst)
{
    auto* edit = Make<TEdit>();
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject* sender, uint16_t& key, TShiftState shift) {
        EXPECT_EQ(sender, form.get());
        log.push_back("form " + std::to_string(key) + (shift & ssCtrl ? " ctrl" : ""));
        // Setting the key to 0 ends its way here: the log has "form 74 ctrl" with no "edit 74"
        // after it, while Delete (46) passes on to the edit.
        if (key == 'J' && (shift & ssCtrl))
            key = 0;
    };
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
    Key(edit, Qt::Key_Delete);
    Key(edit, Qt::Key_J, QString(QChar(10)), Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"form 46", "edit 46", "form 74 ctrl"}));
    log.clear();
    // Without the preview the form's handler is left out and the edit gets the key directly.
    form->SetKeyPreview(false);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(log, (std::vector<std::string>{"edit 46"}));
}

TEST_F(ControlsTest, ShortCutSeesKeysBeforePreviewAndCanKeepTabFromMovingTheFocus)
{
    auto* a = Make<TEdit>(10, 10);
    // Gives Tab somewhere to go; with a single edit the focus would stay even if the key had not
    // been handled.
    Make<TEdit>(10, 40);
    form->SetKeyPreview(true);
    form->OnShortCut = [&](uint16_t key, TShiftState shift, bool& handled) {
        log.push_back("shortcut " + std::to_string(key) + (shift & ssShift ? " shift" : ""));
        // A handled key stops here, so neither the form's nor the edit's OnKeyDown logs the tabs.
        // Delete is left unhandled and goes through all three.
        handled = key == VK_TAB;
    };
    form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { log.push_back("form " + std::to_string(key)); };
    a->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
    a->SetFocus();
    if (!a->Focused())
        GTEST_SKIP() << "no focus under this platform";
    Key(a, Qt::Key_Tab, "\t");
    // Qt reports Shift+Tab as a key of its own; the handler still sees 9, with shift.
    Key(a, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_TRUE(a->Focused());
    Key(a, Qt::Key_Delete);
    EXPECT_EQ(log, (std::vector<std::string>{"shortcut 9", "shortcut 9 shift", "shortcut 46", "form 46", "edit 46"}));
}

// The tab order is the order the controls were placed in, each parent's own followed by those
// inside it; the panel's edit, placed last, comes last in Qt's own focus chain. Tab leaves edits
// that drop the "\t" and a memo alike, and neither they nor the key preview see it.
TEST_F(ControlsTest, TabGoesThroughTheTabStopsInTheOrderTheyWerePlaced)
{
    auto* a = Make<TEdit>(10, 10);
    auto* panel = Make<TPanel>(100, 10, 150, 120);
    // This edit, the hidden one below and the disabled button in the panel all have to be passed
    // over by Tab.
    Make<TEdit>(10, 40)->SetTabStop(false);
    Make<TEdit>(10, 70)->SetVisible(false);
    auto* memo = Make<TMemo>(10, 150, 80, 60);
    // Moves a control into the panel. The form remains its owner, and the place in the tab order
    // comes from the panel.
    auto inPanel = [&](auto* c, int top) {
        c->SetParent(panel);
        c->SetBounds(10, top, 80, 24);
        return c;
    };
    auto* inner = inPanel(new TEdit(form.get()), 10);
    inPanel(new TButton(form.get()), 40)->SetEnabled(false);
    auto* button = inPanel(new TButton(form.get()), 70);
    for (TEdit* edit : {a, inner}) {
        // Drops the tab character, as an edit with a strict input filter would. The focus has to
        // move even so.
        edit->OnKeyPress = [](TObject*, char32_t& key) { key = key == U'\t' ? 0 : key; };
        edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
            log.push_back("keydown " + std::to_string(key));
        };
    }
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { log.push_back("preview " + std::to_string(key)); };
    test::Click(a);
    ASSERT_TRUE(a->Focused());

    // Each step starts where the one before ended: forward from a through inner, button and memo
    // back to a, then the same ring backwards.
    const struct {
        int key;
        TWinControl* focused;
    } steps[] = {{Qt::Key_Tab, inner},     {Qt::Key_Tab, button},     {Qt::Key_Tab, memo},
                 {Qt::Key_Tab, a},         {Qt::Key_Backtab, memo},   {Qt::Key_Backtab, button},
                 {Qt::Key_Backtab, inner}, {Qt::Key_Backtab, a}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focused->Widget()->metaObject()->className());
        const bool back = step.key == Qt::Key_Backtab;
        test::WindowKey(form.get(), step.key, back ? Qt::ShiftModifier : Qt::NoModifier, back ? "" : "\t");
        EXPECT_TRUE(step.focused->Focused());
    }
    // Eight tabs and no entry: neither the preview nor an edit's OnKeyDown saw them.
    EXPECT_TRUE(log.empty());
    test::WindowKey(form.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(a->Focused()) << "Ctrl+Tab is the control's";
}

// An arrow moves the focus to the parent's next (Right, Down) or previous (Left, Up) control that
// can take it, tab stop or not, wrapping round; an unchecked radio button reached so becomes
// checked. Controls that use the arrows keep them, and Alt with an arrow is the control's own.
TEST_F(ControlsTest, ArrowsMoveAmongTheParentsControlsThatDoNotUseThem)
{
    Make<TButton>(300, 10);  // another parent's
    auto* panel = Make<TPanel>(10, 10, 280, 280);
    auto place = [&](auto* c, int top) {
        c->SetParent(panel);
        c->SetBounds(10, top, 120, 24);
        return c;
    };
    auto* button = place(new TButton(form.get()), 10);
    auto* r1 = place(new TRadioButton(form.get()), 40);
    auto* r2 = place(new TRadioButton(form.get()), 70);
    auto* box = place(new TCheckBox(form.get()), 100);
    place(new TButton(form.get()), 130)->SetEnabled(false);
    auto* edit = place(new TEdit(form.get()), 160);
    auto* memo = place(new TMemo(form.get()), 190);
    auto* combo = place(new TComboBox(form.get()), 220);
    auto* list = place(new TListBox(form.get()), 250);
    // Items give the arrows something to do inside the combo box and the list box.
    combo->Items().SetText("a\r\nb\r\n");
    list->Items().SetText("a\r\nb\r\n");
    r1->OnClick = Log("r1");
    r2->OnClick = Log("r2");
    box->OnClick = Log("box");

    // clicked names the control to click before the key; null goes on from where the last step
    // left the focus. The steps run down the panel to the edit, which keeps the arrow, then start
    // again from r2 and go up past the first control to the list box at the end.
    const struct {
        TWinControl* clicked;  // first, when set
        int key;
        TWinControl* focused;
    } steps[] = {{button, Qt::Key_Down, r1},   {nullptr, Qt::Key_Right, r2}, {nullptr, Qt::Key_Down, box},
                 {nullptr, Qt::Key_Down, edit},  // past the disabled button
                 {nullptr, Qt::Key_Down, edit},  // the edit's own
                 {r2, Qt::Key_Up, r1},         {nullptr, Qt::Key_Left, button},
                 {nullptr, Qt::Key_Up, list},  // round from the first to the last
                 {nullptr, Qt::Key_Up, list}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focused->Widget()->metaObject()->className());
        if (step.clicked)
            test::Click(step.clicked);
        test::WindowKey(form.get(), step.key);
        EXPECT_TRUE(step.focused->Focused());
    }
    // Reaching r1, r2 and then r1 again by arrow checked each of them. The click on r2 logs
    // nothing because it was checked already, and the check box got the focus without being
    // clicked.
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "r2", "r1"}));

    for (TWinControl* user : std::initializer_list<TWinControl*>{memo, combo}) {
        SCOPED_TRACE(user->Widget()->metaObject()->className());
        test::Focus(user);  // a click would open the combo box's list
        test::WindowKey(form.get(), Qt::Key_Up);
        EXPECT_TRUE(user->Focused());
    }
    // Alt with an arrow reaches the control's own handler, with 40 for Down, and the focus stays.
    box->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
        log.push_back("keydown " + std::to_string(key) + (shift & ssAlt ? " alt" : ""));
        key = 0;
    };
    test::Click(box);
    test::WindowKey(form.get(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(box->Focused());
    EXPECT_EQ(log.back(), "keydown 40 alt");
}

// A press on a radio button gives it the focus without checking it (its release does), and only
// the checked one is a tab stop.
TEST_F(ControlsTest, RadioButtonIsCheckedByItsReleaseNotByThePressThatFocusesIt)
{
    auto* edit = Make<TEdit>(10, 10);
    auto* a = Make<TRadioButton>(10, 40);
    auto* b = Make<TRadioButton>(10, 70);
    a->OnClick = Log("a");
    b->OnClick = Log("b");
    // Checking by code logs "b" too, the first entry expected at the end, and it makes b the
    // group's tab stop.
    b->SetChecked(true);
    EXPECT_FALSE(a->TabStop());
    test::Click(edit);
    // Tab from the edit passes over a, which is placed first but not checked, and lands on b.
    test::WindowKey(form.get(), Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_TRUE(b->Focused());

    // Press and release are sent apart, to look at the state in between: the focus has moved and
    // the check has not.
    test::Press(a, 5, 5);
    EXPECT_TRUE(a->Focused());
    EXPECT_FALSE(a->Checked());
    test::Release(a, 5, 5);
    EXPECT_TRUE(a->Checked());
    EXPECT_TRUE(a->TabStop());
    EXPECT_FALSE(b->TabStop());
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ControlsTest, ExitFiresBetweenControlsButNotWhenTheWindowLosesFocus)
{
    auto [a, b] = TwoLoggedEdits();
    // The focus events are built by hand, so each reason can be tried alone, without a real second
    // window or popup.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(a->Widget(), &in);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);  // a message box opened
    QApplication::sendEvent(a->Widget(), &away);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(a->Widget(), &popup);
    // Of the three losses this is the one that means a move between controls, so it alone gives
    // "exit a".
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(a->Widget(), &out);
    QFocusEvent inB(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(b->Widget(), &inB);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
}

// As on the system: the focus given to a control of a window that is not active moves at once,
// with its exit and enter, and the activation that follows is no move between controls.
TEST_F(ControlsTest, SetFocusInAWindowNotActiveMovesItsFocusAtOnce)
{
    auto [a, b] = TwoLoggedEdits();
    a->SetFocus();
    // Held until the end of the test, so that its window stays the active one. What its activation
    // logs is cleared before the check.
    auto other = AnotherActiveWindow();
    log.clear();

    b->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter b"}));
    // ActiveControl is the form's own record of where its focus is, and it changes at once.
    // Focused also needs the window to be active, so it is still false.
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_TRUE(b->IsActiveControl());
    EXPECT_FALSE(b->Focused());
    b->SetFocus();  // already the window's focus control: nothing moves
    QApplication::setActiveWindow(form->Widget()->window());
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter b"}));

    // An exit handler that takes the focus back keeps it.
    QApplication::setActiveWindow(other->Widget()->window());
    // Captured as b = b because a lambda cannot capture a structured binding by its bare name
    // before C++20. This handler replaces the logging one.
    b->OnExit = [b = b](TObject*) { b->SetFocus(); };
    log.clear();
    a->SetFocus();
    // Setting the focus to a runs b's exit handler, which takes the focus back, so a must not get
    // its enter event afterwards.
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter a"), 0);
}

// A press in a window that is not active moves its focus without a word (Qt sends focus events
// in the active window only): the move between its controls still runs its exit and enter, once,
// at the press or, for a move made otherwise, when the window comes back; a window that merely
// comes back runs neither.
TEST_F(ControlsTest, PressInAWindowNotActiveRunsTheExitAndEnterOfTheFocusMoveOnce)
{
    using Log = std::vector<std::string>;
    // away is what happens while the other window is active. atPress is the log expected right
    // after it, atReturn what is added when the form's window comes back.
    const struct {
        const char* name;
        std::function<void(TEdit* a, TEdit* b)> away;
        Log atPress, atReturn;
    } cases[] = {
        {"press on another edit", [](TEdit*, TEdit* b) { test::Click(b); }, {"exit a", "enter b"}, {}},
        {"press on the edit that had the focus", [](TEdit* a, TEdit*) { test::Click(a); }, {}, {}},
        {"no press", [](TEdit*, TEdit*) {}, {}, {}},
        {"the edit that had the focus destroyed", [](TEdit* a, TEdit* b) { delete a; test::Click(b); },
         {"enter b"}, {}},
        {"focus moved without a press", [](TEdit*, TEdit* b) { b->Widget()->setFocus(); }, {},
         {"exit a", "enter b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, which also destroys the edits of the one before, so a case
        // that deletes an edit leaves nothing behind.
        form = std::make_unique<TForm>();
        form->Show();
        QApplication::setActiveWindow(form->Widget()->window());
        auto [a, b] = TwoLoggedEdits();
        a->SetFocus();
        auto other = AnotherActiveWindow();
        log.clear();

        c.away(a, b);
        EXPECT_EQ(log, c.atPress);
        QApplication::setActiveWindow(form->Widget()->window());
        // The log is not cleared between the stages, so the text expected at the return is the sum
        // of both.
        Log all = c.atPress;
        all.insert(all.end(), c.atReturn.begin(), c.atReturn.end());
        EXPECT_EQ(log, all);
        // Leaves and comes back a second time: a move that has been reported must not be reported
        // again.
        QApplication::setActiveWindow(other->Widget()->window());
        QApplication::setActiveWindow(form->Widget()->window());
        EXPECT_EQ(log, all) << "once";
    }
}

TEST_F(ControlsTest, WheelGoesToTheFocusedControlThenItsParents)
{
    auto* panel = Make<TPanel>(0, 0, 300, 200);
    auto* edit = new TEdit(form.get());
    edit->SetParent(panel);
    auto* combo = Make<TComboBox>(0, 250);
    // Item 0 of three is chosen, so a wheel turn taken by the wrong control would show as a change
    // of the index.
    combo->SetStyle(csDropDownList);
    combo->Items().SetText("a\nb\nc");
    combo->SetItemIndex(0);
    combo->OnChange = Log("combo change");
    // Leaves the handled flag alone, so the turn goes on through the panel to the form, whose
    // handler ends it.
    edit->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool&) {
        log.push_back("edit " + std::to_string(delta));
    };
    form->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
        log.push_back("form " + std::to_string(delta));
        handled = true;
    };
    edit->SetFocus();
    if (!edit->Focused())
        GTEST_SKIP() << "no focus under this platform";
    Wheel(combo, -120);  // over the unfocused combo box: it does not change
    // A turn smaller than the usual step of 120 arrives as it is, not collected into full steps.
    Wheel(edit, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"edit -120", "form -120", "edit 40", "form 40"}));
    EXPECT_EQ(combo->ItemIndex(), 0);
    // Controls without a window of their own pass it on, also where the focus is in no control.
    auto* label = new TLabel(form.get());
    label->SetParent(panel);
    label->SetBounds(0, 100, 40, 20);  // clear of the edit, which would take the wheel over it
    auto* image = Make<TImage>(0, 220, 20, 20);
    log.clear();
    Wheel(label, 120);
    Wheel(image, -120);
    // With no active window no control has the focus, so the turn over the label goes to the form
    // without visiting the edit.
    QApplication::setActiveWindow(nullptr);
    Wheel(label, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"edit 120", "form 120", "edit -120", "form -120", "form 40"}));
    QApplication::setActiveWindow(form->Widget()->window());
    log.clear();
    // Without a handler of the form the log shows just what the combo box does with the turn: it
    // goes from item 0 to item 1.
    form->OnMouseWheel = nullptr;
    combo->SetFocus();
    Wheel(combo, -120);  // focused: the next item, as the user's choice
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"combo change"}));
}

TEST_F(ControlsTest, EditChangeFiresForCodeAndUser)
{
    auto* edit = Make<TEdit>();
    edit->OnChange = Log("change");
    edit->SetText("12");
    edit->SetText("12");  // the same text: nothing
    edit->SetFocus();
    Key(edit, Qt::Key_3, "3");
    // One change for the first SetText and one for the typed 3; setting the same text again gave
    // none.
    EXPECT_EQ(log, (std::vector<std::string>{"change", "change"}));
    // The text is already three characters long, so the 4 is refused.
    edit->SetMaxLength(3);
    Key(edit, Qt::Key_4, "4");
    EXPECT_EQ(edit->Text().size(), 3u);
    // The password character changes what is shown, not what Text returns.
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->Text(), edit->Caption());
}

TEST_F(ControlsTest, ComboBoxFiresOnlyForTheUsersChoice)
{
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csDropDownList);
    combo->OnChange = Log("change");
    combo->OnClick = Log("click");
    combo->Items().Add("Off");
    combo->Items().Add("On");
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(1);
    // There are two items; an index past the end clears the choice, with no error and no event.
    combo->SetItemIndex(7);  // out of range: nothing selected
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), "Off");
    EXPECT_TRUE(log.empty());
    combo->SetFocus();
    Key(combo, Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    // This single key press accounts for the whole log, click ahead of change. The choices made by
    // code above left it empty.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "change"}));
}

TEST_F(ControlsTest, CheckBoxClicksOnEveryChange)
{
    auto* box = Make<TCheckBox>();
    // Logs the state read inside the handler, which shows that the box has its new state by the
    // time OnClick runs.
    box->OnClick = [&](TObject*) { log.push_back(box->Checked() ? "click on" : "click off"); };
    box->SetChecked(true);
    box->SetChecked(true);
    ClickAt(box, {5, 5});
    EXPECT_FALSE(box->Checked());
    box->SetChecked(false);
    // Unlike the combo box, a check box fires for code as well, but just for a real change:
    // setting the same state twice adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"click on", "click off"}));
}

TEST_F(ControlsTest, RadioButtonsOfOneParentFormAGroup)
{
    auto* a = Make<TRadioButton>(10, 10);
    auto* b = Make<TRadioButton>(10, 40);
    // The panel is another parent, so the radio button in it forms a group of its own and stays
    // checked when b takes over from a.
    auto* panel = Make<TPanel>(100, 0, 100, 100);
    auto* other = new TRadioButton(form.get());
    other->SetParent(panel);
    a->OnClick = Log("a");
    b->OnClick = Log("b");
    other->OnClick = Log("other");
    a->SetChecked(true);
    other->SetChecked(true);
    b->SetChecked(true);  // a goes off silently
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(other->Checked());
    // Switching off by code is silent and leaves the group with none checked. Checking b again
    // then counts as a change, which is the second "b" in the log.
    b->SetChecked(false);
    b->SetChecked(true);
    ClickAt(b, {5, 5});  // already checked: nothing
    EXPECT_TRUE(b->Checked());
    ClickAt(a, {5, 5});
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "other", "b", "b", "a"}));
}

// As a system one does, a check box or radio button takes a click in the blank part of its
// rectangle, beyond a short caption, not only on its mark and caption.
TEST_F(ControlsTest, CheckBoxAndRadioButtonTakeAClickAnywhereInTheirRectangle)
{
    auto* box = Make<TCheckBox>(10, 10, 300, 24);
    auto* radio = Make<TRadioButton>(10, 40, 300, 24);
    box->OnClick = Log("box");
    radio->OnClick = Log("radio");
    for (TWinControl* c : std::vector<TWinControl*>{box, radio}) {
        c->SetCaption("A");
        // For a width of 300 the click is at x = 297, far to the right of the one-letter caption.
        ClickAt(c, {c->Width() - 3, c->Height() / 2});
    }
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(log, (std::vector<std::string>{"box", "radio"}));
}

TEST_F(ControlsTest, ListBoxClicksOnlyForTheUser)
{
    auto* list = Make<TListBox>(10, 10, 100, 100);
    list->OnClick = Log("click");
    // The break at the end closes the second line and does not start a third.
    list->Items().SetText("COM1\r\nCOM3\r\n");
    EXPECT_EQ(list->Items().Count(), 2);
    list->SetItemIndex(0);
    EXPECT_TRUE(log.empty());
    list->SetFocus();
    // The same move from item 0 to item 1 by code would be silent; the arrow key counts as the
    // user's choice.
    Key(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(ControlsTest, MemoLinesFollowTheClassLibrary)
{
    auto* memo = Make<TMemo>(10, 10, 200, 100);
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    TStrings& lines = memo->Lines();
    EXPECT_EQ(lines.Count(), 0);
    // A memo with one empty line differs from one with no lines: 1 against 0.
    lines.Add("");
    EXPECT_EQ(lines.Count(), 1);
    lines.Clear();
    lines.Add("b");
    lines.Add("d");
    lines.Insert(0, "a");
    // At this point the lines are a, b, d, so index 2 puts c before d.
    lines.Insert(2, "c");
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"a", "b", "c", "d"}));
    lines.SetStrings(1, "B");
    lines.Delete(3);
    lines.Delete(0);
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"B", "c"}));
    // Text ends each line with a break, the last one included.
    EXPECT_EQ(memo->Text(), "B\r\nc\r\n");
    memo->SetText("x\r\ny");
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"x", "y"}));
    // y had no break after it. Deleting it must leave neither an empty line nor an open x that z
    // would be joined to.
    lines.Delete(1);
    lines.Add("z");
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"x", "z"}));
    EXPECT_GT(changes, 0);
}

// Lines and items added while a memo or list cannot be seen (a log whose window is closed) read,
// count and change as on a shown one, and are all in the widget, in order, once it is seen.
TEST_F(ControlsTest, HiddenMemoAndListKeepEverythingAddedToThem)
{
    // Both passes hold the same expectations, so a hidden control has to behave like a shown one
    // in each step.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        auto* memo = Make<TMemo>(10, 10, 200, 100);
        auto* list = Make<TListBox>(10, 120, 200, 100);
        memo->SetVisible(!hidden);
        list->SetVisible(!hidden);
        int changes = 0;
        memo->OnChange = [&](TObject*) { ++changes; };

        // Without a break at the end, "a" has to start a new line and not continue this one. The
        // counter is reset afterwards, so the change made here is left out.
        memo->SetText("open");  // a last line without a break
        changes = 0;
        TStrings& lines = memo->Lines();
        lines.Add("a");
        lines.Add("b");
        EXPECT_EQ(lines.Count(), 3);
        EXPECT_EQ(changes, 2);
        lines.Insert(1, "x");
        lines.Add("c");
        // Read in the middle of the additions: the lines are open, x, a, b, c, so c has index 4.
        EXPECT_EQ(lines.Strings(4), "c");
        lines.Add("d");
        lines.Delete(0);
        lines.Add("e");
        EXPECT_EQ(lines.Count(), 6);
        // Two changes from before, then one each for the insert, c, d, the delete and e, which
        // makes seven.
        EXPECT_EQ(changes, 7);

        TStrings& items = list->Items();
        list->SetItemIndex(items.Add("1"));
        list->SetItemIndex(items.Add("2"));
        EXPECT_EQ(list->ItemIndex(), 1);
        // Past the end, so the choice is cleared, also in a hidden list. The next line chooses
        // anew.
        list->SetItemIndex(5);
        EXPECT_EQ(list->ItemIndex(), -1);
        list->SetItemIndex(items.Add("3"));
        items.Insert(0, "0");
        EXPECT_EQ(list->ItemIndex(), 3);  // the chosen item moved down with the insert
        list->SetItemIndex(items.Add("4"));

        memo->Show();
        list->Show();
        // From here on the Qt widgets themselves are read, not the Lines and Items that were used
        // to fill them.
        const auto* edit = static_cast<const QPlainTextEdit*>(memo->Widget());
        EXPECT_EQ(edit->toPlainText().toStdString(), "x\na\nb\nc\nd\ne\n");
        const auto* shown = static_cast<const QListWidget*>(list->Widget());
        ASSERT_EQ(shown->count(), 5);
        EXPECT_EQ(shown->item(4)->text().toStdString(), "4");
        EXPECT_EQ(shown->currentRow(), 4);
        // Showing the memo brings the waiting lines into view without counting as another change.
        EXPECT_EQ(changes, 7);
        delete memo;
        delete list;
    }
}

// A hidden memo painted into a picture shows the lines added while it was hidden.
TEST_F(ControlsTest, HiddenMemoDrawnShowsItsWaitingLines)
{
    auto* memo = Make<TMemo>(10, 10, 200, 100);
    memo->SetVisible(false);
    // A picture of the hidden, empty memo for comparison. Grabbing paints the widget without
    // showing it.
    const QImage empty = memo->Widget()->grab().toImage();
    memo->Lines().Add("WWWWWWWW");
    EXPECT_NE(memo->Widget()->grab().toImage(), empty);
}

// A hidden list box painted into a picture shows the items and the choice made while it was
// hidden on the first drawing, as every later drawing does.
TEST_F(ControlsTest, HiddenListBoxDrawnShowsItsWaitingItems)
{
    auto* list = Make<TListBox>(10, 10, 200, 100);
    list->SetVisible(false);
    const QImage empty = list->Widget()->grab().toImage();
    list->Items().Add("WWWWWWWW");
    list->SetItemIndex(list->Items().Add("WWWW"));
    const QImage first = list->Widget()->grab().toImage();
    EXPECT_NE(first, empty);
    // Two drawings in a row must be alike. If the first one still lacked an item or the choice, it
    // would differ from the second.
    EXPECT_EQ(first, list->Widget()->grab().toImage());
}

TEST_F(ControlsTest, SelfDrawnControlsPaintThroughTheirCanvas)
{
    auto* panel = Make<TPanel>(0, 0, 40, 40);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(RGB(0, 128, 0));
    auto* box = Make<TPaintBox>(50, 0, 20, 20);
    // The paint box draws when it is asked to paint, so nothing is red before the grab below.
    box->OnPaint = [&](TObject*) {
        box->Canvas().Brush().SetColor(RGB(255, 0, 0));
        box->Canvas().FillRect(Rect(0, 0, 10, 10));
    };
    auto* image = Make<TImage>(80, 0, 30, 30);
    // An image is drawn into ahead of time and keeps the result. Using its canvas with no picture
    // loaded gives it one of the control's size, 30 wide.
    image->Canvas().Brush().SetColor(RGB(0, 0, 255));
    image->Canvas().FillRect(Rect(0, 0, 30, 30));
    EXPECT_EQ(image->Picture().Width(), 30);
    auto* label = Make<TLabel>(0, 60, 50, 20);
    label->SetAutoSize(false);
    label->SetColor(RGB(255, 255, 0));

    // Paints the form with its children. The points read are form coordinates: (95, 15) is (15,
    // 15) in the image, and (48, 78) is near the label's far corner.
    const QImage shot = form->Widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(55, 5), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(95, 15), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(48, 78), QColor(255, 255, 0));
}

TEST_F(ControlsTest, LabelSizesItselfToItsText)
{
    auto* label = Make<TLabel>(0, 0, 5, 5);
    label->SetCaption("A longer caption");
    // Read before the caption changes, since the label resizes itself with each new one: it has
    // grown from 5 by 5 and shrinks again for "A".
    const int wide = label->Width();
    label->SetCaption("A");
    EXPECT_GT(wide, label->Width());
    EXPECT_GT(label->Height(), 5);
    // From here on the width is the caller's, and a longer caption leaves it at 7.
    label->SetAutoSize(false);
    label->SetWidth(7);
    label->SetCaption("Another caption");
    EXPECT_EQ(label->Width(), 7);
}

TEST_F(ControlsTest, ButtonClicksForUserAndCode)
{
    auto* button = Make<TButton>();
    button->SetCaption("OK");
    button->OnClick = Log("click");
    ClickAt(button, {5, 5});
    // A click made by code runs the same handler, once, like the user's.
    button->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "click"}));
}

TEST_F(ControlsTest, RightReleaseOpensThePopupMenuAfterMouseUp)
{
    auto* label = Make<TLabel>();
    auto* menu = new TPopupMenu(form.get());
    label->SetPopupMenu(menu);
    label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    // The component that was clicked is already known when OnPopup runs, so the handler can fit
    // the menu to it.
    menu->OnPopup = [&](TObject*) {
        log.push_back("popup");
        EXPECT_EQ(menu->PopupComponent(), label);
    };
    Mouse(label, QEvent::MouseButtonPress, Qt::RightButton, {2, 2}, Qt::RightButton);
    // The press alone opens nothing; the menu waits for the release and comes after OnMouseUp.
    EXPECT_TRUE(log.empty());
    Mouse(label, QEvent::MouseButtonRelease, Qt::RightButton, {2, 2}, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"up", "popup"}));
    // The popup does not hold up the test, so it is still open here and has to be closed by hand.
    menu->Items()->SubMenu()->close();
}

TEST_F(ControlsTest, HotKeyMatchesThePreviewedKey)
{
    auto* hotKey = Make<THotKey>();
    // The control just stores a key combination and can do so while hidden; the form's key preview
    // does the comparing.
    hotKey->SetVisible(false);
    hotKey->SetHotKey(scCtrl | 'J');
    form->SetKeyPreview(true);
    auto* edit = Make<TEdit>();
    int matched = 0;
    form->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
        if (ShortCut(key, shift) == hotKey->HotKey())
            ++matched;
    };
    Key(edit, Qt::Key_J, QString(QChar(10)), Qt::ControlModifier);
    Key(edit, Qt::Key_J, "j");
    Key(edit, Qt::Key_J, QString(QChar(10)), Qt::ControlModifier | Qt::ShiftModifier);
    // The whole combination has to agree: a plain J lacks Ctrl, and Ctrl+Shift+J has one modifier
    // too many.
    EXPECT_EQ(matched, 1);
}

TEST(Strings, ListOperationsAndText)
{
    TStringList list;
    // All three kinds of line break, CR LF, LF and CR, separate lines, and CR LF counts as one.
    list.SetText("a\r\nb\nc\rd");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_EQ(list.IndexOf("x"), -1);
    // Indexes out of range are harmless: reading gives an empty string, and deleting, inserting or
    // setting changes nothing, so the count stays at 4.
    EXPECT_EQ(list[9], "");
    list.Delete(9);
    list.Insert(9, "x");
    list.SetStrings(-1, "x");
    EXPECT_EQ(list.Count(), 4);
    // The first break ends "one" and the second ends an empty line, giving two lines. Text writes
    // a break after each, so the same string comes back.
    list.SetText("one\r\n\r\n");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"one", ""}));
    EXPECT_EQ(list.Text(), "one\r\n\r\n");
    TStringList copy;
    copy.Assign(list);
    EXPECT_EQ(copy.ToVector(), list.ToVector());
}

} // namespace
