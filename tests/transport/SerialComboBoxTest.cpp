// The selection box of a serial setting.
#include "platform/ui/Application.h"
#include "tests/support/SerialSysfsTree.h"
#include "transport/SerialComboBox.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runs the box over a closed port and a made-up sysfs tree, so the port names are those a test
// adds. The changes counter tells user picks, which fire OnChange, from selections made by code,
// which must not.
class SerialComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.OnChange = [this](ui::TObject*) { ++changes; };
    }

    std::vector<std::string> Items() { return combo.Items().ToVector(); }

    // What the user's pick of item index does.
    void Pick(int index)
    {
        // Qt emits activated for a user's action but not for setCurrentIndex, so it is emitted by
        // hand. The index is set first because handlers read the new selection.
        auto* box = static_cast<QComboBox*>(combo.Widget());
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Members are constructed in the order of their declaration, so this one has to stay above
    // combo.
    struct QtFirst {
        QtFirst() { ui::Application().Initialize(); }
    } qtFirst;  // the widget below needs the Qt application
    SerialSysfsTree sysfs;
    TSerialPort port;  // closed: its setters only store
    TSerialComboBox combo;
    int changes = 0;
};

TEST_F(SerialComboBoxTest, EachPropertyListsItsValues)
{
    // Added in another order than the one expected below. The list is sorted as text, which puts
    // ttyS10 before ttyS2.
    sysfs.Tty("ttyUSB0");
    sysfs.Tty("ttyS10", true, 4);
    sysfs.Tty("ttyS2", true, 4);
    struct Case {
        TSerialProperty property;
        std::vector<std::string> items;
    };
    // One box goes through the properties in turn, so each step also replaces the previous list;
    // cpNone at the end shows that a filled list is emptied.
    const Case cases[] = {
        {cpBaudRate, {"Custom", "110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400",
                      "56000", "57600", "115200", "128000", "256000"}},
        {cpDataBits, {"5", "6", "7", "8"}},
        {cpStopBits, {"1", "1.5", "2"}},
        {cpParity, {"None", "Odd", "Even", "Mark", "Space"}},
        {cpFlowControl, {"Hardware", "Software", "None", "Custom"}},
        {cpPort, {"ttyS10", "ttyS2", "ttyUSB0"}},
        {cpNone, {}},
    };
    EXPECT_EQ(combo.Style(), ui::csDropDownList);
    for (const Case& c : cases) {
        combo.SetSerialProperty(c.property);
        EXPECT_EQ(Items(), c.items) << int(c.property);
        // With no port linked the first item is selected, or -1 when there is none.
        EXPECT_EQ(combo.ItemIndex(), c.items.empty() ? -1 : 0) << int(c.property);
    }
    combo.SetSerialProperty(cpPort);
    EXPECT_EQ(combo.Text(), "ttyS10");
    EXPECT_EQ(changes, 0);
}

TEST_F(SerialComboBoxTest, PortListFailureLeavesTheListEmpty)
{
    // Fills the list first, so that the check for an empty list shows the old items were removed
    // although listing the ports failed.
    combo.SetSerialProperty(cpParity);
    try {
        combo.SetSerialProperty(cpPort);
        FAIL();
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.ErrorNumber(), 23);
    }
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(combo.Text(), "");
}

TEST_F(SerialComboBoxTest, LinkedPortSelectsItsValue)
{
    port.SetBaudRate(br115200);
    combo.SetSerialProperty(cpBaudRate);
    combo.SetSerialPort(&port);
    EXPECT_EQ(combo.Text(), "115200");

    // With the other flow settings at their defaults this matches none of the named modes, so the
    // box shows "Custom".
    port.FlowControl().SetControlRTS(rtsEnable);
    combo.SetSerialProperty(cpFlowControl);
    EXPECT_EQ(combo.Text(), "Custom");

    sysfs.Tty("ttyUSB0");
    port.SetPort("ttyACM7");  // not among the listed names
    combo.SetSerialProperty(cpPort);
    // A linked port whose value is missing gives no selection, unlike the unlinked box, which
    // falls back to item 0.
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(changes, 0);
}

TEST_F(SerialComboBoxTest, CodeSelectionFiresNothingAndAppliesNothing)
{
    combo.SetSerialProperty(cpBaudRate);
    combo.SetSerialPort(&port);
    combo.SetAutoApply(true);
    // Item 13 is 115200, so a value applied by mistake would differ from the br9600 checked at the
    // end.
    combo.SetItemIndex(13);
    combo.SetItemIndex(99);  // out of range: nothing selected
    EXPECT_EQ(combo.ItemIndex(), -1);
    // An unlisted text is ignored, whereas a listed one counts as a pick when AutoApply is on.
    combo.SetText("12345");  // not listed
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(port.BaudRate(), br9600);
}

TEST_F(SerialComboBoxTest, PickWritesIntoTheLinkedPortOnlyWithAutoApply)
{
    combo.SetSerialProperty(cpParity);
    Pick(2);  // no port: only the event
    EXPECT_EQ(changes, 1);

    combo.SetSerialPort(&port);
    // Item 1 is "Odd"; the event fires but the port keeps prNone.
    Pick(1);
    EXPECT_EQ(port.Parity().Bits(), prNone);  // AutoApply off
    combo.SetAutoApply(true);
    Pick(3);
    EXPECT_EQ(port.Parity().Bits(), prMark);
    combo.SetText("Even");  // as if picked
    EXPECT_EQ(port.Parity().Bits(), prEven);
    EXPECT_EQ(combo.ItemIndex(), 2);
    // Three picks and one SetText: 1 + 1 + 1 + 1 = 4. The event does not depend on a linked port
    // or on AutoApply.
    EXPECT_EQ(changes, 4);

    combo.SetSerialProperty(cpFlowControl);
    combo.SetText("Hardware");
    EXPECT_EQ(port.FlowControl().FlowControl(), fcHardware);

    sysfs.Tty("ttyUSB0");
    sysfs.Tty("ttyUSB1");
    combo.SetSerialProperty(cpPort);
    Pick(1);
    EXPECT_EQ(port.Port(), "ttyUSB1");
}

TEST_F(SerialComboBoxTest, DestroyedPortIsUnlinked)
{
    auto owned = std::make_unique<TSerialPort>();
    owned->SetDataBits(dbSeven);
    combo.SetSerialProperty(cpDataBits);
    combo.SetSerialPort(owned.get());
    EXPECT_EQ(combo.Text(), "7");
    // The box must forget the port here, or the pick below would write through a dangling pointer.
    // The selection returns from "7" to item 0, as in a box without a port.
    owned.reset();
    EXPECT_EQ(combo.SerialPort(), nullptr);
    EXPECT_EQ(combo.ItemIndex(), 0);
    combo.SetAutoApply(true);
    Pick(1);  // nothing to write into any more
    EXPECT_EQ(changes, 1);
}

} // namespace
