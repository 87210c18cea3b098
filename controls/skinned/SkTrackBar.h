#pragma once
// TSkTrackBar: the gain fader. OnChange fires, with the fader as Sender, on every change of
// Position, whether the user drags the thumb, clicks beside it or turns the wheel, or code sets
// Position. Position is kept within Min .. Max; a vertical fader has Max at the top.
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Panel.h"

enum TTrackBarOrientation { trHorizontal, trVertical };

// Windowed and self-drawn; it sits on the platform's plain panel surface.
class TSkTrackBar : public ui::TCustomPanel, public ui::IFader {
public:
    explicit TSkTrackBar(ui::TComponent* owner = nullptr);

    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const override { return position_; }
    // A value equal to Position changes nothing; otherwise clamped, stored and OnChange fired
    // (so assigning an out-of-range value at the limit fires again).
    void SetPosition(int position) override;
    int PageSize() const { return pageSize_; }
    void SetPageSize(int size) { pageSize_ = size; }
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation);
    // Length of the thumb along the track, in pixels.
    int ThumbLength() const { return thumbLength_; }
    void SetThumbLength(int length);
    ui::TRect ThumbRect() const;

    ui::TNotifyEvent OnChange;

protected:
    void Paint() override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseMove(ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    bool MouseWheel(ui::TShiftState shift, int delta, ui::TPoint mousePos) override;
    virtual void Change();

private:
    int TrackExtent() const;
    int ValueAt(int x, int y) const;
    int ThumbOffset() const;
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int pageSize_ = 1;
    TTrackBarOrientation orientation_ = trHorizontal;
    int thumbLength_ = 12;
    bool dragging_ = false;
};
