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
    static const std::pair<const char*, TSkImageFormat> formats[] = {
        {"bmp", ifBMP}, {"jpeg", ifJPEG}, {"png", ifPNG}, {"gif", ifGIF}, {"tiff", ifTIFF}, {"ico", ifIcon}};
    for (const auto& [name, format] : formats)
        if (formatName == name)
            return format;
    return ifUndefined;
}

void TSkPicture::Assign(ui::TPersistent* source)
{
    empty_ = true;
    if (!source) {
        Clear();
        Changed();
        if (OnClear)
            OnClear(this);
        return;
    }
    ui::TBytes bytes;
    if (auto* picture = dynamic_cast<TSkPicture*>(source))
        bytes = picture->Bytes();
    else if (auto* bitmap = dynamic_cast<ui::TBitmap*>(source))
        bytes = FileFormOf(*bitmap);
    else if (auto* holder = dynamic_cast<ui::TPicture*>(source))
        bytes = FileFormOf(*holder->Graphic());
    // Anything else: the bytes go too, so that saving cannot bring the old picture back.
    const ui::TDecodeStatus status = Take(std::move(bytes));
    Changed();
    if (status == ui::dsTooLarge)
        throw ui::Exception(kAllocationFailure);
}

void TSkPicture::Draw(ui::TCanvas& canvas, const ui::TRect& rect)
{
    if (empty_ || Bytes().empty() || rect.IsEmpty())
        return;
    ui::TGPImage image;
    if (ui::DecodeImage(Bytes().data(), Bytes().size(), image) != ui::dsOk)
        return;
    if (ImageFormatOf(ui::ImageFormatName(Bytes().data(), Bytes().size())) == ifBMP) {
        ui::TBitmap bitmap;
        ui::TMemoryStream bytes;
        bytes.SetBytes(Bytes());
        try {
            bitmap.LoadFromStream(bytes);
        } catch (const ui::Exception&) {
            return;
        }
        bitmap.SetTransparentMode(ui::tmAuto);
        bitmap.SetTransparent(true);
        canvas.StretchDraw(rect, bitmap);
        return;
    }
    width_ = image.Width();
    height_ = image.Height();
    sized_ = true;
    ui::TGraphics graphics(canvas);
    graphics.DrawImage(image, float(rect.Left), float(rect.Top), float(rect.Width()), float(rect.Height()));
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
    if (Take(file.Bytes()) != ui::dsOk)
        return;
    if (OnClear)
        OnClear(this);
    Changed();
}

void TSkPicture::LoadFromStream(ui::TStream& stream)
{
    if (Take(AllOf(stream)) == ui::dsTooLarge)
        throw ui::Exception(kAllocationFailure);
    Changed();
}

void TSkPicture::SaveToStream(ui::TStream& stream)
{
    stream.WriteBuffer(Bytes().data(), static_cast<int64_t>(Bytes().size()));
}

void TSkPicture::ReadData(ui::TStream& stream)
{
    ui::TBytes bytes = AllOf(stream);
    int w = 0, h = 0;
    if (ui::ImageHeaderSize(bytes.data(), bytes.size(), w, h) != ui::dsOk) {
        Clear();
        return;
    }
    stream_.SetBytes(std::move(bytes));
    empty_ = false;
    sized_ = false;
}

int TSkPicture::GetWidth() const
{
    SizeFromHeader();
    return width_;
}

int TSkPicture::GetHeight() const
{
    SizeFromHeader();
    return height_;
}

ui::TDecodeStatus TSkPicture::Take(ui::TBytes bytes)
{
    ui::TGPImage image;
    const ui::TDecodeStatus status = ui::DecodeImage(bytes.data(), bytes.size(), image);
    if (status != ui::dsOk) {
        Clear();
        return status;
    }
    stream_.SetBytes(std::move(bytes));
    empty_ = false;
    width_ = image.Width();
    height_ = image.Height();
    sized_ = true;
    return ui::dsOk;
}

void TSkPicture::Clear()
{
    stream_.Clear();
    empty_ = true;
    width_ = height_ = 0;
    sized_ = true;
}

void TSkPicture::SizeFromHeader() const
{
    if (sized_)
        return;
    sized_ = true;
    if (ui::ImageHeaderSize(Bytes().data(), Bytes().size(), width_, height_) != ui::dsOk)
        width_ = height_ = 0;
}
