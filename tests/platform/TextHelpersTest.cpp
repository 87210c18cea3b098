/*
 * Checks the helpers that filter and split text and that choose between English and Chinese for
 * messages and controls. Language 1 selects the Chinese text; the other values tried, 0 and 2,
 * select the English one. The string tests need no setup, the message test reads back what
 * scripted dialogs recorded, and the control tests use a fixture that initialises the application
 * first.
 */
#include "model/TextHelpers.h"

#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Strings.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextHelpers, LanguageStartsChineseAndResets)
{
    // The language is shared by the whole program, so the test resets it first and does not rely
    // on what ran before. Setting it to 0 afterwards proves that the second reset really restores
    // 1.
    ResetTextState();
    EXPECT_EQ(Texts().Language, 1);
    Texts().Language = 0;
    ResetTextState();
    EXPECT_EQ(Texts().Language, 1);
}

TEST(TextHelpers, KeepNumericKeepsSignPointAndDigitsInOrder)
{
    struct Case {
        const char* text;
        const char* kept;
    };
    // Characters are filtered, not parsed as a number: both points of "1.2.3" stay, a minus is
    // kept but a plus is dropped, and text without digits gives an empty result.
    for (const Case& c : {Case{"Atk x 4", "4"}, Case{"-24.0dB", "-24.0"}, Case{"Off", ""},
                          Case{"", ""}, Case{"1.2.3", "1.2.3"}, Case{"20.0C", "20.0"},
                          Case{"延时 3.5 ms", "3.5"}, Case{"+5", "5"}})
        EXPECT_EQ(KeepNumeric(c.text), c.kept) << c.text;
}

TEST(TextHelpers, SplitTextGivesOnePieceMoreThanDelimiters)
{
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // Neighbouring delimiters are not merged, so the two spaces in "a  b" enclose an empty piece.
    // Empty text has no delimiter and still gives one piece, itself empty.
    for (const Case& c : {Case{"DSP 26889", {"DSP", "26889"}}, Case{"a  b", {"a", "", "b"}},
                          Case{"word", {"word"}}, Case{"", {""}}, Case{"a ", {"a", ""}},
                          Case{" a", {"", "a"}}})
        EXPECT_EQ(SplitText(c.text, ' ')->ToVector(), c.pieces) << '"' << c.text << '"';
    EXPECT_EQ(SplitText("1,2", ',')->ToVector(), (std::vector<std::string>{"1", "2"}));
}

TEST(TextHelpers, ShowBilingualMessagePicksByLanguageAsPlainMessage)
{
    auto& dialogs = test::InstallScriptedDialogs();
    ShowBilingualMessage("文件不存在", "File not find!", 1);
    ShowBilingualMessage("文件不存在", "File not find!", 0);
    ShowBilingualMessage("文件不存在", "File not find!", 2);
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"文件不存在", "File not find!", "File not find!"}));
    for (const auto& call : dialogs.Calls())
        EXPECT_EQ(call.kind, test::DialogKind::Message);
}

class ControlTextHelpers : public ::testing::Test {
protected:
    void SetUp() override { ui::Application().Initialize(); }
};

TEST_F(ControlTextHelpers, SetBilingualTextOnLabelsStaticTextsAndMenuItems)
{
    ui::TLabel label;
    ui::TStaticText linkLabel;
    ui::TMenuItem item;
    // The language that is not shown goes into Hint, so caption and hint trade places when the
    // language changes.
    SetBilingualText(&linkLabel, 1, "OffLine", "离线模式");
    EXPECT_EQ(linkLabel.Caption(), "离线模式");
    EXPECT_EQ(linkLabel.Hint(), "OffLine");
    SetBilingualText(&linkLabel, 0, "OffLine", "离线模式");
    EXPECT_EQ(linkLabel.Caption(), "OffLine");
    EXPECT_EQ(linkLabel.Hint(), "离线模式");
    SetBilingualText(&label, 1, "Gain", "增益");
    EXPECT_EQ(label.Caption(), "增益");
    EXPECT_EQ(label.Hint(), "Gain");
    SetBilingualText(&item, 2, "Exit", "退出");
    EXPECT_EQ(item.Caption(), "Exit");
    EXPECT_EQ(item.Hint(), "退出");
}

TEST_F(ControlTextHelpers, SetBilingualTextLeavesOtherControlsAlone)
{
    ui::TEdit edit;
    edit.SetText("12.0");
    edit.SetHint("3");  // a value edit keeps its value kind in Hint
    SetBilingualText(&edit, 1, "Gain", "增益");
    EXPECT_EQ(edit.Text(), "12.0");
    EXPECT_EQ(edit.Hint(), "3");
    // A null control is accepted and passed over.
    SetBilingualText(nullptr, 1, "a", "b");
}

TEST_F(ControlTextHelpers, SetEditCenteredCentresEditsOnly)
{
    ui::TEdit edit;
    ui::TLabel label;
    SetEditCentered(&edit);
    // The label goes through the same call and must keep its left alignment.
    SetEditCentered(&label);
    SetEditCentered(nullptr);
    EXPECT_EQ(edit.Alignment(), ui::taCenter);
    EXPECT_EQ(label.Alignment(), ui::taLeftJustify);
}

} // namespace
