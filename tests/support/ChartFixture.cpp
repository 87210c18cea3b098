#include "tests/support/ChartFixture.h"

#include <QImage>
#include <cstdlib>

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
    w.Reference->SetParent(w.LabelPanel);
    w.Reference->SetBounds(38, 15, 690, 228);
    for (int m = 0; m < markers; ++m) {
        w.Markers[m] = Spot(w.Reference, 0, 0, markerSize, markerSize);
        w.Markers[m]->SetTag(m);
    }
}

ChartContext ContextOf(ChartWindow& w, int markers)
{
    ChartContext c;
    c.Image = {&w.Image, nullptr};
    c.LabelParent = w.LabelPanel;
    c.Reference = w.Reference;
    for (int m = 0; m < markers; ++m)
        c.Markers[size_t(m)] = w.Markers[m];
    return c;
}

void ResetGraphs()
{
    ResetModel();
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
    LimiterGraphState& l = LimiterGraph();
    l.PImage1 = PImage1;
    l.PImage2 = PImage2;
    l.TitleCaptionText = TitleCaptionText;
    for (int o = 0; o < 8; ++o) {
        OutputButtons[o] = new ui::TRadioButton(nullptr);
        OutputButtons[o]->SetParent(LimiterForm.get());
        OutputButtons[o]->SetCaption("Out " + std::to_string(o + 1));
        OutputButtons[o]->SetHint("输出 " + std::to_string(o + 1));
        l.OutputButtons[size_t(o)] = OutputButtons[o];
    }
}

ChartFixture::~ChartFixture()
{
    ResetGraphs();
}

void ChartFixture::SavePng(ui::TBitmap& image, const std::string& name)
{
    if (const char* dir = std::getenv("CHART_PNG_DIR"))
        image.Image().save(QString::fromStdString(std::string(dir) + "/" + name));
}

void ChartFixture::SetBand(int channel, int band, int type, int freqIndex, double gainDb, int q, int shelfQ)
{
    int32_t* s = Model().ShownParams[channel];
    const int base = EQBaseSlot[size_t(channel)];
    s[BandFieldIndex(base, band, EqFieldType)] = type;
    s[BandFieldIndex(base, band, EqFieldFreq)] = freqIndex;
    s[BandFieldIndex(base, band, EqFieldGain)] = int32_t((gainDb + 30) * 10);
    s[BandFieldIndex(base, band, EqFieldQ)] = q;
    s[BandFieldIndex(base, band, EqFieldShelfQ)] = shelfQ;
}
