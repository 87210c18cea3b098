/*
 * Ties a drawing to its image control: the picture is drawn on, its canvas released, and only then
 * a repaint requested.
 */
#include "graphs/GraphImage.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

GraphImage::GraphImage(ui::TImage* image)
{
    if (!image)
        return;
    image->Canvas();  // sizes an empty picture to the control
    Bitmap = &image->Picture().Bitmap();
    Control = image;
}

void GraphImage::Changed() const
{
    if (Bitmap)
        Bitmap->Canvas().Release();
    if (Control)
        Control->Invalidate();
}
