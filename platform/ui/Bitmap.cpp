#include "platform/ui/Bitmap.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace ui {

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height)
    : image_(std::make_unique<QImage>(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32)),
      canvas_(std::make_unique<TCanvas>())
{
    image_->fill(Qt::white);
    canvas_->SetImage(image_.get());
}

TBitmap::~TBitmap()
{
    canvas_->SetImage(nullptr);
}

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }
void TBitmap::SetWidth(int w) { SetSize(w, Height()); }
void TBitmap::SetHeight(int h) { SetSize(Width(), h); }

void TBitmap::SetSize(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == Width() && h == Height())
        return;
    canvas_->SetImage(nullptr);
    auto next = std::make_unique<QImage>(w, h, QImage::Format_RGB32);
    next->fill(Qt::white);
    if (!image_->isNull() && w > 0 && h > 0) {
        QPainter p(next.get());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *image_);
    }
    image_ = std::move(next);
    canvas_->SetImage(image_.get());
}

void TBitmap::Assign(TBitmap& other)
{
    if (&other == this)
        return;
    QImage copy = other.Image().copy();
    canvas_->SetImage(nullptr);
    *image_ = copy.convertToFormat(QImage::Format_RGB32);
    canvas_->SetImage(image_.get());
    transparent_ = other.transparent_;
    transparentColor_ = other.transparentColor_;
}

QImage& TBitmap::Image()
{
    canvas_->Release();
    return *image_;
}

} // namespace ui
