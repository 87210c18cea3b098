/*
 * Holds an image file's bytes together with the decoded picture and keeps the two in step. Assign,
 * both loads and ReadData gather the bytes and hand them to Take, which replaces the old picture
 * only if decoding succeeds; after a failure the caller decides whether to Clear. Draw and the
 * sizes use the decoded form, while SaveToStream writes the bytes back unchanged.
 */
#include "controls/skinned/SkPicture.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageDecoder.h"

#include <utility>

namespace {

const char* const kAllocationFailure = "Could not allocate memory for image";

ui::TBytes FileFormOf(ui::TGraphic& graphic)
{
    ui::TMemoryStream stream;
    graphic.SaveToStream(stream);
    return stream.Bytes();
}

ui::TBytes AllOf(ui::TStream& stream)
{
    ui::TMemoryStream copy;
    copy.LoadFromStream(stream);
    return copy.Bytes();
}

} // namespace

TSkImageFormat ImageFormatOf(const std::string& formatName)
{
    // Names must match exactly, in lower case; any other gives ifUndefined.
    static const std::pair<const char*, TSkImageFormat> formats[] = {
        {"bmp", ifBMP}, {"jpeg", ifJPEG}, {"png", ifPNG}, {"gif", ifGIF}, {"tiff", ifTIFF}, {"ico", ifIcon}};
    for (const auto& [name, format] : formats)
        if (formatName == name)
            return format;
    return ifUndefined;
}

void TSkPicture::Assign(ui::TPersistent* source)
{
    if (!source) {
        Clear();
        Changed();
        if (OnClear)
            OnClear(this);
        return;
    }
    // A local copy, so assigning a picture to itself still works when Take replaces the stored
    // bytes.
    ui::TBytes bytes;
    if (auto* picture = dynamic_cast<TSkPicture*>(source))
        bytes = picture->Bytes();
    else if (auto* bitmap = dynamic_cast<ui::TBitmap*>(source))
        bytes = FileFormOf(*bitmap);
    else if (auto* holder = dynamic_cast<ui::TPicture*>(source))
        bytes = FileFormOf(*holder->Graphic());
    // Anything else, or bytes that do not decode: the old bytes go too, so that saving cannot
    // bring the old picture back.
    const ui::TDecodeStatus status = Take(std::move(bytes));
    if (status != ui::dsOk)
        Clear();
    // Raised before the exception, so that listeners learn of the cleared picture.
    Changed();
    if (status == ui::dsTooLarge)
        throw ui::Exception(kAllocationFailure);
}

void TSkPicture::Draw(ui::TCanvas& canvas, const ui::TRect& rect)
{
    if (empty_ || rect.IsEmpty())
        return;
    if (bitmap_) {
        canvas.StretchDraw(rect, *bitmap_);
        return;
    }
    ui::TGraphics graphics(canvas);
    graphics.DrawImage(image_, float(rect.Left), float(rect.Top), float(rect.Width()), float(rect.Height()));
}

void TSkPicture::LoadFromFile(const std::string& fileName)
{
    ui::TMemoryStream file;
    try {
        file.LoadFromFile(fileName, ui::kMaxImageFileBytes);
    } catch (const ui::Exception&) {
        Clear();
        return;
    }
    if (Take(file.Bytes()) != ui::dsOk) {
        Clear();
        return;
    }
    // The new image is already in place here, so an OnClear handler sees it rather than an empty
    // picture.
    if (OnClear)
        OnClear(this);
    Changed();
}

void TSkPicture::LoadFromStream(ui::TStream& stream)
{
    const ui::TDecodeStatus status = Take(AllOf(stream));
    // Thrown before Clear, which keeps the old picture; other failures empty it.
    if (status == ui::dsTooLarge)
        throw ui::Exception(kAllocationFailure);
    if (status != ui::dsOk)
        Clear();
    Changed();
}

void TSkPicture::SaveToStream(ui::TStream& stream)
{
    stream.WriteBuffer(Bytes().data(), static_cast<int64_t>(Bytes().size()));
}

void TSkPicture::ReadData(ui::TStream& stream)
{
    // An oversized image is dropped like a broken one here instead of raising.
    if (Take(AllOf(stream)) != ui::dsOk)
        Clear();
}

int TSkPicture::GetWidth() const
{
    // For a BMP, Take resets image_, so the size has to come from bitmap_.
    return bitmap_ ? bitmap_->Width() : image_.Width();
}

int TSkPicture::GetHeight() const
{
    return bitmap_ ? bitmap_->Height() : image_.Height();
}

ui::TDecodeStatus TSkPicture::Take(ui::TBytes bytes)
{
    ui::TGPImage image;
    const ui::TDecodeStatus status = ui::DecodeImage(bytes.data(), bytes.size(), image);
    if (status != ui::dsOk)
        return status;
    std::unique_ptr<ui::TBitmap> bitmap;
    if (ImageFormatOf(ui::ImageFormatName(bytes.data(), bytes.size())) == ifBMP) {
        bitmap = std::make_unique<ui::TBitmap>();
        bitmap->LoadFromImage(image);
        bitmap->SetTransparentMode(ui::tmAuto);
        bitmap->SetTransparent(true);
        image = ui::TGPImage();
    }
    // Up to here only locals have changed, so a failed decode or bitmap conversion leaves the old
    // picture whole. The format check above has to come first, since this move gives the bytes
    // away.
    stream_.SetBytes(std::move(bytes));
    empty_ = false;
    bitmap_ = std::move(bitmap);
    image_ = std::move(image);
    return ui::dsOk;
}

void TSkPicture::Clear()
{
    stream_.Clear();
    empty_ = true;
    bitmap_.reset();
    image_ = ui::TGPImage();
}
