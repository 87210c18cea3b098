#include "platform/ui/Bitmap.h"
#include "platform/ui/DrawingLayer.h"
#include "platform/ui/Graphics.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

// A response-like curve across a w-wide surface: flat, then diving far below it and climbing far
// above it before it comes back, so that whole runs of it lie beyond the surface's rows.
std::vector<TPoint> Excursion(int w)
{
    std::vector<TPoint> points;
    for (int x = 0; x < w; x += 2) {
        int y = 40;
        if (x > w / 5 && x < w / 3)
            y = 40 + (x - w / 5) * 60;        // down to some 2000 pixels below
        else if (x >= w / 3 && x < w / 2)
            y = 40 - (w / 2 - x) * 45;        // back from far above
        else if (x >= w / 2)
            y = 40 + (x % 14) - 7 + x / 20;   // a ragged run across the surface
        points.push_back({x, y});
    }
    return points;
}

// Every pixel a different mix, so each blend meets many backgrounds.
void Patterned(TBitmap& bitmap)
{
    QImage& image = bitmap.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13 + x * 3) % 256, (x * y) % 256));
}

int Differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void Curve(TCanvas& canvas, TArgb colour, float width, const std::vector<TPoint>& points)
{
    TGraphics g(canvas);
    g.SetSmoothingMode(smHighQuality);
    g.DrawCurve(TGPPen(colour, width), points.data(), int(points.size()), 0.5f);
}

TEST(DrawingLayerTest, ALaidDrawingGivesThePixelsOfTheDrawingItself)
{
    struct Case {
        TArgb colour;
        float width;
        int w, h;  // the surface laid on (the drawing is kept at 200 x 90)
    };
    const Case cases[] = {
        {0xFFFFFF00, 1.8f, 200, 90}, {0xFF80FFFF, 1.2f, 200, 90}, {0xFF007D80, 1.5f, 200, 90},
        {0xFFFF00FF, 3.0f, 200, 90}, {0xFF800000, 1.2f, 120, 50},
    };
    const std::vector<TPoint> points = Excursion(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TDrawingLayer layer;
        layer.Record(200, 90, [&](TCanvas& canvas) { Curve(canvas, c.colour, c.width, points); });
        ASSERT_FALSE(layer.Empty());
        TBitmap drawn(c.w, c.h), laid(c.w, c.h);
        Patterned(drawn);
        Patterned(laid);
        Curve(drawn.Canvas(), c.colour, c.width, points);
        layer.LayOn(laid);
        EXPECT_EQ(Differing(laid.Image(), drawn.Image()), 0);
    }
    TDrawingLayer layer;
    layer.Record(0, 10, [&](TCanvas& canvas) { Curve(canvas, 0xFFFFFFFF, 1.8f, points); });
    EXPECT_TRUE(layer.Empty());
}

// The spline drawn as one path through all its points, as the curve is without leaving anything out.
QImage WholeCurve(int w, int h, TPoint origin, TArgb colour, float width, const std::vector<TPoint>& points)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainterPath path;
    auto at = [&](size_t i) { return QPointF(points[i].X, points[i].Y); };
    path.moveTo(at(0));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF prev = at(i > 0 ? i - 1 : 0), next = at(i + 2 < points.size() ? i + 2 : points.size() - 1);
        path.cubicTo(at(i) + (at(i + 1) - prev) / 6, at(i + 1) - (next - at(i)) / 6, at(i + 1));
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(origin.X + 0.5, origin.Y + 0.5);
    p.setPen(QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    return image;
}

TEST(DrawingLayerTest, ACurveFarBeyondTheSurfaceDrawsAsTheWholeCurve)
{
    const std::vector<TPoint> points = Excursion(300);
    for (const TPoint origin : {TPoint{0, 0}, TPoint{7, -30}, TPoint{-5, 60}}) {
        for (const float width : {1.2f, 1.8f}) {
            SCOPED_TRACE(testing::Message() << origin.X << ", " << origin.Y << ": " << width);
            TBitmap bitmap(300, 120);
            bitmap.Canvas().Brush().SetColor(clBlack);
            bitmap.Canvas().FillRect(Rect(0, 0, 300, 120));
            bitmap.Canvas().SetOrigin(origin.X, origin.Y);
            Curve(bitmap.Canvas(), 0xFFF4F400, width, points);
            EXPECT_EQ(Differing(bitmap.Image(), WholeCurve(300, 120, origin, 0xFFF4F400, width, points)), 0);
        }
    }
}

}  // namespace
