#pragma once
// The equaliser chart: each band's curve, the band markers, the grey fill under the edited band's
// own curve, the grid and the summed curve as an antialiased yellow line; or, while the shown
// channel's equaliser is bypassed as a whole, the dimmed sum and a flat yellow line at 0 dB.
#include <cstdint>

#include "platform/ui/Graphics.h"

struct GraphImage;

constexpr ui::TArgb EqCurveColour = 0xFFF4F400;
constexpr ui::TArgb EqDimmedColour = 0xFF7A7A00;
constexpr ui::TColor EqFillColour = ui::RGB(50, 50, 50);
constexpr int EqAllBands = 20;

// Band 0 to 8: redraw after a change of that band; 20: recompute and redraw all bands; 9 and 10
// (crossover filters): nothing; any other band: redraw the sum of the stored curves, unfilled.
void DrawEQResponse(uint8_t band, uint8_t channel);

// The antialiased cardinal curve (tension 0.5) through points of a chart, on its image's canvas.
void DrawResponseCurve(ui::TCanvas& canvas, ui::TArgb colour, float width, const ui::TPoint* points, int count);
