/*
 * Keeps an image file's bytes together with the picture decoded from them. Streams, files, form
 * data and assigned graphics all end in TakeAndDecode, which replaces bytes and picture together
 * once decoding has succeeded. The loaders differ in what they do with a failure: some pass the
 * exception on, others leave the picture empty. Drawing reads the decoded copy alone.
 */
#include "controls/skinned/SkImage.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

#include <utility>

const char* const kImageNoMemory = "Could not allocate memory for image";
const char* const kImageEmptyStream = "Empty image stream created";
const char* const kImageInvalidFormat = "Could not load image. Invalid format";

namespace {

ui::TBytes AllOf(ui::TStream& stream)
{
    ui::TMemoryStream copy;
    copy.LoadFromStream(stream);
    return copy.Bytes();
}

} // namespace

ui::TGPImage DecodeOrRaise(const ui::TBytes& bytes)
{
    // Empty input gets its own text here, before the decoder is called.
    if (bytes.empty())
        throw ui::Exception(kImageEmptyStream);
    ui::TGPImage image;
    switch (ui::DecodeImage(bytes.data(), bytes.size(), image)) {
    case ui::dsOk: return image;
    case ui::dsTooLarge: throw ui::Exception(kImageNoMemory);
    default: throw ui::Exception(kImageInvalidFormat);
    }
}

ui::TGPImage TDecodedPicture::DecodeBytes(const ui::TBytes& bytes) const
{
    return DecodeOrRaise(bytes);
}

void TDecodedPicture::TakeAndDecode(ui::TBytes bytes)
{
    // Decoding goes into a local first, so an exception leaves the members untouched. The bytes
    // are moved away only after the decoder has read them.
    ui::TGPImage image = DecodeBytes(bytes);
    stream_.SetBytes(std::move(bytes));
    empty_ = false;
    decoded_ = std::move(image);
}

void TDecodedPicture::LoadFromStream(ui::TStream& stream)
{
    TakeAndDecode(AllOf(stream));
    Changed();
}

void TDecodedPicture::ReadData(ui::TStream& stream)
{
    try {
        TakeAndDecode(AllOf(stream));
    } catch (const ui::Exception&) {
        // One bad image must not stop a window from being made: it stays empty.
        Clear();
    }
}

void TDecodedPicture::LoadFromFile(const std::string& fileName)
{
    try {
        ui::TMemoryStream file;
        file.LoadFromFile(fileName, ui::kMaxImageFileBytes);
        TakeAndDecode(file.Bytes());
    } catch (const ui::Exception&) {
        // A file that raises while being read or decoded ends here, and the early return skips
        // Changed.
        Clear();
        return;
    }
    Changed();
}

void TDecodedPicture::SaveToStream(ui::TStream& stream)
{
    stream.WriteBuffer(Bytes().data(), static_cast<int64_t>(Bytes().size()));
}

void TDecodedPicture::Clear()
{
    stream_.Clear();
    Drop();
}

void TDecodedPicture::Drop()
{
    empty_ = true;
    decoded_ = ui::TGPImage();
}

void TDecodedPicture::DrawStretched(ui::TCanvas& canvas, const ui::TRect& rect)
{
    if (empty_ || !Decoded() || rect.IsEmpty())
        return;
    ui::TGraphics graphics(canvas);
    graphics.DrawImage(decoded_, float(rect.Left), float(rect.Top), float(rect.Width()), float(rect.Height()));
}

void TDecodedPicture::DrawAt(ui::TCanvas& canvas, int x, int y)
{
    // The size is the decoded picture's own, so nothing is scaled. Without a decoded picture
    // DrawStretched returns early.
    DrawStretched(canvas, ui::Bounds(x, y, decoded_.Width(), decoded_.Height()));
}

void TSkImage::Assign(ui::TPersistent* source)
{
    Drop();
    if (!source) {
        Clear();
        Changed();
        return;
    }
    if (auto* image = dynamic_cast<TSkImage*>(source)) {
        // An empty source clears this picture without calling Changed, so a caller that needs a
        // repaint asks for it itself, as TCustomSkPanel::SetBackground does.
        if (image->Empty()) {
            Clear();
            return;
        }
        TakeAndDecode(image->Bytes());
        Changed();
        return;
    }
    // A TPicture is only a holder, so the graphic inside it is used. If there is none, the base
    // class decides what to do with the source.
    ui::TGraphic* graphic = dynamic_cast<ui::TGraphic*>(source);
    if (auto* picture = dynamic_cast<ui::TPicture*>(source))
        graphic = picture->Graphic();
    if (!graphic) {
        ui::TGraphic::Assign(source);
        return;
    }
    ui::TMemoryStream fileForm;
    graphic->SaveToStream(fileForm);
    try {
        TakeAndDecode(fileForm.Bytes());
    } catch (const ui::Exception&) {
        // A graphic that does not decode leaves the picture empty.
    }
    Changed();
}

void TSkImage::Draw(ui::TCanvas& canvas, const ui::TRect& rect)
{
    DrawStretched(canvas, rect);
}
