#pragma once
// A drawing surface for the mark-up renderer that records what is drawn, with fixed metrics:
// every character 6 pixels wide (7 bold), every text 13 pixels high.
#include <string>
#include <vector>

#include "controls/skinned/MarkupDraw.h"

class RecordingMarkupCanvas : public TMarkupCanvas {
public:
    struct Text {
        std::string text;
        int x, y;  // left and top of the text (it is drawn bottom-aligned)
        ui::TFontStyles style;
        ui::TColor color;
        ui::TColor back;  // clNone: a clear brush
        int size, orientation;
        std::string face;
        unsigned flags;
    };
    struct Shape {
        std::string kind;  // "rect", "ellipse", "line", "focus", "picture", "tile"
        ui::TRect r;
        ui::TColor pen, brush;
    };

    RecordingMarkupCanvas();
    ui::TFont& Font() override { return font; }
    ui::TBrush& Brush() override { return brush; }
    ui::TPen& Pen() override { return pen; }
    ui::TPoint TextExtent(const std::string& text) override;
    void DrawText(const std::string& text, ui::TRect& r, unsigned flags) override;
    void Rectangle(const ui::TRect& r) override { Record("rect", r); }
    void Ellipse(const ui::TRect& r) override { Record("ellipse", r); }
    void Line(int x1, int y1, int x2, int y2) override { Record("line", ui::Rect(x1, y1, x2, y2)); }
    void DrawFocusRect(const ui::TRect& r) override { Record("focus", r); }
    void DrawPicture(const TMarkupImage&, const ui::TRect& r, const ui::TRect&) override { Record("picture", r); }
    void TilePicture(const TMarkupImage&, const ui::TRect& area) override { Record("tile", area); }
    int PixelsPerInch() override { return ppi; }

    // The texts as "x,y:text" with "/b", "/i", "/u", "/s" for the styles, "/r" and the
    // orientation when turned, and "#" and the hex colour value when not black, joined by " | ".
    std::string Runs() const;
    // The shapes of one kind as "l,t,r,b" (with "#pen" for lines and "#brush" for rectangles and
    // ellipses), joined by " | ".
    std::string Shapes(const std::string& kind) const;
    void Clear();

    ui::TFont font;
    ui::TBrush brush;
    ui::TPen pen;
    int ppi = 96;
    std::vector<Text> texts;
    std::vector<Shape> shapes;

private:
    void Record(const std::string& kind, const ui::TRect& r);
};
