/*
 * Turns a configuration's index into shown and hidden controls, group box heights and a menu mark.
 * The Shapes table gives the channel counts, and ChannelGroup gives the control names of each
 * optional channel, window by window. ApplyModelLayout is the way in: it hides the editors, lets
 * Shape walk those names, then clears the routing and sets the caption. Controls of the groups are
 * looked up by name on every call, so the name lists must match the names the windows give their
 * controls.
 */
#include "windows/Layout.h"

#include "windows/Form1.h"
#include "windows/Windows.h"

#include "graphs/Routing.h"
#include "link/LinkData.h"

#include <array>

namespace {

// input is 3 or 4; whatever is not 3 gets input D's names. Names that follow a pattern are built
// from the number, the others are spelled out for each input. For input 3 the Form6 label is
// StaticText17 (14 + 3), for input 4 StaticText18.
std::vector<ChannelGroupPart> InputGroup(int input)
{
    const bool c = input == 3;
    const std::string n = std::to_string(input);
    return {
        {"Form1",
         c ? std::vector<std::string>{"InCLabel", "Mus3MuteBtn", "SkGlassButton9", "SkGlassButton7", "SkGlassButton6",
                                      "InCPoint", "FrLine16", "FrLine38", "FrLine39", "MusSignMeter3", "FrLabel4",
                                      "Label3", "FrLine4"}
           : std::vector<std::string>{"InDLabel", "Mus4MuteBtn", "SkGlassButton13", "SkGlassButton11",
                                      "SkGlassButton10", "InDPoint", "FrLine17", "FrLine42", "FrLine43",
                                      "MusSignMeter4", "FrLabel6", "Label4", "FrLine5"}},
        {"Form6", {"StaticText" + std::to_string(14 + input), "Mus" + n + "DelayEdit", "InDelayEdit_m" + n,
                   "InDelayEdit_ft" + n}},
        {"Form8", {c ? "INCLabel" : "INDLabel"}},
        {"Form11", {"Mus" + n + "InGainBar", "Mus" + n + "InGainEdit", "Mus" + n + "PhaseBtn",
                    c ? "FrLabel34" : "FrLabel33"}},
    };
}

// Names of output k's group (5 to 8) that follow no pattern.
struct OutputNames {
    // First of four consecutive SkGlassButton numbers: output 5 has 29 to 32, output 6 goes on at
    // 33.
    int firstButton;
    // First of four consecutive FrLine numbers: output 5 has 62 to 65.
    int firstLine;
    const char* nameLabel;
    const char* scale;
    const char* meterLine;
    const char* gainLabel;
};
// The rows stand in output order, since OutputGroup takes row output - 5: the first is output 5,
// the last output 8.
constexpr std::array<OutputNames, 4> OutputNameTable{{
    {29, 62, "FrLabel11", "Label9", "FrLine11", "FrLabel41"},
    {33, 66, "FrLabel12", "Label10", "FrLine12", "FrLabel38"},
    {37, 70, "FrLabel2", "Label11", "FrLine14", "FrLabel39"},
    {41, 74, "FrLabel3", "Label12", "FrLine18", "FrLabel40"},
}};

// output must be 5 to 8, as it indexes the name table unchecked. The Form1 list is put together in
// steps because two runs of numbered names lie between the single ones.
std::vector<ChannelGroupPart> OutputGroup(int output)
{
    const OutputNames& n = OutputNameTable[size_t(output - 5)];
    const std::string k = std::to_string(output);
    std::vector<std::string> main{"Out" + k + "Label"};
    for (int b = n.firstButton; b < n.firstButton + 4; ++b)
        main.push_back("SkGlassButton" + std::to_string(b));
    main.insert(main.end(), {"Chn" + k + "OutMuteBtn", "Out" + k + "Point"});
    for (int l = n.firstLine; l < n.firstLine + 4; ++l)
        main.push_back("FrLine" + std::to_string(l));
    main.insert(main.end(), {"Chn" + k + "SignMeter", n.nameLabel, n.scale, n.meterLine});
    return {
        {"Form1", main},
        {"Form6", {"StaticText" + std::to_string(18 + output), "Chn" + k + "DelayEdit", "DelayEdit_m" + k,
                   "DelayEdit_ft" + k}},
        {"Form7", {"FrRadioButton" + k, "Chn" + k + "LimitGainEdit", "Chn" + k + "LimitAttackEdit",
                   "Chn" + k + "LimitReleaseEdit", "Chn" + k + "LimitRatioEdit", "Chn" + k + "LimitSW"}},
        {"Form8", {"Out" + k + "Label"}},
        {"Form11", {"Chn" + k + "GainBar", "Chn" + k + "GainEdit", "Chn" + k + "PhaseBtn", n.gainLabel}},
    };
}

// A window that is not there, or a name that is no control in it, is passed over without a sign. A
// misspelt name in the lists therefore shows only as a control that keeps its old visibility.
void SetControlVisible(const std::string& window, const std::string& name, bool visible)
{
    if (ui::TForm* form = WindowNamed(window))
        if (auto* control = dynamic_cast<ui::TControl*>(form->FindComponent(name)))
            control->SetVisible(visible);
}

// channel counts as in ChannelGroup, so outputs start at 9; a channel without a group has an empty
// list and changes nothing.
void SetGroupVisible(int channel, bool visible)
{
    for (const ChannelGroupPart& part : ChannelGroup(channel))
        for (const std::string& name : part.controls)
            SetControlVisible(part.window, name, visible);
}

struct ConfigShape {
    int inputs;
    int outputs;
    // Height of SkGroupBox1.
    int inputsHeight;
    // Height of both SkGroupBox2 and SkGroupBox3, which stay equal.
    int outputsHeight;
};
// Indexed by config, in the order of the menu items in Shape: 2 in 4 out, 2 in 6 out, 3 in 6 out,
// 4 in 8 out. A new row needs its menu item there too.
constexpr std::array<ConfigShape, 4> Shapes{{{2, 4, 80, 140}, {2, 6, 80, 205}, {3, 6, 105, 205}, {4, 8, 148, 267}}};

// Crossover window: output k's visibility box and filter group (outputs 5 to 8), and the captions
// of the second row of filters.
void ShapeCrossover(int outputs)
{
    for (int k = 5; k <= 8; ++k) {
        // The boxes are numbered one below their output: CheckBox4 goes with output 5, CheckBox7
        // with output 8.
        SetControlVisible("Form2", "CheckBox" + std::to_string(k - 1), k <= outputs);
        SetControlVisible("Form2", "EQHLPFGroup" + std::to_string(k), k <= outputs);
    }
    for (int l = 1; l <= 4; ++l)
        SetControlVisible("Form2", "FrVLabel" + std::to_string(l), outputs > 4);
}

// config must be an index of Shapes, which the caller checks. Inputs 1 and 2 and outputs 1 to 4
// belong to every configuration, so only the channels above them are switched. Config 2 (3 in, 6
// out) shows input 3 and outputs 5 and 6, and hides input 4 and outputs 7 and 8.
void Shape(TForm1& main, int config)
{
    const ConfigShape& shape = Shapes[size_t(config)];
    for (int input = 3; input <= 4; ++input)
        SetGroupVisible(input, input <= shape.inputs);
    for (int output = 5; output <= 8; ++output)
        SetGroupVisible(output + 4, output <= shape.outputs);
    ShapeCrossover(shape.outputs);
    main.SkGroupBox1->SetHeight(shape.inputsHeight);
    main.SkGroupBox3->SetHeight(shape.outputsHeight);
    main.SkGroupBox2->SetHeight(shape.outputsHeight);
    ui::TMenuItem* items[] = {main.In2Out4ItemBtn, main.In2Out6ItemBtn, main.In3Out6ItemBtn, main.In4Out8ItemBtn};
    // The three items not chosen are handed a null bitmap, so the mark of the previous
    // configuration does not stay beside the new one.
    for (int i = 0; i < 4; ++i)
        items[i]->SetBitmap(i == config ? &main.Image1->Picture().Bitmap() : nullptr);
    MainState().ConfigText = items[config]->Caption();
}

} // namespace

const std::vector<ChannelGroupPart>& ChannelGroup(int channel)
{
    // Built on the first call and kept, so the references handed out stay valid for later use.
    // Places 0 and 1 hold the inputs, 2 to 5 the outputs.
    static const std::array<std::vector<ChannelGroupPart>, 6> groups{InputGroup(3), InputGroup(4), OutputGroup(5),
                                                                     OutputGroup(6), OutputGroup(7), OutputGroup(8)};
    // Static as well, because a reference to it is returned.
    static const std::vector<ChannelGroupPart> none;
    if (channel == 3 || channel == 4)
        return groups[size_t(channel - 3)];
    // The outputs follow the two inputs in the array: channel 9 is at 2, channel 12 at 5.
    if (channel >= 9 && channel <= 12)
        return groups[size_t(channel - 7)];
    return none;
}

void ApplyModelLayout(int config)
{
    for (const char* editor : {"Form6", "Form7", "Form8", "Form11", "Form2"})
        if (ui::TForm* form = WindowNamed(editor))
            form->Hide();
    // The editors are hidden even without a main window; everything after this needs one.
    TForm1* main = AppWindows().Form1;
    if (!main)
        return;
    const bool linked = Link().LinkState == lsLinked;
    for (ui::TMenuItem* item : {main->In2Out4ItemBtn, main->In2Out6ItemBtn, main->In3Out6ItemBtn, main->In4Out8ItemBtn})
        item->SetEnabled(!linked);
    if (config >= 0 && config < int(Shapes.size()))
        Shape(*main, config);
    TForm1::ClearRouting();
    main->SetCaption(MainCaptionText());
}
