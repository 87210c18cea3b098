#pragma once
// The equaliser window: the nine bands of one channel at a time (gain, frequency and Q edits with
// spin buttons, type box and band PASS), the bypass and reset of the whole equaliser, the channel
// choice, and the response chart with one marker per band above them. One set of controls serves
// every channel (the binding tables point the shown channel's rows at it).
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrSpinButtons.h"
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Timer.h"
#include "windows/ChartDrag.h"

class TForm8 : public ui::TForm {
public:
    explicit TForm8(ui::TComponent* owner = nullptr);

    // --- chart: the label panel, the reference panel with the image and the markers
    TSkPanel* EQSkPanel = nullptr;
    TSkPanel* SkPanel2 = nullptr;
    ui::TImage* Image1 = nullptr;
    ui::TImage *EP1 = nullptr, *EP2 = nullptr, *EP3 = nullptr, *EP4 = nullptr, *EP5 = nullptr, *EP6 = nullptr,
               *EP7 = nullptr, *EP8 = nullptr, *EP9 = nullptr, *EP10 = nullptr, *EP11 = nullptr, *EP12 = nullptr,
               *EP13 = nullptr, *EP14 = nullptr, *EP15 = nullptr, *HPF = nullptr, *LPF = nullptr;

    // --- channel choice (Tags 1 to 12), the shown channel's name, the whole-equaliser buttons
    TFrLabel* ChoiceLabel = nullptr;
    TFrLabel *INALabel = nullptr, *INBLabel = nullptr, *INCLabel = nullptr, *INDLabel = nullptr;
    TFrLabel *Out1Label = nullptr, *Out2Label = nullptr, *Out3Label = nullptr, *Out4Label = nullptr,
             *Out5Label = nullptr, *Out6Label = nullptr, *Out7Label = nullptr, *Out8Label = nullptr;
    TFrLabel* EQFormLabel = nullptr;
    TFrLabel* EQPassLabel = nullptr;
    TFrBmpButton* ChnEQAllPassBtn = nullptr;
    TFrBmpButton* FrBmpButton1 = nullptr;

    // --- the bands: title, row captions, band numbers
    TFrLabel* TitleLabel = nullptr;
    TFrLabel *GainCaption = nullptr, *FreCaption = nullptr, *QCaption = nullptr, *TypeCaption = nullptr;
    TFrLabel *BandLabel1 = nullptr, *BandLabel2 = nullptr, *BandLabel3 = nullptr, *BandLabel4 = nullptr,
             *BandLabel5 = nullptr, *BandLabel6 = nullptr, *BandLabel7 = nullptr, *BandLabel8 = nullptr,
             *BandLabel9 = nullptr;
    TFrEdit *ChnGainEdit1 = nullptr, *ChnGainEdit2 = nullptr, *ChnGainEdit3 = nullptr, *ChnGainEdit4 = nullptr,
            *ChnGainEdit5 = nullptr, *ChnGainEdit6 = nullptr, *ChnGainEdit7 = nullptr, *ChnGainEdit8 = nullptr,
            *ChnGainEdit9 = nullptr;
    TFrSpinButtons *ChnGUpDownBtn1 = nullptr, *ChnGUpDownBtn2 = nullptr, *ChnGUpDownBtn3 = nullptr,
                   *ChnGUpDownBtn4 = nullptr, *ChnGUpDownBtn5 = nullptr, *ChnGUpDownBtn6 = nullptr,
                   *ChnGUpDownBtn7 = nullptr, *ChnGUpDownBtn8 = nullptr, *ChnGUpDownBtn9 = nullptr;
    TFrEdit *ChnFreEdit1 = nullptr, *ChnFreEdit2 = nullptr, *ChnFreEdit3 = nullptr, *ChnFreEdit4 = nullptr,
            *ChnFreEdit5 = nullptr, *ChnFreEdit6 = nullptr, *ChnFreEdit7 = nullptr, *ChnFreEdit8 = nullptr,
            *ChnFreEdit9 = nullptr;
    TFrSpinButtons *ChnFUpDownBtn1 = nullptr, *ChnFUpDownBtn2 = nullptr, *ChnFUpDownBtn3 = nullptr,
                   *ChnFUpDownBtn4 = nullptr, *ChnFUpDownBtn5 = nullptr, *ChnFUpDownBtn6 = nullptr,
                   *ChnFUpDownBtn7 = nullptr, *ChnFUpDownBtn8 = nullptr, *ChnFUpDownBtn9 = nullptr;
    TFrEdit *ChnQEdit1 = nullptr, *ChnQEdit2 = nullptr, *ChnQEdit3 = nullptr, *ChnQEdit4 = nullptr,
            *ChnQEdit5 = nullptr, *ChnQEdit6 = nullptr, *ChnQEdit7 = nullptr, *ChnQEdit8 = nullptr,
            *ChnQEdit9 = nullptr;
    TFrSpinButtons *ChnQUpDownBtn1 = nullptr, *ChnQUpDownBtn2 = nullptr, *ChnQUpDownBtn3 = nullptr,
                   *ChnQUpDownBtn4 = nullptr, *ChnQUpDownBtn5 = nullptr, *ChnQUpDownBtn6 = nullptr,
                   *ChnQUpDownBtn7 = nullptr, *ChnQUpDownBtn8 = nullptr, *ChnQUpDownBtn9 = nullptr;
    TFrComboBox *ChnModeBox1 = nullptr, *ChnModeBox2 = nullptr, *ChnModeBox3 = nullptr, *ChnModeBox4 = nullptr,
                *ChnModeBox5 = nullptr, *ChnModeBox6 = nullptr, *ChnModeBox7 = nullptr, *ChnModeBox8 = nullptr,
                *ChnModeBox9 = nullptr;
    TSkGlassButton *ChnModeBtn1 = nullptr, *ChnModeBtn2 = nullptr, *ChnModeBtn3 = nullptr, *ChnModeBtn4 = nullptr,
                   *ChnModeBtn5 = nullptr, *ChnModeBtn6 = nullptr, *ChnModeBtn7 = nullptr, *ChnModeBtn8 = nullptr,
                   *ChnModeBtn9 = nullptr;

    // The apply-and-redraw timer of marker drags (20 ms, off until the window is opened).
    ui::TTimer* Timer1 = nullptr;

    // The chart set-up: markers with their indexes as Tags, the chart context, the empty chart.
    void FormCreate();
    // EQ PASS: flips the bypass of the shown channel's whole equaliser, hands it to the link and
    // redraws the chart. The window refresh runs it too, with changes suppressed.
    void ChnEQAllPassBtnClick(ui::TObject* Sender);
    // Stops the timer; the window is then hidden.
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

    // --- channel choice and the bands' controls
    // A channel label shows that channel in the window's controls (refreshed unless already shown).
    void Out1LabelClick(ui::TObject* Sender);
    // The value edits' behaviour, which the crossover window's frequency edits share: a click makes
    // the edit active and applies its text; keys are filtered, Enter or leaving applies, the arrow
    // keys and the wheel step. Sender is the edit (the form for the wheel).
    static void ChnFreEdit1Click(ui::TObject* Sender);
    static void ChnFreEdit1KeyPress(ui::TObject* Sender, char32_t& Key);
    static void ChnFreEdit1KeyDown(ui::TObject* Sender, uint16_t& Key, ui::TShiftState Shift);
    static void ChnFreEdit1Exit(ui::TObject* Sender);
    static void FormMouseWheel(ui::TObject* Sender, ui::TShiftState Shift, int WheelDelta, ui::TPoint MousePos,
                               bool& Handled);
    // Connects a window's value edits, spin buttons and wheel to the handlers above.
    static void ConnectValueEdits(ui::TForm& window);
    // Spin buttons step the edit of their Tag's slot (shared with the crossover window too).
    static void ChnGUpDownBtn1UpRightClick(ui::TObject* Sender);
    static void ChnGUpDownBtn1DownLeftClick(ui::TObject* Sender);
    // A band's type box and PASS button: the band's type field, bypass kept in its tens.
    void ChnModeBox1Change(ui::TObject* Sender);
    void ChnModeBtn1Click(ui::TObject* Sender);
    // EQ Reset: after a Yes, the shown channel's bands back to their defaults.
    void FrBmpButton1Click(ui::TObject* Sender);

    // --- marker drags: left sets a band's frequency and gain, right steps its Q
    void EP1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void EP1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void EP1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    // A cancelled press ends the drag (position or Q) where it stands and selects no edit.
    void EP1MouseCancel(ui::TObject* Sender, ui::TMouseButton Button);
    void Image1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void Image1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    // Every 20 ms while the window is open: applies a dragged frequency and gain, then redraws the
    // band that changed last.
    void Timer1Timer(ui::TObject* Sender);
    // The marker drag as it stands.
    const MarkerDrag& Drag() const { return drag_; }

private:
    void CreateChart();
    void CreateChannelChoice();
    void CreateBands();
    void ConnectHandlers();
    void ConnectMarkers();
    // The equaliser base code of a band of the chosen channel.
    static int BandCode(int band);
    void StepQ(int x, int y);
    // A dragged frequency and gain not yet applied go to their band's edits: formatted, stored and
    // sent.
    void ApplyDragged();

    MarkerDrag drag_;
};
