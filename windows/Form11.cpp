// The gain window's controls and their places: the inputs' strips on the left, the outputs' on
// the right, each strip a caption, the phase toggle, the fader and the gain edit from top to
// bottom, with the scale of the faders on the left of each group.
#include "windows/Form11.h"

#include "windows/EditorBuild.h"
#include "windows/FaderSkins.h"

#include "model/ControlTables.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "windows/SkinnedLooks.h"

using namespace editors;

namespace {

constexpr int WindowWidth = 832, WindowHeight = 330;

// A group: the scale column, then one strip per channel.
constexpr int GroupTop = 8, GroupHeight = 314;
constexpr int InputsLeft = 8, OutputsLeft = 300;
// Scale labels stand level with the thumb's centre at their value; 13 high, so that the two
// closest (12.5 px apart) do not overlap.
constexpr int ScaleLeft = 4, ScaleWidth = 34, ScaleLabelHeight = 13;
constexpr int StripLeft = 44, StripStep = 60, StripWidth = 56;
constexpr int GroupWidth(int strips) { return StripLeft + strips * StripStep; }

constexpr int CaptionTop = 10, PhaseTop = 32, EditTop = 284;
// The faders take their form's size, centred where the strip has room for them.
constexpr int FaderWidth = 43, FaderHeight = 174, FaderTop = 60 + (218 - FaderHeight) / 2;
constexpr int GainMax = 550;      // +15 dB
constexpr int StartGain = 160;    // -24.0 dB, the edits' start text
constexpr int FaderPageSize = 5;
constexpr int FaderSliderOffset = 3;

constexpr ui::TColor GroupColour = ui::RGB(48, 48, 56);

// The y of the thumb's centre at a fader value, in the group: the skinned thumb (31 high) over the
// track from row 3 to row 171 of the fader.
int ThumbCentre(int value)
{
    return FaderTop + 171 - 137 * value / GainMax - 16;
}

void LoadSkin(TSkPicture& picture, const char* name)
{
    ui::TMemoryStream stream;
    stream.SetBytes(FaderSkin(name));
    picture.LoadFromStream(stream);
}

} // namespace

TForm11::TForm11(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form11", "Input/Output Gain", ui::poMainFormCenter, WindowWidth, WindowHeight);

    SkGroupBox1 = Place<TSkGroupBox>(this, this, "SkGroupBox1", InputsLeft, GroupTop, GroupWidth(4), GroupHeight);
    SkGroupBox2 = Place<TSkGroupBox>(this, this, "SkGroupBox2", OutputsLeft, GroupTop, GroupWidth(8), GroupHeight);
    for (TSkGroupBox* group : {SkGroupBox1, SkGroupBox2})
    {
        group->SetColor(GroupColour);
        DressGroupBox(*group, SkGroupBox::bsNone);
    }

    const Strip inputs[4] = {{&FrLabel31, &Mus1PhaseBtn, &Mus1InGainBar, &Mus1InGainEdit},
                             {&FrLabel32, &Mus2PhaseBtn, &Mus2InGainBar, &Mus2InGainEdit},
                             {&FrLabel34, &Mus3PhaseBtn, &Mus3InGainBar, &Mus3InGainEdit},
                             {&FrLabel33, &Mus4PhaseBtn, &Mus4InGainBar, &Mus4InGainEdit}};
    const char* inputLabels[4] = {"FrLabel31", "FrLabel32", "FrLabel34", "FrLabel33"};
    const char* letters[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        CreateStrip(SkGroupBox1, i, inputs[i], inputLabels[i], std::string("输入") + letters[i],
                    std::string("In ") + letters[i], Numbered("Mus", n, "PhaseBtn"), Numbered("Mus", n, "InGainBar"),
                    Numbered("Mus", n, "InGainEdit"));
    }

    const Strip outputs[8] = {{&FrLabel35, &Chn1PhaseBtn, &Chn1GainBar, &Chn1GainEdit},
                              {&FrLabel36, &Chn2PhaseBtn, &Chn2GainBar, &Chn2GainEdit},
                              {&FrLabel37, &Chn3PhaseBtn, &Chn3GainBar, &Chn3GainEdit},
                              {&FrLabel42, &Chn4PhaseBtn, &Chn4GainBar, &Chn4GainEdit},
                              {&FrLabel41, &Chn5PhaseBtn, &Chn5GainBar, &Chn5GainEdit},
                              {&FrLabel38, &Chn6PhaseBtn, &Chn6GainBar, &Chn6GainEdit},
                              {&FrLabel39, &Chn7PhaseBtn, &Chn7GainBar, &Chn7GainEdit},
                              {&FrLabel40, &Chn8PhaseBtn, &Chn8GainBar, &Chn8GainEdit}};
    const char* outputLabels[8] = {"FrLabel35", "FrLabel36", "FrLabel37", "FrLabel42",
                                   "FrLabel41", "FrLabel38", "FrLabel39", "FrLabel40"};
    for (int o = 0; o < 8; ++o) {
        const int n = o + 1;
        CreateStrip(SkGroupBox2, o, outputs[o], outputLabels[o], Numbered("输出", n), Numbered("Out ", n),
                    Numbered("Chn", n, "PhaseBtn"), Numbered("Chn", n, "GainBar"), Numbered("Chn", n, "GainEdit"));
    }

    ui::TLabel** const inputScale[7] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    ui::TLabel** const outputScale[7] = {&Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14};
    CreateScale(SkGroupBox1, inputScale, 1);
    CreateScale(SkGroupBox2, outputScale, 8);
    ConnectHandlers();
}

void TForm11::CreateStrip(ui::TWinControl* group, int index, const Strip& strip, const std::string& captionName,
                          const std::string& chinese, const std::string& english, const std::string& phaseName,
                          const std::string& faderName, const std::string& editName)
{
    const int left = StripLeft + index * StripStep;
    *strip.caption = CaptionLabel(this, group, captionName, chinese, english, left, CaptionTop, StripWidth, 18,
                                  ui::taCenter);
    (*strip.caption)->Font().SetColor(ui::clWhite);
    (*strip.caption)->Font().SetStyle(ui::fsBold);

    auto* phase = Place<TSkGlassButton>(this, group, phaseName, left + 4, PhaseTop, StripWidth - 8, 22);
    phase->SetStyle(tasCheck);
    DressGlassButton(*phase, GlassLook::Phase);
    Bilingual(phase, " 相位", "Phase");
    *strip.phase = phase;

    // Upright first, then the bounds: turning a fader upright turns its bounds too.
    auto* fader = Place<TSkTrackBar>(this, group, faderName, 0, 0, FaderHeight, FaderWidth);
    fader->SetOrientation(trVertical);
    fader->SetBounds(left + (StripWidth - FaderWidth) / 2, FaderTop, FaderWidth, FaderHeight);
    fader->SetMax(GainMax);
    fader->SetPageSize(FaderPageSize);
    fader->Slider().SetOffset(FaderSliderOffset);
    LoadSkin(fader->Slider().Picture(), "groove.png");
    LoadSkin(fader->Slider().PictureCompleted(), "groove-filled.png");
    LoadSkin(fader->Thumb().Picture(), "thumb.png");
    LoadSkin(fader->Thumb().PictureDown(), "thumb-down.png");
    LoadSkin(fader->TickMark().Picture(), "tick.png");
    fader->TickMark().SetStyle(tsNone);
    fader->SetPosition(StartGain);
    fader->OnChange = [this](ui::TObject* sender) { Mus1InGainBarChange(sender); };
    *strip.fader = fader;

    *strip.edit = ValueEdit(this, group, editName, pkGain, "-24.0dB", left, EditTop, StripWidth, 21);
}

void TForm11::CreateScale(ui::TWinControl* group, ui::TLabel** const* labels, int firstLabel)
{
    const struct {
        const char* text;
        int value;
    } marks[7] = {{"+15", 550}, {"+10", 500}, {"0dB", 400}, {"-10", 300}, {"-20", 200}, {"-30", 100}, {"-40", 0}};
    for (int i = 0; i < 7; ++i) {
        *labels[i] = CaptionLabel<ui::TLabel>(this, group, Numbered("Label", firstLabel + i), marks[i].text,
                                              marks[i].text, ScaleLeft, ThumbCentre(marks[i].value) - ScaleLabelHeight / 2,
                                              ScaleWidth, ScaleLabelHeight, ui::taRightJustify);
        (*labels[i])->Font().SetColor(ui::clWhite);
    }
}

void TForm11::Mus1InGainBarChange(ui::TObject* Sender)
{
    auto* fader = dynamic_cast<TSkTrackBar*>(Sender);
    if (!fader)
        return;
    ui::TControl* edit = SecondaryControl(fader->Tag());
    if (ui::Is<TFrEdit>(edit))
        ApplyParamValue(edit, StepNone, EditApply, fader->Position());
    ControlTables().ActiveEdit = ControlTables().Example;
}
