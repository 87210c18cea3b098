#pragma once
// The limiter window: threshold, attack, release and ratio of the eight outputs as value edits
// with a pass box each, two step buttons with auto-repeat, and the transfer graph of one output
// with the handles of its threshold and ratio.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrRadioButton.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Timer.h"
#include "windows/StepButtonWindow.h"

class TForm7 : public ui::TForm, public StepButtonWindow {
public:
    explicit TForm7(ui::TComponent* owner = nullptr);

    // --- the graph: image at (2, 2) of its panel with the two handles, title, axes and scales
    ui::TPanel* Panel1 = nullptr;
    ui::TImage* RMSImage = nullptr;
    ui::TImage *PImage1 = nullptr, *PImage2 = nullptr;
    ui::TStaticText* TitleCaptionText = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr;
    ui::TLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
               *Label8 = nullptr, *Label9 = nullptr;
    ui::TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
               *Label15 = nullptr, *Label16 = nullptr;

    // --- one row per output: graph choice (Tags 5 to 12), threshold, attack, release, ratio, pass
    ui::TLabel *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    TFrRadioButton *FrRadioButton1 = nullptr, *FrRadioButton2 = nullptr, *FrRadioButton3 = nullptr,
                   *FrRadioButton4 = nullptr, *FrRadioButton5 = nullptr, *FrRadioButton6 = nullptr,
                   *FrRadioButton7 = nullptr, *FrRadioButton8 = nullptr;
    TFrEdit *Chn1LimitGainEdit = nullptr, *Chn2LimitGainEdit = nullptr, *Chn3LimitGainEdit = nullptr,
            *Chn4LimitGainEdit = nullptr, *Chn5LimitGainEdit = nullptr, *Chn6LimitGainEdit = nullptr,
            *Chn7LimitGainEdit = nullptr, *Chn8LimitGainEdit = nullptr;
    TFrEdit *Chn1LimitAttackEdit = nullptr, *Chn2LimitAttackEdit = nullptr, *Chn3LimitAttackEdit = nullptr,
            *Chn4LimitAttackEdit = nullptr, *Chn5LimitAttackEdit = nullptr, *Chn6LimitAttackEdit = nullptr,
            *Chn7LimitAttackEdit = nullptr, *Chn8LimitAttackEdit = nullptr;
    TFrEdit *Chn1LimitReleaseEdit = nullptr, *Chn2LimitReleaseEdit = nullptr, *Chn3LimitReleaseEdit = nullptr,
            *Chn4LimitReleaseEdit = nullptr, *Chn5LimitReleaseEdit = nullptr, *Chn6LimitReleaseEdit = nullptr,
            *Chn7LimitReleaseEdit = nullptr, *Chn8LimitReleaseEdit = nullptr;
    TFrEdit *Chn1LimitRatioEdit = nullptr, *Chn2LimitRatioEdit = nullptr, *Chn3LimitRatioEdit = nullptr,
            *Chn4LimitRatioEdit = nullptr, *Chn5LimitRatioEdit = nullptr, *Chn6LimitRatioEdit = nullptr,
            *Chn7LimitRatioEdit = nullptr, *Chn8LimitRatioEdit = nullptr;
    ui::TCheckBox *Chn1LimitSW = nullptr, *Chn2LimitSW = nullptr, *Chn3LimitSW = nullptr, *Chn4LimitSW = nullptr,
                  *Chn5LimitSW = nullptr, *Chn6LimitSW = nullptr, *Chn7LimitSW = nullptr, *Chn8LimitSW = nullptr;

    // --- step buttons (Tags 1 up, 11 down); hidden: the edit that stands for no edit; the
    // auto-repeat timer (off)
    TFrBmpButton *Add1Btn = nullptr, *Reduce1Btn = nullptr;
    TFrEdit* ExampleColorEdit = nullptr;
    ui::TTimer* Timer1 = nullptr;

    // The limiter edit the step buttons act on (ExampleColorEdit: none).
    TFrEdit* ActiveLimiterEdit = nullptr;

    // Centres the text of every framed edit, sets the window state and hands the graph's
    // controls to the graph drawing.
    void FormCreate();
    // An output's radio button: the graph shows that output (the button's Tag is its channel).
    void FrRadioButton1Click(ui::TObject* Sender);

    // Handle drag: whether a handle is held, where it was pressed (in the handle) and its Tag
    // (0 threshold, 1 ratio).
    int HandlePressed = 0;
    ui::TPoint HandlePress{};
    int PressedHandle = 0;

    // --- handlers (windows/Form7Handlers.cpp)
    // The 32 value edits: a click shows the edit's output and makes it the one the step buttons
    // act on; Enter or leaving applies the text (the graph stays as it is); arrow keys act as the
    // step buttons.
    void Chn1LimitGainEditClick(ui::TObject* Sender);
    void Chn1LimitGainEditKeyPress(ui::TObject* Sender, char32_t& Key);
    void Chn1LimitGainEditKeyDown(ui::TObject* Sender, uint16_t& Key, ui::TShiftState Shift);
    void Chn1LimitGainEditExit(ui::TObject* Sender);
    // The eight pass boxes: the flag sent and the output's graph shown.
    void Chn1LimitSWClick(ui::TObject* Sender);
    // A press on an output's radio button leaves the step buttons acting on no edit.
    void FrRadioButton1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);

    // --- the graph's handles (windows/Form7Handles.cpp): dragging the knee sets the threshold,
    // dragging the end up or down the ratio of the output shown.
    void PImage1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void PImage1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void PImage1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    // A cancelled press ends the drag where the handle stands.
    void PImage1MouseCancel(ui::TObject* Sender, ui::TMouseButton Button);

private:
    void ConnectHandlers();
    void AfterStep(bool byTick) override;
    void ConnectHandles();
    void DragThreshold(int dx);
    void DragRatio(int dy);
    void ApplyHandleValue(int code, int value);
    void CreateGraph();
    void CreateOutputRows();
};
