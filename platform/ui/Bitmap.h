#pragma once
// An off-screen picture of 32-bit pixels with its own canvas (the image control's surface, the
// working bitmaps of the control libraries).
#include <memory>

#include "platform/ui/Canvas.h"

namespace ui {

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    void SetWidth(int w);
    void SetHeight(int h);
    // A new size keeps the pixels that fit; new pixels are white. Negative sizes count as 0.
    void SetSize(int w, int h);
    bool Empty() const { return Width() == 0 || Height() == 0; }

    TCanvas& Canvas() { return *canvas_; }

    // Drawn by the canvas's Draw and StretchDraw with TransparentColor left out.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t) { transparent_ = t; }
    TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(TColor c) { transparentColor_ = c; }

    void Assign(TBitmap& other);
    // The pixels, with the canvas's painting ended so they are complete (platform code only).
    QImage& Image();

private:
    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    bool transparent_ = false;
    TColor transparentColor_ = clWhite;
};

} // namespace ui
