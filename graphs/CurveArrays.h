#pragma once
// The process-wide curve state of the equaliser and crossover charts: each band's and filter's
// settings as last loaded, its curve, and the pixel points of the summed curves.
#include <array>
#include <cstdint>
#include <functional>

#include "graphs/ChartScale.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawingLayer.h"

namespace ui {
class TControl;
}

constexpr int CurveCount = 34;          // curve b: band b (0 to 16); 17 + 2o + k: crossover filter
constexpr int CurveCapacity = 1201;     // levels per curve; points 0 to 512 are used
constexpr int CurveLastIndex = 1200;
constexpr int XoPointCapacity = 2001;
constexpr int XoCurveBase = 17;

// An output's thin curve as a drawing of another output last laid it under the grid, kept for as
// long as its points and the chart's size stay the same.
struct XoKeptCurve {
    ui::TDrawingLayer Layer;
    std::array<ui::TPoint, PointCount> From{};  // the points it was drawn through
    int Width = 0, Height = 0;
    bool Kept = false;
};

struct CurveArrayState {
    int32_t BandType[17]{};   // FilterType of band b (bands 0 to 8 are used)
    float BandFreq[17]{};     // Hz
    float BandGain[17]{};     // dB
    float BandQ[17]{};
    int32_t XoType[16]{};     // FilterType of crossover filter 2o + k (k 0 high-pass, 1 low-pass)
    float XoFreq[16]{};
    std::array<std::array<float, CurveCapacity>, CurveCount> Curves{};
    std::array<ui::TPoint, 513> EqPoints{};
    std::array<std::array<ui::TPoint, XoPointCapacity>, OutputCount> XoPoints{};
    // Controls bound to the frequency and gain slots of the bands (and filters) last loaded.
    std::array<ui::TControl*, 17> BandFreqControls{};
    std::array<ui::TControl*, 17> BandGainControls{};
    std::array<ui::TControl*, 16> XoFreqControls{};

    // Crossover window state the drawing reads: which outputs' curves show, the window's current
    // output, and the visibility check box of each output (a disabled box marks an output whose
    // area is filled).
    int32_t XoCurveVisible[OutputCount]{};
    int32_t CurrentXoOutput = 0;
    std::array<ui::TControl*, OutputCount> XoVisibilityBoxes{};
    // The other outputs' curves as a single output's drawing laid them; a full drawing forgets them.
    std::array<XoKeptCurve, OutputCount> XoKept{};

    // The primary control table's binding of a parameter code (filled in by the windows).
    std::function<ui::TControl*(ParamCode)> PrimaryControl;
};
CurveArrayState& CurveArrays();
void ResetCurveArrays();

// Slot of field f of band b in a channel row.
int BandFieldIndex(int base, int band, int field);

// Loads a channel's equaliser bands (mode 0) or an output's crossover filters (any other mode) from
// the shown image. Result: units the last band loaded, hundreds the crossover markers to show
// (8 for mode 0, 200 for mode 1, 0 when nothing was loaded). A frequency index above the table is
// written back as its last index; other out-of-table values are only drawn within the tables.
int LoadChannelFilters(int channel, int mode);
