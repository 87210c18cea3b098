// The process ends cleanly after windows were used, whichever set-up made the Qt application. Qt's
// own process-wide objects (the input devices among them) go at exit; an application object destroyed
// after them, as a static one would be, crashes the process after everything else went well. Each case
// runs in a process of its own that leaves through exit(), so the static objects go as at the end of
// main, after a click and a key have made Qt register its pointer and keyboard.
#include "windows/Form1.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "tests/support/ChartTestApp.h"
#include "tests/support/ProgramState.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/UserInput.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A click and a typed key in a window of its own.
void TypeIntoAWindow()
{
    auto form = std::make_unique<ui::TForm>();
    form->SetClientSize(200, 100);
    auto* edit = new ui::TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 100, 22);
    form->Show();
    test::Click(edit);
    test::Type(edit, "1");
}

// The program from main on: the main window used while the loop runs, then closed by the user.
int RunTheEditor()
{
    test::InstallScriptedDialogs();
    ResetProgramState();
    ui::UseVirtualClock();
    ui::Application().Initialize();
    QTimer::singleShot(0, [] {
        TForm1* main = AppWindows().Form1;
        test::Click(main);
        test::Key(main, Qt::Key_Tab);
        main->Close();
    });
    static char name[] = "velmora";
    static char* argv[] = {name, nullptr};
    return RunEditor(1, argv);
}

TEST(ProcessExit, EndsCleanlyAfterTheWindowsWereUsed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* setUp;
        std::function<int()> run;  // the exit code
    } cases[] = {
        {"the tests' application", [] {
             EnsureChartTestApp();
             TypeIntoAWindow();
             return 0;
         }},
        {"the program", RunTheEditor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setUp);
        EXPECT_EXIT(std::exit(c.run()), ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
