// A disabled control, by itself or under a disabled parent, takes no mouse input: a click, a double
// click, a hover and the wheel given to its window fire none of its events, it takes no focus, and
// the press goes to the parent. Enabled, the same controls act on the same input.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrGroupBox.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrRadioButton.h"
#include "controls/framed/FrSpinButtons.h"
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkGroupBox.h"
#include "controls/skinned/SkPanel.h"
#include "controls/skinned/SkTrackBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StaticText.h"
#include "tests/windows/FrControlFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// A control as the windows place it, with the events of its own that say it acted (besides the
// mouse events every control has); the event that shows a click on it acts; the part clicked and
// where (its middle unless told).
struct ControlCase {
    // Shown in the failure trace, and also the key by which the held-button test picks its rows
    // from Controls, so a renamed row must be renamed there too.
    const char* name;
    // Builds a fresh control at each call. The handlers it sets may keep a reference to log, so
    // log has to outlive the control; the tests delete the control themselves.
    std::function<ui::TControl*(ui::TComponent* owner, ui::TWinControl* parent, Events& log)> make;
    // The entry an enabled control must leave in the log: one of the words Watch logs, or one that
    // make logs from a handler of its own.
    std::string acted = "down";
    std::function<ui::TControl*(ui::TControl*)> clicked = [](ui::TControl* c) { return c; };
    // Called with the clicked part, not the whole control, so the point is in that part's own
    // coordinates.
    std::function<QPoint(ui::TControl*)> at = [](ui::TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); };
};

// The offset of 20 and the default size keep the control inside the 300 by 200 host panel: 20 +
// 120 across and 20 + 40 down. Rows that pass a larger size have to fit there as well.
template <class T>
T* Placed(ui::TComponent* owner, ui::TWinControl* parent, int width = 120, int height = 40)
{
    auto* c = new T(owner);
    c->SetParent(parent);
    c->SetBounds(20, 20, width, height);
    return c;
}

// The log is captured by reference and the word by copy, so the handler stays valid after the
// caller's string is gone but not after the log is.
ui::TNotifyEvent Logged(Events& log, const std::string& what)
{
    return [&log, what](ui::TObject*) { log.push_back(what); };
}

// A row for a control that needs no set-up beyond its place. It logs nothing of its own, so acted
// has to be a word that Watch supplies.
template <class T>
ControlCase Plain(const char* name, const char* acted = "down")
{
    return {name,
            [](ui::TComponent* owner, ui::TWinControl* parent, Events&) {
                return static_cast<ui::TControl*>(Placed<T>(owner, parent));
            },
            acted};
}

// The rows hold only functions, so no control is built while this table is initialised; that waits
// until a test calls make with its form and host.
const ControlCase Controls[] = {
    // Framed controls.
    Plain<TFrBmpButton>("framed bitmap button"),
    Plain<TFrButton>("framed button"),
    {"framed radio button",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events&) -> ui::TControl* {
         auto* r = Placed<TFrRadioButton>(owner, parent, 120, 17);
         r->SetCaption("radio");
         return r;
     }},
    Plain<TFrEdit>("framed edit"),
    {"framed edit's button",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events& log) -> ui::TControl* {
         auto* e = Placed<TFrEdit>(owner, parent, 120, 21);
         // The button is clicked 5 pixels in from the right edge, at (115, 10) in this 120 by 21
         // edit. Its word differs from the "down" of the edit's own mouse press, so the enabled
         // run proves that the button acted and not just the edit.
         e->SetButtonVisible(true);
         e->OnButtonDown = Logged(log, "button down");
         return e;
     },
     "button down", [](ui::TControl* c) { return c; }, [](ui::TControl* c) { return QPoint(c->Width() - 5, c->Height() / 2); }},
    {"framed combo box",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events& log) -> ui::TControl* {
         auto* b = Placed<TFrComboBox>(owner, parent, 120, 21);
         b->Items().SetText("a\nb");
         // The enabled run asks only for "focus", but a list that dropped down while disabled
         // would still fail the test, because the log must then be empty.
         b->OnDropDown = Logged(log, "drop down");
         return b;
     },
     "focus"},
    {"framed spin buttons",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events& log) -> ui::TControl* {
         auto* s = Placed<TFrSpinButtons>(owner, parent, 16, 25);
         // The held-button test adds no mouse watchers, so there "up" can come only from this
         // handler and stands for a completed click on the upper or right button.
         s->OnUpRightClick = Logged(log, "up");
         s->OnDownLeftClick = Logged(log, "down");
         return s;
     },
     "up", [](ui::TControl* c) -> ui::TControl* { return static_cast<TFrSpinButtons*>(c)->UpRightButton(); }},
    {"framed label",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events&) -> ui::TControl* {
         auto* l = Placed<TFrLabel>(owner, parent);
         l->SetCaption("label");
         l->SetAutoSize(false);
         return l;
     }},
    Plain<TFrGroupBox>("framed group box"),
    // Skinned controls.
    Plain<TSkGlassButton>("glass button"),
    {"styled group box with its check box",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events& log) -> ui::TControl* {
         auto* g = Placed<TSkGroupBox>(owner, parent, 120, 60);
         g->SetCaption("box");
         g->CheckBox().SetVisible(true);
         // The middle of the box is what gets clicked, so the enabled run looks for "down". This
         // handler matters in the disabled runs, where a logged "check" would break the expected
         // empty log.
         g->OnCheckBoxClick = Logged(log, "check");
         return g;
     },
     "down"},
    Plain<TSkPanel>("styled panel"),
    {"track bar",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events& log) -> ui::TControl* {
         auto* t = Placed<TSkTrackBar>(owner, parent, 150, 26);
         t->SetMax(10);
         // Starting at 5 of 10 leaves room to move both ways, so neither the click nor a wheel
         // notch is lost against an end of the range. OnChange is set afterwards, which keeps this
         // set-up out of the log.
         t->SetPosition(5);
         t->OnChange = Logged(log, "change");
         return t;
     },
     "change"},
    // The platform's own controls.
    Plain<ui::TLabel>("label"),
    Plain<ui::TImage>("image"),
    Plain<ui::TPaintBox>("paint box"),
    Plain<ui::TPanel>("panel"),
    Plain<ui::TStaticText>("static text"),
    Plain<ui::TButton>("button"),
    Plain<ui::TEdit>("edit"),
    Plain<ui::TMemo>("memo", "focus"),
    {"check box",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events&) -> ui::TControl* {
         auto* c = Placed<ui::TCheckBox>(owner, parent, 120, 17);
         c->SetCaption("check");
         return c;
     }},
    {"list box",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events&) -> ui::TControl* {
         auto* l = Placed<ui::TListBox>(owner, parent);
         l->Items().SetText("a\nb\nc");
         return l;
     },
     "focus"},
    {"drop-down list",
     [](ui::TComponent* owner, ui::TWinControl* parent, Events& log) -> ui::TControl* {
         auto* b = Placed<ui::TComboBox>(owner, parent, 120, 21);
         b->SetStyle(ui::csDropDownList);
         b->Items().SetText("a\nb");
         b->OnChange = Logged(log, "change");
         return b;
     }},
};

// UnderDisabledParent leaves the control's own Enabled set and disables only the host, so it tests
// that the parent's state reaches down to the child.
enum class State { Enabled, Disabled, UnderDisabledParent };

// The control under test sits on host, and host on the form. What the control does goes into log,
// while presses that reach host or the form go into parentLog, so a test can tell who received the
// input.
class DisabledControls : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        // Qt gives keyboard focus only to widgets of the active window, so without this the focus
        // checks would have nothing to compare.
        QApplication::setActiveWindow(form->Widget()->window());
        // Reached when host is disabled too: the press then passes both the control and host and
        // ends here.
        form->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
            parentLog.push_back("form down");
        };
        // Holds the focus before each round. It lies on the form below host, whose lower edge is
        // at 210, so disabling host does not disturb it and any change of the active control comes
        // from the tested one.
        focused = Make<ui::TEdit>(200, 250, 100, 22);
        focused->SetFocus();
        host = Make<ui::TPanel>(10, 10, 300, 200);
        host->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
            parentLog.push_back("host down");
        };
    }

    // Every mouse event of the control (or of its clicked part) into log, where the control does not
    // use the event itself (a spin button's click is its spin control's).
    template <class Event>
    static void Watch(Event& event, Event logged)
    {
        // A handler already present is kept, since replacing it could cut off the control's inner
        // workings or the words its row logs. For the same reason Watch has to run after make.
        if (!event)
            event = logged;
    }
    void Watch(ui::TControl* c)
    {
        Watch(c->OnMouseDown, ui::TMouseEvent(LogMouse("down")));
        Watch(c->OnMouseUp, ui::TMouseEvent(LogMouse("up")));
        // Both arguments of the template must have the same type for it to be deduced, hence the
        // lambda is wrapped in the event type first.
        Watch(c->OnMouseMove, ui::TMouseMoveEvent([this](ui::TObject*, ui::TShiftState, int, int) { log.push_back("move"); }));
        Watch(c->OnClick, Log("click"));
        Watch(c->OnDblClick, Log("double click"));
        Watch(c->OnMouseEnter, Log("enter"));
        Watch(c->OnMouseLeave, Log("leave"));
        // Focus and wheel events exist only on windowed controls; for the others, such as a plain
        // label, the cast gives null and these two are skipped.
        if (auto* win = dynamic_cast<ui::TWinControl*>(c)) {
            Watch(win->OnEnter, Log("focus"));
            Watch(win->OnMouseWheel, ui::TMouseWheelEvent([this](ui::TObject*, ui::TShiftState, int, ui::TPoint, bool&) {
                log.push_back("wheel");
            }));
        }
    }

    // The user's input over the clicked part at (x, y): a click, a double click, a hover, the wheel.
    void Work(ui::TControl* clicked, int x, int y)
    {
        test::Click(clicked, x, y);
        // A click may have opened a list; left open, it could take the input that follows instead
        // of the control.
        test::CloseMenus();
        test::DoubleClick(clicked, x, y);
        test::CloseMenus();
        // The clicks left the pointer over the control. Moving it out first makes the next move a
        // real entry, and the move one pixel on is then a hover inside.
        test::MoveOut(clicked);
        test::MoveFree(clicked, x, y);
        test::MoveFree(clicked, x + 1, y);
        test::MoveOut(clicked);
        // One notch each way, so a control that answers to only one direction at its present value
        // is still caught.
        test::Wheel(clicked, 120);
        test::Wheel(clicked, -120);
    }

    ui::TEdit* focused = nullptr;
    ui::TPanel* host = nullptr;
    std::vector<std::string> parentLog;
};

TEST_F(DisabledControls, TakeNoMouseInputAndHandThePressToTheirParent)
{
    for (const ControlCase& c : Controls) {
        for (const State state : {State::Disabled, State::UnderDisabledParent, State::Enabled}) {
            SCOPED_TRACE(std::string(c.name) + (state == State::Enabled    ? ", enabled"
                                                : state == State::Disabled ? ", disabled"
                                                                           : ", under a disabled parent"));
            // Set anew in every round, before the control is made: it also enables host again
            // after the round that disabled it.
            host->SetEnabled(state != State::UnderDisabledParent);
            ui::TControl* control = c.make(form.get(), host, log);
            ui::TControl* clicked = c.clicked(control);
            Watch(control);
            if (clicked != control)
                Watch(clicked);
            // The whole control is disabled, even where only a part of it is clicked. The upper
            // spin button, for one, has to refuse input because of its disabled owner.
            control->SetEnabled(state != State::Disabled);
            // Events still queued from creating, showing and disabling the control are delivered
            // now, so that clearing the logs next removes their traces and only the user's input
            // is judged.
            QApplication::processEvents();
            log.clear();
            parentLog.clear();

            const QPoint at = c.at(clicked);
            Work(clicked, at.x(), at.y());

            auto* win = dynamic_cast<ui::TWinControl*>(clicked);
            if (state == State::Enabled) {
                // One matching entry is enough here, because an enabled control logs many others.
                // The disabled runs are strict instead and accept no entry at all.
                EXPECT_NE(std::find(log.begin(), log.end(), c.acted), log.end()) << ::testing::PrintToString(log);
                EXPECT_NE(std::find(log.begin(), log.end(), "enter"), log.end()) << "the hover";
            } else {
                EXPECT_EQ(log, Events{});
                // A control without a window cannot take the focus, so for it win is null and the
                // check holds; the active control is compared for all of them.
                EXPECT_FALSE(win && win->Focused());
                EXPECT_EQ(form->ActiveControl(), focused);
                // The press goes to the nearest enabled ancestor: with only the control disabled
                // that is host, and with host disabled it is the form.
                const std::string parent = state == State::Disabled ? "host down" : "form down";
                // Needed beside the count below, which would also hold for an empty log, as 0
                // equals 0.
                EXPECT_FALSE(parentLog.empty());
                EXPECT_EQ(std::count(parentLog.begin(), parentLog.end(), parent), std::ssize(parentLog))
                    << "the presses went to the parent";
            }
            // The next control is placed at the same spot, so this one has to go first. The focus
            // is then put back, since an enabled control may have taken it.
            delete control;
            focused->SetFocus();
        }
    }
}

// A button disabled while held, by itself or with its parent, comes up without a click; enabled
// again, it is clicked by the next click only.
TEST_F(DisabledControls, AButtonDisabledWhileHeldComesUpWithoutAClick)
{
    const struct {
        const char* name;
        std::function<ui::TControl*(ui::TControl*)> part;  // the part pressed
        // Takes the whole control, not the pressed part, so the row for the spin buttons fetches
        // the upper button itself.
        std::function<bool(ui::TControl*)> down;           // drawn down
        std::string click = "click";                       // the event of its click
    } buttons[] = {
        {"framed bitmap button", [](ui::TControl* c) { return c; },
         [](ui::TControl* c) { return static_cast<TFrBmpButton*>(c)->State() == TFrBmpButton::stDown; }},
        {"framed button", [](ui::TControl* c) { return c; },
         [](ui::TControl* c) { return static_cast<TFrButton*>(c)->Pressed(); }},
        {"framed spin buttons",
         [](ui::TControl* c) -> ui::TControl* { return static_cast<TFrSpinButtons*>(c)->UpRightButton(); },
         [](ui::TControl* c) { return static_cast<TFrSpinButtons*>(c)->UpRightButton()->Down(); }, "up"},
        {"glass button", [](ui::TControl* c) { return c; },
         [](ui::TControl* c) { return static_cast<TSkGlassButton*>(c)->VisualState() == 2; }},
    };
    for (const auto& b : buttons) {
        // The names are compared as strings because two equal literals need not share an address.
        // The result is used without a check for the end, so each name above must have its row in
        // Controls.
        const ControlCase& made = *std::find_if(std::begin(Controls), std::end(Controls),
                                                [&](const ControlCase& c) { return c.name == std::string(b.name); });
        for (const bool byParent : {false, true}) {
            SCOPED_TRACE(std::string(b.name) + (byParent ? ", parent disabled" : ", disabled"));
            ui::TControl* control = made.make(form.get(), host, log);
            // Only for controls whose click is still free; the spin buttons report theirs through
            // the handler set in make. Watch is not called, so the log holds clicks and no mouse
            // events.
            if (!control->OnClick)
                control->OnClick = Log("click");
            ui::TControl* part = b.part(control);
            ui::TControl* disabled = byParent ? static_cast<ui::TControl*>(host) : control;
            const QPoint at(part->Width() / 2, part->Height() / 2);
            log.clear();
            test::Press(part, at.x(), at.y());
            // Stops the test if the press did not show, because a button that was never down would
            // pass the next checks without proving anything.
            ASSERT_TRUE(b.down(control));
            disabled->SetEnabled(false);
            // Checked before the release: disabling alone must lift the button, without waiting
            // for the mouse.
            EXPECT_FALSE(b.down(control));
            test::Release(part, at.x(), at.y());
            // Enabled again only after the release, so that neither the old press nor its release
            // may bring the button back down or count as a click. It also leaves host enabled for
            // the next round.
            disabled->SetEnabled(true);
            EXPECT_FALSE(b.down(control));
            EXPECT_EQ(log, Events{}) << "no click";
            test::Click(part, at.x(), at.y());
            // The whole log is compared, so a click left over from the interrupted press would
            // show up as a second entry.
            EXPECT_EQ(log, Events{b.click}) << "the next click";
            delete control;
        }
    }
}

// A control disabled while the pointer rests on it ends its hover there, by itself or with its
// parent: no glow or hot frame stays behind for the leave it will not hear.
TEST_F(DisabledControls, DisabledUnderThePointerEndTheirHover)
{
    // Null stands for the button itself, which does not exist until the loop body makes it.
    for (ui::TControl* disabled : {static_cast<ui::TControl*>(nullptr), static_cast<ui::TControl*>(host)}) {
        auto* button = Placed<TSkGlassButton>(form.get(), host);
        button->OnMouseEnter = Log("enter");
        button->OnMouseLeave = Log("leave");
        log.clear();
        test::MoveFree(button, 5, 5);
        (disabled ? disabled : button)->SetEnabled(false);
        // The leave has to come from the disabling itself, as the pointer has not moved since it
        // entered at (5, 5).
        EXPECT_EQ(log, (Events{"enter", "leave"}));
        test::MoveFree(button, 6, 5);
        test::MoveOut(button);
        // Moving over the disabled button and then off it adds neither a second enter nor a second
        // leave.
        EXPECT_EQ(log, (Events{"enter", "leave"}));
        // Undoes the round that disabled host; in the other round host was enabled all along.
        host->SetEnabled(true);
        delete button;
    }
}

} // namespace
