#include "controls/framed/FrProgressStatus.h"

#include <algorithm>

namespace {

constexpr int LedWidth = 6;
constexpr int LedGap = 2;

ui::TColor Mix(ui::TColor a, ui::TColor b, int part, int whole)
{
    const auto channel = [&](int x, int y) { return x + (y - x) * part / std::max(whole, 1); };
    return ui::RGB(channel(ui::GetRValue(a), ui::GetRValue(b)), channel(ui::GetGValue(a), ui::GetGValue(b)),
                   channel(ui::GetBValue(a), ui::GetBValue(b)));
}

} // namespace

TFrProgressStatus::TFrProgressStatus(ui::TComponent* owner) : ui::TPaintBox(owner) {}

void TFrProgressStatus::SetPercent(uint16_t percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    Repaint();
}

void TFrProgressStatus::SetColorField(ui::TColor& field, ui::TColor color)
{
    if (color == field)
        return;
    field = color;
    Invalidate();
}

void TFrProgressStatus::SetBarStyle(TBarStyle style)
{
    if (style == barStyle_)
        return;
    barStyle_ = style;
    Invalidate();
}

void TFrProgressStatus::SetBarColor(ui::TColor color) { SetColorField(barColor_, color); }
void TFrProgressStatus::SetBarColorStop(ui::TColor color) { SetColorField(barColorStop_, color); }
void TFrProgressStatus::SetFillColor(ui::TColor color) { SetColorField(fillColor_, color); }
void TFrProgressStatus::SetFlatColor(ui::TColor color) { SetColorField(flatColor_, color); }

int TFrProgressStatus::BarWidth() const
{
    const int inner = std::max(Width() - 2, 0);
    return inner * std::min<int>(percent_, 100) / 100;
}

void TFrProgressStatus::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    canvas.Brush().SetColor(fillColor_);
    canvas.FillRect(r);
    canvas.Brush().SetColor(flatColor_);
    canvas.FrameRect(r);
    const ui::TRect inner = ui::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    const int lit = BarWidth();
    switch (barStyle_) {
    case bsTraditional:
        canvas.Brush().SetColor(barColor_);
        canvas.FillRect(ui::Rect(inner.Left, inner.Top, inner.Left + lit, inner.Bottom));
        break;
    case bsLED:
        canvas.Brush().SetColor(barColor_);
        for (int x = 0; x + LedWidth <= lit; x += LedWidth + LedGap)
            canvas.FillRect(ui::Rect(inner.Left + x, inner.Top + 1, inner.Left + x + LedWidth, inner.Bottom - 1));
        break;
    case bsGradient:
        for (int x = 0; x < lit; ++x) {
            canvas.Brush().SetColor(Mix(barColor_, barColorStop_, x, inner.Width()));
            canvas.FillRect(ui::Rect(inner.Left + x, inner.Top, inner.Left + x + 1, inner.Bottom));
        }
        break;
    }
}
