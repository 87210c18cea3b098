/*
 * Exercises the dialog service behind ui::Dialogs() in two ways. The first tests install a
 * scripted service that logs calls and hands out queued answers, so no window opens; they also
 * cover swapping services and translating file filters. The fixture-based tests install null to
 * get the Qt boxes, whose calls block in a modal loop. Their answer therefore has to be scheduled
 * before the dialog call, and it runs from inside that loop. The installed service, the
 * application title and the Qt language outlive a single call, so the order of installing and
 * restoring matters.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/QtTexts.h"
#include "platform/ui/Timer.h"
#include "tests/support/QtBoxes.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using test::DialogCall;
using test::DialogKind;

TEST(Dialogs, ScriptedServiceRecordsEveryCallAndAnswersInOrder)
{
    // The reference stays usable after installation because the installed service is the object it
    // refers to; the test scripts through it and calls through ui::Dialogs().
    auto& dialogs = test::InstallScriptedDialogs();
    ui::Application().SetTitle("Software[Velmora]");
    dialogs.QueueYes();
    dialogs.QueueFile("/tmp/a.Nddt");
    dialogs.QueueNo();
    dialogs.QueueCancel();
    dialogs.QueueYes();

    // Five answers are queued for seven calls: MessageBox and ShowMessage have nothing to answer
    // and must leave the queue alone. If this call took one, the first Yes would be gone and the
    // AskYesNo below would meet the file name instead.
    ui::Dialogs().MessageBox("Confirm", "Connection failed!");
    EXPECT_TRUE(ui::Dialogs().AskYesNo("Confirm", "Reset?"));
    EXPECT_EQ(ui::Dialogs().OpenFile("*.Nddt|*.Nddt"), "/tmp/a.Nddt");
    ui::Dialogs().ShowMessage("Ack Error!");
    EXPECT_FALSE(ui::Dialogs().AskYesNo("information", "Save?"));
    // A queued cancel comes back as nullopt, which keeps it distinct from a chosen path.
    EXPECT_EQ(ui::Dialogs().SaveFile("*.Allddt|*.Allddt"), std::nullopt);
    EXPECT_TRUE(ui::Dialogs().ConfirmReplace("/tmp/a.Allddt"));

    // The log keeps call order. File dialogs and ConfirmReplace take no caption, so theirs is
    // empty and the filter or path lands in the text; ShowMessage is logged under the application
    // title set above.
    EXPECT_EQ(dialogs.Calls(), (std::vector<DialogCall>{
                                   {DialogKind::MessageBox, "Confirm", "Connection failed!"},
                                   {DialogKind::YesNo, "Confirm", "Reset?"},
                                   {DialogKind::OpenFile, "", "*.Nddt|*.Nddt"},
                                   {DialogKind::Message, "Software[Velmora]", "Ack Error!"},
                                   {DialogKind::YesNo, "information", "Save?"},
                                   {DialogKind::SaveFile, "", "*.Allddt|*.Allddt"},
                                   {DialogKind::ConfirmReplace, "", "/tmp/a.Allddt"},
                               }));
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(Dialogs, NothingQueuedAnswersNoAndCancel)
{
    // With an empty queue the questions fall back to the answer that changes nothing, so a test
    // that forgets to queue one neither blocks nor confirms a replacement.
    test::InstallScriptedDialogs();
    EXPECT_FALSE(ui::Dialogs().AskYesNo("c", "q"));
    EXPECT_EQ(ui::Dialogs().OpenFile("*.x|*.x"), std::nullopt);
    EXPECT_EQ(ui::Dialogs().SaveFile("*.x|*.x"), std::nullopt);
    EXPECT_FALSE(ui::Dialogs().ConfirmReplace("/tmp/x"));
}

TEST(Dialogs, WhileOpenRunsWithTheCallRecorded)
{
    auto& dialogs = test::InstallScriptedDialogs();
    std::vector<std::string> seen;
    dialogs.WhileOpen = [&](const DialogCall& call) { seen.push_back(call.text); };
    ui::Dialogs().MessageBox("c", "one");
    ui::Dialogs().AskYesNo("c", "two");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST(Dialogs, InstallReturnsThePreviousServiceAndNullRestoresQt)
{
    auto& first = test::InstallScriptedDialogs();
    // The returned pointer now owns the scripted service, which keeps first valid for the address
    // comparisons below.
    auto previous = ui::InstallDialogs(nullptr);
    EXPECT_EQ(previous.get(), &first);
    EXPECT_NE(&ui::Dialogs(), &first);
    // Returns null because the Qt service was active, and null is how that state is represented on
    // the way out as well as on the way in.
    EXPECT_EQ(ui::InstallDialogs(std::move(previous)), nullptr);
    EXPECT_EQ(&ui::Dialogs(), &first);
}

TEST(Dialogs, FilterBecomesQtFilter)
{
    struct Case {
        const char* filter;
        const char* qt;
    };
    // The input alternates label and pattern, separated by bars. Each pair becomes "label
    // (patterns)", pairs are joined with ";;", and semicolons inside a pattern become spaces:
    // "Two|*.a;*.b" gives "Two (*.a *.b)". An empty filter stays empty.
    for (const Case& c : {Case{"*.Nddt|*.Nddt", "*.Nddt (*.Nddt)"},
                          Case{"Preset|*.Nddt|All|*.*", "Preset (*.Nddt);;All (*.*)"},
                          Case{"Two|*.a;*.b", "Two (*.a *.b)"},
                          Case{"", ""}})
        EXPECT_EQ(ui::QtFileFilter(c.filter), c.qt) << c.filter;
}

} // namespace

namespace {

// The Qt dialogs, answered from a timer while they are open (as a person would).
class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Application().Initialize();
        previous = ui::InstallDialogs(nullptr);
    }
    void TearDown() override
    {
        // The language setting would otherwise carry over into later tests, including when a test
        // stops early on a fatal assertion.
        ui::SetQtTextsChinese(false);
        ui::InstallDialogs(std::move(previous));
    }

    // Runs answer on the open message box once the event loop shows it.
    static void WhenOpen(const std::function<void(QMessageBox&)>& answer)
    {
        // A zero-delay timer cannot fire until an event loop runs, and the next one is the
        // dialog's own modal loop. The function object is captured by copy because WhenOpen
        // returns before then; variables the answer itself captures by reference must live until
        // the dialog call returns.
        QTimer::singleShot(0, [answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            answer(*box);
        });
    }

    // Service displaced by SetUp, held here so that TearDown can put it back; null if the Qt one
    // was already active.
    std::unique_ptr<ui::DialogService> previous;
};

TEST_F(QtDialogsTest, QuestionShowsItsCaptionAndTextAndAnswersByItsButtons)
{
    WhenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Confirm");
        EXPECT_EQ(box.text().toStdString(), "Reset the equaliser?");
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(ui::Dialogs().AskYesNo("Confirm", "Reset the equaliser?"));
    WhenOpen([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    EXPECT_FALSE(ui::Dialogs().AskYesNo("Confirm", "q"));
}

// A Yes/No box has no Cancel: Escape leaves it open, Enter answers the focused button (Yes at
// first; No in the save dialog's question), Tab and the arrows move between the two.
TEST_F(QtDialogsTest, QuestionsAreAnsweredByTheirButtonsOnlyAndEscapeLeavesThemOpen)
{
    using test::BoxEnter, test::BoxEscape, test::BoxTab, test::BoxRight, test::BoxLeft;
    // Each key list is played to both questions, which start on opposite buttons, so the answers
    // are always opposite. For Tab, Left, Escape, Enter, AskYesNo goes Yes, No, Yes, stays open on
    // Escape and answers Yes; ConfirmReplace goes No, Yes, No and answers No. openAfterKey has one
    // entry per key and is the same for both.
    const struct {
        const char* name;
        std::vector<test::BoxKey> keys;
        bool yes;  // the question's answer; the save dialog's is the other
        std::vector<bool> openAfterKey;
    } cases[] = {
        {"Enter", {BoxEnter}, true, {false}},
        {"Escape, Escape, Enter", {BoxEscape, BoxEscape, BoxEnter}, true, {true, true, false}},
        {"Tab, Enter", {BoxTab, BoxEnter}, false, {true, false}},
        {"Right, Enter", {BoxRight, BoxEnter}, false, {true, false}},
        {"Tab, Left, Escape, Enter", {BoxTab, BoxLeft, BoxEscape, BoxEnter}, true, {true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::KeyedQuestions keyed(c.keys);
        EXPECT_EQ(ui::Dialogs().AskYesNo("Confirm", "Reset?"), c.yes);
        EXPECT_EQ(ui::Dialogs().ConfirmReplace("/tmp/presets/live.Nddt"), !c.yes);
        // Checked first because the loop below would pass without testing anything if no question
        // had been recorded.
        ASSERT_EQ(keyed.Questions().size(), 2u);
        for (const test::KeyedQuestions::Asked& asked : keyed.Questions())
            EXPECT_EQ(asked.openAfterKey, c.openAfterKey) << asked.text;
    }
}

// The window's close button is off and closing the box otherwise answers nothing either; a box
// with only OK closes on Escape.
TEST_F(QtDialogsTest, ClosingAQuestionLeavesItOpenAndEscapeAnswersAnOkBox)
{
    bool stillOpen = false;
    Qt::WindowFlags flags;
    WhenOpen([&](QMessageBox& box) {
        flags = box.windowFlags();
        box.close();
        // Visibility is read before the click on Yes, since that click is what really ends the
        // question.
        stillOpen = box.isVisible();
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(ui::Dialogs().AskYesNo("Confirm", "q"));
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);

    bool closed = false;
    WhenOpen([&](QMessageBox& box) {
        // The guarded pointer turns null if the box is destroyed while handling the key, so the
        // check that follows never touches a dead object.
        const QPointer<QMessageBox> open = &box;
        test::WindowKey(&box, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        closed = !open || !open->isVisible();
        // If Escape did not close the box, OK is clicked so the modal call returns and the test
        // fails on the expectation instead of hanging.
        if (!closed)
            box.button(QMessageBox::Ok)->click();
    });
    ui::Dialogs().MessageBox("Confirm", "Connection failed!");
    EXPECT_TRUE(closed);
}

// Asked as the save dialog asks about its own name: the file name without its folder, No unless
// the user picks Yes.
TEST_F(QtDialogsTest, ConfirmReplaceAsksAboutTheFileAndDefaultsToNo)
{
    WhenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Save As");
        EXPECT_EQ(box.text().toStdString(), "live.Nddt already exists.\nDo you want to replace it?");
        // defaultButton() returns a QPushButton pointer and button() a QAbstractButton pointer;
        // the cast gives both sides one type.
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(ui::Dialogs().ConfirmReplace("/tmp/presets/live.Nddt"));
    WhenOpen([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    EXPECT_FALSE(ui::Dialogs().ConfirmReplace("/tmp/presets/live.Nddt"));
}

// Boxes are wide enough for their whole caption (drawn bold in the title bar, beside its buttons)
// and their text, in both languages.
TEST_F(QtDialogsTest, BoxesAreWideEnoughForTheirCaptionAndText)
{
    ui::Application().SetTitle("Software[Velmora]");
    struct Case {
        std::function<void()> show;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {[] { ui::Dialogs().MessageBox("Confirm", "Connection failed!"); }, "Confirm", "Connection failed!"},
        {[] { ui::Dialogs().MessageBox("提示", "连接失败!"); }, "提示", "连接失败!"},
        {[] { ui::Dialogs().ShowMessage("OK"); }, "Software[Velmora]", "OK"},
        {[] { ui::Dialogs().ShowMessage("数据包丢失数据"); }, "Software[Velmora]", "数据包丢失数据"},
        {[] { ui::Dialogs().AskYesNo("A caption much longer than the question", "Reset?"); },
         "A caption much longer than the question", "Reset?"},
        {[] { ui::Dialogs().AskYesNo("提示", "恢复出厂设置?"); }, "提示", "恢复出厂设置?"},
    };
    for (const Case& c : cases) {
        int width = 0, captionWidth = 0, textWidth = 0;
        std::string shownCaption;
        WhenOpen([&](QMessageBox& box) {
            // Measured in bold to match the title bar's drawing, while the text below uses the
            // box's own font.
            QFont bold = box.font();
            bold.setBold(true);
            captionWidth = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(c.caption));
            textWidth = box.fontMetrics().horizontalAdvance(QString::fromStdString(c.text));
            width = box.width();
            shownCaption = box.windowTitle().toStdString();
            // Any button will do, as only the sizes matter here and the answer is discarded.
            box.buttons().front()->click();
        });
        c.show();
        EXPECT_EQ(shownCaption, c.caption);
        // The widths start at 0, so this also fails if the callback never measured a box.
        EXPECT_GT(captionWidth, 0) << c.caption;
        // The 100 pixels are room beside the caption: a caption 240 wide needs a box of at least
        // 340.
        EXPECT_GE(width, captionWidth + 100) << c.caption << ": the caption and the title bar's buttons";
        EXPECT_GT(width, textWidth) << c.text;
    }
}

// Qt's own button captions come from its catalogue in the chosen language and return to English;
// the caption and text the program gives are shown exactly as given either way.
TEST_F(QtDialogsTest, StandardButtonsFollowTheLanguageAndTheProgramsTextsStay)
{
    ui::SetQtTextsChinese(true);
    ui::SetQtTextsChinese(true);  // once is enough; a second time changes nothing
    // Asked between the two language switches, so the same question is captured once in each
    // language and the buttons can be compared afterwards.
    const test::ShownQuestion chinese = test::AskWithQtBox("Confirm", "恢复出厂设置?");
    ui::SetQtTextsChinese(false);
    const test::ShownQuestion english = test::AskWithQtBox("Confirm", "恢复出厂设置?");
    for (const test::ShownQuestion& shown : {chinese, english}) {
        EXPECT_EQ(shown.caption, "Confirm");
        EXPECT_EQ(shown.text, "恢复出厂设置?");
    }
    test::ExpectQtButtons(chinese, english);
}

TEST_F(QtDialogsTest, MessagesShowTheirCaptionAndTimersRunMeanwhile)
{
    ui::Application().SetTitle("Software[Velmora]");
    ui::UseQtTimers();
    ui::TTimer timer;
    timer.SetInterval(1);
    int ticks = 0;
    // The handler counts into a local by reference, so it may run only while this test's variables
    // exist.
    timer.OnTimer = [&](ui::TObject*) { ++ticks; };
    std::string caption;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle().toStdString();
        // Holding the box open for 30 ms gives the timer, with its interval of 1, time to tick
        // inside the modal loop. Passing box as context drops the click if the box is gone by
        // then.
        QTimer::singleShot(30, box, [box] { box->button(QMessageBox::Ok)->click(); });
    });
    ui::Dialogs().ShowMessage("Ack Error!");
    // Stopped before the checks so the count no longer changes and no tick can reach ticks after
    // it goes out of scope.
    timer.SetEnabled(false);
    EXPECT_EQ(caption, "Software[Velmora]");
    EXPECT_GT(ticks, 0);
}

} // namespace
