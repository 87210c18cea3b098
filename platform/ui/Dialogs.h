#pragma once
// The dialog service: every message box, question and file dialog of the program goes through
// Dialogs(), so that tests can install a scripted implementation (tests/support/ScriptedDialogs.h)
// that records each call and answers as told. The default implementation shows Qt dialogs.
// Texts are UTF-8.
#include <memory>
#include <optional>
#include <string>

namespace ui {

class DialogService {
public:
    virtual ~DialogService() = default;

    // A box with the caption, the text and an OK button.
    virtual void MessageBox(const std::string& caption, const std::string& text) = 0;
    // A question with Yes and No buttons; true for Yes. Only the buttons answer it: Escape and the
    // window's close button do nothing. Enter answers the focused button, Yes at first; Tab and
    // the arrows move between the two.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    // A plain message dialog with an OK button, captioned with the application title.
    virtual void ShowMessage(const std::string& text) = 0;
    // File dialogs. The filter is the class library's: pairs "description|pattern", separated by
    // "|", for example "*.Nddt|*.Nddt". The chosen file name, or nothing when cancelled. The save
    // dialog does not change the name the user typed; callers enforce their extension.
    virtual std::optional<std::string> OpenFile(const std::string& filter) = 0;
    virtual std::optional<std::string> SaveFile(const std::string& filter) = 0;
    // The save dialog's own question whether an existing file may be replaced, for callers that
    // save under another name than the one the dialog returned (the dialog asked about that one
    // only): "<file> already exists. Do you want to replace it?", Yes and No; true for Yes.
    // Answered as AskYesNo's question, with No the focused button at first.
    virtual bool ConfirmReplace(const std::string& fileName) = 0;
};

// Every press of a mouse button ends first, as a box that takes the mouse ends it.
DialogService& Dialogs();

// Puts another implementation in place and returns the one it replaces (nullptr while the Qt
// one was in place). Installing nullptr restores the Qt dialogs.
std::unique_ptr<DialogService> InstallDialogs(std::unique_ptr<DialogService> dialogs);

// "a|*.x|b|*.y" → "a (*.x);;b (*.y)" for the Qt file dialogs.
std::string QtFileFilter(const std::string& filter);

} // namespace ui
