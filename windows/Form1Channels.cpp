// The main window's strips and bottom row: mutes, output tone, channel labels with copy and paste
// of a whole channel, output names, device number.
#include "windows/Form1.h"

#include "link/Form9.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/NameText.h"
#include "model/ParamImages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <cstring>

namespace {

// A copy takes slots 0 to 69 of a channel's parameter row. The whole block goes to the clipboard,
// and Pasted decides later which of its slots are written back.
constexpr int CopiedSlots = 70;
// The Tag of the input menu's copy and paste items, and also the first index of ChannelClipboard;
// the output menu's items use 1.
constexpr int ClipboardInput = 0;
constexpr int NameHalf = 8;
constexpr char32_t FirstDroppedCharacter = 160;

// A change made while the link form does not exist is dropped without a message.
void ParamChanged(int32_t code, int32_t value)
{
    if (TForm9* link = Form9())
        link->ParamChanged(code, value);
}

// Whether a paste of the kind (0 input, 1 output) carries the slot: an input's phase, delay, gain
// and equaliser (3 to 5, 23 to 69); an output's every slot from its phase on (7 to 69).
bool Pasted(int kind, int slot)
{
    // Slot 6 of an input is left as the target has it, and so are 7 to 22; an output takes slot 7
    // but not slot 5.
    if (kind == ClipboardInput)
        return (slot >= 3 && slot <= 5) || (slot >= 23 && slot < CopiedSlots);
    return slot >= 7 && slot < CopiedSlots;
}

// A name edit's text as the 8 bytes of its half: one byte per character, blanks after.
std::string NameHalfOf(const ui::TControl* edit)
{
    // Padding comes before cutting, so the result has exactly 8 bytes for any length: a 3-byte
    // name grows to 11 and is cut to 8, a 12-byte name loses its last four.
    return (NameTextToBytes(edit->Text()) + std::string(NameHalf, ' ')).substr(0, NameHalf);
}

// Half h (0 or 1) of a pair of names as kept, blanks after.
std::string KeptHalf(const std::string& names, int h)
{
    // The size test keeps substr from throwing when the kept string is too short. With 8 bytes
    // kept, half 1 starts at 8, which is not below the size, so it counts as blank.
    const std::string half = names.size() > size_t(h * NameHalf) ? names.substr(size_t(h * NameHalf), NameHalf) : "";
    return (half + std::string(NameHalf, ' ')).substr(0, NameHalf);
}

// Sends a pair of names straight away, beside the change queue (the frame carries them in its
// bytes 8 to 23).
void SendNames(int pair, const std::string& names)
{
    TForm9* form = Form9();
    LinkData& link = Link();
    if (!form || link.LinkState != lsLinked)
        return;
    link.ServiceTicks = 0;
    link.IdleCount = 0;
    // Copies 16 bytes whatever the string's length, so names must hold two padded halves, as
    // OutEdit1Exit builds them. They have to be in the frame before SendFrame runs.
    std::memcpy(link.TxFrame + 8, names.data(), 2 * NameHalf);
    link.AckFlag = 0;
    form->SendFrame(CmdWrite, SubName, OutputNameEntry + pair);
}

// Keeps only the characters of a name edit that a name can hold (below code 160), whatever way
// they came in: typed, pasted or dropped.
void KeepNameCharacters(ui::TControl* edit)
{
    if (Model().RefreshBusy)
        return;  // the refresh shows the processor's bytes as they are
    std::string bytes = NameTextToBytes(edit->Text());
    // Without the cast, a signed char would turn codes 128 to 159 into huge unsigned values, and
    // they would be dropped too.
    std::erase_if(bytes, [](char c) { return static_cast<unsigned char>(c) >= FirstDroppedCharacter; });
    const std::string kept = NameBytesToText(bytes);
    // Writing only on a difference ends the chain: if SetText runs OnChange again, the second pass
    // finds nothing to remove.
    if (kept != edit->Text())
        edit->SetText(kept);
}

} // namespace

// Shared by all twelve mute buttons. The Tag of a button is the full parameter code, so the
// handler needs no channel lookup.
void TForm1::Mus1MuteBtnClick(ui::TObject* Sender)
{
    if (auto* button = dynamic_cast<TSkGlassButton*>(Sender))
        ParamChanged(button->Tag(), button->Down() ? 1 : 0);
}

void TForm1::SysFilterBoxChange(ui::TObject*)
{
    ParamChanged(SysFilterBox->Tag(), SysFilterBox->ItemIndex());
}

// Serves input and output labels alike. The channel is noted on the press, so that it is known
// when the click opens the menu and an item then acts on it.
void TForm1::InALabelMouseDown(ui::TObject* Sender, ui::TMouseButton, ui::TShiftState, int, int)
{
    if (auto* label = dynamic_cast<ui::TControl*>(Sender))
        MainState().StripChannel = label->Tag();
}

void TForm1::InALabelClick(ui::TObject* Sender)
{
    // The label must be set before Popup, because the menu's OnPopup handler reads the channel
    // from it.
    InputPopupMenu1->SetPopupComponent(dynamic_cast<ui::TComponent*>(Sender));
    const ui::TPoint at = ui::CursorPos();
    InputPopupMenu1->Popup(at.X, at.Y);
}

void TForm1::Out1LabelClick(ui::TObject* Sender)
{
    OutPopupMenu1->SetPopupComponent(dynamic_cast<ui::TComponent*>(Sender));
    const ui::TPoint at = ui::CursorPos();
    OutPopupMenu1->Popup(at.X, at.Y);
}

// Runs for both menus and takes the channel from the label the menu belongs to. If that is no
// TFrLabel, the channel noted by the mouse press stays.
void TForm1::InputPopupMenu1Popup(ui::TObject* Sender)
{
    auto* menu = dynamic_cast<ui::TPopupMenu*>(Sender);
    if (auto* label = menu ? dynamic_cast<TFrLabel*>(menu->PopupComponent()) : nullptr)
        MainState().StripChannel = label->Tag();
}

void TForm1::InCopyBtnClick(ui::TObject* Sender)
{
    auto* item = dynamic_cast<ui::TMenuItem*>(Sender);
    const int channel = MainState().StripChannel;
    // Row 0 holds the system parameters, so channel 0 is refused along with numbers past the last
    // channel. The item's Tag is checked because it indexes the clipboard.
    if (!item || item->Tag() < 0 || item->Tag() > 1 || channel < 1 || channel > LastChannel)
        return;
    // The values are a snapshot: later changes to the source channel do not reach the clipboard.
    // Inputs and outputs have separate rows, so copying one kind keeps the other.
    std::copy_n(Model().DevParams[channel], CopiedSlots, MainState().ChannelClipboard[item->Tag()]);
    (item->Tag() == ClipboardInput ? InPasteBtn : OutPasteBtn)->SetEnabled(true);
}

void TForm1::InPasteBtnClick(ui::TObject* Sender)
{
    auto* item = dynamic_cast<ui::TMenuItem*>(Sender);
    const int channel = MainState().StripChannel;
    if (!item || item->Tag() < 0 || item->Tag() > 1 || channel < 1 || channel > LastChannel)
        return;
    const int32_t* copied = MainState().ChannelClipboard[item->Tag()];
    // Each slot goes through ParamChanged like a change made by hand: 50 changes for an input (3
    // to 5 and 23 to 69), 63 for an output (7 to 69).
    for (int slot = 0; slot < CopiedSlots; ++slot)
        if (Pasted(item->Tag(), slot))
            ParamChanged(MakeParamCode(channel, slot), copied[slot]);
    // The controls are refreshed once all slots are in, first for all channels, then for the
    // channel last shown in the equaliser.
    ModelHook().RefreshFromParams(AllChannels);
    ModelHook().RefreshFromParams(Model().LastShownChannel);
}

void TForm1::OutEdit1KeyPress(ui::TObject* Sender, char32_t& Key)
{
    if (Key >= FirstDroppedCharacter) {
        Key = 0;
        return;
    }
    // Enter stores the names and moves the focus away. Should that also run OnExit, the second
    // call finds the names unchanged and sends nothing.
    if (Key == 13) {
        OutEdit1Exit(Sender);
        FocusEdit->SetFocus();
    }
}

void TForm1::OutEdit1Exit(ui::TObject*)
{
    TFrEdit* edits[8] = {OutEdit1, OutEdit2, OutEdit3, OutEdit4, OutEdit5, OutEdit6, OutEdit7, OutEdit8};
    ParamModel& m = Model();
    // Leaving any one edit checks every pair. Pair 1, for example, is OutEdit3 and OutEdit4, kept
    // together in entry OutputNameEntry + 1.
    for (int pair = 0; pair < OutputCount / 2; ++pair) {
        std::string& names = m.PresetNames[size_t(OutputNameEntry + pair)];
        const std::string first = NameHalfOf(edits[2 * pair]);
        const std::string second = NameHalfOf(edits[2 * pair + 1]);
        // Both sides are padded to 8 bytes, so trailing blanks make no difference and merely
        // passing through an edit sends no frame.
        if (first == KeptHalf(names, 0) && second == KeptHalf(names, 1))
            continue;
        names = first + second;
        SendNames(pair, names);
    }
}

// What a new number means depends on the link: offline it starts a serial connection to that
// device, over USB it renumbers the connected device, and otherwise it switches to another device.
// The last two ask first.
void TForm1::SysIdBoxChange(ui::TObject*)
{
    TForm9* form = Form9();
    if (!form)
        return;
    LinkData& link = Link();
    ParamModel& m = Model();
    const int index = SysIdBox->ItemIndex();
    if (link.LinkState == lsOffline) {
        // Number and mode are set before LinkBtnClick, which starts the connection with them.
        m.DeviceIndex = index;
        link.LinkMode = lmSerial;
        form->SerialComboBox1->SetItemIndex(0);
        LinkDeviceLaber->SetCaption(form->SerialComboBox1->Text());
        form->LinkBtnClick();
        return;
    }
    if (link.LinkMode == lmUsb) {
        if (ui::Dialogs().AskYesNo("information", form->Text("Need to change the device ID number?",
                                                              "需要更改设备ID号吗？") + "?"))
            ParamChanged(MakeParamCode(0, SysDeviceIndex), index);
        else
            SysIdBox->SetItemIndex(m.ShownParams[0][SysDeviceIndex]);
        return;
    }
    // The list counts from 0 and the shown ID from 1, so index 4 asks about ID 5.
    const std::string number = std::to_string(index + 1);
    if (ui::Dialogs().AskYesNo("information", form->Text("Need to connect a device with ID " + number,
                                                          "需要连接ID为" + number + "的设备吗") + "?")) {
        link.LinkMode = lmSerial;
        LinkDeviceLaber->SetCaption(form->SerialComboBox1->Text());
        // The link takes its address from the device number.
        m.DeviceIndex = index;
        form->LinkBtnClick();
    } else {
        // DeviceIndex is still the old number here, so a refusal puts the box back to it.
        SysIdBox->SetItemIndex(m.DeviceIndex);
    }
}

void TForm1::ConnectChannelHandlers()
{
    for (TSkGlassButton* mute : {Mus1MuteBtn, Mus2MuteBtn, Mus3MuteBtn, Mus4MuteBtn, Chn1OutMuteBtn, Chn2OutMuteBtn,
                                 Chn3OutMuteBtn, Chn4OutMuteBtn, Chn5OutMuteBtn, Chn6OutMuteBtn, Chn7OutMuteBtn,
                                 Chn8OutMuteBtn})
        mute->OnClick = [this](ui::TObject* sender) { Mus1MuteBtnClick(sender); };
    SysFilterBox->OnChange = [this](ui::TObject* sender) { SysFilterBoxChange(sender); };
    const auto labelDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
        InALabelMouseDown(sender, button, shift, x, y);
    };
    for (TFrLabel* label : {InALabel, InBLabel, InCLabel, InDLabel}) {
        label->OnMouseDown = labelDown;
        label->OnClick = [this](ui::TObject* sender) { InALabelClick(sender); };
    }
    for (TFrLabel* label : {Out1Label, Out2Label, Out3Label, Out4Label, Out5Label, Out6Label, Out7Label, Out8Label}) {
        label->OnMouseDown = labelDown;
        label->OnClick = [this](ui::TObject* sender) { Out1LabelClick(sender); };
    }
    for (ui::TPopupMenu* menu : {InputPopupMenu1, OutPopupMenu1})
        menu->OnPopup = [this](ui::TObject* sender) { InputPopupMenu1Popup(sender); };
    for (ui::TMenuItem* copy : {InCopyBtn, OutCopyBtn})
        copy->OnClick = [this](ui::TObject* sender) { InCopyBtnClick(sender); };
    for (ui::TMenuItem* paste : {InPasteBtn, OutPasteBtn})
        paste->OnClick = [this](ui::TObject* sender) { InPasteBtnClick(sender); };
    // FocusEdit, which takes the focus after Enter, gets the same handlers as the name edits,
    // though OutEdit1Exit never reads its text.
    for (TFrEdit* edit : {OutEdit1, OutEdit2, OutEdit3, OutEdit4, OutEdit5, OutEdit6, OutEdit7, OutEdit8, FocusEdit}) {
        edit->OnKeyPress = [this](ui::TObject* sender, char32_t& key) { OutEdit1KeyPress(sender, key); };
        edit->OnExit = [this](ui::TObject* sender) { OutEdit1Exit(sender); };
        // The pointer is captured by value, as the loop variable is gone by the time the handler
        // runs.
        edit->OnChange = [edit](ui::TObject*) { KeepNameCharacters(edit); };
    }
    SysIdBox->OnChange = [this](ui::TObject* sender) { SysIdBoxChange(sender); };
}
