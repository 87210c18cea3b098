#pragma once
// The program's windows as start-up creates them, with the main window shown and its first show handled:
// the starting point of the benchmarks that time the main window.
#include <QApplication>

#include "platform/ui/Application.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

namespace bench {

inline TForm1& ShowEditor(int argc, char** argv)
{
    static int argumentCount = argc;
    ui::TApplication& app = ui::Application();
    app.Initialize(argumentCount, argv);
    test::InstallScriptedDialogs();  // the link's failed scan must not stop the run with a message
    CreateEditorWindows(app);
    TForm1& main = *AppWindows().Form1;
    main.Show();
    QApplication::processEvents();
    return main;
}

} // namespace bench
