#pragma once
// What the equaliser and crossover windows share around their charts: the wheel-enabled flag (set
// by the first click on an edit of either window, never cleared), the drag state each window keeps
// for its own markers, the move of a dragged marker over the chart, and the redraw step of both
// windows' apply timers.
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

namespace ui {
class TTimer;
}

struct ChartEditState {
    bool WheelEnabled = false;
};

// The one instance. Tests put a fresh one in place with ResetChartEditing().
ChartEditState& ChartEditing();
void ResetChartEditing();

// One window's marker drag. Each window keeps its own: both apply timers run while both windows
// are open, and one window's drag must never be applied to the other's parameters.
struct MarkerDrag {
    int PressedIndex = -1;  // Tag of the pressed marker, -1 none
    bool Pressed = false;   // a position drag runs
    bool QDrag = false;     // a right-button drag steps the band's Q
    ui::TPoint PressAt;     // the press, in the marker's own coordinates
    int DraggedBand = 0;    // band (equaliser) or marker (crossover) of the drag
    // Device values: dragged to, and last applied (the stored values when the marker was pressed).
    float DraggedFreq = 0, DraggedGain = 0;
    float AppliedFreq = 0, AppliedGain = 0;
};

// Where a dragged marker's centre stands on the chart.
struct MarkerSpot {
    int Freq = 0;   // whole hertz, 19 to 20600
    double Db = 0;  // -30 to +12
};

// Moves a marker of the chart image by (dx, dy). Its centre stays within the image's height, and
// left of 19 Hz or right of 20600 Hz it is put back on that frequency.
MarkerSpot DragMarker(ui::TControl& marker, const ui::TControl& image, int dx, int dy);

// The redraw step of both apply timers: when the last change differs from the last drawing, the
// band of its code is redrawn on its chart (equaliser bands and crossover filters alike), with the
// timer stopped meanwhile so that a slow redraw is not re-entered.
void RedrawLastChange(ui::TTimer& timer);

// Stops a window's apply timer for a scope and starts it again after (from then on, a full 20 ms).
class TimerPause {
public:
    explicit TimerPause(ui::TTimer& timer);
    ~TimerPause();
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

private:
    ui::TTimer& timer_;
};

// Whether the communication window has finished its set-up: the markers act only from then on.
bool MarkersActive();

// Connects a marker's press, move, release and cancel to the window's marker handlers.
template <class Window>
void ConnectMarker(Window* window, ui::TControl* marker)
{
    marker->OnMouseDown = [window](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
        window->EP1MouseDown(s, b, sh, x, y);
    };
    marker->OnMouseMove = [window](ui::TObject* s, ui::TShiftState sh, int x, int y) {
        window->EP1MouseMove(s, sh, x, y);
    };
    marker->OnMouseUp = [window](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
        window->EP1MouseUp(s, b, sh, x, y);
    };
    marker->OnMouseCancel = [window](ui::TObject* s, ui::TMouseButton b) { window->EP1MouseCancel(s, b); };
}
