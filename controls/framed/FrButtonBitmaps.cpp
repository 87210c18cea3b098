#include "controls/framed/FrButtonBitmaps.h"

TFrButtonBitmaps::TFrButtonBitmaps()
{
    for (ui::TBitmap* face : {&up_, &upAndFocused_, &disabled_, &down_, &stayDown_, &hot_})
        face->OnChange = [this](ui::TObject*) { Changed(); };
}

void TFrButtonBitmaps::Changed()
{
    if (OnChange)
        OnChange();
}

void TFrButtonBitmaps::Assign(ui::TBitmap& face, ui::TBitmap& bitmap)
{
    // A face assigned to itself changes nothing in the picture but is still reported.
    if (&face == &bitmap)
        Changed();
    else
        face.Assign(bitmap);
}

void TFrButtonBitmaps::SetTransparentColor(ui::TColor color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    Changed();
}
