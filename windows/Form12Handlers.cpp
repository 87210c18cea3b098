// The security window's handlers: the login, the lock switch, the staged change of the password
// and the factory restore.
#include "windows/Form12.h"

#include "windows/Windows.h"

#include "link/Form9.h"
#include "link/LinkData.h"
#include "link/Protocol.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace {

// Opens the window to whoever lost the device password; it never passes as the old password of a
// change unless a login made it the current one.
const std::string MasterCode = "582047";
constexpr size_t PasswordLength = 6;
constexpr int32_t FactoryRestoreCode = 32;
constexpr int32_t FactoryRestoreValue = 85;
constexpr int32_t PasswordFrameLength = 27;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Exactly six ASCII digits. ModifyBtnClick relies on this before std::stoi, which then can neither
// fail nor exceed 999999.
bool IsPassword(const std::string& text)
{
    return text.size() == PasswordLength && std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

// The device password, or the master code.
bool Admits(const std::string& entry) { return entry == Model().SysPassword || entry == MasterCode; }

bool Linked() { return Link().LinkState == lsLinked; }

bool Chinese() { return Texts().Language == 1; }

void ParamChanged(int32_t code, int32_t value)
{
    if (ModelHook().ParamChanged)
        ModelHook().ParamChanged(code, value);
}

// The argument is shown only when the language is Chinese; otherwise the text is the same for
// every caller.
void PasswordError(const std::string& chinese)
{
    ui::Dialogs().MessageBox("information", Chinese() ? chinese : "Password Error!");
}

// Keeps only the digits of an entry, whatever way the others came in (a paste, a drop).
void KeepDigits(TFrEdit* entry)
{
    std::string text = entry->Text();
    std::erase_if(text, [](char c) { return !IsDigit(static_cast<unsigned char>(c)); });
    // This runs on the entry's own change event. Writing only when something was removed ends the
    // chain, as a second pass finds nothing left to remove.
    if (text != entry->Text())
        entry->SetText(text);
}

} // namespace

void TForm12::ConnectHandlers()
{
    for (TFrEdit* entry : {PasswordLabel, SysPanelLabel1, NewSysPassLabel1, NewSysPassLabel2}) {
        entry->OnKeyPress = [this](ui::TObject* sender, char32_t& key) { NewSysPassLabel1KeyPress(sender, key); };
        entry->OnChange = [entry](ui::TObject*) { KeepDigits(entry); };
    }
    // The login entry is left out: the staged checks concern only the password change.
    for (TFrEdit* entry : ChangeEntries())
        entry->OnKeyUp = [this](ui::TObject* sender, uint16_t& key, ui::TShiftState shift) {
            NewSysPassLabel1KeyUp(sender, key, shift);
        };
    LoginBtn->OnClick = [this](ui::TObject* sender) { LoginBtnClick(sender); };
    SysLockBox->OnChange = [this](ui::TObject* sender) { SysLockBoxChange(sender); };
    ModifyBtn->OnClick = [this](ui::TObject* sender) { ModifyBtnClick(sender); };
    SysShowBox->OnClick = [this](ui::TObject* sender) { SysShowBoxClick(sender); };
    FrButton4->OnClick = [this](ui::TObject* sender) { FrButton4Click(sender); };
    OnClose = [this](ui::TObject* sender, ui::TCloseAction& action) { FormClose(sender, action); };
}

void TForm12::NewSysPassLabel1KeyPress(ui::TObject*, char32_t& Key)
{
    // Backspace and Enter pass along with the digits; a key set to 0 is swallowed.
    if (Key != U'\b' && Key != U'\r' && !IsDigit(Key))
        Key = 0;
}

void TForm12::EmptyChangeEntries()
{
    for (TFrEdit* entry : ChangeEntries())
        entry->SetText("");
}

void TForm12::LockChangeFields()
{
    for (ui::TControl* control : std::initializer_list<ui::TControl*>{NewSysPassLabel1, NewSysPassLabel2,
                                                                       SysPanelLabel1, SysLockBox, ModifyBtn})
        control->SetEnabled(false);
}

void TForm12::LoginBtnClick(ui::TObject*)
{
    const std::string entry = PasswordLabel->Text();
    // A refused login gives no message. It also takes back what an earlier login had opened.
    if (!Admits(entry)) {
        EmptyChangeEntries();
        LockChangeFields();
        return;
    }
    // The entry becomes the current password, against which the old password of a change is then
    // compared.
    Model().SysPassword = entry;
    SysLockBox->SetEnabled(true);
    // Only the old password opens now; the two new entries wait for the key-up checks.
    SysPanelLabel1->SetEnabled(true);
    NewSysPassLabel1->SetEnabled(false);
    NewSysPassLabel2->SetEnabled(false);
    // ModifyBtn stays as it was: with the entries emptied below it sends nothing.
    PasswordLabel->SetText("");
    EmptyChangeEntries();
    // Item 1 is ON. With the lock already off there is nothing to ask.
    if (SysLockBox->ItemIndex() != 1)
        return;
    if (ui::Dialogs().AskYesNo("Confirm", Chinese() ? "需要关闭锁定开关吗？ " : "Sure to turn off the lock switch?")) {
        SysLockBox->SetItemIndex(0);
        ParamChanged(SysLockBox->Tag(), 0);
    }
}

void TForm12::SysLockBoxChange(ui::TObject*)
{
    const int32_t value = SysLockBox->ItemIndex();
    // A value that differs from the model's closes the switch until the next login, while choosing
    // the stored value leaves it open. The value is sent in both cases.
    if (value != Model().DevParams[0][SysSecurityLock])
        SysLockBox->SetEnabled(false);
    ParamChanged(SysLockBox->Tag(), value);
}

void TForm12::NewSysPassLabel1KeyUp(ui::TObject*, uint16_t&, ui::TShiftState)
{
    const std::string old = SysPanelLabel1->Text(), first = NewSysPassLabel1->Text(),
                      again = NewSysPassLabel2->Text();
    // The entries hold digits only, so a line break keeps them apart: without it "12" and "3"
    // would look the same as "1" and "23".
    const std::string entries = old + '\n' + first + '\n' + again;
    if (entries == checkedEntries_)
        return;
    checkedEntries_ = entries;
    // New content starts with Modify disabled, so each early return below leaves it that way.
    ModifyBtn->SetEnabled(false);
    if (!Admits(old))
        return;
    // A change needs a current password of full length and a live link, since the new one has to
    // reach the device.
    if (Model().SysPassword.size() != PasswordLength || !Linked())
        return;
    NewSysPassLabel1->SetEnabled(true);
    if (first.size() != PasswordLength)
        return;
    NewSysPassLabel2->SetEnabled(true);
    if (again.size() != PasswordLength)
        return;
    // With the right old password, "111111" and "111112" are reported once. Correcting the last
    // digit makes new content, so the checks run again and enable Modify.
    if (old == Model().SysPassword && first == again)
        ModifyBtn->SetEnabled(true);
    else
        PasswordError("输入密码错误!");
}

void TForm12::ModifyBtnClick(ui::TObject*)
{
    if (!Linked())
        return;
    const std::string old = SysPanelLabel1->Text(), first = NewSysPassLabel1->Text();
    // Checked again because an entry can change without a key release, by a paste with the mouse
    // for instance, and because the key-up checks do not test for digits. The result is taken
    // before the entries are emptied.
    const bool accepted = old == Model().SysPassword && first == NewSysPassLabel2->Text() && IsPassword(first);
    EmptyChangeEntries();
    if (!accepted) {
        PasswordError("密码错误!");
        return;
    }
    // The processor's confirmation takes the new password from here.
    NewSysPassLabel1->SetHint(first);
    LockChangeFields();
    const int pw = std::stoi(first);
    uint8_t* tx = Link().TxFrame;
    // The six digits travel as three pairs: "123456" gives 12, 34 and 56, so the bytes are 0, 2,
    // 12, 34, 0, 56. Leading zeros survive as small pairs: "001234" gives 0, 12 and 34.
    const uint8_t staged[6] = {0, 2, uint8_t(pw / 10000), uint8_t(pw % 10000 / 100), 0, uint8_t(pw % 100)};
    // SendDataFrame is given no data, so the frame must be filled before the call. Only its first
    // six bytes are written here.
    std::copy(std::begin(staged), std::end(staged), tx);
    if (TForm9* link = AppWindows().Form9)
        link->SendDataFrame(CmdWrite, SubLock, PasswordFrameLength);
}

void TForm12::SysShowBoxClick(ui::TObject*)
{
    // A password character of 0 shows the plain text.
    for (TFrEdit* entry : ChangeEntries())
        entry->SetPasswordChar(SysShowBox->Checked() ? 0 : '*');
}

void TForm12::FrButton4Click(ui::TObject*)
{
    if (ui::Dialogs().AskYesNo("Confirm", RestoreLabel->Caption()))
        ParamChanged(FactoryRestoreCode, FactoryRestoreValue);
}

void TForm12::FormClose(ui::TObject*, ui::TCloseAction& Action)
{
    // The form is hidden, not freed, so its controls and checkedEntries_ keep their state for the
    // next showing.
    Action = ui::caHide;
}
