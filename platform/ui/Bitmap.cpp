/*
 * Keeps pixels in a QImage that the canvas paints on through a raw pointer. Whatever replaces or
 * reassigns that image therefore detaches the canvas first and attaches it again after. Reading
 * pixels goes through Image(), which ends the canvas's painting beforehand. Loading decodes into a
 * separate picture and takes it over only on success.
 */
#include "platform/ui/Bitmap.h"

#include "platform/ui/ImageDecoder.h"

#include <QBuffer>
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
    // The canvas is a later member but still holds the image's address, so it lets go before
    // either is destroyed.
    canvas_->SetImage(nullptr);
}

int TBitmap::GetWidth() const { return image_->width(); }
int TBitmap::GetHeight() const { return image_->height(); }

void TBitmap::SetSize(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == Width() && h == Height())
        return;
    canvas_->SetImage(nullptr);
    auto next = std::make_unique<QImage>(w, h, QImage::Format_RGB32);
    next->fill(Qt::white);
    // A null image can be neither painted on nor drawn from, so growing from or shrinking to
    // nothing skips the copy.
    if (!image_->isNull() && w > 0 && h > 0) {
        QPainter p(next.get());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *image_);
    }
    image_ = std::move(next);
    canvas_->SetImage(image_.get());
    Changed();
}

void TBitmap::Assign(TBitmap& other)
{
    if (&other == this)
        return;
    // Image() finishes pending painting on the other bitmap, and copy() gives this one pixels of
    // its own.
    TakeImage(other.Image().copy());
    transparent_ = other.transparent_;
    transparentColor_ = other.transparentColor_;
    transparentMode_ = other.transparentMode_;
    Changed();
}

void TBitmap::Assign(TPersistent* source)
{
    if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
        Assign(*bitmap);
        return;
    }
    TGraphic::Assign(source);
}

TColor TBitmap::TransparentColor() const
{
    // An empty bitmap has no bottom row: Height() - 1 would be -1, so the stored colour answers
    // instead.
    if (transparentMode_ == tmFixed || GetEmpty())
        return transparentColor_;
    const QRgb p = image_->pixel(0, Height() - 1);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TBitmap::SetTransparentColor(TColor c)
{
    transparentColor_ = c;
    transparentMode_ = tmFixed;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect)
{
    canvas.StretchDraw(rect, *this);
}

void TBitmap::LoadFromStream(TStream& stream)
{
    // A position past the end counts as zero bytes left rather than a negative size.
    TBytes bytes(static_cast<size_t>(std::max<int64_t>(stream.Size() - stream.Position(), 0)));
    stream.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    if (ImageFormatName(bytes.data(), bytes.size()) != "bmp")
        throw EInvalidGraphic("Bitmap image is not valid");
    TGPImage decoded;
    switch (DecodeImage(bytes.data(), bytes.size(), decoded)) {
    case dsOk: break;
    case dsTooLarge: throw EInvalidGraphic("Bitmap image is too large");
    default: throw EInvalidGraphic("Bitmap image is not valid");
    }
    LoadFromImage(decoded);
    Changed();
}

void TBitmap::LoadFromImage(const TGPImage& image)
{
    TakeImage(image.Image());
}

void TBitmap::SaveToStream(TStream& stream)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image().save(&buffer, "BMP");
    stream.WriteBuffer(bytes.constData(), bytes.size());
}

void TBitmap::TakeImage(const QImage& image)
{
    // The QImage object stays the same and only its contents change, but painting must end before
    // they do.
    canvas_->SetImage(nullptr);
    *image_ = image.convertToFormat(QImage::Format_RGB32);
    canvas_->SetImage(image_.get());
}

std::unique_ptr<TBitmap> TBitmap::Mask(TColor key)
{
    auto mask = std::make_unique<TBitmap>(Width(), Height());
    const QImage& from = Image();
    QImage& to = mask->Image();
    const TColor k = ColorToRGB(key);
    // Both sides drop the alpha byte before comparing. A key of RGB(255, 0, 0) becomes 0xFF0000,
    // and a red pixel read as 0xFFFF0000 masks to the same value, so it turns white.
    const QRgb keyRgb = qRgb(GetRValue(k), GetGValue(k), GetBValue(k)) & 0xFFFFFF;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            to.setPixel(x, y, (from.pixel(x, y) & 0xFFFFFF) == keyRgb ? 0xFFFFFFFF : 0xFF000000);
    return mask;
}

QImage& TBitmap::Image()
{
    canvas_->Release();
    return *image_;
}

} // namespace ui
