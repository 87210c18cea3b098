#include "platform/ui/FrameControl.h"

#include "platform/ui/Frame3D.h"

namespace ui {

namespace {

constexpr int Size = 13;
constexpr int Mid = Size - 1;  // x + y on the diagonal that parts the dark arc from the light one

struct Px {
    int x, y;
};

// The circle's outer ring and the ring just inside it, one octant each way round.
constexpr Px OuterRing[] = {{5, 0}, {6, 0}, {7, 0}, {3, 1}, {9, 1}, {2, 2}, {10, 2}, {1, 3}, {11, 3},
                            {0, 5}, {12, 5}, {0, 6}, {12, 6}, {0, 7}, {12, 7}, {1, 9}, {11, 9},
                            {2, 10}, {10, 10}, {3, 11}, {9, 11}, {5, 12}, {6, 12}, {7, 12}};
constexpr Px InnerRing[] = {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {3, 2}, {9, 2}, {2, 3}, {10, 3},
                            {1, 4}, {11, 4}, {1, 5}, {11, 5}, {1, 6}, {11, 6}, {1, 7}, {11, 7},
                            {1, 8}, {11, 8}, {2, 9}, {10, 9}, {3, 10}, {9, 10}, {4, 11}, {5, 11},
                            {6, 11}, {7, 11}, {8, 11}};
// Inside the inner ring, row by row: the first and last x.
constexpr Px GroundRows[] = {{4, 8}, {3, 9}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {3, 9}, {4, 8}};
constexpr int GroundTop = 2;
// The dot: a 5 x 5 square without its corners.
constexpr Px DotRows[] = {{5, 7}, {4, 8}, {4, 8}, {4, 8}, {5, 7}};
constexpr int DotTop = 4;

// The upper-left arc holds the bottom-left corner, the lower-right one the top-right corner.
bool UpperLeft(const Px& p)
{
    return p.x + p.y < Mid || (p.x + p.y == Mid && p.x < p.y);
}

template <size_t N>
void Ring(TCanvas& canvas, int left, int top, const Px (&pixels)[N], TColor upperLeft, TColor lowerRight)
{
    for (const Px& p : pixels)
        canvas.SetPixel(left + p.x, top + p.y, UpperLeft(p) ? upperLeft : lowerRight);
}

template <size_t N>
void Rows(TCanvas& canvas, int left, int top, const Px (&rows)[N], TColor colour)
{
    for (size_t i = 0; i < N; ++i)
        for (int x = rows[i].x; x <= rows[i].y; ++x)
            canvas.SetPixel(left + x, top + int(i), colour);
}

void DrawClassicRadio(TCanvas& canvas, const TRect& r, unsigned state)
{
    const int left = r.Left + (r.Width() - Size) / 2;
    const int top = r.Top + (r.Height() - Size) / 2;
    const bool inactive = state & DFCS_INACTIVE;
    Ring(canvas, left, top, OuterRing, clBtnShadow, clBtnHighlight);
    Ring(canvas, left, top, InnerRing, cl3DDkShadow, cl3DLight);
    Rows(canvas, left, top + GroundTop, GroundRows, (state & DFCS_PUSHED) || inactive ? clBtnFace : clWindow);
    if (state & DFCS_CHECKED)
        Rows(canvas, left, top + DotTop, DotRows, inactive ? clBtnShadow : clWindowText);
}

// A triangle of rows of 7, 5, 3 and 1 pixels pointing down, centred in r.
void DrawComboArrow(TCanvas& canvas, const TRect& r, bool enabled)
{
    const int h = r.Height();
    const int cx = r.Left + r.Width() / 2;
    const int cy = r.Top + h / 2 - (h % 2 == 0 ? 1 : 0);
    const TColor c = enabled ? clBlack : clBtnShadow;
    for (int k = 0; k < 4; ++k)
        for (int x = cx - k; x <= cx + k; ++x)
            canvas.SetPixel(x, cy + 2 - k, c);
}

void DrawComboButton(TCanvas& canvas, const TRect& r, unsigned state)
{
    TRect face = r;
    TRect arrow = r;
    if (state & DFCS_PUSHED) {
        Frame3D(canvas, face, clBtnShadow, clBtnShadow, 1);
        arrow = Rect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
    } else {
        Frame3D(canvas, face, cl3DLight, cl3DDkShadow, 1);
        Frame3D(canvas, face, clBtnHighlight, clBtnShadow, 1);
    }
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(face);
    DrawComboArrow(canvas, arrow, !(state & DFCS_INACTIVE));
}

} // namespace

bool DrawFrameControl(TCanvas& canvas, const TRect& r, unsigned type, unsigned state)
{
    if (type == DFC_BUTTON && (state & 0xFF) == DFCS_BUTTONRADIO)
        DrawClassicRadio(canvas, r, state);
    else if (type == DFC_SCROLL && (state & 0xFF) == DFCS_SCROLLCOMBOBOX)
        DrawComboButton(canvas, r, state);
    else
        return false;
    return true;
}

} // namespace ui
