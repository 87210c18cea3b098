#pragma once
// The crossover chart: each output's summed high-pass and low-pass response in its own colour. The
// output being drawn is filled underneath (shaded against the window's current output) and drawn
// last and thickest over the grid; other outputs switched visible are drawn thinner under the grid.
#include <array>
#include <cstdint>

#include "platform/ui/Graphics.h"

constexpr std::array<ui::TArgb, 8> XoCurveColours{0xFF800000, 0xFF80FFFF, 0xFFFFFF00, 0xFF00FF40,
                                                  0xFF007D80, 0xFF0000FF, 0xFF8000FF, 0xFFFF00FF};
constexpr std::array<ui::TColor, 8> XoFillColours{
    ui::RGB(32, 0, 0),  ui::RGB(32, 64, 64), ui::RGB(64, 64, 0), ui::RGB(0, 64, 16),
    ui::RGB(0, 32, 32), ui::RGB(0, 0, 64),   ui::RGB(32, 0, 64), ui::RGB(64, 0, 64)};

// Half a fill colour: the 24-bit value shifted right by one bit.
constexpr ui::TColor HalfColour(ui::TColor c) { return (c & 0xFFFFFF) >> 1; }

// One vertical fill line of a chart column: from Y1 to Y2 (end pixel left out, as every canvas
// line) in the fill colour of Output, halved when Half.
struct XoFillLine {
    int Y1 = 0, Y2 = 0;
    int Output = 0;
    bool Half = false;
};
struct XoFillColumn {
    int Count = 0;
    XoFillLine Lines[2];
};

// The fill lines of output p's pass for column i, with o the output being drawn, current the
// window's current output, yo, yp, ys the column's Y of outputs o, p and current, h the image height.
XoFillColumn XoFillLines(int p, int o, int current, int yo, int yp, int ys, int h);

// which 20: recompute and redraw all outputs; any other value: both filters of the channel's output.
// The channel's output (channel 5 to 12) is the output being drawn.
void DrawXOResponse(uint8_t which, uint8_t channel);
