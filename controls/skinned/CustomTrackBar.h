#pragma once
// TCustomTrackBar: a custom-painted fader. Position runs from Min to Max and shows as a thumb that
// slides along a groove (the slider), upward on a vertical bar and rightward on a horizontal one,
// with optional tick marks, end buttons that step the value, a value label, a drag hint, a rating
// mode (the value as a row of pictures) and skin pictures for the background, groove, filled
// groove and thumb.
//
// OnChange fires, with the bar as Sender, after every change of Position, by the user or by code.
// The Position setter compares before it clamps: assigning an out-of-range value while Position
// already sits at that limit fires OnChange again.
//
// The bar does not fill its background: the parent shows through (Transparent).
#include "controls/skinned/SkPicture.h"
#include "controls/skinned/SkStyleInterface.h"
#include "controls/skinned/TrackBarParts.h"
#include "controls/skinned/TrackHintWindow.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum TMoveOnClick { mcStep, mcMove };

// Owner drawing of one tick: change what the default drawing uses, or clear DefaultDraw to skip it.
using TDrawTickEvent =
    std::function<void(ui::TObject* Sender, ui::TCanvas& Canvas, ui::TPoint Location, int Position, TTickMark TickPos,
                       int& Length, ui::TColor& Color, ui::TColor& TextColor, std::string& Text, bool& DefaultDraw)>;
using TGetTrackHintEvent = std::function<void(ui::TObject* Sender, int Position, std::string& HintStr)>;
using TGetTrackLabelEvent = std::function<void(ui::TObject* Sender, int Position, std::string& Value)>;
using TGetTickMarkTextEvent = std::function<void(ui::TObject* Sender, int Index, std::string& Value)>;

class TCustomTrackBar : public ui::TCustomControl, public ui::IFader, public ISkStyleable {
public:
    explicit TCustomTrackBar(ui::TComponent* owner = nullptr);
    ~TCustomTrackBar() override;

    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const override { return position_; }
    void SetPosition(int v) override;
    int PageSize() const { return pageSize_; }
    void SetPageSize(int v) { pageSize_ = v; }
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation v);
    TMoveOnClick MoveOnClick() const { return moveOnClick_; }
    void SetMoveOnClick(TMoveOnClick v) { moveOnClick_ = v; }

    // The settings objects; the setters copy into the owned ones.
    TTrackBarThumb& Thumb() { return thumb_; }
    TTrackBarSlider& Slider() const;
    TTrackBarTick& TickMark() { return tickMark_; }
    TTrackBarButtons& Buttons() { return buttons_; }
    TTrackBarLabel& TrackLabel() { return trackLabel_; }
    void SetThumb(ui::TPersistent* v) { thumb_.Assign(v); }
    void SetSlider(ui::TPersistent* v) { Slider().Assign(v); }
    void SetTickMark(ui::TPersistent* v) { tickMark_.Assign(v); }
    void SetButtons(ui::TPersistent* v) { buttons_.Assign(v); }
    void SetTrackLabel(ui::TPersistent* v) { trackLabel_.Assign(v); }

    // Images drawn as ticks (referenced; forgotten when that list is destroyed).
    ui::TCustomImageList* TickImages() const { return tickImages_; }
    void SetTickImages(ui::TCustomImageList* v);

    TSkPicture& BackGround() const { return backGround_; }
    TSkPicture& BackGroundDisabled() const { return backGroundDisabled_; }
    TSkPicture& RateActive() const { return rateActive_; }
    TSkPicture& RateInActive() const { return rateInActive_; }
    void SetBackGround(ui::TPersistent* v) { backGround_.Assign(v); }
    void SetBackGroundDisabled(ui::TPersistent* v) { backGroundDisabled_.Assign(v); }
    void SetRateActive(ui::TPersistent* v) { rateActive_.Assign(v); }
    void SetRateInActive(ui::TPersistent* v) { rateInActive_.Assign(v); }
    bool BackGroundStretched() const { return backGroundStretched_; }
    void SetBackGroundStretched(bool v) { SetAndRepaint(backGroundStretched_, v); }

    // Color is the control's own (clNone here); ColorTo makes it a gradient in Direction.
    ui::TColor ColorTo() const { return colorTo_; }
    void SetColorTo(ui::TColor v) { SetAndRepaint(colorTo_, v); }
    ui::TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(ui::TColor v) { colorDisabled_ = v; }
    ui::TColor ColorDisabledTo() const { return colorDisabledTo_; }
    void SetColorDisabledTo(ui::TColor v) { colorDisabledTo_ = v; }
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor v) { SetAndRepaint(borderColor_, v); }
    ui::TColor BorderColorDisabled() const { return borderColorDisabled_; }
    void SetBorderColorDisabled(ui::TColor v) { borderColorDisabled_ = v; }
    SkTrackBar::TGradientDirection Direction() const { return direction_; }
    void SetDirection(SkTrackBar::TGradientDirection v) { SetAndRepaint(direction_, v); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { SetAndRepaint(transparent_, v); }
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool v) { showFocus_ = v; }
    bool TrackHint() const { return trackHint_; }
    void SetTrackHint(bool v) { trackHint_ = v; }
    std::string Version() const { return "1.6.2.0"; }
    void SetVersion(const std::string&) {}

    ui::TNotifyEvent OnChange;
    TDrawTickEvent OnDrawTick;
    TGetTrackHintEvent OnGetTrackHint;
    TGetTrackLabelEvent OnGetTrackLabelText;
    TGetTickMarkTextEvent OnGetTickMarkText;

    // Style presets 0 to 15 (8 and others: only what all share).
    void ApplyStylePreset(int index) override;

    // Geometry, in client coordinates (a missing rectangle is (-1, -1, -1, -1)).
    ui::TRect GetInnerRect() const;
    ui::TRect GetTrackRect() const;
    ui::TRect GetMinButtonRect() const;
    ui::TRect GetMaxButtonRect() const;
    int GetPointerOffset() const;
    ui::TRect GetSliderRect() const;
    virtual ui::TRect GetTopLeftTickRect() const;
    virtual ui::TRect GetBottomRightTickRect() const;
    virtual ui::TRect GetThumbRect() const;
    ui::TRect GetTrackLabelRect() const;

    // Rating mode: both rating pictures set; one cell per value Min + 1 .. Max.
    bool IsRatingMode() const;
    ui::TRect RatingCellRect(int value) const;  // missing when the cell does not exist
    int RatingCellAt(int x, int y) const;       // the value, or -1

    virtual void StepDown();
    virtual void StepUp();
    virtual bool CanChangeThumbPointer() const { return true; }
    virtual int GetThumbLength() const { return thumb_.Width(); }

    // The drag hint window (shown while dragging with TrackHint).
    TTrackHintWindow& HintWindow() { return *hintWindow_; }

    void Loaded() override;

protected:
    void Notification(ui::TComponent* component, ui::TOperation operation) override;
    void Paint() override;
    // The arrows step the position.
    bool UsesKey(uint16_t key) const override { return ui::IsArrowKey(key); }
    virtual void Change();
    virtual void RepeatTimerTick();
    virtual bool CanStartPageStep() const { return true; }
    virtual std::string GetTrackLabelText() const;
    virtual std::unique_ptr<TTrackBarSlider> CreateSlider() const;
    virtual bool CanStartDrag() const { return true; }
    virtual bool IsValidPosition(int v) const { return v >= min_ && v <= max_; }
    virtual int MinPosition() const { return min_; }
    virtual int MaxPosition() const { return max_; }
    virtual bool HasTrackLabelEvent() const { return bool(OnGetTrackLabelText); }
    virtual void PageStepToClick();
    virtual void DrawSlider();
    virtual void DrawThumb();
    virtual void InvalidateTrackLabel();

    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseCancel(ui::TMouseButton button) override;
    void MouseLeave() override;
    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    bool MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos) override;
    void DoEnter() override;
    void DoExit() override;

    // Painting (the second file of the class).
    void DrawBackground();
    void DrawTrackBar(const ui::TRect& r, int position, bool down, bool hot);
    void DrawTicks();
    void DrawTrackLabel();
    void DrawButtons();
    void DrawMinButton();
    void DrawMaxButton();
    void DrawRatingCell(int value);
    void DrawRatingCells();
    void DrawFocusLines();

private:
    template <class T>
    void SetAndRepaint(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Invalidate();
    }
    bool Vertical() const { return orientation_ == trVertical; }
    // A geometry routine's rectangle is (-1, -1, -1, -1) when the part does not exist.
    static bool Exists(const ui::TRect& r) { return r != ui::TRect{-1, -1, -1, -1}; }
    static bool Contains(const ui::TRect& r, int x, int y)
    {
        return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    }
    int64_t Range() const { return int64_t(max_) - min_; }
    int TrackLength() const;  // track extent - thumb width
    int ValueAtPoint(int x, int y) const;
    int DragValue(int x, int y) const;
    void ShowDragHint(int value, int x, int y);
    void StartRepeatTimer();
    void StopRepeat();
    void HideDragHint();
    void InvalidateThumb();
    void MeasureTickText();
    void PartChanged();
    ui::TRect LabelRect(bool forDrawing) const;
    void DrawButton(const ui::TRect& r, bool isMax, bool down, bool hot);
    void DrawPicture(TSkPicture& picture, int x, int y, const ui::TRect& clip);
    void DrawThumbShape(const ui::TRect& r, const TFaceColors& colours);
    int PointerSide() const;
    void CreateTrianglePath(ui::TGPPath& path, const ui::TRect& r, TThumbShape shape) const;
    void DrawTick(int value, int offset, TTickMark side, const ui::TRect& r, ui::TColor colour);

    TTrackBarThumb thumb_;
    mutable std::unique_ptr<TTrackBarSlider> slider_;
    TTrackBarTick tickMark_;
    TTrackBarButtons buttons_;
    TTrackBarLabel trackLabel_;
    int max_ = 10;
    int min_ = 0;
    TTrackBarOrientation orientation_ = trHorizontal;
    int pageSize_ = 1;
    int position_ = 0;
    bool dragging_ = false;
    ui::TColor colorDisabled_ = ui::clNone, colorTo_ = ui::clNone, borderColorDisabled_ = ui::clNone;
    ui::TColor borderColor_ = ui::clNone, colorDisabledTo_ = ui::clNone;
    mutable TSkPicture backGround_;
    SkTrackBar::TGradientDirection direction_ = SkTrackBar::gdHorizontal;
    bool transparent_ = true;
    static constexpr int InnerMargin = 2;
    static constexpr int TickTextGap = 2;
    static constexpr int BorderWidth = 1;
    bool thumbHot_ = false, thumbDown_ = false;
    ui::TCustomImageList* tickImages_ = nullptr;
    mutable TSkPicture rateInActive_, rateActive_, backGroundDisabled_;
    bool minHot_ = false, minDown_ = false, maxHot_ = false, maxDown_ = false, pageRepeat_ = false;
    ui::TPoint clickPoint_;
    int tickTextHeight_ = 0;
    ui::TTimer* repeatTimer_ = nullptr;
    bool trackHint_ = false;
    bool backGroundStretched_ = false;
    int lastHinted_ = -1;
    std::unique_ptr<TTrackHintWindow> hintWindow_;
    bool hintShown_ = false;
    bool showFocus_ = false;
    TMoveOnClick moveOnClick_ = mcStep;
    // A drag moves the value by the pointer's travel since the press (at clickPoint_).
    int dragStartPosition_ = 0;
    // The direction of the page steps of one press (+1 up, -1 down, 0 none yet): they never turn.
    int pageDirection_ = 0;
};
