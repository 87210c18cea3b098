#pragma once
// An off-screen picture of 32-bit pixels with its own canvas (the image control's surface, the
// working bitmaps of the control libraries). Its file form is a BMP file.
#include <memory>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ui {

class TGPImage;

// tmAuto: the transparent colour is the bottom-left pixel's; tmFixed: the colour set.
enum TTransparentMode { tmAuto, tmFixed };

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;

    // A new size keeps the pixels that fit; new pixels are white. Negative sizes count as 0.
    void SetSize(int w, int h);

    TCanvas& Canvas() { return *canvas_; }

    // Drawn by the canvas's Draw and StretchDraw with TransparentColor left out.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t) { transparent_ = t; }
    TColor TransparentColor() const;
    // Also makes the mode tmFixed.
    void SetTransparentColor(TColor c);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode m) { transparentMode_ = m; }

    void Assign(TBitmap& other);
    void Assign(TPersistent* source) override;

    // Stretched into rect, transparent as set.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    // Reads a BMP file at the stream's position (to its end); anything else raises EInvalidGraphic
    // "Bitmap image is not valid", a picture beyond the decoder's limits "Bitmap image is too
    // large", and leaves the bitmap as it was.
    void LoadFromStream(TStream& stream) override;
    // The pixels of a decoded picture, its alpha dropped.
    void LoadFromImage(const TGPImage& image);
    // Writes the BMP file.
    void SaveToStream(TStream& stream) override;
    // A monochrome bitmap of the same size: white where this one has key, black elsewhere.
    std::unique_ptr<TBitmap> Mask(TColor key);
    // The pixels, with the canvas's painting ended so they are complete (platform code only).
    QImage& Image();

protected:
    bool GetEmpty() const override { return Width() == 0 || Height() == 0; }
    int GetWidth() const override;
    int GetHeight() const override;
    void SetGraphicWidth(int w) override { SetSize(w, Height()); }
    void SetGraphicHeight(int h) override { SetSize(Width(), h); }

private:
    void TakeImage(const QImage& image);

    std::unique_ptr<QImage> image_;
    std::unique_ptr<TCanvas> canvas_;
    bool transparent_ = false;
    TColor transparentColor_ = clWhite;
    TTransparentMode transparentMode_ = tmFixed;
};

} // namespace ui
