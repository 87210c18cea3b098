/*
 * Checks the state the program is in right after start-up: which windows exist, what they are
 * called, what is visible and which language was chosen. The tests run on StartupFixture, which
 * resets the process-wide state, sets the locale and creates the windows before the test body
 * starts. The locale therefore comes from the virtual Locale(), and another language needs a
 * fixture class of its own, since a change in the body would come too late. Time is virtual, so a
 * test that runs the real event loop has to switch the timers back first.
 */
#include "tests/windows/StartupFixture.h"

#include "link/Form9.h"
#include "platform/ui/Menus.h"
#include "tests/support/QtBoxes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using Startup = StartupFixture;

TEST_F(Startup, CreatesTheWindowsInTheirOrderWithTheirCaptionsAndBorders)
{
    EXPECT_EQ(ui::Application().Title(), "Software[Velmora]");
    EXPECT_EQ(ui::Application().MainForm(), main);
    std::vector<std::string> order;
    // The application may own components that are not windows, so the cast filters them; the list
    // is compared as a whole, which fixes both the set of windows and their order.
    for (int i = 0; i < ui::Application().ComponentCount(); ++i)
        if (auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(i)))
            order.push_back(form->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Form1", "Form4", "Form6", "Form7", "Form2", "Form8", "Form11",
                                               "Form12", "Form14", "Form9"}));
    // Checked first because the comparison below would also hold if both sides were null.
    ASSERT_NE(AppWindows().Form9, nullptr);
    EXPECT_EQ(Form9(), AppWindows().Form9);

    EXPECT_EQ(main->ClientWidth(), 950);
    EXPECT_EQ(main->ClientHeight(), 545);
    EXPECT_TRUE(main->KeyPreview());
    EXPECT_EQ(main->Position(), ui::poScreenCenter);
    EXPECT_EQ(status->Caption(), "Device Staus");
    EXPECT_EQ(status->BorderStyle(), ui::bsDialog);
    EXPECT_EQ(status->FormStyle(), ui::fsStayOnTop);
    EXPECT_EQ(status->ClientWidth(), 313);
    EXPECT_EQ(status->ClientHeight(), 90);
}

TEST_F(Startup, ResetsTheEqualiserAndRefreshesTheWindowsOnce)
{
    // The fixture has already started the program once, before a hook could be set. It is taken
    // down and started again so that the refreshes of a whole start-up can be counted.
    DestroyEditorWindows(ui::Application());
    ResetProgramState();
    std::vector<int> refreshes;
    // Set after the reset, which clears the hooks. The wrapper notes the channel and then calls
    // the real function, so the start-up still does its normal work.
    ModelHook().RefreshFromParams = [&](int channel) {
        refreshes.push_back(channel);
        RefreshFromParams(channel);
    };
    CreateEditorWindows(ui::Application());
    EXPECT_EQ(refreshes, std::vector<int>{20});
    // The index works out as 24 + 15 + 1 = 40: five entries a band from 24 on, with the frequency
    // at entry 1.
    EXPECT_EQ(Model().DevParams[5][24 + 5 * 3 + 1], 125) << "band 3 of output 1 at its reset frequency";
}

// What a tool that inspects the running program sees: every named component of the ten windows
// under its name, the controls as children of their window, the menu items as actions of its menu
// bar; a renamed component under its new name.
TEST_F(Startup, EveryNamedComponentIsFoundByItsNameFromOutside)
{
    // Searches depth first, going into an action's submenu before its next neighbour. It is a
    // std::function because the lambda has to call itself by name.
    const std::function<QAction*(const QList<QAction*>&, const QString&)> findAction =
        [&](const QList<QAction*>& actions, const QString& name) -> QAction* {
        for (QAction* action : actions) {
            if (action->objectName() == name)
                return action;
            if (action->menu())
                if (QAction* found = findAction(action->menu()->actions(), name))
                    return found;
        }
        return nullptr;
    };
    int named = 0;
    for (int f = 0; f < ui::Application().ComponentCount(); ++f) {
        auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(f));
        if (!form)
            continue;
        QWidget* window = form->Widget()->window();
        const QString formName = QString::fromStdString(form->Name());
        EXPECT_EQ(window->objectName(), formName);
        for (int i = 0; i < form->ComponentCount(); ++i) {
            ui::TComponent* component = form->Components(i);
            const QString name = QString::fromStdString(component->Name());
            // Components without a name cannot be looked up from outside and are not counted.
            if (name.isEmpty())
                continue;
            ++named;
            if (auto* control = dynamic_cast<ui::TControl*>(component)) {
                // findChild looks through all levels below the window and returns the first match,
                // so a second widget of the same name found earlier would fail here too.
                EXPECT_EQ(window->findChild<QWidget*>(name), control->Widget()) << form->Name() << "." << component->Name();
            } else if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) {
                // Reachable from its menu (the menu bar's or a popup's) through the actions' menus.
                const ui::TMenuItem* root = item;
                // Climbs to the top item, whose submenu holds the whole menu, so one search works
                // for the menu bar and for popups alike.
                while (root->Parent())
                    root = root->Parent();
                EXPECT_EQ(item->Action()->objectName(), name);
                // The top item is not listed in its own submenu, so for it the object name alone
                // is checked.
                if (root != item) {
                    EXPECT_EQ(findAction(root->SubMenu()->actions(), name), item->Action())
                        << form->Name() << "." << component->Name();
                }
            }
        }
    }
    // Guards against the loops passing because they found little or nothing to compare.
    EXPECT_GT(named, 500);
    QMenuBar* bar = main->Widget()->window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(findAction(bar->actions(), "N6"), nullptr) << "the main menu's items from its menu bar";
    auto* edit = Find<ui::TControl>("Form1", "OutEdit1");
    ASSERT_NE(edit, nullptr);
    QWidget* window = edit->Widget()->window();
    // The Qt object name has to follow the rename: the new name finds the same widget and the old
    // one finds nothing.
    edit->SetName("Renamed1");
    EXPECT_EQ(window->findChild<QWidget*>("Renamed1"), edit->Widget());
    EXPECT_EQ(window->findChild<QWidget*>("OutEdit1"), nullptr);
    edit->SetName("OutEdit1");
}

TEST_F(Startup, NoWindowIsShownBeforeTheLoopAndTheMainWindowShowsItsCaption)
{
    for (int i = 0; i < ui::Application().ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(i))) {
            EXPECT_FALSE(form->Visible()) << form->Name();
        }
    }
    main->Show();
    // The start-up refresh names the current preset: number 1, the second, without a name yet.
    EXPECT_EQ(main->Caption(), "DSP 4 In 8 Out   Preset:2-");
}

} // namespace

namespace {

// The language the start-up chooses from the locale, Chinese for the mainland and Taiwan.
template <const char* Lang>
class StartupIn : public StartupFixture {
protected:
    // SetUp calls this before it creates the windows, so the override decides the language they
    // are made in.
    const char* Locale() const override { return Lang; }
};
// Named arrays are needed because a string literal cannot be a template argument, while an object
// with static storage can.
constexpr char Mainland[] = "zh_CN.UTF-8";
constexpr char Taiwan[] = "zh_TW.UTF-8";
using StartupMainland = StartupIn<Mainland>;
using StartupTaiwan = StartupIn<Taiwan>;

void ExpectChineseStart(TForm1& main)
{
    EXPECT_EQ(Texts().Language, 1);
    main.Show();
    // The windows are made in Chinese, so the language stays and no layout renames the
    // configuration: the caption keeps its first configuration text.
    EXPECT_EQ(main.Caption(), "DSP  4x8    Preset:2-");
    EXPECT_EQ(main.Language1->Caption(), "语言");
}

TEST_F(StartupMainland, ChoosesChinese) { ExpectChineseStart(*main); }
TEST_F(StartupTaiwan, ChoosesChinese) { ExpectChineseStart(*main); }

// The windows are already Chinese at start, yet Qt's own buttons must become Chinese as well.
TEST_F(StartupMainland, QtsButtonsAreChinese)
{
    // The translations belong to the Qt installation and not to the program, so a machine without
    // them skips the test instead of failing it.
    if (!test::HasQtChineseCatalogue())
        GTEST_SKIP() << "Qt's Chinese catalogue (qt6-translations-l10n, installed by scripts/setup) is not "
                        "on this machine, so Qt's buttons stay in English";
    const test::ShownQuestion shown = test::AskWithQtBox("提示", "恢复出厂设置?");
    EXPECT_EQ(shown.yes, "是(&Y)");
    EXPECT_EQ(shown.no, "否(&N)");
}

TEST_F(Startup, OnlyTheMainWindowIsShownOnceTheLoopRuns)
{
    // The fixture's virtual clock does not advance by itself, while a running loop needs timers
    // that do.
    ui::UseQtTimers();
    std::vector<std::string> shown;
    // A zero timer fires only once Run is processing events, so the list shows what is visible
    // inside the loop. Closing the main window there ends Run; without it the test would hang.
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < ui::Application().ComponentCount(); ++i)
            if (auto* form = dynamic_cast<ui::TForm*>(ui::Application().Components(i)); form && form->Visible())
                shown.push_back(form->Name());
        main->Close();
    });
    ui::Application().Run();
    EXPECT_EQ(shown, std::vector<std::string>{"Form1"});
}

// The status window as the link status display drives it.
TEST_F(Startup, TheStatusWindowFollowsTheLinkStatusAndSwapsOnlyItsWaitNotice)
{
    // State 2 brings the window up with the text and percentage; state 3, further down, hides it
    // but still sets the bar to 100.
    ShowLinkStatus(2, "Reading...", 37);
    EXPECT_TRUE(status->Visible());
    EXPECT_EQ(status->LinkLabel->Caption(), "Status：Reading...");
    EXPECT_EQ(status->FrProgressStatus1->Percent(), 37);
    const std::string english = status->Label1->Caption();
    EXPECT_EQ(english, "Please wait a moment, also need a few seconds to complete\n");

    // Switching the language swaps the wait notice at once and keeps the English text in its Hint.
    // The link line is put together on each report, so its prefix changes only with the next one.
    main->SetLanguage(1);
    EXPECT_EQ(status->Label1->Caption(), "请稍等,可能需要几秒钟才能完成操作！");
    EXPECT_EQ(status->Label1->Hint(), english);
    EXPECT_EQ(status->LinkLabel->Caption(), "Status：Reading...") << "until the next report";
    ShowLinkStatus(2, "读取中", 60);
    EXPECT_EQ(status->LinkLabel->Caption(), "状态：读取中");

    ShowLinkStatus(3, "Done", 100);
    EXPECT_FALSE(status->Visible());
    EXPECT_EQ(status->FrProgressStatus1->Percent(), 100);
}

// The main window's own controls, by name and class.
TEST_F(Startup, TheMainWindowHasItsOwnControls)
{
    // The checks go by class because a control of the wrong kind could still carry the right name.
    // SysIdBox has to be the plain combo box, so its check also rules out TFrComboBox.
    const struct {
        const char* name;
        std::function<bool(ui::TComponent*)> is;
    } controls[] = {
        {"SysIdBox", [](ui::TComponent* c) { return dynamic_cast<ui::TComboBox*>(c) && !dynamic_cast<TFrComboBox*>(c); }},
        {"SysFilterBox", [](ui::TComponent* c) { return dynamic_cast<TFrComboBox*>(c) != nullptr; }},
        {"HotKey1", [](ui::TComponent* c) { return dynamic_cast<ui::THotKey*>(c) != nullptr; }},
        {"HotKey2", [](ui::TComponent* c) { return dynamic_cast<ui::THotKey*>(c) != nullptr; }},
        {"FocusEdit", [](ui::TComponent* c) { return dynamic_cast<TFrEdit*>(c) != nullptr; }},
        {"Example", [](ui::TComponent* c) { return dynamic_cast<TFrEdit*>(c) != nullptr; }},
        {"OutEdit8", [](ui::TComponent* c) { return dynamic_cast<TFrEdit*>(c) != nullptr; }},
        {"LinkLabel", [](ui::TComponent* c) { return dynamic_cast<ui::TStaticText*>(c) != nullptr; }},
        {"LinkDeviceLaber", [](ui::TComponent* c) { return dynamic_cast<TFrLabel*>(c) != nullptr; }},
        {"ExampleStaticText1", [](ui::TComponent* c) { return dynamic_cast<ui::TStaticText*>(c) != nullptr; }},
        {"Image1", [](ui::TComponent* c) { return dynamic_cast<ui::TImage*>(c) != nullptr; }},
        {"LineImage", [](ui::TComponent* c) { return dynamic_cast<ui::TImage*>(c) != nullptr; }},
        {"Chn8SignMeter", [](ui::TComponent* c) { return dynamic_cast<TFrMeter*>(c) != nullptr; }},
        {"SkGroupBox2", [](ui::TComponent* c) { return dynamic_cast<TSkGroupBox*>(c) != nullptr; }},
        {"Mus4MuteBtn", [](ui::TComponent* c) { return dynamic_cast<TSkGlassButton*>(c) != nullptr; }},
        {"MainMenu1", [](ui::TComponent* c) { return dynamic_cast<ui::TMainMenu*>(c) != nullptr; }},
        {"RoutePopupMenu1", [](ui::TComponent* c) { return dynamic_cast<ui::TPopupMenu*>(c) != nullptr; }},
        {"InputPopupMenu1", [](ui::TComponent* c) { return dynamic_cast<ui::TPopupMenu*>(c) != nullptr; }},
        {"OutPopupMenu1", [](ui::TComponent* c) { return dynamic_cast<ui::TPopupMenu*>(c) != nullptr; }},
        {"Timer1", [](ui::TComponent* c) { return dynamic_cast<ui::TTimer*>(c) != nullptr; }},
    };
    // A name that is not found gives a null pointer, and a dynamic_cast of null is null, so a
    // missing control fails with its name instead of crashing.
    for (const auto& c : controls)
        EXPECT_TRUE(c.is(main->FindComponent(c.name))) << c.name;
    for (const char* item : {"File1", "Logon1", "Communication1", "Connect1", "Disconnect1", "Device1",
                             "In2Out4ItemBtn", "In4Out8ItemBtn", "Security1", "N3", "Mute1", "Language1", "English1",
                             "Chinese1", "Help1", "aborat1", "InCopyBtn", "OutPasteBtn", "N10"})
        EXPECT_NE(dynamic_cast<ui::TMenuItem*>(main->FindComponent(item)), nullptr) << item;
    EXPECT_FALSE(main->Example->Visible());
    EXPECT_FALSE(main->Image1->Visible());
}

} // namespace
