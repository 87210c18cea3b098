#pragma once
// The seven editor windows built one at a time on fresh process-wide state (graph hand-overs
// included), with the names and classes of the controls the binding tables, the layouts and the
// language switch look for.
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/LimiterGraph.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Application.h"
#include "tests/support/ProgramState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace editor_test {

// A new window of each editor class, by its form name.
inline std::unique_ptr<ui::TForm> MakeWindow(const std::string& name)
{
    if (name == "Form2") return std::make_unique<TForm2>();
    if (name == "Form6") return std::make_unique<TForm6>();
    if (name == "Form7") return std::make_unique<TForm7>();
    if (name == "Form8") return std::make_unique<TForm8>();
    if (name == "Form11") return std::make_unique<TForm11>();
    if (name == "Form12") return std::make_unique<TForm12>();
    if (name == "Form14") return std::make_unique<TForm14>();
    return nullptr;
}

inline const std::vector<std::string>& EditorNames()
{
    static const std::vector<std::string> names{"Form2", "Form6", "Form7", "Form8", "Form11", "Form12", "Form14"};
    return names;
}

// A control the window must own: its name, its class and, where it matters, its Hint.
struct ExpectedControl {
    std::string name;
    std::function<bool(const ui::TObject*)> isClass;
    std::string className;
    std::optional<std::string> hint;
};

template <class T>
ExpectedControl Expect(const std::string& name, const char* className, std::optional<std::string> hint = {})
{
    return {name, &ui::Is<T>, className, std::move(hint)};
}

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Application().Initialize();
        // Fresh process-wide state, whatever the tests before this one in the process left: a
        // refresh would otherwise walk the control tables and model hooks of windows now gone.
        ResetProgramState();
        ResetChartFrame();
        ResetCurveArrays();
        ResetLimiterGraph();
    }

    void TearDown() override
    {
        // The graph state points at controls of the windows the test destroyed.
        ResetChartFrame();
        ResetCurveArrays();
        ResetLimiterGraph();
    }

    template <class T = ui::TControl>
    static T* Find(ui::TForm& form, const std::string& name)
    {
        return dynamic_cast<T*>(form.FindComponent(name));
    }
};

} // namespace editor_test
