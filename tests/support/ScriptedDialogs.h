#pragma once
// A dialog service for tests: records every call and answers from a queue.
//
//     auto& dialogs = test::InstallScriptedDialogs();   // fresh, replaces whatever was installed
//     dialogs.QueueYes();
//     ... code under test asks a question ...
//     EXPECT_EQ(dialogs.Calls().at(0).text, "Is it saved as a boot parameter?");
//
// A question (a Yes/No box or a confirmation to replace a file) takes the next answer, which must be Yes or No; a file dialog takes the next answer,
// which must be a file name or Cancel. With nothing queued a question answers No and a file dialog
// is cancelled. An answer of the wrong kind fails the running test.
#include "platform/ui/Dialogs.h"

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace test {

enum class DialogKind { MessageBox, YesNo, Message, OpenFile, SaveFile, ConfirmReplace };

struct DialogCall {
    DialogKind kind;
    std::string caption;  // the application title for plain messages, empty for file dialogs
    std::string text;     // the filter for file dialogs, the file name for ConfirmReplace
    bool operator==(const DialogCall&) const = default;
};
// Readable in test failures.
void PrintTo(const DialogCall& call, std::ostream* os);

class ScriptedDialogs : public ui::DialogService {
public:
    void QueueYes() { answers_.push_back({Answer::Yes, {}}); }
    void QueueNo() { answers_.push_back({Answer::No, {}}); }
    void QueueFile(const std::string& name) { answers_.push_back({Answer::File, name}); }
    void QueueCancel() { answers_.push_back({Answer::Cancel, {}}); }

    const std::vector<DialogCall>& Calls() const { return calls_; }
    // The texts of all calls, in order (handy for EXPECT_THAT).
    std::vector<std::string> Texts() const;
    void ClearCalls() { calls_.clear(); }
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }

    // Runs while a dialog is "open", after the call is recorded: a test can let time pass
    // there, as timers keep running under a modal box.
    std::function<void(const DialogCall&)> WhileOpen;
    // With it, each dialog is a window of its own while open, the active one, as a modal box is;
    // when it closes no window is active until the display server gives the activation back,
    // which it does in its own time.
    bool ModalWindows = false;

    void MessageBox(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    std::optional<std::string> OpenFile(const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& filter) override;
    bool ConfirmReplace(const std::string& fileName) override;

private:
    enum class Answer { Yes, No, File, Cancel };
    struct Queued {
        Answer answer;
        std::string file;
    };
    void Record(DialogKind kind, const std::string& caption, const std::string& text);
    bool YesNoAnswer(const std::string& question);
    std::optional<std::string> FileAnswer();

    std::vector<DialogCall> calls_;
    std::deque<Queued> answers_;
};

// Installs a fresh scripted service and returns it; it stays installed until replaced.
ScriptedDialogs& InstallScriptedDialogs();

} // namespace test
