// The gain window's twelve faders: their form's settings and skins, and the scale beside them
// level with the thumb's centre at each mark.
#include "windows/Form11.h"

#include "controls/framed/FrEdit.h"
#include "model/ParamImages.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include <gtest/gtest.h>

namespace {

// Checks the gain window's faders in two ways. The first test builds the form by itself and
// measures its settings, skin sizes and thumb positions; the second takes the window of an editor
// linked to the simulator, drags one fader and compares the writes received with the positions
// seen on the way. Initialize or the link has to come before the form is used.
TEST(GainFaders, TakeTheirSkinsAndTheScaleStandsLevelWithTheThumbs)
{
    ui::Application().Initialize();
    TForm11 gain;
    TSkTrackBar* const faders[] = {gain.Mus1InGainBar, gain.Mus2InGainBar, gain.Mus3InGainBar, gain.Mus4InGainBar,
                                   gain.Chn1GainBar,   gain.Chn2GainBar,   gain.Chn3GainBar,   gain.Chn4GainBar,
                                   gain.Chn5GainBar,   gain.Chn6GainBar,   gain.Chn7GainBar,   gain.Chn8GainBar};
    for (TSkTrackBar* fader : faders) {
        SCOPED_TRACE(fader->Name());
        EXPECT_EQ(fader->Width(), 43);
        EXPECT_EQ(fader->Height(), 174);
        EXPECT_EQ(fader->PageSize(), 5);
        EXPECT_EQ(fader->Slider().Offset(), 3);
        EXPECT_EQ(fader->Slider().Size(), 34) << "from the groove skin";
        EXPECT_EQ(fader->Slider().Picture().Height(), 179);
        EXPECT_EQ(fader->Slider().PictureCompleted().Width(), 34);
        EXPECT_EQ(fader->Thumb().Size(), 25) << "from the thumb skin";
        EXPECT_EQ(fader->Thumb().Width(), 31);
        EXPECT_EQ(fader->Thumb().PictureDown().Height(), 30);
        EXPECT_EQ(fader->TickMark().Picture().Width(), 9);
        EXPECT_EQ(fader->TickMark().Style(), tsNone);
        EXPECT_EQ(fader->Position(), 160);
    }
    const struct {
        ui::TLabel* label;
        TSkTrackBar* fader;
        int value;
    } scale[] = {{gain.Label1, gain.Mus1InGainBar, 550}, {gain.Label2, gain.Mus1InGainBar, 500},
                 {gain.Label3, gain.Mus1InGainBar, 400}, {gain.Label4, gain.Mus1InGainBar, 300},
                 {gain.Label5, gain.Mus1InGainBar, 200}, {gain.Label6, gain.Mus1InGainBar, 100},
                 {gain.Label7, gain.Mus1InGainBar, 0},   {gain.Label8, gain.Chn1GainBar, 550},
                 {gain.Label11, gain.Chn1GainBar, 300},  {gain.Label14, gain.Chn1GainBar, 0}};
    for (const auto& mark : scale) {
        mark.fader->SetPosition(mark.value);
        // GetThumbRect counts from the fader's own top, so Top() is added to reach the parent's
        // coordinates that the label uses; the shared parent checked below makes the two
        // comparable. A thumb from 0 to 25 has its centre at (0 + 25 - 1) / 2 = 12.
        const ui::TRect thumb = mark.fader->GetThumbRect();
        const int thumbCentre = mark.fader->Top() + (thumb.Top + thumb.Bottom - 1) / 2;
        EXPECT_EQ(mark.label->Top() + mark.label->Height() / 2, thumbCentre) << mark.label->Caption();
        EXPECT_EQ(mark.label->Parent(), mark.fader->Parent());
    }
}

TEST(GainFaders, ADragLinkedToTheProcessorShowsAndSendsEveryChangeOnce)
{
    SimEditor app;
    ASSERT_TRUE(app.LinkUsb());
    TForm11& gain = *AppWindows().Form11;
    gain.Show();
    TSkTrackBar* fader = gain.Chn1GainBar;
    const size_t mark = app.Mark();
    std::vector<SimWrite> expected;
    // Gives the link time to send before the next change, so that none collapses into another,
    // then records the position if it differs from the last one recorded. The first call records
    // whatever it finds, so the first move must already change the position.
    const auto seen = [&] {
        app.Advance(20);
        if (expected.empty() || expected.back().Value != fader->Position())
            expected.push_back({MakeParamCode(5, OutGain), fader->Position()});
    };
    const ui::TRect thumb = fader->GetThumbRect();
    const int x = 21, y = (thumb.Top + thumb.Bottom) / 2;
    test::Press(fader, x, y);
    // Toward -10 dB, up or down from where the processor left it; released where the last move was.
    const int target = y - (300 - fader->Position()) * 137 / 550;
    // Y grows downward while the position grows upward, and 137 pixels stand for 550 positions.
    // From 160 the target is y - 140 * 137 / 550 = y - 34, so the step is -1; from 300 there would
    // be no moves at all.
    const int step = target < y ? -1 : 1;
    for (int at = y + step; at != target + step; at += step) {
        test::MoveTo(fader, x, at);
        seen();
    }
    test::Release(fader, x, target);
    // A pixel is worth about four positions, so the drag may stop beside 300; the arrow keys close
    // the gap one position at a time and are recorded too.
    while (fader->Position() != 300) {
        test::Key(fader, fader->Position() < 300 ? Qt::Key_Up : Qt::Key_Down);
        seen();
    }
    EXPECT_EQ(gain.Chn1GainEdit->Text(), "-10.0dB");
    EXPECT_GT(expected.size(), 10u);
    EXPECT_EQ(app.Writes(mark), expected) << "each change sent once, in order";
}

} // namespace
