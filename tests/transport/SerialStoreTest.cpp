// Store and load of a serial port's settings.
#include "transport/SerialPort.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Integers are kept as text in the same map as strings, so a test can check every stored value in
// its written form.
class MemoryIni : public TSerialIniFile {
public:
    // The section is the port's name. A port without one gives keys that start with the slash,
    // such as "/FlowControl".
    std::map<std::string, std::string> values;  // "section/key"
    // The map sorts its keys and so loses the write order, which this list keeps. A key written
    // twice would appear twice.
    std::vector<std::string> keys;              // in the order written
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) override
    {
        auto it = values.find(section + "/" + key);
        // A missing key gives back the caller's default, which is what lets a load keep the port's
        // present value.
        return it == values.end() ? def : it->second;
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override
    {
        values[section + "/" + key] = value;
        keys.push_back(key);
    }
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) override
    {
        auto it = values.find(section + "/" + key);
        // The default covers a missing key only; text that does not start with a number makes
        // std::stoi throw.
        return it == values.end() ? def : std::stoi(it->second);
    }
    void WriteInteger(const std::string& section, const std::string& key, int32_t value) override
    {
        // Going through WriteString puts integers in the key list too, in their place among the
        // strings.
        WriteString(section, key, std::to_string(value));
    }
};

// Unlike the ini double, this one takes no section and no default, and it keeps texts and numbers
// apart, so a value written as one kind is not found as the other.
class MemoryRegistry : public TSerialRegistry {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> numbers;
    // The count test comes first because operator[] on a map would insert an empty entry for a
    // missing name.
    std::string ReadString(const std::string& name) override { return texts.count(name) ? texts[name] : ""; }
    void WriteString(const std::string& name, const std::string& value) override { texts[name] = value; }
    int32_t ReadInteger(const std::string& name) override
    {
        // Without this check, operator[] would quietly return 0 and a missing integer would look
        // like a stored zero.
        if (!numbers.count(name))
            throw std::runtime_error("missing " + name);
        return numbers[name];
    }
    void WriteInteger(const std::string& name, int32_t value) override { numbers[name] = value; }
};

// 0x3F sets the six lowest bits, one for each group.
constexpr TStoredGroups AllGroups = 0x3F;

// A port with a value off its default in every stored setting.
void Unusual(TSerialPort& p)
{
    p.SetPort("ttyUSB3");
    p.SetCustomBaudRate(31250);
    // The custom rate is stored only while this choice is active, so without it 31250 would not
    // reach the ini file.
    p.SetBaudRate(brCustom);
    p.SetStopBits(sbTwoStopBits);
    p.SetDataBits(dbSeven);
    p.Parity().SetBits(prMark);
    // 13 is a control character and is stored as "#13", while the '?' below is stored as itself,
    // so both text forms are exercised.
    p.SetEventChar(13);
    p.SetDiscardNull(true);
    p.Parity().SetCheck(true);
    p.Parity().SetReplace(true);
    p.Parity().SetReplaceChar('?');
    // Even sizes, because an odd one would be lowered by one on setting. They differ from each
    // other to expose a swap.
    p.Buffer().SetInputSize(4096);
    p.Buffer().SetOutputSize(2048);
    p.Timeouts().SetReadInterval(5);
    p.Timeouts().SetReadTotalConstant(1000);
    p.Timeouts().SetReadTotalMultiplier(100);
    p.Timeouts().SetWriteTotalConstant(7);
    p.Timeouts().SetWriteTotalMultiplier(8);
    // RTS on toggle fits no preset, so the mode is stored as "Custom". Loading that word changes
    // no field, which leaves the separate FlowControl keys to carry these values.
    p.FlowControl().SetControlRTS(rtsToggle);
    p.FlowControl().SetControlDTR(dtrHandshake);
    p.FlowControl().SetDSRSensitivity(true);
    p.FlowControl().SetOutCTSFlow(true);
    p.FlowControl().SetOutDSRFlow(true);
    p.FlowControl().SetTxContinueOnXoff(true);
    p.FlowControl().SetXonXoffIn(true);
    p.FlowControl().SetXonXoffOut(true);
    p.FlowControl().SetXoffChar(1);
    p.FlowControl().SetXonChar(2);
}

// Compares the stored settings only. The port's name, its stored groups and its events are left
// out, so two ports that differ in those still count as the same.
void ExpectSame(TSerialPort& a, TSerialPort& b)
{
    EXPECT_EQ(a.Port(), b.Port());
    EXPECT_EQ(a.BaudRate(), b.BaudRate());
    EXPECT_EQ(a.CustomBaudRate(), b.CustomBaudRate());
    EXPECT_EQ(a.StopBits(), b.StopBits());
    EXPECT_EQ(a.DataBits(), b.DataBits());
    EXPECT_EQ(a.Parity().Bits(), b.Parity().Bits());
    EXPECT_EQ(a.EventChar(), b.EventChar());
    EXPECT_EQ(a.DiscardNull(), b.DiscardNull());
    EXPECT_EQ(a.Parity().Check(), b.Parity().Check());
    EXPECT_EQ(a.Parity().Replace(), b.Parity().Replace());
    EXPECT_EQ(a.Parity().ReplaceChar(), b.Parity().ReplaceChar());
    EXPECT_EQ(a.Buffer().InputSize(), b.Buffer().InputSize());
    EXPECT_EQ(a.Buffer().OutputSize(), b.Buffer().OutputSize());
    EXPECT_EQ(a.Timeouts().ReadInterval(), b.Timeouts().ReadInterval());
    EXPECT_EQ(a.Timeouts().ReadTotalConstant(), b.Timeouts().ReadTotalConstant());
    EXPECT_EQ(a.Timeouts().ReadTotalMultiplier(), b.Timeouts().ReadTotalMultiplier());
    EXPECT_EQ(a.Timeouts().WriteTotalConstant(), b.Timeouts().WriteTotalConstant());
    EXPECT_EQ(a.Timeouts().WriteTotalMultiplier(), b.Timeouts().WriteTotalMultiplier());
    // The flow control mode itself is not compared, as it follows from the fields checked here.
    auto& fa = a.FlowControl();
    auto& fb = b.FlowControl();
    EXPECT_EQ(fa.ControlRTS(), fb.ControlRTS());
    EXPECT_EQ(fa.ControlDTR(), fb.ControlDTR());
    EXPECT_EQ(fa.DSRSensitivity(), fb.DSRSensitivity());
    EXPECT_EQ(fa.OutCTSFlow(), fb.OutCTSFlow());
    EXPECT_EQ(fa.OutDSRFlow(), fb.OutDSRFlow());
    EXPECT_EQ(fa.TxContinueOnXoff(), fb.TxContinueOnXoff());
    EXPECT_EQ(fa.XonXoffIn(), fb.XonXoffIn());
    EXPECT_EQ(fa.XonXoffOut(), fb.XonXoffOut());
    EXPECT_EQ(fa.XoffChar(), fb.XoffChar());
    EXPECT_EQ(fa.XonChar(), fb.XonChar());
}

TEST(SerialStore, IniKeysInGroupOrderAndTextForms)
{
    TSerialPort port;
    port.SetName("SerialPort");
    Unusual(port);
    // A new port stores just the basic group, so without this the file would hold only the first
    // seven keys below.
    port.SetStoredGroups(AllGroups);
    MemoryIni ini;
    port.StoreIniFile(ini);
    // The comparison is exact, so an added, dropped or moved key fails. CustomBaudRate follows
    // BaudRate because the rate is custom, and the output size comes before the input size.
    EXPECT_EQ(ini.keys, (std::vector<std::string>{
                            "Port", "BaudRate", "CustomBaudRate", "StopBits", "DataBits", "Parity", "FlowControl",
                            "EventChar", "DiscardNull", "Parity.Check", "Parity.Replace", "Parity.ReplaceChar",
                            "Buffer.OutputSize", "Buffer.InputSize", "Timeouts.ReadInterval",
                            "Timeouts.ReadTotalConstant", "Timeouts.ReadTotalMultiplier", "Timeouts.WriteTotalConstant",
                            "Timeouts.WriteTotalMultiplier", "FlowControl.ControlRTS", "FlowControl.ControlDTR",
                            "FlowControl.DSRSensitivity", "FlowControl.OutCTSFlow", "FlowControl.OutDSRFlow",
                            "FlowControl.TxContinueOnXoff", "FlowControl.XonXoffIn", "FlowControl.XonXoffOut",
                            "FlowControl.XoffChar", "FlowControl.XonChar"}));
    // Choices are written as words or short texts rather than enum numbers, so reordering an enum
    // would not change the meaning of existing files.
    EXPECT_EQ(ini.values["SerialPort/BaudRate"], "Custom");
    EXPECT_EQ(ini.values["SerialPort/CustomBaudRate"], "31250");
    EXPECT_EQ(ini.values["SerialPort/StopBits"], "2");
    EXPECT_EQ(ini.values["SerialPort/Parity"], "Mark");
    EXPECT_EQ(ini.values["SerialPort/FlowControl"], "Custom");
    EXPECT_EQ(ini.values["SerialPort/EventChar"], "#13");
    EXPECT_EQ(ini.values["SerialPort/DiscardNull"], "Yes");
    EXPECT_EQ(ini.values["SerialPort/Parity.ReplaceChar"], "?");
    EXPECT_EQ(ini.values["SerialPort/FlowControl.ControlRTS"], "Toggle");
    EXPECT_EQ(ini.values["SerialPort/FlowControl.ControlDTR"], "Handshake");

    TSerialPort loaded;
    // The name picks the section to read and the stored groups pick what is read. Neither comes
    // from the file, so both must be set before loading.
    loaded.SetName("SerialPort");
    loaded.SetStoredGroups(AllGroups);
    loaded.LoadIniFile(ini);
    ExpectSame(port, loaded);
}

TEST(SerialStore, BasicGroupOnlyAndNoCustomRateUnlessCustom)
{
    TSerialPort port;
    MemoryIni ini;
    port.StoreIniFile(ini);
    // With br9600 chosen the CustomBaudRate key is absent, which leaves six keys instead of the
    // seven that a custom rate gives.
    EXPECT_EQ(ini.keys, (std::vector<std::string>{"Port", "BaudRate", "StopBits", "DataBits", "Parity", "FlowControl"}));
    EXPECT_EQ(ini.values["/FlowControl"], "None");
}

TEST(SerialStore, IniLoadKeepsValuesOfMissingKeysButTheCustomRateFallsBackTo9600)
{
    TSerialPort port;
    Unusual(port);
    port.SetStoredGroups(AllGroups);
    MemoryIni empty;
    TSerialPort before;
    Unusual(before);
    // The expected port differs from the loaded one in this single value: 31250 gives way to 9600,
    // while BaudRate stays brCustom.
    before.SetCustomBaudRate(9600);
    port.LoadIniFile(empty);
    ExpectSame(port, before);
    EXPECT_EQ(port.CustomBaudRate(), 9600);
}

TEST(SerialStore, RegistryRoundTripAndMissingValues)
{
    TSerialPort port;
    Unusual(port);
    port.SetStoredGroups(AllGroups);
    MemoryRegistry reg;
    port.StoreRegistry(reg);
    TSerialPort loaded;
    // The loading port needs the same groups as the storing one; otherwise the settings outside
    // the basic group would keep their constructed values.
    loaded.SetStoredGroups(AllGroups);
    loaded.LoadRegistry(reg);
    ExpectSame(port, loaded);

    // No defaults: a missing text gives the converter's fall-back, a missing integer an error.
    MemoryRegistry texts;
    texts.texts["BaudRate"] = "57600";
    TSerialPort basic;
    // Starting from 115200 shows that 57600 comes from the load and is neither the old value nor
    // the default.
    basic.SetBaudRate(br115200);
    // The numbers map is empty, so any integer read would throw. That this load completes shows
    // the basic group needs no integer at this rate.
    basic.LoadRegistry(texts);
    EXPECT_EQ(basic.BaudRate(), br57600);
    // The missing text replaces the constructed "COM1", where an ini load would have kept it.
    EXPECT_EQ(basic.Port(), "");
    EXPECT_EQ(basic.StopBits(), sbOneStopBit);
    EXPECT_EQ(basic.FlowControl().FlowControl(), fcNone);  // "Custom" changes nothing
    // Replaces the basic group with the buffer group, whose sizes are integers, so the first
    // missing one throws and the exception leaves LoadRegistry.
    basic.SetStoredGroups(GroupSet(sgBuffer));
    EXPECT_THROW(basic.LoadRegistry(texts), std::runtime_error);
}

} // namespace
