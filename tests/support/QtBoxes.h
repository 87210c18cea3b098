#pragma once
// The real Qt question box, shown and read from a test: what the user would see in it.
#include "platform/ui/Dialogs.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;

namespace test {

struct ShownQuestion {
    std::string caption, text;  // as the program gave them
    std::string yes, no;        // Qt's captions of the two buttons
};

// Asks through the Qt dialogs (whatever service is installed is put aside meanwhile and put back),
// reads the open box and answers No.
ShownQuestion AskWithQtBox(const std::string& caption, const std::string& text);

// Whether the machine has Qt's Simplified Chinese catalogue (scripts/setup installs it).
bool HasQtChineseCatalogue();

// Checks the buttons of a question shown in each language: Qt's English captions, and its Chinese
// ones where the machine has the catalogue (the test is marked skipped otherwise).
void ExpectQtButtons(const ShownQuestion& chinese, const ShownQuestion& english);

// A key a user presses in an open box.
struct BoxKey {
    int key;
    std::string text;  // what it types ("\r" for Enter)
};
extern const BoxKey BoxEnter, BoxEscape, BoxTab, BoxRight, BoxLeft;

// While it lives, every Yes/No question (AskYesNo, ConfirmReplace) is shown in Qt's own box and
// answered by keys pressed through the box's window; every other dialog goes to the service that
// was installed, which is put back when this ends. A box the keys leave open is answered No by its
// button, so that a failing case ends.
class KeyedQuestions {
public:
    explicit KeyedQuestions(std::vector<BoxKey> keys);
    ~KeyedQuestions();
    KeyedQuestions(const KeyedQuestions&) = delete;
    KeyedQuestions& operator=(const KeyedQuestions&) = delete;

    struct Asked {
        std::string text;
        bool yes = false;
        std::vector<bool> openAfterKey;  // whether the box was still open after each key
    };
    const std::vector<Asked>& Questions() const { return asked_; }
    // Runs after each key that left the box open.
    std::function<void()> WhileOpen;

private:
    class Service;
    void PressKeys();
    std::vector<BoxKey> keys_;
    std::vector<Asked> asked_;
    QTimer user_;
    QPointer<QMessageBox> answered_;
};

} // namespace test
