// The whole program over a pty against the processor simulator: a password changed in the
// security window, a preset saved and recalled in the presets window, and a factory restore.
#include "tests/support/LinkFixture.h"
#include "tests/support/LiveEditor.h"
#include "tests/support/PtyPair.h"
#include "tests/support/UserInput.h"

#include "controls/skinned/SkTrackBar.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Input A's gain changed in the program and the processor, its fader showing it.
void ChangeGainA(int value)
{
    AppWindows().Form11->Mus1InGainBar->SetPosition(value);
    ModelHook().ParamChanged(MakeParamCode(1, InGain), value);
}

void Activate(ui::TForm& window)
{
    window.Show();
    QApplication::setActiveWindow(window.Widget()->window());
}

TEST(EndToEndSecurityPresets, PasswordPresetsAndFactoryRestoreReachTheProcessorAndComeBack)
{
    LiveEditor live;
    ProcessorSim sim;
    sim.Params[1][InGain] = 300;  // not the factory value
    sim.WaitedRequestMs = 0;      // its own clock does not follow the program's virtual one
    PtyPair pty;
    ListPorts(live.Form, {pty.SlavePath()});
    live.ServeSerial(sim, pty.Master());
    ASSERT_TRUE(live.RunUntil([&live] { return live.Linked(); }, 30000));
    const auto linkedAgain = [&live] { return live.Linked(); };

    // The password: changed in the window, confirmed by the processor.
    TForm12& security = *AppWindows().Form12;
    Activate(security);
    test::Type(security.PasswordLabel, Model().SysPassword);
    test::Click(security.LoginBtn);
    test::Type(security.SysPanelLabel1, Model().SysPassword);
    test::Type(security.NewSysPassLabel1, "024680");
    test::Type(security.NewSysPassLabel2, "024680");
    test::Click(security.ModifyBtn);
    EXPECT_TRUE(live.RunUntil([] { return Model().SysPassword == "024680"; }, 2000));
    EXPECT_EQ(sim.Password, 24680u);

    // A preset saved under a name, the gain changed, then the preset recalled.
    TSkTrackBar* gainA = AppWindows().Form11->Mus1InGainBar;
    const int savedGain = gainA->Position();
    ASSERT_EQ(savedGain, 300);
    TForm14& presets = *AppWindows().Form14;
    Activate(presets);
    auto* list = static_cast<QComboBox*>(presets.PresetModeBox->Widget());
    list->setCurrentIndex(2);
    emit list->activated(2);
    test::Click(presets.FrRadioButton5, 8, 10);
    presets.PresetModeEdit->SetText("");
    test::Type(presets.PresetModeEdit, "Live");
    live.Dialogs.QueueYes();
    test::Click(presets.ProceedBtn);
    ASSERT_TRUE(live.RunUntil(linkedAgain, 10000));
    EXPECT_EQ(sim.Names[2], "Live            ");
    EXPECT_EQ(sim.Presets[2][1][InGain], savedGain);

    ChangeGainA(400);
    ASSERT_TRUE(live.RunUntil([&sim] { return sim.Params[1][InGain] == 400; }, 2000));
    test::Click(presets.FrRadioButton6, 8, 10);
    list->setCurrentIndex(2);
    emit list->activated(2);
    live.Dialogs.QueueYes();
    test::Click(presets.ProceedBtn);
    live.Run(100);
    ASSERT_TRUE(live.RunUntil(linkedAgain, 30000));
    EXPECT_EQ(gainA->Position(), savedGain);

    // The factory restore, revealed by the hot key.
    ChangeGainA(400);
    ASSERT_TRUE(live.RunUntil([&sim] { return sim.Params[1][InGain] == 400; }, 2000));
    security.RestoreLabel->SetVisible(true);
    security.FrButton4->SetVisible(true);
    Activate(security);
    live.Dialogs.QueueYes();
    test::Click(security.FrButton4);
    live.Run(100);
    ASSERT_TRUE(live.RunUntil(linkedAgain, 30000));
    EXPECT_EQ(gainA->Position(), ProcessorSim::FactoryParams()[1][InGain]);
}

// Before a login the Modify button is greyed: a click on it asks nothing, sends nothing and leaves
// the entries as they are.
TEST(EndToEndSecurityPresets, TheGreyedModifyButtonDoesNothing)
{
    LiveEditor live;
    ProcessorSim sim;
    sim.WaitedRequestMs = 0;
    PtyPair pty;
    ListPorts(live.Form, {pty.SlavePath()});
    live.ServeSerial(sim, pty.Master());
    ASSERT_TRUE(live.RunUntil([&live] { return live.Linked(); }, 30000));

    TForm12& security = *AppWindows().Form12;
    Activate(security);
    ASSERT_FALSE(security.ModifyBtn->Enabled());
    const std::string password = Model().SysPassword;
    const uint32_t held = sim.Password;
    security.SysPanelLabel1->SetText(password);
    security.NewSysPassLabel1->SetText("024680");
    security.NewSysPassLabel2->SetText("024680");
    live.Dialogs.ClearCalls();
    test::Click(security.ModifyBtn);
    live.Run(500);
    EXPECT_EQ(live.Dialogs.Calls(), std::vector<test::DialogCall>{});
    EXPECT_EQ(security.SysPanelLabel1->Text(), password);
    EXPECT_EQ(security.NewSysPassLabel1->Text(), "024680");
    EXPECT_EQ(Model().SysPassword, password);
    EXPECT_EQ(sim.Password, held);
}

} // namespace
