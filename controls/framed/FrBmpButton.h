#pragma once
// TFrBmpButton: a push button whose face is the bitmap of its state, with TransparentColor showing
// what lies beneath, and an optional caption over it. Like a speed button it may belong to a group
// of buttons of which at most one stays down. A click fires OnMouseDown at the press, then
// OnMouseUp and OnClick at the release over the button. Tag and Hint are data of the windows (the
// equaliser bypass button keeps its state "1" or "0" in Hint and changes its face by assigning
// Bitmaps().Up()). By default the button takes the size of its Up bitmap.
#include "controls/framed/FrButtonBitmaps.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Panel.h"

#include <memory>

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
enum TButtonBorder { bbNone, bbSingle, bbButton };
// bszNeither: the bitmap is a glyph beside the caption; the others fill the face with it.
enum TBtnSize { bszNeither, bszButtonToBitmap, bszStretchToButton, bszTileToButton };

// Windowed and self-drawn; it sits on the platform's plain panel surface.
class TFrBmpButton : public ui::TCustomPanel, public ui::IFaceButton {
public:
    // 0 up, 1 disabled, 2 down while pressed, 3 staying down in a group.
    enum TState { stUp, stDisabled, stDown, stExclusive };
    // Held in the class: the skinned buttons have a layout type of the same name with more values.
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

    explicit TFrBmpButton(ui::TComponent* owner = nullptr);
    ~TFrBmpButton() override;

    TFrButtonBitmaps& Bitmaps() { return bitmaps_; }
    TState State() const { return state_; }

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);
    bool Down() const { return down_; }
    void SetDown(bool down);
    int CaptionDownOffset() const { return captionDownOffset_; }
    void SetCaptionDownOffset(int offset);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    int Margin() const { return margin_; }
    void SetMargin(int margin);  // below -1 ignored
    TButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TButtonStyle style);
    TButtonBorder ButtonBorder() const { return buttonBorder_; }
    void SetButtonBorder(TButtonBorder border);
    TBtnSize ButtonSize() const { return buttonSize_; }
    void SetButtonSize(TBtnSize size);
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool show);
    bool ShowDownPattern() const { return showDownPattern_; }
    void SetShowDownPattern(bool show);
    // Given to the parent form's ModalResult by each click.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    void Click() override;
    // With bszButtonToBitmap a size change ends at the Up face's size again.
    void SetBounds(int left, int top, int width, int height) override;
    void Loaded() override;

    // The shared 8 x 8 pattern of a button staying down; nullptr while no button has needed it.
    static ui::TBitmap* DownPattern();

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DblClick() override;
    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    void KeyUp(uint16_t& key, ui::TShiftState shift) override;
    // The accelerator of the caption clicks the button.
    bool DialogKey(uint16_t key, ui::TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void Resize();
    bool NewStyle() const { return buttonStyle_ != bsWin31; }
    void NotifyGroup();
    void GroupButtonPressed(int groupIndex, TFrBmpButton& sender);
    void TrackPointer(int x, int y);
    bool Inside(int x, int y) const;
    void FinishClick(bool inside);
    void SetStateNow(TState state);
    ui::TBitmap* ChooseBitmap(std::unique_ptr<ui::TBitmap>& embossed);
    ui::TRect PaintBorder(ui::TCanvas& canvas);
    void PaintCaption(ui::TCanvas& canvas, ui::TRect text);

    TFrButtonBitmaps bitmaps_;
    int groupIndex_ = 0;
    bool down_ = false;
    int captionDownOffset_ = 1;
    bool pressed_ = false;
    bool allowAllUp_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    int spacing_ = 4;
    int margin_ = -1;
    TButtonStyle buttonStyle_ = bsAutoDetect;
    TButtonBorder buttonBorder_ = bbNone;
    TBtnSize buttonSize_ = bszButtonToBitmap;
    bool showFocus_ = true;
    bool showDownPattern_ = true;
    int modalResult_ = 0;
    bool focused_ = false;
    TState state_ = stUp;
    bool mouseInside_ = false;
};
