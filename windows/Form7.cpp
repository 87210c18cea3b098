// The limiter window's controls and their places: the transfer graph with its scales on the left,
// one row per output on the right, the step buttons below the rows.
#include "windows/Form7.h"

#include "windows/EditorBuild.h"
#include "windows/EditorFaces.h"

#include "graphs/LimiterGraph.h"

#include <tuple>

using namespace editors;

namespace {

// Builds the limiter window in code, from fixed pixel positions, and connects it to the shared
// graph state. The constructor creates the graph and the rows first, then the hidden edit and the
// timer, and only then connects handlers, because that step walks the components already created.
// FormCreate comes last and passes the handles, title and radio buttons to the graph drawing. From
// then on a click on an output's radio button draws that output's curve into RMSImage.
constexpr int WindowWidth = 792, WindowHeight = 344;

// The graph: a 253 x 253 image at (2, 2) of its panel; 60 dB across and up, a scale text every
// 10 dB. The panel leaves room on the right and below for the handles, which are centred on the
// graph's edge at the right.
constexpr int GraphLeft = 44, GraphTop = 40, ImageSize = 253, PanelSize = ImageSize + 10;
// A handle centred on graph column 253 starts at 253 - 6 + 2 = 249 in the panel and ends at 261,
// just inside the panel's 263 pixels. A larger handle needs a larger margin in PanelSize.
constexpr int HandleSize = 12;
// About 42.17 pixels. The fraction is kept because whole pixels would add up to 6 * 42 = 252 and
// put the last scale text one pixel short of the graph's edge at 253.
constexpr double PixelsPer10Db = ImageSize / 6.0;

// The rows: captions above, one row per output.
constexpr int HeaderTop = 42, FirstRowTop = 66, RowStep = 29;
constexpr int RadioLeft = 316, RadioWidth = 76, RadioHeight = 15;
// The four columns start at 396, 482, 568 and 654, with 6 pixels between them. The last ends at
// 734, 8 pixels before the pass column, so a wider edit or step also means moving PassLeft and
// WindowWidth.
constexpr int ColumnLeft = 396, ColumnStep = 86, EditWidth = 80, EditHeight = 21;
constexpr int PassLeft = 742, PassWidth = 40;


} // namespace

TForm7::TForm7(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form7", "Output Limiter", ui::poMainFormCenter, WindowWidth, WindowHeight,
                      ui::bsToolWindow);
    CreateGraph();
    CreateOutputRows();
    // Must exist before ConnectHandlers, which leaves it out of the value edits and hands it over
    // as the edit that means "none".
    ExampleColorEdit = PlaceEdit(this, this, "ExampleColorEdit", 0, 0, 20, 21);
    ExampleColorEdit->SetVisible(false);
    Timer1 = new ui::TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    ConnectHandlers();
    ConnectHandles();
    // Radio clicks are connected only in here, so checking FrRadioButton8 during creation cannot
    // call FrRadioButton1Click before the graph state has its controls.
    FormCreate();
}

void TForm7::CreateGraph()
{
    Panel1 = Place<ui::TPanel>(this, this, "Panel1", GraphLeft, GraphTop, PanelSize, PanelSize);
    Panel1->SetBevelOuter(ui::bvNone);
    Panel1->SetColor(ui::clBlack);
    RMSImage = Place<ui::TImage>(this, Panel1, "RMSImage", 2, 2, ImageSize, ImageSize);
    ui::TBitmap& graph = RMSImage->Picture().Bitmap();
    // The bitmap gets its size before it is filled, so that the black covers the whole image.
    graph.SetSize(ImageSize, ImageSize);
    graph.Canvas().Brush().SetColor(ui::clBlack);
    graph.Canvas().FillRect(ui::Rect(0, 0, ImageSize, ImageSize));

    // The handles start on the empty graph with the knee in the middle and a flat line after it.
    for (auto [handle, name, tag, x, y] : {std::tuple{&PImage1, "PImage1", 0, ImageSize / 2, ImageSize / 2},
                                           std::tuple{&PImage2, "PImage2", 1, ImageSize, ImageSize / 2}}) {
        *handle = Place<ui::TImage>(this, Panel1, name, x - HandleSize / 2 + 2, y - HandleSize / 2 + 2, HandleSize,
                                    HandleSize);
        // Each handle has its own picture. The Tag set below tells the shared drag handlers which
        // one is held: 0 for the knee, 1 for the end of the line.
        PaintHandle((*handle)->Picture().Bitmap(), HandleSize, ui::clRed);
        (*handle)->SetTransparent(true);
        (*handle)->SetTag(tag);
    }

    TitleCaptionText = Place<ui::TStaticText>(this, this, "TitleCaptionText", GraphLeft + PanelSize - 120, 14, 120, 20);
    TitleCaptionText->SetAutoSize(false);
    // The bounds are set again once automatic sizing is off, so that the right-aligned text has
    // the full 120 pixels and ends at the panel's right edge, 187 + 120 = 307.
    TitleCaptionText->SetBounds(GraphLeft + PanelSize - 120, 14, 120, 20);
    TitleCaptionText->SetAlignment(ui::taRightJustify);
    TitleCaptionText->Font().SetStyle(ui::fsBold);
    // Names output 8 to agree with the radio button that CreateOutputRows checks.
    Bilingual(TitleCaptionText, "输出 8", "Out 8");

    // Works out as 40 + 263 + 2 = 305. The scale texts take 305 to 319 and the axis caption 321 to
    // 337, which fits the window height of 344.
    const int acrossTop = GraphTop + PanelSize + 2;
    Label1 = CaptionLabel<ui::TLabel>(this, this, "Label1", "输出(dBu)", "Output(dBu)", 8, 16, 130, 16);
    Label2 = CaptionLabel<ui::TLabel>(this, this, "Label2", "输入信号(dBu)", "Input Signal(dBu)", GraphLeft,
                                      acrossTop + 16, ImageSize + 4, 16, ui::taCenter);

    // Scale texts, the same in both languages: up the left side from +20 at the top, and across
    // below from -40 on the left.
    ui::TLabel** up[7] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    // The arrays hold the addresses of the members, so the loop can fill the named fields. Index i
    // must match in the pointers, the texts and the label numbers: up[2] is Label5 with text 0.
    ui::TLabel** across[7] = {&Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};
    const char* upTexts[7] = {"+20", "+10", "0", "-10", "-20", "-30", "-40"};
    const char* acrossTexts[7] = {"-40", "-30", "-20", "-10", "0", "+10", "+20"};
    for (int i = 0; i < 7; ++i) {
        // The 2 is the image's offset in its panel and the 7 half the text height, which centres
        // the text on its level. For i = 2 that gives 40 + 2 + 84 - 7 = 119, so the middle is at
        // 126.
        const int y = GraphTop + 2 + int(i * PixelsPer10Db) - 7;
        *up[i] = CaptionLabel<ui::TLabel>(this, this, Numbered("Label", 3 + i), upTexts[i], upTexts[i], 4, y, 34, 14,
                                          ui::taRightJustify);
        // Same reckoning sideways, with 15 as half the text width: the first text starts at 31 and
        // is centred on the image's left edge at 46.
        const int x = GraphLeft + 2 + int(i * PixelsPer10Db) - 15;
        *across[i] = CaptionLabel<ui::TLabel>(this, this, Numbered("Label", 10 + i), acrossTexts[i], acrossTexts[i], x,
                                              acrossTop, 30, 14, ui::taCenter);
    }
}

void TForm7::CreateOutputRows()
{
    const struct {
        ui::TLabel** label;
        const char* chinese;
        const char* english;
        int left;
        int width;
    } headers[5] = {{&Label17, "启动阀值：", "Threshold:", ColumnLeft, EditWidth},
                    {&Label18, "启动时间：", "Attack time:", ColumnLeft + ColumnStep, EditWidth},
                    {&Label19, "释放速率:", "Release time:", ColumnLeft + 2 * ColumnStep, EditWidth},
                    {&Label20, "压缩比例:", "Ratio(1/x):", ColumnLeft + 3 * ColumnStep, EditWidth},
                    {&Label21, "直通", "Pass", PassLeft, PassWidth}};
    // Each caption reaches 2 pixels past its column on both sides and so stays centred over it:
    // 394 to 478 over the edits at 396 to 476.
    for (int h = 0; h < 5; ++h)
        *headers[h].label = CaptionLabel<ui::TLabel>(this, this, Numbered("Label", 17 + h), headers[h].chinese,
                                                     headers[h].english, headers[h].left - 2, HeaderTop,
                                                     headers[h].width + 4, 18, ui::taCenter);

    TFrRadioButton** radios[8] = {&FrRadioButton1, &FrRadioButton2, &FrRadioButton3, &FrRadioButton4,
                                  &FrRadioButton5, &FrRadioButton6, &FrRadioButton7, &FrRadioButton8};
    TFrEdit** thresholds[8] = {&Chn1LimitGainEdit, &Chn2LimitGainEdit, &Chn3LimitGainEdit, &Chn4LimitGainEdit,
                               &Chn5LimitGainEdit, &Chn6LimitGainEdit, &Chn7LimitGainEdit, &Chn8LimitGainEdit};
    TFrEdit** attacks[8] = {&Chn1LimitAttackEdit, &Chn2LimitAttackEdit, &Chn3LimitAttackEdit, &Chn4LimitAttackEdit,
                            &Chn5LimitAttackEdit, &Chn6LimitAttackEdit, &Chn7LimitAttackEdit, &Chn8LimitAttackEdit};
    TFrEdit** releases[8] = {&Chn1LimitReleaseEdit, &Chn2LimitReleaseEdit, &Chn3LimitReleaseEdit,
                             &Chn4LimitReleaseEdit, &Chn5LimitReleaseEdit, &Chn6LimitReleaseEdit,
                             &Chn7LimitReleaseEdit, &Chn8LimitReleaseEdit};
    TFrEdit** ratios[8] = {&Chn1LimitRatioEdit, &Chn2LimitRatioEdit, &Chn3LimitRatioEdit, &Chn4LimitRatioEdit,
                           &Chn5LimitRatioEdit, &Chn6LimitRatioEdit, &Chn7LimitRatioEdit, &Chn8LimitRatioEdit};
    ui::TCheckBox** passes[8] = {&Chn1LimitSW, &Chn2LimitSW, &Chn3LimitSW, &Chn4LimitSW,
                                 &Chn5LimitSW, &Chn6LimitSW, &Chn7LimitSW, &Chn8LimitSW};
    // Row tops run from 66 to 269. Each column's pointer array is in output order, so index o has
    // to mean the same output in all of them.
    for (int o = 0; o < 8; ++o) {
        const int n = o + 1;
        const int top = FirstRowTop + o * RowStep;
        // The prefix makes the component names equal the field names, such as Chn3LimitGainEdit
        // for o = 2.
        const std::string chn = Numbered("Chn", n);
        *thresholds[o] = ValueEdit(this, this, chn + "LimitGainEdit", pkThreshold, "0.0dBu", ColumnLeft, top,
                                   EditWidth, EditHeight);
        *attacks[o] = ValueEdit(this, this, chn + "LimitAttackEdit", pkAttack, "10.0ms", ColumnLeft + ColumnStep, top,
                                EditWidth, EditHeight);
        *releases[o] = ValueEdit(this, this, chn + "LimitReleaseEdit", pkRelease, "2X", ColumnLeft + 2 * ColumnStep,
                                 top, EditWidth, EditHeight);
        *ratios[o] = ValueEdit(this, this, chn + "LimitRatioEdit", pkRatio, "1", ColumnLeft + 3 * ColumnStep, top,
                               EditWidth, EditHeight);
        *passes[o] = Place<ui::TCheckBox>(this, this, chn + "LimitSW", PassLeft + 12, top, 20, 21);
    }
    // The radio buttons after the rows, one after the other, so that the arrows walk from one to the
    // next while the first threshold stays the first tab stop.
    for (int o = 0; o < 8; ++o) {
        const int n = o + 1;
        const int top = FirstRowTop + o * RowStep;
        // Centred on the row's edits; over the window's picture, the caption wrapping in its own width.
        auto* radio = Place<TFrRadioButton>(this, this, Numbered("FrRadioButton", n), RadioLeft,
                                            top + (EditHeight - RadioHeight) / 2, RadioWidth, RadioHeight);
        radio->SetAutoSize(false);
        radio->SetTransparent(true);
        radio->SetWordWrap(true);
        Bilingual(radio, Numbered("输出 ", n), Numbered("Out ", n));
        // Tags 5 to 12 are the channel numbers of outputs 1 to 8. FrRadioButton1Click multiplies
        // them by 256 before asking for a curve.
        radio->SetTag(4 + n);
        *radios[o] = radio;
    }
    FrRadioButton8->SetChecked(true);

    // 66 + 8 * 29 + 14 = 312, so the 24 pixel high buttons end at 336, inside the window.
    const int stepTop = FirstRowTop + 8 * RowStep + 14;
    Add1Btn = Place<TFrBmpButton>(this, this, "Add1Btn", ColumnLeft + 3 * ColumnStep - 6, stepTop, 40, 24);
    // Spans 694 to 734 and so ends flush with the ratio column above it.
    Reduce1Btn = Place<TFrBmpButton>(this, this, "Reduce1Btn", ColumnLeft + 3 * ColumnStep + 40, stepTop, 40, 24);
    DressStepButtons(Add1Btn, Reduce1Btn);
}

void TForm7::FormCreate()
{
    CentreFramedEdits(*this);
    HeldStepButton = Add1Btn;
    // No edit is chosen at first. The hidden edit is used instead of null because AfterStep reads
    // the Tag through this pointer.
    ActiveLimiterEdit = ExampleColorEdit;

    // The state is held by reference outside the window and keeps plain pointers to these
    // controls. Each newly built window overwrites them, so the state refers to the one built
    // last.
    LimiterGraphState& graph = LimiterGraph();
    graph.PImage1 = PImage1;
    graph.PImage2 = PImage2;
    graph.TitleCaptionText = TitleCaptionText;
    TFrRadioButton* radios[8] = {FrRadioButton1, FrRadioButton2, FrRadioButton3, FrRadioButton4,
                                 FrRadioButton5, FrRadioButton6, FrRadioButton7, FrRadioButton8};
    for (int o = 0; o < 8; ++o) {
        graph.OutputButtons[size_t(o)] = radios[o];
        radios[o]->OnClick = [this](ui::TObject* sender) { FrRadioButton1Click(sender); };
    }
}

void TForm7::FrRadioButton1Click(ui::TObject* Sender)
{
    // Any control will do as sender, since only its Tag is read; anything else is ignored. The
    // factor 256 moves the channel into the next higher byte: output 1 has Tag 5 and asks for
    // 1280, which is 0x0500.
    if (auto* button = dynamic_cast<ui::TControl*>(Sender))
        ShowLimiterCurve(GraphImage(RMSImage), button->Tag() * 256);
}
