/*
 * Replaces the dialogs with a script: each call is first recorded, then the optional hook runs as
 * if the dialog were open, and last the answer is taken from the front of one queue shared by
 * questions and file dialogs. As the answer is taken last, the hook can still queue it.
 */
#include "tests/support/ScriptedDialogs.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace test {

void PrintTo(const DialogCall& call, std::ostream* os)
{
    // Indexed by DialogKind, so the names must stay in the order of the enumerators.
    static const char* const kinds[] = {"MessageBox", "YesNo", "Message", "OpenFile", "SaveFile", "ConfirmReplace"};
    *os << kinds[static_cast<int>(call.kind)] << "(\"" << call.caption << "\", \"" << call.text << "\")";
}

std::vector<std::string> ScriptedDialogs::Texts() const
{
    std::vector<std::string> texts;
    for (const DialogCall& c : calls_)
        texts.push_back(c.text);
    return texts;
}

void ScriptedDialogs::Record(DialogKind kind, const std::string& caption, const std::string& text)
{
    calls_.push_back({kind, caption, text});
    std::unique_ptr<QWidget> box;
    if (ModalWindows) {
        box = std::make_unique<QWidget>();
        box->show();
        QApplication::setActiveWindow(box.get());
    }
    // The hook gets a reference into calls_, which holds only until another call is recorded or
    // the calls are cleared.
    if (WhileOpen)
        WhileOpen(calls_.back());
    if (box) {
        box->hide();
        QApplication::setActiveWindow(nullptr);
    }
}

void ScriptedDialogs::MessageBox(const std::string& caption, const std::string& text)
{
    Record(DialogKind::MessageBox, caption, text);
}

void ScriptedDialogs::ShowMessage(const std::string& text)
{
    Record(DialogKind::Message, ui::Application().Title(), text);
}

bool ScriptedDialogs::YesNoAnswer(const std::string& question)
{
    if (answers_.empty())
        return false;
    const Queued next = answers_.front();
    answers_.pop_front();
    // The wrong answer is used up all the same and counts as No, so the test fails but the code
    // under test runs on.
    if (next.answer != Answer::Yes && next.answer != Answer::No)
        ADD_FAILURE() << "question \"" << question << "\" met a file answer";
    return next.answer == Answer::Yes;
}

bool ScriptedDialogs::AskYesNo(const std::string& caption, const std::string& text)
{
    Record(DialogKind::YesNo, caption, text);
    return YesNoAnswer(text);
}

bool ScriptedDialogs::ConfirmReplace(const std::string& fileName)
{
    Record(DialogKind::ConfirmReplace, "", fileName);
    // The question is worded for the failure message only; the recorded text is the bare file
    // name.
    return YesNoAnswer("replace " + fileName + "?");
}

std::optional<std::string> ScriptedDialogs::FileAnswer()
{
    if (answers_.empty())
        return std::nullopt;
    const Queued next = answers_.front();
    answers_.pop_front();
    // Only a File answer gives a name; Cancel, an empty queue and a misplaced Yes or No all end as
    // a cancelled dialog.
    if (next.answer == Answer::File)
        return next.file;
    if (next.answer != Answer::Cancel)
        ADD_FAILURE() << "file dialog met a Yes/No answer";
    return std::nullopt;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const std::string& filter)
{
    Record(DialogKind::OpenFile, "", filter);
    return FileAnswer();
}

std::optional<std::string> ScriptedDialogs::SaveFile(const std::string& filter)
{
    Record(DialogKind::SaveFile, "", filter);
    return FileAnswer();
}

ScriptedDialogs& InstallScriptedDialogs()
{
    auto fresh = std::make_unique<ScriptedDialogs>();
    // Taken before the move, which leaves fresh empty; the reference is good for as long as the
    // service stays installed.
    ScriptedDialogs& ref = *fresh;
    ui::InstallDialogs(std::move(fresh));
    return ref;
}

} // namespace test
