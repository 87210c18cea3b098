// The communication window itself: a hidden window with its controls, which hides when closed, the
// connect and disconnect buttons that a click drives, and the log that scrolls across as far as its
// widest line.
#include "link/Protocol.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Gives each test a new window that is not linked; a test that needs a link makes it itself.
class WindowTest : public ::testing::Test, public LinkFixture {};

TEST_F(WindowTest, HiddenWindowWithItsControls)
{
    EXPECT_EQ(Form.Caption(), "系统");
    EXPECT_EQ(Form.ClientWidth(), 629);
    EXPECT_EQ(Form.ClientHeight(), 512);
    EXPECT_EQ(Form.BorderStyle(), ui::bsSingle);
    EXPECT_FALSE(Form.Visible());

    // The expected parent, caption and hint by component name. An empty string means that the
    // control must have no text there.
    const struct {
        const char* name;
        const char* parent;
        const char* caption;
        const char* hint;
    } controls[] = {
        {"FrGroupBox1", "Form9", "端口设置", "Com Setting"},
        {"LinkBtn", "FrGroupBox1", "连接", "Connect"},
        {"UnLinkBtn", "FrGroupBox1", "断开", "Disconnect"},
        {"ComboBox1", "FrGroupBox1", "", ""},
        {"SerialComboBox1", "FrGroupBox1", "", ""},
        {"GroupBox1", "Form9", "USB信息框", ""},
        {"Label1", "GroupBox1", "检测到的设备：", ""},
        {"Label2", "GroupBox1", "USB缓冲数据：", ""},
        {"DevListBox", "GroupBox1", "", ""},
        {"HistoryListBox", "GroupBox1", "", ""},
        {"ReportID", "GroupBox1", "1", ""},
        {"FrGroupBox2", "Form9", "串口数据", ""},
        {"Label20", "FrGroupBox2", "接收到的数据：", ""},
        {"Memo1", "FrGroupBox2", "", ""},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // The cast gives null both for a missing name and for a component that is not a control,
        // and the ASSERT below ends the test before it is used.
        auto* control = dynamic_cast<ui::TControl*>(Form.FindComponent(c.name));
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), c.parent);
        EXPECT_EQ(control->Caption(), c.caption);
        EXPECT_EQ(control->Hint(), c.hint);
        // The right and bottom edges must lie inside the parent's client area, or part of the
        // control would be cut off.
        EXPECT_LE(control->Left() + control->Width(), control->Parent()->ClientWidth());
        EXPECT_LE(control->Top() + control->Height(), control->Parent()->ClientHeight());
    }
    EXPECT_EQ(Form.ComboBox1->Items().ToVector(), (std::vector<std::string>{"USB", "UART"}));
    EXPECT_EQ(Form.SerialComboBox1->DropDownCount(), 18);
    EXPECT_TRUE(Form.SerialComboBox1->AutoApply());
    EXPECT_EQ(Form.SerialComboBox1->SerialPort(), nullptr) << "a pick writes nothing into the port";
}

TEST_F(WindowTest, ClosingHidesTheWindow)
{
    // The window starts hidden, so it has to be shown first for the close to prove anything. It is
    // still usable after Close.
    Form.Show();
    Form.Close();
    EXPECT_FALSE(Form.Visible());
}

// The connect and disconnect buttons are framed hot-track buttons that the user clicks.
TEST_F(WindowTest, TheLinkButtonsAreHotTrackButtonsThatAClickDrives)
{
    for (TFrButton* button : {Form.LinkBtn, Form.UnLinkBtn}) {
        EXPECT_TRUE(button->HotTrack());
        EXPECT_TRUE(button->Transparent());
        EXPECT_EQ(button->Width(), 66);
    }
    // Without a link there would be nothing for the disconnect button to end.
    ASSERT_TRUE(LinkUsb());
    Form.Show();
    QApplication::setActiveWindow(Form.Widget()->window());
    // The point lies inside the 66 pixel wide button. The request is expected at once, without
    // advancing the clock, so the click handler itself must send it.
    test::Click(Form.UnLinkBtn, 10, 10);
    EXPECT_EQ(Sim.Received.back().Value, SysDisconnect);
    EXPECT_EQ(Link().LinkState, lsPresent);
}

TEST_F(WindowTest, LogScrollsAcrossAsFarAsItsWidestLine)
{
    ui::TListBox& log = *Form.HistoryListBox;
    EXPECT_EQ(log.ScrollWidth(), 0);
    const std::string wide(60, 'W');
    Form.AddHistory(wide);
    // The range is the measured width of the line plus 16. It is compared with the list's own text
    // measurement, so the test does not depend on the font.
    EXPECT_EQ(log.ScrollWidth(), log.TextWidth(wide) + 16);
    Form.AddHistory("short");
    // The range follows the widest line so far, not the latest one; shrinking it would put the end
    // of the first line out of reach.
    EXPECT_EQ(log.ScrollWidth(), log.TextWidth(wide) + 16) << "a narrower line keeps the range";
    // Indexes start at 0, so the second line being selected also shows that new lines are added at
    // the end.
    EXPECT_EQ(log.ItemIndex(), 1) << "the newest line is selected";
}

} // namespace
