#pragma once
// The program's start-up, shared by main() and the start-up test: the application's title and its
// windows. main() then runs the message loop.
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

inline constexpr const char* ProgramTitle = "Software[Velmora]";

// Creates the windows; the first is the main window.
inline void CreateProgramWindows(ui::TApplication& app)
{
    app.SetTitle(ProgramTitle);
    auto* main = app.CreateForm<ui::TForm>();
    main->SetName("Form1");
    main->SetCaption(ProgramTitle);
    main->SetBorderStyle(ui::bsSingle);
    main->SetPosition(ui::poScreenCenter);
    main->SetKeyPreview(true);
    main->SetClientSize(950, 545);
}
