#pragma once
// Helpers shared by the builders of the editor windows: a control made with its name and bounds,
// texts in two languages, and the value edits and boxes that carry their value kind in Hint.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrSpinButtons.h"
#include "controls/skinned/SkPanel.h"
#include "windows/FramedEdits.h"
#include "windows/FramedLabels.h"
#include "model/ValueKinds.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace editors {

using ui::Place;

// The grey of the plain framed boxes (crossover groups, the lock switch's box): RGB(168, 168, 168).
constexpr ui::TColor PlainBoxColour = 11053224;

// The Chinese text shows; the English one waits in Hint for the language switch.
template <class T>
T* Bilingual(T* control, const std::string& chinese, const std::string& english)
{
    control->SetCaption(chinese);
    control->SetHint(english);
    return control;
}

// prefix + n + suffix: the numbered names of the window's rows and columns.
inline std::string Numbered(std::string_view prefix, int n, std::string_view suffix = {})
{
    return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

// A caption of fixed size (so a longer text in the other language cannot push into its
// neighbours), transparent on the window's colour. L is the label class (a plain or framed label).
template <class L = TFrLabel>
L* CaptionLabel(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, const std::string& chinese,
                const std::string& english, int left, int top, int width, int height,
                ui::TAlignment alignment = ui::taLeftJustify)
{
    auto* label = Place<L>(owner, parent, name, left, top, width, height);
    if constexpr (std::is_same_v<L, TFrLabel>)
        DressLabel(*label);
    label->SetAutoSize(false);
    label->SetBounds(left, top, width, height);
    label->SetTransparent(true);
    label->SetAlignment(alignment);
    Bilingual(label, chinese, english);
    return label;
}

// A value edit: its kind in Hint, its start text, the text centred.
TFrEdit* ValueEdit(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, ParamKind kind,
                   const std::string& text, int left, int top, int width, int height);

// A value box: a drop-down list of the items with the first one chosen, its kind in Hint.
TFrComboBox* ValueBox(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, ParamKind kind,
                      const std::vector<std::string_view>& items, int left, int top, int width, int height);

// The flat spin buttons beside a stepped edit.
TFrSpinButtons* SpinButtons(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, int left,
                            int top, int height);

// An editor window: name, caption, fixed border with only the close box (bsDialog; the limiter's
// is a tool window), place at first show and client size. Closing it hides it.
void SetUpEditorWindow(ui::TForm& form, const std::string& name, const std::string& caption,
                       ui::TPosition position, int clientWidth, int clientHeight,
                       ui::TFormBorderStyle border = ui::bsDialog);

// The response chart of the equaliser and crossover windows: a black styled panel holding a second
// one that the chart image fills.
constexpr int ChartLeft = 10, ChartTop = 6, ChartWidth = 737, ChartHeight = 259;
constexpr int ImageLeft = 38, ImageTop = 15, ImageWidth = 690, ImageHeight = 228;
void CreateChartPanels(ui::TForm* form, TSkPanel*& outer, TSkPanel*& inner, ui::TImage*& image);

// The delay and limiter windows' step buttons: arrow faces, Tags StepUp and StepDown.
void DressStepButtons(TFrBmpButton* add, TFrBmpButton* reduce);

// Every framed edit of the window shows its text centred.
void CentreFramedEdits(ui::TComponent& window);

} // namespace editors
