// The crossover window's controls and their places: the chart on top, the visibility boxes below
// it, then the eight filter groups in two rows with the row captions on their left.
#include "windows/Form2.h"

#include "windows/EditorBuild.h"
#include "windows/EditorFaces.h"

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/XoResponse.h"

#include <array>

using namespace editors;

namespace {

// The layout below adds up to these sizes: the last visibility box ends at 112 + 7 * 79 + 77 =
// 742, the last group column at 90 + 3 * 165 + 158 = 743 and the second group row at 456 + 124 =
// 580. Moving or widening one of those means checking it against the window again.
constexpr int WindowWidth = 757, WindowHeight = 588;

// The chart: a 690 x 228 image on the reference panel at (38, 15) of the 737 x 259 label panel.
constexpr int MarkerSize = 15;

constexpr int VisibleTop = 274;
constexpr int BoxLeft = 112, BoxStep = 79, BoxWidth = 77;

constexpr int TitleTop = 304;
// Two rows of four groups; inside a group the four filter rows.
constexpr int GroupRowTop[2] = {326, 456};
constexpr int GroupLeft = 90, GroupStep = 165, GroupWidth = 158, GroupHeight = 124;
// Tops inside a group box. The row captions stand on the window instead, so CreateFilterGroups
// adds GroupRowTop to the same values to keep both level.
constexpr int HpTypeTop = 20, HpFreqTop = 46, LpTypeTop = 71, LpFreqTop = 97;
// An edit ends at 8 + 126 = 134, where its spin buttons start; that leaves them 16 pixels up to
// 150, the right end of the type boxes.
constexpr int FieldLeft = 8, BoxFieldWidth = 142, EditWidth = 126;

// The marker colour of output o: its curve colour (0xAARRGGBB) as a canvas colour.
ui::TColor OutputColour(int o)
{
    // The alpha byte is dropped by the masks: 0xFF3366CC gives red 51, green 102 and blue 204. The
    // index o has to be a valid output, counted from 0.
    const ui::TArgb c = XoCurveColours[size_t(o)];
    return ui::RGB(int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255));
}

} // namespace

// The order matters. ConnectHandlers walks the window's components and uses the marker and timer
// pointers, so it needs them created, and FormCreate hands the finished controls to the chart.
// Handlers connected this late also do not run for the starting values set during creation.
TForm2::TForm2(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form2", "Output Channel HLP Filter", ui::poScreenCenter, WindowWidth, WindowHeight);
    CreateChart();
    CreateVisibilityBoxes();
    CreateFilterGroups();
    Timer1 = new ui::TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->SetInterval(20);
    OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    ConnectHandlers();
    FormCreate();
}

void TForm2::CreateChart()
{
    // Has to come first, because the markers are placed on SkPanel2.
    CreateChartPanels(this, EQSkPanel, SkPanel2, Image1);

    // The position in this table is the marker's index: 2k for the high-pass and 2k + 1 for the
    // low-pass of output k + 1. HPF is therefore output 8's low-pass marker, whatever its name
    // says. FormCreate and Chn1LimitSWClick list the markers in the same order and must stay in
    // step with it.
    ui::TImage** markers[XoMarkerCount] = {&EP1, &EP2,  &EP3,  &EP4,  &EP5,  &EP6,  &EP7,  &EP8,
                                           &EP9, &EP10, &EP11, &EP12, &EP13, &EP14, &EP15, &HPF};
    for (int m = 0; m < XoMarkerCount; ++m) {
        // Two markers share an output: m = 4 and m = 5 both give output 2, drawn with the digit 3,
        // the first at the left end and the second at the right.
        const int output = m / 2;
        // Each output's high-pass marker starts at the left end and its low-pass marker at the
        // right end of the 0 dB line; only output 1's are shown at first.
        const int left = m % 2 == 0 ? 24 : 650;
        const std::string name = m < 15 ? Numbered("EP", m + 1) : "HPF";
        ui::TImage* marker = Place<ui::TImage>(this, SkPanel2, name, left, 58, MarkerSize, MarkerSize);
        PaintMarker(marker->Picture().Bitmap(), MarkerSize, OutputColour(output), std::to_string(output + 1));
        marker->SetTransparent(true);
        // Agrees with the visibility boxes, where just the first starts checked; later
        // Chn1LimitSWClick switches both markers of an output together.
        marker->SetVisible(output == 0);
        *markers[m] = marker;
    }
}

void TForm2::CreateVisibilityBoxes()
{
    // More than a caption: Chn1LimitSWClick takes the opening channel from this label's Tag.
    EQVisibleLabel = CaptionLabel(this, this, "EQVisibleLabel", "显示通道", "Visible Channel:", ChartLeft,
                                  VisibleTop + 2, BoxLeft - ChartLeft - 4, 18);
    ui::TCheckBox** boxes[8] = {&Chn1LimitSW, &CheckBox1, &CheckBox2, &CheckBox3,
                                &CheckBox4,   &CheckBox5, &CheckBox6, &CheckBox7};
    for (int o = 0; o < 8; ++o) {
        // The names run one behind the outputs: CheckBox1 is the box of output 2, CheckBox7 that
        // of output 8.
        const std::string name = o == 0 ? "Chn1LimitSW" : Numbered("CheckBox", o);
        auto* box = Place<ui::TCheckBox>(this, this, name, BoxLeft + o * BoxStep, VisibleTop, BoxWidth, 22);
        Bilingual(box, Numbered("输出 ", o + 1), Numbered("Output ", o + 1));
        // Chn1LimitSWClick uses this zero-based Tag as its index into the curves, markers and
        // groups, and ignores a Tag outside 0 to 7.
        box->SetTag(o);
        box->SetChecked(o == 0);
        *boxes[o] = box;
    }
}

void TForm2::CreateFilterGroups()
{
    TitleLabel = CaptionLabel(this, this, "TitleLabel", "高通/低通滤波器", "High Pass/Low Pass Filter", ChartLeft,
                              TitleTop, 240, 18);
    TitleLabel->Font().SetStyle(ui::fsBold);

    // The row captions of each row of groups, level with the group's fields.
    TFrLabel** captions[2][4] = {{&FrLabel38, &FrLabel36, &FrLabel42, &FrLabel40},
                                 {&FrVLabel1, &FrVLabel2, &FrVLabel3, &FrVLabel4}};
    // The second index is the field, from top to bottom, and is shared with the two text tables
    // and fieldTops. The numbers in the names do not follow it: FrLabel38 stands above FrLabel36.
    const char* captionNames[2][4] = {{"FrLabel38", "FrLabel36", "FrLabel42", "FrLabel40"},
                                      {"FrVLabel1", "FrVLabel2", "FrVLabel3", "FrVLabel4"}};
    const char* chinese[4] = {"高通类型", "高通频率", "低通类型", "低通频率"};
    const char* english[4] = {"HP Type:", "HP Freq:", "LP Type:", "LP Freq:"};
    // For the low-pass type caption of the second row the top comes to 456 + 71 + 2 = 529.
    const int fieldTops[4] = {HpTypeTop, HpFreqTop, LpTypeTop, LpFreqTop};
    for (int row = 0; row < 2; ++row)
        for (int f = 0; f < 4; ++f)
            *captions[row][f] = CaptionLabel(this, this, captionNames[row][f], chinese[f], english[f], ChartLeft,
                                             GroupRowTop[row] + fieldTops[f] + 2, GroupLeft - ChartLeft - 4, 18);

    TFrGroupBox** groups[8] = {&EQHLPFGroup1, &EQHLPFGroup2, &EQHLPFGroup3, &EQHLPFGroup4,
                               &EQHLPFGroup5, &EQHLPFGroup6, &EQHLPFGroup7, &EQHLPFGroup8};
    TFrComboBox** hpTypes[8] = {&ChnHPTypeBox,  &Chn2HPTypeBox, &Chn3HPTypeBox, &Chn4HPTypeBox,
                                &Chn5HPTypeBox, &Chn6HPTypeBox, &Chn7HPTypeBox, &Chn8HPTypeBox};
    TFrEdit** hpFreqs[8] = {&ChnHPFreEdit,  &Chn2HPFreEdit, &Chn3HPFreEdit, &Chn4HPFreEdit,
                            &Chn5HPFreEdit, &Chn6HPFreEdit, &Chn7HPFreEdit, &Chn8HPFreEdit};
    TFrSpinButtons** hpSpins[8] = {&ChnHPUpDownBtn,  &Chn2HPUpDownBtn, &Chn3HPUpDownBtn, &Chn4HPUpDownBtn,
                                   &Chn5HPUpDownBtn, &Chn6HPUpDownBtn, &Chn7HPUpDownBtn, &Chn8HPUpDownBtn};
    TFrComboBox** lpTypes[8] = {&ChnLPTypeBox,  &Chn2LPTypeBox, &Chn3LPTypeBox, &Chn4LPTypeBox,
                                &Chn5LPTypeBox, &Chn6LPTypeBox, &Chn7LPTypeBox, &Chn8LPTypeBox};
    TFrEdit** lpFreqs[8] = {&ChnLPFreEdit,  &Chn2LPFreEdit, &Chn3LPFreEdit, &Chn4LPFreEdit,
                            &Chn5LPFreEdit, &Chn6LPFreEdit, &Chn7LPFreEdit, &Chn8LPFreEdit};
    TFrSpinButtons** lpSpins[8] = {&ChnLPUpDownBtn,  &Chn2LPUpDownBtn, &Chn3LPUpDownBtn, &Chn4LPUpDownBtn,
                                   &Chn5LPUpDownBtn, &Chn6LPUpDownBtn, &Chn7LPUpDownBtn, &Chn8LPUpDownBtn};

    // Slot o of the tables above belongs to output o + 1, and the tables take addresses of members
    // so that the loop can fill them.
    for (int o = 0; o < 8; ++o) {
        const int n = o + 1;
        // Output 1's controls carry no number.
        const std::string chn = o == 0 ? "Chn" : Numbered("Chn", n);
        // Groups fill the first row before the second: o = 5, output 6, lands in column 1 of row
        // 1, at left 90 + 165 = 255 and top 456.
        auto* group = Place<TFrGroupBox>(this, this, Numbered("EQHLPFGroup", n), GroupLeft + (o % 4) * GroupStep,
                                         GroupRowTop[o / 4], GroupWidth, GroupHeight);
        Bilingual(group, Numbered("输出", n), Numbered("Output ", n));
        group->SetGroupStyle(gsCustom);
        group->SetColor(PlainBoxColour);
        *groups[o] = group;

        // High-pass and low-pass boxes offer the same list. ChnHPTypeBoxChange sends the index of
        // the chosen item as the parameter's value, so the order of XoverType is part of the
        // meaning and not just of the display.
        auto typeBox = [&](const std::string& name, int top) {
            return ValueBox(this, group, name, pkXoType, std::vector<std::string_view>(XoverType.begin(), XoverType.end()),
                            FieldLeft, top, BoxFieldWidth, 22);
        };
        *hpTypes[o] = typeBox(chn + "HPTypeBox", HpTypeTop);
        *hpFreqs[o] = ValueEdit(this, group, chn + "HPFreEdit", pkXoFreq, "20.0Hz", FieldLeft, HpFreqTop, EditWidth, 21);
        *hpSpins[o] = SpinButtons(this, group, chn + "HPUpDownBtn", FieldLeft + EditWidth, HpFreqTop, 21);
        *lpTypes[o] = typeBox(chn + "LPTypeBox", LpTypeTop);
        *lpFreqs[o] = ValueEdit(this, group, chn + "LPFreEdit", pkXoFreq, "20600.0Hz", FieldLeft, LpFreqTop, EditWidth,
                                21);
        *lpSpins[o] = SpinButtons(this, group, chn + "LPUpDownBtn", FieldLeft + EditWidth, LpFreqTop, 21);
    }
}

// The chart context and the curve arrays keep these pointers after the call, so the controls must
// live as long as the drawing uses them.
void TForm2::FormCreate()
{
    ChartContext& chart = ChartFrame().XoChart;
    chart.Image = GraphImage(Image1);
    chart.LabelParent = EQSkPanel;
    chart.Reference = SkPanel2;
    ui::TImage* markers[XoMarkerCount] = {EP1, EP2,  EP3,  EP4,  EP5,  EP6,  EP7,  EP8,
                                          EP9, EP10, EP11, EP12, EP13, EP14, EP15, HPF};
    for (int m = 0; m < XoMarkerCount; ++m) {
        // The mouse handlers know a marker by this Tag alone: Tag 5 is turned into the low-pass
        // frequency of output 3.
        markers[m]->SetTag(m);
        chart.Markers[size_t(m)] = markers[m];
    }
    ui::TCheckBox* boxes[8] = {Chn1LimitSW, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    for (int o = 0; o < 8; ++o)
        CurveArrays().XoVisibilityBoxes[size_t(o)] = boxes[o];
    // Comes after the assignments, so that the context already has its image, panels and markers.
    InitChart(chart, 0);
}

void TForm2::FormClose(ui::TObject*, ui::TCloseAction&)
{
    // With the timer off, no tick applies a dragged frequency or redraws the chart. Action is left
    // as it came in.
    Timer1->SetEnabled(false);
}
