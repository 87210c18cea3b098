// The equaliser window's controls and their places: the chart on top, the channel choice and the
// whole-equaliser buttons below it, then one column per band.
#include "windows/Form8.h"

#include "windows/Binding.h"
#include "windows/EditorBuild.h"
#include "windows/EditorFaces.h"
#include "windows/FramedLabels.h"

#include "graphs/ChartFrame.h"
#include "graphs/EqResponse.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "windows/SkinnedLooks.h"

#include <array>

using namespace editors;

namespace {

// The furthest controls end at x = 746 (the ninth band column) and y = 476 (the PASS row), so a
// wider column or another row needs a larger window.
constexpr int WindowWidth = 757, WindowHeight = 482;

// The chart: a 690 x 228 image on the reference panel at (38, 15) of the 737 x 259 label panel.
constexpr int MarkerSize = 15;

// The row of the channel choice and the whole-equaliser buttons.
constexpr int ChoiceTop = 274;
// Labels are 20 wide at a step of 24, which leaves 4 pixels between them. OutputsGap widens the
// break between D and 1 to 12: D ends at 156 + 20 = 176 and output 1 starts at 84 + 4 * 24 + 8 =
// 188.
constexpr int ChannelLabelLeft = 84, ChannelLabelStep = 24, ChannelLabelSize = 20, OutputsGap = 8;

// The band grid: captions on the left, one column per band.
constexpr int TitleTop = 306;
constexpr int BandNumberTop = 326;
// The rows are 27 pixels apart; an edit of RowHeight 21 leaves 6 pixels to the next row.
constexpr int GainTop = 346, FreqTop = 373, QTop = 400, TypeTop = 427, PassTop = 454;
constexpr int ColumnLeft = 78, ColumnStep = 75;
constexpr int EditWidth = 52, RowHeight = 21;
// The 16 pixels beside an edit are for its spin buttons. The type box and PASS button take the
// full 68, which leaves 7 pixels before the next column at the step of 75.
constexpr int ColumnWidth = EditWidth + 16;

constexpr ui::TColor ChannelColour = ui::RGB(255, 176, 0);
constexpr ui::TColor ButtonColour = ui::RGB(64, 96, 140);
constexpr ui::TColor PassDownColour = ui::RGB(200, 120, 0);
constexpr ui::TColor PassDisabledColour = ui::RGB(120, 120, 120);
constexpr ui::TColor MarkerColour = ui::RGB(244, 244, 0);

} // namespace

// The order of the calls matters. The three Create methods fill the control members,
// ConnectHandlers then uses those members without null tests and walks the component list, and
// FormCreate hands the finished chart controls to the chart context.
TForm8::TForm8(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form8", "Input/Output Channel Filter", ui::poScreenCenter, WindowWidth, WindowHeight);
    CreateChart();
    CreateChannelChoice();
    CreateBands();
    Timer1 = new ui::TTimer(this);
    Timer1->SetName("Timer1");
    // Created stopped, so no tick can reach a window still being built; FormClose puts it back
    // into this state.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(20);
    OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    // The component walk in ConnectHandlers picks out combo boxes and glass buttons. This is a
    // bitmap button, so it is connected here by itself.
    ChnEQAllPassBtn->OnClick = [this](ui::TObject* sender) { ChnEQAllPassBtnClick(sender); };
    ConnectHandlers();
    FormCreate();
}

// Makes the panels and image first, because the markers are placed on SkPanel2, and then all the
// markers in one loop that stores each through its member's address.
void TForm8::CreateChart()
{
    CreateChartPanels(this, EQSkPanel, SkPanel2, Image1);

    // The position in this list is the marker's index: 0 to 14 for EP1 to EP15, 15 for HPF, 16 for
    // LPF. The names below and the list in FormCreate must keep the same order, or a marker gets
    // another one's name or Tag.
    ui::TImage** markers[EqMarkerCount] = {&EP1,  &EP2,  &EP3,  &EP4,  &EP5,  &EP6,  &EP7, &EP8, &EP9,
                                           &EP10, &EP11, &EP12, &EP13, &EP14, &EP15, &HPF, &LPF};
    const char* names[EqMarkerCount] = {"EP1",  "EP2",  "EP3",  "EP4",  "EP5",  "EP6", "EP7", "EP8", "EP9",
                                        "EP10", "EP11", "EP12", "EP13", "EP14", "EP15", "HPF", "LPF"};
    for (int m = 0; m < EqMarkerCount; ++m) {
        const int size = m == 0 ? MarkerSize - 1 : MarkerSize;
        // The band markers start spread along the 0 dB line; the others stay hidden here.
        const int left = 20 + m * ColumnStep, top = 58;
        // With the step of 75 the ninth marker starts at 20 + 8 * 75 = 620 and still fits the
        // 690-pixel chart; the tenth would start at 695, beyond its right edge, but is hidden.
        ui::TImage* marker = Place<ui::TImage>(this, SkPanel2, names[m], left, top, size, size);
        // Index 0 reads "1" and index 14 reads "15"; 15 and 16 get the letters H and L.
        const std::string text = m < 15 ? std::to_string(m + 1) : m == 15 ? "H" : "L";
        PaintMarker(marker->Picture().Bitmap(), size, MarkerColour, text);
        marker->SetTransparent(true);
        // Only the first nine markers show, one for each band column that CreateBands makes.
        marker->SetVisible(m < 9);
        *markers[m] = marker;
    }
}

// Builds the row from left to right: twelve channel labels, the shown channel's name, the bypass
// notice and the two buttons. All start in the state that fits output 1 with its equaliser active.
void TForm8::CreateChannelChoice()
{
    ChoiceLabel = CaptionLabel(this, this, "ChoiceLabel", "通道选择：", "Choice：", ChartLeft, ChoiceTop + 2, 72, 18);
    // Members, names and texts are parallel lists, inputs first and then outputs; one index picks
    // the entry from all three, so a change of order must be made in each.
    TFrLabel** channels[12] = {&INALabel,  &INBLabel,  &INCLabel,  &INDLabel,  &Out1Label, &Out2Label,
                               &Out3Label, &Out4Label, &Out5Label, &Out6Label, &Out7Label, &Out8Label};
    const char* names[12] = {"INALabel",  "INBLabel",  "INCLabel",  "INDLabel",  "Out1Label", "Out2Label",
                             "Out3Label", "Out4Label", "Out5Label", "Out6Label", "Out7Label", "Out8Label"};
    const char* texts[12] = {"A", "B", "C", "D", "1", "2", "3", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 12; ++i) {
        const int left = ChannelLabelLeft + i * ChannelLabelStep + (i >= 4 ? OutputsGap : 0);
        auto* label = PlaceLabel(this, this, names[i], left, ChoiceTop, ChannelLabelSize, ChannelLabelSize);
        // Auto-sizing goes off before the bounds are set again, so the label keeps its 20-pixel
        // square whatever its caption's width.
        label->SetAutoSize(false);
        label->SetBounds(left, ChoiceTop, ChannelLabelSize, ChannelLabelSize);
        label->SetAlignment(ui::taCenter);
        label->SetCaption(texts[i]);
        // Out1LabelClick stores this Tag as the selected channel, so the numbering starts at 1 and
        // runs on through the outputs: "A" selects 1, "D" 4 and "1" selects 5.
        label->SetTag(i + 1);
        // Every label carries the colour; its Transparent setting decides whether the colour is
        // seen.
        label->SetColor(ChannelColour);
        label->Font().SetStyle(ui::fsBold);
        label->SetBorderWidth(1);
        // The channel shown at first (output 1) stands out; the others are transparent.
        label->SetTransparent(i != 4);
        *channels[i] = label;
    }

    EQFormLabel = PlaceLabel(this, this, "EQFormLabel", 402, ChoiceTop + 2, 90, 18);
    EQFormLabel->SetAutoSize(false);
    EQFormLabel->SetBounds(402, ChoiceTop + 2, 90, 18);
    EQFormLabel->SetTransparent(true);
    EQFormLabel->Font().SetStyle(ui::fsBold);
    // Matches the label highlighted above, index 4.
    EQFormLabel->SetCaption("Output-1");

    EQPassLabel = PlaceLabel(this, this, "EQPassLabel", 496, ChoiceTop + 2, 64, 18);
    EQPassLabel->SetAutoSize(false);
    EQPassLabel->SetBounds(496, ChoiceTop + 2, 64, 18);
    EQPassLabel->SetTransparent(true);
    EQPassLabel->Font().SetStyle(ui::fsBold);
    EQPassLabel->Font().SetColor(ui::clRed);
    EQPassLabel->SetCaption("EQ PASS");
    // Hidden until ChnEQAllPassBtnClick finds a value other than 0.
    EQPassLabel->SetVisible(false);

    ChnEQAllPassBtn = Place<TFrBmpButton>(this, this, "ChnEQAllPassBtn", 574, ChoiceTop - 1, 76, 22);
    PaintButtonFace(ChnEQAllPassBtn->Bitmaps().Down(), 76, 22, PassDownColour);
    PaintButtonFace(ChnEQAllPassBtn->Bitmaps().Disabled(), 77, 23, PassDisabledColour);
    // The up face is painted on a bitmap of its own and handed over with SetUp, while the other
    // faces are painted in place. The same bitmap is painted again for the reset button.
    ui::TBitmap up;
    PaintButtonFace(up, 76, 22, ButtonColour);
    ChnEQAllPassBtn->Bitmaps().SetUp(up);
    Bilingual(ChnEQAllPassBtn, "EQ PASS", "EQ pass");

    FrBmpButton1 = Place<TFrBmpButton>(this, this, "FrBmpButton1", 666, ChoiceTop - 1, 76, 22);
    PaintButtonFace(FrBmpButton1->Bitmaps().Down(), 76, 22, PassDownColour);
    PaintButtonFace(up, 76, 22, ButtonColour);
    FrBmpButton1->Bitmaps().SetUp(up);
    Bilingual(FrBmpButton1, "EQ 复位", "EQ Reset");
    for (TFrBmpButton* button : {ChnEQAllPassBtn, FrBmpButton1})
        button->Font().SetColor(ui::clWhite);
}

// Builds the captions once and then the bands column by column. ConnectHandlers later finds the
// edits, spin buttons, boxes and PASS buttons by their type, so none needs a handler here.
void TForm8::CreateBands()
{
    TitleLabel = CaptionLabel(this, this, "TitleLabel", "参量均衡.", "Parametric EQ.", ChartLeft, TitleTop, 160, 18);
    TitleLabel->Font().SetStyle(ui::fsBold);
    GainCaption = CaptionLabel(this, this, "GainCaption", "增益：", "Gain:", ChartLeft, GainTop + 2, 62, 18);
    FreCaption = CaptionLabel(this, this, "FreCaption", "频率：", "Fre:", ChartLeft, FreqTop + 2, 62, 18);
    QCaption = CaptionLabel(this, this, "QCaption", "Q值：", "Q:", ChartLeft, QTop + 2, 62, 18);
    TypeCaption = CaptionLabel(this, this, "TypeCaption", "类型：", "Type:", ChartLeft, TypeTop + 2, 62, 18);

    // These lists hold the addresses of the members, and the loop below stores each new control
    // through them. Entry b belongs to band b + 1 in every list, so another band needs an entry in
    // each as well as a higher loop limit.
    TFrLabel** numbers[9] = {&BandLabel1, &BandLabel2, &BandLabel3, &BandLabel4, &BandLabel5,
                             &BandLabel6, &BandLabel7, &BandLabel8, &BandLabel9};
    TFrEdit** gains[9] = {&ChnGainEdit1, &ChnGainEdit2, &ChnGainEdit3, &ChnGainEdit4, &ChnGainEdit5,
                          &ChnGainEdit6, &ChnGainEdit7, &ChnGainEdit8, &ChnGainEdit9};
    TFrEdit** freqs[9] = {&ChnFreEdit1, &ChnFreEdit2, &ChnFreEdit3, &ChnFreEdit4, &ChnFreEdit5,
                          &ChnFreEdit6, &ChnFreEdit7, &ChnFreEdit8, &ChnFreEdit9};
    TFrEdit** qs[9] = {&ChnQEdit1, &ChnQEdit2, &ChnQEdit3, &ChnQEdit4, &ChnQEdit5,
                       &ChnQEdit6, &ChnQEdit7, &ChnQEdit8, &ChnQEdit9};
    TFrSpinButtons** gainSpins[9] = {&ChnGUpDownBtn1, &ChnGUpDownBtn2, &ChnGUpDownBtn3, &ChnGUpDownBtn4,
                                     &ChnGUpDownBtn5, &ChnGUpDownBtn6, &ChnGUpDownBtn7, &ChnGUpDownBtn8,
                                     &ChnGUpDownBtn9};
    TFrSpinButtons** freqSpins[9] = {&ChnFUpDownBtn1, &ChnFUpDownBtn2, &ChnFUpDownBtn3, &ChnFUpDownBtn4,
                                     &ChnFUpDownBtn5, &ChnFUpDownBtn6, &ChnFUpDownBtn7, &ChnFUpDownBtn8,
                                     &ChnFUpDownBtn9};
    TFrSpinButtons** qSpins[9] = {&ChnQUpDownBtn1, &ChnQUpDownBtn2, &ChnQUpDownBtn3, &ChnQUpDownBtn4,
                                  &ChnQUpDownBtn5, &ChnQUpDownBtn6, &ChnQUpDownBtn7, &ChnQUpDownBtn8,
                                  &ChnQUpDownBtn9};
    TFrComboBox** types[9] = {&ChnModeBox1, &ChnModeBox2, &ChnModeBox3, &ChnModeBox4, &ChnModeBox5,
                              &ChnModeBox6, &ChnModeBox7, &ChnModeBox8, &ChnModeBox9};
    TSkGlassButton** passes[9] = {&ChnModeBtn1, &ChnModeBtn2, &ChnModeBtn3, &ChnModeBtn4, &ChnModeBtn5,
                                  &ChnModeBtn6, &ChnModeBtn7, &ChnModeBtn8, &ChnModeBtn9};

    // Band 1 (b = 0) stands at x = 78 and band 9 (b = 8) at 78 + 8 * 75 = 678, where its column
    // ends at 746.
    for (int b = 0; b < 9; ++b) {
        const int n = b + 1;
        const int left = ColumnLeft + b * ColumnStep;
        auto* number = PlaceLabel(this, this, Numbered("BandLabel", n), left, BandNumberTop, ColumnWidth, 18);
        number->SetAutoSize(false);
        number->SetBounds(left, BandNumberTop, ColumnWidth, 18);
        number->SetTransparent(true);
        number->SetAlignment(ui::taCenter);
        number->Font().SetStyle(ui::fsBold);
        number->SetCaption(std::to_string(n));
        *numbers[b] = number;

        *gains[b] = ValueEdit(this, this, Numbered("ChnGainEdit", n), pkEqGain, "-24.0dB", left, GainTop, EditWidth,
                              RowHeight);
        *gainSpins[b] = SpinButtons(this, this, Numbered("ChnGUpDownBtn", n), left + EditWidth, GainTop, RowHeight);
        *freqs[b] = ValueEdit(this, this, Numbered("ChnFreEdit", n), pkEqFreq, "20000", left, FreqTop, EditWidth,
                              RowHeight);
        *freqSpins[b] = SpinButtons(this, this, Numbered("ChnFUpDownBtn", n), left + EditWidth, FreqTop, RowHeight);
        *qs[b] = ValueEdit(this, this, Numbered("ChnQEdit", n), pkEqQ, "128.00", left, QTop, EditWidth, RowHeight);
        *qSpins[b] = SpinButtons(this, this, Numbered("ChnQUpDownBtn", n), left + EditWidth, QTop, RowHeight);
        *types[b] = ValueBox(this, this, Numbered("ChnModeBox", n), pkEqType, {"PEQ", "LSEQ", "HSEQ"}, left,
                             TypeTop, ColumnWidth, 22);

        auto* pass = Place<TSkGlassButton>(this, this, Numbered("ChnModeBtn", n), left, PassTop, ColumnWidth, 22);
        // The check style makes the button stay down after a click; ChnModeBtn1Click reads Down()
        // to decide whether EqBypassOffset is added to the band's type.
        pass->SetStyle(tasCheck);
        DressGlassButton(*pass, GlassLook::Toggle);
        Bilingual(pass, "直通", "PASS");
        *passes[b] = pass;
    }
}

void TForm8::FormCreate()
{
    // A reference to the shared context, not a copy: what is set here stays in ChartFrame() and
    // points at this window's controls. A second TForm8 would put its own controls in their place.
    ChartContext& chart = ChartFrame().EqChart;
    chart.Image = GraphImage(Image1);
    chart.LabelParent = EQSkPanel;
    chart.Reference = SkPanel2;
    // Same order as in CreateChart, since the index becomes both the Tag and the slot in the
    // context.
    ui::TImage* markers[EqMarkerCount] = {EP1,  EP2,  EP3,  EP4,  EP5,  EP6,  EP7, EP8, EP9,
                                          EP10, EP11, EP12, EP13, EP14, EP15, HPF, LPF};
    for (int m = 0; m < EqMarkerCount; ++m) {
        // Marker Tags count from 0, unlike the channel labels' Tags, which count from 1.
        markers[m]->SetTag(m);
        chart.Markers[size_t(m)] = markers[m];
    }
    // Comes last, when the image, both panels and every marker are in the context.
    InitChart(chart, 0);
}

// Action is left as it came in, so the form's default way of closing applies.
void TForm8::FormClose(ui::TObject*, ui::TCloseAction&)
{
    Timer1->SetEnabled(false);
}

// Takes the code from the sender's Tag and passes one value on to the model's flag, the change
// hook, the notice and the chart. A sender that is not a control changes nothing.
void TForm8::ChnEQAllPassBtnClick(ui::TObject* Sender)
{
    auto* button = dynamic_cast<ui::TControl*>(Sender);
    if (!button)
        return;
    const ParamCode code = button->Tag();
    const int value = GetControlValue(button, 11);
    // A code is the channel's row times 256 plus the field: 773 = 3 * 256 + 5 is field 5 of row 3.
    const int channel = code / 256;
    // The test guards the array write alone; for a row outside the images the hook, notice and
    // redraw still run.
    if (channel >= 0 && channel < ImageRows)
        Model().EQAllPassFlags[channel] = value != 0;
    // The hook may be unset, and then the change stays in the program.
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(code, value);
    EQPassLabel->SetVisible(value != 0);
    // Drawn after the flag is stored, so that the new bypass state is already in the model. The
    // channel drawn is the selected one, not the one worked out from the code.
    DrawEQResponse(EqAllBands, uint8_t(Model().SelectedEqChannel));
}
