// The language switch: every translatable control holds one language in its caption and the other
// in its Hint; switching exchanges the two in every window.
#include "windows/Form1.h"

#include "windows/Form4.h"
#include "windows/Layout.h"
#include "windows/Windows.h"

#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrRadioButton.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/QtTexts.h"
#include "platform/ui/RadioButton.h"

#include <vector>

namespace {

// A class whose Caption and Hint are exchanged when its Hint has at least minHint characters.
struct SwapRule {
    bool (*matches)(const ui::TObject*);
    size_t minHint;
};

constexpr SwapRule Labels{&ui::Is<ui::TCustomLabel>, 1};
constexpr SwapRule StaticTexts{&ui::Is<ui::TStaticText>, 1};
constexpr SwapRule RadioButtons{&ui::Is<ui::TRadioButton>, 1};
constexpr SwapRule FramedRadios{&ui::Is<TFrRadioButton>, 1};
constexpr SwapRule FramedRadiosLong{&ui::Is<TFrRadioButton>, 2};
constexpr SwapRule BitmapButtons{&ui::Is<TFrBmpButton>, 2};
constexpr SwapRule GlassButtons{&ui::Is<TSkGlassButton>, 2};
constexpr SwapRule CheckBoxes{&ui::Is<ui::TCheckBox>, 1};
constexpr SwapRule CheckBoxesLong{&ui::Is<ui::TCheckBox>, 2};
constexpr SwapRule StyledGroupBoxes{&ui::Is<TSkGroupBox>, 2};

struct WindowRules {
    const char* window;
    std::vector<SwapRule> rules;
};

// The editors, in the order they are switched.
const std::vector<WindowRules>& EditorRules()
{
    static const std::vector<WindowRules> rules{
        {"Form8", {Labels, BitmapButtons, RadioButtons}},
        {"Form2", {Labels, CheckBoxes}},
        {"Form6", {StaticTexts, Labels, RadioButtons}},
        {"Form11", {StaticTexts, Labels, GlassButtons}},
        {"Form7", {StaticTexts, Labels, FramedRadios}},
        {"Form14", {Labels, FramedRadiosLong, BitmapButtons}},
        {"Form12", {Labels, StyledGroupBoxes, CheckBoxesLong, BitmapButtons}},
    };
    return rules;
}

void Exchange(ui::TControl& control)
{
    const std::string hint = control.Hint();
    control.SetHint(control.Caption());
    control.SetCaption(hint);
}

// Walks the window's components in their order; each is exchanged under the first rule its class
// matches.
void SwapWindow(ui::TComponent& window, const std::vector<SwapRule>& rules, bool menuItems)
{
    for (int i = 0; i < window.ComponentCount(); ++i) {
        ui::TComponent* component = window.Components(i);
        if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) {
            if (menuItems && !item->Hint().empty()) {
                const std::string hint = item->Hint();
                item->SetHint(item->Caption());
                item->SetCaption(hint);
            }
            continue;
        }
        auto* control = dynamic_cast<ui::TControl*>(component);
        if (!control)
            continue;
        for (const SwapRule& rule : rules)
            if (rule.matches(control)) {
                if (control->Hint().size() >= rule.minHint)
                    Exchange(*control);
                break;
            }
    }
}

} // namespace

void TForm1::SetLanguage(int lang)
{
    // Qt's own texts follow even when the windows already show the language: a start in Chinese
    // keeps the windows as they are made but still needs Qt's Chinese buttons and dialogs.
    ui::SetQtTextsChinese(lang == 1);
    if (lang == Texts().Language)
        return;
    Texts().Language = lang;
    for (const WindowRules& editor : EditorRules())
        if (ui::TForm* form = WindowNamed(editor.window))
            SwapWindow(*form, editor.rules, false);
    ui::TBitmap* mark = &Image1->Picture().Bitmap();
    English1->SetBitmap(lang == 1 ? nullptr : mark);
    Chinese1->SetBitmap(lang == 1 ? mark : nullptr);
    if (TForm4* status = AppWindows().Form4)
        status->SwapLanguage();
    SwapWindow(*this, {StaticTexts, Labels, GlassButtons, BitmapButtons}, true);
    ApplyModelLayout(Model().DevParams[0][SysIoConfig] & 0xFF);
}
