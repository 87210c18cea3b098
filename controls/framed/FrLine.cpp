/*
 * Draws a straight line across its control, from left to right, with optional arrow heads and a
 * centred caption, and decides which points count as part of it. Changes of size, slope, width,
 * arrows or caption font go through Changed, which works out the head triangles and the caption's
 * area once. Paint, InArrowHead and Shows then read those stored values, so code that alters the
 * geometry must call Changed before they are used. Colour and pen style only need a repaint.
 */
#include "controls/framed/FrLine.h"

#include "controls/framed/FrCommon.h"
#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Treats both signs alike (2.5 gives 2, -2.5 gives -2), so the heads at the two ends mirror each
// other.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The side of the edge a-b that p lies on.
long long Cross(ui::TPoint a, ui::TPoint b, ui::TPoint p)
{
    // Widened before multiplying, so that the products of large coordinates do not overflow an
    // int.
    return (long long)(b.X - a.X) * (p.Y - a.Y) - (long long)(b.Y - a.Y) * (p.X - a.X);
}

// The point is inside when it lies on the same side of all three edges. Both signs are accepted
// because the corners may run either way round, and 0 counts, so the edges belong to the triangle.
// For (0,0), (4,0), (0,4) and the point (1,1) the values are 4, 8 and 4: inside.
bool InTriangle(const ui::TPoint (&t)[3], ui::TPoint p)
{
    const long long a = Cross(t[0], t[1], p), b = Cross(t[1], t[2], p), c = Cross(t[2], t[0], p);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

// Geometry of the line's stroke and heads.
struct LineShape {
    // The line's angle in radians, with y growing downwards; a vertical line gets pi / 2, which
    // avoids dividing by zero.
    double theta;
    // pi / 2 points down the screen, so a vertical line that rises from its start needs its
    // direction reversed by -1.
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
    Heads(headAtStart_, headAtEnd_);
    captionRect_ = {};
    if (!Caption().empty()) {
        // A one-pixel bitmap lends its canvas for measuring, so this works outside Paint.
        ui::TBitmap measure(1, 1);
        measure.Canvas().Font().Assign(Font());
        const int w = measure.Canvas().TextWidth(Caption()), h = measure.Canvas().TextHeight(Caption());
        // One pixel larger than the text on each side: 40 wide in a control of 100 gives 29 .. 71.
        captionRect_ = ui::Bounds((Width() - w) / 2 - 1, (Height() - h) / 2 - 1, w + 2, h + 2);
    }
    SetHitMask([this](int x, int y) { return HitTest(x, y); }, [this](int x, int y) { return Shows(x, y); });
    Invalidate();
}

void TFrLine::FontChanged()
{
    ui::TGraphicControl::FontChanged();
    // Only the caption's area depends on the font.
    if (!Caption().empty())
        Changed();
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
    // With arrows the width is kept odd, rounded in the direction of the change: going from 3 to 4
    // gives 5, and from 5 to 4 gives 3. Rounding one way only would leave single steps the other
    // way stuck.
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
    // The ends are inset by half the arrow length. A larger margin can raise the smallest size
    // allowed, so the present bounds go through SetBounds again, which also calls Changed.
    margin_ = length / 2;
    SetBounds(Left(), Top(), Width(), Height());
}

// Neither side may be less than both margins, or the end point would fall to the left of the
// start. With a margin of 5, a width of 6 becomes 10; both points then have X 5, which makes the
// line vertical.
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

// The start is on the left for either slope. In 100 by 50 with a margin of 5, lsDown runs from
// (5,5) to (95,45) and lsUp from (5,45) to (95,5).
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
    // Thin lines can still be hit up to 4 pixels away. When the margin is larger than that, grow
    // is negative and the outer rim of the control is left out.
    const int t = std::max(lineWidth_ / 2, 4), grow = t - margin_;
    if (x < -grow || y < -grow || x >= Width() + grow || y >= Height() + grow)
        return false;
    const ui::TPoint start = StartPoint(), end = EndPoint();
    if (start.X == end.X)
        return std::abs(x - start.X) <= t;
    const double s = double(end.Y - start.Y) / double(end.X - start.X);
    const auto lineY = [&](int ox, int oy) { return RoundHalfEven(s * (x - start.X + ox) + start.Y + oy); };
    // Between the line moved T along and T up and the line moved T back and T down: T above and
    // below a level line, narrowing as the slope nears 45 degrees.
    int y1 = lineSlope_ == lsDown ? lineY(t, -t) : lineY(-t, -t);
    int y2 = lineSlope_ == lsDown ? lineY(-t, t) : lineY(t, t);
    // For lines steeper than 45 degrees the two limits change places: with slope 2 and T 4, y1 is
    // 4 below the line and y2 is 4 above it.
    if (y2 < y1)
        std::swap(y1, y2);
    if (y1 <= y && y <= y2)
        return true;
    // At 45 degrees that band has no height at all and pixels of the drawn line would miss: the
    // band is never narrower than T either side of the line.
    const double off = s * (x - start.X) - (y - start.Y);
    // Compares the squared distance at right angles to the line, which needs no square root. At
    // slope 1 with T 4 the limit is 32, so a vertical offset of 5 hits and 6 does not.
    return off * off <= double(t) * t * (1 + s * s);
}

bool TFrLine::Shows(int x, int y) const
{
    if (InArrowHead(x, y) || (x >= captionRect_.Left && x < captionRect_.Right && y >= captionRect_.Top
                              && y < captionRect_.Bottom))
        return true;
    // Within the pen's width of the stroke's segment, which covers its ends.
    const ui::TPoint a = StartPoint(), b = EndPoint();
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    // The nearest place on the segment, held between its ends. A segment of no length takes its
    // start point instead of dividing by zero.
    const double k = len2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / len2, 0.0, 1.0) : 0.0;
    const double ex = x - (a.X + k * dx), ey = y - (a.Y + k * dy);
    const double reach = lineWidth_ + 1;
    return ex * ex + ey * ey <= reach * reach;
}

// Each side of a head is arrowLength_ long and 22.5 degrees off the line. On a level line with
// length 10 the corners lie 9 along and 4 to either side of the start; the end subtracts the same
// offsets, so its head points the other way.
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
    const ui::TPoint p{x, y};
    // The triangles are worked out even for heads that are not shown, so showArrows_ has to be
    // asked too.
    return ((showArrows_ == saStart || showArrows_ == saBoth) && InTriangle(headAtStart_, p))
           || ((showArrows_ == saEnd || showArrows_ == saBoth) && InTriangle(headAtEnd_, p));
}

void TFrLine::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TPoint start = StartPoint(), end = EndPoint();
    const LineShape shape = ShapeOf(start, end, lineSlope_);
    ui::TPoint p1 = start, p2 = end;
    // A wide pen drawn right up to the tip would blunt it. Half the arrow length still lies within
    // the head, so no gap opens.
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
        canvas.Brush().SetColor(lineColor_);
        // The heads get a thin solid outline, as the line's own width and dashes would swell and
        // break their edges.
        canvas.Pen().SetStyle(ui::psSolid);
        canvas.Pen().SetWidth(1);
        if (showArrows_ == saStart || showArrows_ == saBoth)
            canvas.Polygon(headAtStart_, 3);
        if (showArrows_ == saEnd || showArrows_ == saBoth)
            canvas.Polygon(headAtEnd_, 3);
    }
    // Comes last so that the caption lies over the stroke.
    if (!Caption().empty()) {
        canvas.Font().Assign(Font());
        canvas.Brush().SetColor(Color());
        DrawCenteredString(canvas, Caption(), ClientRect());
    }
}
