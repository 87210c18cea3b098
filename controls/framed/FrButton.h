#pragma once
// TFrButton: the framed push button. A classic look (raised border, a frame while it is the
// button Enter clicks) or a hot-track look (cut-corner frames over the parent, a gradient face and
// a ring under the mouse). It may be the form's default button (Enter) or its cancel button
// (Escape), gives the form its ModalResult when clicked, and with a GroupIndex stays down until
// another button of its group goes down (or, with AllowAllUp, until clicked again).
#include "controls/framed/FrCustomButton.h"
#include "platform/ui/Bitmap.h"

#include <memory>

class TFrButton : public TFrCustomButton {
public:
    explicit TFrButton(ui::TComponent* owner = nullptr);
    ~TFrButton() override;

    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment value) { Set(alignment_, value); }
    // Enter clicks the default button unless another button has the focus.
    bool Default() const { return default_; }
    void SetDefault(bool value);
    // Escape clicks a cancel button.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    // Always False without a GroupIndex.
    bool Down() const { return down_; }
    void SetDown(bool value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value);
    ui::TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(ui::TColor value) { Set(frameColor_, value); }
    bool ShowDownPattern() const { return showDownPattern_; }
    void SetShowDownPattern(bool value) { Set(showDownPattern_, value); }
    bool ShowFocusRect() const { return showFocusRect_; }
    void SetShowFocusRect(bool value) { Set(showFocusRect_, value); }
    // Also makes the button Transparent: the hot-track look leaves its corners to the parent.
    void SetHotTrack(bool value) override;
    // Shows the default look: focused, or the default button while no other button has the focus.
    bool Active() const { return active_; }

    // The form's ModalResult := ModalResult, then OnClick.
    void Click() override;

protected:
    virtual ui::TRect CaptionRect() const;
    virtual void PaintCaption(ui::TCanvas& canvas);
    // The 8 x 8 pattern of a grouped button staying down, from Color.
    virtual void CreateDownPattern();

    void Paint() override;
    void BackgroundPainter(ui::TCanvas& canvas) override;
    void StateChanged() override { Invalidate(); }
    void ButtonClick() override;
    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    void KeyUp(uint16_t& key, ui::TShiftState shift) override;
    void DoExit() override;
    bool DialogKey(uint16_t key, ui::TShiftState shift) override;
    void FocusChanged(ui::TWinControl* focused) override;

private:
    bool Held() const { return Pressed(); }
    void NotifyGroup();
    void GroupButtonDown(int groupIndex, const TFrButton& sender);
    ui::TRect PaintHotTrackLook(ui::TCanvas& canvas);
    ui::TRect PaintClassicLook(ui::TCanvas& canvas);

    ui::TAlignment alignment_ = ui::taCenter;
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    ui::TColor frameColor_ = ui::cl3DDkShadow;
    bool showDownPattern_ = true;
    bool showFocusRect_ = true;
    bool active_ = false;
    bool spacePressed_ = false;
    bool inClick_ = false;
    std::unique_ptr<ui::TBitmap> downPattern_;
    ui::TColor downPatternColor_ = ui::clNone;
};
