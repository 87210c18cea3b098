// Store and load of a serial port's settings, by groups, in a fixed order of keys.
#include "transport/SerialStore.h"

#include "transport/SerialConvert.h"
#include "transport/SerialPort.h"

#include <functional>

namespace {

using Port = TCustomSerialPort;

// One stored value: a text (through its converter) or an integer.
struct Setting {
    // Either text and setText are filled or number and setNumber, never both pairs. The store and
    // load methods test only text to tell the two kinds apart, so an integer setting must leave it
    // empty.
    TStoredGroup group;
    // Kept as a bare pointer and not copied, so the string must outlive the list; the literals
    // passed in Settings() do.
    const char* key;
    std::function<std::string(Port&)> text;
    std::function<void(Port&, const std::string&)> setText;
    // Empty for a text setting. Calling an empty std::function throws std::bad_function_call,
    // which is why the callers look at text first.
    std::function<int32_t(Port&)> number;
    std::function<void(Port&, int32_t)> setNumber;
};

// Builds a setting that is stored as text; the null number pair marks it as such.
Setting Text(TStoredGroup g, const char* key, std::function<std::string(Port&)> get,
             std::function<void(Port&, const std::string&)> set)
{
    return {g, key, std::move(get), std::move(set), nullptr, nullptr};
}

// Builds a setting that is stored as an integer. Its null text function is what sends the store
// and load methods down their integer branch.
Setting Number(TStoredGroup g, const char* key, std::function<int32_t(Port&)> get, std::function<void(Port&, int32_t)> set)
{
    return {g, key, nullptr, nullptr, std::move(get), std::move(set)};
}

// Wraps a boolean property as a text setting, so the store and load methods need no third kind of
// value.
Setting Flag(TStoredGroup g, const char* key, std::function<bool(Port&)> get, std::function<void(Port&, bool)> set)
{
    // The accessors are captured by value because the setting lives on in the static list long
    // after this call has returned.
    return Text(g, key, [get](Port& p) { return BoolText(get(p)); },
                [set](Port& p, const std::string& s) { set(p, TextToBool(s)); });
}

// Works like Flag, but for a one-byte character: CharText and TextToChar convert on the way out
// and on the way in, so the store holds a text and not a number.
Setting Char(TStoredGroup g, const char* key, std::function<uint8_t(Port&)> get, std::function<void(Port&, uint8_t)> set)
{
    return Text(g, key, [get](Port& p) { return CharText(get(p)); },
                [set](Port& p, const std::string& s) { set(p, TextToChar(s)); });
}

// The list is built on the first call and then shared, so the returned reference stays valid until
// the program's static objects are destroyed.
const std::vector<Setting>& Settings()
{
    // Within a group the order here is the order of writing and reading. "BaudRate" has to stay
    // ahead of "CustomBaudRate": on load, the rate just set on the port decides whether the custom
    // rate is read at all. The keys are also the names in existing stores, so renaming one cuts it
    // off from the values saved under it.
    static const std::vector<Setting> settings = {
        Text(sgBasic, "Port", [](Port& p) { return p.Port(); }, [](Port& p, const std::string& s) { p.SetPort(s); }),
        Text(sgBasic, "BaudRate", [](Port& p) { return BaudRateText(p.BaudRate()); },
             [](Port& p, const std::string& s) { p.SetBaudRate(TextToBaudRate(s)); }),
        Number(sgBasic, "CustomBaudRate", [](Port& p) { return p.CustomBaudRate(); },
               [](Port& p, int32_t v) { p.SetCustomBaudRate(v); }),
        Text(sgBasic, "StopBits", [](Port& p) { return StopBitsText(p.StopBits()); },
             [](Port& p, const std::string& s) { p.SetStopBits(TextToStopBits(s)); }),
        Text(sgBasic, "DataBits", [](Port& p) { return DataBitsText(p.DataBits()); },
             [](Port& p, const std::string& s) { p.SetDataBits(TextToDataBits(s)); }),
        Text(sgBasic, "Parity", [](Port& p) { return ParityText(p.Parity().Bits()); },
             [](Port& p, const std::string& s) { p.Parity().SetBits(TextToParity(s)); }),
        Text(sgBasic, "FlowControl", [](Port& p) { return FlowControlText(p.FlowControl().FlowControl()); },
             [](Port& p, const std::string& s) { p.FlowControl().SetFlowControl(TextToFlowControl(s)); }),
        Char(sgOthers, "EventChar", [](Port& p) { return p.EventChar(); }, [](Port& p, uint8_t c) { p.SetEventChar(c); }),
        Flag(sgOthers, "DiscardNull", [](Port& p) { return p.DiscardNull(); }, [](Port& p, bool v) { p.SetDiscardNull(v); }),
        Flag(sgParity, "Parity.Check", [](Port& p) { return p.Parity().Check(); },
             [](Port& p, bool v) { p.Parity().SetCheck(v); }),
        Flag(sgParity, "Parity.Replace", [](Port& p) { return p.Parity().Replace(); },
             [](Port& p, bool v) { p.Parity().SetReplace(v); }),
        Char(sgParity, "Parity.ReplaceChar", [](Port& p) { return p.Parity().ReplaceChar(); },
             [](Port& p, uint8_t c) { p.Parity().SetReplaceChar(c); }),
        Number(sgBuffer, "Buffer.OutputSize", [](Port& p) { return p.Buffer().OutputSize(); },
               [](Port& p, int32_t v) { p.Buffer().SetOutputSize(v); }),
        Number(sgBuffer, "Buffer.InputSize", [](Port& p) { return p.Buffer().InputSize(); },
               [](Port& p, int32_t v) { p.Buffer().SetInputSize(v); }),
        Number(sgTimeouts, "Timeouts.ReadInterval", [](Port& p) { return p.Timeouts().ReadInterval(); },
               [](Port& p, int32_t v) { p.Timeouts().SetReadInterval(v); }),
        Number(sgTimeouts, "Timeouts.ReadTotalConstant", [](Port& p) { return p.Timeouts().ReadTotalConstant(); },
               [](Port& p, int32_t v) { p.Timeouts().SetReadTotalConstant(v); }),
        Number(sgTimeouts, "Timeouts.ReadTotalMultiplier", [](Port& p) { return p.Timeouts().ReadTotalMultiplier(); },
               [](Port& p, int32_t v) { p.Timeouts().SetReadTotalMultiplier(v); }),
        Number(sgTimeouts, "Timeouts.WriteTotalConstant", [](Port& p) { return p.Timeouts().WriteTotalConstant(); },
               [](Port& p, int32_t v) { p.Timeouts().SetWriteTotalConstant(v); }),
        Number(sgTimeouts, "Timeouts.WriteTotalMultiplier", [](Port& p) { return p.Timeouts().WriteTotalMultiplier(); },
               [](Port& p, int32_t v) { p.Timeouts().SetWriteTotalMultiplier(v); }),
        Text(sgFlowControl, "FlowControl.ControlRTS", [](Port& p) { return RTSText(p.FlowControl().ControlRTS()); },
             [](Port& p, const std::string& s) { p.FlowControl().SetControlRTS(TextToRTS(s)); }),
        Text(sgFlowControl, "FlowControl.ControlDTR", [](Port& p) { return DTRText(p.FlowControl().ControlDTR()); },
             [](Port& p, const std::string& s) { p.FlowControl().SetControlDTR(TextToDTR(s)); }),
        Flag(sgFlowControl, "FlowControl.DSRSensitivity", [](Port& p) { return p.FlowControl().DSRSensitivity(); },
             [](Port& p, bool v) { p.FlowControl().SetDSRSensitivity(v); }),
        Flag(sgFlowControl, "FlowControl.OutCTSFlow", [](Port& p) { return p.FlowControl().OutCTSFlow(); },
             [](Port& p, bool v) { p.FlowControl().SetOutCTSFlow(v); }),
        Flag(sgFlowControl, "FlowControl.OutDSRFlow", [](Port& p) { return p.FlowControl().OutDSRFlow(); },
             [](Port& p, bool v) { p.FlowControl().SetOutDSRFlow(v); }),
        Flag(sgFlowControl, "FlowControl.TxContinueOnXoff", [](Port& p) { return p.FlowControl().TxContinueOnXoff(); },
             [](Port& p, bool v) { p.FlowControl().SetTxContinueOnXoff(v); }),
        Flag(sgFlowControl, "FlowControl.XonXoffIn", [](Port& p) { return p.FlowControl().XonXoffIn(); },
             [](Port& p, bool v) { p.FlowControl().SetXonXoffIn(v); }),
        Flag(sgFlowControl, "FlowControl.XonXoffOut", [](Port& p) { return p.FlowControl().XonXoffOut(); },
             [](Port& p, bool v) { p.FlowControl().SetXonXoffOut(v); }),
        Char(sgFlowControl, "FlowControl.XoffChar", [](Port& p) { return p.FlowControl().XoffChar(); },
             [](Port& p, uint8_t c) { p.FlowControl().SetXoffChar(c); }),
        Char(sgFlowControl, "FlowControl.XonChar", [](Port& p) { return p.FlowControl().XonChar(); },
             [](Port& p, uint8_t c) { p.FlowControl().SetXonChar(c); }),
    };
    return settings;
}

// Used only by the ini load; the registry load passes no default.
constexpr int32_t DefaultCustomRate = 9600;

// Compares the characters through std::string, since == on two const char* would compare
// addresses.
bool IsCustomRate(const Setting& s) { return std::string(s.key) == "CustomBaudRate"; }

// Runs fn for every setting of the chosen groups, groups in their order; "CustomBaudRate" only
// while the rate (as stored or as just loaded) is brCustom.
template <typename F>
void ForEachSetting(Port& port, F fn)
{
    // Counts through the group numbers, so it relies on TStoredGroup being contiguous, with
    // sgBasic first and sgFlowControl last. With StoredGroups() equal to 9, bits 0 and 3, only
    // sgBasic and then sgBuffer get past the test.
    for (int g = sgBasic; g <= sgFlowControl; ++g) {
        if (!(port.StoredGroups() & GroupSet(TStoredGroup(g))))
            continue;
        // The whole list is scanned once per group, so the group number decides the order first
        // and the position in the list second.
        for (const Setting& s : Settings()) {
            if (s.group != g)
                continue;
            // The rate is asked of the port at this moment and not before the loop, because a load
            // may have changed it one step earlier. With br9600 the key is neither read nor
            // written, so a custom rate saved earlier stays in the store as it was.
            if (IsCustomRate(s) && port.BaudRate() != brCustom)
                continue;
            fn(s);
        }
    }
}

} // namespace

// Writes the values directly under the open key, with no section for the port. Two ports stored to
// the same key would overwrite each other's values.
void TCustomSerialPort::StoreRegistry(TSerialRegistry& Reg)
{
    ForEachSetting(*this, [&](const Setting& s) {
        if (s.text)
            Reg.WriteString(s.key, s.text(*this));
        else
            Reg.WriteInteger(s.key, s.number(*this));
    });
}

// Uses the port's Name() as the section, so ports with different names can share one file. Values
// saved under an earlier name are not found after a rename.
void TCustomSerialPort::StoreIniFile(TSerialIniFile& IniFile)
{
    ForEachSetting(*this, [&](const Setting& s) {
        if (s.text)
            IniFile.WriteString(Name(), s.key, s.text(*this));
        else
            IniFile.WriteInteger(Name(), s.key, s.number(*this));
    });
}

// Applies each value as soon as it is read. A missing integer raises, and the settings before it
// in the order then remain changed while those after it keep their old values. A missing text is
// not skipped: the empty string goes through the converter to the setter.
void TCustomSerialPort::LoadRegistry(TSerialRegistry& Reg)
{
    ForEachSetting(*this, [&](const Setting& s) {
        if (s.text)
            s.setText(*this, Reg.ReadString(s.key));
        else
            s.setNumber(*this, Reg.ReadInteger(s.key));
    });
}

// Reads from the section that StoreIniFile writes, so Name() must be the same at both times. For a
// missing text key the current value is turned into text and converted back, which means the
// setter runs even when nothing was stored.
void TCustomSerialPort::LoadIniFile(TSerialIniFile& IniFile)
{
    ForEachSetting(*this, [&](const Setting& s) {
        // A missing key keeps the current value, but for the custom rate, which falls back to 9600.
        if (s.text)
            s.setText(*this, IniFile.ReadString(Name(), s.key, s.text(*this)));
        else
            s.setNumber(*this, IniFile.ReadInteger(Name(), s.key, IsCustomRate(s) ? DefaultCustomRate : s.number(*this)));
    });
}
