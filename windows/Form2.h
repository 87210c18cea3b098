#pragma once
// The crossover window: the high-pass and low-pass filters of the eight outputs, one framed group
// per output (type box and frequency edit with spin buttons for each filter), the outputs whose
// curves the chart shows, and the response chart with a high-pass and a low-pass marker per output.
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrGroupBox.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrSpinButtons.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Timer.h"
#include "windows/ChartDrag.h"

class TForm2 : public ui::TForm {
public:
    explicit TForm2(ui::TComponent* owner = nullptr);

    // --- chart: marker 2k is output k + 1's high-pass marker, 2k + 1 its low-pass marker
    TSkPanel* EQSkPanel = nullptr;
    TSkPanel* SkPanel2 = nullptr;
    ui::TImage* Image1 = nullptr;
    ui::TImage *EP1 = nullptr, *EP2 = nullptr, *EP3 = nullptr, *EP4 = nullptr, *EP5 = nullptr, *EP6 = nullptr,
               *EP7 = nullptr, *EP8 = nullptr, *EP9 = nullptr, *EP10 = nullptr, *EP11 = nullptr, *EP12 = nullptr,
               *EP13 = nullptr, *EP14 = nullptr, *EP15 = nullptr, *HPF = nullptr;

    // --- which outputs the chart shows (Tags 0 to 7); the label's Tag is the opening channel
    TFrLabel* EQVisibleLabel = nullptr;
    ui::TCheckBox *Chn1LimitSW = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
                  *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr;

    // --- the filters: title, row captions of outputs 1 to 4 and of outputs 5 to 8, one group each
    TFrLabel* TitleLabel = nullptr;
    TFrLabel *FrLabel38 = nullptr, *FrLabel36 = nullptr, *FrLabel42 = nullptr, *FrLabel40 = nullptr;
    TFrLabel *FrVLabel1 = nullptr, *FrVLabel2 = nullptr, *FrVLabel3 = nullptr, *FrVLabel4 = nullptr;
    TFrGroupBox *EQHLPFGroup1 = nullptr, *EQHLPFGroup2 = nullptr, *EQHLPFGroup3 = nullptr, *EQHLPFGroup4 = nullptr,
                *EQHLPFGroup5 = nullptr, *EQHLPFGroup6 = nullptr, *EQHLPFGroup7 = nullptr, *EQHLPFGroup8 = nullptr;
    TFrComboBox *ChnHPTypeBox = nullptr, *Chn2HPTypeBox = nullptr, *Chn3HPTypeBox = nullptr,
                *Chn4HPTypeBox = nullptr, *Chn5HPTypeBox = nullptr, *Chn6HPTypeBox = nullptr,
                *Chn7HPTypeBox = nullptr, *Chn8HPTypeBox = nullptr;
    TFrEdit *ChnHPFreEdit = nullptr, *Chn2HPFreEdit = nullptr, *Chn3HPFreEdit = nullptr, *Chn4HPFreEdit = nullptr,
            *Chn5HPFreEdit = nullptr, *Chn6HPFreEdit = nullptr, *Chn7HPFreEdit = nullptr, *Chn8HPFreEdit = nullptr;
    TFrSpinButtons *ChnHPUpDownBtn = nullptr, *Chn2HPUpDownBtn = nullptr, *Chn3HPUpDownBtn = nullptr,
                   *Chn4HPUpDownBtn = nullptr, *Chn5HPUpDownBtn = nullptr, *Chn6HPUpDownBtn = nullptr,
                   *Chn7HPUpDownBtn = nullptr, *Chn8HPUpDownBtn = nullptr;
    TFrComboBox *ChnLPTypeBox = nullptr, *Chn2LPTypeBox = nullptr, *Chn3LPTypeBox = nullptr,
                *Chn4LPTypeBox = nullptr, *Chn5LPTypeBox = nullptr, *Chn6LPTypeBox = nullptr,
                *Chn7LPTypeBox = nullptr, *Chn8LPTypeBox = nullptr;
    TFrEdit *ChnLPFreEdit = nullptr, *Chn2LPFreEdit = nullptr, *Chn3LPFreEdit = nullptr, *Chn4LPFreEdit = nullptr,
            *Chn5LPFreEdit = nullptr, *Chn6LPFreEdit = nullptr, *Chn7LPFreEdit = nullptr, *Chn8LPFreEdit = nullptr;
    TFrSpinButtons *ChnLPUpDownBtn = nullptr, *Chn2LPUpDownBtn = nullptr, *Chn3LPUpDownBtn = nullptr,
                   *Chn4LPUpDownBtn = nullptr, *Chn5LPUpDownBtn = nullptr, *Chn6LPUpDownBtn = nullptr,
                   *Chn7LPUpDownBtn = nullptr, *Chn8LPUpDownBtn = nullptr;

    // The apply-and-redraw timer of marker drags (20 ms, off until the window is opened).
    ui::TTimer* Timer1 = nullptr;

    // The chart set-up (markers with their indexes as Tags, the empty chart) and the visibility
    // boxes handed to the curve drawing.
    void FormCreate();
    // Stops the timer; the window is then hidden.
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

    // A filter's type box: the filter type of its Tag's slot.
    void ChnHPTypeBoxChange(ui::TObject* Sender);
    // A visibility box: its output's curve shown or hidden, with its markers and filter group.
    void Chn1LimitSWClick(ui::TObject* Sender);
    // Marker drags: sideways only, setting the filter's frequency.
    void EP1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void EP1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void EP1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    // A cancelled press ends the drag where the marker stands, as its release would.
    void EP1MouseCancel(ui::TObject* Sender, ui::TMouseButton Button);
    // Every 20 ms while the window is open: applies a dragged frequency, then redraws what changed.
    void Timer1Timer(ui::TObject* Sender);
    // The marker drag as it stands.
    const MarkerDrag& Drag() const { return drag_; }

private:
    void CreateChart();
    void CreateVisibilityBoxes();
    void CreateFilterGroups();
    void ConnectHandlers();
    // A dragged frequency not yet applied goes to its filter's edit: formatted, stored and sent.
    void ApplyDragged();

    MarkerDrag drag_;
};
