/*
 * Builds the controls that the chart, routing and limiter code draws on and moves, and hands their
 * pointers to that code's shared state. The constructor first resets that state, then fills the
 * parameters, then creates and connects the controls. A test can record the whole graph state as
 * named lists of numbers, run some code and ask which parts changed. Further helpers check the
 * pixels of a drawn line, save a picture and set one equaliser band.
 */
#include "tests/support/ChartFixture.h"
#include "tests/support/ProgramState.h"

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "graphs/ChartFrame.h"
#include "graphs/CurveArrays.h"
#include "graphs/FilterCurves.h"
#include "graphs/LimiterGraph.h"
#include "graphs/Routing.h"
#include "model/ParamImages.h"
#include "tests/support/ChartTestApp.h"

namespace {

ui::TLabel* Spot(ui::TWinControl* parent, int left, int top, int w, int h)
{
    auto* l = new ui::TLabel(nullptr);
    // Automatic sizing goes off before the bounds are set, so the label keeps the given size
    // whatever its caption.
    l->SetAutoSize(false);
    l->SetParent(parent);
    l->SetBounds(left, top, w, h);
    return l;
}

void MakeChartWindow(ChartWindow& w, int markers, int markerSize)
{
    w.Form = std::make_unique<ui::TForm>();
    w.Form->SetClientSize(760, 300);
    w.LabelPanel = new ui::TStaticText(nullptr);
    w.LabelPanel->SetAutoSize(false);
    w.LabelPanel->SetParent(w.Form.get());
    w.LabelPanel->SetBounds(0, 0, 737, 259);
    w.Reference = new ui::TStaticText(nullptr);
    w.Reference->SetAutoSize(false);
    // The reference area sits inside the label panel and the markers sit inside the reference
    // area, so marker coordinates count from its top left corner, not from the form's.
    w.Reference->SetParent(w.LabelPanel);
    w.Reference->SetBounds(38, 15, 690, 228);
    for (int m = 0; m < markers; ++m) {
        w.Markers[m] = Spot(w.Reference, 0, 0, markerSize, markerSize);
        // The tag carries the marker's index, so a marker can be identified from the control
        // alone.
        w.Markers[m]->SetTag(m);
    }
}

ChartContext ContextOf(ChartWindow& w, int markers)
{
    ChartContext c;
    // The context only points at the window's image and controls, so the window must outlive it.
    c.Image = {&w.Image, nullptr};
    c.LabelParent = w.LabelPanel;
    c.Reference = w.Reference;
    for (int m = 0; m < markers; ++m)
        c.Markers[size_t(m)] = w.Markers[m];
    return c;
}

// This state is shared by the whole program; without a reset, values and control pointers from one
// test would reach the next.
void ResetGraphs()
{
    ResetProgramState();
    ResetChartFrame();
    ResetCurveArrays();
    ResetFilterCurves();
    ResetRouting();
    ResetLimiterGraph();
}

} // namespace

ChartFixture::ChartFixture()
{
    EnsureChartTestApp();
    // The reset has to come before the start values and the contexts are filled in, or it would
    // wipe them.
    ResetGraphs();
    SetStartValues();
    CopyDeviceParams();
    MakeChartWindow(Eq, EqMarkerCount, 15);
    MakeChartWindow(Xo, XoMarkerCount, 12);
    ChartFrame().EqChart = ContextOf(Eq, EqMarkerCount);
    ChartFrame().XoChart = ContextOf(Xo, XoMarkerCount);

    // The main window's routing points: inputs at left 1, outputs at left 131.
    MainForm = std::make_unique<ui::TForm>();
    const int inTops[4] = {54, 88, 118, 151};
    const int outTops[8] = {16, 48, 80, 112, 145, 177, 209, 242};
    for (int i = 0; i < 4; ++i)
        InputPoints[i] = Spot(MainForm.get(), 1, inTops[i], 12, 7);
    for (int o = 0; o < 8; ++o)
        OutputPoints[o] = Spot(MainForm.get(), 131, outTops[o], 12, 7);
    RoutingState& r = Routing();
    for (int i = 0; i < 4; ++i)
        r.InputPoints[size_t(i)] = InputPoints[i];
    for (int o = 0; o < 8; ++o)
        r.OutputPoints[size_t(o)] = OutputPoints[o];
    r.RoutingImage = {&RoutingImage, nullptr};

    LimiterForm = std::make_unique<ui::TForm>();
    PImage1 = Spot(LimiterForm.get(), 0, 0, 12, 12);
    PImage2 = Spot(LimiterForm.get(), 0, 0, 12, 12);
    TitleCaptionText = Spot(LimiterForm.get(), 0, 0, 60, 13);
    // The graph state receives the same pointers that the fixture keeps, so a test sees directly
    // where the code has moved a handle.
    LimiterGraphState& l = LimiterGraph();
    l.PImage1 = PImage1;
    l.PImage2 = PImage2;
    l.TitleCaptionText = TitleCaptionText;
    for (int o = 0; o < 8; ++o) {
        OutputButtons[o] = new TFrRadioButton(nullptr);
        OutputButtons[o]->SetParent(LimiterForm.get());
        // Captions count from 1 while the index counts from 0: the button at index 0 reads "Out
        // 1".
        OutputButtons[o]->SetCaption("Out " + std::to_string(o + 1));
        OutputButtons[o]->SetHint("输出 " + std::to_string(o + 1));
        l.OutputButtons[size_t(o)] = OutputButtons[o];
    }
}

ChartFixture::~ChartFixture()
{
    // A destructor's body runs before the members are destroyed, so the shared state is reset
    // while the controls it was given still exist.
    ResetGraphs();
}

void ChartFixture::SavePng(ui::TBitmap& image, const std::string& name)
{
    // Pictures are written only when the variable names a folder; otherwise the call does nothing.
    if (const char* dir = std::getenv("CHART_PNG_DIR"))
        image.Image().save(QString::fromStdString(std::string(dir) + "/" + name));
}

namespace {

template <typename T>
void Append(std::vector<double>& v, const T* values, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        v.push_back(double(values[i]));
}

void AppendPoints(std::vector<double>& v, const ui::TPoint* points, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        v.push_back(points[i].X);
        v.push_back(points[i].Y);
    }
}

void AppendControl(std::vector<double>& v, const ui::TControl* c)
{
    // The address is part of the record, so replacing a control counts as a change even if the new
    // one looks the same. A null pointer adds this single 0 and nothing else. Addresses make a
    // record comparable only within one run of the program.
    v.push_back(double(reinterpret_cast<uintptr_t>(c)));
    if (!c)
        return;
    // The caption enters as a hash because the record holds numbers only.
    const double place[] = {double(c->Left()), double(c->Top()), double(c->Visible()), double(c->Color()),
                            double(std::hash<std::string>{}(c->Caption()))};
    Append(v, place, std::size(place));
}

template <typename Controls>
std::vector<double> ControlsRecord(const Controls& controls)
{
    std::vector<double> v;
    for (const ui::TControl* c : controls)
        AppendControl(v, c);
    return v;
}

} // namespace

void ChartFixture::ExpectLineAcross(ui::TBitmap& image, int x, int y, uint32_t argb, double width, ui::TColor onRow,
                                    ui::TColor beside)
{
    SCOPED_TRACE("line across (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    EXPECT_EQ(At(image, x, y), onRow);
    // A line of this width centred on row y covers that row fully and spills (width - 1) / 2 into
    // each neighbour. At width 2 that is 0.5, so a line channel of 255 over 0 is expected near
    // 127.5. The formula holds for widths from 1 to 3.
    const double overhang = (width - 1) / 2;
    const int channels[] = {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
    const int under[] = {ui::GetRValue(beside), ui::GetGValue(beside), ui::GetBValue(beside)};
    for (int side : {y - 1, y + 1}) {
        const ui::TColor c = At(image, x, side);
        const int got[] = {ui::GetRValue(c), ui::GetGValue(c), ui::GetBValue(c)};
        // The neighbours are blends, so a difference of up to 4 per channel is allowed for
        // rounding; the centre row has to match exactly.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], channels[k] * overhang + under[k] * (1 - overhang), 4)
                << "row " << side << " channel " << k;
    }
    // Two rows away the line must have left no trace, which requires a black background there.
    EXPECT_EQ(At(image, x, y - 2), ui::clBlack);
    EXPECT_EQ(At(image, x, y + 2), ui::clBlack);
}

ChartFixture::GraphRecord ChartFixture::RecordGraphState() const
{
    GraphRecord r;
    const ParamModel& m = Model();
    // The table is read as one flat run from its first element, with the count taken from the size
    // of the whole array.
    Append(r["DevParams"], &m.DevParams[0][0], sizeof m.DevParams / sizeof(int32_t));
    Append(r["ShownParams"], &m.ShownParams[0][0], sizeof m.ShownParams / sizeof(int32_t));
    const CurveArrayState& a = CurveArrays();
    Append(r["BandType"], a.BandType, std::size(a.BandType));
    Append(r["BandFreq"], a.BandFreq, std::size(a.BandFreq));
    Append(r["BandGain"], a.BandGain, std::size(a.BandGain));
    Append(r["BandQ"], a.BandQ, std::size(a.BandQ));
    Append(r["XoType"], a.XoType, std::size(a.XoType));
    Append(r["XoFreq"], a.XoFreq, std::size(a.XoFreq));
    // The curves are joined under one name, so a report says that some curve changed but not
    // which.
    for (const auto& curve : a.Curves)
        Append(r["Curves"], curve.data(), curve.size());
    AppendPoints(r["EqPoints"], a.EqPoints.data(), a.EqPoints.size());
    for (const auto& points : a.XoPoints)
        AppendPoints(r["XoPoints"], points.data(), points.size());
    r["BandFreqControls"] = ControlsRecord(a.BandFreqControls);
    r["BandGainControls"] = ControlsRecord(a.BandGainControls);
    r["XoFreqControls"] = ControlsRecord(a.XoFreqControls);
    r["equaliser markers"] = ControlsRecord(Eq.Markers);
    r["crossover markers"] = ControlsRecord(Xo.Markers);
    r["routing points"] = ControlsRecord(InputPoints);
    // The inputs were assigned to this entry above and the outputs are appended; in the other
    // order the assignment would discard them.
    for (const ui::TControl* c : OutputPoints)
        AppendControl(r["routing points"], c);
    Append(r["RoutingSelection"], &Routing().RoutingSelection, 1);
    const ui::TControl* handles[] = {PImage1, PImage2, TitleCaptionText};
    r["limiter handles"] = ControlsRecord(handles);
    Append(r["limiter handles"], &LimiterGraph().CurrentLimiterChannel, 1);
    for (const TFrRadioButton* b : OutputButtons)
        r["limiter handles"].push_back(double(b->Checked()));
    return r;
}

std::string ChartFixture::ChangedParts(const GraphRecord& before) const
{
    std::string changed;
    // A name that the earlier record lacks counts as changed, and an empty result means that every
    // recorded part is equal.
    for (const auto& [name, values] : RecordGraphState()) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != values)
            changed += (changed.empty() ? "" : ", ") + name;
    }
    return changed;
}

void ChartFixture::SetBand(int channel, int band, int type, int freqIndex, double gainDb, int q, int shelfQ)
{
    // Writes go straight into the shown parameters; the device parameters stay as they are and
    // nothing is redrawn here.
    int32_t* s = Model().ShownParams[channel];
    const int base = EQBaseSlot[size_t(channel)];
    s[BandFieldIndex(base, band, EqFieldType)] = type;
    s[BandFieldIndex(base, band, EqFieldFreq)] = freqIndex;
    // Gain is stored in tenths of a decibel above -30: 0 dB becomes 300, 3.5 dB becomes 335 and
    // -30 dB becomes 0. The cast drops anything finer than a tenth.
    s[BandFieldIndex(base, band, EqFieldGain)] = int32_t((gainDb + 30) * 10);
    s[BandFieldIndex(base, band, EqFieldQ)] = q;
    s[BandFieldIndex(base, band, EqFieldShelfQ)] = shelfQ;
}
