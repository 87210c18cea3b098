#pragma once
// TImage: shows a picture (a bitmap). Drawing on Canvas() draws on the picture's bitmap, which is
// made the size of the control when it is empty; the image repaints itself after every use of
// Canvas() or Picture().
#include "platform/ui/Bitmap.h"
#include "platform/ui/Controls.h"

namespace ui {

// A picture holding one bitmap, its graphic.
class TPicture : public TPersistent {
public:
    TBitmap& Bitmap() { return bitmap_; }
    TGraphic* Graphic() { return &bitmap_; }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    void Assign(TPicture& other) { bitmap_.Assign(other.bitmap_); }
    // From a picture or a bitmap.
    void Assign(TPersistent* source) override;

private:
    TBitmap bitmap_;
};

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner = nullptr);

    TPicture& Picture();
    // The picture's canvas (not the control's).
    TCanvas& Canvas();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void Paint() override;

private:
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

} // namespace ui
