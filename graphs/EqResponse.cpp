/*
 * Redraws the equaliser chart in layers: fill first, then grid, then the summed curve, so that
 * later layers lie on top. DrawEQResponse reloads the settings of all bands but recalculates just
 * the curves asked for, and sums them with those left in CurveArrays() by earlier calls. After a
 * change of channel, a call with EqAllBands is therefore needed before single-band redraws give a
 * correct sum.
 */
#include "graphs/EqResponse.h"

#include <algorithm>

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/FilterCurves.h"
#include "model/ParamImages.h"
#include "platform/ui/Controls.h"

namespace {

constexpr int EqBands = 9;
// Bands 9 and 10 stand for the crossover filters, which the equaliser chart does not draw.
constexpr int XoHighPassBand = 9, XoLowPassBand = 10;

void Column(ui::TCanvas& c, int x, int y1, int y2)
{
    c.MoveTo(x, y1);
    c.LineTo(x, y2);
}

// Band markers are placed with their centre on the band's frequency and gain.
void PlaceMarker(ui::TControl* marker, double freq, double gain)
{
    if (!marker)
        return;
    // Half the height serves for both directions, so a marker is taken to be square.
    const int h = marker->Height();
    marker->SetLeft(RoundPx(FreqToX(freq) - h / 2));
    marker->SetTop(RoundPx(DbToY(gain) - h / 2));
    marker->SetVisible(true);
}

bool ShownChannelBypassed()
{
    const int channel = Model().SelectedEqChannel;
    // A selection outside the image rows counts as not bypassed.
    return channel >= 0 && channel < ImageRows && Model().EQAllPassFlags[channel];
}

} // namespace

void DrawResponseCurve(ui::TCanvas& canvas, ui::TArgb colour, float width, const ui::TPoint* points, int count)
{
    ui::TGraphics g(canvas);
    g.SetSmoothingMode(ui::smHighQuality);
    g.DrawCurve(ui::TGPPen(colour, width), points, count, 0.5f);
}

void DrawEQResponse(uint8_t band, uint8_t channel)
{
    if (Model().RefreshBusy == 1 || band == XoHighPassBand || band == XoLowPassBand)
        return;
    if (channel == 0 || channel > LastChannel)
        return;
    const ChartContext& chart = ChartFrame().EqChart;
    if (!chart.Image.Usable())  // a chart without room is neither loaded nor drawn
        return;
    const int r = LoadChannelFilters(channel, 0);
    if (r == 0 || !InitChart(chart, 2))
        return;
    const GraphImage& image = chart.Image;
    CurveArrayState& a = CurveArrays();

    // A result of 8 splits into last band 8 and no crossover markers.
    const int lastBand = r % 100, xoMarkers = r / 100;
    for (int m = lastBand + 1; m < EqMarkerCount; ++m)
        if (chart.Markers[size_t(m)])
            chart.Markers[size_t(m)]->SetVisible(false);
    if (xoMarkers > 0 && chart.Markers[15])
        chart.Markers[15]->SetVisible(true);
    if (xoMarkers > 1 && chart.Markers[16])
        chart.Markers[16]->SetVisible(true);

    for (int b = 0; b <= lastBand + xoMarkers && b < EqBands; ++b) {
        if (band != EqAllBands && b != band)
            continue;
        // Curves outlive this call, which is why a later single-band redraw can skip the other
        // eight.
        CalcFilterCurve(a.Curves[size_t(b)].data(), CurveLastIndex, RoundPx(a.BandFreq[b]),
                        uint8_t(a.BandType[b]), a.BandQ[b], a.BandGain[b]);
        // A bypassed band, such as type 11, is drawn flat but keeps its marker at the stored gain.
        if (a.BandType[b] < 100)
            PlaceMarker(chart.Markers[size_t(b)], a.BandFreq[b], a.BandGain[b]);
    }

    // The X values of every point, each time: a single-band redraw never finds them stale.
    const int w = image.Width();
    // Levels in dB add up where filters run one after another, so the total response is a plain
    // sum.
    std::array<float, 513> sum{};
    for (int i = 0; i <= PointCount; ++i) {
        a.EqPoints[size_t(i)].X = RoundPx(double(w) * i / PointCount);
        for (int b = 0; b < EqBands; ++b)
            sum[size_t(i)] += a.Curves[size_t(b)][size_t(i)];
    }

    ui::TCanvas& c = image.Canvas();
    const int y0 = RoundPx(DbToY(0));
    if (ShownChannelBypassed()) {
        // While bypassed, the fill reaches to the summed curve instead of one band's curve,
        // whatever band was passed.
        SetChartPen(image, EqFillColour, 3);
        for (int i = 0; i <= PointCount; ++i) {
            ui::TPoint& p = a.EqPoints[size_t(i)];
            p.Y = RoundPx(DbToY(sum[size_t(i)]));
            Column(c, p.X, y0, p.Y);
        }
        DrawResponseCurve(c, EqDimmedColour, 1.0f, a.EqPoints.data(), PointCount);
        // The points are flattened only after the dimmed curve has been drawn from them; their X
        // values stay for the flat line.
        for (ui::TPoint& p : a.EqPoints)
            p.Y = y0;
        DrawChartGrid(2);
        DrawResponseCurve(c, EqCurveColour, 1.8f, a.EqPoints.data(), PointCount);
        image.Changed();
        return;
    }
    // Only a band of the chart is filled; any other number redraws the stored curves' sum.
    const bool filled = band < EqBands;
    if (filled)
        SetChartPen(image, EqFillColour, 3);
    for (int i = 0; i <= PointCount; ++i) {
        ui::TPoint& p = a.EqPoints[size_t(i)];
        p.Y = RoundPx(DbToY(sum[size_t(i)]));
        // Leaving here also keeps band numbers beyond the stored curves, which a uint8_t can hold,
        // from being used as an index below.
        if (!filled)
            continue;
        const int yb = RoundPx(DbToY(a.Curves[band][size_t(i)]));
        if (yb != y0)
            Column(c, p.X, y0, yb);
    }
    DrawChartGrid(2);
    DrawResponseCurve(c, EqCurveColour, 1.8f, a.EqPoints.data(), PointCount);
    image.Changed();
}
