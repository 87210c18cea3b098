#pragma once
// TScrollBar: a stand-alone scroll bar. The user's arrow, track and thumb actions reach OnScroll
// with the position they lead to (the handler may change it), which then becomes Position; the
// end of each action (the mouse button or the key let go) follows as scEndScroll.
//
// Position stays within Min and Max, as code may set it; an arrow or page step may take it
// beyond Max - PageSize + 1, the furthest the thumb shows.
#include "platform/ui/Controls.h"

namespace ui {

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* owner = nullptr);

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    // OnChange when it changes.
    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    // The part of the range one view shows (the thumb's length); 0 for a thumb of its own size.
    int PageSize() const { return pageSize_; }
    void SetPageSize(int size);
    // The steps of an arrow and of a click on the track.
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int step);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int step);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    virtual void Scroll(TScrollCode code, int& position);

private:
    class ScrollWidget;
    friend class ScrollWidget;
    // The user's action on the widget; the position it leads to.
    void Act(TScrollCode code, int trackPosition);
    void EndScroll();
    void Show();

    TScrollBarKind kind_ = sbHorizontal;
    int position_ = 0, min_ = 0, max_ = 100, pageSize_ = 0;
    int smallChange_ = 1, largeChange_ = 1;
    bool scrolling_ = false;  // an action ran since the last end of a scroll
};

} // namespace ui
