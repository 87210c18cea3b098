// The main window's channel strips and level meters.
#include "windows/Form1.h"

#include "windows/Form1Build.h"
#include "windows/FramedEdits.h"
#include "windows/FramedLabels.h"
#include "windows/SkinnedLooks.h"

using namespace form1;

namespace {

// A control field of the main window with the control's name.
template <class T>
struct Named {
    // The field is a pointer to member, so one table can serve to create a control by name and to
    // store it in the right field of the form.
    T* TForm1::*field;
    const char* name;
};
using Glass = Named<TSkGlassButton>;

// In this and the other input tables the index is the input, counted from 0. An entry in the wrong
// place would put a control on another channel's row.
constexpr std::array<Named<TFrLabel>, 4> InLabels{{{&TForm1::InALabel, "InALabel"},
                                                   {&TForm1::InBLabel, "InBLabel"},
                                                   {&TForm1::InCLabel, "InCLabel"},
                                                   {&TForm1::InDLabel, "InDLabel"}}};
constexpr std::array<Glass, 4> InMutes{{{&TForm1::Mus1MuteBtn, "Mus1MuteBtn"},
                                        {&TForm1::Mus2MuteBtn, "Mus2MuteBtn"},
                                        {&TForm1::Mus3MuteBtn, "Mus3MuteBtn"},
                                        {&TForm1::Mus4MuteBtn, "Mus4MuteBtn"}}};
// The control names follow no pattern across the channels, so these tables are the place to look
// up which button belongs to which row.
constexpr std::array<Glass, 4> InGains{{{&TForm1::GainBtn, "GainBtn"},
                                        {&TForm1::SkGlassButton2, "SkGlassButton2"},
                                        {&TForm1::SkGlassButton6, "SkGlassButton6"},
                                        {&TForm1::SkGlassButton10, "SkGlassButton10"}}};
constexpr std::array<Glass, 4> InDelays{{{&TForm1::DelayBtn, "DelayBtn"},
                                         {&TForm1::SkGlassButton5, "SkGlassButton5"},
                                         {&TForm1::SkGlassButton9, "SkGlassButton9"},
                                         {&TForm1::SkGlassButton13, "SkGlassButton13"}}};
constexpr std::array<Glass, 4> InEqs{{{&TForm1::GEQBtn, "GEQBtn"},
                                      {&TForm1::SkGlassButton3, "SkGlassButton3"},
                                      {&TForm1::SkGlassButton7, "SkGlassButton7"},
                                      {&TForm1::SkGlassButton11, "SkGlassButton11"}}};

// In the output tables index 0 is output 1, which is channel 5 when inputs and outputs are counted
// together.
constexpr std::array<Named<TFrLabel>, 8> OutLabels{{{&TForm1::Out1Label, "Out1Label"},
                                                    {&TForm1::Out2Label, "Out2Label"},
                                                    {&TForm1::Out3Label, "Out3Label"},
                                                    {&TForm1::Out4Label, "Out4Label"},
                                                    {&TForm1::Out5Label, "Out5Label"},
                                                    {&TForm1::Out6Label, "Out6Label"},
                                                    {&TForm1::Out7Label, "Out7Label"},
                                                    {&TForm1::Out8Label, "Out8Label"}}};
constexpr std::array<Glass, 8> OutMutes{{{&TForm1::Chn1OutMuteBtn, "Chn1OutMuteBtn"},
                                         {&TForm1::Chn2OutMuteBtn, "Chn2OutMuteBtn"},
                                         {&TForm1::Chn3OutMuteBtn, "Chn3OutMuteBtn"},
                                         {&TForm1::Chn4OutMuteBtn, "Chn4OutMuteBtn"},
                                         {&TForm1::Chn5OutMuteBtn, "Chn5OutMuteBtn"},
                                         {&TForm1::Chn6OutMuteBtn, "Chn6OutMuteBtn"},
                                         {&TForm1::Chn7OutMuteBtn, "Chn7OutMuteBtn"},
                                         {&TForm1::Chn8OutMuteBtn, "Chn8OutMuteBtn"}}};
constexpr std::array<Glass, 8> OutGains{{{&TForm1::SkGlassButton14, "SkGlassButton14"},
                                         {&TForm1::SkGlassButton16, "SkGlassButton16"},
                                         {&TForm1::SkGlassButton21, "SkGlassButton21"},
                                         {&TForm1::SkGlassButton25, "SkGlassButton25"},
                                         {&TForm1::SkGlassButton29, "SkGlassButton29"},
                                         {&TForm1::SkGlassButton33, "SkGlassButton33"},
                                         {&TForm1::SkGlassButton37, "SkGlassButton37"},
                                         {&TForm1::SkGlassButton41, "SkGlassButton41"}}};
constexpr std::array<Glass, 8> OutEqs{{{&TForm1::PEQBtn, "PEQBtn"},
                                       {&TForm1::SkGlassButton18, "SkGlassButton18"},
                                       {&TForm1::SkGlassButton22, "SkGlassButton22"},
                                       {&TForm1::SkGlassButton26, "SkGlassButton26"},
                                       {&TForm1::SkGlassButton30, "SkGlassButton30"},
                                       {&TForm1::SkGlassButton34, "SkGlassButton34"},
                                       {&TForm1::SkGlassButton38, "SkGlassButton38"},
                                       {&TForm1::SkGlassButton42, "SkGlassButton42"}}};
constexpr std::array<Glass, 8> OutLimits{{{&TForm1::LimitBtn, "LimitBtn"},
                                          {&TForm1::SkGlassButton19, "SkGlassButton19"},
                                          {&TForm1::SkGlassButton23, "SkGlassButton23"},
                                          {&TForm1::SkGlassButton27, "SkGlassButton27"},
                                          {&TForm1::SkGlassButton31, "SkGlassButton31"},
                                          {&TForm1::SkGlassButton35, "SkGlassButton35"},
                                          {&TForm1::SkGlassButton39, "SkGlassButton39"},
                                          {&TForm1::SkGlassButton43, "SkGlassButton43"}}};
constexpr std::array<Glass, 8> OutDelays{{{&TForm1::SkGlassButton17, "SkGlassButton17"},
                                          {&TForm1::SkGlassButton20, "SkGlassButton20"},
                                          {&TForm1::SkGlassButton24, "SkGlassButton24"},
                                          {&TForm1::SkGlassButton28, "SkGlassButton28"},
                                          {&TForm1::SkGlassButton32, "SkGlassButton32"},
                                          {&TForm1::SkGlassButton36, "SkGlassButton36"},
                                          {&TForm1::SkGlassButton40, "SkGlassButton40"},
                                          {&TForm1::SkGlassButton44, "SkGlassButton44"}}};
constexpr std::array<Glass, 8> OutFilters{{{&TForm1::HLPBtn1, "HLPBtn1"},
                                           {&TForm1::SkGlassButton4, "SkGlassButton4"},
                                           {&TForm1::SkGlassButton8, "SkGlassButton8"},
                                           {&TForm1::SkGlassButton12, "SkGlassButton12"},
                                           {&TForm1::SkGlassButton15, "SkGlassButton15"},
                                           {&TForm1::SkGlassButton45, "SkGlassButton45"},
                                           {&TForm1::SkGlassButton46, "SkGlassButton46"},
                                           {&TForm1::SkGlassButton47, "SkGlassButton47"}}};
// Pointers only: CreateOutputStrips builds the names itself as "OutEdit" and the output's number.
constexpr std::array<TFrEdit* TForm1::*, 8> OutEdits{&TForm1::OutEdit1, &TForm1::OutEdit2, &TForm1::OutEdit3,
                                                     &TForm1::OutEdit4, &TForm1::OutEdit5, &TForm1::OutEdit6,
                                                     &TForm1::OutEdit7, &TForm1::OutEdit8};
// Inputs take index 0 to 3 and outputs 4 to 11. LevelMeter hands out meters by this index, so the
// order is part of what its callers rely on.
constexpr std::array<Named<TFrMeter>, 12> Meters{{{&TForm1::MusSignMeter1, "MusSignMeter1"},
                                                  {&TForm1::MusSignMeter2, "MusSignMeter2"},
                                                  {&TForm1::MusSignMeter3, "MusSignMeter3"},
                                                  {&TForm1::MusSignMeter4, "MusSignMeter4"},
                                                  {&TForm1::Chn1SignMeter, "Chn1SignMeter"},
                                                  {&TForm1::Chn2SignMeter, "Chn2SignMeter"},
                                                  {&TForm1::Chn3SignMeter, "Chn3SignMeter"},
                                                  {&TForm1::Chn4SignMeter, "Chn4SignMeter"},
                                                  {&TForm1::Chn5SignMeter, "Chn5SignMeter"},
                                                  {&TForm1::Chn6SignMeter, "Chn6SignMeter"},
                                                  {&TForm1::Chn7SignMeter, "Chn7SignMeter"},
                                                  {&TForm1::Chn8SignMeter, "Chn8SignMeter"}}};
// Same order as Meters. The names are built from the index, so entry 0 is "Label1" and must stay
// paired with that field.
constexpr std::array<ui::TLabel* TForm1::*, 12> Scales{
    &TForm1::Label1, &TForm1::Label2, &TForm1::Label3, &TForm1::Label4,  &TForm1::Label5,  &TForm1::Label6,
    &TForm1::Label7, &TForm1::Label8, &TForm1::Label9, &TForm1::Label10, &TForm1::Label11, &TForm1::Label12};

// Numbers in the names of each channel's lines and labels (inputs A to D, then outputs 1 to 8):
// the strip row's lines (under the row, then the upright dividers), the meter column's divider and
// the meter's name label.
const std::array<std::vector<int>, 12> StripLineNumbers{{{19, 30, 31},
                                                         {20, 34, 35},
                                                         {16, 38, 39},
                                                         {17, 42, 43},
                                                         {46, 47, 48, 49},
                                                         {50, 51, 52, 53},
                                                         {54, 55, 56, 57},
                                                         {58, 59, 60, 61},
                                                         {62, 63, 64, 65},
                                                         {66, 67, 68, 69},
                                                         {70, 71, 72, 73},
                                                         {74, 75, 76, 77}}};
// These share the "FrLine" prefix with StripLineNumbers, so a number may appear only once across
// both tables if the names are to stay unique.
constexpr std::array<int, 12> MeterLineNumbers{2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 18};
// The number 5 is left out because FrLabel5 is the caption of the output tone in the bottom row.
constexpr std::array<int, 12> MeterNameNumbers{1, 7, 4, 6, 8, 9, 10, 13, 11, 12, 2, 3};
// Indexed by channel number less one: channel 1 is "A" and channel 5 is "1".
constexpr std::array<const char*, 12> ChannelNames{"A", "B", "C", "D", "1", "2", "3", "4", "5", "6", "7", "8"};

// Ten lines for the meter's ten segments, from the top down. The leading spaces line the shorter
// entries up with the others.
constexpr const char* MeterScale = " Pk\n+12\n +6\n  0\n -6\n-12\n-18\n-24\n-30\n-42";

// RowBuilder adds these widths up from a left margin of 6. In each row the first divider stands at
// 34, the mute button at 40, the second divider at 96 and the next button at 102. A change here
// moves everything to its right.
constexpr int LabelWidth = 24;
constexpr int ButtonWidth = 52;
constexpr int Gap = 4;

struct ButtonText {
    const char* chinese;
    const char* english;
};
constexpr ButtonText MuteText{"静音", "MUTE"};
constexpr ButtonText GainText{"增益", "Gain"};
constexpr ButtonText DelayText{"延时", "Delay"};
constexpr ButtonText EqText{"均衡", "EQ"};
constexpr ButtonText LimitText{"限幅", "Limit"};
constexpr ButtonText FilterText{"滤波", "Filter"};

// A line along the middle of a 2-pixel-wide or -high control.
TFrLine* StraightLine(TForm1* form, ui::TWinControl* parent, const std::string& name, int left, int top, int width,
                      int height)
{
    // The caller makes one side 2 pixels: the width for an upright line, the height for a level
    // one.
    auto* line = Place<TFrLine>(form, parent, name, left, top, width, height);
    line->SetArrowLength(2);  // a margin of 1 pixel; the bounds again, as the old margin widened them
    line->SetBounds(left, top, width, height);
    line->SetLineColor(ui::clGray);
    return line;
}

// Builds one strip row from left to right: the channel label, then buttons and dividers.
class RowBuilder {
public:
    // The channel runs from 1 to 12 and is used as an index without a check. The calls that follow
    // must come in the order the row is read, since each one places its control at the current x
    // and then moves x on.
    RowBuilder(TForm1* form, ui::TWinControl* box, int channel, int top)
        : form_(form), box_(box), channel_(channel), top_(top), lines_(StripLineNumbers[size_t(channel - 1)])
    {
    }

    void Label(const Named<TFrLabel>& named)
    {
        // A label's text stands at its top: a lower, shorter label centres it on the row.
        auto* label = PlaceLabel(form_, box_, named.name, x_, top_ + 3, LabelWidth, RowHeight - 6);
        // A fixed width keeps the label at the 24 pixels by which x moves on, whatever its
        // caption.
        label->SetAutoSize(false);
        label->SetCaption(ChannelNames[size_t(channel_ - 1)]);
        // The label's tag is the channel from 1 to 12, for inputs and outputs alike, unlike some
        // of the buttons' tags.
        label->SetTag(channel_);
        label->SetAlignment(ui::taCenter);
        form_->*named.field = label;
        x_ += LabelWidth + Gap;
    }

    // Places the next button and stores it in its field. A toggle button gets the check style,
    // which lets it stay down, and the look to match. The others are plain push buttons.
    TSkGlassButton* Button(const Glass& named, ButtonText text, int tag, bool toggle)
    {
        auto* button = Place<TSkGlassButton>(form_, box_, named.name, x_, top_, ButtonWidth, RowHeight);
        Bilingual(button, text.chinese, text.english);
        // The tag comes from the caller because its meaning differs from button to button.
        button->SetTag(tag);
        if (toggle)
            button->SetStyle(tasCheck);
        DressGlassButton(*button, toggle ? GlassLook::Toggle : GlassLook::Push);
        button->SetCursor(ui::crHandPoint);
        form_->*named.field = button;
        x_ += ButtonWidth + Gap;
        return button;
    }

    // Uses up one of the channel's line numbers and moves x on by 6: 2 for the line and 4 for the
    // gap.
    void Divider()
    {
        StraightLine(form_, box_, NextLineName(), x_, top_, 2, RowHeight);
        x_ += 2 + Gap;
    }

    // Must be called before any Divider, because the first number of each channel belongs to the
    // line under the row. For channel 1 that gives FrLine19 here and FrLine30 and FrLine31 for the
    // dividers. It leaves x alone.
    void LineUnder(int width)
    {
        // The line keeps 4 pixels clear at both ends of the given width and lies 3 pixels below
        // the row's buttons.
        StraightLine(form_, box_, NextLineName(), 4, top_ + RowHeight + 3, width - 8, 2);
    }

    // The left edge for the next control. CreateOutputStrips uses it to set the name edit after
    // the last button.
    int X() const { return x_; }

private:
    // Each call takes the next number and there is no check at the end. An input has three, for
    // one line under and two dividers, and an output has four. Another divider in a row needs
    // another number in StripLineNumbers first.
    std::string NextLineName() { return "FrLine" + std::to_string(lines_[nextLine_++]); }

    TForm1* form_;
    ui::TWinControl* box_;
    int channel_;
    int top_;
    // Refers to the channel's entry in the table at namespace scope, which outlives every builder.
    const std::vector<int>& lines_;
    size_t nextLine_ = 0;
    int x_ = 6;
};

} // namespace

void TForm1::CreateInputStrips()
{
    SkGroupBox1 = Place<TSkGroupBox>(this, this, "SkGroupBox1", InputsLeft, InputsTop, InputsWidth, InputsHeight);
    DressGroupBox(*SkGroupBox1, SkGroupBox::bsNone);
    for (size_t i = 0; i < 4; ++i) {
        const int channel = int(i) + 1;
        // The row number passed to InputRowTop counts from 0, while the channel counts from 1.
        RowBuilder row(this, SkGroupBox1, channel, InputRowTop(int(i)));
        row.LineUnder(InputsWidth);
        row.Label(InLabels[i]);
        row.Divider();
        row.Button(InMutes[i], MuteText, 0, true);
        row.Divider();
        // The tags are not uniform along the row. For input B, Gain and EQ carry the channel, 2,
        // while Mute and Delay carry 0.
        row.Button(InGains[i], GainText, channel, false);
        row.Button(InDelays[i], DelayText, 0, false);
        row.Button(InEqs[i], EqText, channel, false);
    }
}

void TForm1::CreateOutputStrips()
{
    // The box must exist before the rows, because it is the parent of each control in them.
    SkGroupBox3 = Place<TSkGroupBox>(this, this, "SkGroupBox3", OutputsLeft, OutputsTop, OutputsWidth,
                                     OutputsHeight);
    DressGroupBox(*SkGroupBox3, SkGroupBox::bsNone);
    for (size_t o = 0; o < 8; ++o) {
        // Outputs follow the four inputs, so o = 0 is channel 5, whose caption is "1", and o = 7
        // is channel 12.
        const int channel = int(o) + 5;
        RowBuilder row(this, SkGroupBox3, channel, OutputRowTop(int(o)));
        row.LineUnder(OutputsWidth);
        row.Label(OutLabels[o]);
        row.Divider();
        row.Button(OutMutes[o], MuteText, 0, true);
        row.Divider();
        row.Button(OutGains[o], GainText, 0, false);
        row.Button(OutEqs[o], EqText, channel, false);
        // Limit carries the output counted from 0, but EQ and Filter carry the channel. On output
        // 1's row that is 0 against 5, so a handler must know which count its button uses.
        row.Button(OutLimits[o], LimitText, int(o), false);
        row.Button(OutDelays[o], DelayText, 0, false);
        row.Divider();
        // The filter button and the name edit of an output the configuration lacks stay visible: the
        // shrunk box cuts them off.
        row.Button(OutFilters[o], FilterText, channel, false);
        // X() is 388 after the filter button, so the edit runs from 390 to 470 within the row. It
        // is not placed through the builder, which has no method for edits.
        auto* edit = PlaceEdit(this, SkGroupBox3, "OutEdit" + std::to_string(o + 1), row.X() + 2,
                               OutputRowTop(int(o)), 80, RowHeight);
        // The tag counts outputs from 0, like Limit's and unlike the label's channel number.
        edit->SetTag(int(o));
        // A name holds at most 8 characters. The starting names, "Out-1" to "Out-8", have 5.
        edit->SetMaxLength(8);
        edit->SetText("Out-" + std::to_string(o + 1));
        this->*OutEdits[o] = edit;
    }
}

void TForm1::CreateMeters()
{
    SkGroupBox4 = Place<TSkGroupBox>(this, this, "SkGroupBox4", MetersLeft, MetersTop, MetersWidth, MetersHeight);
    DressGroupBox(*SkGroupBox4, SkGroupBox::bsSingle, ui::clBlack);
    for (size_t c = 0; c < 12; ++c) {
        // MeterColumnLeft is given a column counted from 1, hence the added 1.
        const int left = MeterColumnLeft(int(c) + 1);
        auto* meter = Place<TFrMeter>(this, SkGroupBox4, Meters[c].name, left + 8, 20, 15, 120);
        meter->SetBorderOuter(fsNone);
        meter->SetBackColor(ui::clWhite);
        // Red and blue are equal here, so the value is the same green in either byte order.
        meter->SetSegColor(0, 0x3CFF3C);
        meter->SetSegOffColor(ui::clGray);
        meter->SetBrushStyle(ui::bsVertical);
        // The maximum equals the number of segments: 8 in group 0 and 1 each in groups 1 and 2.
        // Changing a count means changing the maximum too, and the ten lines of MeterScale with
        // it.
        meter->SetMax(10);
        meter->SetSegCount(0, 8);
        meter->SetSegCount(1, 1);
        meter->SetSegCount(2, 1);
        meter->SetSegSpacing(3);
        meter->SetDirection(dirUp);
        // Fills the field that LevelMeter reads later.
        this->*Meters[c].field = meter;
        auto* scale = Place<ui::TLabel>(this, SkGroupBox4, "Label" + std::to_string(c + 1), left + 28, 16, 30, 170);
        // The caption has ten lines, so the label keeps the fixed 30 by 170 pixels instead of
        // fitting itself to the text.
        scale->SetAutoSize(false);
        scale->SetTransparent(true);
        scale->SetCaption(MeterScale);
        this->*Scales[c] = scale;
        auto* name = PlaceLabel(this, SkGroupBox4, "FrLabel" + std::to_string(MeterNameNumbers[c]), left, 190,
                                     56, 20);
        name->SetAutoSize(false);
        // The first four columns read "IN A" to "IN D" and the rest "OUT 1" to "OUT 8". The
        // std::string around the first literal is needed, as two char pointers cannot be added.
        name->SetCaption(c < 4 ? std::string("IN ") + ChannelNames[c] : std::string("OUT ") + ChannelNames[c]);
        name->SetAlignment(ui::taCenter);
        // The divider stands 10 pixels before the column's right end. Neither it nor the name
        // label is stored in a field here, unlike the meter and the scale.
        StraightLine(this, SkGroupBox4, "FrLine" + std::to_string(MeterLineNumbers[c]),
                                  left + MeterColumnWidth - 10, 16, 2, 194);
    }
}

// Counts from 0: 0 to 3 are the inputs and 4 is output 1's meter, Chn1SignMeter. A negative index
// or one from 12 up gives null, so callers have to test the result.
TFrMeter* TForm1::LevelMeter(int index) const
{
    return index >= 0 && index < int(Meters.size()) ? this->*Meters[size_t(index)].field : nullptr;
}
