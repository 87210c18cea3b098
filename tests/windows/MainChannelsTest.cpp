// The main window's strips and bottom row, used as a user uses them against the processor
// simulator: mutes, copy and paste of a channel, output names, the device number, the output tone,
// the hidden hot keys and the background's double click.
#include "tests/support/LinkFixture.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ParamImages.h"
#include "model/Refresh.h"
#include "windows/Form1.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/Form2.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Long enough for a burst of changes to go out one per acknowledgement.
constexpr int64_t DrainMs = 3000;

// A linked program whose processor has every channel unmuted.
void LinkUnmuted(SimEditor& app)
{
    // The mute is in slot 2 of an input's row (1 to 4) and in slot 6 of an output's (5 to 12),
    // whose slots 2 to 5 hold the routes. It is written to the simulator before the link is made,
    // so that the program links to a processor already in this state.
    for (int row = 1; row <= 12; ++row)
        app.Sim.Params[size_t(row)][row < 5 ? 2 : 6] = 0;
    ASSERT_TRUE(app.LinkUsb());
}

// --- mutes

struct MuteCase {
    // A pointer to member lets the table exist before any main window does; each test applies it
    // to its own window with app.Main().*button.
    TSkGlassButton* TForm1::*button;
    // Row times 256 plus slot: 258 is 1 * 256 + 2, the mute of input 1, and 3078 is 12 * 256 + 6,
    // the mute of output 8.
    int code;
};

// The order matters: entries 0 to 3 are the inputs and 4 to 11 the outputs, and the test of the
// mute-all items picks them by these indexes.
const MuteCase Mutes[] = {
    {&TForm1::Mus1MuteBtn, 258},     {&TForm1::Mus2MuteBtn, 514},     {&TForm1::Mus3MuteBtn, 770},
    {&TForm1::Mus4MuteBtn, 1026},    {&TForm1::Chn1OutMuteBtn, 1286}, {&TForm1::Chn2OutMuteBtn, 1542},
    {&TForm1::Chn3OutMuteBtn, 1798}, {&TForm1::Chn4OutMuteBtn, 2054}, {&TForm1::Chn5OutMuteBtn, 2310},
    {&TForm1::Chn6OutMuteBtn, 2566}, {&TForm1::Chn7OutMuteBtn, 2822}, {&TForm1::Chn8OutMuteBtn, 3078},
};

// Goes through every button with one linked program. Each round leaves its channel unmuted again,
// so the next button starts from the same state. The time advanced after each action lets all
// pending writes go out before they are compared.
TEST(MainMutes, AClickSendsTheMuteAndASecondTheUnmuteAPressDraggedOffSendsNothing)
{
    SimEditor app;
    LinkUnmuted(app);
    for (const MuteCase& c : Mutes) {
        TSkGlassButton* button = app.Main().*c.button;
        SCOPED_TRACE(button->Name());
        size_t mark = app.Mark();
        test::Click(button);
        app.Advance(DrainMs);
        EXPECT_EQ(app.Changes(mark), (std::vector<SimWrite>{{c.code, 1}}));
        EXPECT_TRUE(button->Down());
        mark = app.Mark();
        test::Click(button);
        app.Advance(DrainMs);
        EXPECT_EQ(app.Changes(mark), (std::vector<SimWrite>{{c.code, 0}}));
        EXPECT_FALSE(button->Down());
        mark = app.Mark();
        // Pressed inside, then moved and released 30 pixels past the right edge: this must not
        // count as a click, so the button stays up as the second click left it.
        test::Press(button, 5, 5);
        test::MoveTo(button, button->Width() + 30, 5);
        test::Release(button, button->Width() + 30, 5);
        app.Advance(DrainMs);
        EXPECT_TRUE(app.Writes(mark).empty());
        EXPECT_FALSE(button->Down());
    }
}

TEST(MainMutes, MuteAllAndUnmuteAllSendTheEightOutputsInOrderAndShowTheirButtons)
{
    SimEditor app;
    LinkUnmuted(app);
    // Muting comes first because the channels start unmuted; each pass then has all eight outputs
    // to change.
    for (const bool mute : {true, false}) {
        const size_t mark = app.Mark();
        app.Comm().ParamChanged(26, 1);  // a write in flight: the eight wait for its acknowledgement
        test::Choose(mute ? app.Main().N6 : app.Main().N7);
        app.Advance(DrainMs);
        std::vector<SimWrite> expected{{26, 1}};
        // Codes 1286 for output 1 to 3078 for output 8, in steps of 256.
        for (int k = 0; k < 8; ++k)
            expected.push_back({(5 + k) * 256 + 6, mute ? 1 : 0});
        expected.push_back(expected.back());  // the last of a burst goes out twice
        // The comparison is with Writes, so the repeated last write is part of the expected list;
        // the lists compared with Changes in these tests hold no such repeat.
        EXPECT_EQ(app.Writes(mark), expected);
        for (int k = 4; k < 12; ++k)
            EXPECT_EQ((app.Main().*Mutes[k].button)->Down(), mute) << k;
        // The inputs' mutes are outside both commands and must stay up.
        for (int k = 0; k < 4; ++k)
            EXPECT_FALSE((app.Main().*Mutes[k].button)->Down()) << k;
    }
}

// --- copy and paste

class MainCopyPaste : public ::testing::Test {
protected:
    // Only the simulator is changed here. A test that links works with these values; the offline
    // test never links and therefore sets its own in the model.
    void SetUp() override
    {
        // Input A and output 1 differ from the factory settings in every slot a paste carries that
        // the windows show, and in those it must not carry.
        ProcessorSim::Image& p = app.Sim.Params;
        // Slot 2 must stay behind in a paste, slots 3 to 5 must travel.
        p[1][2] = 1, p[1][3] = 1, p[1][4] = 120, p[1][5] = 350;                 // mute, phase, delay, gain
        // An output's paste begins at slot 7, so the values in slots 2, 3 and 6 must stay behind
        // while those in 7, 8 and 9 travel.
        p[5][2] = 1, p[5][3] = 1, p[5][6] = 1, p[5][7] = 1, p[5][8] = 200, p[5][9] = 400;  // routes, mute, ...
    }

    // Copies the channel through its label's menu (left click) and pastes it onto the target
    // through the target's menu (right click).
    void CopyAndPaste(TFrLabel* from, ui::TMenuItem* copy, TFrLabel* to, ui::TMenuItem* paste)
    {
        // The click on a label has to come before the choice, since the menu acts on the channel
        // of the label it was opened from.
        test::Click(from);
        test::Choose(copy);
        test::Click(to, ui::mbRight);
        test::Choose(paste);
    }

    // The writes a paste should cause: the target's codes with the source row's values, in the
    // order of the slots. The values are read from the model at the time of the call, so call it
    // after linking and before pasting. From row 1 to row 3, slot 4 gives code 3 * 256 + 4 = 772
    // with the value of DevParams[1][4].
    std::vector<SimWrite> Expected(int from, int to, const std::vector<int>& carried) const
    {
        std::vector<SimWrite> writes;
        for (int slot : carried)
            writes.push_back({to * 256 + slot, Model().DevParams[from][slot]});
        return writes;
    }

    // Expands ranges that include both ends: {3, 5} and {23, 69} give 3 + 47 = 50 slots, {7, 69}
    // gives 63.
    static std::vector<int> Slots(std::initializer_list<std::pair<int, int>> ranges)
    {
        std::vector<int> carried;
        for (auto [first, last] : ranges)
            for (int s = first; s <= last; ++s)
                carried.push_back(s);
        return carried;
    }

    // GoogleTest builds a new fixture for each test, so every test has its own program and
    // simulator, already constructed when SetUp runs.
    SimEditor app;
};

// Walks through the menu step by step instead of using CopyAndPaste, to see the paste items' state
// at each stage: both disabled before a copy, and only the inputs' one enabled after an input was
// copied.
TEST_F(MainCopyPaste, InputAOntoInputCSendsItsFiftySlotsAndTheWindowsShowThem)
{
    ASSERT_TRUE(app.LinkUsb());
    TForm1& main = app.Main();
    EXPECT_FALSE(main.InPasteBtn->Enabled());
    EXPECT_FALSE(main.OutPasteBtn->Enabled());
    test::Click(main.InALabel);
    EXPECT_TRUE(test::IsOpen(main.InputPopupMenu1));
    test::Choose(main.InCopyBtn);
    EXPECT_TRUE(main.InPasteBtn->Enabled());
    EXPECT_FALSE(main.OutPasteBtn->Enabled());

    const std::vector<SimWrite> expected = Expected(1, 3, Slots({{3, 5}, {23, 69}}));
    ASSERT_EQ(expected.size(), 50u);
    // The target's mute and its button are noted before the paste, because slot 2 is not among the
    // slots carried.
    const int mute = Model().DevParams[3][2];
    const bool muteDown = main.Mus3MuteBtn->Down();
    const size_t mark = app.Mark();
    test::Click(main.InCLabel, ui::mbRight);
    EXPECT_TRUE(test::IsOpen(main.InputPopupMenu1));
    test::Choose(main.InPasteBtn);
    app.Advance(DrainMs);
    EXPECT_EQ(app.Changes(mark), expected);
    EXPECT_EQ(Model().DevParams[3][2], mute) << "the mute is not pasted";
    EXPECT_EQ(main.Mus3MuteBtn->Down(), muteDown);

    TForm11& gain = *AppWindows().Form11;
    EXPECT_TRUE(gain.Mus3PhaseBtn->Down());
    EXPECT_EQ(gain.Mus3InGainEdit->Text(), gain.Mus1InGainEdit->Text());
    // Input B still shows another gain, so the match between A and C above comes from the paste
    // and not from all inputs being alike.
    EXPECT_NE(gain.Mus3InGainEdit->Text(), gain.Mus2InGainEdit->Text());
    EXPECT_EQ(AppWindows().Form6->Mus3DelayEdit->Text(), AppWindows().Form6->Mus1DelayEdit->Text());
}

TEST_F(MainCopyPaste, OutputOneOntoOutputFourSendsSlotsSevenToSixtyNineNeverRoutesOrMute)
{
    ASSERT_TRUE(app.LinkUsb());
    TForm1& main = app.Main();
    const std::vector<SimWrite> expected = Expected(5, 8, Slots({{7, 69}}));
    ASSERT_EQ(expected.size(), 63u);
    // Takes slots 0 to 6, as the end pointer is exclusive; slot 7 is the first one pasted.
    const std::vector<int32_t> kept(Model().DevParams[8], Model().DevParams[8] + 7);
    const size_t mark = app.Mark();
    CopyAndPaste(main.Out1Label, main.OutCopyBtn, main.Out4Label, main.OutPasteBtn);
    EXPECT_FALSE(main.InPasteBtn->Enabled());
    app.Advance(DrainMs);
    EXPECT_EQ(app.Changes(mark), expected);
    EXPECT_EQ(std::vector<int32_t>(Model().DevParams[8], Model().DevParams[8] + 7), kept)
        << "link group, routes and mute are not pasted";
    TForm11& gain = *AppWindows().Form11;
    EXPECT_TRUE(gain.Chn4PhaseBtn->Down());
    EXPECT_EQ(gain.Chn4GainEdit->Text(), gain.Chn1GainEdit->Text());
    EXPECT_EQ(AppWindows().Form6->Chn4DelayEdit->Text(), AppWindows().Form6->Chn1DelayEdit->Text());
}

// A right press on one channel's label released on another's opens the menu of the label under
// the release: that menu copies and pastes the channel of its own label, so an output's copy or
// paste never takes an input row, nor an input's an output row.
TEST_F(MainCopyPaste, TheMenuOfTheLabelUnderARightReleaseActsOnThatLabelsChannel)
{
    ASSERT_TRUE(app.LinkUsb());
    TForm1& main = app.Main();
    main.Widget()->window()->move(0, 0);  // both strips on the screen, where the release finds them
    // The copied channel differs from both the pressed and the released label's, so a paste that
    // used the wrong label would show in the codes or the values. The numbers from and to are
    // model rows: output 5 is row 9.
    const struct {
        const char* what;
        TFrLabel *copied, *pressed, *released;
        ui::TMenuItem *copy, *paste;
        ui::TPopupMenu* menu;
        int from, to;
        std::vector<int> carried;
    } cases[] = {
        {"input A's label pressed, output 5's released", main.Out1Label, main.InALabel, main.Out5Label,
         main.OutCopyBtn, main.OutPasteBtn, main.OutPopupMenu1, 5, 9, Slots({{7, 69}})},
        {"output 3's label pressed, input C's released", main.InBLabel, main.Out3Label, main.InCLabel,
         main.InCopyBtn, main.InPasteBtn, main.InputPopupMenu1, 2, 3, Slots({{3, 5}, {23, 69}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Click(c.copied);
        test::Choose(c.copy);
        // Read after the copy and before the paste, while the source row holds what is about to be
        // carried.
        const std::vector<SimWrite> expected = Expected(c.from, c.to, c.carried);
        const size_t mark = app.Mark();
        // Release takes its position relative to the control that was pressed, so the point inside
        // the other label goes through screen coordinates. With the pressed label's corner at
        // (100, 50) and the target point at (305, 55), the release is at (205, 5).
        const ui::TPoint at = c.released->ClientToScreen({5, 5}), origin = c.pressed->ClientToScreen({0, 0});
        test::Press(c.pressed, 5, 5, ui::mbRight);
        test::Release(c.pressed, at.X - origin.X, at.Y - origin.Y, ui::mbRight);
        EXPECT_TRUE(test::IsOpen(c.menu));
        test::Choose(c.paste);
        app.Advance(DrainMs);
        EXPECT_EQ(app.Changes(mark), expected);
        // An open menu would otherwise still be there when the next case clicks its labels.
        test::CloseMenus();
    }
}

TEST_F(MainCopyPaste, OfflineThePasteChangesTheImagesOnly)
{
    TForm1& main = app.Main();
    Model().DevParams[1][4] = 77;
    // Gives input A the opposite of input D's mute (1 if D has 0), so that a mute carried along by
    // mistake could not go unnoticed.
    Model().DevParams[1][2] = 1 - Model().DevParams[4][2];
    const int mute = Model().DevParams[4][2];
    CopyAndPaste(main.InALabel, main.InCopyBtn, main.InDLabel, main.InPasteBtn);
    EXPECT_EQ(Model().DevParams[4][4], 77);
    // Both images must take the value: the device parameters and the shown ones.
    EXPECT_EQ(Model().ShownParams[4][4], 77);
    EXPECT_EQ(Model().DevParams[4][2], mute);
    EXPECT_TRUE(app.Sim.Received.empty());
}

// --- output names

enum class Commit { Enter, Leave, EnterThenClick };
// Doubles as the test parameter below, which picks the cases to run.
enum class NameLink { Offline, Linked };

// One edit of an output name and its expected result. Names are stored two to an entry, so
// changing one rewrites the pair it belongs to.
struct NameCase {
    int edit;  // 1 to 8
    std::string typed;
    Commit commit;
    NameLink link;
    // Eight bytes for each name, filled up with spaces: "Front L " followed by " Out-2  ".
    std::string pair;  // the pair's 16 bytes afterwards
    // False for a name that ends up unchanged and for a program without a link, where only the
    // model changes.
    bool sent;
};

// Besides plain names, the table covers a ninth character, which is cut off ("ABCDEFGHI" is kept
// as "ABCDEFGH"), and characters an edit does not accept: of the four typed into edit 3 only A and
// B remain.
const NameCase NameCases[] = {
    {1, "Front L", Commit::Enter, NameLink::Linked, "Front L  Out-2  ", true},
    {4, "Sub", Commit::Leave, NameLink::Linked, " Out-3  Sub     ", true},
    {8, "Rear R", Commit::EnterThenClick, NameLink::Linked, " Out-7  Rear R  ", true},
    {2, " Out-2", Commit::Enter, NameLink::Linked, " Out-1   Out-2  ", false},  // unchanged
    {6, "ABCDEFGHI", Commit::Leave, NameLink::Linked, " Out-5  ABCDEFGH", true},
    {3, "A\u00e9\u4e2dB", Commit::Enter, NameLink::Linked, "AB       Out-4  ", true},
    {5, "Mid", Commit::Enter, NameLink::Offline, "Mid      Out-6  ", false},
};

// One program per link state (the windows are process-wide), the cases one after another.
class MainOutputNameCases : public ::testing::TestWithParam<NameLink> {};

TEST_P(MainOutputNameCases, EachChangedPairIsSentOnceByteForByte)
{
    SimEditor app;
    if (GetParam() == NameLink::Linked) {
        ASSERT_TRUE(app.LinkUsb());
    }
    for (const NameCase& c : NameCases) {
        if (c.link != GetParam())
            continue;
        SCOPED_TRACE(c.typed);
        // Every case from the names the processor starts with.
        for (int p = 0; p < 4; ++p)
            Model().PresetNames[size_t(10 + p)] = DefaultOutputNames[size_t(p)];
        // Brings the restored names into the edits. Only the program's copy was reset: the
        // simulator may still hold a name from an earlier case, which is why its table is compared
        // only after a send.
        RefreshFromParams(AllChannels);
        TForm1& main = app.Main();
        TFrEdit* edits[8] = {main.OutEdit1, main.OutEdit2, main.OutEdit3, main.OutEdit4,
                             main.OutEdit5, main.OutEdit6, main.OutEdit7, main.OutEdit8};
        TFrEdit* edit = edits[c.edit - 1];
        // Elsewhere: an edit of another pair.
        TFrEdit* other = edits[(c.edit + 3) % 8];
        // Integer division puts edits 1 and 2 in pair 0 and edits 7 and 8 in pair 3; the pair's
        // entry in PresetNames is 10 + pair, so edit 8 belongs to entry 13.
        const int pair = (c.edit - 1) / 2;
        const std::array<std::string, PresetNameCount> before = Model().PresetNames;
        const size_t mark = app.Mark();
        test::Click(edit);
        // Selects the old name, so that typing replaces it instead of adding to it.
        test::Key(edit, Qt::Key_A, Qt::ControlModifier);
        test::Type(edit, c.typed);
        if (c.commit == Commit::Leave)
            test::Click(other);
        else
            test::Enter(edit);
        // Enter has already applied the name; leaving the edit afterwards must not send it a
        // second time.
        if (c.commit == Commit::EnterThenClick)
            test::Click(other);
        app.Advance(DrainMs);
        test::Click(app.Main().FocusEdit);

        EXPECT_EQ(Model().PresetNames[size_t(10 + pair)], c.pair);
        // No entry other than the edited pair's may differ from the copy taken before typing.
        for (int p = 0; p < PresetNameCount; ++p) {
            if (p != 10 + pair) {
                EXPECT_EQ(Model().PresetNames[size_t(p)], before[size_t(p)]) << p;
            }
        }
        std::vector<SimRequest> names;
        for (const SimRequest& r : app.Requests(mark))
            if (r.Command == CmdWrite && r.SubAddress == SubName)
                names.push_back(r);
        // An ASSERT, since names[0] is read next. Just one write is allowed, even where the name
        // was committed twice.
        ASSERT_EQ(names.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // The request names the entry in its value and carries the pair's 16 bytes in bytes 8
            // to 23 of its frame.
            EXPECT_EQ(names[0].Value, 10 + pair);
            EXPECT_EQ(std::string(names[0].Frame.begin() + 8, names[0].Frame.begin() + 24), c.pair);
            EXPECT_EQ(app.Sim.Names[size_t(10 + pair)], c.pair);
        }
    }
}

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of NameLink.
// Its output becomes part of the test's name and may therefore hold only letters, digits and
// underscores.
void PrintTo(NameLink link, std::ostream* os) { *os << (link == NameLink::Linked ? "Linked" : "Offline"); }

INSTANTIATE_TEST_SUITE_P(OfflineAndLinked, MainOutputNameCases, ::testing::Values(NameLink::Offline, NameLink::Linked),
                         ::testing::PrintToStringParamName());

TEST(MainOutputNames, PastedCharactersFromCode160AreDropped)
{
    SimEditor app;
    TFrEdit* edit = app.Main().OutEdit1;
    test::Click(edit);
    test::Key(edit, Qt::Key_A, Qt::ControlModifier);
    // Codes 255, 160 and 20013 stand between and after the two letters, so the limit itself, a
    // value above it and one beyond a byte are all tried.
    QApplication::clipboard()->setText(QString::fromUtf8("X\u00ff\u00a0Y\u4e2d"));
    test::Key(edit, Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(edit->Text(), "XY");
}

// Bytes of any value (from a preset file, say) show one per character and come back unchanged:
// a pair the user did not change is not rewritten.
TEST(MainOutputNames, NamesOfAnyBytesAreNotRewrittenWhenTheUserLeavesThemAlone)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    // Two names of exactly eight bytes, the second starting at \xff. A hex escape takes in every
    // hex digit that follows, so a letter from A to F straight after one would change the byte.
    const std::string names = "\xb0\xa1 Bass \xff\x80Top   ";
    Model().PresetNames[11] = names;
    RefreshFromParams(AllChannels);
    // Each byte shows as the character of the same code: 0xB0 becomes U+00B0. Codes from 160 up
    // are thus shown when they come from the model, though an edit drops them when they are
    // pasted.
    EXPECT_EQ(app.Main().OutEdit3->Text(), "\u00b0\u00a1 Bass ");
    EXPECT_EQ(app.Main().OutEdit4->Text(), "\u00ff\u0080Top   ");
    const size_t mark = app.Mark();
    // Edit 3 is left by the click on edit 4, and edit 4 is committed with Enter: both ways of
    // applying a name run without a change of text.
    test::Click(app.Main().OutEdit3);
    test::Click(app.Main().OutEdit4);
    test::Enter(app.Main().OutEdit4);
    app.Advance(DrainMs);
    EXPECT_EQ(Model().PresetNames[11], names);
    EXPECT_TRUE(app.Writes(mark).empty());
}

// --- device number

enum class IdLink { Offline, PresentUsb, LinkedUsb, LinkedSerial };

// A link state and the answer given to the question, if one is asked.
struct IdCase {
    IdLink link;
    bool yes;
};

TEST(MainDeviceNumber, AskAndChangeTheNumberOrLinkToIt)
{
    // Offline appears only once because no question is expected there, so the answer makes no
    // difference.
    const IdCase cases[] = {{IdLink::Offline, true},    {IdLink::PresentUsb, true},   {IdLink::PresentUsb, false},
                            {IdLink::LinkedUsb, true},  {IdLink::LinkedUsb, false},   {IdLink::LinkedSerial, true},
                            {IdLink::LinkedSerial, false}};
    for (const IdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.link) << (c.yes ? " yes" : " no"));
        // A new program for each case: a link or a number changed by one case must not reach the
        // next.
        SimEditor app;
        if (c.link == IdLink::Offline) {
            ListPorts(app.Comm(), {app.Serial.SimPort, "/dev/ttyS9"});
        } else if (c.link == IdLink::PresentUsb) {
            app.PresentUsb();
        } else if (c.link == IdLink::LinkedUsb) {
            ASSERT_TRUE(app.LinkUsb());
        } else {
            ASSERT_TRUE(app.LinkSerial());
        }
        // Forgets dialogs shown while linking, so that only those caused by the choice are
        // compared.
        app.Dialogs.ClearCalls();
        // The answer has to be waiting before the choice, which asks its question before it
        // returns.
        c.yes ? app.Dialogs.QueueYes() : app.Dialogs.QueueNo();
        if (c.link == IdLink::Offline || c.link == IdLink::LinkedSerial)
            app.Sim.Address = 0xC7 + 4;  // the processor of the new number
        const int shown = Model().ShownParams[0][40];
        const size_t mark = app.Mark();
        // Index 4 is the fifth entry, which the question calls ID 5.
        test::Choose(app.Main().SysIdBox, 4);

        std::vector<test::DialogCall> asked;
        if (c.link == IdLink::PresentUsb || c.link == IdLink::LinkedUsb)
            asked.push_back({test::DialogKind::YesNo, "information", "Need to change the device ID number??"});
        if (c.link == IdLink::LinkedSerial)
            asked.push_back({test::DialogKind::YesNo, "information", "Need to connect a device with ID 5?"});
        EXPECT_EQ(app.Dialogs.Calls(), asked);

        // Over USB the number is a parameter of the connected device; otherwise it selects which
        // device to link to, so the two branches expect different things.
        const bool usb = c.link == IdLink::PresentUsb || c.link == IdLink::LinkedUsb;
        if (usb) {
            // Only a linked device gets the write, with code 40 for row 0, slot 40. With a device
            // merely present, a yes changes the shown number and sends nothing.
            const std::vector<SimWrite> expected =
                c.yes && c.link == IdLink::LinkedUsb ? std::vector<SimWrite>{{40, 4}} : std::vector<SimWrite>{};
            EXPECT_EQ(app.Writes(mark), expected);
            EXPECT_EQ(Model().ShownParams[0][40], c.yes ? 4 : shown);
            // After a no the box has to return to the number it showed before.
            EXPECT_EQ(app.Main().SysIdBox->ItemIndex(), c.yes ? 4 : shown);
            continue;
        }
        // Declining leaves the link as it is: the box and the device index are back at 0 and no
        // request goes out.
        if (!c.yes) {
            EXPECT_EQ(app.Main().SysIdBox->ItemIndex(), 0);
            EXPECT_EQ(Model().DeviceIndex, 0);
            EXPECT_TRUE(app.Requests(mark).empty());
            continue;
        }
        // Serial: a link to the new number, its handshake addressed to it.
        EXPECT_EQ(Model().DeviceIndex, 4);
        EXPECT_EQ(Link().LinkMode, lmSerial);
        EXPECT_EQ(app.Main().LinkDeviceLaber->Caption(), app.Serial.SimPort);
        // Runs the clock only until the first request arrives, for 2000 ms at most; the ASSERT
        // after it guards the access to sent[0].
        app.AdvanceUntil([&] { return !app.Requests(mark).empty(); }, 2000);
        const std::vector<SimRequest> sent = app.Requests(mark);
        ASSERT_FALSE(sent.empty());
        EXPECT_TRUE(sent[0].Handshake);
        // The second byte of the frame holds the address: the same base plus index that the
        // simulator was given above.
        EXPECT_EQ(sent[0].Frame[1], 0xC7 + 4);
    }
}

// --- tone, hot keys, double click

TEST(MainHiddenControls, HotKeysShowTheRestoreQuestionAndTheToneBox)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    TForm1& main = app.Main();
    TForm12& security = *AppWindows().Form12;
    // Ctrl+J must bring up the window together with its restore label and button, so all three are
    // checked.
    test::Key(&main, Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(security.Visible());
    EXPECT_TRUE(security.RestoreLabel->Visible());
    EXPECT_TRUE(security.FrButton4->Visible());

    EXPECT_FALSE(main.SysFilterBox->Visible());
    test::Key(&main, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(main.SysFilterBox->Visible());
    EXPECT_TRUE(main.FrLabel5->Visible());
    const size_t mark = app.Mark();
    test::Choose(main.SysFilterBox, 2);
    app.Advance(DrainMs);
    // The tone is row 0, slot 26, and its value is the index chosen in the box.
    EXPECT_EQ(app.Changes(mark), (std::vector<SimWrite>{{26, 2}}));
    // The same key hides the box again, along with its label.
    test::Key(&main, Qt::Key_U, Qt::ControlModifier);
    EXPECT_FALSE(main.SysFilterBox->Visible());
    EXPECT_FALSE(main.FrLabel5->Visible());
}

// Ctrl+U in output name 1, where a click on the window leaves the focus, shows the tone box and
// nothing else; Qt's other line-editing keys (Ctrl+K, Ctrl+D, the word deletes) change no name
// either: only the tone reaches the processor, and its output names stay.
TEST(MainHiddenControls, CtrlUInANameShowsTheToneBoxAndLeavesTheName)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    TForm1& main = app.Main();
    const std::string name = main.OutEdit1->Text();
    // Entry 10 holds the names of outputs 1 and 2, the two edits used here.
    const std::string names = app.Sim.Names[10];
    const size_t mark = app.Mark();
    test::Click(main.OutEdit1);
    test::WindowKey(&main, Qt::Key_Home);
    test::WindowKey(&main, Qt::Key_U, Qt::ControlModifier, "\x15");
    EXPECT_TRUE(main.SysFilterBox->Visible());
    EXPECT_TRUE(main.FrLabel5->Visible());
    test::WindowLineEditingKeys(&main);
    EXPECT_EQ(main.OutEdit1->Text(), name);
    test::Choose(main.SysFilterBox, 2);
    // Leaves name 1 and then commits name 2 with Enter, so a text altered by any of the keys would
    // be applied and sent.
    test::Click(main.OutEdit2);
    test::WindowKey(&main, Qt::Key_Return, Qt::NoModifier, "\r");
    app.Advance(DrainMs);
    EXPECT_EQ(app.Changes(mark), (std::vector<SimWrite>{{26, 2}}));
    EXPECT_EQ(app.Sim.Names[10], names);
}

TEST(MainHiddenControls, LettersAndDeleteTypedIntoANameEditReachTheEdit)
{
    SimEditor app;
    TFrEdit* edit = app.Main().OutEdit2;
    test::Click(edit);
    test::Key(edit, Qt::Key_A, Qt::ControlModifier);
    // J and U are the letters of the hot keys; without Ctrl they must arrive as text.
    test::Type(edit, "JUdx");
    // Moves the cursor in front of the x, which Delete then removes: "JUdx" becomes "JUd".
    test::Key(edit, Qt::Key_Left);
    test::Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "JUd");
}

TEST(MainHiddenControls, ADoubleClickOnTheBackgroundHidesFiveWindows)
{
    SimEditor app;
    const char* hidden[] = {"Form6", "Form7", "Form8", "Form11", "Form14"};
    // These are opened as well, to show that the double click does not simply hide every window.
    const char* kept[] = {"Form2", "Form12"};
    for (const char* name : hidden)
        WindowNamed(name)->Show();
    for (const char* name : kept)
        WindowNamed(name)->Show();
    // Three pixels in from the left and bottom edges of the client area, where the click meets the
    // background and not a control.
    test::DoubleClick(&app.Main(), 3, app.Main().ClientHeight() - 3);
    for (const char* name : hidden)
        EXPECT_FALSE(WindowNamed(name)->Visible()) << name;
    for (const char* name : kept)
        EXPECT_TRUE(WindowNamed(name)->Visible()) << name;
}

} // namespace
