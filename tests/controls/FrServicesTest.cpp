/*
 * Checks the blinking-control list, the frame controller and the Windows version tests. Blinker
 * and Framed are stubs that log what they are told, so a test reads their vectors to see which
 * notifications arrived and in what order. The blink test runs on a virtual clock installed before
 * the list is acquired. The controller tests rely on scopes and pointer resets, because what
 * happens on destruction is part of what they check. The version test overwrites a shared version
 * record and restores it at the end.
 */
#include "controls/framed/FrBlinkingList.h"
#include "controls/framed/FrFrameController.h"
#include "controls/framed/FrRegIniFile.h"
#include "controls/framed/FrSystem.h"
#include "platform/ui/SystemVersion.h"
#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A control of the blinking list that records the states it is sent.
struct Blinker : IFrBlinking {
    explicit Blinker(bool blinks) : blinks(blinks) {}
    bool WantsBlinkState() override { return blinks; }
    void BlinkStateChanged(bool on) override { states.push_back(on); }
    bool blinks;
    std::vector<bool> states;
};

class FrBlinkList : public ::testing::Test {
protected:
    // Runs before the test body, so the list acquired there sees time pass only through Advance.
    void SetUp() override { clock = &ui::UseVirtualClock(); }
    void TearDown() override
    {
        // Without this, later tests would still be running on the virtual clock.
        ui::UseQtTimers();
    }
    ui::VirtualClock* clock = nullptr;
};

TEST_F(FrBlinkList, TicksFlipTheStateForControlsThatBlinkOnly)
{
    Blinker blinking(true), still(false);
    TFrBlinkingControlsList& list = AcquireBlinkingList();
    list.Add(&blinking);
    list.Add(&still);
    list.SetIntervalOff(300);
    list.SetIntervalOn(700);
    // 499 ms is one short of the phase already running. Setting 300 and 700 at time 0 has neither
    // shortened nor stretched that phase.
    clock->Advance(499);
    EXPECT_TRUE(blinking.states.empty());
    clock->Advance(1);  // the first phase lasts the 500 ms set at creation
    clock->Advance(299);
    clock->Advance(1);  // then off for 300
    clock->Advance(699);
    // Flips came at 500 and 800 ms. The clock now stands at 1499, one short of the third flip at
    // 1500.
    EXPECT_EQ(blinking.states, (std::vector<bool>{false, true}));
    clock->Advance(1);  // on for 700
    EXPECT_EQ(blinking.states, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(still.states.empty());

    list.Remove(&blinking);
    ReleaseBlinkingList();
    EXPECT_EQ(BlinkingControlsList(), &list);  // one control left: kept
    // Once the last control has left, the next release drops the list, so the reference held here
    // must not be used after it.
    list.Remove(&still);
    ReleaseBlinkingList();
    EXPECT_EQ(BlinkingControlsList(), nullptr);

    TFrBlinkingControlsList& fresh = AcquireBlinkingList();
    // The defaults prove this is a new list: the old one had 300 and 700, and its last flip left
    // the state off.
    EXPECT_EQ(fresh.IntervalOff(), 500);
    EXPECT_EQ(fresh.IntervalOn(), 500);
    EXPECT_TRUE(fresh.BlinkState());
    ReleaseBlinkingList();
    EXPECT_EQ(BlinkingControlsList(), nullptr);
}

// A control of a frame controller that records what it was told.
struct Framed : IFrFrameControlled {
    explicit Framed(TFrFrameControllerNotifications accepted) : accepted(accepted) {}
    // The controller uses this mask to choose what it sends. Bits for several properties are
    // combined with |.
    TFrFrameControllerNotifications FrameControllerNotifications() const override { return accepted; }
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override
    {
        heard.push_back(p);
        // Reading the colour back during the call shows that the controller stores a new value
        // before it notifies.
        if (p == fcpColor)
            colour = c.Color();
    }
    void FrameControllerGone() override { gone = true; }
    TFrFrameControllerNotifications accepted;
    std::vector<TFrFrameControllerProperty> heard;
    ui::TColor colour = 0;
    bool gone = false;
};

TEST(FrFrameControllerTest, ControlsHearTheChangesTheyAcceptAndUpdatesAreHeld)
{
    // Declared outside the block so that both outlive fc, whose end is reported to the controls
    // still registered.
    Framed colours(FrameNotificationBit(fcpColor)), frames(FrameNotificationBit(fcpFrameStyle));
    {
        TFrFrameController fc;
        fc.AddControl(&colours);
        fc.AddControl(&frames);
        fc.AddControl(&colours);  // once only
        EXPECT_EQ(colours.heard, (std::vector{fcpColor}));  // joining sends everything it accepts
        EXPECT_EQ(frames.heard, (std::vector{fcpFrameStyle}));
        colours.heard.clear();
        frames.heard.clear();

        fc.SetColor(ui::clRed);
        EXPECT_EQ(colours.colour, ui::clRed);
        EXPECT_EQ(fc.FocusColor(), ui::clRed);  // it equalled the old colour
        EXPECT_TRUE(frames.heard.empty());

        fc.SetParentColor(true);
        // Blue now differs from the current red, so the next SetColor leaves the focus colour
        // alone. That same call switches ParentColor off.
        fc.SetFocusColor(ui::clBlue);
        fc.SetColor(ui::clGreen);
        EXPECT_FALSE(fc.ParentColor());
        EXPECT_EQ(fc.FocusColor(), ui::clBlue);

        colours.heard.clear();
        frames.heard.clear();
        // Holds nest: the first EndUpdate takes the count from 2 to 1 and sends nothing, the
        // second reaches 0 and releases one notification for each changed property.
        fc.BeginUpdate();
        fc.BeginUpdate();
        fc.SetColor(ui::clYellow);
        fc.SetFrameStyle(fsFlatBold);
        fc.EndUpdate();
        EXPECT_TRUE(colours.heard.empty());
        fc.EndUpdate();
        EXPECT_EQ(colours.heard, (std::vector{fcpColor}));
        EXPECT_EQ(frames.heard, (std::vector{fcpFrameStyle}));
        // Were the count to drop to -1 here, the following BeginUpdate would only bring it back to
        // 0 and SetColor would notify at once.
        fc.EndUpdate();  // never below 0: the next update still holds
        fc.BeginUpdate();
        colours.heard.clear();
        fc.SetColor(ui::clNavy);
        EXPECT_TRUE(colours.heard.empty());
        fc.EndUpdate();

        // Leaves before fc is destroyed, so only colours is told that the controller has gone.
        fc.RemoveControl(&frames);
    }
    EXPECT_TRUE(colours.gone);
    EXPECT_FALSE(frames.gone);
}

TEST(FrFrameControllerTest, HotTrackingMakesTheFrameVisibleOnAllSides)
{
    TFrFrameController fc;
    fc.SetFrameSides(SideBit(sdLeft));
    fc.SetFrameHotTrack(true);
    EXPECT_TRUE(fc.FrameVisible());
    EXPECT_EQ(fc.FrameSides(), AllSides);
}

TEST(FrFrameControllerTest, AfterLoadingEveryControlHearsEverySetting)
{
    Framed colours(FrameNotificationBit(fcpColor) | FrameNotificationBit(fcpFrameSides));
    ui::TLoadingScope loading;
    TFrFrameController fc;
    fc.AddControl(&colours);
    fc.SetFrameSides(SideBit(sdLeft));
    // Outside a loading scope the same two calls widen the sides to AllSides, as the test above
    // shows.
    fc.SetFrameHotTrack(true);  // loaded sides stay
    // Drops what was heard so far, so the vector holds just what Finish sends, including a colour
    // that was never set.
    colours.heard.clear();
    loading.Finish();
    EXPECT_EQ(colours.heard, (std::vector{fcpColor, fcpFrameSides}));
    EXPECT_EQ(fc.FrameSides(), SideBit(sdLeft));
    EXPECT_TRUE(fc.FrameVisible());
}

TEST(FrFrameControllerTest, ForgetsItsSettingsStoreWhenTheStoreGoes)
{
    TFrFrameController fc;
    auto first = std::make_unique<TFrRegIniFile>();
    auto second = std::make_unique<TFrRegIniFile>();
    fc.SetRegIniFile(first.get());
    fc.SetRegIniFile(second.get());
    first.reset();  // no longer its store: the new one stays
    EXPECT_EQ(fc.RegIniFile(), second.get());
    second.reset();
    EXPECT_EQ(fc.RegIniFile(), nullptr);

    // A store that outlives its controller does not tell the freed controller when it goes.
    TFrRegIniFile lasting;
    {
        // Destroyed before lasting. No EXPECT follows, so a stale call would show only as a crash
        // or in a memory checker.
        TFrFrameController shortLived;
        shortLived.SetRegIniFile(&lasting);
    }
}

TEST(FrSystemTest, VersionTestsOverEveryRelease)
{
    // Character n answers for code n. For "98", orHigher is "10100000": code 1, the NT 4 row,
    // stays 0 because the platform differs, though 4.10 is above 4.0.
    struct Version { const char* name; int platform, major, minor; const char* is; const char* orHigher; };
    // Codes 0 to 7, one character each: 1 True.
    const Version versions[] = {
        {"95", 1, 4, 0, "10000000", "10000000"},
        {"NT 4", 2, 4, 0, "01000000", "11000000"},
        {"98", 1, 4, 10, "00100000", "10100000"},
        {"ME", 1, 4, 90, "00010000", "10110000"},
        {"2000", 2, 5, 0, "00001000", "11111000"},
        {"XP", 2, 5, 1, "00000100", "11111100"},
        {"2003", 2, 5, 2, "00000010", "11111110"},
        {"Vista", 2, 6, 0, "00000001", "11111111"},
        {"6.1", 2, 6, 1, "00000000", "11111111"},
    };
    // A copy, because the loop writes through the returned reference. A failing EXPECT does not
    // leave the function, so the restore is still reached; an ASSERT would skip it.
    const ui::TSystemVersion saved = ui::SystemVersion();
    for (const Version& v : versions) {
        ui::SystemVersion() = {v.platform, v.major, v.minor};
        std::string is, orHigher;
        for (int code = 0; code < 8; ++code) {
            is += IsWindowsVersion(code) ? '1' : '0';
            orHigher += IsWindowsVersionOrHigher(code) ? '1' : '0';
        }
        EXPECT_EQ(is, v.is) << v.name;
        EXPECT_EQ(orHigher, v.orHigher) << v.name;
        EXPECT_FALSE(IsWindowsVersion(8));
        EXPECT_FALSE(IsWindowsVersionOrHigher(-1));
    }
    ui::SystemVersion() = saved;
}

} // namespace
