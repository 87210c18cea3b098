#pragma once
// Decoding of image files held as raw bytes (PNG, BMP, JPEG, GIF, ICO; TIFF where the platform has
// a reader) into 32-bit ARGB pixels. The format is recognised from the content, the size read from
// the header alone, and every decode is bounded so that no file, however it lies, can make one
// decode cost more than the limits below.
#include "platform/ui/Graphics.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class QImage;

namespace ui {

// One set of limits for every picture, loaded or saved. Files read for decoding are refused
// beyond this size.
constexpr int64_t kMaxImageFileBytes = 32 << 20;
// Images whose header claims more pixels than this are refused before any pixel is decoded
// (2048 × 2048, 16 MiB of 32-bit pixels): one decode stays well under a second, far above any
// picture a control shows.
constexpr int64_t kMaxImagePixels = int64_t(4) << 20;

// The size of a picture's BMP file form: the headers, then rows of 3 bytes a pixel padded to
// whole words, so never more than 4 bytes a pixel.
constexpr int64_t BmpFileBytes(int64_t width, int64_t height)
{
    return 54 + height * ((width * 3 + 3) / 4 * 4);
}
// Whatever is accepted can be saved and read again: even its largest file form fits the limit.
static_assert(BmpFileBytes(1, kMaxImagePixels) <= kMaxImageFileBytes);

// A decoded picture: straight (not premultiplied) ARGB pixels.
class TGPImage {
public:
    TGPImage();
    ~TGPImage();
    TGPImage(TGPImage&&) noexcept;
    TGPImage& operator=(TGPImage&&) noexcept;

    bool IsNull() const;
    int Width() const;
    int Height() const;
    TArgb Pixel(int x, int y) const;  // 0 outside the picture

    const QImage& Image() const;  // platform code only
    void SetImage(const QImage& image);

private:
    std::unique_ptr<QImage> image_;
};

enum TDecodeStatus { dsOk, dsUnknownFormat, dsTooLarge, dsInvalid };

// The format's name ("png", "bmp", "jpeg", "gif", "ico", "tiff"), or "" when the bytes are none of
// them.
std::string ImageFormatName(const uint8_t* data, size_t size);
// The size from the header, without decoding: dsOk, or why not.
TDecodeStatus ImageHeaderSize(const uint8_t* data, size_t size, int& width, int& height);
// The first image of the file; image is left null unless dsOk.
TDecodeStatus DecodeImage(const uint8_t* data, size_t size, TGPImage& image);
// The number of decodes made so far in this process (a paint must make none).
uint64_t ImageDecodeCount();

} // namespace ui
