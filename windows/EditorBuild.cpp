/*
 * Builds the controls that the editor windows have in common and dresses them alike. Place gives
 * each control its owner, parent and bounds, and the value controls then carry their ParamKind in
 * Hint as a decimal number. CentreFramedEdits reaches edits through the owner's component list, so
 * it finds only those created before the call.
 */
#include "windows/EditorBuild.h"

#include "windows/EditorFaces.h"
#include "windows/FramedBoxes.h"

#include "model/TextHelpers.h"

#include <tuple>

namespace editors {

TFrEdit* ValueEdit(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, ParamKind kind,
                   const std::string& text, int left, int top, int width, int height)
{
    auto* edit = PlaceEdit(owner, parent, name, left, top, width, height);
    edit->SetHint(std::to_string(int(kind)));
    edit->SetAlignment(ui::taCenter);
    edit->SetText(text);
    return edit;
}

TFrComboBox* ValueBox(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, ParamKind kind,
                      const std::vector<std::string_view>& items, int left, int top, int width, int height)
{
    auto* box = Place<TFrComboBox>(owner, parent, name, left, top, width, height);
    DressComboBox(*box);
    box->SetHint(std::to_string(int(kind)));
    for (std::string_view item : items)
        box->Items().Add(std::string(item));
    // Index 0 is chosen after the loop, when the list holds the entry it refers to.
    box->SetItemIndex(0);
    return box;
}

TFrSpinButtons* SpinButtons(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, int left,
                            int top, int height)
{
    auto* spin = Place<TFrSpinButtons>(owner, parent, name, left, top, 16, height);
    spin->SetFlat(true);
    return spin;
}

void SetUpEditorWindow(ui::TForm& form, const std::string& name, const std::string& caption,
                       ui::TPosition position, int clientWidth, int clientHeight, ui::TFormBorderStyle border)
{
    form.SetName(name);
    form.SetCaption(caption);
    form.SetBorderStyle(border);
    form.SetPosition(position);
    // The size comes after the border style, so that it applies to the area inside the chosen
    // border.
    form.SetClientSize(clientWidth, clientHeight);
}

// The form owns all three controls while their parents nest: form, outer, inner. Positions
// therefore add up, and the image's corner lies at 48, 21 on the form (10 + 38, 6 + 15).
void CreateChartPanels(ui::TForm* form, TSkPanel*& outer, TSkPanel*& inner, ui::TImage*& image)
{
    outer = Place<TSkPanel>(form, form, "EQSkPanel", ChartLeft, ChartTop, ChartWidth, ChartHeight);
    outer->SetColor(ui::clBlack);
    outer->SetBevelOuter(ui::bvLowered);
    outer->SetBorderColor(ui::clGray);
    inner = Place<TSkPanel>(form, outer, "SkPanel2", ImageLeft, ImageTop, ImageWidth, ImageHeight);
    inner->SetColor(ui::clGray);
    inner->SetBevelOuter(ui::bvNone);
    inner->SetBorderColor(ui::clSilver);
    image = Place<ui::TImage>(form, inner, "Image1", 0, 0, ImageWidth, ImageHeight);
    image->Picture().Bitmap().SetSize(ImageWidth, ImageHeight);
}

void DressStepButtons(TFrBmpButton* add, TFrBmpButton* reduce)
{
    constexpr ui::TColor StepButtonColour = ui::RGB(64, 96, 140);
    // Both buttons take the same steps, so they differ only in Tag and arrow direction.
    for (auto [button, tag, up] : {std::tuple{add, StepUp, true}, std::tuple{reduce, StepDown, false}}) {
        button->SetTag(tag);
        button->Font().SetColor(ui::clWhite);
        ui::TBitmap face;
        PaintArrowFace(face, 40, 24, up, StepButtonColour);
        button->Bitmaps().SetUp(face);
        PaintArrowFace(button->Bitmaps().Down(), 40, 24, up, ui::RGB(40, 60, 90));
    }
}

void CentreFramedEdits(ui::TComponent& window)
{
    // The walk covers owned components, not child controls, so edits inside nested panels are
    // reached too if the window owns them.
    for (int i = 0; i < window.ComponentCount(); ++i)
        if (auto* edit = dynamic_cast<TFrEdit*>(window.Components(i)))
            SetEditCentered(edit);
}

} // namespace editors
