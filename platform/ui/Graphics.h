#pragma once
// The antialiased drawing the curves and graphs use, with the conventions of the classic
// vector-graphics library: pixel centres at integer coordinates (a 1-pixel line on an integer row
// is crisp), float coordinates and widths, flat line ends, colours as 0xAARRGGBB. A TGraphics
// draws on a canvas's surface through the canvas's own painter, so canvas calls and graphics
// calls can be mixed while both exist.
#include <cstdint>

#include "platform/ui/Canvas.h"

namespace ui {

using TArgb = uint32_t;  // 0xAARRGGBB

enum TSmoothingMode { smDefault = 0, smHighSpeed = 1, smHighQuality = 2, smNone = 3, smAntiAlias = 4 };

struct TPointF {
    float X = 0;
    float Y = 0;
};

class TGPPen {
public:
    TGPPen(TArgb colour, float width) : colour_(colour), width_(width) {}
    TArgb Color() const { return colour_; }
    void SetColor(TArgb c) { colour_ = c; }
    float Width() const { return width_; }
    void SetWidth(float w) { width_ = w; }

private:
    TArgb colour_;
    float width_;
};

class TGraphics {
public:
    explicit TGraphics(TCanvas& canvas) : canvas_(canvas) {}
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

private:
    bool Antialiased() const { return smoothing_ == smHighQuality || smoothing_ == smAntiAlias; }
    TCanvas& canvas_;
    TSmoothingMode smoothing_ = smDefault;
};

} // namespace ui
