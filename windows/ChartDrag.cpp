/*
 * Turns the movement of a chart marker into a frequency and a level, and brings the chart up to
 * date with the model's last change. DragMarker moves the control and returns the spot without
 * writing a parameter. RedrawLastChange finds its work by comparing the last changed code and
 * value with the last drawn ones.
 */
#include "windows/ChartDrag.h"

#include "graphs/ChartFrame.h"
#include "graphs/EqResponse.h"
#include "graphs/XoResponse.h"
#include "link/Form9.h"
#include "model/ParamImages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace {

constexpr int LowestFreq = 19, HighestFreq = 20600;

ChartEditState& Instance()
{
    static ChartEditState state;
    return state;
}

} // namespace

ChartEditState& ChartEditing() { return Instance(); }

void ResetChartEditing() { Instance() = ChartEditState{}; }

MarkerSpot DragMarker(ui::TControl& marker, const ui::TControl& image, int dx, int dy)
{
    // A redraw centres a marker on its point with height div 2; the drag reads it back the same way.
    const int half = marker.Height() / 2;
    // The centre, not the edge, is held within the image: for a marker 16 high on an image from 0
    // to 228, Top runs from -8 to 220.
    const int top = std::clamp(marker.Top() + dy, image.Top() - half, image.Top() + image.Height() - half);
    marker.SetBounds(marker.Left() + dx, top, marker.Width(), marker.Height());

    MarkerSpot spot;
    spot.Freq = RoundPx(XToFreq(marker.Left() + half));
    spot.Db = std::clamp(YToDb(marker.Top() + half), double(BottomDb), double(TopDb));
    if (spot.Freq < LowestFreq || spot.Freq > HighestFreq) {
        spot.Freq = std::clamp(spot.Freq, LowestFreq, HighestFreq);
        marker.SetLeft(RoundPx(FreqToX(spot.Freq) - half));
    }
    return spot;
}

TimerPause::TimerPause(ui::TTimer& timer) : timer_(timer) { timer_.SetEnabled(false); }

TimerPause::~TimerPause() { timer_.SetEnabled(true); }

bool MarkersActive() { return Form9() && Form9()->SetupDone == 1; }

void RedrawLastChange(ui::TTimer& timer)
{
    ParamModel& m = Model();
    if (m.LastChangedCode == m.LastDrawnCode && m.LastChangedValue == m.LastDrawnValue)
        return;
    const TimerPause pause(timer);
    const int decoded = DecodeParamCode(m.LastChangedCode);
    // The band sits above the low byte: 515 gives band 2, field 3.
    const int band = decoded / 256, field = decoded % 256;
    // A code without a field leaves the drawn pair as it was, so the next tick decodes it again.
    if (field != NoField) {
        const auto channel = uint8_t(ChannelOfCode(m.LastChangedCode));
        if (band == HighPassBand || band == LowPassBand)
            DrawXOResponse(uint8_t(band), channel);
        else
            DrawEQResponse(uint8_t(band), channel);
        m.LastDrawnCode = m.LastChangedCode;
        m.LastDrawnValue = m.LastChangedValue;
    }
}
