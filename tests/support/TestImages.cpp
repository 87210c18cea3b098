/*
 * Builds image files in memory for decoders to read. Qt encodes real pictures; the PNG and BMP
 * makers then state sizes in the headers that the pixel data need not match, and the GIF maker
 * writes each block by hand. Multi-byte numbers are little-endian in BMP and GIF, through Word,
 * but big-endian in PNG.
 */
#include "tests/support/TestImages.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>

namespace testimages {

namespace {

uint32_t Crc32(const uint8_t* data, size_t n)
{
    // PNG's checksum starts from all ones and ends complemented; without either step a decoder
    // would reject the patched header.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

void Word(Bytes& out, uint16_t v)
{
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t(v >> 8));
}

// LZW data with a code size of 2 that never grows: a clear code before every pixel.
Bytes UncompressedLzw(int pixels, uint8_t colour)
{
    Bytes out;
    uint32_t bits = 0;
    int count = 0;
    auto put = [&](uint32_t code) {
        bits |= code << count;
        // Codes stay 3 bits wide because each clear empties the table before it can grow. A colour
        // must be 0 to 3, as 4 and 5 are the control codes.
        count += 3;
        while (count >= 8) {
            out.push_back(uint8_t(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        put(4);  // clear
        put(colour);
    }
    // One pixel of colour 1 gives codes 4, 1, 5, packed low bits first into 0x4C, 0x01; the ninth
    // bit needs the flush below.
    put(5);  // end of information
    if (count > 0)
        out.push_back(uint8_t(bits & 0xFF));
    return out;
}

} // namespace

Bytes Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(bytes.begin(), bytes.end());
}

Bytes PngClaiming(uint32_t w, uint32_t h)
{
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(0);
    Bytes png = Encode(one, "png");
    // Signature (8), IHDR length (4) and type (4), then width and height.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = uint8_t(w >> (24 - 8 * i));
        png[20 + i] = uint8_t(h >> (24 - 8 * i));
    }
    // The checksum covers the chunk type and its 13 data bytes, from offset 12 to 28, and is
    // stored right after them at 29.
    const uint32_t crc = Crc32(png.data() + 12, 4 + 13);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

Bytes BmpClaiming(int32_t w, int32_t h, uint16_t bpp, size_t fileBytes)
{
    Bytes bmp = {'B', 'M'};
    auto dword = [&](uint32_t v) {
        Word(bmp, uint16_t(v & 0xFFFF));
        Word(bmp, uint16_t(v >> 16));
    };
    dword(uint32_t(fileBytes));
    dword(0);
    dword(54);  // where the pixels start
    dword(40);  // the info header's size
    dword(uint32_t(w));
    // A negative height keeps its two's complement bits, which BMP reads as rows stored top-down.
    dword(uint32_t(h));
    Word(bmp, 1);  // planes
    Word(bmp, bpp);
    // Only 30 bytes are written so far; the zeros added here also fill the rest of the info
    // header.
    bmp.resize(std::max<size_t>(fileBytes, bmp.size()), 0);
    return bmp;
}

Bytes MakeGif(uint16_t screenW, uint16_t screenH, const uint32_t (&palette)[4], const std::vector<GifFrame>& frames)
{
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    Word(out, screenW);
    Word(out, screenH);
    out.insert(out.end(), {0x81, 3, 0});  // a global table of 4 colours, the background the last
    for (uint32_t c : palette)
        out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    for (const GifFrame& f : frames) {
        if (f.Control)
            out.insert(out.end(), {0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00});
        out.push_back(0x2C);
        Word(out, f.Left);
        Word(out, f.Top);
        Word(out, f.Width);
        Word(out, f.Height);
        out.push_back(0);
        out.push_back(2);  // LZW minimum code size
        Bytes data = UncompressedLzw(f.Width * f.Height, f.Colour);
        data.insert(data.end(), f.TrailingData.begin(), f.TrailingData.end());
        // A length byte holds at most 255, so 300 bytes go out as blocks of 255 and 45; the zero
        // length after the loop ends the image data.
        for (size_t at = 0; at < data.size(); at += 255) {
            const size_t n = std::min<size_t>(255, data.size() - at);
            out.push_back(uint8_t(n));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

} // namespace testimages
