#pragma once
// The real Qt question box, shown and read from a test: what the user would see in it.
#include <string>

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

} // namespace test
