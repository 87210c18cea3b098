// The program's menus and drop-down lists under every mouse button, against the processor
// simulator: a pop-up menu chooses with the left or the right button, a menu of the menu bar with
// the left, a drop-down list on a left release alone; the middle and side buttons choose nothing
// anywhere. A press outside an open menu closes it and reaches the control under the pointer.
#include "tests/windows/ChartWindowFixture.h"

#include "link/LinkData.h"
#include "model/ParamImages.h"
#include "windows/Form6.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace chart_test;

// The left button last: a choice may change what the other buttons' cases start from.
constexpr Qt::MouseButton Buttons[] = {Qt::RightButton, Qt::MiddleButton, Qt::XButton1, Qt::XButton2, Qt::LeftButton};

std::string NameOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::XButton1: return "side 1";
    default: return "side 2";
    }
}

int RouteCode(int i, int o) { return (5 + o) * 256 + 2 + i; }
int MuteCode(int output) { return (4 + output) * 256 + 6; }

QAction* ItemOf(QMenu* menu, const char* text)
{
    for (QAction* item : menu->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

class PopupButtons : public ChartWindowTest {
protected:
    TForm1& Main() { return app.Main(); }
    // What reached the processor since mark, once the link sent all that waited.
    std::vector<SimWrite> Sent(size_t mark)
    {
        app.Advance(200);
        app.AdvanceUntil([] { return ::Link().AckFlag == 1 && ::Link().ParamQueue.Empty(); }, 5000);
        return app.Changes(mark);
    }
    QMenuBar* MenuBar() { return static_cast<QMainWindow*>(Main().Widget()->window())->menuBar(); }

    // The route menu, opened by a right click on an empty spot of the routing image.
    QMenu* OpenRouteMenu()
    {
        Activated(Main());
        test::Click(Main().LineImage, 70, 250, ui::mbRight);
        return test::OpenMenu();
    }
    // The Mute menu, opened by a left click on its title in the menu bar.
    QMenu* OpenMuteMenu()
    {
        Activated(Main());
        QMenuBar* bar = MenuBar();
        test::Click(bar, bar->actionGeometry(Main().Mute1->Action()).center());
        return test::OpenMenu();
    }
};

TEST_F(PopupButtons, AMenuItemIsChosenByItsMenusButtonsOnly)
{
    TForm6& delay = *AppWindows().Form6;
    TFrEdit* edit = delay.Mus2DelayEdit;
    std::vector<SimWrite> cleared, pasted, muted;
    for (int i = 0; i < 4; ++i)
        for (int o = 0; o < 8; ++o)
            cleared.push_back({RouteCode(i, o), 0});
    for (int slot = 7; slot < 70; ++slot)
        pasted.push_back({6 * 256 + slot, app.Sim.Params[5][size_t(slot)]});
    for (int output = 1; output <= 8; ++output)
        muted.push_back({MuteCode(output), 1});
    const struct {
        const char* menu;
        std::function<QMenu*()> open;  // as the user opens it
        std::function<QAction*(QMenu*)> item;
        Qt::MouseButtons choosing;
        std::vector<SimWrite> chosen;           // what the choice sends
        std::function<std::string()> shown{};   // what the control shows: the choice's mark
        std::string shownChosen{};
        bool rightAsItIs = false;
    } cases[] = {
        {"route menu, Clear Matrix", [this] { return OpenRouteMenu(); },
         [this](QMenu*) { return Main().MenuItem3->Action(); }, Qt::LeftButton | Qt::RightButton, cleared},
        {"output 2's label menu, Paste Output Channel",
         [this] {
             test::Click(Main().Out1Label);
             test::Choose(Main().OutCopyBtn);
             test::Click(Main().Out2Label, ui::mbRight);
             return test::OpenMenu();
         },
         [this](QMenu*) { return Main().OutPasteBtn->Action(); }, Qt::LeftButton | Qt::RightButton, pasted},
        {"a delay edit's menu, Paste",
         [&] {
             delay.Show();
             Activated(delay);
             edit->SetText("5");
             test::Click(edit);
             edit->SelectAll();
             QGuiApplication::clipboard()->setText("12");
             test::Click(edit, ui::mbRight);
             return test::OpenMenu();
         },
         [](QMenu* menu) { return ItemOf(menu, "&Paste"); }, Qt::LeftButton | Qt::RightButton, {},
         [&] { return edit->Text(); }, "12"},
        // The right button in a menu of the menu bar is left as it is.
        {"menu bar, Mute All Outputs", [this] { return OpenMuteMenu(); },
         [this](QMenu*) { return Main().N6->Action(); }, Qt::LeftButton, muted, {}, {}, true},
    };
    for (const auto& c : cases) {
        for (const Qt::MouseButton button : Buttons) {
            if (button == Qt::RightButton && c.rightAsItIs)
                continue;
            SCOPED_TRACE(c.menu + (", " + NameOf(button)));
            QMenu* menu = c.open();
            ASSERT_NE(menu, nullptr);
            QAction* item = c.item(menu);
            ASSERT_NE(item, nullptr);
            const std::string before = c.shown ? c.shown() : "";
            const size_t mark = Mark();
            test::Click(menu, menu->actionGeometry(item).center(), button);
            const bool chooses = c.choosing & button;
            EXPECT_EQ(Sent(mark), chooses ? c.chosen : std::vector<SimWrite>{});
            if (c.shown) {
                EXPECT_EQ(c.shown(), chooses ? c.shownChosen : before);
            }
            EXPECT_EQ(test::OpenMenu() != nullptr, !chooses) << "a button that chooses nothing leaves the menu open";
            test::CloseMenus();
        }
    }
}

TEST_F(PopupButtons, ADropDownListChoosesOnALeftReleaseOnly)
{
    const struct {
        const char* box;
        std::function<ui::TComboBox*()> open;  // the box, its window shown and active
        int item;
        int code;  // of the parameter the choice sends
        std::vector<std::string> asked{};
    } cases[] = {
        {"tone (framed)",
         [this] {
             Activated(Main());
             if (!Main().SysFilterBox->Visible())
                 test::WindowKey(&Main(), Qt::Key_U, Qt::ControlModifier, "\x15");
             return Main().SysFilterBox;
         },
         2, SysOutputTone},
        {"equaliser band 6's type (value box)", [this] { return OpenEqualiser(Output3).ChnModeBox6; }, 2,
         BandCode(Output3, 5, 0)},
        // Last: its choice, answered Yes, changes the device number.
        {"device number", [this] { return Activated(Main()).SysIdBox; }, 1, SysDeviceIndex,
         {"Need to change the device ID number??"}},
    };
    for (const auto& c : cases) {
        for (const Qt::MouseButton button : Buttons) {
            SCOPED_TRACE(c.box + (", " + NameOf(button)));
            ui::TComboBox* box = c.open();
            ASSERT_TRUE(box->Visible());
            const std::string before = box->Text();
            test::Click(box, box->Width() - 8, box->Height() / 2);  // on its button
            ASSERT_TRUE(box->DroppedDown());
            QAbstractItemView* list = static_cast<QComboBox*>(box->Widget())->view();
            app.Dialogs.ClearCalls();
            app.Dialogs.QueueYes();
            const size_t mark = Mark();
            test::Click(list->viewport(), list->visualRect(list->model()->index(c.item, 0)).center(), button);
            const bool chooses = button == Qt::LeftButton;
            EXPECT_EQ(box->Text(), chooses ? box->Items()[c.item] : before);
            const std::vector<SimWrite> chosen{{c.code, c.item}};
            EXPECT_EQ(Sent(mark), chooses ? chosen : std::vector<SimWrite>{});
            EXPECT_EQ(app.Dialogs.Texts(), chooses ? c.asked : std::vector<std::string>{});
            EXPECT_EQ(box->DroppedDown(), !chooses) << "a button that chooses nothing leaves the list down";
            box->SetDroppedDown(false);
        }
    }
}

// A press outside an open menu closes it and reaches the control under the pointer, whether the
// window system gives it to that control's window or, while the menu holds the pointer, to the
// menu's window.
TEST_F(PopupButtons, APressOutsideAnOpenMenuClosesItAndReachesTheControlUnderIt)
{
    TSkGlassButton* mute = Main().Chn8OutMuteBtn;
    const int x = mute->Width() / 2, y = mute->Height() / 2;
    const struct {
        const char* menu;
        std::function<QMenu*()> open;
    } menus[] = {
        {"route menu", [this] { return OpenRouteMenu(); }},
        {"menu bar's Mute", [this] { return OpenMuteMenu(); }},
    };
    for (const auto& m : menus) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(m.menu + std::string(held ? ", held by the menu" : ", to the window"));
            QMenu* menu = m.open();
            ASSERT_NE(menu, nullptr);
            const bool down = mute->Down();
            const size_t mark = Mark();
            held ? test::PressHeldBy(menu, mute, x, y) : test::Press(mute, x, y);
            EXPECT_EQ(test::OpenMenu(), nullptr);
            test::Release(mute, x, y);
            EXPECT_EQ(mute->Down(), !down);
            EXPECT_EQ(Sent(mark), (std::vector<SimWrite>{{MuteCode(8), down ? 0 : 1}}));
        }
    }
}

} // namespace
