// One click on a button of a window that is not active acts: the press makes the button its
// window's focus control (the exit and enter of the move run) and asks for the window, whether
// another window is active or a modal box has just closed and none is.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrButton.h"
#include "controls/framed/FrRadioButton.h"
#include "controls/framed/FrSpinButtons.h"
#include "controls/skinned/SkGlassButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class InactiveWindowClick : public ::testing::Test {
protected:
    // Two fresh windows; the first one's focus in an edit, as the user left it.
    void Open()
    {
        ui::Application().Initialize();
        test::InstallScriptedDialogs().ModalWindows = true;
        for (auto* f : {&window, &other}) {
            *f = std::make_unique<ui::TForm>();
            (*f)->SetClientSize(300, 200);
            (*f)->Show();
        }
        edit = new ui::TEdit(window.get());
        edit->SetParent(window.get());
        edit->SetBounds(10, 10, 100, 22);
        edit->OnExit = [this](ui::TObject*) { log.push_back("edit exit"); };
        QApplication::setActiveWindow(window->Widget()->window());
        test::Focus(edit);
    }

    template <class T>
    T* Place()
    {
        auto* c = new T(window.get());
        c->SetParent(window.get());
        c->SetBounds(20, 60, 120, 24);
        c->OnEnter = [this](ui::TObject*) { log.push_back("enter"); };
        c->OnClick = [this](ui::TObject*) { log.push_back("click"); };
        return c;
    }

    std::unique_ptr<ui::TForm> window, other;
    ui::TEdit* edit = nullptr;
    Log log;
};

TEST_F(InactiveWindowClick, OneClickOnAButtonActs)
{
    struct Placed {
        ui::TWinControl* control;
        ui::TControl* clicked;
    };
    const struct {
        const char* control;
        std::function<Placed()> place;
    } controls[] = {
        {"framed radio button", [this] { return Placed{Place<TFrRadioButton>(), nullptr}; }},
        {"framed button", [this] { return Placed{Place<TFrButton>(), nullptr}; }},
        {"bitmap button", [this] { return Placed{Place<TFrBmpButton>(), nullptr}; }},
        {"glass button", [this] { return Placed{Place<TSkGlassButton>(), nullptr}; }},
        {"framed spin buttons",
         [this] {
             auto* spin = Place<TFrSpinButtons>();
             spin->SetTabStop(true);
             spin->OnUpRightClick = [this](ui::TObject*) { log.push_back("click"); };
             return Placed{spin, spin->UpRightButton()};
         }},
    };
    const struct {
        const char* before;
        std::function<void()> leave;
    } situations[] = {
        {"another window active", [this] { QApplication::setActiveWindow(other->Widget()->window()); }},
        {"a modal box just closed", [] { ui::Dialogs().MessageBox("Confirm", "Saved"); }},
    };
    for (const auto& situation : situations) {
        for (const auto& c : controls) {
            SCOPED_TRACE(std::string(c.control) + ", " + situation.before);
            Open();
            const Placed placed = c.place();
            ui::TWinControl* button = placed.control;
            situation.leave();
            ASSERT_FALSE(window->Widget()->isActiveWindow());
            log.clear();

            test::Click(placed.clicked ? placed.clicked : button);
            EXPECT_EQ(log, (Log{"edit exit", "enter", "click"}));
            EXPECT_EQ(window->ActiveControl(), button);
            if (auto* radio = dynamic_cast<TFrRadioButton*>(button)) {
                EXPECT_TRUE(radio->Checked());
            }
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), window->Widget()->window()) << "the window was asked for";
            EXPECT_EQ(log, (Log{"edit exit", "enter", "click"})) << "the activation runs them no second time";
        }
    }
}

// An edit takes the focus from Qt before its press arrives, unseen while its window is not active:
// the exit of the edit the user left and the enter of the pressed one still run at the press, once.
TEST_F(InactiveWindowClick, AClickOnAnotherEditRunsTheExitAndEnterOfTheMove)
{
    Open();
    auto* pressed = Place<ui::TEdit>();
    QApplication::setActiveWindow(other->Widget()->window());
    log.clear();

    test::Click(pressed);
    EXPECT_EQ(log, (Log{"edit exit", "enter", "click"}));
    QApplication::setActiveWindow(window->Widget()->window());
    EXPECT_TRUE(pressed->Focused());
    EXPECT_EQ(log, (Log{"edit exit", "enter", "click"}));
}

} // namespace
