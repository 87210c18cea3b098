#pragma once
// The device presets window: recall one of the processor's ten presets or save the current
// settings into one under a name; also the hidden file-kind box of the preset-file menu items.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrRadioButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

class TForm14 : public ui::TForm {
public:
    explicit TForm14(ui::TComponent* owner = nullptr);

    // --- recall or save
    TFrRadioButton *FrRadioButton6 = nullptr, *FrRadioButton5 = nullptr;
    // --- preset number and name, the current preset
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    ui::TComboBox* PresetModeBox = nullptr;
    TFrEdit* PresetModeEdit = nullptr;
    ui::TComboBox* CurModeCombobox = nullptr;
    // --- carry out, cancel
    TFrBmpButton *ProceedBtn = nullptr, *FrBmpButton2 = nullptr;
    // --- hidden: the file kind of the preset-file menu items (0 single, 1 all)
    ui::TComboBox* FileLoadTypeBox = nullptr;

    // Both preset lists get the entries; the current-preset list selects current and the name
    // edit shows name.
    // Entries and name hold names as bytes, one per character.
    void ShowPresetLists(const std::vector<std::string>& entries, int current, const std::string& name);

    // --- handlers
    void PresetModeBoxChange(ui::TObject* Sender);
    void PresetModeEditKeyPress(ui::TObject* Sender, char32_t& Key);
    void ProceedBtnClick(ui::TObject* Sender);
    void FrBmpButton2Click(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

private:
    void ConnectHandlers();
    void RecallPreset(int n);
    void SavePreset(int n);
    // Shows a name as it is, past the name filter.
    void ShowName(const std::string& text);
    bool filling_ = false;

    ui::TComboBox* ListBox(const std::string& name, int left, int top, int width);
};
