#pragma once
// Helpers and places shared by the files that build the main window's controls.
#include "windows/EditorBuild.h"

#include "platform/ui/Controls.h"

#include <array>
#include <string>

namespace form1 {

constexpr int ClientWidth = 950;
constexpr int ClientHeight = 545;

// The routing points inside the routing group box; their positions are also the pixel coordinates
// of the routing image, so they are fixed.
constexpr std::array<int, 4> InPointTops{54, 88, 118, 151};
constexpr std::array<int, 8> OutPointTops{16, 48, 80, 112, 145, 177, 209, 242};
constexpr int InPointLeft = 1;
constexpr int OutPointLeft = 131;
constexpr int PointSize = 12;

// Group boxes: the routing box in the middle, the outputs box level with it on the right and the
// inputs box lower on the left, so that every strip row is level with its routing point. The
// heights are those of four inputs and eight outputs; the layout shrinks them.
constexpr int RoutingLeft = 284, RoutingTop = 6, RoutingWidth = 145, RoutingHeight = 270;
constexpr int InputsLeft = 8, InputsTop = 37, InputsWidth = 270, InputsHeight = 148;
constexpr int OutputsLeft = 435, OutputsTop = 6, OutputsWidth = 507, OutputsHeight = 267;

// Strip rows: a row is 22 high and centred on its routing point. The rows of channels that a
// configuration lacks start at or below the shrunk box's bottom, so they are cut off by it.
constexpr int RowHeight = 22;
constexpr int InputRowTop(int i) { return RoutingTop + InPointTops[size_t(i)] - 4 - InputsTop; }
constexpr int OutputRowTop(int o) { return RoutingTop + OutPointTops[size_t(o)] - 4 - OutputsTop; }

// Meters: a box across the window below the strips, one column per channel.
constexpr int MetersLeft = 8, MetersTop = 282, MetersWidth = 934, MetersHeight = 222;
constexpr int MeterColumnWidth = 74;
constexpr int MeterColumnLeft(int channel)  // 1 to 12
{
    return channel <= 4 ? 14 + (channel - 1) * MeterColumnWidth : 342 + (channel - 5) * MeterColumnWidth;
}

// The bottom row: device number, link state, transport.
constexpr int StatusTop = 514;

using editors::Bilingual;
using editors::Place;

} // namespace form1
