#include "controls/framed/FrLine.h"

#include "controls/framed/FrCommon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The side of the edge a-b that p lies on.
long long Cross(ui::TPoint a, ui::TPoint b, ui::TPoint p)
{
    return (long long)(b.X - a.X) * (p.Y - a.Y) - (long long)(b.Y - a.Y) * (p.X - a.X);
}

bool InTriangle(const ui::TPoint (&t)[3], ui::TPoint p)
{
    const long long a = Cross(t[0], t[1], p), b = Cross(t[1], t[2], p), c = Cross(t[2], t[0], p);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

// Geometry of the line's stroke and heads.
struct LineShape {
    double theta;
    double flip;
};

LineShape ShapeOf(ui::TPoint start, ui::TPoint end, TFrLineSlope slope)
{
    const double theta = start.X == end.X ? std::numbers::pi / 2
                                          : std::atan(double(end.Y - start.Y) / double(end.X - start.X));
    return {theta, slope == lsUp && start.X == end.X ? -1.0 : 1.0};
}

} // namespace

TFrLine::TFrLine(ui::TComponent* owner) : ui::TGraphicControl(owner)
{
    AttachSurface(false);
}

void TFrLine::Changed()
{
    SetHitMask([this](int x, int y) { return HitTest(x, y) || InArrowHead(x, y); });
    Invalidate();
}

void TFrLine::SetLineColor(ui::TColor color)
{
    if (color == lineColor_)
        return;
    lineColor_ = color;
    Invalidate();
}

void TFrLine::SetLineStyle(ui::TPenStyle style)
{
    if (style == lineStyle_)
        return;
    lineStyle_ = style;
    Invalidate();
}

void TFrLine::SetLineWidth(int width)
{
    width = std::max(width, 1);
    if (width == lineWidth_)
        return;
    if (showArrows_ != saNone && width % 2 == 0)
        width += lineWidth_ < width ? 1 : -1;
    lineWidth_ = std::max(width, 1);
    Changed();
}

void TFrLine::SetLineSlope(TFrLineSlope slope)
{
    if (slope == lineSlope_)
        return;
    lineSlope_ = slope;
    Changed();
}

void TFrLine::SetShowArrows(TFrShowArrows arrows)
{
    if (arrows == showArrows_)
        return;
    showArrows_ = arrows;
    Changed();
}

void TFrLine::SetArrowLength(int length)
{
    if (length == arrowLength_)
        return;
    arrowLength_ = length;
    margin_ = length / 2;
    SetBounds(Left(), Top(), Width(), Height());
}

void TFrLine::SetBounds(int left, int top, int width, int height)
{
    ui::TGraphicControl::SetBounds(left, top, std::max(width, 2 * margin_), std::max(height, 2 * margin_));
    Changed();
}

void TFrLine::Loaded()
{
    ui::TGraphicControl::Loaded();
    Changed();
}

ui::TPoint TFrLine::StartPoint() const
{
    return {margin_, lineSlope_ == lsDown ? margin_ : Height() - margin_};
}

ui::TPoint TFrLine::EndPoint() const
{
    return {Width() - margin_, lineSlope_ == lsDown ? Height() - margin_ : margin_};
}

bool TFrLine::HitTest(int x, int y) const
{
    const int t = std::max(lineWidth_ / 2, 4), grow = t - margin_;
    if (x < -grow || y < -grow || x >= Width() + grow || y >= Height() + grow)
        return false;
    const ui::TPoint start = StartPoint(), end = EndPoint();
    if (start.X == end.X)
        return std::abs(x - start.X) <= t;
    const double s = double(end.Y - start.Y) / double(end.X - start.X);
    const auto lineY = [&](int ox, int oy) { return RoundHalfEven(s * (x - start.X + ox) + start.Y + oy); };
    // The band between the line moved T up and across and T down and back: its height grows with
    // the slope, so a diagonal is as easy to hit as a level line.
    int y1 = lineSlope_ == lsDown ? lineY(-t, -t) : lineY(t, -t);
    int y2 = lineSlope_ == lsDown ? lineY(t, t) : lineY(-t, t);
    if (y2 < y1)
        std::swap(y1, y2);
    return y1 <= y && y <= y2;
}

void TFrLine::Heads(ui::TPoint (&atStart)[3], ui::TPoint (&atEnd)[3]) const
{
    const ui::TPoint start = StartPoint(), end = EndPoint();
    const LineShape shape = ShapeOf(start, end, lineSlope_);
    const auto head = [&](double angle) {
        return ui::TPoint{RoundHalfEven(shape.flip * std::cos(angle) * arrowLength_),
                          RoundHalfEven(shape.flip * std::sin(angle) * arrowLength_)};
    };
    const ui::TPoint b1 = head(shape.theta - std::numbers::pi / 8), b2 = head(shape.theta + std::numbers::pi / 8);
    // Tips on the unmoved end points.
    atStart[0] = start;
    atStart[1] = {start.X + b2.X, start.Y + b2.Y};
    atStart[2] = {start.X + b1.X, start.Y + b1.Y};
    atEnd[0] = end;
    atEnd[1] = {end.X - b2.X, end.Y - b2.Y};
    atEnd[2] = {end.X - b1.X, end.Y - b1.Y};
}

bool TFrLine::InArrowHead(int x, int y) const
{
    ui::TPoint atStart[3], atEnd[3];
    Heads(atStart, atEnd);
    const ui::TPoint p{x, y};
    return ((showArrows_ == saStart || showArrows_ == saBoth) && InTriangle(atStart, p))
           || ((showArrows_ == saEnd || showArrows_ == saBoth) && InTriangle(atEnd, p));
}

void TFrLine::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TPoint start = StartPoint(), end = EndPoint();
    const LineShape shape = ShapeOf(start, end, lineSlope_);
    ui::TPoint p1 = start, p2 = end;
    if (showArrows_ != saNone) {
        // The stroke stops inside the arrow heads.
        const int ax = RoundHalfEven(shape.flip * std::cos(shape.theta) * (arrowLength_ / 2));
        const int ay = RoundHalfEven(shape.flip * std::sin(shape.theta) * (arrowLength_ / 2));
        if (showArrows_ == saStart || showArrows_ == saBoth)
            p1 = {p1.X + ax, p1.Y + ay};
        if (showArrows_ == saEnd || showArrows_ == saBoth)
            p2 = {p2.X - ax, p2.Y - ay};
    }
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.Pen().SetColor(lineColor_);
    canvas.Pen().SetStyle(lineStyle_);
    canvas.Pen().SetWidth(lineWidth_);
    canvas.MoveTo(p1.X, p1.Y);
    canvas.LineTo(p2.X, p2.Y);
    if (showArrows_ != saNone) {
        ui::TPoint atStart[3], atEnd[3];
        Heads(atStart, atEnd);
        canvas.Brush().SetColor(lineColor_);
        canvas.Pen().SetStyle(ui::psSolid);
        canvas.Pen().SetWidth(1);
        if (showArrows_ == saStart || showArrows_ == saBoth)
            canvas.Polygon(atStart, 3);
        if (showArrows_ == saEnd || showArrows_ == saBoth)
            canvas.Polygon(atEnd, 3);
    }
    if (!Caption().empty()) {
        canvas.Font().Assign(Font());
        canvas.Brush().SetColor(Color());
        DrawCenteredString(canvas, Caption(), ClientRect());
    }
}
