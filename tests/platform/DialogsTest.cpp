#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using test::DialogCall;
using test::DialogKind;

TEST(Dialogs, ScriptedServiceRecordsEveryCallAndAnswersInOrder)
{
    auto& dialogs = test::InstallScriptedDialogs();
    ui::Application().SetTitle("Software[Velmora]");
    dialogs.QueueYes();
    dialogs.QueueFile("/tmp/a.Nddt");
    dialogs.QueueNo();
    dialogs.QueueCancel();

    ui::Dialogs().MessageBox("Confirm", "Connection failed!");
    EXPECT_TRUE(ui::Dialogs().AskYesNo("Confirm", "Reset?"));
    EXPECT_EQ(ui::Dialogs().OpenFile("*.Nddt|*.Nddt"), "/tmp/a.Nddt");
    ui::Dialogs().ShowMessage("Ack Error!");
    EXPECT_FALSE(ui::Dialogs().AskYesNo("information", "Save?"));
    EXPECT_EQ(ui::Dialogs().SaveFile("*.Allddt|*.Allddt"), std::nullopt);

    EXPECT_EQ(dialogs.Calls(), (std::vector<DialogCall>{
                                   {DialogKind::MessageBox, "Confirm", "Connection failed!"},
                                   {DialogKind::YesNo, "Confirm", "Reset?"},
                                   {DialogKind::OpenFile, "", "*.Nddt|*.Nddt"},
                                   {DialogKind::Message, "Software[Velmora]", "Ack Error!"},
                                   {DialogKind::YesNo, "information", "Save?"},
                                   {DialogKind::SaveFile, "", "*.Allddt|*.Allddt"},
                               }));
    EXPECT_EQ(dialogs.PendingAnswers(), 0);
}

TEST(Dialogs, NothingQueuedAnswersNoAndCancel)
{
    test::InstallScriptedDialogs();
    EXPECT_FALSE(ui::Dialogs().AskYesNo("c", "q"));
    EXPECT_EQ(ui::Dialogs().OpenFile("*.x|*.x"), std::nullopt);
    EXPECT_EQ(ui::Dialogs().SaveFile("*.x|*.x"), std::nullopt);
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
    auto previous = ui::InstallDialogs(nullptr);
    EXPECT_EQ(previous.get(), &first);
    EXPECT_NE(&ui::Dialogs(), &first);
    EXPECT_EQ(ui::InstallDialogs(std::move(previous)), nullptr);
    EXPECT_EQ(&ui::Dialogs(), &first);
}

TEST(Dialogs, FilterBecomesQtFilter)
{
    struct Case {
        const char* filter;
        const char* qt;
    };
    for (const Case& c : {Case{"*.Nddt|*.Nddt", "*.Nddt (*.Nddt)"},
                          Case{"Preset|*.Nddt|All|*.*", "Preset (*.Nddt);;All (*.*)"},
                          Case{"Two|*.a;*.b", "Two (*.a *.b)"},
                          Case{"", ""}})
        EXPECT_EQ(ui::QtFileFilter(c.filter), c.qt) << c.filter;
}

} // namespace
