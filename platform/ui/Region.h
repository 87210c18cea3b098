#pragma once
// Clip regions: rectangles and rounded rectangles joined into one area, in the coordinates of
// the canvas they are selected into.
#include <memory>

#include "platform/ui/Canvas.h"

class QRegion;

namespace ui {

class TRegion {
public:
    TRegion();
    explicit TRegion(const TRect& r);
    ~TRegion();
    TRegion(const TRegion& other);
    TRegion& operator=(const TRegion& other);

    // The rounded rectangle r with corner ellipses of cornerW x cornerH.
    static TRegion RoundRect(const TRect& r, int cornerW, int cornerH);
    // This region joined with other (the union).
    void Union(const TRegion& other);
    bool Contains(int x, int y) const;
    bool IsEmpty() const;

    // Platform code only.
    explicit TRegion(const QRegion& q);
    const QRegion& Q() const { return *r_; }

private:
    std::unique_ptr<QRegion> r_;
};

} // namespace ui
