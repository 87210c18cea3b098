/*
 * Paints lines, curves, paths, gradients, images and text through the canvas's QPainter, in
 * coordinates whose integers are pixel centres. A drawing call gives up when the painter is
 * inactive; otherwise it opens a GpScope, which saves the painter, applies the shift, antialiasing
 * and clip, and restores it on leaving, so settings do not leak into the next call. Clear instead
 * saves and restores by itself and ignores the graphics' clip. Paths gather figures, with
 * figureOpen_ deciding whether a new piece is joined to the last one, and brushes become a QBrush
 * only when a fill asks for it.
 */
#include "platform/ui/Graphics.h"

#include "platform/ui/ImageDecoder.h"
#include "platform/ui/QtConvert.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace ui {

namespace {

QPen GpPen(const TGPPen& pen)
{
    // Flat ends and mitred joins: a line of length 0 paints nothing.
    return QPen(QColor::fromRgba(pen.Color()), std::isfinite(pen.Width()) ? pen.Width() : 1.0,
                Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

bool Finite(float v) { return std::isfinite(v); }

QColor Argb(TArgb c)
{
    return QColor::fromRgba(c);
}

QPointF At(const TPoint& p)
{
    return QPointF(p.X, p.Y);
}

// Segment i of the cardinal spline through the points: from point i to point i + 1, its control
// points set by the neighbours on either side.
struct CurveSegment {
    QPointF from, c1, c2, to;
};

// Needs 0 <= i and i + 1 < count. With tension 0.5 and points (0,0), (30,0), (60,30), k is 1/6 and
// segment 0 gets c1 = (5,0) and c2 = (20,-5). Tension 0 puts the control points on the ends,
// giving a straight line.
CurveSegment SegmentOf(const TPoint* points, int count, float tension, int i)
{
    const double k = tension / 3.0;
    auto at = [&](int n) { return At(points[n]); };
    // At either end of the curve the missing neighbour is replaced by the end point itself, which
    // keeps the index inside the array.
    const QPointF prev = at(i > 0 ? i - 1 : 0), a = at(i), b = at(i + 1), next = at(i + 2 < count ? i + 2 : count - 1);
    return {a, a + k * (b - prev), b - k * (next - a), b};
}

// The cardinal spline through the points as Bezier segments, appended to path (which must be at
// the first point).
void AppendCurve(QPainterPath& path, const TPoint* points, int count, float tension)
{
    for (int i = 0; i + 1 < count; ++i) {
        const CurveSegment s = SegmentOf(points, count, tension, i);
        path.cubicTo(s.c1, s.c2, s.to);
    }
}

// Whether a segment's stroke lies wholly above or below the painter's surface: all its control
// points (which hold the segment) farther than the pen reaches, joins included.
bool BeyondRows(const QPainter& p, const CurveSegment& s, double width)
{
    const QTransform t = p.combinedTransform();
    // In rows of the surface: a pen of width 1.5 gives a reach of 14, so on 200 rows a segment
    // goes only if it lies entirely above -14 or below 214.
    const double reach = 8 + 4 * width, rows = p.device()->height();
    const double ys[] = {t.map(s.from).y(), t.map(s.c1).y(), t.map(s.c2).y(), t.map(s.to).y()};
    const auto [top, bottom] = std::minmax_element(std::begin(ys), std::end(ys));
    return *bottom < -reach || *top > rows + reach;
}

// The spline as DrawCurve strokes it. The rasteriser fills each pixel row from the outline within
// that row alone, so segments whose stroke lies wholly above or below the surface change no pixel
// and are left out (a response curve runs far below its chart on its steep flanks); the rest keep
// their own control points.
QPainterPath CurveOnSurface(const QPainter& p, const TPoint* points, int count, float tension, double width)
{
    QPainterPath path;
    // Under rotation or shear no segment is left out.
    const bool upright = p.combinedTransform().type() <= QTransform::TxScale;
    bool open = false;
    for (int i = 0; i + 1 < count; ++i) {
        const CurveSegment s = SegmentOf(points, count, tension, i);
        if (upright && BeyondRows(p, s, width)) {
            // Ends the run, so that the next kept segment starts with its own moveTo; otherwise a
            // stroke would bridge the gap left by the dropped ones.
            open = false;
            continue;
        }
        if (!open)
            path.moveTo(s.from);
        open = true;
        path.cubicTo(s.c1, s.c2, s.to);
    }
    return path;
}

// Pixel centres at integer coordinates: shift by half a pixel, and turn antialiasing on or off;
// the graphics' clip path applies.
class GpScope {
public:
    GpScope(QPainter& p, bool antialiased, const QPainterPath* clip = nullptr) : p_(p)
    {
        p_.save();
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_.setRenderHint(QPainter::Antialiasing, antialiased);
        // A horizontal line of width 1 at y = 3 then covers 3.0 to 4.0, exactly one row, instead
        // of half of two rows.
        p_.translate(0.5, 0.5);
        // Set after the shift, so the clip lies on the same grid as the shapes. It narrows
        // clipping the painter already has rather than replacing it.
        if (clip)
            p_.setClipPath(*clip, p_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    ~GpScope() { p_.restore(); }
    // A copy would call restore a second time for a single save.
    GpScope(const GpScope&) = delete;
    GpScope& operator=(const GpScope&) = delete;

private:
    QPainter& p_;
};

} // namespace

// Source mode overwrites the pixels, alpha included, so a transparent colour erases instead of
// blending over what is there. The transform is reset so that the rectangle means the whole
// device.
void TGraphics::Clear(TArgb colour)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive())
        return;
    p.save();
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), QColor::fromRgba(colour));
    p.restore();
}

// Keeps GpPen's flat ends: the pen's EndCap takes effect only in Stroke, which DrawPath uses.
void TGraphics::DrawLine(const TGPPen& pen, float x1, float y1, float x2, float y2)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || !Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2))
        return;
    GpScope scope(p, Antialiased(), clip_.get());
    p.setPen(GpPen(pen));
    p.drawLine(QLineF(x1, y1, x2, y2));
}

void TGraphics::DrawCurve(const TGPPen& pen, const TPoint* points, int count, float tension)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || count < 2)
        return;
    // Must come before CurveOnSurface, which reads the painter's transform to find the rows a
    // segment reaches.
    GpScope scope(p, Antialiased(), clip_.get());
    const QPen qpen = GpPen(pen);
    p.setPen(qpen);
    // With a brush set, drawPath would also fill the area between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(CurveOnSurface(p, points, count, tension, qpen.widthF()));
}

TGraphics::TGraphics(TCanvas& canvas) : canvas_(canvas) {}
TGraphics::~TGraphics() = default;

// Call it inside a GpScope: the arrow head changes the painter's pen and brush and leaves
// restoring them to the scope.
void TGraphics::Stroke(QPainter& p, const TGPPen& pen, const QPainterPath& path)
{
    QPen qpen = GpPen(pen);
    if (pen.EndCap() == LineCapSquare)
        qpen.setCapStyle(Qt::SquareCap);
    else if (pen.EndCap() == LineCapRound)
        qpen.setCapStyle(Qt::RoundCap);
    // The outline filled rather than stroked: a stroked corner comes out a quarter transparent,
    // a filled one whole, as on the classic library's pixel grid.
    QPainterPathStroker stroker(qpen);
    QPainterPath outline = stroker.createStroke(path);
    // Where the outline overlaps itself, as at a crossing, the odd-even rule would leave holes.
    outline.setFillRule(Qt::WindingFill);
    p.fillPath(outline, Argb(pen.Color()));
    if (pen.EndCap() != LineCapArrowAnchor || path.elementCount() < 2)
        return;
    // The arrow anchor: a head twice the pen's width long and wide, its tip at the line's end.
    const QPointF end = path.pointAtPercent(1.0);
    // Qt gives the angle in degrees counter-clockwise while y grows downwards, hence the negated
    // sine below.
    const double angle = path.angleAtPercent(1.0) * M_PI / 180.0;
    const QPointF dir(std::cos(angle), -std::sin(angle)), normal(-dir.y(), dir.x());
    // For a pen of width 3 and a line running right to (20,10), the base is (14,10) and the head
    // is (20,10), (14,13), (14,7). Pens thinner than 1 get the head of width 1.
    const double w = std::max<double>(pen.Width(), 1.0);
    const QPointF base = end - dir * (2 * w);
    const QPointF head[3] = {end, base + normal * w, base - normal * w};
    p.setPen(Qt::NoPen);
    p.setBrush(Argb(pen.Color()));
    p.drawPolygon(head, 3);
}

void TGraphics::DrawPath(const TGPPen& pen, const TGPPath& path)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || path.IsEmpty())
        return;
    GpScope scope(p, Antialiased(), clip_.get());
    Stroke(p, pen, path.Path());
}

void TGraphics::FillPath(const TGPBrush& brush, const TGPPath& path)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || path.IsEmpty())
        return;
    GpScope scope(p, Antialiased(), clip_.get());
    p.fillPath(path.Path(), brush.Brush());
}

// Being a path, the rectangle keeps the half-pixel shift, unlike DrawImage and FillTiled, which
// undo it.
void TGraphics::FillRectangle(const TGPBrush& brush, float x, float y, float w, float h)
{
    TGPPath path;
    path.AddRectangle(x, y, w, h);
    FillPath(brush, path);
}

// Keeps its own copy, so later changes to path have no effect, and replaces the previous clip
// instead of intersecting with it.
void TGraphics::SetClip(const TGPPath& path)
{
    clip_ = std::make_unique<QPainterPath>(path.Path());
}

void TGraphics::ResetClip()
{
    clip_.reset();
}

void TGraphics::DrawImage(const TGPImage& image, float x, float y, float w, float h)
{
    QPainter& p = canvas_.Painter();
    // Written as !(w > 0) so that NaN is refused along with zero and negative sizes.
    if (!p.isActive() || image.IsNull() || !(w > 0) || !(h > 0) || !Finite(x) || !Finite(y))
        return;
    GpScope scope(p, Antialiased(), clip_.get());
    // Images cover whole pixels: undo the pixel-centre shift.
    p.translate(-0.5, -0.5);
    // Smoothing only when the size changes; at its own size the image is not filtered.
    p.setRenderHint(QPainter::SmoothPixmapTransform, w != image.Width() || h != image.Height());
    p.drawImage(QRectF(x, y, w, h), image.Image());
}

void TGraphics::FillTiled(const TGPImage& image, const TRect& area, TPoint origin)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || image.IsNull() || area.IsEmpty())
        return;
    GpScope scope(p, false, clip_.get());
    p.translate(-0.5, -0.5);  // whole pixels, as images are drawn
    QBrush tiles(image.Image());
    // The pattern is anchored at origin, not at the area, so neighbouring areas filled with the
    // same origin join without a seam. With an image 8 wide and origin.X = 3, tiles begin at x = 3
    // and 11, and x = 0 shows image column 5.
    tiles.setTransform(QTransform::fromTranslate(origin.X, origin.Y));
    p.fillRect(QRect(area.Left, area.Top, area.Width(), area.Height()), tiles);
}

namespace {

// Shared by DrawString and MeasureString so that both lay text out alike. Alignments other than
// centre and far fall to left and top; without a hotkey mode, ampersands are drawn as ordinary
// characters.
int TextFlags(const TStringFormat& format)
{
    int flags = format.Alignment == StringAlignmentCenter ? Qt::AlignHCenter
                : format.Alignment == StringAlignmentFar  ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    flags |= format.LineAlignment == StringAlignmentCenter ? Qt::AlignVCenter
             : format.LineAlignment == StringAlignmentFar  ? Qt::AlignBottom
                                                           : Qt::AlignTop;
    if (!format.NoWrap)
        flags |= Qt::TextWordWrap;
    if (format.HotkeyPrefix == HotkeyPrefixShow)
        flags |= Qt::TextShowMnemonic;
    else if (format.HotkeyPrefix == HotkeyPrefixHide)
        flags |= Qt::TextHideMnemonic;
    return flags;
}

// Hints not listed here turn font smoothing off. Measuring uses the same font as drawing, so a
// change here affects both.
QFont GpFont(const TFont& font, TTextRenderingHint hint)
{
    QFont f = ToQFont(font);
    const bool smooth = hint == TextRenderingHintAntiAlias || hint == TextRenderingHintAntiAliasGridFit ||
                        hint == TextRenderingHintClearTypeGridFit || hint == TextRenderingHintSystemDefault;
    f.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

} // namespace

void TGraphics::DrawString(const std::string& text, const TFont& font, const TRectF& layout,
                           const TStringFormat& format, TArgb colour)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || text.empty())
        return;
    GpScope scope(p, Antialiased(), clip_.get());
    // The layout rectangle is taken in whole pixels, as for images; the clip was set earlier and
    // keeps its shift.
    p.translate(-0.5, -0.5);
    p.setRenderHint(QPainter::TextAntialiasing, textHint_ != TextRenderingHintSingleBitPerPixel &&
                                                    textHint_ != TextRenderingHintSingleBitPerPixelGridFit);
    p.setFont(GpFont(font, textHint_));
    p.setPen(Argb(colour));
    p.drawText(QRectF(layout.X, layout.Y, layout.Width, layout.Height), TextFlags(format), Q(text));
}

// Needs no active painter. The result is placed within the layout: text 40 wide, centred in a
// layout 100 wide at X = 0, comes back with X = 30.
TRectF TGraphics::MeasureString(const std::string& text, const TFont& font, const TRectF& layout,
                                const TStringFormat& format)
{
    const QFontMetricsF metrics(GpFont(font, textHint_));
    const QRectF r = metrics.boundingRect(QRectF(layout.X, layout.Y, layout.Width, layout.Height),
                                          TextFlags(format), Q(text));
    return {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

bool IsFontFamilyInstalled(const std::string& family)
{
    // Also true for a name that has a registered substitute, such as Arial once Liberation Sans is
    // registered.
    return FormFontInstalled(family);
}

TArgb MakeArgb(uint8_t alpha, TColor color)
{
    // System colours must be resolved to real RGB before the channels are taken. Alpha 128 with
    // pure red gives 0x80FF0000.
    const TColor rgb = ColorToRGB(color);
    return TArgb(alpha) << 24 | TArgb(GetRValue(rgb)) << 16 | TArgb(GetGValue(rgb)) << 8 | TArgb(GetBValue(rgb));
}

// ---- paths ----

TGPPath::TGPPath() : path_(std::make_unique<QPainterPath>()) {}
TGPPath::~TGPPath() = default;

// Starts a figure at p, or draws a connecting line to p when one is open. Pieces that can be
// chained go through here before adding their own segments.
void TGPPath::JoinTo(const QPointF& p)
{
    if (figureOpen_)
        path_->lineTo(p);
    else
        path_->moveTo(p);
    figureOpen_ = true;
}

void TGPPath::AddLine(float x1, float y1, float x2, float y2)
{
    // After a line ending at (10,0), adding (10,5)-(0,5) also draws the side from (10,0) to
    // (10,5).
    JoinTo(QPointF(x1, y1));
    path_->lineTo(x2, y2);
}

void TGPPath::AddArc(float x, float y, float w, float h, float startAngle, float sweepAngle)
{
    if (!(w > 0) || !(h > 0))
        return;
    // Qt counts angles counter-clockwise.
    const QRectF r(x, y, w, h);
    // The scratch path works out where the arc begins without touching path_, so JoinTo can choose
    // between moving and connecting.
    QPainterPath probe;
    probe.arcMoveTo(r, -startAngle);
    JoinTo(probe.currentPosition());
    // Negated angles make positive sweeps run clockwise: in the box 0, 0, 10, 10, start 0 and
    // sweep 90 lead from (10,5) to (5,10).
    path_->arcTo(r, -startAngle, -sweepAngle);
}

void TGPPath::AddCurve(const TPoint* points, int count, float tension)
{
    if (count < 2)
        return;
    // Puts the path at the first point, as AppendCurve requires.
    JoinTo(At(points[0]));
    AppendCurve(*path_, points, count, tension);
}

void TGPPath::AddEllipse(float x, float y, float w, float h)
{
    path_->addEllipse(QRectF(x, y, w, h));
    // The ellipse is a closed figure of its own, so the next line, arc or curve starts afresh
    // instead of being tied to it.
    figureOpen_ = false;
}

void TGPPath::AddPolygon(const TPoint* points, int count)
{
    if (count < 2)
        return;
    // Moves directly instead of through JoinTo, so no line connects the polygon to a figure still
    // open.
    path_->moveTo(At(points[0]));
    for (int i = 1; i < count; ++i)
        path_->lineTo(At(points[i]));
    path_->closeSubpath();
    figureOpen_ = false;
}

void TGPPath::AddRectangle(float x, float y, float w, float h)
{
    path_->addRect(QRectF(x, y, w, h));
    figureOpen_ = false;
}

void TGPPath::CloseFigure()
{
    // Without an open figure there is nothing to close, so repeated calls are harmless.
    if (figureOpen_)
        path_->closeSubpath();
    figureOpen_ = false;
}

bool TGPPath::IsEmpty() const
{
    // Counts elements because Qt's isEmpty also reports a path holding a lone moveTo as empty.
    return path_->elementCount() == 0;
}

TRectF TGPPath::Bounds() const
{
    const QRectF r = path_->boundingRect();
    return {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

// ---- brushes ----

QBrush TGPSolidBrush::Brush() const
{
    return QBrush(Argb(colour_));
}

QBrush TGPLinearGradientBrush::Brush() const
{
    const QPointF start(rect_.X, rect_.Y);
    QPointF end;
    switch (mode_) {
    case LinearGradientModeHorizontal: end = QPointF(rect_.X + rect_.Width, rect_.Y); break;
    case LinearGradientModeVertical: end = QPointF(rect_.X, rect_.Y + rect_.Height); break;
    case LinearGradientModeForwardDiagonal: end = QPointF(rect_.X + rect_.Width, rect_.Y + rect_.Height); break;
    case LinearGradientModeBackwardDiagonal: end = QPointF(rect_.X - rect_.Width, rect_.Y + rect_.Height); break;
    }
    QLinearGradient g(start, end);
    g.setColorAt(0, Argb(colour1_));
    g.setColorAt(1, Argb(colour2_));
    // Past the end the ramp starts over: horizontally, with X = 0 and Width = 100, x = 150 gets
    // the same blend as x = 50.
    g.setSpread(QGradient::RepeatSpread);
    return QBrush(g);
}

// The bounds are taken once, so changes to the path afterwards do not reach the brush. The centre
// colour starts out in the middle of the box.
TGPPathGradientBrush::TGPPathGradientBrush(const TGPPath& path) : bounds_(path.Bounds())
{
    centrePoint_ = {bounds_.X + bounds_.Width / 2, bounds_.Y + bounds_.Height / 2};
}

QBrush TGPPathGradientBrush::Brush() const
{
    // A radial gradient on the unit circle, mapped onto the bounding ellipse.
    const double rx = std::max(bounds_.Width / 2.0, 1e-3), ry = std::max(bounds_.Height / 2.0, 1e-3);
    const double cx = bounds_.X + bounds_.Width / 2.0, cy = bounds_.Y + bounds_.Height / 2.0;
    // The centre point in unit-circle terms: bounds 0, 0, 40, 20 with centre point (30,10) give rx
    // = 20, ry = 10 and a focal point of (0.5, 0).
    QPointF focal((centrePoint_.X - cx) / rx, (centrePoint_.Y - cy) / ry);
    QRadialGradient g(QPointF(0, 0), 1.0, focal);
    g.setColorAt(0, Argb(centre_));
    g.setColorAt(1, Argb(surround_));
    // Beyond the ellipse, as in the corners of the bounding box, the surround colour continues.
    g.setSpread(QGradient::PadSpread);
    QBrush brush(g);
    brush.setTransform(QTransform(rx, 0, 0, ry, cx, cy));
    return brush;
}

} // namespace ui
