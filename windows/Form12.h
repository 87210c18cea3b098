#pragma once
// The security lock window: the login with the device password, the lock switch, the change of
// the password, and the factory restore that a hidden hot key reveals.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrGroupBox.h"
#include "controls/skinned/SkGroupBox.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

#include <array>
#include <string>

class TForm12 : public ui::TForm {
public:
    explicit TForm12(ui::TComponent* owner = nullptr);

    // --- login
    ui::TLabel* Label1 = nullptr;
    TFrEdit* PasswordLabel = nullptr;
    TFrBmpButton* LoginBtn = nullptr;

    // --- lock switch (Tag 34, the lock's parameter code)
    TFrGroupBox* SysKeyGrop = nullptr;
    ui::TLabel* Label2 = nullptr;
    TFrComboBox* SysLockBox = nullptr;

    // --- password change: old, new, new again, shown in plain text with SysShowBox
    TSkGroupBox* SkGroupBox1 = nullptr;
    ui::TLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    TFrEdit *SysPanelLabel1 = nullptr, *NewSysPassLabel1 = nullptr, *NewSysPassLabel2 = nullptr;
    ui::TCheckBox* SysShowBox = nullptr;
    TFrBmpButton* ModifyBtn = nullptr;

    // --- factory restore, hidden until the hot key
    ui::TLabel* RestoreLabel = nullptr;
    TFrBmpButton* FrButton4 = nullptr;

    // --- handlers
    void NewSysPassLabel1KeyPress(ui::TObject* Sender, char32_t& Key);
    void LoginBtnClick(ui::TObject* Sender);
    void SysLockBoxChange(ui::TObject* Sender);
    void NewSysPassLabel1KeyUp(ui::TObject* Sender, uint16_t& Key, ui::TShiftState Shift);
    void ModifyBtnClick(ui::TObject* Sender);
    void SysShowBoxClick(ui::TObject* Sender);
    void FrButton4Click(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

private:
    void ConnectHandlers();
    // The three change entries, old password first.
    std::array<TFrEdit*, 3> ChangeEntries() const { return {SysPanelLabel1, NewSysPassLabel1, NewSysPassLabel2}; }
    void EmptyChangeEntries();
    // Locks the change fields and the lock switch until the next login.
    void LockChangeFields();

    // The change entries' texts when the key-up checks last ran: they run again only for new
    // content, so a refused pair is reported once, not at every key release.
    std::string checkedEntries_;

    TFrEdit* PasswordEntry(ui::TWinControl* parent, const std::string& name, int left, int top);
    TFrBmpButton* FaceButton(ui::TWinControl* parent, const std::string& name, const std::string& chinese,
                             const std::string& english, int left, int top);
};
