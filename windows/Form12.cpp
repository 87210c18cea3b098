// The security window's controls and their places: the login row, the lock switch, the password
// change group and the hidden factory restore, from top to bottom.
#include "windows/Form12.h"

#include "windows/EditorBuild.h"
#include "windows/EditorFaces.h"
#include "windows/FramedBoxes.h"

#include "model/ParamImages.h"
#include "windows/SkinnedLooks.h"

using namespace editors;

namespace {

// Builds the security window in one pass of the constructor, with two helpers giving the password
// entries and the painted buttons their common look. The window starts locked: the lock switch,
// the three change entries and the Modify button are disabled, and the restore row is hidden. The
// handlers open these parts step by step. ConnectHandlers comes last because it dereferences the
// controls made here.
constexpr int WindowWidth = 340, WindowHeight = 300;

constexpr int CaptionLeft = 10, CaptionWidth = 126;
constexpr int EntryLeft = 140, EntryWidth = 90, EntryHeight = 21;
constexpr int ButtonLeft = 240, ButtonWidth = 67, ButtonHeight = 19;
constexpr int PasswordLength = 6;

constexpr ui::TColor ButtonColour = ui::RGB(64, 96, 140);
constexpr ui::TColor ButtonDownColour = ui::RGB(40, 60, 90);

} // namespace

TForm12::TForm12(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form12", "System Setting", ui::poMainFormCenter, WindowWidth, WindowHeight);

    Label1 = CaptionLabel<ui::TLabel>(this, this, "Label1", "密码登陆：", "Login Password：", CaptionLeft, 18,
                                      CaptionWidth, 18);
    PasswordLabel = PasswordEntry(this, "PasswordLabel", EntryLeft, 16);
    LoginBtn = FaceButton(this, "LoginBtn", "确定", "Login", ButtonLeft, 17);

    SysKeyGrop = Place<TFrGroupBox>(this, this, "SysKeyGrop", 6, 48, 328, 44);
    SysKeyGrop->SetGroupStyle(gsCustom);
    SysKeyGrop->SetColor(PlainBoxColour);
    Label2 = CaptionLabel<ui::TLabel>(this, SysKeyGrop, "Label2", "系统安全锁开关：", "Security Lock：", CaptionLeft - 6,
                                      14, CaptionWidth, 18);
    // Positions count from the parent, so controls inside a group take off the group's left of 6:
    // 140 - 6 = 134 in the group stands at 140 in the window, level with the login entry.
    SysLockBox = Place<TFrComboBox>(this, SysKeyGrop, "SysLockBox", EntryLeft - 6, 11, EntryWidth, 22);
    DressComboBox(*SysLockBox);
    SysLockBox->Items().Add("OFF");
    SysLockBox->Items().Add("ON");
    // The item index is also the value sent for the lock, so OFF must stay item 0 and ON item 1.
    SysLockBox->SetItemIndex(0);
    // SysLockBoxChange and LoginBtnClick send the lock under this Tag.
    SysLockBox->SetTag(MakeParamCode(0, SysSecurityLock));
    SysLockBox->SetEnabled(false);

    SkGroupBox1 = Place<TSkGroupBox>(this, this, "SkGroupBox1", 6, 102, 328, 146);
    DressGroupBox(*SkGroupBox1, SkGroupBox::bsSingle, ui::clGray);
    Bilingual(SkGroupBox1, "系统密码修改", "System Password Modify");
    // Each row points at the members to fill, so the loop below sets both the label and the entry
    // that the handlers use by name.
    const struct {
        ui::TLabel** label;
        TFrEdit** entry;
        const char* name;
        const char* chinese;
        const char* english;
    } rows[3] = {{&Label3, &SysPanelLabel1, "SysPanelLabel1", "旧密码：", "Old Password:"},
                 {&Label4, &NewSysPassLabel1, "NewSysPassLabel1", "新密码输入：", "New Password:"},
                 {&Label5, &NewSysPassLabel2, "NewSysPassLabel2", "新密码确定：", "Again Password:"}};
    for (int r = 0; r < 3; ++r) {
        // The rows stand 30 apart, at 28, 58 and 88, which puts the Modify button at 89 beside the
        // last one.
        const int top = 28 + r * 30;
        *rows[r].label = CaptionLabel<ui::TLabel>(this, SkGroupBox1, Numbered("Label", 3 + r), rows[r].chinese,
                                                  rows[r].english, CaptionLeft - 6, top + 2, CaptionWidth, 18);
        *rows[r].entry = PasswordEntry(SkGroupBox1, rows[r].name, EntryLeft - 6, top);
        (*rows[r].entry)->SetEnabled(false);
    }
    SysShowBox = Place<ui::TCheckBox>(this, SkGroupBox1, "SysShowBox", ButtonLeft - 6, 28, 80, 21);
    Bilingual(SysShowBox, "显示", "show");
    ModifyBtn = FaceButton(SkGroupBox1, "ModifyBtn", "修改", "Modify", ButtonLeft - 6, 89);
    // Only the key-up check enables this button, once all three entries fit together.
    ModifyBtn->SetEnabled(false);

    // FrButton4Click asks this caption as its question, so a new wording here changes the dialog
    // too.
    RestoreLabel = CaptionLabel<ui::TLabel>(this, this, "RestoreLabel", "恢复出厂设置?", "Restore the factory parameter?",
                                            CaptionLeft, 264, 220, 18);
    RestoreLabel->SetVisible(false);
    FrButton4 = FaceButton(this, "FrButton4", "确定", "Yes", ButtonLeft, 263);
    FrButton4->SetVisible(false);
    ConnectHandlers();
}

TFrEdit* TForm12::PasswordEntry(ui::TWinControl* parent, const std::string& name, int left, int top)
{
    auto* entry = PlaceEdit(this, parent, name, left, top, EntryWidth, EntryHeight);
    // The handlers accept a password of exactly six characters, by a constant of their own. A
    // smaller limit here would make a full password impossible to type.
    entry->SetMaxLength(PasswordLength);
    entry->SetPasswordChar('*');
    return entry;
}

TFrBmpButton* TForm12::FaceButton(ui::TWinControl* parent, const std::string& name, const std::string& chinese,
                                  const std::string& english, int left, int top)
{
    auto* button = Place<TFrBmpButton>(this, parent, name, left, top, ButtonWidth, ButtonHeight);
    ui::TBitmap up;
    // Both faces are painted at the button's own size: the up face in a local bitmap handed to
    // SetUp, the down face straight into the button's bitmap.
    PaintButtonFace(up, ButtonWidth, ButtonHeight, ButtonColour);
    button->Bitmaps().SetUp(up);
    PaintButtonFace(button->Bitmaps().Down(), ButtonWidth, ButtonHeight, ButtonDownColour);
    button->Font().SetColor(ui::clWhite);
    return Bilingual(button, chinese, english);
}
