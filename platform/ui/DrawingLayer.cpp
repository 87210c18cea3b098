#include "platform/ui/DrawingLayer.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"

#include <QImage>

namespace ui {

namespace {

// Each 8-bit channel of x times a / 255, rounded, as the painter's blending works it out.
uint32_t ByteMul(uint32_t x, uint32_t a)
{
    uint32_t t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

} // namespace

void TDrawingLayer::Record(int w, int h, const std::function<void(TCanvas&)>& draw)
{
    pixels_.clear();
    if (w <= 0 || h <= 0)
        return;
    QImage surface(w, h, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    {
        TCanvas canvas(&surface);
        draw(canvas);
    }
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(surface.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (line[x] != 0)
                pixels_.push_back({x, y, line[x]});
    }
}

void TDrawingLayer::LayOn(TBitmap& bitmap) const
{
    if (pixels_.empty())
        return;
    QImage& image = bitmap.Image();  // 32-bit pixels, as every bitmap holds them
    const int w = image.width(), h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Pixel& p : pixels_) {
        if (p.X >= w || p.Y >= h)
            continue;
        uint32_t& to = reinterpret_cast<uint32_t*>(bits + p.Y * stride)[p.X];
        // The painter's blend of an opaque colour at partial coverage: the covered share of the
        // colour plus the uncovered share of what is there.
        to = p.Value + ByteMul(to, 255 - (p.Value >> 24));
    }
}

} // namespace ui
