/*
 * Maps frequency and level to pixels and back, and draws the grid and axis labels of a response
 * chart. Everything works on one shared state: InitChart stores the image, label parent and
 * reference control there and derives XScale, and the mapping, line and label functions read them
 * afterwards. InitChart therefore has to run first, and again whenever drawing switches to another
 * chart.
 */
#include "graphs/ChartFrame.h"

#include <cmath>

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace {

// A local static is built on the first call, so use during start-up of other units is fine.
// ResetChartFrame replaces its contents, not the object, so references to it stay valid.
ChartFrameState& State()
{
    static ChartFrameState state;
    return state;
}

const GraphImage& Image() { return State().CurrentChart.Image; }

constexpr double AccentFreqs[] = {100, 1000, 10000};
constexpr double MinorFreqs[] = {20,   30,   40,   50,   60,   70,   80,   90,   200,
                                 300,  400,  500,  600,  700,  800,  900,  2000, 3000,
                                 4000, 5000, 6000, 7000, 8000, 9000, 20000};

struct XLabel {
    const char* text;
    double freq;
};
// CreateAxisLabels reads exactly ten entries, as i - 11 for i from 11 to 20; change both together.
constexpr XLabel XLabels[] = {{"20Hz", 20},    {"50Hz", 50},   {"100Hz", 100}, {"200Hz", 200},
                              {"500Hz", 500},  {"1KHz", 1000}, {"2KHz", 2000}, {"5KHz", 5000},
                              {"10KHz", 10000}, {"20KHz", 20000}};

// The labels were made already when the parent holds the first of them.
bool HasAxisLabels(ui::TControl* parent)
{
    // The cast also gives null for a null parent or a control that cannot hold children.
    const auto* holder = dynamic_cast<ui::TWinControl*>(parent);
    if (!holder)
        return false;
    for (int i = 0; i < holder->ControlCount(); ++i)
        if (holder->Controls(i) && holder->Controls(i)->Name() == "EQLabelY0")
            return true;
    return false;
}

// A plain label with no owner on the parent (which frees it): white text, transparent, right-aligned
// (level labels) or centred (frequency labels).
ui::TControl* MakeLabel(ui::TControl* parent, const std::string& name, int width, int height, bool centred)
{
    auto* holder = dynamic_cast<ui::TWinControl*>(parent);
    if (!holder)
        return nullptr;
    auto* label = new ui::TLabel(nullptr);
    label->SetName(name);
    label->SetAutoSize(false);
    label->SetWidth(width);
    label->SetHeight(height);
    label->SetAlignment(centred ? ui::taCenter : ui::taRightJustify);
    label->Font().SetStyle(0);
    label->SetColor(ui::clBtnFace);
    label->Font().SetColor(ui::clWhite);
    label->SetTransparent(true);
    label->SetParent(holder);
    return label;
}

} // namespace

ChartFrameState& ChartFrame() { return State(); }
void ResetChartFrame() { State() = ChartFrameState{}; }

// 10 Hz maps to 0 and each further decade adds the chart width divided by FreqDecades, since
// PointCount * XScale equals the image width after InitChart.
double FreqToX(double f)
{
    // Written as a negation so that NaN is caught too; the logarithm then always gets at least 1.
    if (!(f >= 1))
        f = 1;
    return (std::log10(f) - 1) / FreqDecades * PointCount * State().XScale;
}

// TopDb lands on row 0 and BottomDb on the last row, Height - 1.
double DbToY(double dB)
{
    return (TopDb - dB) / (TopDb - BottomDb) * (Image().Height() - 1);
}

// The inverse of FreqToX. Without a positive width it returns 10, the frequency at x = 0.
double XToFreq(double x)
{
    const double width = PointCount * State().XScale;
    if (!(width > 0))
        return 10;
    return std::pow(10.0, x * FreqDecades / width + 1);
}

double YToDb(double y)
{
    // A height of 1 would make the divisor below zero.
    const int h = Image().Height();
    if (h < 2)
        return TopDb;
    return TopDb - y / (h - 1) * (TopDb - BottomDb);
}

void SetChartPen(const GraphImage& image, ui::TColor colour, int width)
{
    if (!image.Bitmap)
        return;
    image.Canvas().Pen().SetWidth(width);
    image.Canvas().Pen().SetColor(colour);
}

void DrawChartLine(double x1, double y1, double x2, double y2)
{
    if (!Image().Usable())
        return;
    ui::TCanvas& c = Image().Canvas();
    c.MoveTo(RoundPx(x1), RoundPx(y1));
    c.LineTo(RoundPx(x2), RoundPx(y2));
}

// The caption is set even without a reference; only the placing needs one. The label ends 2 pixels
// left of the reference and is centred on its level: with the reference at 50 and a width of 32 it
// starts at 16. Adding the reference's Top turns image rows into parent coordinates.
void PlaceYLabel(ui::TControl* reference, ui::TControl* label, const std::string& text, double dB)
{
    if (!label)
        return;
    label->SetCaption(text);
    if (!reference)
        return;
    label->SetLeft(reference->Left() - label->Width() - 2);
    label->SetTop(RoundPx(DbToY(dB)) - label->Height() / 2 + reference->Top());
}

void PlaceXLabel(ui::TControl* reference, ui::TControl* label, const std::string& text, double f)
{
    if (!label)
        return;
    label->SetCaption(text);
    if (!reference)
        return;
    label->SetLeft(RoundPx(FreqToX(f)) + reference->Left() - label->Width() / 2);
    label->SetTop(reference->Top() + Image().Height());
}

// Makes the labels once per parent. HasAxisLabels recognises them by the name EQLabelY0, so
// renaming that label would add a second set on the next call.
void CreateAxisLabels(ui::TControl* labelParent, ui::TControl* reference)
{
    if (!labelParent || HasAxisLabels(labelParent))
        return;
    for (int i = 0; i <= 10; ++i) {
        // Runs from -30 to 30 in steps of 6; i = 7 gives 12, the last one shown.
        const int dB = -30 + 6 * i;
        ui::TControl* label = MakeLabel(labelParent, "EQLabelY" + std::to_string(i), 32, 13, false);
        PlaceYLabel(reference, label, std::to_string(dB) + "dB", dB);
        if (label)
            label->SetVisible(i < 8);  // 18, 24 and 30 dB lie above the chart
    }
    for (int i = 11; i <= 20; ++i) {
        const XLabel& x = XLabels[i - 11];
        ui::TControl* label = MakeLabel(labelParent, "EQLabelX" + std::to_string(i), 36, 13, true);
        PlaceXLabel(reference, label, x.text, x.freq);
        if (label)
            label->SetVisible(true);
    }
}

void DrawChartGrid(int mode)
{
    const GraphImage& image = Image();
    if (!image.Usable())
        return;
    const double w = image.Width(), h = image.Height();
    auto vertical = [&](double x) { DrawChartLine(x, 0, x, h); };
    auto horizontal = [&](double dB) { DrawChartLine(0, DbToY(dB), w, DbToY(dB)); };

    // Accent lines fall on both ends and on 0 dB; the rest are minor.
    for (int dB = BottomDb; dB <= TopDb; dB += 3) {
        const bool accent = dB == BottomDb || dB == 0 || dB == TopDb;
        SetChartPen(image, accent ? GridAccentColour : GridMinorColour, 1);
        horizontal(dB);
    }
    SetChartPen(image, GridAccentColour, 1);
    vertical(0);
    for (double f : AccentFreqs)
        vertical(FreqToX(f));
    SetChartPen(image, GridMinorColour, 1);
    for (double f : MinorFreqs)
        vertical(FreqToX(f));
    // The minor verticals have just crossed the top and bottom lines, so these are drawn again to
    // keep them unbroken.
    SetChartPen(image, GridAccentColour, 1);
    horizontal(TopDb);
    horizontal(BottomDb);
    // Uses w - 1 because column w is already outside the image.
    DrawChartLine(w - 1, 0, w - 1, DbToY(BottomDb));
    if (mode == 0)
        CreateAxisLabels(State().CurrentChart.LabelParent, State().CurrentChart.Reference);
}

bool InitChart(const GraphImage& image, ui::TControl* labelParent, ui::TControl* reference, int mode)
{
    if (!image.Usable())
        return false;
    ChartContext& current = State().CurrentChart;
    // Only these three fields are replaced; the Markers of CurrentChart stay as they are.
    current.Image = image;
    current.LabelParent = labelParent;
    current.Reference = reference;
    // The cast avoids integer division. This must precede DrawChartGrid, whose vertical lines
    // depend on XScale through FreqToX.
    State().XScale = double(image.Width()) / PointCount;
    ui::TCanvas& c = image.Canvas();
    c.Brush().SetColor(ui::clBlack);
    c.FillRect(ui::Rect(0, 0, image.Width(), image.Height()));
    // In mode 2 the pen is left red for whatever draws next; in other modes the grid sets its own
    // colours.
    SetChartPen(image, ui::clRed, 1);
    if (mode != 2)
        DrawChartGrid(mode);
    return true;
}

bool InitChart(const ChartContext& chart, int mode)
{
    return InitChart(chart.Image, chart.LabelParent, chart.Reference, mode);
}
