#pragma once
// The mini-HTML text renderer of the styled panels: lays mark-up text out in lines inside a
// rectangle and draws it, only measures it, or hit-tests a point against its hyperlinks.
//
// Text is UTF-8. Tags and attribute names fold ASCII letters only; attribute values keep the case
// they were written in. The renderer draws through TMarkupCanvas, a small drawing interface with
// one implementation over ui::TCanvas (TMarkupCanvasOn) and a recording one in the tests.
#include <functional>
#include <string>

#include "platform/ui/Canvas.h"

namespace ui {
class TCustomImageList;
}
class TMarkupPictureCache;
class TPictureContainer;

// A picture the mark-up names, found by its source text: its size and how to draw it.
struct TMarkupImage {
    int Width = 0;
    int Height = 0;
    // Image-list pictures and file icons keep their own size; other pictures take WIDTH x HEIGHT.
    bool Fixed = false;
    // Draws the picture into the rectangle (stretched when it differs from its own size).
    std::function<void(ui::TCanvas&, const ui::TRect&)> Draw;
    // Covers the area with the picture at its own size, repeated from the area's top-left; none
    // for the fixed pictures, which are never tiled.
    std::function<void(ui::TCanvas&, const ui::TRect&)> Tile;
    bool Empty() const { return Width <= 0 || Height <= 0 || !Draw; }
};

class TMarkupCanvas {
public:
    virtual ~TMarkupCanvas() = default;
    virtual ui::TFont& Font() = 0;
    virtual ui::TBrush& Brush() = 0;
    virtual ui::TPen& Pen() = 0;
    virtual ui::TPoint TextExtent(const std::string& text) = 0;
    // One line of text with the DT_ flags; with DT_CALCRECT r's right and bottom are set and
    // nothing is drawn. The text is drawn on the brush colour unless the brush is clear.
    virtual void DrawText(const std::string& text, ui::TRect& r, unsigned flags) = 0;
    // Shapes with the pen's outline and the brush's inside, lines without their end pixel.
    virtual void Rectangle(const ui::TRect& r) = 0;
    virtual void Ellipse(const ui::TRect& r) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawFocusRect(const ui::TRect& r) = 0;
    // The picture in the rectangle, clipped to clip when that is not empty.
    virtual void DrawPicture(const TMarkupImage& picture, const ui::TRect& r, const ui::TRect& clip) = 0;
    // The area covered with the picture repeated from its top-left, nothing outside it.
    virtual void TilePicture(const TMarkupImage& picture, const ui::TRect& area) = 0;
    virtual int PixelsPerInch() = 0;
};

class TMarkupCanvasOn : public TMarkupCanvas {
public:
    explicit TMarkupCanvasOn(ui::TCanvas& canvas) : canvas_(canvas) {}
    ui::TFont& Font() override { return canvas_.Font(); }
    ui::TBrush& Brush() override { return canvas_.Brush(); }
    ui::TPen& Pen() override { return canvas_.Pen(); }
    ui::TPoint TextExtent(const std::string& text) override { return canvas_.TextExtent(text); }
    void DrawText(const std::string& text, ui::TRect& r, unsigned flags) override;
    void Rectangle(const ui::TRect& r) override { canvas_.Rectangle(r); }
    void Ellipse(const ui::TRect& r) override { canvas_.Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Line(int x1, int y1, int x2, int y2) override;
    void DrawFocusRect(const ui::TRect& r) override { canvas_.DrawFocusRect(r); }
    void DrawPicture(const TMarkupImage& picture, const ui::TRect& r, const ui::TRect& clip) override;
    void TilePicture(const TMarkupImage& picture, const ui::TRect& area) override;
    int PixelsPerInch() override;

private:
    ui::TCanvas& canvas_;
};

// The inputs of MarkupDrawEx, in the order of its arguments.
struct TMarkupParams {
    std::string Text;
    ui::TRect R;
    ui::TCustomImageList* Images = nullptr;
    int X = 0;
    int Y = 0;
    int FocusLink = -1;   // 0-based hyperlink to outline, -1 none
    int HoverLink = -1;   // 1-based hyperlink under the mouse, -1 none
    int ShadowOffset = 0;
    bool CheckHotSpot = false;  // the second pass hit-tests instead of drawing
    bool CheckHeight = false;   // measure only: no second pass
    bool Printing = false;
    bool FixedColor = false;
    bool Blink = false;         // blinking text is in its visible phase
    bool HoverStyle = false;    // only the hover hyperlink is underlined and hover-coloured
    bool WordWrap = true;
    double ResFactor = 1.0;
    ui::TColor URLColor = ui::clBlue;
    ui::TColor HoverColor = ui::clNone;
    ui::TColor HoverFontColor = ui::clNone;
    ui::TColor ShadowColor = ui::clGray;
    TMarkupPictureCache* PictureCache = nullptr;
    TPictureContainer* PictureContainer = nullptr;
    int LineSpacing = 0;
    int ReadingOrder = 0;  // 1: right to left on a right-to-left system
};

// The outputs of MarkupDrawEx.
struct TMarkupResult {
    std::string AnchorVal;    // href under the point
    std::string StripVal;     // the text of the runs without mark-up
    std::string FocusAnchor;  // href of the focus hyperlink
    int XSize = 0;            // widest line + 2
    int YSize = 0;            // sum of the line heights
    int HyperLinks = 0;
    int MouseLink = -1;       // 1-based hyperlink under the point
    ui::TRect HoverRect;
};

// True when a hyperlink, or a picture inside one, lies under (X, Y). Leaves the canvas's font,
// brush and pen as it found them.
bool MarkupDrawEx(TMarkupCanvas& canvas, const TMarkupParams& params, TMarkupResult& result);
bool MarkupDrawEx(ui::TCanvas& canvas, const TMarkupParams& params, TMarkupResult& result);

// The text without mark-up: line breaks and rules become CR LF, hidden text goes.
std::string MarkupStrip(const std::string& text);

// Where the renderer finds a named picture ("IDX:n", "SSYS:name", "LSYS:name", a container name,
// a URL); an empty picture when there is none.
TMarkupImage FindMarkupPicture(const TMarkupParams& params, const std::string& source);
