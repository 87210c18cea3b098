// The device presets window's handlers: the name of the chosen preset, the name filter, recall and
// save.
#include "windows/Form14.h"

#include "windows/Form1.h"
#include "windows/Windows.h"

#include "link/LinkData.h"
#include "model/ModelHooks.h"
#include "model/NameText.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace {

constexpr int PresetCount = 10;
constexpr size_t PresetNameLength = 16;
constexpr int StagedNameFirst = 8;  // the store frame carries the name in its bytes 8 to 23
constexpr char32_t FirstDroppedCharacter = 160;

void ParamChanged(int32_t code, int32_t value)
{
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(code, value);
}

// Keeps the characters a name can hold (below code 160), whatever way they came in.
std::string NameCharacters(const std::string& text)
{
    std::string bytes = NameTextToBytes(text);
    std::erase_if(bytes, [](char c) { return static_cast<unsigned char>(c) >= FirstDroppedCharacter; });
    return NameBytesToText(bytes);
}

} // namespace

void TForm14::ConnectHandlers()
{
    PresetModeBox->OnChange = [this](ui::TObject* sender) { PresetModeBoxChange(sender); };
    PresetModeEdit->OnKeyPress = [this](ui::TObject* sender, char32_t& key) { PresetModeEditKeyPress(sender, key); };
    PresetModeEdit->OnChange = [this](ui::TObject*) {
        if (filling_)
            return;  // the processor's names are shown as they are
        const std::string kept = NameCharacters(PresetModeEdit->Text());
        if (kept != PresetModeEdit->Text())
            PresetModeEdit->SetText(kept);
    };
    ProceedBtn->OnClick = [this](ui::TObject* sender) { ProceedBtnClick(sender); };
    FrBmpButton2->OnClick = [this](ui::TObject* sender) { FrBmpButton2Click(sender); };
    OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) { FormClose(sender, action); };
}

void TForm14::PresetModeBoxChange(ui::TObject*)
{
    const int i = PresetModeBox->ItemIndex();
    if (i < 0)
        return;
    const std::string text = PresetModeBox->Items()[i];
    const size_t prefix = i < 9 ? 2 : 3;
    ShowName(text.size() > prefix ? text.substr(prefix) : std::string());
}

void TForm14::PresetModeEditKeyPress(ui::TObject*, char32_t& Key)
{
    if (Key >= FirstDroppedCharacter)
        Key = 0;
}

void TForm14::ProceedBtnClick(ui::TObject*)
{
    const int n = PresetModeBox->ItemIndex();
    if (n < 0 || n >= PresetCount)
        return;  // no preset chosen: a load of preset -1 would go out
    if (FrRadioButton5->Checked())
        SavePreset(n);
    else if (FrRadioButton6->Checked())
        RecallPreset(n);
}

void TForm14::RecallPreset(int n)
{
    // English in both languages.
    if (ui::Dialogs().AskYesNo("information", "Loading equipment model: " + PresetModeBox->Text() + "?"))
        ParamChanged(MakeParamCode(0, SysLoadPreset), n);
}

void TForm14::SavePreset(int n)
{
    const bool chinese = Texts().Language == 1;
    const std::string name = PresetModeEdit->Text();
    const std::string question =
        (chinese ? "保存当前模式为 " : "Save the current state as model: ") + std::to_string(n + 1) + "-" + name + "?";
    if (!ui::Dialogs().AskYesNo("information", question))
        return;
    const std::string bytes = NameTextToBytes(name).substr(0, PresetNameLength);
    Model().PresetNames[static_cast<size_t>(n)] = bytes;
    LinkData& link = Link();
    std::fill_n(link.TxFrame + StagedNameFirst, PresetNameLength, ' ');
    std::copy(bytes.begin(), bytes.end(), link.TxFrame + StagedNameFirst);
    const bool linked = link.LinkState == lsLinked;
    ParamChanged(MakeParamCode(0, SysPresetNumber), n);
    // Offline the store only keeps the value: nothing is being saved.
    if (!linked)
        return;
    if (TForm1* main = AppWindows().Form1)
        SetBilingualText(main->LinkLabel, Texts().Language, "Saving...", "保存中...");
    // Changes are kept, not sent, until the processor confirms the store.
    link.LinkState = lsPresent;
}

void TForm14::FrBmpButton2Click(ui::TObject*)
{
    Hide();
}

void TForm14::FormClose(ui::TObject*, ui::TCloseAction& Action)
{
    Action = ui::caHide;
}
