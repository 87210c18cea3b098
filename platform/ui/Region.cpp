/*
 * Wraps a QRegion held by pointer, so users of the class need only its forward declaration. Every
 * constructor allocates one and copying duplicates the area, so r_ is never null and no two
 * regions share it.
 */
#include "platform/ui/Region.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <algorithm>

namespace ui {

TRegion::TRegion() : r_(std::make_unique<QRegion>()) {}
// An inverted rectangle has a negative width or height; raised to 0, it gives an empty region.
TRegion::TRegion(const TRect& r)
    : r_(std::make_unique<QRegion>(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0)))
{
}
TRegion::TRegion(const QRegion& q) : r_(std::make_unique<QRegion>(q)) {}
TRegion::~TRegion() = default;
TRegion::TRegion(const TRegion& other) : r_(std::make_unique<QRegion>(*other.r_)) {}
TRegion& TRegion::operator=(const TRegion& other)
{
    *r_ = *other.r_;
    return *this;
}

// The pixels whose centres lie inside the rounded outline.
TRegion TRegion::RoundRect(const TRect& r, int cornerW, int cornerH)
{
    TRegion region;
    if (r.IsEmpty())
        return region;
    QPainterPath path;
    // The corner sizes are whole ellipse axes but Qt takes radii, so a cornerW of 12 becomes 6.
    path.addRoundedRect(QRectF(r.Left, r.Top, r.Width(), r.Height()), cornerW / 2.0, cornerH / 2.0);
    *region.r_ = QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
    return region;
}

void TRegion::Union(const TRegion& other) { *r_ = r_->united(*other.r_); }
bool TRegion::Contains(int x, int y) const { return r_->contains(QPoint(x, y)); }
bool TRegion::IsEmpty() const { return r_->isEmpty(); }

} // namespace ui
