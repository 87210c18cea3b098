#include "controls/framed/FrLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

TFrLine::TFrLine(ui::TComponent* owner) : ui::TPaintBox(owner) {}

void TFrLine::SetLineColor(ui::TColor color)
{
    if (color == lineColor_)
        return;
    lineColor_ = color;
    Invalidate();
}

void TFrLine::SetLineWidth(int width)
{
    if (width == lineWidth_)
        return;
    if (showArrows_ != saNone && width % 2 == 0)
        width += lineWidth_ < width ? 1 : -1;
    lineWidth_ = width;
    Invalidate();
}

void TFrLine::SetLineSlope(TFrLineSlope slope)
{
    if (slope == lineSlope_)
        return;
    lineSlope_ = slope;
    Invalidate();
}

void TFrLine::SetShowArrows(TFrShowArrows arrows)
{
    if (arrows == showArrows_)
        return;
    showArrows_ = arrows;
    Invalidate();
}

void TFrLine::SetArrowLength(int length)
{
    if (length == arrowLength_)
        return;
    arrowLength_ = length;
    margin_ = length / 2;
    SetBounds(Left(), Top(), Width(), Height());
    Invalidate();
}

void TFrLine::SetBounds(int left, int top, int width, int height)
{
    ui::TPaintBox::SetBounds(left, top, std::max(width, 2 * margin_), std::max(height, 2 * margin_));
}

ui::TPoint TFrLine::StartPoint() const
{
    return {margin_, lineSlope_ == lsDown ? margin_ : Height() - margin_};
}

ui::TPoint TFrLine::EndPoint() const
{
    return {Width() - margin_, lineSlope_ == lsDown ? Height() - margin_ : margin_};
}

void TFrLine::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TPoint start = StartPoint();
    const ui::TPoint end = EndPoint();
    const double theta = start.X == end.X ? std::numbers::pi / 2
                                          : std::atan(double(end.Y - start.Y) / double(end.X - start.X));
    const double flip = lineSlope_ == lsUp && start.X == end.X ? -1 : 1;
    ui::TPoint p1 = start;
    ui::TPoint p2 = end;
    if (showArrows_ != saNone) {
        // The stroke stops inside the arrow heads.
        const int ax = RoundHalfEven(flip * std::cos(theta) * (arrowLength_ / 2));
        const int ay = RoundHalfEven(flip * std::sin(theta) * (arrowLength_ / 2));
        if (showArrows_ == saStart || showArrows_ == saBoth)
            p1 = {p1.X + ax, p1.Y + ay};
        if (showArrows_ == saEnd || showArrows_ == saBoth)
            p2 = {p2.X - ax, p2.Y - ay};
    }
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.Pen().SetColor(lineColor_);
    canvas.Pen().SetWidth(lineWidth_);
    canvas.MoveTo(p1.X, p1.Y);
    canvas.LineTo(p2.X, p2.Y);
    if (showArrows_ == saNone)
        return;
    const auto head = [&](double angle) {
        return ui::TPoint{RoundHalfEven(flip * std::cos(angle) * arrowLength_),
                          RoundHalfEven(flip * std::sin(angle) * arrowLength_)};
    };
    const ui::TPoint b1 = head(theta - std::numbers::pi / 8);
    const ui::TPoint b2 = head(theta + std::numbers::pi / 8);
    canvas.Brush().SetColor(lineColor_);
    canvas.Pen().SetWidth(1);
    if (showArrows_ == saStart || showArrows_ == saBoth) {
        const ui::TPoint tri[3] = {start, {start.X + b2.X, start.Y + b2.Y}, {start.X + b1.X, start.Y + b1.Y}};
        canvas.Polygon(tri, 3);
    }
    if (showArrows_ == saEnd || showArrows_ == saBoth) {
        const ui::TPoint tri[3] = {end, {end.X - b2.X, end.Y - b2.Y}, {end.X - b1.X, end.Y - b1.Y}};
        canvas.Polygon(tri, 3);
    }
}
