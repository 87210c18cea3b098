#pragma once
// An image control as the graphs draw on it: the picture (sized like the control) and the control
// that shows it, repainted after each drawing. The windows hand in their image controls this way.
#include "platform/ui/Bitmap.h"

namespace ui {
class TControl;
class TImage;
}

struct GraphImage {
    GraphImage() = default;
    GraphImage(ui::TBitmap* bitmap, ui::TControl* control) : Bitmap(bitmap), Control(control) {}
    // An image control's picture, made the size of the control when it is still empty.
    explicit GraphImage(ui::TImage* image);

    ui::TBitmap* Bitmap = nullptr;
    ui::TControl* Control = nullptr;  // may be absent (drawing off screen)

    bool Usable() const { return Bitmap && Bitmap->Width() >= 1 && Bitmap->Height() >= 2; }
    int Width() const { return Bitmap ? Bitmap->Width() : 0; }
    int Height() const { return Bitmap ? Bitmap->Height() : 0; }
    ui::TCanvas& Canvas() const { return Bitmap->Canvas(); }
    // Ends the drawing and asks the control to show the new picture.
    void Changed() const;
};
