#include "controls/framed/FrButtonBitmaps.h"

void TFrButtonBitmaps::Assign(ui::TBitmap& face, ui::TBitmap& bitmap)
{
    if (&face != &bitmap)
        face.Assign(bitmap);
    if (OnChange)
        OnChange();
}

void TFrButtonBitmaps::SetUp(ui::TBitmap& bitmap) { Assign(up_, bitmap); }
void TFrButtonBitmaps::SetDown(ui::TBitmap& bitmap) { Assign(down_, bitmap); }
void TFrButtonBitmaps::SetDisabled(ui::TBitmap& bitmap) { Assign(disabled_, bitmap); }

void TFrButtonBitmaps::SetTransparentColor(ui::TColor color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    if (OnChange)
        OnChange();
}
