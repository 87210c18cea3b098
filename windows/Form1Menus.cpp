// The main window's menus, its bottom row (device number, link state, output tone) and its hidden
// holders.
#include "windows/Form1.h"

#include "windows/Form1Build.h"
#include "windows/Form14.h"
#include "windows/Windows.h"
#include "windows/FramedBoxes.h"
#include "windows/FramedEdits.h"
#include "windows/FramedLabels.h"

#include "link/Form9.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/PresetFiles.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Dialogs.h"

using namespace form1;

namespace {

// This is the mute's slot within an output channel's parameters. MuteAllOutputs pairs it with each
// output's channel number to form the code, so output k is muted through channel
// FirstOutputChannel + k, slot 6.
constexpr int OutputMuteSlot = 6;

// The device presets window's file kind: 0 a single preset, 1 all presets.
void SetFileKind(int kind)
{
    // Without a presets window there is no box to set, and the menu command that called this still
    // goes on.
    if (TForm14* presets = AppWindows().Form14)
        presets->FileLoadTypeBox->SetItemIndex(kind);
}

// Every output's mute, sent in output order and shown on its button.
void MuteAllOutputs(bool mute)
{
    // The link form may be absent. The buttons are then still set, but nothing is sent.
    TForm9* link = Form9();
    for (int k = 0; k < OutputCount; ++k) {
        const ParamCode code = MakeParamCode(FirstOutputChannel + k, OutputMuteSlot);
        if (link)
            link->ParamChanged(code, mute ? 1 : 0);
        // The table's control is taken as a base type. If the code has no control, or one that is
        // not a switch button, the cast gives null and the output is only sent, not shown.
        if (auto* button = dynamic_cast<ui::ISwitchButton*>(PrimaryControl(code)))
            button->SetDown(mute);
    }
}

// One menu item as data. The member pointer lets AddItem store the new item in the form's own
// field, so the rest of the form can reach it by name.
struct ItemText {
    ui::TMenuItem* TForm1::*field;
    const char* name;
    const char* chinese;
    const char* english;
    int tag;
};

// Creates the item, hangs it under the parent and fills the form's field. Code that uses a field
// such as Chinese1 or InPasteBtn must therefore run after the AddItem call that made it.
ui::TMenuItem* AddItem(TForm1* form, ui::TMenuItem* parent, const ItemText& text)
{
    auto* item = new ui::TMenuItem(form);
    item->SetName(text.name);
    Bilingual(item, text.chinese, text.english);
    item->SetTag(text.tag);
    parent->Add(item);
    form->*text.field = item;
    return item;
}

// A menu of the menu bar with its items.
void AddMenu(TForm1* form, ui::TMenuItem* bar, const ItemText& menu, std::initializer_list<ItemText> items)
{
    // The menu's heading is itself an item of the bar, so it gets its own field and name just like
    // the entries below it.
    ui::TMenuItem* parent = AddItem(form, bar, menu);
    for (const ItemText& item : items)
        AddItem(form, parent, item);
}

// The check mark of the language and configuration menus: a 15 x 15 tick.
void DrawCheckMark(ui::TBitmap& bitmap)
{
    // The bitmap needs its size before anything is drawn. The tick goes from (3,7) down to (6,11)
    // and up to (12,3), which leaves room in the 15 pixels for the 2-pixel pen.
    bitmap.SetSize(15, 15);
    ui::TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(ui::clWhite);
    canvas.FillRect(ui::Rect(0, 0, 15, 15));
    canvas.Pen().SetColor(ui::clBlack);
    canvas.Pen().SetWidth(2);
    canvas.MoveTo(3, 7);
    canvas.LineTo(6, 11);
    canvas.LineTo(12, 3);
    bitmap.SetTransparent(true);
}

} // namespace

// Needs controls that other Create methods make: Image1 with its drawn tick from
// CreateHiddenHolders, and the input and output labels from the strip methods. Run before them, it
// would work on fields not yet filled.
void TForm1::CreateMenus()
{
    using F = TForm1;
    MainMenu1 = new ui::TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    ui::TMenuItem* bar = MainMenu1->Items();
    AddMenu(this, bar, {&F::File1, "File1", "文件", "File", 0},
            {{&F::Logon1, "Logon1", "保存预设到电脑", "Save Preset to disk", 0},
             {&F::N11, "N11", "保存所有预设到电脑", "Save All Preset to disk", 0},
             {&F::N8, "N8", "从电脑调用预设", "Recall Preset from Disk", 0},
             {&F::N14, "N14", "从电脑调用所有预设", "Recall All Preset from Disk", 0},
             {&F::N10, "N10", "调用/保存设备预设", "Recall/Save Device Preset", 0},
             {&F::N12, "N12", "退出", "Exit", 0}});
    AddMenu(this, bar, {&F::Communication1, "Communication1", "通信", "Communications", 0},
            {{&F::Connect1, "Connect1", "联机", "Enable Communications", 0},
             {&F::Disconnect1, "Disconnect1", "断开", "Disable Communications", 0}});
    // These four items share one click handler, attached further down. The tags 0 to 3 number the
    // configurations in menu order.
    AddMenu(this, bar, {&F::Device1, "Device1", "设备", "Device", 0},
            {{&F::In2Out4ItemBtn, "In2Out4ItemBtn", "2进4出", "2 In 4 Out", 0},
             {&F::In2Out6ItemBtn, "In2Out6ItemBtn", "2进6出", "2 In 6 Out", 1},
             {&F::In3Out6ItemBtn, "In3Out6ItemBtn", "3进6出", "3 In 6 Out", 2},
             {&F::In4Out8ItemBtn, "In4Out8ItemBtn", "4进8出", "4 In 8 Out", 3}});
    AddMenu(this, bar, {&F::Security1, "Security1", "安全", "Security", 0},
            {{&F::N3, "N3", "密码", "Password", 0}});
    AddMenu(this, bar, {&F::Mute1, "Mute1", "静音", "Mute", 0},
            {{&F::N6, "N6", "所有输出通道静音", "Mute All Outputs", 0},
             {&F::N7, "N7", "取消所有输出通道静音", "Unmute All Outputs", 0}});
    // The tag is the language number handed to SetLanguage on a click: 0 for English, 1 for
    // Chinese.
    AddMenu(this, bar, {&F::Language1, "Language1", "语言", "Language", 0},
            {{&F::English1, "English1", "英语", "English", 0}, {&F::Chinese1, "Chinese1", "中文", "Chinese", 1}});
    AddMenu(this, bar, {&F::Help1, "Help1", "帮助", "help", 0}, {{&F::aborat1, "aborat1", "关于", "about", 0}});
    SetMenu(MainMenu1);
    // The form data shows Chinese.
    Chinese1->SetBitmap(&Image1->Picture().Bitmap());

    InputPopupMenu1 = new ui::TPopupMenu(this);
    InputPopupMenu1->SetName("InputPopupMenu1");
    AddItem(this, InputPopupMenu1->Items(), {&F::InCopyBtn, "InCopyBtn", "复制输入通道", "Copy input Channel", 0});
    AddItem(this, InputPopupMenu1->Items(), {&F::InPasteBtn, "InPasteBtn", "粘贴输入通道", "Paste input Channel", 0});
    // Paste starts disabled in both popup menus, since no channel has been copied when the menus
    // are built.
    InPasteBtn->SetEnabled(false);
    OutPopupMenu1 = new ui::TPopupMenu(this);
    OutPopupMenu1->SetName("OutPopupMenu1");
    AddItem(this, OutPopupMenu1->Items(), {&F::OutCopyBtn, "OutCopyBtn", "复制输出通道", "Copy input Channel", 1});
    AddItem(this, OutPopupMenu1->Items(), {&F::OutPasteBtn, "OutPasteBtn", "粘贴输出通道", "Paste Output Channel", 1});
    OutPasteBtn->SetEnabled(false);
    // All input labels share one popup menu and all output labels another, so the items themselves
    // do not say which channel was clicked.
    for (TFrLabel* label : {InALabel, InBLabel, InCLabel, InDLabel})
        label->SetPopupMenu(InputPopupMenu1);
    for (TFrLabel* label : {Out1Label, Out2Label, Out3Label, Out4Label, Out5Label, Out6Label, Out7Label, Out8Label})
        label->SetPopupMenu(OutPopupMenu1);

    for (ui::TMenuItem* item : {In2Out4ItemBtn, In2Out6ItemBtn, In3Out6ItemBtn, In4Out8ItemBtn})
        item->OnClick = [this](ui::TObject* sender) { In2Out4ItemBtnClick(sender); };
    // The item is captured by value because the loop variable changes on each round. Its tag is
    // read at the click, not here.
    for (ui::TMenuItem* item : {English1, Chinese1})
        item->OnClick = [this, item](ui::TObject*) { SetLanguage(item->Tag()); };
    N12->OnClick = [this](ui::TObject*) { Close(); };
    ConnectMenus();
}

// Runs at the end of CreateMenus, as the table copies the item pointers out of the form's fields
// and they must be filled by then.
void TForm1::ConnectMenus()
{
    const std::pair<ui::TMenuItem*, void (TForm1::*)(ui::TObject*)> handlers[] = {
        {Logon1, &TForm1::Logon1Click},         {N11, &TForm1::N11Click},
        {N8, &TForm1::N8Click},                 {N14, &TForm1::N14Click},
        {Connect1, &TForm1::Connect1Click},     {Disconnect1, &TForm1::Disconnect1Click},
        {N6, &TForm1::N6Click},                 {N7, &TForm1::N7Click},
        {aborat1, &TForm1::aborat1Click},
    };
    // The init capture copies the member pointer into the closure. The table is local and is gone
    // by the time a click arrives.
    for (const auto& [item, handler] : handlers)
        item->OnClick = [this, handler = handler](ui::TObject* sender) { (this->*handler)(sender); };
    OnCloseQuery = [this](ui::TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TForm1::Logon1Click(ui::TObject*)
{
    SetFileKind(SinglePresetFile);
    SavePresetFile(SinglePresetFile);
}

void TForm1::N11Click(ui::TObject*)
{
    // Offline, this choice of kind is all that happens. Linked, the handler only asks for the
    // read, and no file is written before it returns.
    SetFileKind(AllPresetsFile);
    // The link saves the file when the processor's preset memory is read.
    if (TForm9* link = Form9(); link && Link().LinkState == lsLinked)
        link->LinkEvent(leImageRead);
}

void TForm1::N8Click(ui::TObject*)
{
    SetFileKind(SinglePresetFile);
    // The state is taken before the load, so the choice below follows the link as it was when the
    // load began.
    const bool linked = Link().LinkState == lsLinked;
    LoadPresetFile(SinglePresetFile);
    // Linked, the write-all that the load starts refreshes the windows when it is done.
    if (!linked) {
        // Offline nothing else follows the load, so the windows are refreshed here: first for all
        // channels, then for the one last shown, which is thus the latest to be refreshed.
        ModelHook().RefreshFromParams(AllChannels);
        ModelHook().RefreshFromParams(Model().LastShownChannel);
    }
}

void TForm1::N14Click(ui::TObject*)
{
    SetFileKind(AllPresetsFile);
    LoadPresetFile(AllPresetsFile);
}

void TForm1::Connect1Click(ui::TObject*)
{
    TForm9* link = Form9();
    if (!link)
        return;
    // Only a start from offline picks the serial mode and the first entry of its list. In any
    // other state the mode stays as it is and the link form's button handler decides what to do.
    if (Link().LinkState == lsOffline) {
        Link().LinkMode = lmSerial;
        link->SerialComboBox1->SetItemIndex(0);
    }
    link->LinkBtnClick();
}

void TForm1::Disconnect1Click(ui::TObject*)
{
    TForm9* link = Form9();
    if (!link)
        return;
    // The disconnect code has to go out while the link is still up, so it comes before
    // UnLinkBtnClick. In a state other than linked no code is sent, but the link form is still
    // told to unlink.
    if (Link().LinkState == lsLinked)
        link->SendSystemCode(SysDisconnect);
    link->UnLinkBtnClick();
}

void TForm1::N6Click(ui::TObject*) { MuteAllOutputs(true); }

void TForm1::N7Click(ui::TObject*) { MuteAllOutputs(false); }

void TForm1::aborat1Click(ui::TObject*)
{
    const ParamModel& m = Model();
    // Any state but offline counts here, not just a finished link. With VersionText "V1" and
    // DeviceIdText "3" the text begins "V1   ID:3" and a blank line follows.
    const std::string device =
        Link().LinkState != lsOffline ? m.VersionText + "   ID:" + m.DeviceIdText + "\n\n" : "Digital Version";
    ui::Dialogs().MessageBox("about", device + "    Build Data:2018.10.10                  ");
}

// Closing cannot be refused: CanClose is set to true whatever the answer. The question comes only
// when linked, and exactly one code is sent, either save and disconnect or a plain disconnect.
void TForm1::FormCloseQuery(ui::TObject*, bool& CanClose)
{
    TForm9* link = Form9();
    if (link && Link().LinkState == lsLinked) {
        const bool keep = ui::Dialogs().AskYesNo(
            "information", link->Text("Is it saved as a boot parameter?", "保存为开机参数吗？") + "?");
        link->SendSystemCode(keep ? SysSaveAndDisconnect : SysDisconnect);
    }
    CanClose = true;
}

void TForm1::CreateStatusControls()
{
    IdCaptionLabel = Place<ui::TLabel>(this, this, "IdCaptionLabel", 14, StatusTop + 4, 70, 16);
    Bilingual(IdCaptionLabel, "设备号：", "Device No.:");
    SysIdBox = Place<ui::TComboBox>(this, this, "SysIdBox", 86, StatusTop, 90, 22);
    SysIdBox->SetStyle(ui::csDropDownList);
    // Single digits get a leading zero, so 7 reads "ID: 07" and 12 reads "ID: 12". The list starts
    // at 1, so the item index is the number less one.
    for (int id = 1; id <= 20; ++id)
        SysIdBox->Items().Add(std::string("ID: ") + (id < 10 ? "0" : "") + std::to_string(id));
    SysIdBox->SetItemIndex(0);

    LinkLabel = Place<ui::TStaticText>(this, this, "LinkLabel", 196, StatusTop, 150, 22);
    // With automatic sizing off the sunken box keeps its 150 pixels when a shorter or longer
    // caption is set.
    LinkLabel->SetAutoSize(false);
    LinkLabel->SetAlignment(ui::taCenter);
    LinkLabel->SetBorderStyle(ui::sbsSunken);
    Bilingual(LinkLabel, "离线模式", "Offline Mode");
    LinkDeviceLaber = PlaceLabel(this, this, "LinkDeviceLaber", 352, StatusTop, 90, 22);
    LinkDeviceLaber->SetCaption("USB");
    LinkDeviceLaber->SetAlignment(ui::taCenter);

    // The output tone: hidden until its hot key shows it.
    FrLabel5 = PlaceLabel(this, this, "FrLabel5", 600, StatusTop + 3, 110, 18);
    Bilingual(FrLabel5, "输出音色调节：", "Output Tone ：");
    FrLabel5->SetVisible(false);
    SysFilterBox = Place<TFrComboBox>(this, this, "SysFilterBox", 712, StatusTop, 110, 22);
    DressComboBox(*SysFilterBox);
    for (const char* item : {"普通模式", "明亮模式", "柔和模式"})
        SysFilterBox->Items().Add(item);
    SysFilterBox->SetItemIndex(0);
    SysFilterBox->SetVisible(false);

    // Takes the focus after Enter in a name edit; too small to be seen.
    FocusEdit = PlaceEdit(this, this, "FocusEdit", form1::ClientWidth - 2, form1::ClientHeight - 2, 1, 1);
    FocusEdit->SetMaxLength(8);
}

// Must run before CreateMenus, which copies the tick from Image1. PressRoutePoint also needs
// ExampleStaticText1 from here as a neutral target for its highlight.
void TForm1::CreateHiddenHolders()
{
    HotKey1 = Place<ui::THotKey>(this, this, "HotKey1", 0, 0, 1, 1);
    // A THotKey only holds a key combination for other code to read. Setting it does not make the
    // keys do anything.
    HotKey1->SetHotKey(ui::ShortCut('J', ui::ssCtrl));
    HotKey1->SetVisible(false);
    HotKey2 = Place<ui::THotKey>(this, this, "HotKey2", 0, 0, 1, 1);
    HotKey2->SetHotKey(ui::ShortCut('U', ui::ssCtrl));
    HotKey2->SetVisible(false);
    Example = PlaceEdit(this, this, "Example", 0, 0, 1, 1);
    Example->SetVisible(false);
    ExampleStaticText1 = Place<ui::TStaticText>(this, this, "ExampleStaticText1", 0, 0, 1, 1);
    ExampleStaticText1->SetVisible(false);
    Image1 = Place<ui::TImage>(this, this, "Image1", 0, 0, 15, 15);
    DrawCheckMark(Image1->Picture().Bitmap());
    Image1->SetVisible(false);
}
