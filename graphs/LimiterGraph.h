#pragma once
// The limiter window's transfer graph: input level across, output level up, -40 to +20 dBu over
// the image. The characteristic follows the diagonal up to the threshold and continues with slope
// 1 / ratio; a handle sits at the knee and one at the right edge.
#include <array>
#include <cstdint>

#include "graphs/GraphImage.h"
#include "platform/ui/Graphics.h"

class TFrRadioButton;
namespace ui {
class TControl;
}

constexpr ui::TArgb LimiterGridColour = 0xFFFFFFFF;
constexpr ui::TArgb LimiterCurveColour = 0xFFFFFF00;
constexpr ui::TArgb LimiterDiagonalColour = 0xFF808080;

struct LimiterGraphState {
    int32_t CurrentLimiterChannel = 5;  // set by every ShowLimiterCurve; read by the handle drag
    ui::TControl* PImage1 = nullptr;    // threshold handle
    ui::TControl* PImage2 = nullptr;    // ratio handle
    ui::TControl* TitleCaptionText = nullptr;
    std::array<TFrRadioButton*, 8> OutputButtons{};  // the output radio buttons
};
LimiterGraphState& LimiterGraph();
void ResetLimiterGraph();

// Where the graph of an output's limiter lies on an image of width w and height h.
struct LimiterGeometry {
    double KneeX = 0, KneeY = 0, EndX = 0, EndY = 0;
};
LimiterGeometry LimiterCurveGeometry(int w, int h, int32_t thresholdValue, int32_t ratioIndex);

// code: any parameter code of the output (only the channel, code div 256, is used).
void ShowLimiterCurve(const GraphImage& image, int code);
void DrawTransferGraph(int passFlag, const GraphImage& image, double kneeX, double kneeY, double endX,
                       double endY);
