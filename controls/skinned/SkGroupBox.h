#pragma once
// The styled group box: a container whose caption block (an optional check box, an optional
// image-list image and the caption) sits at one of six places on its top or bottom edge, framed by
// nothing, one or two rectangles, filled with Color or showing its parent (Transparent). The
// caption's check box can enable or disable the box's children, or check their check boxes.
#include "platform/ui/SetLook.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ImageList.h"

#include <string>

namespace SkGroupBox {
enum TBorderStyle { bsNone, bsSingle, bsDouble };
enum TCaptionPosition { cpTopLeft, cpTopRight, cpTopCenter, cpBottomLeft, cpBottomRight, cpBottomCenter };
enum TCheckBoxPos { cpLeft, cpRight };
enum TCheckBoxAction { caNone, caDisable, caCheckAll };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
} // namespace SkGroupBox

class TSkCustomGroupBox;

// The caption's check box; its changes repaint the box.
class TGroupBoxCheck : public ui::TPersistent {
public:
    explicit TGroupBoxCheck(TSkCustomGroupBox* owner) : owner_(owner) {}

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    SkGroupBox::TCheckBoxState State() const { return state_; }
    // A change redraws the check box, applies it to the children and calls OnCheckBoxClick.
    void SetState(SkGroupBox::TCheckBoxState state);
    bool Checked() const { return state_ == SkGroupBox::cbChecked; }
    void SetChecked(bool checked);
    bool Themed() const { return themed_; }
    void SetThemed(bool themed) { Set(themed_, themed); }
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { Set(allowGrayed_, allow); }
    SkGroupBox::TCheckBoxAction Action() const { return action_; }
    void SetAction(SkGroupBox::TCheckBoxAction action) { action_ = action; }
    SkGroupBox::TCheckBoxPos Position() const { return position_; }
    void SetPosition(SkGroupBox::TCheckBoxPos position) { Set(position_, position); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Set(visible_, visible); }
    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }

    // From another TGroupBoxCheck.
    void Assign(ui::TPersistent* source) override;

    ui::TNotifyEvent OnChange;

private:
    friend class TSkCustomGroupBox;
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        if (OnChange)
            OnChange(this);
    }

    std::string hint_;
    SkGroupBox::TCheckBoxState state_ = SkGroupBox::cbUnchecked;
    bool themed_ = true;
    bool allowGrayed_ = false;
    SkGroupBox::TCheckBoxAction action_ = SkGroupBox::caDisable;
    SkGroupBox::TCheckBoxPos position_ = SkGroupBox::cpLeft;
    bool visible_ = false;
    bool hot_ = false;
    bool pressed_ = false;
    TSkCustomGroupBox* owner_;
};

class TSkCustomGroupBox : public ui::TCustomGroupBox {
public:
    explicit TSkCustomGroupBox(ui::TComponent* owner = nullptr);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor color) { ui::SetLook(*this, borderColor_, color); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { ui::SetLook(*this, imageIndex_, index); }
    ui::TCustomImageList* Images() const { return images_; }
    // None also resets ImageIndex to -1.
    void SetImages(ui::TCustomImageList* images);
    SkGroupBox::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(SkGroupBox::TBorderStyle style) { ui::SetLook(*this, borderStyle_, style); }
    SkGroupBox::TCaptionPosition CaptionPosition() const { return captionPosition_; }
    void SetCaptionPosition(SkGroupBox::TCaptionPosition position) { ui::SetLook(*this, captionPosition_, position); }
    bool RoundEdges() const { return roundEdges_; }
    void SetRoundEdges(bool round) { ui::SetLook(*this, roundEdges_, round); }
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on) { ui::SetLook(*this, ctl3D_, on); }
    TGroupBoxCheck& CheckBox() { return checkBox_; }
    void SetCheckBox(TGroupBoxCheck* check) { checkBox_.Assign(check); }
    std::string Version() const { return "1.1.0.0"; }

    // The caption block, the check box's square in it and the place of the image and text.
    struct TCaptionLayout {
        ui::TRect Block;
        ui::TRect Square;
        ui::TRect Caption;
        bool HasText = false;
        bool HasImage = false;
    };
    TCaptionLayout CaptionLayout();
    int BorderWidth() const;
    int CaptionHeight();
    void AdjustClientRect(ui::TRect& rect) override;

    void Loaded() override;

    ui::TNotifyEvent OnCheckBoxClick;

protected:
    void Paint() override;
    bool FillsBackground() const override { return false; }
    void Notification(ui::TComponent* component, ui::TOperation operation) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseLeave() override;
    void DrawCheckBox(ui::TCanvas& canvas, const ui::TRect& square);
    // Enables the children or checks their check boxes by the check box's state.
    void ApplyCheckBox();

private:
    friend class TGroupBoxCheck;
    bool InSquare(int x, int y);
    void SetCheckLook(bool hot, bool pressed);
    void CheckStateChanged();

    bool transparent_ = true;
    ui::TColor borderColor_ = ui::clSilver;
    int imageIndex_ = -1;
    ui::TCustomImageList* images_ = nullptr;
    SkGroupBox::TBorderStyle borderStyle_ = SkGroupBox::bsSingle;
    SkGroupBox::TCaptionPosition captionPosition_ = SkGroupBox::cpTopLeft;
    bool roundEdges_ = false;
    bool ctl3D_ = false;
    bool capturing_ = false;
    TGroupBoxCheck checkBox_{this};
};

class TSkGroupBox : public TSkCustomGroupBox {
public:
    using TSkCustomGroupBox::TSkCustomGroupBox;
};
