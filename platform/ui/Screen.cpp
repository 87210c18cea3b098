/*
 * Finds the screen that holds a point, or else the one with the smallest sum of horizontal and
 * vertical distance, and returns its available area. With no screens at all the result is an empty
 * rectangle.
 */
#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <climits>

namespace ui {

TRect WorkAreaNear(TPoint screenPos)
{
    const QPoint p(screenPos.X, screenPos.Y);
    const QScreen* nearest = QGuiApplication::screenAt(p);
    // Outside every screen: the one whose area lies closest.
    int best = INT_MAX;
    for (const QScreen* s : nearest ? QList<QScreen*>{} : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        // Zero while the point is within the screen's columns; with columns 0 to 1919, x = 1930
        // gives 11.
        const int dx = std::max({g.left() - p.x(), 0, p.x() - g.right()});
        const int dy = std::max({g.top() - p.y(), 0, p.y() - g.bottom()});
        if (dx + dy < best) {
            best = dx + dy;
            nearest = s;
        }
    }
    if (!nearest)
        return Rect(0, 0, 0, 0);
    const QRect a = nearest->availableGeometry();
    return Bounds(a.left(), a.top(), a.width(), a.height());
}

} // namespace ui
