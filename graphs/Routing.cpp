/*
 * Draws and hit-tests the routing lines around one shared state object. DrawRouting lends a
 * graphics object and pen to that state, DrawRoutingLines picks each line's colour and width, and
 * DrawGPLine strokes through the lent pair. Drawing and hit testing share the tests Routed and
 * Geometry, so a route that is not drawn cannot be hit. A hit stores its selection code and
 * redraws through DrawRouting.
 */
#include "graphs/Routing.h"

#include "graphs/ChartScale.h"
#include "model/ParamImages.h"
#include "platform/ui/Controls.h"

namespace {

RoutingState& State()
{
    static RoutingState state;
    return state;
}

struct Segment {
    double x1, y1, x2, y2;
};

// A route is drawn and hit only when both its points are there and visible.
bool Geometry(int i, int o, Segment& s)
{
    const ui::TControl* in = State().InputPoints[size_t(i)];
    const ui::TControl* out = State().OutputPoints[size_t(o)];
    if (!in || !out || !in->Visible() || !out->Visible())
        return false;
    // From the input's right edge to the output's left edge, 3 pixels below each top: an input at
    // left 10, width 8, top 20 starts the line at (18, 23).
    s = {double(in->Left() + in->Width()), double(in->Top() + 3), double(out->Left()), double(out->Top() + 3)};
    return true;
}

bool Highlighted(int selection, int i, int o)
{
    // Code 789 is 3 * 256 + 21, so kind 3 with index 21: input 2, output 1. Outputs stay below 10,
    // so each pair has its own index.
    const int kind = selection / 256, index = selection % 256;
    return (kind == 1 && index == i) || (kind == 2 && index == o) || (kind == 3 && index == i * 10 + o);
}

void SetPointColour(ui::TControl* point)
{
    if (point)
        point->SetColor(ui::clSilver);
}

} // namespace

RoutingState& Routing() { return State(); }
void ResetRouting() { State() = RoutingState{}; }

bool Routed(int i, int o)
{
    return Model().DevParams[FirstOutputChannel + o][OutRouteA + i] == 1;
}

void DrawRouting(int selection, const GraphImage& image, double x1, double y1, double x2, double y2)
{
    if (!image.Usable())
        return;
    ui::TGraphics graphics(image.Canvas());
    ui::TGPPen pen(0xFFFF0000, 2.0f);
    // Both pointers address locals of this call, so they must be null again before it returns;
    // DrawGPLine draws nothing while either is null.
    State().Graphics = &graphics;
    State().Pen = &pen;
    graphics.Clear(0xFFFFFFFF);
    image.Canvas().Brush().SetColor(ui::clWhite);
    image.Canvas().FillRect(ui::Rect(0, 0, image.Width(), image.Height()));
    DrawRoutingLines(selection);
    DrawGPLine(RouteHighlightColour, 2, x1, y1, x2, y2);
    State().Graphics = nullptr;
    State().Pen = nullptr;
    image.Changed();
}

void DrawRoutingLines(int selection)
{
    for (int i = 0; i < InputCount; ++i) {
        for (int o = 0; o < 8; ++o) {
            Segment s;
            if (Routed(i, o) && Geometry(i, o, s)) {
                if (Highlighted(selection, i, o))
                    DrawGPLine(RouteHighlightColour, 2, s.x1, s.y1, s.x2, s.y2);
                else
                    DrawGPLine(RouteColours[size_t(i)], 1, s.x1, s.y1, s.x2, s.y2);
            }
            // With nothing selected the points turn silver whether or not a route joins them.
            if (selection == 0) {
                SetPointColour(State().InputPoints[size_t(i)]);
                SetPointColour(State().OutputPoints[size_t(o)]);
            }
        }
    }
}

void DrawGPLine(ui::TArgb colour, float width, double x1, double y1, double x2, double y2)
{
    RoutingState& s = State();
    if (!s.Graphics || !s.Pen)
        return;
    s.Graphics->SetSmoothingMode(ui::smHighQuality);
    s.Pen->SetColor(colour);
    s.Pen->SetWidth(width);
    s.Graphics->DrawLine(*s.Pen, float(x1), float(y1), float(x2), float(y2));
}

int HitRoutingLine(int x, int y)
{
    for (int i = 0; i < InputCount; ++i) {
        for (int o = 0; o < 8; ++o) {
            Segment s;
            // A vertical line has no finite slope; skipping it avoids the division by zero below.
            if (!Routed(i, o) || !Geometry(i, o, s) || s.x2 == s.x1)
                continue;
            const float k = float((s.y2 - s.y1) / (s.x2 - s.x1));
            // For a line from (20, 10) to (120, 60), k is 0.5 and the intercept 0, so x = 40 gives
            // 20 and a y from 18 to 22 hits. The first match in input order, then output order,
            // wins.
            const float yl = float(x * double(k) + double(float(s.y2 - s.x2 * double(k))));
            if (y - 2 <= yl && yl <= y + 2) {
                State().RoutingSelection = 768 + i * 10 + o;
                DrawRouting(State().RoutingSelection, State().RoutingImage, s.x1, s.y1, s.x2, s.y2);
                return 1;
            }
        }
    }
    return 0;
}

int LineYAt(double x0, double y0, double x, double k)
{
    // The slope is narrowed to float before the intercept is taken, as in HitRoutingLine. Through
    // (10, 20) with k = 0.5 the intercept is 15, so x = 30 gives 30.
    const float kf = float(k);
    const float s = float(y0 - x0 * double(kf));
    return RoundPx(x * double(kf) + double(s));
}
