#pragma once
// The delay window: the delays of the four inputs and eight outputs, beside each the distance
// sound travels in that time (in metres and feet) at the temperature entered in Celsius or
// Fahrenheit, and two step buttons with auto-repeat.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Timer.h"
#include "windows/StepButtonWindow.h"

class TForm6 : public ui::TForm, public StepButtonWindow {
public:
    explicit TForm6(ui::TComponent* owner = nullptr);

    // --- inputs A to D: row captions, delays, distances in metres and feet
    ui::TGroupBox* GroupBox1 = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    ui::TStaticText *StaticText15 = nullptr, *StaticText16 = nullptr, *StaticText17 = nullptr,
                    *StaticText18 = nullptr;
    TFrEdit *Mus1DelayEdit = nullptr, *Mus2DelayEdit = nullptr, *Mus3DelayEdit = nullptr, *Mus4DelayEdit = nullptr;
    TFrEdit *InDelayEdit_m1 = nullptr, *InDelayEdit_m2 = nullptr, *InDelayEdit_m3 = nullptr,
            *InDelayEdit_m4 = nullptr;
    TFrEdit *InDelayEdit_ft1 = nullptr, *InDelayEdit_ft2 = nullptr, *InDelayEdit_ft3 = nullptr,
            *InDelayEdit_ft4 = nullptr;

    // --- outputs 1 to 8
    ui::TGroupBox* GroupBox2 = nullptr;
    ui::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    ui::TStaticText *StaticText19 = nullptr, *StaticText20 = nullptr, *StaticText21 = nullptr,
                    *StaticText22 = nullptr, *StaticText23 = nullptr, *StaticText24 = nullptr,
                    *StaticText25 = nullptr, *StaticText26 = nullptr;
    TFrEdit *Chn1DelayEdit = nullptr, *Chn2DelayEdit = nullptr, *Chn3DelayEdit = nullptr, *Chn4DelayEdit = nullptr,
            *Chn5DelayEdit = nullptr, *Chn6DelayEdit = nullptr, *Chn7DelayEdit = nullptr, *Chn8DelayEdit = nullptr;
    TFrEdit *DelayEdit_m1 = nullptr, *DelayEdit_m2 = nullptr, *DelayEdit_m3 = nullptr, *DelayEdit_m4 = nullptr,
            *DelayEdit_m5 = nullptr, *DelayEdit_m6 = nullptr, *DelayEdit_m7 = nullptr, *DelayEdit_m8 = nullptr;
    TFrEdit *DelayEdit_ft1 = nullptr, *DelayEdit_ft2 = nullptr, *DelayEdit_ft3 = nullptr, *DelayEdit_ft4 = nullptr,
            *DelayEdit_ft5 = nullptr, *DelayEdit_ft6 = nullptr, *DelayEdit_ft7 = nullptr, *DelayEdit_ft8 = nullptr;

    // --- temperature with its unit, the step buttons (Tags 1 up, 11 down)
    ui::TGroupBox* GroupBox3 = nullptr;
    ui::TLabel* Label7 = nullptr;
    TFrEdit* TempEdit = nullptr;
    ui::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    TFrBmpButton *Add1Btn = nullptr, *Reduce1Btn = nullptr;

    // --- hidden: the edit that stands for no edit; the auto-repeat timer (off)
    TFrEdit* ExampleColorEdit = nullptr;
    ui::TTimer* Timer1 = nullptr;

    // The delay edit the step buttons act on (ExampleColorEdit: none).
    TFrEdit* ActiveDelayEdit = nullptr;

    // Centres the text of every framed edit; the first input's delay is the active delay edit.
    void FormCreate();
    // Normalises the temperature text and shows beside each delay the distance sound travels in
    // it. Any text is taken: what is not a number counts as 0.
    void UpdateDistances();

    // --- handlers (windows/Form6Handlers.cpp)
    // The twelve delay edits: a click makes the edit the one the step buttons act on; Enter or
    // leaving applies the text and updates the distances; arrow keys act as the step buttons.
    void Chn1DelayEditClick(ui::TObject* Sender);
    void Mus1DelayEditKeyPress(ui::TObject* Sender, char32_t& Key);
    void Chn1DelayEditKeyDown(ui::TObject* Sender, uint16_t& Key, ui::TShiftState Shift);
    void Chn1DelayEditExit(ui::TObject* Sender);
    // Typing a temperature leaves the step buttons acting on no delay; Enter or leaving shows it.
    void TempEditKeyPress(ui::TObject* Sender, char32_t& Key);
    void TempEditExit(ui::TObject* Sender);
    // Both unit buttons: the temperature shown converted into the unit now checked.
    void RadioButton1Click(ui::TObject* Sender);

private:
    void ConnectHandlers();
    void AfterStep(bool byTick) override;
    void CreateInputs();
    void CreateOutputs();
    void CreateTemperature();
};
