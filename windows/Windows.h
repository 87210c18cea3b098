#pragma once
// The ten windows of the program: one instance each, created once at start-up (Startup.h) in the
// order of the fields below and kept until exit. Other units reach a window through AppWindows();
// a field is nullptr before its window exists.
#include <string>

class TForm1;
class TForm4;
class TForm6;
class TForm7;
class TForm2;
class TForm8;
class TForm11;
class TForm12;
class TForm14;
class TForm9;

struct WindowRefs {
    TForm1* Form1 = nullptr;    // main window
    TForm4* Form4 = nullptr;    // status window
    TForm6* Form6 = nullptr;    // delay
    TForm7* Form7 = nullptr;    // limiter
    TForm2* Form2 = nullptr;    // crossover
    TForm8* Form8 = nullptr;    // equaliser
    TForm11* Form11 = nullptr;  // gain and phase
    TForm12* Form12 = nullptr;  // security lock
    TForm14* Form14 = nullptr;  // device presets
    TForm9* Form9 = nullptr;    // communication window (the link)
};

WindowRefs& AppWindows();
void ResetAppWindows();

namespace ui {
class TForm;
}
// A window that the application owns, by its name ("Form1" ... "Form14"), or nullptr.
ui::TForm* WindowNamed(const std::string& name);
