// The gain and phase window as a user works it against the processor simulator: faders and their
// edits kept in step and sent, gain texts typed, and the phase toggles. Gain device values are
// tenths of a dB above -40 dB, 0 shown "Off".
#include "tests/windows/ChannelWindowFixture.h"

#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "windows/Form11.h"
#include "windows/Form8.h"

#include <string>
#include <vector>

namespace {

using namespace channel_test;

constexpr int Output1Gain = 5 * 256 + 9;

class GainWindow : public ChannelWindowFixture {
protected:
    void Prepare(ProcessorSim& sim) override
    {
        for (int row = 1; row <= 12; ++row)
            sim.Params[row][row <= 4 ? 3 : 7] = 0;  // phase normal
        sim.Params[5][9] = 160;                     // output 1: -24.0 dB
    }

    void SetUp() override
    {
        ChannelWindowFixture::SetUp();
        Open(gain);
    }

    std::vector<SimWrite> RawWritesOf(int code, size_t mark)
    {
        app.Advance(200);
        std::vector<SimWrite> writes = app.Writes(mark);
        std::erase_if(writes, [code](const SimWrite& w) { return w.Code != code; });
        return writes;
    }

    TForm11& gain = *AppWindows().Form11;
};

// A fader moved from 160 to 300 one position at a time, faster than the processor answers: its
// edit follows, the changes collapse behind the write in flight, and the last one goes out.
TEST_F(GainWindow, AFaderDragShowsItsGainAndSendsTheLastPosition)
{
    ui::IFader& fader = *gain.Chn1GainBar;
    ClickIn(gain.Chn1GainEdit);
    const size_t mark = Settled();
    for (int position = 161; position <= 300; ++position) {
        fader.SetPosition(position);
        EXPECT_EQ(ControlTables().ActiveEdit, ControlTables().Example);
    }
    EXPECT_EQ(gain.Chn1GainEdit->Text(), "-10.0dB");
    const std::vector<SimWrite> writes = RawWritesOf(Output1Gain, mark);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), (SimWrite{Output1Gain, 161}));
    EXPECT_EQ(writes.back(), (SimWrite{Output1Gain, 300}));
    EXPECT_LE(writes.size(), 3u);  // the first, the last, and the link's repeat of the last
    EXPECT_EQ(app.Sim.Params[5][9], 300);
}

TEST_F(GainWindow, AClickInAGainEditSendsItsValueAgain)
{
    const size_t mark = Settled();
    ClickIn(gain.Chn1GainEdit);
    EXPECT_EQ(WritesOf(Output1Gain, mark), (std::vector<SimWrite>{{Output1Gain, 160}}));
    EXPECT_EQ(ControlTables().ActiveEdit, gain.Chn1GainEdit);
}

TEST_F(GainWindow, ATypedGainIsSentAndMovesTheFader)
{
    const struct {
        std::string typed;
        int value;
        std::string shown;
    } cases[] = {{"6", 460, "6.0dB"}, {"-40", 0, "Off"}, {"", 0, "Off"}, {"-39.9", 1, "-39.9dB"},
                 {"20", 550, "15.0dB"}, {"-.", 550, "15.0dB"}};
    for (Commit how : {Commit::Enter, Commit::Leave}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("\"" + c.typed + "\" committed by " + Name(how));
            // The click in the edit sends its value again; the typed one, when it is a number,
            // follows (and replaces the first while that waits behind a write in flight).
            const int before = gain.Chn1GainBar->Position();
            const size_t mark = Settled();
            TypeValue(gain.Chn1GainEdit, c.typed, how, gain.Chn2GainEdit);
            const std::vector<SimWrite> writes = WritesOf(Output1Gain, mark);
            ASSERT_FALSE(writes.empty());
            for (const SimWrite& w : writes)
                EXPECT_TRUE(w.Value == before || w.Value == c.value) << w;
            EXPECT_EQ(writes.back().Value, c.value);
            EXPECT_EQ(app.Sim.Params[5][9], c.value);
            EXPECT_EQ(gain.Chn1GainEdit->Text(), c.shown);
            EXPECT_EQ(gain.Chn1GainBar->Position(), c.value);
        }
    }
    // "Off" is read as -40 dB: applied again it stays "Off" and sends 0.
    ClickIn(gain.Chn1GainEdit);
    TypeValue(gain.Chn1GainEdit, "-40", Commit::Enter, nullptr);
    const size_t mark = Settled();
    test::Enter(gain.Chn1GainEdit);
    EXPECT_EQ(WritesOf(Output1Gain, mark), (std::vector<SimWrite>{{Output1Gain, 0}}));
    EXPECT_EQ(gain.Chn1GainEdit->Text(), "Off");
}

// A gain typed without Enter, another window clicked, then the user comes back by clicking another
// gain edit: the typed gain is sent as its edit is left, and the clicked edit is the one in use.
TEST_F(GainWindow, ATypedGainIsSentWhenTheUserComesBackByClickingAnotherEdit)
{
    ClickIn(gain.Chn1GainEdit);
    gain.Chn1GainEdit->SelectAll();
    test::Type(gain.Chn1GainEdit, "6");
    const size_t mark = Settled();
    ui::TForm other;
    Open(other);
    ASSERT_FALSE(gain.Widget()->isActiveWindow());

    test::Click(gain.Chn2GainEdit);
    EXPECT_EQ(WritesOf(Output1Gain, mark), (std::vector<SimWrite>{{Output1Gain, 460}}));
    EXPECT_EQ(gain.Chn1GainEdit->Text(), "6.0dB");
    EXPECT_EQ(ControlTables().ActiveEdit, gain.Chn2GainEdit);
}

TEST_F(GainWindow, PhaseButtonsSendOneWhenDownAndZeroWhenUp)
{
    TSkGlassButton* inputs[4] = {gain.Mus1PhaseBtn, gain.Mus2PhaseBtn, gain.Mus3PhaseBtn, gain.Mus4PhaseBtn};
    TSkGlassButton* outputs[8] = {gain.Chn1PhaseBtn, gain.Chn2PhaseBtn, gain.Chn3PhaseBtn, gain.Chn4PhaseBtn,
                                  gain.Chn5PhaseBtn, gain.Chn6PhaseBtn, gain.Chn7PhaseBtn, gain.Chn8PhaseBtn};
    std::vector<std::pair<TSkGlassButton*, int>> buttons;
    for (int n = 1; n <= 4; ++n)
        buttons.push_back({inputs[n - 1], n * 256 + 3});
    for (int k = 1; k <= 8; ++k)
        buttons.push_back({outputs[k - 1], (4 + k) * 256 + 7});
    for (auto [button, code] : buttons) {
        SCOPED_TRACE(button->Name());
        const size_t mark = Settled();
        test::Click(button);
        EXPECT_TRUE(button->Down());
        test::Click(button);
        EXPECT_FALSE(button->Down());
        EXPECT_EQ(WritesSince(mark), (std::vector<SimWrite>{{code, 1}, {code, 0}}));
    }
}

// After a fader move no edit is active: the wheel over the equaliser window changes nothing (its
// arrow keys act on the edit they are typed in), nor do the arrow keys in a gain edit.
TEST_F(GainWindow, AfterAFaderMoveTheWheelAndTheGainEditsKeysStepNothing)
{
    TForm8& equaliser = *AppWindows().Form8;
    SetActiveEdit(equaliser.ChnGainEdit1);  // as a click in the equaliser's edit makes it
    gain.Mus2InGainBar->SetPosition(250);
    EXPECT_EQ(ControlTables().ActiveEdit, ControlTables().Example);
    const std::string equaliserText = equaliser.ChnGainEdit1->Text(), gainText = gain.Chn1GainEdit->Text();
    const size_t mark = Settled();
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left})
        test::Key(gain.Chn1GainEdit, key);
    Open(equaliser);
    test::Wheel(equaliser.ChnGainEdit1, 120);
    test::Wheel(equaliser.ChnGainEdit1, -120);
    EXPECT_EQ(WritesSince(mark), std::vector<SimWrite>{});
    EXPECT_EQ(equaliser.ChnGainEdit1->Text(), equaliserText);
    EXPECT_EQ(gain.Chn1GainEdit->Text(), gainText);
}

} // namespace
