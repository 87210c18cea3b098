#pragma once
// The program's start-up: the application's title, the ten windows created once in their order,
// the application's set-up, the message loop and the end.
namespace ui {
class TApplication;
}

constexpr const char* ApplicationTitle = "Software[Velmora]";

// Sets the title and creates the ten windows in their order; the communication window's creation
// (the last) performs the set-up. Only the main window is shown (by the loop).
void CreateEditorWindows(ui::TApplication& app);

// Destroys the windows (after the loop, or at the end of a test that never ran it).
void DestroyEditorWindows(ui::TApplication& app);

// The program: start-up, message loop until the main window closes, end. Returns the exit code.
int RunEditor(int argc, char** argv);
