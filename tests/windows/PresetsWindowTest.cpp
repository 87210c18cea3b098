// The device presets window as a user works it, against the processor simulator in virtual time:
// the chosen preset's name, the name filter, recall and save, and a store right after changes.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"
#include "tests/windows/MenuWindow.h"

#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form14.h"
#include "windows/Form4.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<test::DialogCall>;
using test::DialogKind;

// The parameter codes a save and a recall write. The value sent with either one is the preset's
// list index counted from 0, so entry "3-abc" goes out as value 2.
constexpr int StoreCode = SysPresetNumber;  // 13
constexpr int LoadCode = SysLoadPreset;     // 14

// Each test gets a fresh SimEditor and drives Form14 through it. Tests that open offline pass
// false to Open and fill or read local state only; the linked ones compare what the simulator
// received and holds.
class PresetsWindow : public ::testing::Test {
protected:
    // Linked (or offline), the window opened through its menu item.
    void Open(bool link = true) { ASSERT_TRUE(OpenThroughMenu(app, app.Main().N10, w, link)); }

    // Chooses a preset from the list as the user does.
    void ChoosePreset(int index)
    {
        // QComboBox emits activated only for a choice the user makes, not for setCurrentIndex, so
        // the signal is sent by hand after the index is set. The window's reaction to a choice
        // would otherwise not be run as a user runs it.
        auto* list = static_cast<QComboBox*>(w.PresetModeBox->Widget());
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    void TypeName(const std::string& name)
    {
        // Choosing a preset has put its old name in the edit, and typed characters join what is
        // there. Emptying it first makes the result the typed name alone and leaves the full
        // length free.
        w.PresetModeEdit->SetText("");
        test::Type(w.PresetModeEdit, name);
    }

    std::vector<std::string> Items(ui::TComboBox* box) const
    {
        std::vector<std::string> items;
        for (int i = 0; i < box->Items().Count(); ++i)
            items.push_back(box->Items()[i]);
        return items;
    }

    // Members are built in the order they are declared: app has to come first, because w is bound
    // straight away by dereferencing the Form14 pointer.
    SimEditor app;
    TForm14& w = *AppWindows().Form14;
};

TEST_F(PresetsWindow, ChoosingAPresetShowsItsNameWithoutTheNumber)
{
    Open(false);
    std::vector<std::string> entries;
    // The entries run from "1-abc" over "2-p" and "9-x" to "10-xyz". The last has a prefix of
    // three characters instead of two, so cutting a fixed two would leave "-xyz".
    for (int n = 1; n <= 10; ++n)
        entries.push_back(std::to_string(n) + "-" + (n == 1 ? "abc" : n == 9 ? "x" : n == 10 ? "xyz" : "p"));
    w.ShowPresetLists(entries, 0, "abc");
    EXPECT_EQ(w.PresetModeBox->ItemIndex(), -1) << "the refill chooses nothing";
    // The order goes from one-digit numbers to the two-digit one and back to entry 2, so a prefix
    // length kept from the choice before would show up.
    const struct {
        int index;
        std::string name;
    } cases[] = {{0, "abc"}, {8, "x"}, {9, "xyz"}, {1, "p"}};
    for (const auto& c : cases) {
        ChoosePreset(c.index);
        EXPECT_EQ(w.PresetModeEdit->Text(), c.name) << "item " << c.index;
    }
}

TEST_F(PresetsWindow, NamesKeepCharactersBelow160TypedOrPasted)
{
    Open(false);
    TypeName("a\u00e9b\u20acc~d");
    EXPECT_EQ(w.PresetModeEdit->Text(), "abc~d");
    // The caret goes to the end so that the paste is appended. Of the pasted text U+00A2 is 162
    // and U+00A0 is exactly 160, the first value refused, which leaves "xyz".
    test::Key(w.PresetModeEdit, Qt::Key_End);
    QApplication::clipboard()->setText("x\u00a2y\u00a0z");
    test::Key(w.PresetModeEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.PresetModeEdit->Text(), "abc~dxyz");
    TypeName("0123456789abcdefg");
    EXPECT_EQ(w.PresetModeEdit->Text(), "0123456789abcdef") << "a 17th character cannot be typed";
    // A name the processor holds is shown as its bytes are, whatever they are.
    std::vector<std::string> entries(10, "1-");
    // The third argument is the name put in the edit. Bytes 0xB0 and 0xA1 come out as the
    // characters of the same numbers, both above the limit for typing, so the filter must not be
    // applied to names set this way.
    w.ShowPresetLists(entries, 0, "\xb0\xa1z");
    EXPECT_EQ(w.PresetModeEdit->Text(), "\u00b0\u00a1z");
}

// Qt's line-editing keys (Ctrl+K, Ctrl+D, Ctrl+U, the word deletes) change no preset name.
TEST_F(PresetsWindow, QtsLineEditingKeysLeaveTheNameAlone)
{
    Open();
    ChoosePreset(0);
    const std::string name = w.PresetModeEdit->Text();
    // With an empty name the comparison at the end would hold even if the keys deleted everything.
    ASSERT_FALSE(name.empty());
    const size_t mark = app.Mark();
    // The click gives the edit the focus, since the keys that follow are sent to the window. Home
    // then puts the caret before the text, so that the keys deleting to the right have something
    // to delete. "\x15" is the control character that Ctrl+U produces.
    test::Click(w.PresetModeEdit);
    test::WindowKey(&w, Qt::Key_Home);
    test::WindowKey(&w, Qt::Key_U, Qt::ControlModifier, "\x15");
    test::WindowLineEditingKeys(&w);
    EXPECT_EQ(w.PresetModeEdit->Text(), name);
    EXPECT_TRUE(app.Writes(mark).empty());
}

TEST_F(PresetsWindow, RecallAsksInEnglishAndBringsThePresetBack)
{
    // Preset 2 is a copy of the current parameters with only the gain of input 1 changed, so that
    // one value tells whether the recall took place. It is set before linking, and the check on
    // gainA makes sure 222 is not already shown.
    app.Sim.Presets[1] = app.Sim.Params;
    app.Sim.Presets[1][1][InGain] = 222;
    Open();
    TSkTrackBar* gainA = AppWindows().Form11->Mus1InGainBar;
    ASSERT_NE(gainA->Position(), 222);

    // Nothing chosen (the state after every refresh): nothing asked, nothing sent.
    ASSERT_EQ(w.PresetModeBox->ItemIndex(), -1);
    // This mark is kept until after the loop: the click with nothing chosen and both questions
    // answered No must together write nothing.
    size_t mark = app.Mark();
    test::Click(w.ProceedBtn);
    EXPECT_TRUE(app.Dialogs.Calls().empty());

    // The question is the same English text in both languages. Language 0 comes last because the
    // caption checked after the Yes is the English one.
    for (int language : {1, 0}) {
        app.Main().SetLanguage(language);
        ChoosePreset(1);
        app.Dialogs.ClearCalls();
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is handled.
        app.Dialogs.QueueNo();
        test::Click(w.ProceedBtn);
        app.Advance(100);
        EXPECT_EQ(app.Dialogs.Calls(), Calls(1, {DialogKind::YesNo, "information",
                                                 "Loading equipment model: " + w.PresetModeBox->Text() + "?"}));
        EXPECT_EQ(w.PresetModeBox->Text().substr(0, 2), "2-");
    }
    EXPECT_TRUE(app.Writes(mark).empty());

    app.Dialogs.QueueYes();
    mark = app.Mark();
    test::Click(w.ProceedBtn);
    // No time has been advanced since the click, so the load command goes out at once. Its value 1
    // is the index of the entry numbered 2.
    EXPECT_EQ(app.Writes(mark), (std::vector<SimWrite>{{LoadCode, 1}}));
    EXPECT_EQ(app.Main().LinkLabel->Caption(), "Load Waiting...");
    EXPECT_TRUE(AppWindows().Form4->Visible());
    // The recall takes the link back from lsLinked to lsPresent. The slider is read only after
    // lsLinked has returned, when the recalled values are shown.
    EXPECT_EQ(Link().LinkState, lsPresent);
    ASSERT_TRUE(app.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
    EXPECT_EQ(gainA->Position(), 222);
}

TEST_F(PresetsWindow, SaveStoresTheNameAndThePresetAndRefillsTheLists)
{
    Open();
    // Index 2 gives the number 3 and index 9 the number 10, so the question is checked with one
    // and with two digits, and in both languages.
    const struct {
        int language;
        std::string name;
        int preset;
        std::string question, saving, done;
    } cases[] = {{0, "abc", 2, "Save the current state as model: 3-abc?", "Saving...", "Save Successfully!"},
                 {1, "Front", 9, "保存当前模式为 10-Front?", "保存中...", "保存成功!"}};
    test::Click(w.FrRadioButton5, 8, 10);  // on its circle
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.Main().SetLanguage(c.language);
        // The preset is chosen before the name is typed, since the choice writes the preset's
        // present name into the edit.
        ChoosePreset(c.preset);
        TypeName(c.name);
        app.Dialogs.ClearCalls();
        app.Dialogs.QueueYes();
        const size_t mark = app.Mark();
        test::Click(w.ProceedBtn);
        EXPECT_EQ(Model().PresetNames[size_t(c.preset)], c.name);
        const std::vector<SimRequest> requests = app.Requests(mark);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Command, CmdWrite);
        EXPECT_EQ(requests[0].SubAddress, StoreCode);
        EXPECT_EQ(requests[0].Value, c.preset);
        const std::vector<uint8_t>& f = requests[0].Frame;
        // Bytes 8 to 23 of the frame hold the name, filled up with spaces to 16 characters: "abc"
        // is sent as those three letters and 13 spaces.
        EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 24), (c.name + std::string(16, ' ')).substr(0, 16));
        EXPECT_EQ(app.Main().LinkLabel->Caption(), c.saving);
        EXPECT_EQ(Link().LinkState, lsPresent);

        ASSERT_TRUE(app.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
        EXPECT_EQ(app.Dialogs.Calls(), (Calls{{DialogKind::YesNo, "information", c.question},
                                             {DialogKind::MessageBox, c.language == 1 ? "提示" : "Confirm", c.done}}));
        EXPECT_EQ(app.Sim.Names[size_t(c.preset)], (c.name + std::string(16, ' ')).substr(0, 16));
        const std::string entry = std::to_string(c.preset + 1) + "-" + c.name;
        EXPECT_EQ(Items(w.PresetModeBox).at(size_t(c.preset)), entry);
        // The second list shows the same entries and must be refilled too, here with the number
        // counted from 1, such as "10-Front" for index 9.
        EXPECT_EQ(Items(w.CurModeCombobox).at(size_t(c.preset)), entry);
    }
}

// The "Save Successfully!" box leaves no window active when it closes (the display server gives
// the activation back in its own time): one click on "Recall Preset from Device" still chooses it,
// and Proceed recalls the preset instead of storing over it.
TEST_F(PresetsWindow, ARecallRightAfterASaveRecallsAndStoresNothing)
{
    Open();
    app.Dialogs.ModalWindows = true;
    test::Click(w.FrRadioButton5, 8, 10);  // on its circle
    ChoosePreset(2);
    TypeName("abc");
    app.Dialogs.QueueYes();
    test::Click(w.ProceedBtn);
    ASSERT_TRUE(app.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));
    ASSERT_EQ(app.Dialogs.Texts().back(), "Save Successfully!");
    // The condition this test is about: without it the next click would go to a window that is
    // already active and would prove nothing.
    ASSERT_FALSE(w.Widget()->isActiveWindow());

    test::Click(w.FrRadioButton6, 8, 10);
    EXPECT_TRUE(w.FrRadioButton6->Checked());
    EXPECT_FALSE(w.FrRadioButton5->Checked());
    ChoosePreset(2);  // the lists refilled after the save chose none
    app.Dialogs.ClearCalls();
    app.Dialogs.QueueYes();
    const size_t mark = app.Mark();
    test::Click(w.ProceedBtn);
    EXPECT_EQ(app.Dialogs.Calls(), Calls(1, {DialogKind::YesNo, "information", "Loading equipment model: 3-abc?"}));
    // The list is compared whole, so a store written before or after the load would fail here.
    EXPECT_EQ(app.Writes(mark), (std::vector<SimWrite>{{LoadCode, 2}}));
}

TEST_F(PresetsWindow, SaveOfflineKeepsTheNameAndNumberOnly)
{
    Open(false);
    test::Click(w.FrRadioButton5, 8, 10);  // on its circle
    // Kept to show that an offline save leaves the caption as it was, with no "Saving..." text.
    const std::string label = app.Main().LinkLabel->Caption();
    ChoosePreset(4);
    TypeName("Hall");
    app.Dialogs.QueueYes();
    test::Click(w.ProceedBtn);
    EXPECT_EQ(Model().PresetNames[4], "Hall");
    // The number is kept counted from 0, so the fifth entry is stored as 4.
    EXPECT_EQ(Model().DevParams[0][SysPresetNumber], 4);
    EXPECT_TRUE(app.Sim.Received.empty());
    EXPECT_EQ(app.Main().LinkLabel->Caption(), label);
    EXPECT_EQ(Link().LinkState, lsOffline);

    // No: nothing kept.
    TypeName("Club");
    app.Dialogs.QueueNo();
    test::Click(w.ProceedBtn);
    EXPECT_EQ(Model().PresetNames[4], "Hall");
}

TEST_F(PresetsWindow, CancelAndTheCloseBoxHideTheWindow)
{
    Open(false);
    test::Click(w.FrBmpButton2);
    EXPECT_FALSE(w.Visible());
    // Shown again so that Close starts from a visible window; after the Cancel button the last
    // check would hold without it.
    w.Show();
    w.Close();
    EXPECT_FALSE(w.Visible());
}

// A store right after changes: the changes still queued go out first, one at a time, and the
// stored preset holds them.
TEST_F(PresetsWindow, AStoreRightAfterChangesSendsThemFirst)
{
    Open();
    test::Click(w.FrRadioButton5, 8, 10);  // on its circle
    ChoosePreset(2);
    TypeName("abc");
    const int codes[3] = {MakeParamCode(1, InGain), MakeParamCode(2, InGain), MakeParamCode(3, InGain)};
    const size_t mark = app.Mark();
    // The three changes come with no time advanced between them, so some are still queued when
    // Proceed is clicked.
    for (int k = 0; k < 3; ++k)
        ModelHook().ParamChanged(codes[k], 300 + k);
    app.Dialogs.QueueYes();
    test::Click(w.ProceedBtn);
    EXPECT_EQ(Link().LinkState, lsPresent);
    ASSERT_TRUE(app.AdvanceUntil([] { return Link().LinkState == lsLinked; }, 60000));

    std::vector<SimWrite> writes = app.Writes(mark);
    // Only neighbouring equal writes are merged, such as a last change sent twice. The order stays
    // as it was, so a store that went out before a change would still fail.
    writes.erase(std::unique(writes.begin(), writes.end()), writes.end());
    EXPECT_EQ(writes, (std::vector<SimWrite>{{codes[0], 300}, {codes[1], 301}, {codes[2], 302}, {StoreCode, 2}}));
    const std::vector<SimRequest> requests = app.Requests(mark);
    const std::vector<uint8_t>& store = requests.back().Frame;
    EXPECT_EQ(std::string(store.begin() + 8, store.begin() + 24), "abc" + std::string(13, ' '));
    // Rows 1 to 3 of the stored preset must hold 300, 301 and 302. A store that overtook the queue
    // would have kept an older gain in at least one of them.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(app.Sim.Presets[2][k + 1][InGain], 300 + k) << "input " << k + 1;
    EXPECT_EQ(app.Sim.Names[2], "abc" + std::string(13, ' '));
}

} // namespace
