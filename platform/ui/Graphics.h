#pragma once
// The antialiased drawing the curves, graphs and skinned controls use, with the conventions of the
// classic vector-graphics library: pixel centres at integer coordinates (a 1-pixel line on an
// integer row is crisp), float coordinates and widths, flat line ends unless a cap is set, colours
// as 0xAARRGGBB, arc angles in degrees clockwise on the screen from the x axis. A TGraphics draws on
// a canvas's surface through the canvas's own painter, so canvas calls and graphics calls can be
// mixed while both exist.
//
// Paths (TGPPath) collect figures: lines, arcs and curves join the open figure with a line from its
// last point; ellipses, polygons and rectangles are closed figures of their own. Brushes fill them:
// a solid colour, a linear gradient over a rectangle (tiled beyond it) or a path gradient from a
// centre colour to the path's edge.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Canvas.h"

class QBrush;
class QPainterPath;
class QPointF;

namespace ui {

class TGPImage;

using TArgb = uint32_t;  // 0xAARRGGBB

enum TSmoothingMode { smDefault = 0, smHighSpeed = 1, smHighQuality = 2, smNone = 3, smAntiAlias = 4 };

enum TTextRenderingHint { TextRenderingHintSystemDefault = 0, TextRenderingHintSingleBitPerPixelGridFit = 1,
                          TextRenderingHintSingleBitPerPixel = 2, TextRenderingHintAntiAliasGridFit = 3,
                          TextRenderingHintAntiAlias = 4, TextRenderingHintClearTypeGridFit = 5 };

// Line ends, with the library's numbers (the arrow anchor is a filled head at the line's end).
enum TLineCap { LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3,
                LineCapArrowAnchor = 20 };

// Whether the font list holds the family a form font name is drawn with (see FormFonts.h).
bool IsFontFamilyInstalled(const std::string& family);

// A colour from a class-library colour (system colours resolved) and an alpha.
TArgb MakeArgb(uint8_t alpha, TColor color);

struct TPointF {
    float X = 0;
    float Y = 0;
};

struct TRectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

class TGPPen {
public:
    TGPPen(TArgb colour, float width) : colour_(colour), width_(width) {}
    TArgb Color() const { return colour_; }
    void SetColor(TArgb c) { colour_ = c; }
    float Width() const { return width_; }
    void SetWidth(float w) { width_ = w; }
    TLineCap EndCap() const { return endCap_; }
    void SetEndCap(TLineCap cap) { endCap_ = cap; }

private:
    TArgb colour_;
    float width_;
    TLineCap endCap_ = LineCapFlat;
};

class TGPPath {
public:
    TGPPath();
    ~TGPPath();
    TGPPath(const TGPPath&) = delete;
    TGPPath& operator=(const TGPPath&) = delete;

    void AddLine(float x1, float y1, float x2, float y2);
    // The part of the ellipse in (x, y, w, h) from startAngle over sweepAngle; an empty rectangle
    // adds nothing.
    void AddArc(float x, float y, float w, float h, float startAngle, float sweepAngle);
    // The open cardinal spline through the points (see TGraphics::DrawCurve).
    void AddCurve(const TPoint* points, int count, float tension = 0.5f);
    void AddEllipse(float x, float y, float w, float h);
    void AddPolygon(const TPoint* points, int count);
    void AddRectangle(float x, float y, float w, float h);
    // Closes the open figure back to its first point; the next addition starts a new one.
    void CloseFigure();
    bool IsEmpty() const;
    TRectF Bounds() const;

    const QPainterPath& Path() const { return *path_; }  // platform code only

private:
    // Starts a figure at p, or joins the open one to p with a line.
    void JoinTo(const QPointF& p);
    std::unique_ptr<QPainterPath> path_;
    bool figureOpen_ = false;
};

class TGPBrush {
public:
    virtual ~TGPBrush() = default;
    virtual QBrush Brush() const = 0;  // platform code only
};

class TGPSolidBrush : public TGPBrush {
public:
    explicit TGPSolidBrush(TArgb colour) : colour_(colour) {}
    QBrush Brush() const override;

private:
    TArgb colour_;
};

enum TLinearGradientMode { LinearGradientModeHorizontal = 0, LinearGradientModeVertical = 1,
                           LinearGradientModeForwardDiagonal = 2, LinearGradientModeBackwardDiagonal = 3 };

// From colour1 at the rectangle's start to colour2 at its end in the mode's direction, repeated
// beyond the rectangle.
class TGPLinearGradientBrush : public TGPBrush {
public:
    TGPLinearGradientBrush(const TRectF& rect, TArgb colour1, TArgb colour2, TLinearGradientMode mode)
        : rect_(rect), colour1_(colour1), colour2_(colour2), mode_(mode) {}
    QBrush Brush() const override;

private:
    TRectF rect_;
    TArgb colour1_;
    TArgb colour2_;
    TLinearGradientMode mode_;
};

// From the centre colour at the centre point to the surround colour at the edge of the path's
// bounding ellipse (exact for the ellipses it is made for). The centre point starts at the middle
// of the path's bounds.
class TGPPathGradientBrush : public TGPBrush {
public:
    explicit TGPPathGradientBrush(const TGPPath& path);
    void SetCenterColor(TArgb c) { centre_ = c; }
    void SetSurroundColor(TArgb c) { surround_ = c; }
    void SetCenterPoint(TPointF p) { centrePoint_ = p; }
    QBrush Brush() const override;

private:
    TRectF bounds_;
    TPointF centrePoint_;
    TArgb centre_ = 0xFFFFFFFF;
    TArgb surround_ = 0xFFFFFFFF;
};

enum TStringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
enum TStringTrimming { StringTrimmingNone = 0, StringTrimmingCharacter = 1, StringTrimmingWord = 2,
                       StringTrimmingEllipsisCharacter = 3 };
// Show: "&x" underlines x; Hide: the "&" is dropped; None: shown as typed. "&&" is one "&".
enum THotkeyPrefix { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };

struct TStringFormat {
    TStringAlignment Alignment = StringAlignmentNear;      // across
    TStringAlignment LineAlignment = StringAlignmentNear;  // down
    bool NoWrap = false;
    TStringTrimming Trimming = StringTrimmingNone;
    THotkeyPrefix HotkeyPrefix = HotkeyPrefixNone;
};

class TGraphics {
public:
    explicit TGraphics(TCanvas& canvas);
    ~TGraphics();
    TGraphics(const TGraphics&) = delete;
    TGraphics& operator=(const TGraphics&) = delete;

    TSmoothingMode SmoothingMode() const { return smoothing_; }
    void SetSmoothingMode(TSmoothingMode m) { smoothing_ = m; }

    // Fills the whole surface with the colour (alpha included, not blended).
    void Clear(TArgb colour);
    void DrawLine(const TGPPen& pen, float x1, float y1, float x2, float y2);
    // The open cardinal spline through the points, made of one cubic Bezier segment per pair of
    // neighbouring points; tension 0 gives the polyline.
    void DrawCurve(const TGPPen& pen, const TPoint* points, int count, float tension);

    void DrawPath(const TGPPen& pen, const TGPPath& path);
    void FillPath(const TGPBrush& brush, const TGPPath& path);
    void FillRectangle(const TGPBrush& brush, float x, float y, float w, float h);

    // Every following drawing stays inside the path (and the canvas's own clipping) until ResetClip.
    void SetClip(const TGPPath& path);
    void ResetClip();

    // The image stretched into (x, y, w, h), its alpha blended over what is there.
    void DrawImage(const TGPImage& image, float x, float y, float w, float h);
    // The area covered with copies of the image at its own size, one with its top-left at origin
    // and the others in steps of its size, its alpha blended: one pattern fill, however small the
    // image.
    void FillTiled(const TGPImage& image, const TRect& area, TPoint origin);

    TTextRenderingHint TextRenderingHint() const { return textHint_; }
    void SetTextRenderingHint(TTextRenderingHint h) { textHint_ = h; }
    // The text laid out in layout by the format, in the font's face, size and style (not its colour).
    void DrawString(const std::string& text, const TFont& font, const TRectF& layout, const TStringFormat& format,
                    TArgb colour);
    // The rectangle the text takes when laid out so.
    TRectF MeasureString(const std::string& text, const TFont& font, const TRectF& layout, const TStringFormat& format);

private:
    bool Antialiased() const { return smoothing_ == smHighQuality || smoothing_ == smAntiAlias; }
    void Stroke(QPainter& p, const TGPPen& pen, const QPainterPath& path);
    TCanvas& canvas_;
    TSmoothingMode smoothing_ = smDefault;
    TTextRenderingHint textHint_ = TextRenderingHintSystemDefault;
    std::unique_ptr<QPainterPath> clip_;
};

} // namespace ui
