#pragma once
// The program's ten windows created offscreen as the start-up creates them, on fresh process-wide
// state and virtual time, with scripted dialogs; destroyed after each test.
#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/Startup.h"
#include "windows/Windows.h"

#include "graphs/Routing.h"
#include "link/LinkData.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "tests/support/ProgramState.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class StartupFixture : public ::testing::Test {
protected:
    // The locale the start-up chooses the language from.
    virtual const char* Locale() const { return "en_US.UTF-8"; }

    void SetUp() override
    {
        dialogs = &test::InstallScriptedDialogs();
        ResetProgramState();
        setenv("LC_ALL", Locale(), 1);
        ui::Application().Initialize();
        ui::UseVirtualClock();
        CreateEditorWindows(ui::Application());
        main = AppWindows().Form1;
        status = AppWindows().Form4;
    }

    void TearDown() override
    {
        DestroyEditorWindows(ui::Application());
        // No table or hook is left pointing at the destroyed controls.
        ResetProgramState();
        unsetenv("LC_ALL");
        ui::UseQtTimers();
    }

    // A control of a window by name.
    template <class T = ui::TControl>
    static T* Find(const char* window, const std::string& name)
    {
        ui::TForm* form = WindowNamed(window);
        return form ? dynamic_cast<T*>(form->FindComponent(name)) : nullptr;
    }

    test::ScriptedDialogs* dialogs = nullptr;
    TForm1* main = nullptr;
    TForm4* status = nullptr;
};
