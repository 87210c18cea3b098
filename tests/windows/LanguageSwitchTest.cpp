// The language switch over the ten windows with all their handlers, linked to the processor
// simulator (so the refresh has put its values in the value controls' Hint): every text restored
// by a switch and a switch back, which controls swap, the menu marks, the layout, and messages in
// the new language.
#include "tests/support/QtBoxes.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Menus.h"
#include "windows/Form1.h"
#include "windows/Form12.h"
#include "windows/Form4.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<test::DialogCall>;
using test::DialogKind;

// Switches the language, directly or through the menu, and compares what the windows then show. A
// switch exchanges a control's Caption with its Hint, which keeps the text of the other language,
// so a snapshot records both; Changed lists the keys that differ between two snapshots, and a
// switch there and back must leave none. Each test starts from a newly linked editor and sets the
// language it needs itself.
constexpr int English = 0, Chinese = 1;
const char* const AllWindows[] = {"Form1", "Form4", "Form6", "Form7", "Form2",
                                  "Form8", "Form11", "Form12", "Form14", "Form9"};
// The windows a real switch hides; tests show them first and use their visibility to tell a switch
// from a choice that did nothing.
const char* const Editors[] = {"Form8", "Form2", "Form6", "Form7", "Form11"};

// Caption and Hint (or the items of a list) of every component and menu item, by window and
// name, and each window's own caption.
using Snapshot = std::map<std::string, std::pair<std::string, std::string>>;

// Walks the components by index and leaves out those that are neither menu items nor controls. A
// window's own entry has its bare name as the key; the index in the other keys keeps components
// with the same name, or none, from overwriting each other.
Snapshot Take()
{
    Snapshot texts;
    for (const char* name : AllWindows) {
        ui::TForm* form = WindowNamed(name);
        texts[name] = {form->Caption(), form->Hint()};
        for (int i = 0; i < form->ComponentCount(); ++i) {
            ui::TComponent* c = form->Components(i);
            const std::string key = std::string(name) + "." + std::to_string(i) + "." + c->Name();
            if (auto* item = dynamic_cast<ui::TMenuItem*>(c))
                texts[key] = {item->Caption(), item->Hint()};
            else if (auto* control = dynamic_cast<ui::TControl*>(c))
                texts[key] = {control->Caption(), control->Hint()};
            // Not an else branch: a combo box is a control too, so it gets one entry for its
            // caption and a second for its items, with the Hint's place left empty.
            if (auto* box = dynamic_cast<ui::TComboBox*>(c))
                texts[key + ".Items"] = {box->Items().Text(), ""};
        }
    }
    return texts;
}

// The keys whose texts differ.
std::vector<std::string> Changed(const Snapshot& a, const Snapshot& b)
{
    std::vector<std::string> keys;
    // The lookup throws when a key is absent, so both snapshots must come from the same set of
    // components; keys found only in the second go unnoticed.
    for (const auto& [key, texts] : a)
        if (b.at(key) != texts)
            keys.push_back(key);
    return keys;
}

// Links before each test; when the link fails, the fatal assertion in SetUp keeps the test body
// from running.
class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.LinkUsb()); }

    TForm1& Main() { return app.Main(); }
    SimEditor app;
};

TEST_F(LanguageSwitch, ASwitchAndASwitchBackRestoreEveryTextFromEitherLanguage)
{
    for (int start : {English, Chinese}) {
        SCOPED_TRACE(start);
        Main().SetLanguage(start);
        const Snapshot before = Take();
        Main().SetLanguage(1 - start);
        const Snapshot switched = Take();
        // Without this floor a switch that changed nothing would pass the round trip below.
        EXPECT_GT(Changed(before, switched).size(), 150u);
        for (const char* window : AllWindows) {
            // The main window is left out because its caption begins with text that differs by
            // language.
            if (std::string(window) != "Form1") {
                EXPECT_EQ(switched.at(window), before.at(window)) << window << "'s caption";
            }
        }
        Main().SetLanguage(start);
        EXPECT_EQ(Changed(before, Take()), std::vector<std::string>{});
    }
}

TEST_F(LanguageSwitch, ChoosingTheLanguageShownDoesNothing)
{
    for (int lang : {English, Chinese}) {
        Main().SetLanguage(lang);
        // A real switch would hide the editors, so finding them still visible afterwards proves
        // that the choice was passed over.
        for (const char* editor : Editors)
            WindowNamed(editor)->Show();
        const Snapshot before = Take();
        test::Choose(lang == Chinese ? Main().Chinese1 : Main().English1);
        for (const char* editor : Editors)
            EXPECT_TRUE(WindowNamed(editor)->Visible()) << editor;
        EXPECT_EQ(Changed(before, Take()), std::vector<std::string>{});
    }
}

TEST_F(LanguageSwitch, TheMenuItemsSwitchHideTheEditorsAndRenameTheConfiguration)
{
    // Chinese has to come first: choosing the language already shown hides nothing, so this order
    // relies on the editor starting in English.
    for (int lang : {Chinese, English}) {
        SCOPED_TRACE(lang);
        for (const char* editor : Editors)
            WindowNamed(editor)->Show();
        test::Choose(lang == Chinese ? Main().Chinese1 : Main().English1);
        EXPECT_EQ(Texts().Language, lang);
        for (const char* editor : Editors)
            EXPECT_FALSE(WindowNamed(editor)->Visible()) << editor;
        // A result of 0 means the caption begins with this text; what follows it is left open.
        EXPECT_EQ(Main().Caption().find(lang == Chinese ? "DSP 4进8出   Preset:" : "DSP 4 In 8 Out   Preset:"),
                  0u)
            << Main().Caption();
        EXPECT_EQ(Main().Chinese1->HasBitmap(), lang == Chinese);
        EXPECT_EQ(Main().English1->HasBitmap(), lang == English);
    }
}

// Per window, controls that swap and controls that keep their text, by class and Hint.
struct ControlCase {
    const char* window;
    const char* name;
    std::string chinese, english;  // equal where the control keeps its caption
};

TEST_F(LanguageSwitch, EachWindowSwapsItsClassesWhoseHintHoldsTheOtherText)
{
    // After the link the EQ PASS button's Hint holds its value ("0" or "1"): one character, so it
    // keeps its Chinese caption.
    const ControlCase cases[] = {
        {"Form8", "ChoiceLabel", "通道选择：", "Choice："},
        {"Form8", "FrBmpButton1", "EQ 复位", "EQ Reset"},
        {"Form8", "ChnModeBtn1", "直通", "直通"},
        {"Form8", "ChnEQAllPassBtn", "EQ PASS", "EQ PASS"},
        {"Form2", "EQVisibleLabel", "显示通道", "Visible Channel:"},
        {"Form2", "Chn1LimitSW", "输出 1", "Output 1"},
        {"Form6", "Label7", "温度：", "Temperature\n："},
        {"Form6", "RadioButton2", "华氏", "Fahrenheit"},
        {"Form11", "Mus1PhaseBtn", " 相位", "Phase"},
        {"Form7", "Label1", "输出(dBu)", "Output(dBu)"},
        {"Form7", "FrRadioButton1", "输出 1", "Out 1"},
        {"Form14", "FrRadioButton6", "从设备调用一组数据", "Recall Preset from Device"},
        {"Form14", "Label2", "预设名称：", "Preset Name"},
        {"Form14", "ProceedBtn", "下一步", "Proceed"},
        {"Form12", "SkGroupBox1", "系统密码修改", "System Password Modify"},
        {"Form12", "SysShowBox", "显示", "show"},
        {"Form12", "LoginBtn", "确定", "Login"},
        {"Form12", "RestoreLabel", "恢复出厂设置?", "Restore the factory parameter?"},
        {"Form4", "Label1", "请稍等,可能需要几秒钟才能完成操作！",
         "Please wait a moment, also need a few seconds to complete\n"},
        {"Form1", "IdCaptionLabel", "设备号：", "Device No.:"},
        {"Form1", "FrLabel5", "输出音色调节：", "Output Tone ："},
    };
    // The third pass shows that the exchange still works after a round trip. Controls whose two
    // texts are equal in the table must stay unchanged throughout.
    for (int lang : {Chinese, English, Chinese}) {
        Main().SetLanguage(lang);
        for (const ControlCase& c : cases) {
            ui::TControl* control = SimEditor::Find(c.window, c.name);
            ASSERT_NE(control, nullptr) << c.window << "." << c.name;
            EXPECT_EQ(control->Caption(), lang == Chinese ? c.chinese : c.english) << c.window << "." << c.name;
        }
        EXPECT_EQ(Main().N3->Caption(), lang == Chinese ? "密码" : "Password");
        EXPECT_EQ(Main().N10->Caption(), lang == Chinese ? "调用/保存设备预设" : "Recall/Save Device Preset");
        // List items take no part in the exchange: these two read the same in either language.
        EXPECT_EQ(Main().SysIdBox->Items()[0], "ID: 01");
        EXPECT_EQ(Main().SysFilterBox->Items()[1], "明亮模式");
        EXPECT_EQ(AppWindows().Form7->TitleCaptionText->Caption(), lang == Chinese ? "输出 8" : "Out 8");
    }
}

TEST_F(LanguageSwitch, ALabelWithAnEmptyHintAndAButtonWithAOneCharacterHintKeepTheirCaptions)
{
    auto* label = SimEditor::Find("Form14", "Label1");
    auto* button = SimEditor::Find("Form12", "ModifyBtn");
    // Overwrites the Hints before the switch: empty for the label, one character for the button,
    // the two cases in which no exchange may happen.
    label->SetHint("");
    button->SetHint("x");
    // The status window's notice swaps whatever its Hint.
    ui::TControl* notice = AppWindows().Form4->Label1;
    notice->SetHint("");
    const std::string labelText = label->Caption(), buttonText = button->Caption(), noticeText = notice->Caption();
    Main().SetLanguage(Chinese);
    EXPECT_EQ(label->Caption(), labelText);
    EXPECT_EQ(button->Caption(), buttonText);
    // The exchange is literal: the empty Hint becomes the caption and the old caption moves to the
    // Hint.
    EXPECT_EQ(notice->Caption(), "");
    EXPECT_EQ(notice->Hint(), noticeText);
}

TEST_F(LanguageSwitch, MessagesShownAfterASwitchAreInTheNewLanguage)
{
    for (int lang : {Chinese, English}) {
        SCOPED_TRACE(lang);
        Main().SetLanguage(lang);
        // Drops the calls of the pass before, so the list compared below holds just those of this
        // language.
        app.Dialogs.ClearCalls();

        TForm12& security = *AppWindows().Form12;
        security.Show();
        QApplication::setActiveWindow(security.Widget()->window());
        test::Type(security.PasswordLabel, Model().SysPassword);
        test::Click(security.LoginBtn);
        test::Type(security.SysPanelLabel1, Model().SysPassword);
        test::Type(security.NewSysPassLabel1, "111111");
        test::Type(security.NewSysPassLabel2, "222222");

        TForm8& eq = *AppWindows().Form8;
        eq.Show();
        test::Click(eq.FrBmpButton1);  // answered No

        // The lock is set in the model and in the box before the gain button is clicked, and
        // cleared in both afterwards so that the next pass starts unlocked.
        Model().DevParams[0][SysSecurityLock] = 1;
        security.SysLockBox->SetItemIndex(1);
        test::Click(SimEditor::Find("Form1", "GainBtn"));
        security.SysLockBox->SetItemIndex(0);
        Model().DevParams[0][SysSecurityLock] = 0;

        const bool zh = lang == Chinese;
        // Compared as a whole list, so an extra box, a missing one or another order fails too.
        EXPECT_EQ(app.Dialogs.Calls(),
                  (Calls{{DialogKind::MessageBox, "information", zh ? "输入密码错误!" : "Password Error!"},
                         {DialogKind::YesNo, "Confirm", zh ? "重置所有EQ参数?" : "Reset all EQ parameters?"},
                         {DialogKind::MessageBox, "information", zh ? "系统安全锁已打开" : "System Security is Locked!"}}));
        for (TFrEdit* e : {security.SysPanelLabel1, security.NewSysPassLabel1, security.NewSysPassLabel2})
            e->SetText("");
    }
}

// Qt's own captions (here a question's buttons) follow the language menu; the question's text is
// the program's own and stays as given.
TEST_F(LanguageSwitch, QtsButtonsFollowTheLanguageMenu)
{
    // Each question is asked right after its switch, since its buttons are to be read in the
    // language in force at that moment; the two results are compared at the end.
    test::Choose(Main().Chinese1);
    const test::ShownQuestion chinese = test::AskWithQtBox("Confirm", "重置所有EQ参数?");
    test::Choose(Main().English1);
    const test::ShownQuestion english = test::AskWithQtBox("Confirm", "Reset all EQ parameters?");
    EXPECT_EQ(chinese.text, "重置所有EQ参数?");
    EXPECT_EQ(english.text, "Reset all EQ parameters?");
    test::ExpectQtButtons(chinese, english);
}

} // namespace
