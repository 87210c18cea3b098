// The main window's menus and its close query, chosen as a user chooses them, against the
// processor simulator: preset files, connection, the presets window's lock, the about box.
#include "tests/support/LinkFixture.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of its own for the files of one test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/velmora-menus-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return (fs::path(path_) / name).string(); }

private:
    std::string path_;
};

bool Sent(const std::vector<SimRequest>& requests, uint8_t subAddress)
{
    for (const SimRequest& r : requests)
        if (!r.Handshake && r.SubAddress == subAddress)
            return true;
    return false;
}

int FileKind() { return AppWindows().Form14->FileLoadTypeBox->ItemIndex(); }

// The processor's preset memory in a few pieces, so that its transfers take moments.
void SmallPresetMemory(SimEditor& app) { app.Sim.Params[0][SysPresetSize] = 0; }

TEST(MainMenus, ConnectOfflineStartsASerialLinkFromTheFirstPort)
{
    SimEditor app;
    ListPorts(app.Comm(), {"/dev/ttyS1", "/dev/ttyS9"});
    app.Comm().SerialComboBox1->SetItemIndex(1);
    test::Choose(app.Main().Connect1);
    EXPECT_EQ(Link().LinkMode, lmSerial);
    EXPECT_EQ(app.Comm().SerialComboBox1->ItemIndex(), 0);
    EXPECT_TRUE(app.Comm().Timer1->Enabled());
    EXPECT_TRUE(app.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
}

TEST(MainMenus, DisconnectWhileLinkedSendsTheEndTwiceAndSaysSo)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    const size_t mark = app.Mark();
    test::Choose(app.Main().Disconnect1);
    EXPECT_EQ(app.Writes(mark), (std::vector<SimWrite>{{SubSystem, SysDisconnect}, {SubSystem, SysDisconnect}}));
    EXPECT_NE(Link().LinkState, lsLinked);
    ASSERT_FALSE(app.Dialogs.Calls().empty());
    EXPECT_EQ(app.Dialogs.Calls().back().text, "Disconnected!");
}

TEST(MainMenus, SavePresetWritesTheSinglePresetFileTheDialogNames)
{
    SimEditor app;
    TempFolder folder;
    AppWindows().Form14->FileLoadTypeBox->SetItemIndex(1);
    app.Dialogs.QueueFile(folder.File("front"));
    test::Choose(app.Main().Logon1);
    EXPECT_EQ(FileKind(), 0);
    EXPECT_TRUE(fs::exists(folder.File("front.Nddt")));
}

TEST(MainMenus, SaveAllPresetsReadsThePresetMemoryWhenLinkedAndSavesItAtTheEnd)
{
    TempFolder folder;
    {
        SimEditor app;
        app.Dialogs.QueueFile(folder.File("offline"));
        test::Choose(app.Main().N11);
        EXPECT_EQ(FileKind(), 1);
        EXPECT_TRUE(app.Dialogs.Calls().empty());
        EXPECT_EQ(app.Dialogs.PendingAnswers(), 1);
    }
    SimEditor app;
    SmallPresetMemory(app);
    ASSERT_TRUE(app.LinkUsb());
    app.Dialogs.QueueFile(folder.File("all"));
    const size_t mark = app.Mark();
    test::Choose(app.Main().N11);
    EXPECT_EQ(FileKind(), 1);
    EXPECT_TRUE(Sent(app.Requests(mark), SubImageRead));
    EXPECT_TRUE(app.AdvanceUntil([&] { return fs::exists(folder.File("all.Allddt")); }, 120000));
}

TEST(MainMenus, RecallPresetLoadsAndRefreshesOfflineAndWritesAllWhenLinked)
{
    TempFolder folder;
    const std::string file = folder.File("loud.Nddt");
    {
        SimEditor app;
        Model().DevParams[1][5] = 400;  // input A's gain
        app.Dialogs.QueueFile(file);
        test::Choose(app.Main().Logon1);
    }
    {
        SimEditor app;
        const std::string before = AppWindows().Form11->Mus1InGainEdit->Text();
        AppWindows().Form14->FileLoadTypeBox->SetItemIndex(1);
        app.Dialogs.QueueFile(file);
        test::Choose(app.Main().N8);
        EXPECT_EQ(FileKind(), 0);
        EXPECT_EQ(Model().DevParams[1][5], 400);
        EXPECT_NE(AppWindows().Form11->Mus1InGainEdit->Text(), before) << "the windows show the file";
        EXPECT_TRUE(app.Sim.Received.empty());
    }
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    app.Dialogs.QueueFile(file);
    const size_t mark = app.Mark();
    test::Choose(app.Main().N8);
    app.Advance(2000);
    EXPECT_TRUE(Sent(app.Requests(mark), SubParamsWrite));
    EXPECT_EQ(app.Sim.Params[1][5], 400);
}

TEST(MainMenus, RecallAllPresetsWritesThePresetMemoryWhenLinked)
{
    TempFolder folder;
    const std::string file = folder.File("all.Allddt");
    SimEditor app;
    SmallPresetMemory(app);
    ASSERT_TRUE(app.LinkUsb());
    app.Dialogs.QueueFile(folder.File("all"));
    test::Choose(app.Main().N11);
    ASSERT_TRUE(app.AdvanceUntil([&] { return fs::exists(file) && Link().LinkState == lsLinked; }, 120000));
    app.Sim.Memory.assign(app.Sim.Memory.size(), 0);

    AppWindows().Form14->FileLoadTypeBox->SetItemIndex(0);
    app.Dialogs.QueueFile(file);
    const size_t mark = app.Mark();
    test::Choose(app.Main().N14);
    EXPECT_EQ(FileKind(), 1);
    app.Advance(2000);
    EXPECT_TRUE(Sent(app.Requests(mark), SubImageWrite));
}

TEST(MainMenus, DevicePresetsRefusedByTheLockWhileLinked)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    AppWindows().Form12->SysLockBox->SetItemIndex(1);
    test::Choose(app.Main().N10);
    EXPECT_FALSE(AppWindows().Form14->Visible());
    EXPECT_EQ(app.Dialogs.Texts(), std::vector<std::string>{"System Security is Locked!"});
    AppWindows().Form12->SysLockBox->SetItemIndex(0);
    test::Choose(app.Main().N10);
    EXPECT_TRUE(AppWindows().Form14->Visible());
}

TEST(MainMenus, AboutShowsTheDeviceWhenLinkedAndTheBuildAlways)
{
    const std::string build = "    Build Data:2018.10.10                  ";
    {
        SimEditor app;
        test::Choose(app.Main().aborat1);
        EXPECT_EQ(app.Dialogs.Calls(),
                  (std::vector<test::DialogCall>{{test::DialogKind::MessageBox, "about", "Digital Version" + build}}));
    }
    SimEditor app;
    app.Sim.Params[0][SysVersionMajor] = 3;
    app.Sim.Params[0][SysVersionMinor] = 12;
    app.Sim.Params[0][SysDeviceIdHigh] = 1234;
    app.Sim.Params[0][SysDeviceIdLow] = 5678;
    ASSERT_TRUE(app.LinkUsb());
    app.Dialogs.ClearCalls();
    test::Choose(app.Main().aborat1);
    EXPECT_EQ(app.Dialogs.Calls(),
              (std::vector<test::DialogCall>{
                  {test::DialogKind::MessageBox, "about", "Version：v3.12   ID:12345678\n\n" + build}}));
}

// --- close query

struct CloseCase {
    bool linked;
    bool yes;
};

TEST(MainCloseQuery, AsksWhileLinkedSendsTheAnswerLastAndAlwaysCloses)
{
    for (const CloseCase c : {CloseCase{true, true}, CloseCase{true, false}, CloseCase{false, true}}) {
        SCOPED_TRACE(testing::Message() << (c.linked ? "linked" : "offline") << (c.yes ? " yes" : " no"));
        SimEditor app;
        if (c.linked) {
            ASSERT_TRUE(app.LinkUsb());
        }
        c.yes ? app.Dialogs.QueueYes() : app.Dialogs.QueueNo();
        app.Dialogs.ClearCalls();
        const size_t mark = app.Mark();
        app.Main().Close();
        EXPECT_TRUE(ui::Application().Terminated());
        // The message loop ends at once and takes the windows with it.
        ui::Application().Run();
        EXPECT_EQ(ui::Application().ComponentCount(), 0);
        if (!c.linked) {
            EXPECT_TRUE(app.Dialogs.Calls().empty());
            EXPECT_TRUE(app.Sim.Received.empty());
            continue;
        }
        EXPECT_EQ(app.Dialogs.Calls(), (std::vector<test::DialogCall>{{test::DialogKind::YesNo, "information",
                                                                        "Is it saved as a boot parameter??"}}));
        const std::vector<SimWrite> writes = app.Writes(mark);
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.back(), (SimWrite{SubSystem, c.yes ? SysSaveAndDisconnect : SysDisconnect}));
    }
}

// File > Exit while the message loop runs, as the user chooses it, answered in Qt's own box: Qt
// closes every window when the application quits, which must not run the close query again.
// Escape does not answer the box (it has no Cancel): it stays open, nothing is sent, and the Yes
// clicked then sends its code.
TEST(MainCloseQuery, ExitAsksOnceSendsOneCodeAndEndsTheProgram)
{
    const struct {
        const char* answer;
        std::function<void(QMessageBox&)> give;
        int code;
    } cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, SysSaveAndDisconnect},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, SysDisconnect},
        {"Escape, then Yes", nullptr, SysSaveAndDisconnect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SimEditor app;
        size_t mark = 0;
        bool openAfterEscape = false;
        std::vector<SimWrite> sentAfterEscape{{0, 0}};
        const std::function<void(QMessageBox&)> give = c.give ? c.give : [&](QMessageBox& box) {
            test::WindowKey(&box, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            openAfterEscape = box.isVisible();
            sentAfterEscape = app.Writes(mark);
            box.button(QMessageBox::Yes)->click();
        };
        // On the serial port: the start-up's device scan, which the loop runs, forgets a USB device.
        ASSERT_TRUE(app.LinkSerial());
        std::unique_ptr<ui::DialogService> scripted = ui::InstallDialogs(nullptr);
        std::vector<std::string> asked;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked.push_back(box->text().toStdString());
                give(*box);
            }
        });
        user.start(0);
        mark = app.Mark();
        bool ended = false;
        QTimer::singleShot(0, [&] {
            test::Choose(app.Main().N12);
            ended = ui::Application().Terminated();
            if (!ended)
                ui::Application().Terminate();  // the case has failed; the loop ends all the same
        });
        ui::Application().Run();
        ui::InstallDialogs(std::move(scripted));
        EXPECT_TRUE(ended);
        EXPECT_EQ(asked, std::vector<std::string>{"Is it saved as a boot parameter??"});
        EXPECT_EQ(app.Writes(mark), (std::vector<SimWrite>{{SubSystem, c.code}}));
        if (!c.give) {
            EXPECT_TRUE(openAfterEscape);
            EXPECT_TRUE(sentAfterEscape.empty());
        }
    }
}

// F10 in the main window, the focus in an output name: the menu bar is selected on its first menu,
// nothing opened and nothing sent; F10 again gives the name its focus back.
TEST(MainMenuBar, F10SelectsTheMenuBarAndLeavesItAgain)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    QWidget* window = app.Main().Widget()->window();
    test::Click(app.Main().OutEdit1);
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    const size_t mark = app.Mark();
    test::WindowKey(&app.Main(), Qt::Key_F10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    test::WindowKey(&app.Main(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_TRUE(app.Main().OutEdit1->Focused());
    app.Advance(100);
    EXPECT_TRUE(app.Writes(mark).empty());
}

// Menu-bar mode, entered by F10 or Alt alone while an output name is typed and not entered, takes
// no focus from the name: nothing is sent, and once the mode is left (Escape, the key again, a menu
// opened and closed) the edit has the keys and its text, and Enter sends the name once. A click
// on another control leaves the name as any move of the focus does: it goes out then.
TEST(MainMenuBar, MenuBarModeLeavesANameBeingTypedUnsentInItsEdit)
{
    const test::Keystroke f10{Qt::Key_F10}, alt{Qt::Key_Alt}, down{Qt::Key_Down},
        escape{Qt::Key_Escape, Qt::NoModifier, "\x1b"};
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    TForm1& main = app.Main();
    QWidget* window = main.Widget()->window();
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    // Keys go where the system sends them: to an open menu, else to the main window.
    const auto key = [&](const test::Keystroke& k) {
        QWidget* menu = QApplication::activePopupWidget();
        menu ? test::WindowKey(menu, k) : test::WindowKey(&main, k);
    };
    const struct {
        const char* keys;
        std::vector<test::Keystroke> strokes;
        bool byClick = false;  // then a click on output 2's name
    } cases[] = {
        {"F10, F10", {f10, f10}},
        {"F10, Escape", {f10, escape}},
        {"Alt, Alt", {alt, alt}},
        {"Alt, Escape", {alt, escape}},
        {"F10, Down, Escape, Escape", {f10, down, escape, escape}},
        {"F10, a click on output 2's name", {f10}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string name = "Ab" + std::to_string(++n);
        test::Click(main.OutEdit1);
        main.OutEdit1->SelectAll();
        test::WindowType(&main, name);
        const size_t mark = app.Mark();
        key(c.strokes.front());
        EXPECT_NE(bar->activeAction(), nullptr) << "the menu bar selected";
        for (size_t i = 1; i < c.strokes.size(); ++i)
            key(c.strokes[i]);
        app.Advance(100);
        EXPECT_EQ(app.Changes(mark), std::vector<SimWrite>{});
        if (c.byClick) {
            test::Click(main.OutEdit2);
            EXPECT_TRUE(main.OutEdit2->Focused());
        } else {
            EXPECT_EQ(bar->activeAction(), nullptr);
            EXPECT_TRUE(main.OutEdit1->Focused());
            EXPECT_EQ(main.OutEdit1->Text(), name);
            test::WindowKey(&main, Qt::Key_Return, Qt::NoModifier, "\r");
        }
        app.Advance(100);
        EXPECT_EQ(app.Changes(mark), (std::vector<SimWrite>{{SubName, 10}}));
    }
}

} // namespace
