#pragma once
// The response chart of the equaliser and crossover windows: coordinate mapping (logarithmic
// frequency across, level down), the grid with its two greys, the axis labels, and the two chart
// set-ups between which the drawing switches.
#include <array>
#include <string>

#include "graphs/ChartScale.h"
#include "graphs/GraphImage.h"
#include "platform/ui/Canvas.h"

namespace ui {
class TControl;
}

constexpr int EqMarkerCount = 17;  // EP1 to EP15, HPF, LPF
constexpr int XoMarkerCount = 16;  // EP1 to EP15, HPF

// One chart set-up, made by its window when the window is created.
struct ChartContext {
    GraphImage Image;
    ui::TControl* LabelParent = nullptr;
    ui::TControl* Reference = nullptr;
    std::array<ui::TControl*, EqMarkerCount> Markers{};  // each marker's Tag is its index
};

struct ChartFrameState {
    double XScale = 1.0;  // image width / PointCount, set by InitChart
    // The chart of the last InitChart: image, reference control and label parent.
    ChartContext CurrentChart;
    ChartContext EqChart;  // the equaliser window's set-up
    ChartContext XoChart;  // the crossover window's set-up
};
ChartFrameState& ChartFrame();
void ResetChartFrame();

constexpr ui::TColor GridAccentColour = ui::RGB(160, 160, 160);
constexpr ui::TColor GridMinorColour = ui::RGB(100, 100, 100);

// Coordinates of the current chart (nothing clamped: outside the range maps outside the image).
double FreqToX(double f);
double DbToY(double dB);
double XToFreq(double x);
double YToDb(double y);

void SetChartPen(const GraphImage& image, ui::TColor colour, int width);
void DrawChartLine(double x1, double y1, double x2, double y2);
void PlaceYLabel(ui::TControl* reference, ui::TControl* label, const std::string& text, double dB);
void PlaceXLabel(ui::TControl* reference, ui::TControl* label, const std::string& text, double f);
void CreateAxisLabels(ui::TControl* labelParent, ui::TControl* reference);
void DrawChartGrid(int mode);
// Mode 0: cleared image, grid and new axis labels (a window's creation); mode 2: cleared image
// only (every redraw, which draws the grid itself later). False, with nothing changed, when the
// image has no room for a chart (narrower than 1 or lower than 2 pixels).
bool InitChart(const GraphImage& image, ui::TControl* labelParent, ui::TControl* reference, int mode);
bool InitChart(const ChartContext& chart, int mode);
