// The link status display and the security lock check.
#include "model/TextHelpers.h"
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

namespace {

class LinkStatus : public ::testing::Test, public LinkFixture {};

TEST_F(LinkStatus, KindsSetLabelStatusWindowAndState)
{
    LabelStandIn& label = Windows().MainLinkLabel;
    struct Case {
        int kind;
        uint32_t color, font;
        const char* caption;
        TLinkState state;
    };
    // The caption passed in shows for kinds 2 and 3; 0 and 1 put "OffLine" there instead. Kind 1
    // differs from 0 in its background and in leaving the link present.
    const Case cases[] = {
        {0, LinkRgb(160, 160, 164), LinkRgb(255, 0, 0), "OffLine", lsOffline},
        {1, LinkRgb(0, 128, 0), LinkRgb(255, 0, 0), "OffLine", lsPresent},
        {2, LinkRgb(0, 128, 0), LinkRgb(255, 255, 0), "Reading", lsLinked},
        {3, LinkRgb(0, 160, 0), LinkRgb(0, 255, 0), "Reading", lsLinked},
    };
    for (const Case& c : cases) {
        // Both values are set again for each row, since the call may change them. A progress of 40
        // shows that kind 2 alone keeps it.
        Link().LinkState = lsLinked;
        Link().WaitProgress = 40;
        ShowLinkStatus(c.kind, "Reading", 37);
        EXPECT_EQ(label.Color, c.color) << c.kind;
        EXPECT_EQ(label.FontColor, c.font) << c.kind;
        EXPECT_EQ(label.Caption(), c.caption) << c.kind;
        EXPECT_EQ(Link().LinkState, c.state) << c.kind;
        EXPECT_EQ(Link().WaitProgress, c.kind == 2 ? 40 : 0) << c.kind;
    }
    EXPECT_EQ(label.Hint(), "离线模式") << "kinds 2 and 3 leave the other language's text";
}

TEST_F(LinkStatus, BusyShowsTheStatusWindowAndDoneHidesIt)
{
    ShowLinkStatus(lskBusy, "Downloading...", 37);
    EXPECT_TRUE(Windows().StatusVisible);
    EXPECT_EQ(Windows().StatusPercent, 37);
    EXPECT_EQ(Windows().StatusText, "Status：Downloading...");
    // The language picks the prefix before the text; the text itself is shown as passed.
    Texts().Language = 1;
    ShowLinkStatus(lskBusy, "加载中...", 50);
    EXPECT_EQ(Windows().StatusText, "状态：加载中...");
    // Done still stores its percentage although the window is hidden.
    ShowLinkStatus(lskDone, "设备已连接", 100);
    EXPECT_FALSE(Windows().StatusVisible);
    EXPECT_EQ(Windows().StatusPercent, 100);
}

TEST_F(LinkStatus, OfflineStopsTheLinkTimers)
{
    // All four start enabled, so a timer found stopped was stopped by the call.
    for (ui::TTimer* t : {Form.Timer1, Form.Timer2, Form.HoldTimer, Form.Timer3})
        t->SetEnabled(true);
    ShowLinkStatus(lskOffline, "", 0);
    EXPECT_FALSE(Form.Timer1->Enabled());
    EXPECT_FALSE(Form.Timer2->Enabled());
    EXPECT_FALSE(Form.HoldTimer->Enabled());
    EXPECT_TRUE(Form.Timer3->Enabled()) << "the preset-memory pump is not named";
}

TEST_F(LinkStatus, SecurityLockKeepsEditorsClosedUnlessOffline)
{
    struct Case {
        int lock;
        TLinkState state;
        bool allowed;
        bool message;
    };
    // With the lock off, each state is allowed. With it on, offline still passes, a present
    // processor is refused silently, and a linked one is refused with a message.
    const Case cases[] = {
        {0, lsOffline, true, false}, {0, lsPresent, true, false}, {0, lsLinked, true, false},
        {1, lsOffline, true, false}, {1, lsPresent, false, false}, {1, lsLinked, false, true},
    };
    for (const Case& c : cases) {
        // Clearing the recorded calls first lets each row count its own message.
        Dialogs.ClearCalls();
        Windows().LockIndex = c.lock;
        EXPECT_EQ(CheckSecurityLock(c.state), c.allowed) << c.lock << "/" << c.state;
        EXPECT_EQ(Dialogs.Calls().size(), c.message ? 1u : 0u);
    }
    Texts().Language = 1;
    CheckSecurityLock(lsLinked);
    EXPECT_EQ(Dialogs.Calls().back(), (test::DialogCall{test::DialogKind::MessageBox, "information", "系统安全锁已打开"}));
}

} // namespace
