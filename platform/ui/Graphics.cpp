#include "platform/ui/Graphics.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ui {

namespace {

QPen GpPen(const TGPPen& pen)
{
    // Flat ends and mitred joins: a line of length 0 paints nothing.
    return QPen(QColor::fromRgba(pen.Color()), std::isfinite(pen.Width()) ? pen.Width() : 1.0,
                Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

bool Finite(float v) { return std::isfinite(v); }

// Pixel centres at integer coordinates: shift by half a pixel, and turn antialiasing on or off.
class GpScope {
public:
    GpScope(QPainter& p, bool antialiased) : p_(p)
    {
        p_.save();
        p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_.setRenderHint(QPainter::Antialiasing, antialiased);
        p_.translate(0.5, 0.5);
    }
    ~GpScope() { p_.restore(); }
    GpScope(const GpScope&) = delete;
    GpScope& operator=(const GpScope&) = delete;

private:
    QPainter& p_;
};

} // namespace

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

void TGraphics::DrawLine(const TGPPen& pen, float x1, float y1, float x2, float y2)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || !Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2))
        return;
    GpScope scope(p, Antialiased());
    p.setPen(GpPen(pen));
    p.drawLine(QLineF(x1, y1, x2, y2));
}

void TGraphics::DrawCurve(const TGPPen& pen, const TPoint* points, int count, float tension)
{
    QPainter& p = canvas_.Painter();
    if (!p.isActive() || count < 2)
        return;
    const double k = tension / 3.0;
    QPainterPath path;
    path.moveTo(points[0].X, points[0].Y);
    auto at = [&](int i) { return QPointF(points[i].X, points[i].Y); };
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF prev = at(i > 0 ? i - 1 : 0), a = at(i), b = at(i + 1),
                      next = at(i + 2 < count ? i + 2 : count - 1);
        path.cubicTo(a + k * (b - prev), b - k * (next - a), b);
    }
    GpScope scope(p, Antialiased());
    p.setPen(GpPen(pen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace ui
