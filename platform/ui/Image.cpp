/*
 * Shows a bitmap stretched, centred or at the top left, with stretching taking precedence over
 * centring. Handing out the picture or its canvas invalidates the control at once, on the
 * assumption that the caller is about to change it.
 */
#include "platform/ui/Image.h"

#include <QWidget>

namespace ui {

void TPicture::Assign(TPersistent* source)
{
    if (auto* picture = dynamic_cast<TPicture*>(source))
        Assign(*picture);
    else if (auto* bitmap = dynamic_cast<TBitmap*>(source))
        bitmap_.Assign(*bitmap);
    else
        TPersistent::Assign(source);
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner)
{
    auto* w = new QWidget;
    w->setFocusPolicy(Qt::NoFocus);
    Attach(w);
}

TPicture& TImage::Picture()
{
    Invalidate();
    return picture_;
}

TCanvas& TImage::Canvas()
{
    TBitmap& bitmap = picture_.Bitmap();
    // Only an empty bitmap takes the control's size; one that has content keeps its own.
    if (bitmap.Empty())
        bitmap.SetSize(Width(), Height());
    Invalidate();
    return bitmap.Canvas();
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    Invalidate();
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    Invalidate();
}

void TImage::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

void TImage::Paint()
{
    TBitmap& bitmap = picture_.Bitmap();
    if (bitmap.Empty())
        return;
    // Qualified because the class's own Canvas() would return the bitmap's canvas and invalidate
    // during painting.
    TCanvas& canvas = TGraphicControl::Canvas();
    bitmap.SetTransparent(transparent_);
    if (stretch_) {
        canvas.StretchDraw(ClientRect(), bitmap);
    } else if (center_) {
        // A larger bitmap gets a negative offset: 140 pixels in a control of 100 start at -20.
        canvas.Draw((ClientWidth() - bitmap.Width()) / 2, (ClientHeight() - bitmap.Height()) / 2, bitmap);
    } else {
        canvas.Draw(0, 0, bitmap);
    }
}

} // namespace ui
