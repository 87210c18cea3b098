#include "controls/framed/FrMeter.h"

TFrMeter::TFrMeter(ui::TComponent* owner) : ui::TPaintBox(owner) {}

void TFrMeter::Changed()
{
    // Each level report must show at once.
    Repaint();
}

void TFrMeter::SetMin(int v)
{
    if (v == max_)
        v = max_ - 1;
    if (v == min_)
        return;
    min_ = v;
    Changed();
}

void TFrMeter::SetMax(int v)
{
    if (v == min_)
        v = min_ + 1;
    if (v == max_)
        return;
    max_ = v;
    Changed();
}

void TFrMeter::SetValue(int v)
{
    if (v == value_)
        return;
    value_ = v < min_ ? min_ : v > max_ ? max_ : v;
    Changed();
}

void TFrMeter::SetDirection(TDirection direction)
{
    if (direction == direction_)
        return;
    direction_ = direction;
    Changed();
}

void TFrMeter::SetBackColor(ui::TColor color)
{
    if (color == backColor_)
        return;
    backColor_ = color;
    Changed();
}

void TFrMeter::SetSegSpacing(uint8_t spacing)
{
    if (spacing == segSpacing_)
        return;
    segSpacing_ = spacing;
    Changed();
}

void TFrMeter::SetSegOffColor(ui::TColor color)
{
    if (color == segOffColor_)
        return;
    segOffColor_ = color;
    Changed();
}

uint8_t TFrMeter::SegCount(int group) const
{
    return group >= 0 && group < 3 ? segCount_[group] : 0;
}

void TFrMeter::SetSegCount(int group, uint8_t count)
{
    if (group < 0 || group >= 3 || count == segCount_[group])
        return;
    segCount_[group] = count;
    Changed();
}

ui::TColor TFrMeter::SegColor(int group) const
{
    return group >= 0 && group < 3 ? segColor_[group] : ui::clNone;
}

void TFrMeter::SetSegColor(int group, ui::TColor color)
{
    if (group < 0 || group >= 3 || color == segColor_[group])
        return;
    segColor_[group] = color;
    Changed();
}

int TFrMeter::LitCount() const
{
    const int n = segCount_[0] + segCount_[1] + segCount_[2];
    return n * (value_ - min_) / (max_ - min_);
}

void TFrMeter::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TRect r = ClientRect();
    canvas.Brush().SetColor(backColor_);
    canvas.FillRect(r);
    const int n = segCount_[0] + segCount_[1] + segCount_[2];
    if (n == 0)
        return;
    const int spacing = segSpacing_;
    const bool vertical = direction_ == dirUp || direction_ == dirDown;
    const int extent = vertical ? r.Height() : r.Width();
    // N - 2 spacings: the column reaches one spacing beyond the rectangle, as the meter always did.
    const int size = (extent - (n - 2) * spacing) / n;
    const int lit = LitCount();
    for (int i = 0; i < n; ++i) {
        const int group = i < segCount_[0] ? 0 : i < segCount_[0] + segCount_[1] ? 1 : 2;
        canvas.Brush().SetColor(i < lit ? segColor_[group] : segOffColor_);
        const int along = i * (size + spacing);
        ui::TRect led;
        switch (direction_) {
        case dirUp: led = ui::Rect(r.Left, r.Bottom - along - size + 1, r.Right, r.Bottom - along); break;
        case dirDown: led = ui::Rect(r.Left, r.Top + along + 1, r.Right, r.Top + along + size); break;
        case dirLeft: led = ui::Rect(r.Right - along - size + 1, r.Top, r.Right - along, r.Bottom); break;
        case dirRight: led = ui::Rect(r.Left + along + 1, r.Top, r.Left + along + size, r.Bottom); break;
        }
        canvas.FillRect(led);
    }
}
