/*
 * Creates edits and gives them their look. PlaceEdit runs DressEdit on what it creates, so an edit
 * made elsewhere gets the same look from DressEdit alone.
 */
#include "windows/FramedEdits.h"

namespace {

constexpr ui::TColor FocusTint = ui::RGB(255, 250, 215);

} // namespace

void DressEdit(TFrEdit& edit)
{
    edit.SetColor(ui::clWhite);
    edit.SetFocusColor(FocusTint);
    edit.SetFrameColor(ui::clGray);
    edit.SetFrameVisible(true);
}

TFrEdit* PlaceEdit(ui::TComponent* owner, ui::TWinControl* parent, const std::string& name, int left, int top,
                   int width, int height)
{
    auto* edit = ui::Place<TFrEdit>(owner, parent, name, left, top, width, height);
    DressEdit(*edit);
    return edit;
}
