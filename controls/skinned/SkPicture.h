#pragma once
// TSkPicture: the skinned controls' picture. It keeps an image file's bytes exactly as loaded (its
// form data is the file itself) with what they decode to, decoded once when they are taken, so
// that a paint never decodes. A BMP draws with its bottom-left colour transparent, other formats
// with their alpha, both stretched into the rectangle.
//
// Bytes that do not decode make an empty picture (no bytes kept, size 0); loading a file never
// raises, painting never raises. Width and Height follow the image and cannot be set.
#include "platform/ui/Bitmap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageDecoder.h"

#include <memory>
#include <string>

// The image formats by the numbers the skinned controls use.
enum TSkImageFormat { ifUndefined = 0, ifMemoryBMP = 1, ifBMP = 2, ifEMF = 3, ifWMF = 4, ifJPEG = 5, ifPNG = 6,
                      ifGIF = 7, ifTIFF = 8, ifEXIF = 9, ifIcon = 10 };

// The format of the decoder's format name ("png", "bmp" ...).
TSkImageFormat ImageFormatOf(const std::string& formatName);

// The platform offers everything the test of the system version stood for.
constexpr bool IsVista()
{
    return true;
}

class TSkPicture : public ui::TGraphic {
public:
    TSkPicture() = default;

    // From a TSkPicture (its bytes), a TBitmap (its BMP file) or a TPicture (its graphic's file);
    // nullptr clears the picture (OnChange, then OnClear); any other class leaves it empty.
    void Assign(ui::TPersistent* source) override;
    void Draw(ui::TCanvas& canvas, const ui::TRect& rect) override;
    // The file's bytes (bounded by the decoder's file limit); a file that cannot be read or is no
    // image leaves the picture empty without OnChange; otherwise OnClear, then OnChange.
    void LoadFromFile(const std::string& fileName) override;
    // The whole of stream from its start, measured, then OnChange. An image beyond the decoder's
    // bounds raises "Could not allocate memory for image" and leaves the picture as it was.
    void LoadFromStream(ui::TStream& stream) override;
    void SaveToStream(ui::TStream& stream) override;
    // Form data: the bytes, decoded; no OnChange.
    void ReadData(ui::TStream& stream) override;
    void WriteData(ui::TStream& stream) override { SaveToStream(stream); }

    const ui::TBytes& Bytes() const { return stream_.Bytes(); }

    ui::TNotifyEvent OnClear;

protected:
    bool GetEmpty() const override { return empty_; }
    int GetWidth() const override;
    int GetHeight() const override;
    void SetGraphicWidth(int) override {}
    void SetGraphicHeight(int) override {}

private:
    // Decodes the bytes; only when that succeeds do they and their picture replace what the
    // picture held. Otherwise nothing changes and the status says why.
    ui::TDecodeStatus Take(ui::TBytes bytes);
    void Clear();

    ui::TMemoryStream stream_;
    bool empty_ = true;
    // What the bytes decode to: a BMP as a bitmap whose bottom-left colour is transparent, any
    // other format as an image with its alpha.
    std::unique_ptr<ui::TBitmap> bitmap_;
    ui::TGPImage image_;
};
