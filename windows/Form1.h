#pragma once
// The main window: one strip per input (A to D) and per output (1 to 8) with the channel's label,
// mute button and the buttons that open its editors, the routing matrix between the two strip
// groups, the twelve level meters, the device number, the link state and the menus.
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/HotKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Timer.h"

#include "controls/framed/FrMeter.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrLine.h"
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkGroupBox.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class TForm1 : public ui::TForm {
public:
    explicit TForm1(ui::TComponent* owner = nullptr);

    // --- input strips (SkGroupBox1)
    TSkGroupBox* SkGroupBox1 = nullptr;
    TFrLabel *InALabel = nullptr, *InBLabel = nullptr, *InCLabel = nullptr, *InDLabel = nullptr;
    TSkGlassButton *Mus1MuteBtn = nullptr, *Mus2MuteBtn = nullptr, *Mus3MuteBtn = nullptr, *Mus4MuteBtn = nullptr;
    TSkGlassButton *GainBtn = nullptr, *SkGlassButton2 = nullptr, *SkGlassButton6 = nullptr, *SkGlassButton10 = nullptr;
    TSkGlassButton *DelayBtn = nullptr, *SkGlassButton5 = nullptr, *SkGlassButton9 = nullptr, *SkGlassButton13 = nullptr;
    TSkGlassButton *GEQBtn = nullptr, *SkGlassButton3 = nullptr, *SkGlassButton7 = nullptr, *SkGlassButton11 = nullptr;

    // --- output strips (SkGroupBox3)
    TSkGroupBox* SkGroupBox3 = nullptr;
    TFrLabel *Out1Label = nullptr, *Out2Label = nullptr, *Out3Label = nullptr, *Out4Label = nullptr,
             *Out5Label = nullptr, *Out6Label = nullptr, *Out7Label = nullptr, *Out8Label = nullptr;
    TSkGlassButton *Chn1OutMuteBtn = nullptr, *Chn2OutMuteBtn = nullptr, *Chn3OutMuteBtn = nullptr,
                   *Chn4OutMuteBtn = nullptr, *Chn5OutMuteBtn = nullptr, *Chn6OutMuteBtn = nullptr,
                   *Chn7OutMuteBtn = nullptr, *Chn8OutMuteBtn = nullptr;
    // filter buttons
    TSkGlassButton *HLPBtn1 = nullptr, *SkGlassButton4 = nullptr, *SkGlassButton8 = nullptr,
                   *SkGlassButton12 = nullptr, *SkGlassButton15 = nullptr, *SkGlassButton45 = nullptr,
                   *SkGlassButton46 = nullptr, *SkGlassButton47 = nullptr;
    // equaliser buttons
    TSkGlassButton *PEQBtn = nullptr, *SkGlassButton18 = nullptr, *SkGlassButton22 = nullptr,
                   *SkGlassButton26 = nullptr, *SkGlassButton30 = nullptr, *SkGlassButton34 = nullptr,
                   *SkGlassButton38 = nullptr, *SkGlassButton42 = nullptr;
    // gain buttons
    TSkGlassButton *SkGlassButton14 = nullptr, *SkGlassButton16 = nullptr, *SkGlassButton21 = nullptr,
                   *SkGlassButton25 = nullptr, *SkGlassButton29 = nullptr, *SkGlassButton33 = nullptr,
                   *SkGlassButton37 = nullptr, *SkGlassButton41 = nullptr;
    // delay buttons
    TSkGlassButton *SkGlassButton17 = nullptr, *SkGlassButton20 = nullptr, *SkGlassButton24 = nullptr,
                   *SkGlassButton28 = nullptr, *SkGlassButton32 = nullptr, *SkGlassButton36 = nullptr,
                   *SkGlassButton40 = nullptr, *SkGlassButton44 = nullptr;
    // limiter buttons
    TSkGlassButton *LimitBtn = nullptr, *SkGlassButton19 = nullptr, *SkGlassButton23 = nullptr,
                   *SkGlassButton27 = nullptr, *SkGlassButton31 = nullptr, *SkGlassButton35 = nullptr,
                   *SkGlassButton39 = nullptr, *SkGlassButton43 = nullptr;
    TFrEdit *OutEdit1 = nullptr, *OutEdit2 = nullptr, *OutEdit3 = nullptr, *OutEdit4 = nullptr,
            *OutEdit5 = nullptr, *OutEdit6 = nullptr, *OutEdit7 = nullptr, *OutEdit8 = nullptr;
    TFrEdit* FocusEdit = nullptr;

    // --- level meters with their scales, names and separators
    TSkGroupBox* SkGroupBox4 = nullptr;
    TFrMeter *MusSignMeter1 = nullptr, *MusSignMeter2 = nullptr, *MusSignMeter3 = nullptr, *MusSignMeter4 = nullptr;
    TFrMeter *Chn1SignMeter = nullptr, *Chn2SignMeter = nullptr, *Chn3SignMeter = nullptr, *Chn4SignMeter = nullptr,
             *Chn5SignMeter = nullptr, *Chn6SignMeter = nullptr, *Chn7SignMeter = nullptr, *Chn8SignMeter = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
               *Label11 = nullptr, *Label12 = nullptr;

    // --- routing matrix (SkGroupBox2)
    TSkGroupBox* SkGroupBox2 = nullptr;
    ui::TImage* LineImage = nullptr;
    ui::TStaticText *InAPoint = nullptr, *InBPoint = nullptr, *InCPoint = nullptr, *InDPoint = nullptr;
    ui::TStaticText *Out1Point = nullptr, *Out2Point = nullptr, *Out3Point = nullptr, *Out4Point = nullptr,
                    *Out5Point = nullptr, *Out6Point = nullptr, *Out7Point = nullptr, *Out8Point = nullptr;
    ui::TTimer* Timer1 = nullptr;
    ui::TPopupMenu* RoutePopupMenu1 = nullptr;
    ui::TMenuItem *MenuItem3 = nullptr, *MenuItem4 = nullptr, *N11221 = nullptr;

    // --- device number, output tone, link state
    ui::TComboBox* SysIdBox = nullptr;
    TFrComboBox* SysFilterBox = nullptr;
    TFrLabel* FrLabel5 = nullptr;
    ui::TStaticText* LinkLabel = nullptr;
    TFrLabel* LinkDeviceLaber = nullptr;
    ui::TLabel* IdCaptionLabel = nullptr;

    // --- hidden holders
    ui::THotKey *HotKey1 = nullptr, *HotKey2 = nullptr;
    TFrEdit* Example = nullptr;
    ui::TStaticText* ExampleStaticText1 = nullptr;
    ui::TImage* Image1 = nullptr;

    // --- menus
    ui::TMainMenu* MainMenu1 = nullptr;
    ui::TMenuItem *File1 = nullptr, *Logon1 = nullptr, *N11 = nullptr, *N8 = nullptr, *N14 = nullptr,
                  *N10 = nullptr, *N12 = nullptr;
    ui::TMenuItem *Communication1 = nullptr, *Connect1 = nullptr, *Disconnect1 = nullptr;
    ui::TMenuItem *Device1 = nullptr, *In2Out4ItemBtn = nullptr, *In2Out6ItemBtn = nullptr,
                  *In3Out6ItemBtn = nullptr, *In4Out8ItemBtn = nullptr;
    ui::TMenuItem *Security1 = nullptr, *N3 = nullptr;
    ui::TMenuItem *Mute1 = nullptr, *N6 = nullptr, *N7 = nullptr;
    ui::TMenuItem *Language1 = nullptr, *English1 = nullptr, *Chinese1 = nullptr;
    ui::TMenuItem *Help1 = nullptr, *aborat1 = nullptr;
    ui::TPopupMenu* InputPopupMenu1 = nullptr;
    ui::TMenuItem *InCopyBtn = nullptr, *InPasteBtn = nullptr;
    ui::TPopupMenu* OutPopupMenu1 = nullptr;
    ui::TMenuItem *OutCopyBtn = nullptr, *OutPasteBtn = nullptr;

    // --- handlers
    void FormCreate();
    void FormShow();
    // The configuration items of the Device menu: while not linked, the item's configuration.
    void In2Out4ItemBtnClick(ui::TObject* Sender);
    void SetLanguage(int lang);

    // --- editor buttons; each does nothing when the security lock refuses
    void GainBtnClick(ui::TObject* Sender);
    // Also makes the delay window's last active edit the ActiveEdit.
    void DelayBtnClick(ui::TObject* Sender);
    // The equaliser on the button's channel (Tag 1 to 12), refreshed when not shown already.
    void PEQBtnClick(ui::TObject* Sender);
    // The crossover window with only the button's output (Tag 5 to 12) visible and editable.
    void HLPBtn1Click(ui::TObject* Sender);
    // The limiter window on the button's output (Tag 0 to 7).
    void LimitBtnClick(ui::TObject* Sender);

    // --- strips and the bottom row (Form1Channels.cpp)
    // The twelve mutes: the button's code, 1 when down.
    void Mus1MuteBtnClick(ui::TObject* Sender);
    void SysFilterBoxChange(ui::TObject* Sender);
    // A press on a channel label (any button) makes it the strip channel; a click opens the input
    // or output copy menu at the mouse.
    void InALabelMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void InALabelClick(ui::TObject* Sender);
    void Out1LabelClick(ui::TObject* Sender);
    // Copy (Tag 0 input, 1 output) of the strip channel; paste onto it.
    void InCopyBtnClick(ui::TObject* Sender);
    void InPasteBtnClick(ui::TObject* Sender);
    // The output name edits (and FocusEdit): typed characters from code 160 are dropped; Enter
    // commits and moves the focus away; leaving an edit commits every changed pair of names.
    void OutEdit1KeyPress(ui::TObject* Sender, char32_t& Key);
    void OutEdit1Exit(ui::TObject* Sender);
    void SysIdBoxChange(ui::TObject* Sender);

    // --- menus and the window (Form1Menus.cpp)
    void Logon1Click(ui::TObject* Sender);
    void N11Click(ui::TObject* Sender);
    void N8Click(ui::TObject* Sender);
    void N14Click(ui::TObject* Sender);
    void Connect1Click(ui::TObject* Sender);
    void Disconnect1Click(ui::TObject* Sender);
    // Mute All Outputs (N6) and Unmute All Outputs (N7).
    void N6Click(ui::TObject* Sender);
    void N7Click(ui::TObject* Sender);
    void aborat1Click(ui::TObject* Sender);
    // While linked, asks whether the processor keeps the settings as its start-up settings; the
    // window closes in every case.
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);

    // --- keys and the background (Form1Editors.cpp); the window previews every key
    void FormKeyDown(ui::TObject* Sender, uint16_t& Key, ui::TShiftState Shift);
    // Hides the delay, limiter, equaliser, gain and device presets windows.
    void FormDblClick(ui::TObject* Sender);

    // --- routing matrix (Form1Routing.cpp)
    // 1 when (x, y) lies on a visible point (both edges included). Mode 0 colours it as the band's
    // target; mode 1 snaps the band's end to its edge facing the other side.
    int HitRoutePoint(int mode, int dragState, ui::TControl* point, int y, int x);
    void InAPointMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void Out1PointMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void InAPointMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void Out1PointMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void InAPointMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void Out1PointMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void InAPointMouseCancel(ui::TObject* Sender, ui::TMouseButton Button);
    void Out1PointMouseCancel(ui::TObject* Sender, ui::TMouseButton Button);
    void Timer1Timer(ui::TObject* Sender);
    void LineImageMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    // Delete: the routes of the selected point or the selected route.
    void DeleteSelectedRoutes();
    // Work on the matrix with the left button ends the typing in a name edit (the edit is left, as
    // by a click elsewhere), so that Delete acts on the matrix, not on the text. The right and middle
    // buttons move no focus: a name typed stays in its edit, unsent.
    void TakeFocusFromEdits(ui::TMouseButton Button);
    // Clear Matrix, Route All, Route 1-1,2-2,etc.
    void MenuItem3Click(ui::TObject* Sender);
    void MenuItem4Click(ui::TObject* Sender);
    void N11221Click(ui::TObject* Sender);

    // The level meter of inputs A to D (0 to 3) and outputs 1 to 8 (4 to 11), or nullptr.
    TFrMeter* LevelMeter(int index) const;

    // Shows a window above the others without moving it (the editors' buttons and menu items).
    static void OpenWindow(ui::TForm* form);
    // No point or route selected; the routing image redrawn without a rubber band.
    static void ClearRouting();

private:
    void CreateInputStrips();
    void CreateOutputStrips();
    void CreateMeters();
    void CreateRouting();
    void CreateStatusControls();
    void CreateHiddenHolders();
    void CreateMenus();
    void ConnectEditorButtons();
    void ConnectChannelHandlers();
    void ConnectMenus();
    void ConnectRouting();
    void PressRoutePoint(ui::TObject* Sender, ui::TMouseButton Button, int X, int Y, int dragState);
    void MoveRouteBand(ui::TObject* Sender, int X, int Y, int dragState);
    void DropRouteBand(int dragState);
    void CancelRouteBand(int dragState);
    // Ends the band's drag from the side dragState names: false when no such drag runs.
    bool EndRouteDrag(int dragState);
    static std::span<ui::TControl* const> RouteTargets(int dragState);
    void SwapOwnTexts();
};

// Process-wide state of the main window's unit.
struct MainWindowState {
    // The caption: model text + configuration text + preset text.
    std::string ModelText = "DSP ";
    std::string ConfigText = " 4x8 ";
    std::string PresetText = " Preset: ";
    // Routing drag: 0 from an input point, 1 from an output point, 2 none; the rubber band's ends;
    // the point last coloured under the band's end.
    int32_t RouteDragState = 0;
    ui::TPoint DragStartPoint{};
    ui::TPoint DragEndPoint{};
    ui::TControl* HighlightedPoint = nullptr;
    // A copied channel's slots: row 0 an input, row 1 an output (slots 0 to 69 used).
    int32_t ChannelClipboard[2][86]{};
    // The channel (1 to 12) of the channel label last pressed.
    int32_t StripChannel = 1;
};
MainWindowState& MainState();
void ResetMainState();

// Model text + configuration text + preset text.
std::string MainCaptionText();
