// Every Yes/No question of the program, shown in Qt's own box and answered with the keys a user
// presses there, against the processor simulator: the answer and the frames it sends.
#include "tests/support/QtBoxes.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"
#include "tests/windows/MenuWindow.h"

#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "platform/ui/Application.h"
#include "windows/Form1.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/Form8.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::BoxEnter, test::BoxEscape, test::BoxTab;

void Activate(ui::TForm& window) { QApplication::setActiveWindow(window.Widget()->window()); }

void OpenSecurityWindow(SimEditor& app)
{
    ASSERT_TRUE(OpenThroughMenu(app, app.Main().N3, *AppWindows().Form12, true));
}

void OpenPresetsWindow(SimEditor& app, TFrRadioButton* mode)
{
    TForm14& w = *AppWindows().Form14;
    ASSERT_TRUE(OpenThroughMenu(app, app.Main().N10, w, true));
    test::Click(mode, 8, 10);  // on its circle
    test::Choose(w.PresetModeBox, 2);
}

struct Question {
    const char* name;  // a test name
    // Brings the program to the question, linked.
    std::function<void(SimEditor&)> prepare;
    // What the user does that asks it.
    std::function<void(SimEditor&)> ask;
    // The first write each answer sends, if any.
    std::function<std::optional<SimWrite>()> onYes;
    std::optional<SimWrite> onNo;
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.name; }

const Question Questions[] = {
    {"Exit", [](SimEditor& app) { ASSERT_TRUE(app.LinkUsb()); }, [](SimEditor& app) { test::Choose(app.Main().N12); },
     [] { return SimWrite{SubSystem, SysSaveAndDisconnect}; }, SimWrite{SubSystem, SysDisconnect}},
    {"DeviceNumberOverUsb", [](SimEditor& app) { ASSERT_TRUE(app.LinkUsb()); },
     [](SimEditor& app) { test::Choose(app.Main().SysIdBox, 4); },
     [] { return SimWrite{SysDeviceIndex, 4}; }, std::nullopt},
    {"DeviceNumberOverSerialYesLinksAnew", [](SimEditor& app) { ASSERT_TRUE(app.LinkSerial()); },
     [](SimEditor& app) { test::Choose(app.Main().SysIdBox, 4); }, [] { return std::nullopt; }, std::nullopt},
    {"EqualiserReset",
     [](SimEditor& app) {
         ASSERT_TRUE(app.LinkUsb());
         test::Click(app.Find("Form1", "SkGlassButton22"));  // output 3's equaliser
         Activate(*AppWindows().Form8);
     },
     [](SimEditor&) { test::Click(AppWindows().Form8->FrBmpButton1); },
     [] { return SimWrite{7 * 256 + 24, 0}; }, std::nullopt},
    {"PresetRecall", [](SimEditor& app) { OpenPresetsWindow(app, AppWindows().Form14->FrRadioButton6); },
     [](SimEditor&) { test::Click(AppWindows().Form14->ProceedBtn); }, [] { return SimWrite{SysLoadPreset, 2}; },
     std::nullopt},
    {"PresetStore", [](SimEditor& app) { OpenPresetsWindow(app, AppWindows().Form14->FrRadioButton5); },
     [](SimEditor&) { test::Click(AppWindows().Form14->ProceedBtn); }, [] { return SimWrite{SysPresetNumber, 2}; },
     std::nullopt},
    {"FactoryRestore",
     [](SimEditor& app) {
         OpenSecurityWindow(app);
         test::Key(&app.Main(), Qt::Key_J, Qt::ControlModifier);  // the hot key that shows the restore
         Activate(*AppWindows().Form12);
     },
     [](SimEditor&) { test::Click(AppWindows().Form12->FrButton4); },
     [] { return SimWrite{SysFactoryRestore, 85}; }, std::nullopt},
    {"LockSwitchOffAtLogin",
     [](SimEditor& app) {
         OpenSecurityWindow(app);
         AppWindows().Form12->SysLockBox->SetItemIndex(1);
         test::Type(AppWindows().Form12->PasswordLabel, "003536");  // the simulator's password
     },
     [](SimEditor&) { test::Click(AppWindows().Form12->LoginBtn); },
     [] { return SimWrite{AppWindows().Form12->SysLockBox->Tag(), 0}; }, std::nullopt},
};

class YesNoQuestion : public ::testing::TestWithParam<Question> {};

// Escape leaves the box open and sends nothing; Enter answers the default button, Yes; Tab moves
// to No.
TEST_P(YesNoQuestion, IsAnsweredByItsButtonsOnlyAndSendsWhatTheAnswerSays)
{
    const Question& q = GetParam();
    const struct {
        const char* name;
        std::vector<test::BoxKey> keys;
        bool yes;
    } answers[] = {
        {"Escape, then Enter", {BoxEscape, BoxEnter}, true},
        {"Enter", {BoxEnter}, true},
        {"Tab, Enter", {BoxTab, BoxEnter}, false},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        SimEditor app;
        // The start-up's device scan comes with the first message loop, which the box runs: it
        // comes before the link here, so that it finds the processor attached.
        QApplication::processEvents();
        q.prepare(app);
        const size_t mark = app.Mark();
        test::KeyedQuestions keyed(a.keys);
        std::vector<size_t> sentWhileOpen;
        keyed.WhileOpen = [&] { sentWhileOpen.push_back(app.Writes(mark).size()); };
        q.ask(app);
        app.Advance(1000);

        ASSERT_EQ(keyed.Questions().size(), 1u);
        const test::KeyedQuestions::Asked& asked = keyed.Questions()[0];
        EXPECT_EQ(asked.yes, a.yes);
        std::vector<bool> open(a.keys.size(), true);
        open.back() = false;
        EXPECT_EQ(asked.openAfterKey, open);
        EXPECT_EQ(sentWhileOpen, std::vector<size_t>(a.keys.size() - 1, 0));
        const std::vector<SimWrite> writes = app.Writes(mark);
        const std::optional<SimWrite> first = writes.empty() ? std::nullopt : std::optional(writes.front());
        EXPECT_EQ(first, a.yes ? q.onYes() : q.onNo);
    }
}

INSTANTIATE_TEST_SUITE_P(Program, YesNoQuestion, ::testing::ValuesIn(Questions),
                         [](const ::testing::TestParamInfo<Question>& info) { return std::string(info.param.name); });

} // namespace
