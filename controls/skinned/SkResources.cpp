/*
 * Draws the check-box glyphs on demand rather than storing them. A name is matched against prefix,
 * state letter and look suffix; the loop indexes that match pick the drawing, which is returned as
 * the bytes of a BMP file.
 */
#include "controls/skinned/SkResources.h"

#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <cctype>

namespace {

// The order must follow the letters in FindSkResource, whose loop indexes are cast to this enum
// and the next; GlyphLook also indexes frames and faces.
enum GlyphState { gsUnchecked, gsChecked, gsGrayed };
enum GlyphLook { glNormal, glHot, glPressed };

// A check box drawn in the classic flat manner: a frame, a face by look, and the state's mark.
ui::TBytes Glyph(GlyphState state, GlyphLook look)
{
    ui::TBitmap b(13, 13);
    ui::TCanvas& c = b.Canvas();
    static const ui::TColor frames[] = {ui::RGB(28, 28, 28), ui::RGB(0, 120, 215), ui::RGB(0, 84, 153)};
    static const ui::TColor faces[] = {ui::clWhite, ui::RGB(229, 241, 251), ui::RGB(204, 228, 247)};
    c.Brush().SetColor(faces[look]);
    c.Pen().SetColor(frames[look]);
    c.Rectangle(0, 0, 13, 13);
    c.Pen().SetColor(ui::RGB(32, 32, 32));
    if (state == gsChecked) {
        // A tick two pixels thick from (3, 6) down to (5, 8) and up to (9, 4).
        for (int d = 0; d < 2; ++d) {
            c.MoveTo(3, 6 + d);
            c.LineTo(5, 8 + d);
            // The end pixel is not drawn, so aiming at (10, 3) stops the tick at (9, 4).
            c.LineTo(10, 3 + d);
        }
    } else if (state == gsGrayed) {
        c.Brush().SetColor(ui::RGB(96, 96, 96));
        c.FillRect(ui::Rect(3, 3, 10, 10));
    }
    // Set after the frame, which covers this corner too. TSkPicture takes a BMP's bottom-left
    // colour as the transparent one.
    c.SetPixel(0, 12, kGlyphKeyColour);
    ui::TMemoryStream bmp;
    b.SaveToStream(bmp);
    return bmp.Bytes();
}

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::toupper(ch)); });
    return s;
}

} // namespace

bool FindSkResource(const std::string& name, ui::TBytes& bytes)
{
    static const char* const states = "UCG";
    static const char* const looks[] = {"", "H", "D"};
    const std::string wanted = Upper(name);
    // For example, "skgrpch" becomes SKGRPCH and matches at s = 1, l = 1: checked and hot.
    for (int s = 0; s < 3; ++s)
        for (int l = 0; l < 3; ++l)
            if (wanted == std::string("SKGRP") + states[s] + looks[l]) {
                bytes = Glyph(GlyphState(s), GlyphLook(l));
                return true;
            }
    return false;
}
