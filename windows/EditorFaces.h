#pragma once
// The pictures of the editor windows' bitmap buttons and chart markers, painted at creation
// (the windows carry no image files). Every picture keeps the bitmap buttons' transparent colour
// (olive) where nothing is drawn.
#include "platform/ui/Bitmap.h"

#include <string>

namespace editors {

constexpr ui::TColor FaceKeyColour = ui::clOlive;

// A raised button face of w x h in fill, with a light top-left and dark bottom-right edge.
void PaintButtonFace(ui::TBitmap& face, int w, int h, ui::TColor fill);
// A face with a white arrow pointing up or down (the step buttons have no caption).
void PaintArrowFace(ui::TBitmap& face, int w, int h, bool up, ui::TColor fill);
// A round marker of size x size in colour with a short text (a band or output number) in black.
void PaintMarker(ui::TBitmap& picture, int size, ui::TColor colour, const std::string& text);
// A square handle of size x size: a white frame round a filled centre.
void PaintHandle(ui::TBitmap& picture, int size, ui::TColor colour);

} // namespace editors
