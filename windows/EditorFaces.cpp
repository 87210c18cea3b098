/*
 * Paints the small bitmaps of the editor windows. Each painter starts from Clear, directly or
 * through PaintButtonFace, which sizes the picture, floods it with the key colour and marks that
 * colour as transparent. Pixels not drawn over afterwards stay see-through, such as the corners
 * round a marker's circle.
 */
#include "windows/EditorFaces.h"

#include <array>

namespace editors {

namespace {

void Clear(ui::TBitmap& picture, int w, int h)
{
    picture.SetSize(w, h);
    ui::TCanvas& c = picture.Canvas();
    c.Brush().SetColor(FaceKeyColour);
    c.FillRect(ui::Rect(0, 0, w, h));
    picture.SetTransparentColor(FaceKeyColour);
}

// Adds delta to each colour part and holds the sum within 0 to 255: RGB(64, 96, 140) with -80
// gives 0, 16, 60.
ui::TColor Shade(ui::TColor c, int delta)
{
    auto part = [delta](int v) { return v + delta < 0 ? 0 : v + delta > 255 ? 255 : v + delta; };
    return ui::RGB(part(ui::GetRValue(c)), part(ui::GetGValue(c)), part(ui::GetBValue(c)));
}

} // namespace

void PaintButtonFace(ui::TBitmap& face, int w, int h, ui::TColor fill)
{
    Clear(face, w, h);
    ui::TCanvas& c = face.Canvas();
    c.Brush().SetColor(fill);
    c.FillRect(ui::Rect(1, 1, w - 1, h - 1));
    c.Brush().SetColor(Shade(fill, 24));
    c.FillRect(ui::Rect(1, 1, w - 1, h / 2));
    c.Pen().SetWidth(1);
    c.Pen().SetColor(Shade(fill, 80));
    c.MoveTo(0, h - 1);
    c.LineTo(0, 0);
    c.LineTo(w - 1, 0);
    c.Pen().SetColor(Shade(fill, -80));
    c.LineTo(w - 1, h - 1);
    // LineTo leaves out its end pixel, so the line aims at -1 to reach column 0.
    c.LineTo(-1, h - 1);
}

void PaintArrowFace(ui::TBitmap& face, int w, int h, bool up, ui::TColor fill)
{
    PaintButtonFace(face, w, h, fill);
    ui::TCanvas& c = face.Canvas();
    const int half = h / 4 + 1;
    const int cx = w / 2, cy = h / 2;
    // With h 24, half is 7 and cy 12: an up arrow has its tip at row 8 and its base at row 16.
    const int tip = up ? cy - half / 2 - 1 : cy + half / 2 + 1;
    const int base = up ? cy + half / 2 + 1 : cy - half / 2 - 1;
    const std::array<ui::TPoint, 3> arrow{{{cx - half, base}, {cx + half, base}, {cx, tip}}};
    c.Pen().SetColor(ui::clWhite);
    c.Brush().SetColor(ui::clWhite);
    c.Polygon(arrow.data(), int(arrow.size()));
}

void PaintMarker(ui::TBitmap& picture, int size, ui::TColor colour, const std::string& text)
{
    Clear(picture, size, size);
    ui::TCanvas& c = picture.Canvas();
    c.Pen().SetWidth(1);
    c.Pen().SetColor(ui::clBlack);
    c.Brush().SetColor(colour);
    c.Ellipse(0, 0, size, size);
    c.Font().SetName("Tahoma");
    c.Font().SetHeight(-(size - 5));
    c.Font().SetStyle(ui::fsBold);
    c.Font().SetColor(ui::clBlack);
    c.Brush().SetStyle(ui::bsClear);
    ui::TRect r = ui::Rect(0, 0, size, size);
    c.DrawText(text, r, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOCLIP);
}

void PaintHandle(ui::TBitmap& picture, int size, ui::TColor colour)
{
    Clear(picture, size, size);
    ui::TCanvas& c = picture.Canvas();
    c.Brush().SetColor(ui::clWhite);
    c.FrameRect(ui::Rect(0, 0, size, size));
    c.Brush().SetColor(colour);
    // Starting at 2, inside a frame one pixel wide, leaves a transparent ring of one pixel between
    // frame and centre.
    c.FillRect(ui::Rect(2, 2, size - 2, size - 2));
}

} // namespace editors
