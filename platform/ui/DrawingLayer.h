#pragma once
// A drawing kept aside as the pixels it painted and how much of each it covered. Laid on a surface
// later it gives exactly the pixels the drawing itself would have given there, whatever the surface
// holds, at a small part of the cost of stroking antialiased curves again. Kept drawings are one
// pass in opaque colours, so that no pixel is painted twice: a single path stroked wider than a
// pixel (thinner lines are drawn segment by segment, their joins painted twice).
#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

class TBitmap;
class TCanvas;

class TDrawingLayer {
public:
    // Does draw on a clear surface of w x h pixels and keeps what it painted.
    void Record(int w, int h, const std::function<void(TCanvas&)>& draw);
    // Lays what was kept on the bitmap at its top left corner, each pixel blended over what the
    // bitmap holds as the drawing blended it; pixels beyond the bitmap are left out.
    void LayOn(TBitmap& bitmap) const;
    void Clear() { pixels_.clear(); }
    bool Empty() const { return pixels_.empty(); }

private:
    struct Pixel {
        int X, Y;
        uint32_t Value;  // the colour times the coverage, the coverage as its alpha
    };
    std::vector<Pixel> pixels_;
};

} // namespace ui
