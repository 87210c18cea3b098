#include "graphs/GraphImage.h"

#include "platform/ui/Controls.h"

void GraphImage::Changed() const
{
    if (Bitmap)
        Bitmap->Canvas().Release();
    if (Control)
        Control->Invalidate();
}
