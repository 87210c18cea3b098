#pragma once
// TFrButtonBitmaps: the faces of a bitmap button, one per state, drawn without TransparentColor.
// Assigning a face raises OnChange, which the button answers by taking the new size and repainting.
#include "platform/ui/Bitmap.h"

#include <functional>

class TFrButtonBitmaps {
public:
    TFrButtonBitmaps() = default;
    TFrButtonBitmaps(const TFrButtonBitmaps&) = delete;
    TFrButtonBitmaps& operator=(const TFrButtonBitmaps&) = delete;

    ui::TBitmap& Up() { return up_; }
    ui::TBitmap& Down() { return down_; }
    ui::TBitmap& Disabled() { return disabled_; }
    // Each copies the picture into the button's own (a face may be assigned from another face).
    void SetUp(ui::TBitmap& bitmap);
    void SetDown(ui::TBitmap& bitmap);
    void SetDisabled(ui::TBitmap& bitmap);

    ui::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(ui::TColor color);

    std::function<void()> OnChange;

private:
    void Assign(ui::TBitmap& face, ui::TBitmap& bitmap);
    ui::TBitmap up_;
    ui::TBitmap down_;
    ui::TBitmap disabled_;
    ui::TColor transparentColor_ = ui::clOlive;
};
