/*
 * Turns a count of finished parts, or a percentage set directly, into a painted bar. Part changes
 * lead to SetPercent, which repaints at once, and Paint hands the stored values to the painter of
 * the chosen style.
 */
#include "controls/framed/FrProgressStatus.h"

#include <algorithm>
#include <cmath>

TFrProgressStatus::TFrProgressStatus(ui::TComponent* owner) : TFrCustomStatusPane(owner) {}

void TFrProgressStatus::SetBarStyle(TBarStyle v)
{
    if (v == barStyle_)
        return;
    barStyle_ = v;
    showPercent_ = false;
    Invalidate();
}

void TFrProgressStatus::SetPartsComplete(int v)
{
    // TotalParts has to be set first: while it is 0, the clamp turns any count into 0.
    v = std::clamp(v, 0, totalParts_);
    if (v == partsComplete_)
        return;
    partsComplete_ = v;
    // While loading, Percent is left alone. 1 part of 3 gives 33; 1 of 8 gives 12.5, which the
    // default rounding mode takes to the even 12.
    if (!Loading() && totalParts_ != 0)
        SetPercent(uint16_t(std::nearbyint(100.0 * partsComplete_ / totalParts_)));
    Invalidate();
}

void TFrProgressStatus::SetTotalParts(int v)
{
    v = std::max(v, 0);
    if (v == totalParts_)
        return;
    totalParts_ = v;
    if (!Loading()) {
        partsComplete_ = 0;
        SetPercent(0);
    }
    Invalidate();
}

void TFrProgressStatus::SetPercent(uint16_t v)
{
    if (v == percent_)
        return;
    percent_ = v;
    Repaint();
}

void TFrProgressStatus::Paint()
{
    DrawFrameAndBackground();
    ui::TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    const ui::TRect content = ContentRect();
    const ui::TRect bar = ui::Rect(content.Left, content.Top + 1, content.Right, content.Bottom - 1);
    const TBarText text{showPercent_, showParts_, unsigned(partsComplete_), unsigned(totalParts_)};
    switch (barStyle_) {
    case bsTraditional: DrawTraditionalBar(canvas, bar, 0, barColor_, backColor_, percent_, true, text); break;
    // The LED painter is given no text.
    case bsLED: DrawLEDBar(canvas, bar, 0, barColor_, backColor_, numSegments_, percent_, false, true); break;
    case bsGradient:
        DrawGradientBar(canvas, bar, 0, barColor_, barColorStop_, backColor_, backColorStop_, gradientDirection_,
                        percent_, true, text);
        break;
    }
}
