// The communication window's face: its caption, size and controls.
#include "link/Form9.h"

namespace {

// Chinese caption; the English text in Hint.
template <class T>
T* Captioned(T* control, const std::string& chinese, const std::string& english = "")
{
    control->SetCaption(chinese);
    // Without an English text the hint is set to an empty string.
    control->SetHint(english);
    // Handing the control back lets creation, caption and member assignment share one statement.
    return control;
}

} // namespace

// Builds the window in code, each group box before the controls placed in it, since those take the
// box as an argument. The boxes are 613 wide at x 8, which leaves 8 of the 629 client width on the
// right.
void TForm9::CreateControls()
{
    SetName("Form9");
    SetCaption("系统");
    SetBorderStyle(ui::bsSingle);
    SetClientSize(629, 512);
    // canClose is passed on by reference, so FormCloseQuery can refuse the close by clearing it.
    OnCloseQuery = [this](ui::TObject*, bool& canClose) { FormCloseQuery(canClose); };

    FrGroupBox1 = Captioned(ui::Place<TFrGroupBox>(this, this, "FrGroupBox1", 8, 4, 613, 48), "端口设置", "Com Setting");
    ComboBox1 = ui::Place<ui::TComboBox>(this, FrGroupBox1, "ComboBox1", 320, 13, 64, 21);
    ComboBox1->SetStyle(ui::csDropDownList);
    // The items stand in the order of TLinkMode: USB at index 0 like lmUsb, UART at 1 like
    // lmSerial. Keep both in step when adding a transport.
    ComboBox1->Items().Add("USB");
    ComboBox1->Items().Add("UART");
    SerialComboBox1 = ui::Place<TSerialComboBox>(this, FrGroupBox1, "SerialComboBox1", 392, 13, 61, 21);
    SerialComboBox1->SetAutoApply(true);
    SerialComboBox1->SetDropDownCount(18);
    SerialComboBox1->SetItemIndex(-1);
    LinkBtn = Captioned(ui::Place<TFrButton>(this, FrGroupBox1, "LinkBtn", 464, 12, 66, 24), "连接", "Connect");
    LinkBtn->OnClick = [this](ui::TObject*) { LinkBtnClick(); };
    UnLinkBtn = Captioned(ui::Place<TFrButton>(this, FrGroupBox1, "UnLinkBtn", 536, 12, 66, 24), "断开", "Disconnect");
    UnLinkBtn->OnClick = [this](ui::TObject*) { UnLinkBtnClick(); };
    for (TFrButton* button : {LinkBtn, UnLinkBtn})
        button->SetHotTrack(true);

    GroupBox1 = Captioned(ui::Place<ui::TGroupBox>(this, this, "GroupBox1", 8, 58, 613, 270), "USB信息框");
    Label1 = Captioned(ui::Place<ui::TLabel>(this, GroupBox1, "Label1", 12, 20, 120, 16), "检测到的设备：");
    DevListBox = ui::Place<ui::TListBox>(this, GroupBox1, "DevListBox", 12, 38, 589, 60);
    Label2 = Captioned(ui::Place<ui::TLabel>(this, GroupBox1, "Label2", 12, 104, 120, 16), "USB缓冲数据：");
    ReportID = ui::Place<ui::TEdit>(this, GroupBox1, "ReportID", 521, 100, 80, 21);
    ReportID->SetText("1");
    HistoryListBox = ui::Place<ui::TListBox>(this, GroupBox1, "HistoryListBox", 12, 124, 589, 136);

    FrGroupBox2 = Captioned(ui::Place<TFrGroupBox>(this, this, "FrGroupBox2", 8, 334, 613, 170), "串口数据");
    // Both boxes must exist by now: run any earlier, the loop would use FrGroupBox2 before it is
    // assigned.
    for (TFrGroupBox* box : {FrGroupBox1, FrGroupBox2}) {
        box->SetFlatColor(ui::clBlack);
        box->Font().SetName("Arial");
        box->Font().SetHeight(-11);
    }
    Label20 = Captioned(ui::Place<ui::TLabel>(this, FrGroupBox2, "Label20", 12, 20, 120, 16), "接收到的数据：");
    Memo1 = ui::Place<ui::TMemo>(this, FrGroupBox2, "Memo1", 12, 38, 589, 122);
}
