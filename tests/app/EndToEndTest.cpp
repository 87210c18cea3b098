// The whole program, its ten windows as the start-up makes them, against the processor simulator
// over a pty and over a fake USB device: what the processor holds reaches every bound control,
// the processor's input/output configuration shapes the windows, and a processor taken away drops
// the link.
#include "tests/support/ConfigCases.h"
#include "tests/support/LiveEditor.h"
#include "tests/support/LinkFixture.h"
#include "tests/support/PtyPair.h"

#include "link/LinkData.h"
#include "model/ParamImages.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Menus.h"
#include "windows/Form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum class Wire { Serial, Usb };

// Links the program to sim over the wire and runs until the read-all is done; false when it never
// links.
class Linked {
public:
    Linked(LiveEditor& live, ProcessorSim& sim, Wire wire) : live_(live), sim_(sim), wire_(wire) {}

    bool Run()
    {
        if (wire_ == Wire::Serial) {
            pty_.emplace();
            ListPorts(live_.Form, {pty_->SlavePath()});
            live_.ServeSerial(sim_, pty_->Master());
        } else {
            live_.Hid.Plug(0, ProcessorSpec());
            live_.ServeHid(sim_, 0);
        }
        return live_.RunUntil([this] { return live_.Linked(); }, 30000);
    }

private:
    LiveEditor& live_;
    ProcessorSim& sim_;
    Wire wire_;
    std::optional<PtyPair> pty_;
};

// --- values

enum class Shows { Text, Item, Position, Down, Checked, Hint, Visible };

struct ValueCase {
    const char* window;
    const char* control;
    Shows shows;
    std::string expected;
};

// A parameter the processor holds, and what a control shows of it.
struct ParamCase {
    int row;
    int slot;
    uint16_t value;
    ValueCase shown;
};

// The equaliser rows the read-all refreshes are those of the channel shown there last: output 3.
constexpr int ShownEqChannel = 7;

// Every value differs from what the control shows at start (checked before the link), so each
// must have come from the processor. Texts are worked out by hand from the value kinds and tables.
const ParamCase Params[] = {
    // Inputs: mute, phase, delay (0.02 ms steps), gain fader with its edit (0.1 dB above -40 dB).
    {1, InMute, 0, {"Form1", "Mus1MuteBtn", Shows::Down, "up"}},
    {4, InMute, 0, {"Form1", "Mus4MuteBtn", Shows::Down, "up"}},
    {2, InPhase, 0, {"Form11", "Mus2PhaseBtn", Shows::Down, "up"}},
    {1, InDelay, 1234, {"Form6", "Mus1DelayEdit", Shows::Text, "24.68ms"}},
    {3, InDelay, 5000, {"Form6", "Mus3DelayEdit", Shows::Text, "100.00ms"}},
    {1, InGain, 355, {"Form11", "Mus1InGainBar", Shows::Position, "355"}},
    {1, InGain, 355, {"Form11", "Mus1InGainEdit", Shows::Text, "-4.5dB"}},
    {2, InGain, 0, {"Form11", "Mus2InGainBar", Shows::Position, "0"}},
    {2, InGain, 0, {"Form11", "Mus2InGainEdit", Shows::Text, "Off"}},
    {4, InGain, 550, {"Form11", "Mus4InGainBar", Shows::Position, "550"}},
    {4, InGain, 550, {"Form11", "Mus4InGainEdit", Shows::Text, "15.0dB"}},
    // Outputs: mute, phase, delay, gain.
    {5, OutMute, 0, {"Form1", "Chn1OutMuteBtn", Shows::Down, "up"}},
    {12, OutMute, 0, {"Form1", "Chn8OutMuteBtn", Shows::Down, "up"}},
    {6, OutPhase, 0, {"Form11", "Chn2PhaseBtn", Shows::Down, "up"}},
    {9, OutDelay, 777, {"Form6", "Chn5DelayEdit", Shows::Text, "15.54ms"}},
    {12, OutDelay, 1000, {"Form6", "Chn8DelayEdit", Shows::Text, "20.00ms"}},
    {5, OutGain, 400, {"Form11", "Chn1GainBar", Shows::Position, "400"}},
    {5, OutGain, 400, {"Form11", "Chn1GainEdit", Shows::Text, "0.0dB"}},
    {12, OutGain, 123, {"Form11", "Chn8GainBar", Shows::Position, "123"}},
    {12, OutGain, 123, {"Form11", "Chn8GainEdit", Shows::Text, "-27.7dB"}},
    // Limiter: on, attack (ms), release (attack multiple 2n), threshold (dB above -25), ratio table.
    {6, OutLimiterOn, 0, {"Form7", "Chn2LimitSW", Shows::Checked, "unchecked"}},
    {12, OutLimiterOn, 0, {"Form7", "Chn8LimitSW", Shows::Checked, "unchecked"}},
    {6, OutLimiterAttack, 35, {"Form7", "Chn2LimitAttackEdit", Shows::Text, "35.0ms"}},
    {12, OutLimiterAttack, 100, {"Form7", "Chn8LimitAttackEdit", Shows::Text, "100.0ms"}},
    {6, OutLimiterRelease, 5, {"Form7", "Chn2LimitReleaseEdit", Shows::Text, "Atk x 10"}},
    {12, OutLimiterRelease, 16, {"Form7", "Chn8LimitReleaseEdit", Shows::Text, "Atk x 32"}},
    {6, OutLimiterThreshold, 7, {"Form7", "Chn2LimitGainEdit", Shows::Text, "-18.0dB"}},
    {12, OutLimiterThreshold, 45, {"Form7", "Chn8LimitGainEdit", Shows::Text, "20.0dB"}},
    {6, OutLimiterRatio, 12, {"Form7", "Chn2LimitRatioEdit", Shows::Text, "4.8"}},
    {12, OutLimiterRatio, 40, {"Form7", "Chn8LimitRatioEdit", Shows::Text, "100"}},
    // Crossover: filter types and frequency table indexes; output 1's controls carry no digit.
    {5, OutHighPassType, 5, {"Form2", "ChnHPTypeBox", Shows::Item, "5 24dB Butterworth"}},
    {5, OutHighPassFreq, 36, {"Form2", "ChnHPFreEdit", Shows::Text, "39.4"}},
    {5, OutLowPassType, 8, {"Form2", "ChnLPTypeBox", Shows::Item, "8 48dB Link Riley"}},
    {5, OutLowPassFreq, 324, {"Form2", "ChnLPFreEdit", Shows::Text, "10100.0"}},
    {10, OutHighPassType, 3, {"Form2", "Chn6HPTypeBox", Shows::Item, "3 12dB Link Riley"}},
    {10, OutHighPassFreq, 108, {"Form2", "Chn6HPFreEdit", Shows::Text, "157.0"}},
    {10, OutLowPassType, 0, {"Form2", "Chn6LPTypeBox", Shows::Item, "0 OFF"}},
    {10, OutLowPassFreq, 252, {"Form2", "Chn6LPFreEdit", Shows::Text, "2520.0"}},
    // Equaliser of the channel shown: bypass of the whole equaliser, band type with its PASS button
    // (+10), frequency, gain (0.1 dB above -30 dB), and the Q of the band's kind.
    {ShownEqChannel, EqBypassSlot, 0, {"Form8", "ChnEQAllPassBtn", Shows::Hint, "0"}},
    {ShownEqChannel, EqBypassSlot, 0, {"Form8", "EQPassLabel", Shows::Visible, "hidden"}},
    {ShownEqChannel, EqSlot(0, EqFieldType), 2, {"Form8", "ChnModeBox1", Shows::Item, "2 HSEQ"}},
    {ShownEqChannel, EqSlot(0, EqFieldFreq), 144, {"Form8", "ChnFreEdit1", Shows::Text, "315.0"}},
    {ShownEqChannel, EqSlot(0, EqFieldGain), 360, {"Form8", "ChnGainEdit1", Shows::Text, "6.0dB"}},
    {ShownEqChannel, EqSlot(0, EqFieldQ), 44, {}},
    {ShownEqChannel, EqSlot(0, EqFieldShelfQ), 22, {"Form8", "ChnQEdit1", Shows::Text, "0.84"}},
    {ShownEqChannel, EqSlot(1, EqFieldType), 11, {"Form8", "ChnModeBox2", Shows::Item, "1 LSEQ"}},
    {ShownEqChannel, EqSlot(1, EqFieldType), 11, {"Form8", "ChnModeBtn2", Shows::Down, "down"}},
    {ShownEqChannel, EqSlot(1, EqFieldFreq), 216, {"Form8", "ChnFreEdit2", Shows::Text, "1260.0"}},
    {ShownEqChannel, EqSlot(1, EqFieldGain), 45, {"Form8", "ChnGainEdit2", Shows::Text, "-25.5dB"}},
    {ShownEqChannel, EqSlot(1, EqFieldQ), 109, {}},
    {ShownEqChannel, EqSlot(1, EqFieldShelfQ), 30, {"Form8", "ChnQEdit2", Shows::Text, "1.30"}},
    {ShownEqChannel, EqSlot(8, EqFieldType), 0, {}},
    {ShownEqChannel, EqSlot(8, EqFieldFreq), 360, {"Form8", "ChnFreEdit9", Shows::Text, "20200.0"}},
    {ShownEqChannel, EqSlot(8, EqFieldGain), 420, {"Form8", "ChnGainEdit9", Shows::Text, "12.0dB"}},
    {ShownEqChannel, EqSlot(8, EqFieldQ), 66, {"Form8", "ChnQEdit9", Shows::Text, "10.70"}},
    {ShownEqChannel, EqSlot(8, EqFieldShelfQ), 0, {}},
    // System: output tone, security lock, device number, current preset, configuration.
    {0, SysOutputTone, 2, {"Form1", "SysFilterBox", Shows::Item, "2 柔和模式"}},
    {0, SysSecurityLock, 1, {"Form12", "SysLockBox", Shows::Item, "1 ON"}},
    {0, SysDeviceIndex, 3, {"Form1", "SysIdBox", Shows::Item, "3 ID: 04"}},
    {0, SysPresetNumber, 4, {"Form14", "CurModeCombobox", Shows::Item, "4 5-Stage Left      "}},
    {0, SysIoConfig, IoConfig4x8, {}},
};

// Names the processor holds: preset 5 (the current one) and the four pairs of output names.
const std::pair<int, const char*> Names[] = {
    {4, "Stage Left      "},  {10, "Main-L  Main-R  "}, {11, "Sub-A   Sub-B   "},
    {12, "Fill-1  Fill-2  "}, {13, "Delay-1 Delay-2 "},
};

const ValueCase NameCases[] = {
    {"Form14", "PresetModeEdit", Shows::Text, "Stage Left      "},
    {"Form1", "OutEdit1", Shows::Text, "Main-L  "},
    {"Form1", "OutEdit2", Shows::Text, "Main-R  "},
    {"Form1", "OutEdit3", Shows::Text, "Sub-A   "},
    {"Form1", "OutEdit6", Shows::Text, "Fill-2  "},
    {"Form1", "OutEdit8", Shows::Text, "Delay-2 "},
};

// The device number the processor answers to (ID 04).
constexpr int DeviceNumberIndex = 3;

std::string Shown(const ValueCase& c)
{
    ui::TControl* control = LiveEditor::Find(c.window, c.control);
    if (!control)
        return "no such control";
    switch (c.shows) {
    case Shows::Text:
        return control->Text();
    case Shows::Item:
        if (auto* box = dynamic_cast<ui::TComboBox*>(control)) {
            const int index = box->ItemIndex();
            return std::to_string(index) + (index >= 0 ? " " + box->Items()[index] : std::string());
        }
        return "not a choice box";
    case Shows::Position:
        if (auto* fader = dynamic_cast<ui::IFader*>(control))
            return std::to_string(fader->Position());
        return "not a fader";
    case Shows::Down:
        if (auto* button = dynamic_cast<ui::ISwitchButton*>(control))
            return button->Down() ? "down" : "up";
        return "not a switch button";
    case Shows::Checked:
        if (auto* box = dynamic_cast<ui::TCheckBox*>(control))
            return box->Checked() ? "checked" : "unchecked";
        return "not a check box";
    case Shows::Hint:
        return control->Hint();
    case Shows::Visible:
        return control->Visible() ? "shown" : "hidden";
    }
    return {};
}

std::vector<ValueCase> AllValueCases()
{
    std::vector<ValueCase> cases(std::begin(NameCases), std::end(NameCases));
    for (const ParamCase& p : Params)
        if (p.shown.window)
            cases.push_back(p.shown);
    return cases;
}

TEST(EndToEnd, OverAPtyAndOverUsbEveryBoundControlShowsWhatTheProcessorHolds)
{
    for (Wire wire : {Wire::Serial, Wire::Usb}) {
        SCOPED_TRACE(wire == Wire::Serial ? "serial" : "USB");
        LiveEditor live;
        ProcessorSim sim;
        for (const ParamCase& p : Params)
            sim.Params[size_t(p.row)][size_t(p.slot)] = p.value;
        for (const auto& [index, name] : Names)
            sim.Names[size_t(index)] = name;
        // The program talks to the device number chosen before, and shows the equaliser channel
        // shown before.
        sim.Address = static_cast<uint8_t>(0xC7 + DeviceNumberIndex);
        Model().DeviceIndex = DeviceNumberIndex;
        Model().SelectedEqChannel = ShownEqChannel;
        Model().LastShownChannel = ShownEqChannel;

        const std::vector<ValueCase> cases = AllValueCases();
        for (const ValueCase& c : cases)
            ASSERT_NE(Shown(c), c.expected) << c.window << "." << c.control << " shows it before the link";

        ASSERT_TRUE(Linked(live, sim, wire).Run())
            << ::testing::PrintToString(live.Messages()) << ::testing::PrintToString(live.History());
        EXPECT_EQ(Link().LinkMode, wire == Wire::Serial ? lmSerial : lmUsb);
        for (const ValueCase& c : cases)
            EXPECT_EQ(Shown(c), c.expected) << c.window << "." << c.control;
        EXPECT_EQ(live.Main().Caption(), "DSP 4 In 8 Out   Preset:5-Stage Left      ");
        EXPECT_EQ(live.Main().LinkLabel->Caption(), "connected");
        EXPECT_THAT(live.Messages(), IsEmpty());
    }
}

// --- configurations

// A few controls of each window that belong to an input (1 to 4 for A to D) or an output (1 to 8).
struct ChannelControl {
    const char* window;
    const char* control;
    bool input;
    int channel;
};

const ChannelControl ChannelControls[] = {
    {"Form1", "Mus2MuteBtn", true, 2},     {"Form1", "InCLabel", true, 3},        {"Form1", "InDPoint", true, 4},
    {"Form1", "Mus4MuteBtn", true, 4},     {"Form1", "Chn4OutMuteBtn", false, 4}, {"Form1", "Out5Label", false, 5},
    {"Form1", "Chn6OutMuteBtn", false, 6}, {"Form1", "Out7Point", false, 7},      {"Form1", "Chn8SignMeter", false, 8},
    {"Form6", "Mus3DelayEdit", true, 3},   {"Form6", "InDelayEdit_ft4", true, 4}, {"Form6", "Chn5DelayEdit", false, 5},
    {"Form6", "DelayEdit_m8", false, 8},   {"Form7", "Chn4LimitSW", false, 4},    {"Form7", "FrRadioButton5", false, 5},
    {"Form7", "Chn6LimitGainEdit", false, 6}, {"Form7", "Chn7LimitSW", false, 7},
    {"Form7", "Chn8LimitRatioEdit", false, 8}, {"Form8", "INCLabel", true, 3},    {"Form8", "INDLabel", true, 4},
    {"Form8", "Out6Label", false, 6},      {"Form8", "Out8Label", false, 8},      {"Form11", "Mus3InGainBar", true, 3},
    {"Form11", "Mus4PhaseBtn", true, 4},   {"Form11", "Chn5GainEdit", false, 5},  {"Form11", "Chn7GainBar", false, 7},
    {"Form2", "CheckBox3", false, 4},      {"Form2", "CheckBox4", false, 5},      {"Form2", "EQHLPFGroup5", false, 5},
    {"Form2", "CheckBox5", false, 6},      {"Form2", "EQHLPFGroup6", false, 6},   {"Form2", "EQHLPFGroup7", false, 7},
    {"Form2", "CheckBox7", false, 8},      {"Form2", "EQHLPFGroup8", false, 8},
};

class EndToEndLayout : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(EndToEndLayout, TheConfigurationTheProcessorReportsShapesEveryWindow)
{
    const ConfigCase& c = GetParam();
    LiveEditor live;
    TForm1& main = live.Main();
    ProcessorSim sim;
    sim.Params[0][SysIoConfig] = uint16_t(c.config);
    sim.Params[0][SysPresetNumber] = 0;
    sim.Names[0] = "Festival        ";
    // Offline, the user chose another configuration; the processor's own one wins.
    (c.config == IoConfig4x8 ? main.In2Out4ItemBtn : main.In4Out8ItemBtn)->Click();
    ASSERT_NE(main.SkGroupBox1->Height(), c.inputsHeight);
    ASSERT_TRUE(Linked(live, sim, Wire::Usb).Run());

    for (const ChannelControl& member : ChannelControls) {
        const bool present = member.channel <= (member.input ? c.inputs : c.outputs);
        EXPECT_EQ(Shown({member.window, member.control, Shows::Visible, {}}), present ? "shown" : "hidden")
            << member.window << "." << member.control;
    }
    EXPECT_EQ(Shown({"Form2", "FrVLabel1", Shows::Visible, {}}), c.outputs > 4 ? "shown" : "hidden");
    EXPECT_EQ(main.SkGroupBox1->Height(), c.inputsHeight);
    EXPECT_EQ(main.SkGroupBox2->Height(), c.outputsHeight);
    EXPECT_EQ(main.SkGroupBox3->Height(), c.outputsHeight);
    for (ui::TMenuItem* item : {main.In2Out4ItemBtn, main.In2Out6ItemBtn, main.In3Out6ItemBtn, main.In4Out8ItemBtn}) {
        EXPECT_EQ(item->HasBitmap(), item->Name() == c.markedItem) << item->Name();
        EXPECT_FALSE(item->Enabled()) << item->Name() << ": no choice while linked";
    }
    EXPECT_EQ(main.Caption(), std::string("DSP ") + c.name + "   Preset:1-Festival        ");
}

INSTANTIATE_TEST_SUITE_P(EachConfiguration, EndToEndLayout, ::testing::ValuesIn(Configs),
                         [](const auto& info) { return "Config" + std::to_string(info.param.config); });

// --- unplugging

TEST(EndToEnd, AUsbProcessorTakenAwayWhileLinkedDropsTheLinkAtOnceAndTheMainWindowShowsItOffline)
{
    LiveEditor live;
    TForm1& main = live.Main();
    ProcessorSim sim;
    ASSERT_TRUE(Linked(live, sim, Wire::Usb).Run());
    main.GainBtn->Click();
    ASSERT_TRUE(WindowNamed("Form11")->Visible());

    live.Unplug(0);
    live.NoticeDeviceChange();
    EXPECT_EQ(Link().LinkState, lsOffline);
    EXPECT_THAT(live.Messages(), ElementsAre("Disconnected!"));
    EXPECT_THAT(live.DeviceItems(), IsEmpty());
    EXPECT_EQ(main.LinkLabel->Caption(), "OffLine");
    EXPECT_EQ(main.LinkLabel->Hint(), "离线模式");
    EXPECT_EQ(main.LinkLabel->Color(), LinkRgb(160, 160, 164));
    EXPECT_EQ(main.LinkLabel->Font().Color(), LinkRgb(255, 0, 0));
    // The layout is applied again for the offline state: editors hidden, configurations open.
    EXPECT_FALSE(WindowNamed("Form11")->Visible());
    EXPECT_TRUE(main.In2Out4ItemBtn->Enabled());

    // Later scans that find no processor change nothing; no serial scan starts.
    live.Hid.Plug(1, {.vendor = 0x046d, .product = 0xc077});
    live.NoticeDeviceChange();
    live.Run(2000);
    EXPECT_THAT(live.Messages(), ElementsAre("Disconnected!"));
    EXPECT_EQ(Link().LinkMode, lmUsb);
    EXPECT_EQ(Link().LinkState, lsOffline);
    EXPECT_EQ(main.LinkLabel->Caption(), "OffLine");
}

} // namespace
