// The device presets window's controls and their places: the two modes on top, the preset number,
// name and current preset as captioned rows, the buttons at the bottom.
#include "windows/Form14.h"

#include "windows/EditorBuild.h"
#include "windows/EditorFaces.h"

#include "model/NameText.h"

using namespace editors;

namespace {

// Builds the preset window with stand-by entries in its lists, and later refills them with the
// preset names handed to ShowPresetLists. The constructor places the controls, sets their first
// choices and connects the handlers last, when the controls exist. Names arrive as bytes and are
// converted to text before they reach a control. The name edit is refilled through ShowName, which
// raises filling_ for the time of the write.
constexpr int WindowWidth = 350, WindowHeight = 222;

constexpr int CaptionLeft = 20, CaptionWidth = 112;
constexpr int FieldLeft = 140, FieldWidth = 190;
// The top of each row; captions and fields shift from it by a pixel or two so that their text
// lines up despite different heights.
constexpr int RowTop[3] = {74, 106, 138};
constexpr int ButtonTop = 182, ButtonWidth = 76, ButtonHeight = 22;
constexpr int PresetCount = 10;
constexpr int PresetNameLength = 16;

constexpr ui::TColor ButtonColour = ui::RGB(64, 96, 140);
constexpr ui::TColor ButtonDownColour = ui::RGB(40, 60, 90);

} // namespace

TForm14::TForm14(ui::TComponent* owner) : ui::TForm(owner)
{
    SetUpEditorWindow(*this, "Form14", "Mode.Setting", ui::poMainFormCenter, WindowWidth, WindowHeight);

    // The modes keep their width: sized to one language's caption, they would wrap the other's.
    FrRadioButton6 = Place<TFrRadioButton>(this, this, "FrRadioButton6", CaptionLeft, 14, 310, 21);
    FrRadioButton6->SetAutoSize(false);
    Bilingual(FrRadioButton6, "从设备调用一组数据", "Recall Preset from Device");
    // Recall is the mode the window starts in.
    FrRadioButton6->SetChecked(true);
    FrRadioButton5 = Place<TFrRadioButton>(this, this, "FrRadioButton5", CaptionLeft, 38, 310, 21);
    FrRadioButton5->SetAutoSize(false);
    Bilingual(FrRadioButton5, "储存当前数据到设备", "Save Preset to Device");

    const char* chinese[3] = {"预设模式：", "预设名称：", "当前模式："};
    const char* english[3] = {"Preset No.", "Preset Name", "Current Preset"};
    // The addresses of the members, so that the loop fills Label1 to Label3 in row order.
    ui::TLabel** captions[3] = {&Label1, &Label2, &Label3};
    for (int r = 0; r < 3; ++r)
        *captions[r] = CaptionLabel<ui::TLabel>(this, this, Numbered("Label", r + 1), chinese[r], english[r],
                                                CaptionLeft, RowTop[r] + 2, CaptionWidth, 18);

    PresetModeBox = ListBox("PresetModeBox", FieldLeft, RowTop[0] - 2, FieldWidth);
    // The entries read "1." to "10.", so an item's index is its preset number less one.
    for (int p = 1; p <= PresetCount; ++p)
        PresetModeBox->Items().Add(Numbered("", p, "."));
    PresetModeBox->SetItemIndex(0);

    PresetModeEdit = PlaceEdit(this, this, "PresetModeEdit", FieldLeft, RowTop[1] - 1, FieldWidth, 21);
    PresetModeEdit->SetMaxLength(PresetNameLength);
    // Written directly rather than through ShowName, as this class connects its handlers only at
    // the end of the constructor.
    PresetModeEdit->SetText("Preset name");

    CurModeCombobox = ListBox("CurModeCombobox", FieldLeft, RowTop[2] - 2, FieldWidth);
    for (int p = 1; p <= PresetCount; ++p)
        CurModeCombobox->Items().Add(Numbered("User ", p));
    // Factory follows the ten user presets, which makes it index 10.
    CurModeCombobox->Items().Add("Factory");
    CurModeCombobox->SetItemIndex(0);
    // The user cannot change this list; it shows the current preset, which ShowPresetLists
    // selects.
    CurModeCombobox->SetEnabled(false);

    const struct {
        TFrBmpButton** button;
        const char* name;
        const char* chinese;
        const char* english;
        // Cancel starts at 140 + 190 - 76 = 254, so that it ends at 330, flush with the right edge
        // of the fields.
        int left;
    } buttons[2] = {{&ProceedBtn, "ProceedBtn", "下一步", "Proceed", FieldLeft},
                    {&FrBmpButton2, "FrBmpButton2", "取消", "Cancel", FieldLeft + FieldWidth - ButtonWidth}};
    for (const auto& b : buttons) {
        auto* button = Place<TFrBmpButton>(this, this, b.name, b.left, ButtonTop, ButtonWidth, ButtonHeight);
        ui::TBitmap up;
        PaintButtonFace(up, ButtonWidth, ButtonHeight, ButtonColour);
        button->Bitmaps().SetUp(up);
        PaintButtonFace(button->Bitmaps().Down(), ButtonWidth, ButtonHeight, ButtonDownColour);
        button->Font().SetColor(ui::clWhite);
        *b.button = Bilingual(button, b.chinese, b.english);
    }

    // This list is never shown by the constructor, so its place at 0, 0 does not matter. Its items
    // are plain Chinese text and do not go through Bilingual.
    FileLoadTypeBox = ListBox("FileLoadTypeBox", 0, 0, 80);
    FileLoadTypeBox->Items().Add("单个模式");
    FileLoadTypeBox->Items().Add("所有模式");
    FileLoadTypeBox->SetItemIndex(0);
    FileLoadTypeBox->SetVisible(false);
    ConnectHandlers();
}

ui::TComboBox* TForm14::ListBox(const std::string& name, int left, int top, int width)
{
    auto* box = Place<ui::TComboBox>(this, this, name, left, top, width, 22);
    // This style lets the user pick an item but not type one, so the text is always one of the
    // entries.
    box->SetStyle(ui::csDropDownList);
    return box;
}

void TForm14::ShowPresetLists(const std::vector<std::string>& entries, int current, const std::string& name)
{
    for (ui::TComboBox* box : {PresetModeBox, CurModeCombobox}) {
        // Without this the new names would be added after the constructor's entries or those of
        // the last fill.
        box->Items().Clear();
        for (const std::string& entry : entries)
            box->Items().Add(NameBytesToText(entry));
    }
    // Selected only after the fill, since clearing a list drops its selection. The index counts
    // from 0 in the entries just added.
    CurModeCombobox->SetItemIndex(current);
    ShowName(NameBytesToText(name));
}

void TForm14::ShowName(const std::string& text)
{
    // While the flag is up, a change of the edit can be told from the user's typing. It must come
    // down right after the write, or later typing would pass for a fill.
    filling_ = true;
    PresetModeEdit->SetText(text);
    filling_ = false;
}
