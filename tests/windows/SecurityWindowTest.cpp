// The security window as a user works it, against the processor simulator in virtual time: the
// login, the lock switch, the key filter, the staged change of the password and the factory restore.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"
#include "tests/windows/MenuWindow.h"

#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/CheckBox.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form4.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<test::DialogCall>;
using test::DialogKind;

// Serves both as the slot in row 0 of the parameters and as the code in the write that sets it: 1
// is locked, 0 is open.
constexpr int Lock = 34;
// The password is kept as two numbers, the first four digits and the last two. Here 35 and 36 give
// 0035 and 36, filled up with zeros to six digits.
const std::string SimPassword = "003536";  // slots 35 and 36 of the simulator's factory image
// A second code the login accepts besides the device password. After such a login the model's
// SysPassword is this code, which changes what passes as the old password.
const std::string Master = "582047";

class SecurityWindow : public ::testing::Test {
protected:
    // Linked (or offline), the window opened through its menu item.
    void Open(bool link = true) { ASSERT_TRUE(OpenThroughMenu(app, app.Main().N3, w, link)); }

    // Typing adds to what the entry holds. A refused login leaves its text there, so a caller that
    // tries again has to empty the entry first.
    void Login(const std::string& entry)
    {
        test::Type(w.PasswordLabel, entry);
        test::Click(w.LoginBtn);
    }

    // Logs in and types the old password and the two new ones, each entry as it opens.
    void Stage(const std::string& old, const std::string& first, const std::string& again)
    {
        // Takes the password from the model, not from the constant, so that Stage still logs in
        // after a test has changed it.
        Login(Model().SysPassword);
        test::Type(w.SysPanelLabel1, old);
        // A new entry opens only when the one before it is accepted, so typing is skipped for one
        // that is still closed. Callers that need the full change check ModifyBtn afterwards.
        if (w.NewSysPassLabel1->Enabled())
            test::Type(w.NewSysPassLabel1, first);
        if (w.NewSysPassLabel2->Enabled())
            test::Type(w.NewSysPassLabel2, again);
    }

    // The enabled state of the lock switch, the three change entries and ModifyBtn.
    std::vector<bool> Opened() const
    {
        return {w.SysLockBox->Enabled(), w.SysPanelLabel1->Enabled(), w.NewSysPassLabel1->Enabled(),
                w.NewSysPassLabel2->Enabled(), w.ModifyBtn->Enabled()};
    }

    // The order is the login first, then the three change entries. It differs from Opened, whose
    // first value is the lock switch.
    std::vector<std::string> EntryTexts() const
    {
        return {w.PasswordLabel->Text(), w.SysPanelLabel1->Text(), w.NewSysPassLabel1->Text(),
                w.NewSysPassLabel2->Text()};
    }

    // The writes since mark, a repeat of the one before left out (the link sends the last of a
    // burst twice).
    std::vector<SimWrite> Sent(size_t mark) const
    {
        // std::unique merges only neighbouring equal writes, so the order and any change of value
        // are kept. The result cannot tell one write from the same write sent twice in a row.
        std::vector<SimWrite> writes = app.Writes(mark);
        writes.erase(std::unique(writes.begin(), writes.end()), writes.end());
        return writes;
    }

    // Has to be declared before w, which is bound to Form12 while the fixture is being built.
    SimEditor app;
    TForm12& w = *AppWindows().Form12;
};

// ---- login

struct LoginCase {
    const char* name;
    std::string entry;
    // What the lock box shows before the login, set on the box alone and not in the simulator.
    bool lockOn;
    // Counts only when the login is admitted and the lock is shown on. In the refused case with
    // the lock on it is true, yet no answer is queued, as no question may come.
    bool answerYes;
    int language;
    bool admitted;
};

TEST_F(SecurityWindow, LoginOpensTheLockSwitchAndAsksToTurnAShownLockOff)
{
    const LoginCase cases[] = {
        {"wrong entry, lock off", "111111", false, false, 0, false},
        {"wrong entry, lock on: no question either", "111111", true, true, 0, false},
        {"empty entry", "", false, false, 0, false},
        {"device password, lock off", SimPassword, false, false, 0, true},
        {"device password, lock on, Yes", SimPassword, true, true, 0, true},
        {"device password, lock on, No", SimPassword, true, false, 0, true},
        {"device password, lock on, Yes, Chinese", SimPassword, true, true, 1, true},
        {"master code, lock on, Yes", Master, true, true, 0, true},
    };
    // The window is opened once for all cases, so the loop itself has to put back whatever a case
    // before it changed.
    Open();
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An admitted login replaces this with the code that was entered, so it is set again for
        // each case.
        Model().SysPassword = SimPassword;
        Texts().Language = c.language;
        w.SysLockBox->SetItemIndex(c.lockOn ? 1 : 0);
        // A previous session's state: every field open and filled.
        for (TFrEdit* e : {w.SysPanelLabel1, w.NewSysPassLabel1, w.NewSysPassLabel2}) {
            // Opened and filled on purpose: an entry that the login failed to close or to empty
            // would otherwise look right by chance.
            e->SetEnabled(true);
            e->SetText("123");
        }
        w.ModifyBtn->SetEnabled(true);
        w.SysLockBox->SetEnabled(true);
        app.Dialogs.ClearCalls();
        // An answer is queued only where a question is expected, since an unused one would be left
        // over for a later case.
        if (c.admitted && c.lockOn) {
            if (c.answerYes)
                app.Dialogs.QueueYes();
            else
                app.Dialogs.QueueNo();
        }
        const size_t mark = app.Mark();
        Login(c.entry);
        app.Advance(100);

        // ModifyBtn, open before, is left so by a login and locked by a refused one.
        EXPECT_EQ(Opened(), (std::vector<bool>{c.admitted, c.admitted, false, false, c.admitted}))
            << "lock switch, the three entries, ModifyBtn";
        // Both lists stay empty for a refused login, even with the lock on, and for an admitted
        // one with the lock off. A No adds the question but no write.
        Calls asked;
        std::vector<SimWrite> sent;
        if (c.admitted && c.lockOn) {
            asked.push_back({DialogKind::YesNo, "Confirm",
                             c.language == 1 ? "需要关闭锁定开关吗？ " : "Sure to turn off the lock switch?"});
            if (c.answerYes)
                sent.push_back({Lock, 0});
        }
        EXPECT_EQ(app.Dialogs.Calls(), asked);
        EXPECT_EQ(Sent(mark), sent);
        // The box still shows 1 only if it did before and the login was refused or the question
        // answered No. A Yes brings it to 0 along with the write.
        EXPECT_EQ(w.SysLockBox->ItemIndex(), c.lockOn && !(c.admitted && c.answerYes) ? 1 : 0);
        EXPECT_EQ(Model().SysPassword, c.admitted ? c.entry : SimPassword);
        // A refused entry stays in the login field while the change entries are emptied either
        // way. An admitted login empties all four.
        const std::string loginLeft = c.admitted ? "" : c.entry;
        EXPECT_EQ(EntryTexts(), (std::vector<std::string>{loginLeft, "", "", ""}));
        w.PasswordLabel->SetText("");
    }
}

// ---- lock switch

TEST_F(SecurityWindow, LockSwitchSendsItsValueAndLocksItselfOnlyForANewValue)
{
    Open();
    // The first step sends the value already stored and the second a new one, so the test depends
    // on 0 being stored at the start.
    ASSERT_EQ(Model().DevParams[0][Lock], 0);
    Login(SimPassword);

    // The value already stored, typed again (the completion chooses "OFF" anew; the list's item
    // shown chosen again is no change): sent, the box stays open.
    size_t mark = app.Mark();
    test::Type(w.SysLockBox, "o");
    app.Advance(100);
    EXPECT_TRUE(w.SysLockBox->Enabled());
    EXPECT_EQ(Sent(mark), (std::vector<SimWrite>{{Lock, 0}}));

    // "ON" while 0 is stored: sent, and the box waits for the next login.
    mark = app.Mark();
    // Moves the choice from "OFF" to "ON". Unlike the write before it, this one differs from the
    // stored 0, and that is what closes the box.
    test::Key(w.SysLockBox, Qt::Key_Down);
    app.Advance(100);
    EXPECT_EQ(Sent(mark), (std::vector<SimWrite>{{Lock, 1}}));
    EXPECT_FALSE(w.SysLockBox->Enabled());
    EXPECT_EQ(app.Sim.Params[0][Lock], 1);

    // With the lock on and the link up, every editor of the main window refuses.
    app.Dialogs.ClearCalls();
    for (const char* button : {"GainBtn", "DelayBtn", "GEQBtn", "HLPBtn1", "LimitBtn"}) {
        test::Click(app.Find("Form1", button));
        // All five editor windows are checked after each button, so a button that opens the wrong
        // one is caught too.
        EXPECT_FALSE(WindowNamed("Form11")->Visible() || WindowNamed("Form6")->Visible() ||
                     WindowNamed("Form8")->Visible() || WindowNamed("Form2")->Visible() ||
                     WindowNamed("Form7")->Visible())
            << button;
    }
    // One box for each of the five clicks, with nothing else asked in between.
    EXPECT_EQ(app.Dialogs.Calls(),
              Calls(5, {DialogKind::MessageBox, "information", "System Security is Locked!"}));
}

// ---- key filter

TEST_F(SecurityWindow, EntriesTakeDigitsOnlyTypedOrPasted)
{
    Open();
    Login(SimPassword);
    // Opened directly, without typing the old password, because only the key filter is tested
    // here.
    w.NewSysPassLabel1->SetEnabled(true);
    w.NewSysPassLabel2->SetEnabled(true);
    for (TFrEdit* entry : {w.PasswordLabel, w.SysPanelLabel1, w.NewSysPassLabel1, w.NewSysPassLabel2}) {
        SCOPED_TRACE(entry->Name());
        test::Type(entry, "1-2.3a4");
        EXPECT_EQ(entry->Text(), "1234");
        // The key carries "\b" as its text, which is no digit, and the filter still has to let it
        // delete.
        test::Key(entry, Qt::Key_Backspace, Qt::NoModifier, "\b");
        EXPECT_EQ(entry->Text(), "123");
        test::Key(entry, Qt::Key_End);
        QApplication::clipboard()->setText("9x8");
        test::Key(entry, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(entry->Text(), "12398");
        // "12398" has five characters, so one 7 fits and the other two are refused.
        test::Type(entry, "777");
        EXPECT_EQ(entry->Text(), "123987") << "six characters at most";
        // The minus and the point are dropped as well, though they could belong to a number:
        // "-1.5" leaves "15".
        QApplication::clipboard()->setText("-1.5");
        entry->SetText("");
        test::Key(entry, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(entry->Text(), "15");
        entry->SetText("");
    }
}

// ---- the staged change

TEST_F(SecurityWindow, ChangeEntriesOpenOneAfterTheOther)
{
    Open();
    Login(SimPassword);
    // Six digits, of which only the last is wrong. Correcting that one digit opens the next entry
    // at once, with no Return or button.
    test::Type(w.SysPanelLabel1, "003537");
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, false, false, false})) << "a wrong old password";

    test::Key(w.SysPanelLabel1, Qt::Key_Backspace, Qt::NoModifier, "\b");
    test::Type(w.SysPanelLabel1, "6");
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, true, false, false}));
    // Five digits leave the second new entry closed; the sixth opens it.
    test::Type(w.NewSysPassLabel1, "12345");
    EXPECT_FALSE(w.NewSysPassLabel2->Enabled());
    test::Type(w.NewSysPassLabel1, "6");
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, true, true, false}));
    test::Type(w.NewSysPassLabel2, "123456");
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(app.Dialogs.Calls().empty());
    // ModifyBtn follows the content in both directions: with a digit taken away the two entries no
    // longer match and it closes again.
    test::Key(w.NewSysPassLabel2, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_FALSE(w.ModifyBtn->Enabled());
}

TEST_F(SecurityWindow, TwoDifferentNewPasswordsAreReportedOnceWhateverKeysFollow)
{
    Open();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        app.Dialogs.ClearCalls();
        Texts().Language = language;
        // The report comes with the sixth digit of the second entry, while Stage is still typing.
        Stage(SimPassword, "111111", "222222");
        // None of these keys changes a text, so none may bring the report again, not even Return
        // or a key in another entry.
        test::Key(w.NewSysPassLabel2, Qt::Key_Shift);
        test::Key(w.NewSysPassLabel2, Qt::Key_Left);
        test::Key(w.NewSysPassLabel2, Qt::Key_Return, Qt::NoModifier, "\r");
        test::Key(w.SysPanelLabel1, Qt::Key_Right);
        EXPECT_EQ(app.Dialogs.Calls(),
                  Calls(1, {DialogKind::MessageBox, "information", language == 1 ? "输入密码错误!" : "Password Error!"}));
        EXPECT_FALSE(w.ModifyBtn->Enabled());
        // New content is checked again.
        test::Key(w.NewSysPassLabel2, Qt::Key_Backspace, Qt::NoModifier, "\b");
        // The entry goes from "222222" to "22222" and then "222221". It is full and different
        // again, which brings the second report; the five digits in between bring none.
        test::Type(w.NewSysPassLabel2, "1");
        EXPECT_EQ(app.Dialogs.Calls().size(), 2u);
        w.PasswordLabel->SetText("");
        for (TFrEdit* e : {w.SysPanelLabel1, w.NewSysPassLabel1, w.NewSysPassLabel2})
            e->SetText("");
    }
}

TEST_F(SecurityWindow, NotLinkedTheNewEntriesNeverOpenAndModifyDoesNothing)
{
    Open(false);
    // No processor has supplied a password, so the test sets one that the login and the old
    // password entry can be checked against.
    Model().SysPassword = "000101";
    Login("000101");
    test::Type(w.SysPanelLabel1, "000101");
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, false, false, false}));
    // The entries and the button are forced into the state of a finished change, so that the click
    // gets as far as the button's own check of the link. That check has to come before anything is
    // emptied or reported.
    w.NewSysPassLabel1->SetText("123456");
    w.NewSysPassLabel2->SetText("123456");
    w.ModifyBtn->SetEnabled(true);
    test::Click(w.ModifyBtn);
    EXPECT_EQ(w.SysPanelLabel1->Text(), "000101") << "nothing emptied";
    EXPECT_TRUE(app.Dialogs.Calls().empty());
    EXPECT_EQ(w.NewSysPassLabel1->Hint(), "");
}

// ---- the new password sent

struct ModifyCase {
    std::string password;
    // Each pair of digits travels as one decimal number: "123456" gives 12, 34 and 56 at bytes 8,
    // 9 and 11 of the frame.
    std::vector<uint8_t> bytes6to11;
    // The same digits as the model keeps them in row 0, slots 35 and 36: high is the first pair
    // times 100 plus the second, low the third. For "012345" that is 1 * 100 + 23 = 123, and 45.
    int high, low;
};

TEST_F(SecurityWindow, ModifySendsTheNewPasswordAndTheProcessorsConfirmationKeepsIt)
{
    const ModifyCase cases[] = {{"123456", {0, 2, 12, 34, 0, 56}, 1234, 56},
                                {"012345", {0, 2, 1, 23, 0, 45}, 123, 45},
                                {"000007", {0, 2, 0, 0, 0, 7}, 0, 7}};
    Open();
    for (const ModifyCase& c : cases) {
        SCOPED_TRACE(c.password);
        // From the second case on this is the password set by the case before, so each change also
        // proves that the last one took effect.
        const std::string old = Model().SysPassword;
        Stage(old, c.password, c.password);
        ASSERT_TRUE(w.ModifyBtn->Enabled());
        const size_t mark = app.Mark();
        app.Dialogs.ClearCalls();
        test::Click(w.ModifyBtn);
        // The hint carries the password that was sent while the entries are already empty. The
        // model's SysPassword is checked only after time has passed for the processor's answer.
        EXPECT_EQ(w.NewSysPassLabel1->Hint(), c.password);
        // Sending closes everything, the lock switch included, so a further change starts with a
        // new login.
        EXPECT_EQ(Opened(), (std::vector<bool>(5, false)));
        EXPECT_EQ(EntryTexts(), (std::vector<std::string>(4, "")));
        const std::vector<SimRequest> requests = app.Requests(mark);
        ASSERT_EQ(requests.size(), 1u);
        const std::vector<uint8_t>& f = requests[0].Frame;
        EXPECT_EQ(f[2], 27);
        EXPECT_EQ(f[3], CmdWrite);
        EXPECT_EQ(requests[0].SubAddress, SubLock);
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 6, f.begin() + 12), c.bytes6to11);

        app.Advance(100);
        EXPECT_EQ(Model().SysPassword, c.password);
        EXPECT_EQ(Model().DevParams[0][35], c.high);
        EXPECT_EQ(Model().DevParams[0][36], c.low);
        // The simulator keeps the password as a number, so the leading zeros are gone: "000007" is
        // compared as 7.
        EXPECT_EQ(app.Sim.Password, uint32_t(std::stoi(c.password)));
        EXPECT_EQ(app.Dialogs.Texts(), std::vector<std::string>{"Successful change!"});
    }
}

TEST_F(SecurityWindow, ModifyWithAMismatchEmptiesTheEntriesAndReportsAnError)
{
    Open();
    Stage(SimPassword, "123456", "123456");
    // SetText brings no key, so ModifyBtn stays open and the click has to compare the entries
    // itself.
    w.NewSysPassLabel2->SetText("654321");  // changed behind the key checks
    const size_t mark = app.Mark();
    test::Click(w.ModifyBtn);
    EXPECT_TRUE(app.Requests(mark).empty());
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>(4, "")));
    EXPECT_EQ(app.Dialogs.Calls(), Calls(1, {DialogKind::MessageBox, "information", "Password Error!"}));
    // The entries are empty by now and the button is still open, so a second click reports the
    // error again. The Chinese text here differs from the one shown while typing.
    Texts().Language = 1;
    test::Click(w.ModifyBtn);
    EXPECT_EQ(app.Dialogs.Texts().back(), "密码错误!");
}

// A second login with a change staged: ModifyBtn stays open, but the emptied entries send nothing.
TEST_F(SecurityWindow, ASecondLoginLeavesModifyOpenButItSendsNothingStaged)
{
    Open();
    Stage(SimPassword, "123456", "123456");
    ASSERT_TRUE(w.ModifyBtn->Enabled());
    Login(SimPassword);
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>(4, "")));
    app.Dialogs.ClearCalls();
    const size_t mark = app.Mark();
    test::Click(w.ModifyBtn);
    EXPECT_TRUE(app.Requests(mark).empty());
    // The two emptied entries are equal, yet that is no valid change: it is reported as an error
    // and nothing is sent.
    EXPECT_EQ(app.Dialogs.Texts(), std::vector<std::string>{"Password Error!"});
    EXPECT_EQ(w.NewSysPassLabel1->Hint(), "");
}

TEST_F(SecurityWindow, AfterAMasterLoginTheMasterCodePassesAsTheOldPassword)
{
    Open();
    Login(Master);
    EXPECT_EQ(Model().SysPassword, Master);
    test::Type(w.SysPanelLabel1, SimPassword);
    EXPECT_FALSE(w.NewSysPassLabel1->Enabled()) << "the device password no longer passes";
    // The entry is full with six refused digits, so it has to be emptied before another code can
    // be typed.
    w.SysPanelLabel1->SetText("");
    test::Type(w.SysPanelLabel1, Master);
    test::Type(w.NewSysPassLabel1, "246810");
    test::Type(w.NewSysPassLabel2, "246810");
    ASSERT_TRUE(w.ModifyBtn->Enabled());
    test::Click(w.ModifyBtn);
    app.Advance(100);
    EXPECT_EQ(app.Sim.Password, 246810u);
    EXPECT_EQ(Model().SysPassword, "246810");
}

TEST_F(SecurityWindow, ShowBoxShowsTheChangeEntriesInPlainTextButNeverTheLogin)
{
    Open();
    // The first click checks the box and the second clears it. A PasswordChar of 0 shows the text,
    // and the login entry keeps its '*' through both.
    for (bool shown : {true, false}) {
        test::Click(w.SysShowBox);
        EXPECT_EQ(w.SysShowBox->Checked(), shown);
        for (TFrEdit* e : {w.SysPanelLabel1, w.NewSysPassLabel1, w.NewSysPassLabel2})
            EXPECT_EQ(e->PasswordChar(), shown ? 0 : '*') << e->Name();
        EXPECT_EQ(w.PasswordLabel->PasswordChar(), '*');
    }
}

// ---- factory restore

TEST_F(SecurityWindow, FactoryRestoreAsksTheLabelsQuestionAndBringsBackTheFactoryValues)
{
    constexpr int FactoryGainA = 105;  // row 1 slot 5 of the factory image
    // Set before linking, so that the window starts with 300 and a return to the factory value can
    // be seen.
    app.Sim.Params[1][InGain] = 300;
    Open();
    TSkTrackBar* gainA = AppWindows().Form11->Mus1InGainBar;
    ASSERT_EQ(gainA->Position(), 300);
    // The hot key of the main window reveals the restore.
    EXPECT_FALSE(w.FrButton4->Visible());
    // The key goes to the main window, so the security window is made active again before its
    // button is clicked.
    test::Key(&app.Main(), Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(w.RestoreLabel->Visible());
    ASSERT_TRUE(w.FrButton4->Visible());
    QApplication::setActiveWindow(w.Widget()->window());

    // Language 0 comes last because the caption checked after the Yes is in English. Both rounds
    // answer No and must write nothing.
    for (int language : {1, 0}) {
        SCOPED_TRACE(language);
        app.Main().SetLanguage(language);
        app.Dialogs.ClearCalls();
        app.Dialogs.QueueNo();
        size_t mark = app.Mark();
        test::Click(w.FrButton4);
        app.Advance(100);
        EXPECT_TRUE(app.Writes(mark).empty());
        EXPECT_EQ(app.Dialogs.Calls(), Calls(1, {DialogKind::YesNo, "Confirm",
                                                 language == 1 ? "恢复出厂设置?" : "Restore the factory parameter?"}));
    }

    app.Dialogs.QueueYes();
    const size_t mark = app.Mark();
    test::Click(w.FrButton4);
    EXPECT_EQ(Sent(mark), (std::vector<SimWrite>{{SysFactoryRestore, 85}}));
    EXPECT_EQ(app.Main().LinkLabel->Caption(), "Recovery Waiting...");
    EXPECT_TRUE(AppWindows().Form4->Visible());
    // The restore takes the link back to lsPresent. The slider and the model are compared only
    // once lsLinked has returned.
    EXPECT_EQ(Link().LinkState, lsPresent);
    ASSERT_TRUE(app.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
    EXPECT_EQ(gainA->Position(), FactoryGainA);
    EXPECT_EQ(Model().DevParams[1][InGain], FactoryGainA);
}

} // namespace
