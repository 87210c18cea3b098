/*
 * Paints lines, shapes, text and images through QPainter, to whole-pixel rules in which right and
 * bottom edges are exclusive. The target is either an image, on which a painter is opened at the
 * first draw, or an external painter lent between BeginOn and EndOn. Drawing methods check
 * HasTarget and then call Painter(), which resets the transform, reapplies the clip if it is stale
 * and shifts by origin_. Callers' coordinates are relative to origin_, but the clip is kept in
 * device coordinates, so moving the origin leaves it in place. Pen, brush and font are read at
 * each draw.
 */
#include "platform/ui/Canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/FormFonts.h"
#include "platform/ui/Region.h"

namespace ui {

namespace {

// The classic colour scheme, by system colour index.
constexpr TColor SystemColors[31] = {
    RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
    RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 0, 128),     RGB(166, 202, 240),
    RGB(192, 192, 192), RGB(49, 106, 197),  RGB(212, 208, 200)};

QColor ToQColor(TColor c)
{
    // System colours carry a marker in the high byte and an index in the low one, so they must be
    // resolved before the channels are split; otherwise the index would be read as red.
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QRect ToQRect(const TRect& r)
{
    // TRect excludes its right and bottom edges, so the sizes are passed on: Left 2 and Right 5
    // give width 3, pixels 2 to 4. An inverted rectangle becomes an empty one.
    return QRect(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
}

// One tile of a hatch: the pixels of an 8 x 8 cell that the hatch's lines cover.
bool HatchPixel(TBrushStyle style, int x, int y)
{
    switch (style) {
    case bsHorizontal: return y == 0;
    case bsVertical: return x == 0;
    case bsFDiagonal: return x == y;
    // The rising diagonal passes through (7, 0) and (0, 7), so it continues without a gap into the
    // neighbouring tiles, as x == y does.
    case bsBDiagonal: return x + y == 7;
    case bsCross: return x == 0 || y == 0;
    case bsDiagCross: return x == y || x + y == 7;
    default: return true;
    }
}

QPainter::CompositionMode PenComposition(TPenMode m)
{
    switch (m) {
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// On/off run lengths of the styled one-pixel pens.
std::vector<int> DashPattern(TPenStyle s)
{
    // Entries alternate between on and off, starting with on. Each pattern has an even number of
    // entries, so wrapping round starts with an on run again. An empty result tells ThinLine to
    // draw without gaps.
    switch (s) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    case psAlternate: return {1, 1};
    default: return {};
    }
}

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

TColor ColorToRGB(TColor c)
{
    if ((c & 0xFF000000u) == clSystemColor) {
        const TColor index = c & 0xFF;
        // The table has 31 entries; an index of 31 or more gives black instead of reading past the
        // end.
        return index < std::size(SystemColors) ? SystemColors[index] : clBlack;
    }
    // These two are tested before the mask below, which would otherwise turn the markers into
    // whatever colour their low 24 bits spell.
    if (c == clNone || c == clDefault)
        return clBlack;
    return c & 0xFFFFFF;
}

// ---- pen, brush, font ----

void TPen::SetColor(TColor c) { if (c != color_) { color_ = c; Changed(); } }
// The width is clamped before the comparison, so setting 0 on a pen of width 1 counts as no change
// and does not call Changed().
void TPen::SetWidth(int w) { w = std::max(w, 1); if (w != width_) { width_ = w; Changed(); } }
void TPen::SetStyle(TPenStyle s) { if (s != style_) { style_ = s; Changed(); } }
void TPen::SetMode(TPenMode m) { if (m != mode_) { mode_ = m; Changed(); } }
void TPen::Assign(const TPen& o)
{
    color_ = o.color_; width_ = o.width_; style_ = o.style_; mode_ = o.mode_;
    // Changed() is called once for the whole copy, and even when the values were equal, unlike in
    // the setters.
    Changed();
}

void TBrush::SetColor(TColor c)
{
    // Setting a colour also makes the brush solid, so a hatched or clear style has to be set after
    // the colour. That is why both values must match here: the same colour set on a clear brush is
    // still a change.
    if (c == color_ && style_ == bsSolid)
        return;
    color_ = c;
    style_ = bsSolid;
    Changed();
}
void TBrush::SetStyle(TBrushStyle s) { if (s != style_) { style_ = s; Changed(); } }
// The pointer is stored, not the pixels. Assign shares it too, and FillBrush reads through it at
// each fill, so the bitmap has to stay alive as long as a brush refers to it.
void TBrush::SetBitmap(TBitmap* b) { if (b != bitmap_) { bitmap_ = b; Changed(); } }
void TBrush::Assign(const TBrush& o)
{
    color_ = o.color_; style_ = o.style_; bitmap_ = o.bitmap_;
    Changed();
}

void TFont::SetName(const std::string& n) { if (n != name_) { name_ = n; Changed(); } }
// Heights are in pixels at 96 to the inch and negative when set from points. SetSize(8) gives
// 10.67, rounded to a height of -11; reading that back gives 8.25, rounded to 8, so the size
// survives the round trip.
int TFont::Size() const { return -int(std::nearbyint(height_ * 72.0 / 96.0)); }
void TFont::SetSize(int points) { SetHeight(-int(std::nearbyint(points * 96.0 / 72.0))); }
void TFont::SetHeight(int pixels) { if (pixels != height_) { height_ = pixels; Changed(); } }
void TFont::SetColor(TColor c) { if (c != color_) { color_ = c; Changed(); } }
void TFont::SetStyle(TFontStyles s) { if (s != style_) { style_ = s; Changed(); } }
void TFont::SetOrientation(int t) { if (t != orientation_) { orientation_ = t; Changed(); } }
void TFont::Assign(const TFont& o)
{
    name_ = o.name_; height_ = o.height_; color_ = o.color_; style_ = o.style_;
    orientation_ = o.orientation_;
    Changed();
}

// ---- canvas ----

struct TCanvas::State {
    QImage* image = nullptr;
    // Stays open on image from one draw to the next. It must be ended before image is replaced,
    // which is what Release is for.
    QPainter own;
    QPainter* external = nullptr;
    QRegion externalBase;  // the clip the external painter came with
    bool externalClipped = false;
    QTransform externalTransform;  // and its transform
    QRegion clip;          // device coordinates
    bool clipped = false;
    // Set when the painter's own clip may no longer match the fields above; ApplyClip then sets it
    // again and clears the mark.
    bool clipDirty = true;
};

// Complete before the constructors, which make the vector of them.
struct TCanvas::Saved {
    // The pen position and the copy mode are not part of a saved state, so they keep their current
    // values across Restore.
    TPoint origin;
    QRegion clip;
    bool clipped = false;
    TPen pen;
    TBrush brush;
    TFont font;
    unsigned textAlign = 0;
};

TCanvas::TCanvas() : s_(std::make_unique<State>()) {}
TCanvas::TCanvas(QImage* image) : TCanvas() { s_->image = image; }
TCanvas::~TCanvas()
{
    // An external painter still attached gets its saved state back here, so it has to be alive at
    // this point.
    EndOn();
    Release();
}

void TCanvas::SetImage(QImage* image)
{
    // The open painter is bound to the old image, so it is ended before the pointer changes. The
    // next draw opens one on the new image.
    Release();
    s_->image = image;
}

QImage* TCanvas::Image() const { return s_->image; }
bool TCanvas::HasTarget() const { return s_->external || (s_->image && !s_->image->isNull()); }

void TCanvas::BeginOn(QPainter* painter)
{
    Release();
    s_->external = painter;
    // Clip and transform are read before any drawing touches the painter, as they are the base to
    // which ApplyClip keeps returning. The region is in the painter's logical coordinates, so it
    // is only valid under externalTransform. The save() below is matched by the restore() in
    // EndOn, so the two calls must be paired.
    s_->externalClipped = painter->hasClipping();
    s_->externalBase = s_->externalClipped ? painter->clipRegion() : QRegion();
    s_->externalTransform = painter->transform();
    painter->save();
    s_->clipDirty = true;
}

void TCanvas::EndOn()
{
    if (!s_->external)
        return;
    s_->external->restore();
    // The clip needs no dirty mark here: BeginOn closed the canvas's own painter, and RawPainter
    // sets the mark when it opens a new one.
    s_->external = nullptr;
}

void TCanvas::Release()
{
    if (s_->own.isActive())
        s_->own.end();
    s_->clipDirty = true;
}

QPainter& TCanvas::Painter()
{
    // Each call starts again from the base transform, so a shift or rotation left behind by an
    // earlier draw, as TextOut leaves one, does not carry over.
    ApplyClip();
    return RawPainter();
}

QPainter& TCanvas::RawPainter()
{
    // An external painter takes precedence over the image. With neither, the inactive own painter
    // is returned, which is why drawing methods check HasTarget first.
    if (s_->external)
        return *s_->external;
    if (!s_->own.isActive() && s_->image && !s_->image->isNull()) {
        s_->own.begin(s_->image);
        // A newly begun painter has no clip, whatever was set on the one before it.
        s_->clipDirty = true;
    }
    return s_->own;
}

void TCanvas::ApplyClip()
{
    QPainter& p = RawPainter();
    if (!p.isActive())
        return;
    // The order matters. QPainter reads a clip region in the current transform, and the regions
    // here do not include origin_, so the base transform is set first, then the clip, and only
    // then the origin. Starting from the base also stops the origin from adding up over repeated
    // calls.
    p.setTransform(s_->external ? s_->externalTransform : QTransform());
    if (s_->clipDirty) {
        s_->clipDirty = false;
        // Qt draws images unclipped through a region set after clipping was switched off,
        // unless clipping is switched on again first.
        p.setClipping(true);
        // On an external painter the canvas clip is cut with the clip it arrived with, so drawing
        // never spreads beyond what the painter's owner allowed. Clearing the canvas clip falls
        // back to that base, not to no clip.
        if (s_->external) {
            if (s_->clipped)
                p.setClipRegion(s_->externalClipped ? s_->clip.intersected(s_->externalBase) : s_->clip);
            else if (s_->externalClipped)
                p.setClipRegion(s_->externalBase);
            else
                p.setClipping(false);
        } else if (s_->clipped) {
            p.setClipRegion(s_->clip);
        } else {
            p.setClipping(false);
        }
    }
    p.translate(origin_.X, origin_.Y);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setOpacity(1.0);
}

void TCanvas::ApplyPenMode(QPainter& p)
{
    p.setCompositionMode(PenComposition(pen_.Mode()));
}

// Takes effect at the next Painter() call. A clip that is already set stays where it is on the
// surface.
void TCanvas::SetOrigin(int dx, int dy) { origin_ = {dx, dy}; }

// The brush as Qt paints it; patterns are anchored at the surface's origin.
QBrush TCanvas::FillBrush(QPainter& p)
{
    // The painter is already shifted by origin_, so the negative offset brings the pattern back to
    // device position 0. Fills made under different origins therefore join without a seam.
    p.setBrushOrigin(-origin_.X, -origin_.Y);
    // A bitmap overrides both colour and style. Its top left 8 x 8 pixels at most are used, and a
    // smaller bitmap repeats at its own size.
    if (brush_.Bitmap() && !brush_.Bitmap()->Empty()) {
        TBitmap& b = *brush_.Bitmap();
        return QBrush(b.Image().copy(0, 0, std::min(b.Width(), 8), std::min(b.Height(), 8)));
    }
    const QColor colour = ToQColor(brush_.Color());
    // bsClear is treated as solid because callers ask Fills() before they come here.
    if (brush_.Style() == bsSolid || brush_.Style() == bsClear)
        return QBrush(colour);
    QImage tile(8, 8, QImage::Format_ARGB32);
    // The pixels between the hatch lines stay transparent, so the surface shows through them.
    tile.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (HatchPixel(brush_.Style(), x, y))
                tile.setPixelColor(x, y, colour);
    return QBrush(tile);
}

bool TCanvas::Fills() const
{
    // A bitmap makes even a clear brush fill.
    return brush_.Style() != bsClear || brush_.Bitmap();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    // The position moves before the early return, so a line skipped for a clear pen or a missing
    // target still sets the start of the next one.
    penPos_ = {x, y};
    if (!HasTarget() || pen_.Style() == psClear)
        return;
    QPainter& p = Painter();
    ApplyPenMode(p);
    if (pen_.Width() > 1)
        WideLine(p, from.X, from.Y, x, y);
    else
        ThinLine(p, from.X, from.Y, x, y);
}

// One-pixel lines: the pixels of the classic line algorithm from the start up to, not including,
// the end point.
void TCanvas::ThinLine(QPainter& p, int x1, int y1, int x2, int y2)
{
    const QColor colour = ToQColor(pen_.Color());
    const TPenStyle style = pen_.Style();
    const bool solid = style == psSolid || style == psInsideFrame;
    // Level and upright solid lines are filled as one block. Going left from 5 to 2, the block
    // starts at 3 and is 3 wide: pixels 3, 4 and 5, with the end point 2 left out. A line of no
    // length draws nothing.
    if (solid && y1 == y2) {
        if (x1 != x2)
            p.fillRect(x2 > x1 ? QRect(x1, y1, x2 - x1, 1) : QRect(x2 + 1, y1, x1 - x2, 1), colour);
        return;
    }
    if (solid && x1 == x2) {
        p.fillRect(y2 > y1 ? QRect(x1, y1, 1, y2 - y1) : QRect(x1, y2 + 1, 1, y1 - y2), colour);
        return;
    }
    const std::vector<int> pattern = DashPattern(style);
    std::vector<QPoint> points;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const int steps = std::max(dx, dy);
    // One pixel is taken per step along the longer axis, and err decides when the shorter axis
    // moves. From (0, 0) to (4, 2), err starts at 2 and loses 2 per step; it goes negative after
    // the second and fourth steps. The pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
    int err = std::max(dx, dy) / 2;
    int x = x1, y = y1;
    size_t run = 0;
    int inRun = 0;
    for (int i = 0; i < steps; ++i) {
        if (pattern.empty() || run % 2 == 0)
            points.emplace_back(x, y);
        // Runs are counted in steps along the longer axis, not in true length. The count starts
        // afresh for each line, so in a polyline the dashes restart at every corner.
        if (!pattern.empty() && ++inRun == pattern[run]) {
            inRun = 0;
            run = (run + 1) % pattern.size();
        }
        if (dx > dy) {
            x += sx;
            err -= dy;
            if (err < 0) { y += sy; err += dx; }
        } else {
            y += sy;
            err -= dx;
            if (err < 0) { x += sx; err += dy; }
        }
    }
    // A cosmetic pen stays one device pixel wide even if an external painter came with a scaling
    // transform.
    QPen pen(colour, 0);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawPoints(points.data(), int(points.size()));
}

// Wide pens are geometric with round ends and joins, centred on the pixel centres of the line.
void TCanvas::WideLine(QPainter& p, int x1, int y1, int x2, int y2)
{
    // Narrow upright and level lines (the fill columns of the charts) as the exact pixel block:
    // width pixels across, the round ends adding (width - 1) / 2 pixels beyond each end point.
    const int w = pen_.Width();
    if (w <= 3 && (x1 == x2 || y1 == y2)) {
        // Both end points are included here, unlike in ThinLine. Width 3 at x = 10 from y = 5 to 8
        // has across 1 and extra 1, so it covers columns 9 to 11 and rows 4 to 9. Width 2 has
        // extra 0 and covers columns 9 and 10, rows 5 to 8.
        const int across = w / 2, extra = (w - 1) / 2;
        const QColor colour = ToQColor(pen_.Color());
        if (x1 == x2) {
            const int top = std::min(y1, y2) - extra, bottom = std::max(y1, y2) + extra;
            p.fillRect(QRect(x1 - across, top, w, bottom - top + 1), colour);
        } else {
            const int left = std::min(x1, x2) - extra, right = std::max(x1, x2) + extra;
            p.fillRect(QRect(left, y1 - across, right - left + 1, w), colour);
        }
        return;
    }
    // The pen is solid whatever its style: dash patterns apply to one-pixel lines only.
    QPen pen(ToQColor(pen_.Color()), pen_.Width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Integer coordinates lie on pixel corners in Qt, so half a pixel moves the line onto the
    // centres. The opposite shift afterwards hands the painter back with the transform it came
    // with.
    p.translate(0.5, 0.5);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.translate(-0.5, -0.5);
}

void TCanvas::Polyline(const TPoint* points, int count)
{
    if (count <= 0)
        return;
    // Thin segments leave out their end point, and the next segment draws it as its start. Corners
    // are thus not painted twice, which would cancel out under an inverting pen mode. The last
    // point stays undrawn and becomes the pen position.
    MoveTo(points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i)
        LineTo(points[i].X, points[i].Y);
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    if (count <= 0 || !HasTarget())
        return;
    QPainter& p = Painter();
    ApplyPenMode(p);
    std::vector<QPoint> q;
    for (int i = 0; i < count; ++i)
        q.emplace_back(points[i].X, points[i].Y);
    // The fill goes down first without a pen, so the outline lies on top of it. The outline is
    // drawn by LineTo, which gives it the same pixels as separate lines.
    if (Fills()) {
        p.setPen(Qt::NoPen);
        p.setBrush(FillBrush(p));
        p.drawPolygon(q.data(), count);
    }
    Polyline(points, count);
    // The closing segment draws the last corner and stops before the first, which is already
    // drawn. A single point only moves the pen.
    if (count > 1)
        LineTo(points[0].X, points[0].Y);
}

void TCanvas::FillRect(const TRect& r)
{
    if (!HasTarget() || !Fills() || r.IsEmpty())
        return;
    QPainter& p = Painter();
    // The pen's mode governs fills as well, so with pmXor a second identical fill takes the first
    // one away.
    ApplyPenMode(p);
    p.fillRect(ToQRect(r), FillBrush(p));
}

void TCanvas::FrameRect(const TRect& r)
{
    if (!HasTarget() || r.IsEmpty())
        return;
    QPainter& p = Painter();
    const QColor c = ToQColor(brush_.Color());
    // The frame uses the brush colour and is one pixel thick whatever the pen. Bottom - 1 and
    // Right - 1 are the last pixels inside the exclusive edges.
    p.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!HasTarget() || right <= left || bottom <= top)
        return;
    const bool outline = pen_.Style() != psClear;
    if (Fills()) {
        QPainter& p = Painter();
        ApplyPenMode(p);
        // The outline covers the edge pixels; without one the fill stops a pixel short of the
        // right and bottom edges.
        const QRect inside = outline ? QRect(left + 1, top + 1, right - left - 2, bottom - top - 2)
                                     : QRect(left, top, right - left - 1, bottom - top - 1);
        p.fillRect(inside, FillBrush(p));
    }
    if (!outline)
        return;
    if (pen_.Width() > 1) {
        QPainter& p = Painter();
        ApplyPenMode(p);
        // A wide outline is drawn as one shape so that its corners are mitred instead of rounded
        // as in WideLine. With left 0 and right 10 its centre line runs from 0.5 to 9.5, the
        // centres of the outermost pixels.
        p.setPen(QPen(ToQColor(pen_.Color()), pen_.Width(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
        return;
    }
    // LineTo moves the pen position, but drawing a rectangle must not, so it is put back at the
    // end. In a rectangle at least two pixels each way, the four thin lines cover each border
    // pixel once.
    const TPoint keep = penPos_;
    MoveTo(left, top);
    LineTo(right - 1, top);
    LineTo(right - 1, bottom - 1);
    LineTo(left, bottom - 1);
    LineTo(left, top);
    penPos_ = keep;
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH)
{
    if (!HasTarget() || right <= left || bottom <= top)
        return;
    QPainter& p = Painter();
    ApplyPenMode(p);
    p.setPen(pen_.Style() == psClear ? QPen(Qt::NoPen) : QPen(ToQColor(pen_.Color()), pen_.Width()));
    p.setBrush(Fills() ? FillBrush(p) : QBrush(Qt::NoBrush));
    // Qt's one-pixel outline reaches one pixel past a QRect's width, so the size is reduced by one
    // to stay inside the exclusive edges. Corner sizes are full ellipse diameters and Qt takes
    // radii: 16 becomes 8.
    p.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), cornerW / 2.0, cornerH / 2.0);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (!HasTarget() || right <= left || bottom <= top)
        return;
    QPainter& p = Painter();
    ApplyPenMode(p);
    p.setPen(pen_.Style() == psClear ? QPen(Qt::NoPen) : QPen(ToQColor(pen_.Color()), pen_.Width()));
    p.setBrush(Fills() ? FillBrush(p) : QBrush(Qt::NoBrush));
    // The size is one less for the same reason as in RoundRect: 0 to 10 gives width 9, and a
    // one-pixel outline then ends on pixel 9.
    p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

// Every other pixel of the border inverted, so drawing it twice restores the surface.
void TCanvas::DrawFocusRect(const TRect& r)
{
    if (!HasTarget() || r.IsEmpty())
        return;
    QPainter& p = Painter();
    // White has all colour bits set, so XOR with it inverts the pixel.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    std::vector<QPoint> points;
    for (int x = r.Left; x < r.Right; ++x) {
        if ((x - r.Left) % 2 == 0) {
            points.emplace_back(x, r.Top);
            // On a rectangle one pixel high, top and bottom are the same row. Listing a pixel
            // twice would invert it back, so the second copy is skipped. The loop over the sides
            // leaves out the corner rows and makes the same check for a width of one.
            if (r.Bottom - 1 != r.Top)
                points.emplace_back(x, r.Bottom - 1);
        }
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        if ((y - r.Top) % 2 == 0) {
            points.emplace_back(r.Left, y);
            if (r.Right - 1 != r.Left)
                points.emplace_back(r.Right - 1, y);
        }
    }
    QPen pen(Qt::white, 0);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawPoints(points.data(), int(points.size()));
}

TColor TCanvas::Pixel(int x, int y)
{
    // Only an image can be read back; on an external painter alone the result is 0xFFFFFFFF. That
    // value is also returned outside the image and cannot be mistaken for a colour, since RGB
    // leaves the high byte zero. The clip plays no part in reading.
    const QImage* img = s_->image;
    x += origin_.X;
    y += origin_.Y;
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return 0xFFFFFFFF;
    const QRgb v = img->pixel(x, y);
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    if (!HasTarget())
        return;
    QPainter& p = Painter();
    // The mode is set explicitly because the painter keeps the one from the previous draw, which
    // may have been an inverting one.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

// ---- text ----

namespace {

QFont ToQFont(const TFont& f)
{
    QFont q = FormFont(f.Name());
    const int h = f.Height();
    // A negative height is the character size itself; a positive one includes the space above, so
    // four fifths are used: -11 gives 11 and 20 gives 16. Qt needs a size above zero, so height 0
    // becomes 1.
    q.setPixelSize(std::max(1, h < 0 ? -h : h * 4 / 5));
    q.setBold(f.Style() & fsBold);
    q.setItalic(f.Style() & fsItalic);
    q.setUnderline(f.Style() & fsUnderline);
    q.setStrikeOut(f.Style() & fsStrikeOut);
    return q;
}

int QtTextFlags(unsigned flags)
{
    int q = 0;
    if (flags & DT_CENTER)
        q |= Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        q |= Qt::AlignRight;
    else
        q |= Qt::AlignLeft;
    // Vertical placement applies to single lines only, as with the system call.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        q |= Qt::AlignVCenter;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        q |= Qt::AlignBottom;
    else
        q |= Qt::AlignTop;
    if (flags & DT_SINGLELINE)
        q |= Qt::TextSingleLine;
    if (flags & DT_WORDBREAK)
        q |= Qt::TextWordWrap;
    if (flags & DT_EXPANDTABS)
        q |= Qt::TextExpandTabs;
    // The sense is reversed: an ampersand marks the underlined letter unless DT_NOPREFIX is given.
    if (!(flags & DT_NOPREFIX))
        q |= Qt::TextShowMnemonic;
    if (flags & DT_NOCLIP)
        q |= Qt::TextDontClip;
    return q;
}

// The text as it is laid out: ellipsis applied line by line.
QString PreparedText(const QFontMetrics& fm, const std::string& text, unsigned flags, int width)
{
    QString s = ToQString(text);
    Qt::TextElideMode mode = Qt::ElideNone;
    if (flags & DT_PATH_ELLIPSIS)
        mode = Qt::ElideMiddle;
    else if (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
        mode = Qt::ElideRight;
    // Wrapped text is never shortened. Otherwise lines are cut one at a time, because elidedText
    // measures the whole string as a single line.
    if (mode == Qt::ElideNone || (flags & DT_WORDBREAK))
        return s;
    QStringList lines = (flags & DT_SINGLELINE) ? QStringList{s} : s.split('\n');
    for (QString& line : lines)
        line = fm.elidedText(line, mode, std::max(width, 0));
    return lines.join('\n');
}

} // namespace

int TCanvas::TextWidth(const std::string& text) { return TextExtent(text).X; }
int TCanvas::TextHeight(const std::string& text) { return TextExtent(text).Y; }

TPoint TCanvas::TextExtent(const std::string& text)
{
    const QFontMetrics fm(ToQFont(font_));
    // The height is that of one line in the font, whatever the text: an empty string gives width 0
    // and the full height, and line breaks add nothing. No target is needed.
    return {int(fm.horizontalAdvance(ToQString(text))), int(fm.height())};
}

// Where the text's box starts relative to the reference point of the text alignment.
QPoint TCanvas::AlignOffset(const QFontMetrics& fm, const QString& s) const
{
    const int advance = fm.horizontalAdvance(s);
    int dx = 0;
    // TA_CENTER contains the bit of TA_RIGHT, so the full mask is compared first; a plain bit test
    // would take centred text for right-aligned. TA_BASELINE and TA_BOTTOM overlap in the same
    // way.
    if ((textAlign_ & TA_CENTER) == TA_CENTER)
        dx = -advance / 2;
    else if (textAlign_ & TA_RIGHT)
        dx = -advance;
    int dy = 0;
    if ((textAlign_ & TA_BASELINE) == TA_BASELINE)
        dy = -fm.ascent();
    else if (textAlign_ & TA_BOTTOM)
        dy = -fm.height();
    return {dx, dy};
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    if (!HasTarget())
        return;
    QPainter& p = Painter();
    const QFont f = ToQFont(font_);
    const QFontMetrics fm(f);
    const QString s = ToQString(text);
    const QPoint at = AlignOffset(fm, s);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.translate(x, y);
    // Moving to the reference point before rotating makes the text turn about that point, with the
    // alignment offset applied inside the rotated frame. Orientation is in tenths of a degree
    // anticlockwise and Qt turns clockwise, so 900 becomes -90.
    p.rotate(-font_.Orientation() / 10.0);
    if (brush_.Style() == bsSolid)
        p.fillRect(QRect(at.x(), at.y(), fm.horizontalAdvance(s), fm.height()), ToQColor(brush_.Color()));
    p.setFont(f);
    p.setPen(ToQColor(font_.Color()));
    // Qt places text by its baseline, so the ascent is added to the top of the box.
    p.drawText(QPoint(at.x(), at.y() + fm.ascent()), s);
    // The pen moves on by the plain text width, whatever the alignment or rotation.
    penPos_ = {x + int(fm.horizontalAdvance(s)), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text)
{
    if (!HasTarget())
        return;
    QPainter& p = Painter();
    p.save();
    // The clip and the background are set before the shift and rotation, so they follow r upright
    // while the text may turn. The clip is narrowed inside save() and restore(), and marking it
    // dirty makes the next draw set it afresh.
    p.setClipRect(ToQRect(r), Qt::IntersectClip);
    if (brush_.Style() == bsSolid)
        p.fillRect(ToQRect(r), ToQColor(brush_.Color()));
    const QFont f = ToQFont(font_);
    const QFontMetrics fm(f);
    const QString s = ToQString(text);
    const QPoint at = AlignOffset(fm, s);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(f);
    p.setPen(ToQColor(font_.Color()));
    p.translate(x, y);
    p.rotate(-font_.Orientation() / 10.0);
    p.drawText(QPoint(at.x(), at.y() + fm.ascent()), s);
    p.restore();
    s_->clipDirty = true;
}

TTextMetric TCanvas::TextMetrics()
{
    const QFont f = ToQFont(font_);
    const QFontMetrics fm(f);
    const QFontInfo info(f);
    TTextMetric m;
    m.tmHeight = fm.height();
    m.tmAscent = fm.ascent();
    m.tmDescent = fm.descent();
    m.tmAveCharWidth = fm.averageCharWidth();
    if (QFontDatabase::isScalable(info.family(), info.styleName()))
        m.tmPitchAndFamily |= TMPF_TRUETYPE | TMPF_VECTOR;
    // This flag has the opposite sense to its name in the Windows text metrics: it is set for
    // fonts of variable pitch.
    if (!info.fixedPitch())
        m.tmPitchAndFamily |= TMPF_FIXED_PITCH;
    return m;
}

int TCanvas::DrawText(const std::string& text, TRect& r, unsigned flags)
{
    const QFont f = ToQFont(font_);
    const QFontMetrics fm(f);
    const QString s = PreparedText(fm, text, flags, r.Width());
    const int qflags = QtTextFlags(flags);
    const bool wrap = flags & DT_WORDBREAK;
    // The text is measured in an oversized box, aligned top left, so that neither clipping nor
    // alignment affects its size. Only wrapping needs the real width, which is kept at 1 or more.
    const QRect bound = fm.boundingRect(QRect(0, 0, wrap ? std::max(r.Width(), 1) : 100000, 100000),
                                        (qflags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom)) | Qt::AlignLeft | Qt::AlignTop,
                                        s);
    const int textHeight = s.isEmpty() ? 0 : bound.height();
    // Measuring only: Left and Top stay, Right and Bottom are moved to fit the text, and nothing
    // is drawn.
    if (flags & DT_CALCRECT) {
        r.Right = r.Left + (s.isEmpty() ? 0 : bound.width());
        r.Bottom = r.Top + textHeight;
        return textHeight;
    }
    // The result is the distance from r.Top to the bottom of the text. With a height of 40 and
    // centred text 16 high, the offset is 12 and the result 28. It is the same when there is no
    // target to draw on.
    int offset = 0;
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        offset = (r.Height() - textHeight) / 2;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        offset = r.Height() - textHeight;
    if (!HasTarget() || s.isEmpty())
        return offset + textHeight;
    QPainter& p = Painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setLayoutDirection((flags & DT_RTLREADING) ? Qt::RightToLeft : Qt::LeftToRight);
    if (brush_.Style() == bsSolid) {
        // The background covers the text's own bounds, not the whole of r.
        QRect back = fm.boundingRect(ToQRect(r), qflags, s);
        p.fillRect(back, ToQColor(brush_.Color()));
    }
    p.setFont(f);
    p.setPen(ToQColor(font_.Color()));
    p.drawText(ToQRect(r), qflags, s);
    p.restore();
    s_->clipDirty = true;
    return offset + textHeight;
}

// ---- copies ----

namespace {

QPainter::CompositionMode CopyComposition(TCopyMode m)
{
    switch (m) {
    case cmSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case cmSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case cmSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case cmNotSrcCopy: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_Source;
    }
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& src)
{
    if (!HasTarget() || dest.IsEmpty())
        return;
    // These three modes depend only on the destination, so they are handled before the source is
    // looked at and work without a source image. For the inversion the fill colour has no effect.
    if (copyMode_ == cmDstInvert || copyMode_ == cmBlackness || copyMode_ == cmWhiteness) {
        QPainter& p = Painter();
        if (copyMode_ == cmDstInvert) {
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.fillRect(ToQRect(dest), Qt::black);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(ToQRect(dest), copyMode_ == cmBlackness ? Qt::black : Qt::white);
        }
        return;
    }
    const QImage* from = source.s_->image;
    if (!from || src.IsEmpty())
        return;
    const QRect area = ToQRect(src).translated(source.origin_.X, source.origin_.Y);
    // The area is copied out first, so source and destination may be the same canvas with
    // overlapping rectangles.
    const QImage part = from->copy(area).convertToFormat(QImage::Format_RGB32);
    QPainter& p = Painter();
    p.setCompositionMode(CopyComposition(copyMode_));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(ToQRect(dest), part);
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap)
{
    StretchDraw(Bounds(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void TCanvas::StretchDraw(const TRect& dest, TBitmap& bitmap)
{
    if (bitmap.Empty() || !HasTarget() || dest.IsEmpty())
        return;
    // Opaque bitmaps go through CopyRect and so follow copyMode_; transparent ones are blended
    // over the surface whatever that mode is.
    if (!bitmap.Transparent()) {
        CopyRect(dest, bitmap.Canvas(), Rect(0, 0, bitmap.Width(), bitmap.Height()));
        return;
    }
    QImage img = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
    const TColor key = ColorToRGB(bitmap.TransparentColor());
    // TColor keeps red in its low byte and QRgb keeps blue there, so the key is repacked before
    // comparing. Alpha is left out of the comparison, and matching pixels become fully
    // transparent.
    const QRgb keyRgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
    for (int yy = 0; yy < img.height(); ++yy) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
        for (int xx = 0; xx < img.width(); ++xx)
            if ((line[xx] & 0xFFFFFF) == (keyRgb & 0xFFFFFF))
                line[xx] = 0;
    }
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(ToQRect(dest), img);
}

void TCanvas::StretchCopy(int x, int y, int w, int h, TCanvas& source, int sx, int sy, int sw, int sh)
{
    const QImage* from = source.s_->image;
    if (!HasTarget() || !from || w == 0 || h == 0 || sw == 0 || sh == 0)
        return;
    // A negative extent runs the picture the other way from its edge.
    const bool mirrorX = (w < 0) != (sw < 0), mirrorY = (h < 0) != (sh < 0);
    // A negative extent includes its starting pixel and runs back from it: sx 9 with sw -10 covers
    // columns 0 to 9, the same as sx 0 with sw 10. The picture is mirrored only if source and
    // destination run in different directions, so two negative widths cancel out.
    const QRect area = QRect(QPoint(std::min(sx, sx + sw + (sw < 0 ? 1 : -1)), std::min(sy, sy + sh + (sh < 0 ? 1 : -1))),
                             QSize(std::abs(sw), std::abs(sh)))
                           .translated(source.origin_.X, source.origin_.Y);
    const QImage part = from->copy(area).convertToFormat(QImage::Format_RGB32).mirrored(mirrorX, mirrorY);
    const QRect dest(QPoint(w < 0 ? x + w + 1 : x, h < 0 ? y + h + 1 : y), QSize(std::abs(w), std::abs(h)));
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(dest, part);
}

void TCanvas::MaskedStretchCopy(const TRect& dest, TCanvas& source, const TRect& src, TBitmap& mask)
{
    const QImage* from = source.s_->image;
    if (!HasTarget() || !from || dest.IsEmpty() || src.IsEmpty())
        return;
    // The source is scaled to the destination size before masking, so the mask is read in
    // destination pixels. Black mask pixels keep the picture; other colours, and positions beyond
    // the mask, become transparent.
    QImage img = from->copy(ToQRect(src).translated(source.origin_.X, source.origin_.Y))
                     .scaled(dest.Width(), dest.Height())
                     .convertToFormat(QImage::Format_ARGB32);
    const QImage& m = mask.Image();
    for (int yy = 0; yy < img.height(); ++yy) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
        for (int xx = 0; xx < img.width(); ++xx)
            if (xx >= m.width() || yy >= m.height() || (m.pixel(xx, yy) & 0xFFFFFF) != 0)
                line[xx] = 0;
    }
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(ToQRect(dest), img);
}

// ---- clipping ----

TRect TCanvas::ClipRect()
{
    // The first known limit wins: the canvas clip, the image, the external clip, then the external
    // device mapped back through its transform. With none of these the rectangle has no size. The
    // result is relative to origin_, so callers who store it as a clip add the origin again.
    QRect r;
    if (s_->clipped)
        r = s_->clip.boundingRect();
    else if (s_->image)
        r = s_->image->rect();
    else if (s_->external && s_->externalClipped)
        r = s_->externalBase.boundingRect();
    else if (s_->external && s_->external->device())
        r = s_->externalTransform.inverted().mapRect(
            QRect(0, 0, s_->external->device()->width(), s_->external->device()->height()));
    r.translate(-origin_.X, -origin_.Y);
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TCanvas::SetClipRect(const TRect& r)
{
    // This replaces the old clip instead of narrowing it, and fixes its place on the surface with
    // the origin of this moment.
    s_->clip = QRegion(ToQRect(r).translated(origin_.X, origin_.Y));
    s_->clipped = true;
    s_->clipDirty = true;
}

void TCanvas::IntersectClipRect(const TRect& r)
{
    IntersectDeviceClip(QRegion(ToQRect(r).translated(origin_.X, origin_.Y)));
}

void TCanvas::IntersectDeviceClip(const QRegion& add)
{
    if (s_->clipped) {
        s_->clip = s_->clip.intersected(add);
    } else if (!s_->image && !(s_->external && s_->externalClipped)) {
        s_->clip = add;  // a painter without bounds of its own: nothing else limits it
    } else {
        const TRect whole = ClipRect();
        s_->clip = add.intersected(QRegion(ToQRect(whole).translated(origin_.X, origin_.Y)));
    }
    s_->clipped = true;
    s_->clipDirty = true;
}

void TCanvas::ExcludeClipRect(const TRect& r)
{
    if (!s_->clipped) {
        // A region can only be cut out of something, so without a clip the whole surface is taken
        // first.
        const TRect whole = ClipRect();
        s_->clip = QRegion(ToQRect(whole).translated(origin_.X, origin_.Y));
    }
    s_->clip = s_->clip.subtracted(QRegion(ToQRect(r).translated(origin_.X, origin_.Y)));
    s_->clipped = true;
    s_->clipDirty = true;
}

void TCanvas::IntersectClipRoundRect(const TRect& r, int cornerW, int cornerH)
{
    // Row by row: a row's span is cut at both ends by the corner ellipse, measured at the row's
    // pixel centres.
    const double rx = std::max(0, std::min(cornerW, r.Width())) / 2.0;
    const double ry = std::max(0, std::min(cornerH, r.Height())) / 2.0;
    QRegion shape;
    for (int y = r.Top; y < r.Bottom; ++y) {
        // With corners of 8 x 8 both radii are 4. The first row's centre is 0.5 from the edge, so
        // dy is 0.875 and the inset rounds to 2; the next rows give 1, 0 and 0. Rows past the
        // radius keep their full width, and a corner size of 0 leaves a plain rectangle.
        const double fromEdge = std::min(y + 0.5 - r.Top, r.Bottom - (y + 0.5));
        int inset = 0;
        if (ry > 0 && fromEdge < ry) {
            const double dy = (ry - fromEdge) / ry;
            inset = int(std::ceil(rx - rx * std::sqrt(1 - dy * dy) - 0.5));
        }
        if (r.Right - inset > r.Left + inset)
            shape += QRect(r.Left + inset, y, r.Width() - 2 * inset, 1);
    }
    IntersectDeviceClip(shape.translated(origin_.X, origin_.Y));
}

void TCanvas::ClearClip()
{
    s_->clip = QRegion();
    s_->clipped = false;
    s_->clipDirty = true;
}

std::optional<TRegion> TCanvas::ClipRegion()
{
    // No value means no clip at all, which differs from an empty region, where nothing can be
    // drawn. SelectClipRegion accepts the same two forms, so the result can be handed back to it
    // under the same origin.
    if (!s_->clipped)
        return std::nullopt;
    return TRegion(s_->clip.translated(-origin_.X, -origin_.Y));
}

void TCanvas::SelectClipRegion(const std::optional<TRegion>& region)
{
    if (!region) {
        ClearClip();
        return;
    }
    s_->clip = region->Q().translated(origin_.X, origin_.Y);
    s_->clipped = true;
    s_->clipDirty = true;
}

// ---- saved states ----

void TCanvas::Save()
{
    Saved st;
    st.origin = origin_;
    st.clip = s_->clip;
    st.clipped = s_->clipped;
    st.pen.Assign(pen_);
    st.brush.Assign(brush_);
    st.font.Assign(font_);
    st.textAlign = textAlign_;
    // States form a stack, so Save and Restore can be nested.
    saved_.push_back(std::move(st));
}

void TCanvas::Restore()
{
    // A Restore without a matching Save does nothing.
    if (saved_.empty())
        return;
    Saved& st = saved_.back();
    origin_ = st.origin;
    s_->clip = st.clip;
    s_->clipped = st.clipped;
    // Only the clip has to be marked: the origin is applied at each Painter() call, and pen, brush
    // and font are read when drawing.
    s_->clipDirty = true;
    pen_.Assign(st.pen);
    brush_.Assign(st.brush);
    font_.Assign(st.font);
    textAlign_ = st.textAlign;
    saved_.pop_back();
}

} // namespace ui
