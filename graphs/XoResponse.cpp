/*
 * Recomputes the crossover curves of one output or of all, converts them to pixels and paints the
 * chart from back to front: fills, other outputs' curves, grid, then the drawn output's curve. The
 * stages hand data on through the shared CurveArrays state: ComputeFilters writes two curves per
 * output, ComputePoints sums them into XoPoints, and both fills and strokes read those points.
 * Filters must therefore be computed before points, and points before painting. A single-output
 * drawing reuses the Y values left for the other outputs by earlier drawings.
 */
#include "graphs/XoResponse.h"

#include <algorithm>

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/EqResponse.h"
#include "graphs/FilterCurves.h"
#include "model/ParamImages.h"
#include "platform/ui/Controls.h"

namespace {

constexpr int AllOutputs = 20;

// Each output owns two neighbouring filter slots, 2 * o and 2 * o + 1, so output 3 uses 6 and 7.
// ComputePoints relies on the same numbering.
void ComputeFilters(int o, const ChartContext& chart, bool onZeroRow)
{
    CurveArrayState& a = CurveArrays();
    for (int k = 0; k < 2; ++k) {
        const int f = 2 * o + k;
        CalcFilterCurve(a.Curves[size_t(XoCurveBase + f)].data(), CurveLastIndex, RoundPx(a.XoFreq[f]),
                        uint8_t(a.XoType[f]), 1.0f, 0.0f);
        ui::TControl* marker = chart.Markers[size_t(f)];
        // A missing marker skips the placement alone; the curve has already been computed.
        if (!marker)
            continue;
        const int h = marker->Height();
        // Half the marker's height centres it on both axes. The division is an integer one: height
        // 15 gives an offset of 7.
        marker->SetLeft(RoundPx(FreqToX(a.XoFreq[f]) - h / 2));
        // A full drawing puts the markers back on the 0 dB row; a single output's drawing leaves
        // their vertical position alone.
        if (onZeroRow)
            marker->SetTop(RoundPx(DbToY(0) - h / 2));
    }
}

// Filters in series multiply their gains, which in decibels is a sum, so the two curves are added
// before conversion to Y. The loop includes PointCount itself: the first point lies at X 0 and the
// last at w.
void ComputePoints(int o, int w)
{
    CurveArrayState& a = CurveArrays();
    const auto& hp = a.Curves[size_t(XoCurveBase + 2 * o)];
    const auto& lp = a.Curves[size_t(XoCurveBase + 2 * o + 1)];
    for (int i = 0; i <= PointCount; ++i) {
        ui::TPoint& p = a.XoPoints[size_t(o)][size_t(i)];
        p.X = RoundPx(double(w) * i / PointCount);
        p.Y = RoundPx(DbToY(hp[size_t(i)] + lp[size_t(i)]));
    }
}

constexpr float OtherCurveWidth = 1.2f, DrawnCurveWidth = 1.8f;

// Another visible output's thin curve under the grid. A full drawing strokes it and forgets what
// was kept; a single output's drawing lays the kept curve, drawn again when its points or the
// chart's size changed since.
void DrawOtherOutput(const GraphImage& image, int p, bool full)
{
    CurveArrayState& a = CurveArrays();
    XoKeptCurve& kept = a.XoKept[size_t(p)];
    const ui::TPoint* points = a.XoPoints[size_t(p)].data();
    const ui::TArgb colour = XoCurveColours[size_t(p)];
    if (full) {
        kept.Kept = false;
        kept.Layer.Clear();
        DrawResponseCurve(image.Canvas(), colour, OtherCurveWidth, points, PointCount);
        return;
    }
    const int w = image.Width(), h = image.Height();
    // The colour needs no comparison, since it depends on p alone. A new size or a changed point
    // forces a new recording, and the copy made below is what the next call compares with.
    if (!kept.Kept || kept.Width != w || kept.Height != h || !std::equal(kept.From.begin(), kept.From.end(), points)) {
        kept.Layer.Record(w, h, [&](ui::TCanvas& c) { DrawResponseCurve(c, colour, OtherCurveWidth, points, PointCount); });
        std::copy_n(points, PointCount, kept.From.begin());
        kept.Width = w;
        kept.Height = h;
        kept.Kept = true;
    }
    kept.Layer.LayOn(*image.Bitmap);
}

// An output gets a fill pass while its visibility box is disabled; without a box it gets none.
bool FillsOutput(int p)
{
    const ui::TControl* box = CurveArrays().XoVisibilityBoxes[size_t(p)];
    return box && !box->Enabled();
}

} // namespace

// Y grows downwards, so the smaller value is the higher curve. For p other than o, with yo = 50,
// yp = 80 and h = 200, rows from 51 to 80 take o's colour and from 81 to 200 its half. With yp =
// 30 instead, 31 to 50 take p's colour and 51 to 200 o's half. Each branch adds at most two lines,
// which is all Lines can hold.
XoFillColumn XoFillLines(int p, int o, int current, int yo, int yp, int ys, int h)
{
    XoFillColumn c;
    auto add = [&](int y1, int y2, int output, bool half) { c.Lines[c.Count++] = {y1, y2, output, half}; };
    if (p == o && current == o) {
        add(yo + 3, h, o, false);
    } else if (p == o) {
        // Output o's own pass while another output is current: the band between the two curves
        // takes the colour of whichever is higher, and everything below both takes o's half
        // colour.
        if (ys <= yo) {
            add(ys + 1, yo, current, false);
            add(yo + 1, h, o, true);
        } else {
            add(yo + 1, ys, o, false);
            add(ys + 1, h, o, true);
        }
    } else if (yo <= yp) {
        add(yo + 1, yp, o, false);
        add(yp + 1, h, o, true);
    } else {
        add(yp + 1, yo, p, false);
        add(yo + 1, h, o, true);
    }
    return c;
}

void DrawXOResponse(uint8_t which, uint8_t channel)
{
    // The channel check also keeps o within the per-output arrays indexed below.
    if (Model().RefreshBusy == 1 || channel < FirstOutputChannel || channel > LastChannel)
        return;
    const ChartContext& chart = ChartFrame().XoChart;
    if (!InitChart(chart, 2))
        return;
    const GraphImage& image = chart.Image;
    const int w = image.Width(), h = image.Height();
    const int o = channel - FirstOutputChannel;
    CurveArrayState& a = CurveArrays();

    if (which != AllOutputs) {
        // A single drawing gives up when loading returns 0, before any curve or point is changed;
        // the full drawing ignores that result.
        if (LoadChannelFilters(channel, 1) == 0)
            return;
        ComputeFilters(o, chart, false);
    } else {
        for (int p = 0; p < OutputCount; ++p) {
            LoadChannelFilters(FirstOutputChannel + p, 1);
            ComputeFilters(p, chart, true);
        }
        for (int p = 0; p < OutputCount; ++p)
            ComputePoints(p, w);
    }
    ComputePoints(o, w);
    // Every output's X values each time, so a curve drawn before any full drawing is not collapsed.
    for (auto& points : a.XoPoints)
        for (int i = 0; i <= PointCount; ++i)
            points[size_t(i)].X = RoundPx(double(w) * i / PointCount);

    // A current output outside the outputs counts as the output being drawn.
    const int current = a.CurrentXoOutput >= 0 && a.CurrentXoOutput < OutputCount ? a.CurrentXoOutput : o;
    ui::TCanvas& c = image.Canvas();
    const auto& po = a.XoPoints[size_t(o)];
    // Passes run in ascending order over the same columns, so a later output's lines cover those
    // of an earlier one.
    for (int p = 0; p < OutputCount; ++p) {
        if (!FillsOutput(p))
            continue;
        for (int i = 0; i <= PointCount; ++i) {
            const XoFillColumn col = XoFillLines(p, o, current, po[size_t(i)].Y,
                                                 a.XoPoints[size_t(p)][size_t(i)].Y,
                                                 a.XoPoints[size_t(current)][size_t(i)].Y, h);
            for (int n = 0; n < col.Count; ++n) {
                const XoFillLine& line = col.Lines[n];
                const ui::TColor colour = XoFillColours[size_t(line.Output)];
                SetChartPen(image, line.Half ? HalfColour(colour) : colour, 2);
                c.MoveTo(po[size_t(i)].X, line.Y1);
                c.LineTo(po[size_t(i)].X, line.Y2);
            }
        }
    }
    for (int p = 0; p < OutputCount; ++p)
        if (p != o && a.XoCurveVisible[p] == 1)
            DrawOtherOutput(image, p, which == AllOutputs);
    DrawChartGrid(2);
    DrawResponseCurve(c, XoCurveColours[size_t(o)], DrawnCurveWidth, po.data(), PointCount);
    image.Changed();
}
