/*
 * Draws an output's limiter characteristic and keeps the handles and title in step with it.
 * ShowLimiterCurve gets the channel from a parameter code, LimiterCurveGeometry turns threshold
 * and ratio into pixel positions, and DrawTransferGraph paints them before the handles are moved.
 * During painting the shared Routing() state points at local drawing objects, so drawings must not
 * overlap.
 */
#include "graphs/LimiterGraph.h"

#include <algorithm>

#include "controls/framed/FrRadioButton.h"
#include "graphs/ChartScale.h"
#include "graphs/Routing.h"
#include "model/ParamImages.h"
#include "model/ValueTables.h"
#include "platform/ui/Controls.h"

namespace {

LimiterGraphState& State()
{
    static LimiterGraphState state;
    return state;
}

constexpr int ThresholdMax = 45;  // +20 dBu
constexpr int HandleHalf = 6;     // handles are 12 pixels wide
constexpr int ImageOffset = 2;    // the image lies at (2, 2) in the handles' group box

// The output's radio button is checked and the title takes its texts.
void ShowOutputTitle(int output)
{
    TFrRadioButton* button = State().OutputButtons[size_t(output)];
    if (!button)
        return;
    button->SetChecked(true);
    if (ui::TControl* title = State().TitleCaptionText) {
        title->SetCaption(button->Caption());
        title->SetHint(button->Hint());
    }
}

} // namespace

LimiterGraphState& LimiterGraph() { return State(); }
void ResetLimiterGraph() { State() = LimiterGraphState{}; }

LimiterGeometry LimiterCurveGeometry(int w, int h, int32_t thresholdValue, int32_t ratioIndex)
{
    LimiterGeometry g;
    const double scale = w / 60.0;
    // The width spans 60 dB: at 300 pixels a dB takes 5, and a threshold value of 30 puts the knee
    // at (30 + 15) * 5 = 225.
    g.KneeX = RoundPx((std::clamp(thresholdValue, 0, ThresholdMax) + 15) * scale);
    // Pixel rows count downward, so y is negated on the way in and out to let the line rise with a
    // positive slope.
    g.KneeY = -LineYAt(0, -h, g.KneeX, 1.0);
    const double ratio = TableNumber(RatioTable[size_t(std::clamp(ratioIndex, 0, RatioIndexMax))]);
    const float k = float(1 / ratio);
    g.EndX = w;
    g.EndY = -LineYAt(g.KneeX, -g.KneeY, w, k);
    return g;
}

void ShowLimiterCurve(const GraphImage& image, int code)
{
    const int ch = code / 256;
    // A code outside the outputs, or an image without room, leaves the current channel, handles
    // and title as they were.
    if (ch < FirstOutputChannel || ch > LastChannel || !image.Usable())
        return;
    State().CurrentLimiterChannel = ch;
    const int32_t* row = Model().DevParams[ch];
    const int w = image.Width();
    const LimiterGeometry g = LimiterCurveGeometry(w, image.Height(), row[OutLimiterThreshold], row[OutLimiterRatio]);
    DrawTransferGraph(row[OutLimiterOn], image, g.KneeX, g.KneeY, g.EndX, g.EndY);
    if (ui::TControl* knee = State().PImage1) {
        // A knee at 225 puts the handle's left edge at 225 - 6 + 2 = 221, which centres it on the
        // knee.
        knee->SetLeft(RoundPx(g.KneeX - HandleHalf + ImageOffset));
        knee->SetTop(RoundPx(g.KneeY - HandleHalf + ImageOffset));
    }
    if (ui::TControl* end = State().PImage2) {
        end->SetLeft(RoundPx(w - HandleHalf + ImageOffset));
        end->SetTop(RoundPx(g.EndY - HandleHalf + ImageOffset));
    }
    ShowOutputTitle(ch - FirstOutputChannel);
}

void DrawTransferGraph(int passFlag, const GraphImage& image, double kneeX, double kneeY, double endX,
                       double endY)
{
    if (!image.Usable())
        return;
    const int w = image.Width(), h = image.Height();
    ui::TGraphics graphics(image.Canvas());
    ui::TGPPen pen(0xFFFF0000, 2.0f);
    Routing().Graphics = &graphics;
    Routing().Pen = &pen;
    graphics.Clear(0xFFFFFFFF);
    image.Canvas().Brush().SetColor(ui::clBlack);
    image.Canvas().FillRect(ui::Rect(0, 0, w, h));

    // Six divisions of 10 dB. Whole-number division drops the remainder: a width of 305 puts the
    // last line at 300.
    const int stepX = w / 6, stepY = h / 6;
    for (int n = 0; n <= 6; ++n) {
        DrawGPLine(LimiterGridColour, 1, 0, n * stepY, w, n * stepY);
        DrawGPLine(LimiterGridColour, 1, n * stepX, 0, n * stepX, h);
    }
    // A flag of 0 means active: the curve is thick and lies over a thin diagonal. Otherwise the
    // curve is thin and a thick diagonal is drawn over it.
    const bool active = passFlag == 0;
    if (active)
        DrawGPLine(LimiterDiagonalColour, 1, 0, h, w, 0);
    DrawGPLine(LimiterCurveColour, active ? 2 : 1, 0, h, kneeX, kneeY);
    DrawGPLine(LimiterCurveColour, active ? 2 : 1, kneeX, kneeY, endX, endY);
    if (!active)
        DrawGPLine(LimiterDiagonalColour, 2, 0, h, w, 0);
    // Both pointers refer to locals of this function and must be cleared before it returns.
    Routing().Graphics = nullptr;
    Routing().Pen = nullptr;
    image.Changed();
}
