/*
 * Drives a form and its menus through their own calls and through Qt events, then compares what
 * the form reports with what the underlying Qt widgets hold. The fixture initialises the
 * application before it builds a form, and each test decides itself when that form is first shown.
 * Event handlers append words to a shared log, so a test can check which events ran and in what
 * order. Closing, placement and the end of the program also depend on which form is the
 * application's main form, a setting made outside the form itself.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// SetUp sizes the form but does not show it, so a test can still set position, handlers or menu
// ahead of the first show.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application().Initialize();
        form = std::make_unique<TForm>();
        form->SetClientSize(300, 200);
    }
    // The main form is set on the shared application object, so it is cleared here, before the
    // fixture's form is destroyed, and the next test starts without one.
    void TearDown() override { Application().SetMainForm(nullptr); }

    // The handler keeps its own copy of the word but reaches the log through the fixture, so it
    // must not run after the fixture is gone.
    TNotifyEvent Log(const std::string& what)
    {
        return [this, what](TObject*) { log.push_back(what); };
    }

    std::unique_ptr<TForm> form;
    std::vector<std::string> log;
};

TEST_F(FormTest, ShowBringsToFrontWithoutMovingOrResizing)
{
    form->SetPosition(poDesigned);
    form->SetBounds(120, 130, 300, 200);
    form->Show();
    // If the second show applied the designed place again, Left would return to 120 instead of
    // staying 140.
    form->SetBounds(140, 150, 300, 200);  // the user moved it
    form->Hide();
    form->Show();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Left(), 140);
    EXPECT_EQ(form->Top(), 150);
    EXPECT_EQ(form->ClientWidth(), 300);
    EXPECT_EQ(form->ClientHeight(), 200);
}

TEST_F(FormTest, PositionAppliesAtTheFirstShowOnly)
{
    TForm main;
    main.SetClientSize(600, 400);
    main.SetBounds(100, 100, 600, 400);
    Application().SetMainForm(&main);
    main.Show();
    // The main form's middle is 100 + 600 / 2 = 400 across and 100 + 400 / 2 = 300 down, so a form
    // 300 wide should start near 250.
    form->SetPosition(poMainFormCenter);
    form->Show();
    // Centred, give or take the window frame.
    EXPECT_NEAR(form->Left() + form->Width() / 2, 100 + 300, 4);
    EXPECT_NEAR(form->Top() + form->Height() / 2, 100 + 200, 4);
    // 10 is far from the centred place, so centring again at the second show could not go
    // unnoticed.
    form->SetLeft(10);
    form->Hide();
    form->Show();
    EXPECT_EQ(form->Left(), 10);
}

TEST_F(FormTest, CloseHidesAnEditorAndKeepsItAlive)
{
    form->OnShow = Log("show");
    form->OnHide = Log("hide");
    form->OnCloseQuery = [&](TObject*, bool&) { log.push_back("query"); };
    form->OnClose = [&](TObject*, TCloseAction& action) {
        log.push_back("close");
        // A form that is not the main form offers hiding as its default action; the handler leaves
        // it so, and "hide" is logged last.
        EXPECT_EQ(action, caHide);
    };
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetText("kept");
    form->Show();
    QCloseEvent close;  // the close box
    QApplication::sendEvent(form->Widget()->window(), &close);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(edit->Text(), "kept");
    EXPECT_EQ(log, (std::vector<std::string>{"show", "query", "close", "hide"}));
}

TEST_F(FormTest, CloseQueryAndCloseActionCanRefuse)
{
    form->Show();
    bool allow = false;
    // Holds the flag by reference, so changing it later changes this handler's answer.
    form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
    form->Close();
    EXPECT_TRUE(form->Visible());
    // The query must now agree, or the close would stop there again and the refusal by caNone
    // would never be tested.
    allow = true;
    form->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    form->Close();
    EXPECT_TRUE(form->Visible());
}

TEST_F(FormTest, ClosingTheMainFormEndsTheApplication)
{
    Application().SetMainForm(form.get());
    form->Show();
    form->Close();
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(FormTest, ApplicationTitleNamesTheProgramOnTheDesktop)
{
    Application().SetTitle("Software[Velmora]");
    EXPECT_EQ(QApplication::applicationDisplayName().toStdString(), "Software[Velmora]");
    EXPECT_EQ(Application().Title(), "Software[Velmora]");
}

TEST_F(FormTest, BorderAndStyleSetTheWindowFlags)
{
    // Fetched once and used to the end, so the style changes have to act on this same window, not
    // replace it.
    QWidget* window = form->Widget()->window();
    form->SetBorderStyle(bsDialog);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    form->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    form->SetBorderStyle(bsToolWindow);
    // Qt's window types share bits, so the type is masked out and compared whole; testing single
    // bits could match another type.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    form->SetClientSize(313, 90);
    EXPECT_EQ(form->ClientWidth(), 313);
    EXPECT_EQ(form->ClientHeight(), 90);
    form->SetBorderStyle(bsSizeable);
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    form->SetCaption("Device Staus");
    EXPECT_EQ(window->windowTitle().toStdString(), "Device Staus");
}

TEST_F(FormTest, MenuBarLeavesTheClientSizeAndRunsItemClicks)
{
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(form.get());
    file->SetCaption("File");
    menu->Items()->Add(file);
    auto* open = new TMenuItem(form.get());
    open->SetCaption("Open");
    open->SetTag(3);
    // Logging the sender's tag shows that the handler receives the item chosen.
    open->OnClick = [&](TObject* sender) { log.push_back("open " + std::to_string(static_cast<TMenuItem*>(sender)->Tag())); };
    file->Add(open);
    form->SetMenu(menu);
    form->Show();
    EXPECT_EQ(form->ClientWidth(), 300);
    EXPECT_EQ(form->ClientHeight(), 200);
    // The menu bar's height is added outside the client area, which keeps its 200.
    EXPECT_GT(form->Height(), 200);

    open->Action()->trigger();
    open->SetChecked(true);  // by code: no click
    open->SetEnabled(false);
    open->Action()->trigger();  // a disabled item cannot be chosen
    // Two triggers and one check by code leave a single entry.
    EXPECT_EQ(log, (std::vector<std::string>{"open 3"}));
    EXPECT_TRUE(open->Checked());

    auto* more = new TMenuItem(form.get());
    file->Add(more);
    EXPECT_EQ(file->Count(), 2);
    delete open;  // leaves its parent
    EXPECT_EQ(file->Count(), 1);
    EXPECT_EQ(file->Items(0), more);
    // The Qt menu must drop the deleted item's action too, leaving only the one for the remaining
    // item.
    EXPECT_EQ(file->SubMenu()->actions().size(), 1);
}

// F10 selects the menu bar as Alt alone does: its first menu highlighted, not opened, the keys
// the menu bar's; F10 again leaves it and the control that had the focus has it again.
TEST_F(FormTest, F10SelectsTheMenuBarAndLeavesItAgain)
{
    auto* menu = new TMainMenu(form.get());
    for (const char* caption : {"File", "Help"}) {
        auto* item = new TMenuItem(form.get());
        item->SetCaption(caption);
        // With a sub-item in each menu there is something to open, which gives the later check for
        // a popup its meaning.
        item->Add(new TMenuItem(form.get()));
        menu->Items()->Add(item);
    }
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    form->Show();
    QWidget* window = form->Widget()->window();
    window->activateWindow();
    QApplication::processEvents();
    edit->SetFocus();
    // QMainWindow creates an empty bar when it has none, so this pointer is valid before SetMenu,
    // which must then fill this same bar.
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();

    test::WindowKey(form.get(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), nullptr) << "no menu bar yet";
    EXPECT_TRUE(edit->Focused());

    form->SetMenu(menu);
    test::WindowKey(form.get(), Qt::Key_F10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text().toStdString(), "File");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "selected, not opened";
    EXPECT_EQ(QApplication::focusWidget(), bar);
    test::WindowKey(form.get(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(FormTest, MenuItemBitmapMark)
{
    TMenuItem item;
    TBitmap mark(15, 15);
    EXPECT_FALSE(item.HasBitmap());
    item.SetBitmap(&mark);
    EXPECT_TRUE(item.HasBitmap());
    EXPECT_EQ(item.Bitmap().Width(), 15);
    EXPECT_FALSE(item.Action()->icon().isNull());
    // Null removes the mark, from the item and from its action's icon alike.
    item.SetBitmap(nullptr);
    EXPECT_FALSE(item.HasBitmap());
    EXPECT_TRUE(item.Action()->icon().isNull());
}

TEST_F(FormTest, ActiveControlIsTheFocusedControlOfTheForm)
{
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    form->Show();
    // Qt gives keyboard focus only within the active window, so activation comes before SetFocus.
    QApplication::setActiveWindow(form->Widget()->window());
    edit->SetFocus();
    if (!edit->Focused())
        GTEST_SKIP() << "no focus under this platform";
    EXPECT_EQ(form->ActiveControl(), edit);
}

} // namespace
