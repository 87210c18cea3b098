#pragma once
// TFrButtonBitmaps: the faces of a bitmap button, one per state, drawn without TransparentColor.
// A change of any face (a new picture or size) or of TransparentColor raises OnChange, which the
// button answers by taking the Up face's size and repainting. A face counts when it is not empty.
#include "platform/ui/Bitmap.h"

#include <functional>

class TFrButtonBitmaps {
public:
    TFrButtonBitmaps();
    TFrButtonBitmaps(const TFrButtonBitmaps&) = delete;
    TFrButtonBitmaps& operator=(const TFrButtonBitmaps&) = delete;

    ui::TBitmap& Up() { return up_; }
    ui::TBitmap& UpAndFocused() { return upAndFocused_; }
    ui::TBitmap& Disabled() { return disabled_; }
    ui::TBitmap& Down() { return down_; }
    ui::TBitmap& StayDown() { return stayDown_; }
    ui::TBitmap& Hot() { return hot_; }
    // Each copies the picture into the button's own (a face may be assigned from another face).
    void SetUp(ui::TBitmap& bitmap) { Assign(up_, bitmap); }
    void SetUpAndFocused(ui::TBitmap& bitmap) { Assign(upAndFocused_, bitmap); }
    void SetDisabled(ui::TBitmap& bitmap) { Assign(disabled_, bitmap); }
    void SetDown(ui::TBitmap& bitmap) { Assign(down_, bitmap); }
    void SetStayDown(ui::TBitmap& bitmap) { Assign(stayDown_, bitmap); }
    void SetHot(ui::TBitmap& bitmap) { Assign(hot_, bitmap); }

    ui::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(ui::TColor color);

    std::function<void()> OnChange;

private:
    void Assign(ui::TBitmap& face, ui::TBitmap& bitmap);
    void Changed();
    ui::TBitmap up_;
    ui::TBitmap upAndFocused_;
    ui::TBitmap disabled_;
    ui::TBitmap down_;
    ui::TBitmap stayDown_;
    ui::TBitmap hot_;
    ui::TColor transparentColor_ = ui::clOlive;
};
