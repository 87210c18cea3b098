#pragma once
// Image files made in the tests: any format Qt writes, PNG headers that claim a size, and GIF files
// built byte by byte (Qt writes no GIF), with frames at offsets and with or without graphic
// control extensions.
#include <QImage>

#include <cstdint>
#include <vector>

namespace testimages {

using Bytes = std::vector<uint8_t>;

Bytes Encode(const QImage& image, const char* format);

// A 1 × 1 PNG whose header (with a correct checksum) claims w × h.
Bytes PngClaiming(uint32_t w, uint32_t h);

// A BMP of fileBytes bytes (at least its 54 bytes of headers, zeros after them) whose headers
// claim w × h pixels of bpp bits.
Bytes BmpClaiming(int32_t w, int32_t h, uint16_t bpp, size_t fileBytes);

struct GifFrame {
    uint16_t Left = 0, Top = 0, Width = 1, Height = 1;
    uint8_t Colour = 0;         // every pixel of the frame: an index into the 4-colour palette
    bool Control = true;        // a graphic control extension before the descriptor
    Bytes TrailingData;         // bytes after the end code, inside the image data
};

// A GIF89a of the given logical screen with a 4-colour global palette (0xRRGGBB each).
Bytes MakeGif(uint16_t screenW, uint16_t screenH, const uint32_t (&palette)[4], const std::vector<GifFrame>& frames);

} // namespace testimages
