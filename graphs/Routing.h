#pragma once
// The routing image of the main window: one antialiased line per route from an input point to an
// output point, in the input's colour, the selected point's or route's lines highlighted, plus one
// extra line (a drag's rubber band or the selected route again); and the hit test of a route.
#include <array>
#include <cstdint>

#include "graphs/GraphImage.h"
#include "platform/ui/Graphics.h"

namespace ui {
class TControl;
}

constexpr int InputCount = 4;
constexpr std::array<ui::TArgb, InputCount> RouteColours{0xFF800000, 0xFF008000, 0xFF0000FF, 0xFF000000};
constexpr ui::TArgb RouteHighlightColour = 0xFF9ACD32;

// RoutingSelection: 0 none, 256 + i input point i, 512 + o output point o, 768 + i * 10 + o a route.
struct RoutingState {
    std::array<ui::TControl*, InputCount> InputPoints{};
    std::array<ui::TControl*, 8> OutputPoints{};
    GraphImage RoutingImage;  // the main window's routing image, redrawn by a hit
    int32_t RoutingSelection = 0;
    // The graphics object and pen of the drawing call under way (DrawRouting, DrawTransferGraph).
    ui::TGraphics* Graphics = nullptr;
    ui::TGPPen* Pen = nullptr;
};
RoutingState& Routing();
void ResetRouting();

// Whether input i (0 to 3) reaches output o (0 to 7).
bool Routed(int i, int o);

void DrawRouting(int selection, const GraphImage& image, double x1, double y1, double x2, double y2);
void DrawRoutingLines(int selection);
void DrawGPLine(ui::TArgb colour, float width, double x1, double y1, double x2, double y2);
// 1 when a route lies under (x, y) (RoutingSelection and the image updated), otherwise 0.
int HitRoutingLine(int x, int y);
// The y at x of the line through (x0, y0) with slope k, rounded.
int LineYAt(double x0, double y0, double x, double k);
