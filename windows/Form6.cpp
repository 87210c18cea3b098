// The delay window's controls and their places: the inputs on the left, the outputs on the right,
// each row a caption, the delay and its two distances; the temperature and the step buttons below
// the inputs.
#include "windows/Form6.h"

#include "windows/EditorBuild.h"


#include <tuple>

using namespace editors;

namespace {

constexpr int WindowWidth = 690, WindowHeight = 274;

// Columns inside a group: caption, delay, metres, feet; a header row, then one row per channel.
constexpr int CaptionLeft = 8, CaptionWidth = 60;
// The three columns are 84 apart, 6 more than a field's width; the last ends at 240 + 78 = 318,
// inside the group's 328.
constexpr int DelayLeft = 72, MetreLeft = 156, FeetLeft = 240, FieldWidth = 78, FieldHeight = 21;
constexpr int HeaderTop = 12, FirstRowTop = 34, RowStep = 27;
constexpr int GroupWidth = 328;
constexpr int InputsLeft = 10, OutputsLeft = 350, GroupTop = 6;
// Gives 34 + 4 * 27 + 4 = 146 for the inputs and 254 for the outputs, whose bottom then lies at 6
// + 254 = 260 in the 274 high window.
constexpr int GroupHeight(int rows) { return FirstRowTop + rows * RowStep + 4; }


// Addresses of the form's own control pointers. CreateRow writes the new controls through them, so
// none of the four may be null.
struct ChannelRow {
    ui::TStaticText** caption;
    TFrEdit** delay;
    TFrEdit** metres;
    TFrEdit** feet;
};

// One row: its caption (a static text), the delay edit and the two distance edits, which only show.
void CreateRow(TForm6& form, ui::TWinControl* group, int row, const ChannelRow& r, const std::string& captionName,
               const std::string& chinese, const std::string& english, const std::string& delayName,
               const std::string& metreName, const std::string& feetName)
{
    // Row 7, the last output, starts at 34 + 7 * 27 = 223. The caption gets its bounds a second
    // time below because it may have fitted itself to its text before AutoSize was switched off.
    const int top = FirstRowTop + row * RowStep;
    *r.caption = Place<ui::TStaticText>(&form, group, captionName, CaptionLeft, top + 2, CaptionWidth, 18);
    (*r.caption)->SetAutoSize(false);
    (*r.caption)->SetBounds(CaptionLeft, top + 2, CaptionWidth, 18);
    Bilingual(*r.caption, chinese, english);
    *r.delay = ValueEdit(&form, group, delayName, pkDelay, "0.0ms", DelayLeft, top, FieldWidth, FieldHeight);
    // Both tuples need the same element types to form one list, and the loop writes through the
    // copied pointers into the form's members.
    for (auto [edit, name, text, left] : {std::tuple{r.metres, metreName, "0.00m", MetreLeft},
                                          std::tuple{r.feet, feetName, "0.00ft", FeetLeft}}) {
        *edit = PlaceEdit(&form, group, name, left, top, FieldWidth, FieldHeight);
        (*edit)->SetText(text);
        (*edit)->SetEnabled(false);
    }
}

// The column captions of a group, once per group.
void CreateHeader(TForm6& form, ui::TWinControl* group, ui::TLabel** delay, ui::TLabel** metres, ui::TLabel** feet,
                  int firstLabel)
{
    *delay = CaptionLabel<ui::TLabel>(&form, group, Numbered("Label", firstLabel), "延时/毫秒:", "Delay/ms:",
                                      DelayLeft, HeaderTop, FieldWidth, 18, ui::taCenter);
    *metres = CaptionLabel<ui::TLabel>(&form, group, Numbered("Label", firstLabel + 1), "距离/米:", "Meter/m:",
                                       MetreLeft, HeaderTop, FieldWidth, 18, ui::taCenter);
    *feet = CaptionLabel<ui::TLabel>(&form, group, Numbered("Label", firstLabel + 2), "距离/英尺:", "Foot/ft:",
                                     FeetLeft, HeaderTop, FieldWidth, 18, ui::taCenter);
}

} // namespace

// Controls and timer come before ConnectHandlers, and FormCreate comes last because it reads
// Mus1DelayEdit and Add1Btn, which are null until the Create methods have run.
TForm6::TForm6(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form6", "Input/Output Delay", ui::poMainFormCenter, WindowWidth, WindowHeight);
    CreateInputs();
    CreateOutputs();
    CreateTemperature();
    ExampleColorEdit = PlaceEdit(this, this, "ExampleColorEdit", 0, 0, 20, 21);
    ExampleColorEdit->SetVisible(false);
    Timer1 = new ui::TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    ConnectHandlers();
    FormCreate();
}

void TForm6::CreateInputs()
{
    GroupBox1 = Place<ui::TGroupBox>(this, this, "GroupBox1", InputsLeft, GroupTop, GroupWidth, GroupHeight(4));
    // The number is the first of three: the inputs' header takes Label1 to Label3, the outputs'
    // header Label4 to Label6, and Label7 is left for the temperature.
    CreateHeader(*this, GroupBox1, &Label1, &Label2, &Label3, 1);
    // The four tables and the letters share the index i, so a row's controls must stand at the
    // same position in each.
    ui::TStaticText** captions[4] = {&StaticText15, &StaticText16, &StaticText17, &StaticText18};
    TFrEdit** delays[4] = {&Mus1DelayEdit, &Mus2DelayEdit, &Mus3DelayEdit, &Mus4DelayEdit};
    TFrEdit** metres[4] = {&InDelayEdit_m1, &InDelayEdit_m2, &InDelayEdit_m3, &InDelayEdit_m4};
    TFrEdit** feet[4] = {&InDelayEdit_ft1, &InDelayEdit_ft2, &InDelayEdit_ft3, &InDelayEdit_ft4};
    const char* letters[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        // For i = 2 this makes the row "In C" with StaticText17, Mus3DelayEdit, InDelayEdit_m3 and
        // InDelayEdit_ft3. The names have to match the members listed in the tables above.
        CreateRow(*this, GroupBox1, i, {captions[i], delays[i], metres[i], feet[i]}, Numbered("StaticText", 15 + i),
                  std::string("输入-") + letters[i], std::string("In ") + letters[i], Numbered("Mus", n, "DelayEdit"),
                  Numbered("InDelayEdit_m", n), Numbered("InDelayEdit_ft", n));
    }
}

void TForm6::CreateOutputs()
{
    GroupBox2 = Place<ui::TGroupBox>(this, this, "GroupBox2", OutputsLeft, GroupTop, GroupWidth, GroupHeight(8));
    CreateHeader(*this, GroupBox2, &Label4, &Label5, &Label6, 4);
    ui::TStaticText** captions[8] = {&StaticText19, &StaticText20, &StaticText21, &StaticText22,
                                     &StaticText23, &StaticText24, &StaticText25, &StaticText26};
    TFrEdit** delays[8] = {&Chn1DelayEdit, &Chn2DelayEdit, &Chn3DelayEdit, &Chn4DelayEdit,
                           &Chn5DelayEdit, &Chn6DelayEdit, &Chn7DelayEdit, &Chn8DelayEdit};
    TFrEdit** metres[8] = {&DelayEdit_m1, &DelayEdit_m2, &DelayEdit_m3, &DelayEdit_m4,
                           &DelayEdit_m5, &DelayEdit_m6, &DelayEdit_m7, &DelayEdit_m8};
    TFrEdit** feet[8] = {&DelayEdit_ft1, &DelayEdit_ft2, &DelayEdit_ft3, &DelayEdit_ft4,
                         &DelayEdit_ft5, &DelayEdit_ft6, &DelayEdit_ft7, &DelayEdit_ft8};
    for (int o = 0; o < 8; ++o) {
        const int n = o + 1;
        // The static texts carry on from the inputs' 15 to 18, hence 19 + o: the last row, o = 7,
        // gets StaticText26 along with Chn8DelayEdit.
        CreateRow(*this, GroupBox2, o, {captions[o], delays[o], metres[o], feet[o]}, Numbered("StaticText", 19 + o),
                  Numbered("输出 ", n), Numbered("Out ", n), Numbered("Chn", n, "DelayEdit"),
                  Numbered("DelayEdit_m", n), Numbered("DelayEdit_ft", n));
    }
}

void TForm6::CreateTemperature()
{
    // Comes to 6 + 146 + 8 = 160, which is 8 below the inputs. The height is what remains down to
    // the outputs' lower edge, 260 - 160 = 100, so both columns end level even if the row sizes
    // change.
    const int top = GroupTop + GroupHeight(4) + 8;
    GroupBox3 = Place<ui::TGroupBox>(this, this, "GroupBox3", InputsLeft, top, GroupWidth,
                                     GroupTop + GroupHeight(8) - top);
    // The English caption breaks its line before the colon.
    Label7 = CaptionLabel<ui::TLabel>(this, GroupBox3, "Label7", "温度：", "Temperature\n：", CaptionLeft, 14, 86, 34);
    TempEdit = PlaceEdit(this, GroupBox3, "TempEdit", DelayLeft + 24, 20, 70, FieldHeight);
    TempEdit->SetText("0.0C");
    RadioButton1 = Place<ui::TRadioButton>(this, GroupBox3, "RadioButton1", 180, 10, 140, 20);
    Bilingual(RadioButton1, "摄氏", "Celsius");
    // The two radio buttons exclude each other through their common parent, GroupBox3. Celsius is
    // the starting choice and fits the "0.0C" put into the edit.
    RadioButton1->SetChecked(true);
    RadioButton2 = Place<ui::TRadioButton>(this, GroupBox3, "RadioButton2", 180, 32, 140, 20);
    Bilingual(RadioButton2, "华氏", "Fahrenheit");

    // Starts at 96, under the temperature edit, and ends at 136, which leaves 6 pixels before
    // Reduce1Btn at 142.
    Add1Btn = Place<TFrBmpButton>(this, GroupBox3, "Add1Btn", DelayLeft + 24, 60, 40, 24);
    Reduce1Btn = Place<TFrBmpButton>(this, GroupBox3, "Reduce1Btn", DelayLeft + 70, 60, 40, 24);
    DressStepButtons(Add1Btn, Reduce1Btn);
}

void TForm6::FormCreate()
{
    // Takes the whole form, so it belongs after the creation of the edits.
    CentreFramedEdits(*this);
    // This and the next line give both pointers an existing control from the start, so code
    // reading them before the user has touched an edit or a step button does not meet null.
    ActiveDelayEdit = Mus1DelayEdit;
    HeldStepButton = Add1Btn;
}
