// The limiter graph's handles: the knee handle dragged across sets the threshold, the end handle
// dragged up or down the ratio of the output whose graph is shown. Each change redraws the graph,
// which puts the dragged handle under the mouse again.
#include "windows/Form7.h"

#include "graphs/LimiterGraph.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "model/ValueEngine.h"
#include "model/ValueKinds.h"
#include "model/ValueTables.h"

#include <algorithm>

namespace {

constexpr int ThresholdHandle = 0, RatioHandle = 1;
constexpr int ThresholdMax = 45;  // +20 dBu
constexpr int ImageOffset = 2;    // the graph lies at (2, 2) in the handles' panel
constexpr double GraphDecibels = 60;

} // namespace

void TForm7::ConnectHandles()
{
    for (ui::TImage* handle : {PImage1, PImage2}) {
        handle->OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            PImage1MouseDown(s, b, shift, x, y);
        };
        handle->OnMouseMove = [this](ui::TObject* s, ui::TShiftState shift, int x, int y) {
            PImage1MouseMove(s, shift, x, y);
        };
        handle->OnMouseCancel = [this](ui::TObject* s, ui::TMouseButton b) { PImage1MouseCancel(s, b); };
    }
    for (ui::TImage* image : {PImage1, PImage2, RMSImage})
        image->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState shift, int x, int y) {
            PImage1MouseUp(s, b, shift, x, y);
        };
}

void TForm7::PImage1MouseDown(ui::TObject* Sender, ui::TMouseButton, ui::TShiftState, int X, int Y)
{
    HandlePress = {X, Y};
    HandlePressed = 1;
    if (auto* image = dynamic_cast<ui::TImage*>(Sender))
        PressedHandle = image->Tag();
}

void TForm7::PImage1MouseMove(ui::TObject*, ui::TShiftState, int X, int Y)
{
    if (HandlePressed != 1)
        return;
    const int dx = X - HandlePress.X, dy = Y - HandlePress.Y;
    if (PressedHandle == ThresholdHandle && dx != 0)
        DragThreshold(dx);
    else if (PressedHandle == RatioHandle && dy != 0)
        DragRatio(dy);
}

void TForm7::PImage1MouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int)
{
    HandlePressed = 0;
}

void TForm7::PImage1MouseCancel(ui::TObject*, ui::TMouseButton)
{
    HandlePressed = 0;
}

// The threshold whose knee lies under the handle moved by dx: the inverse of the handle's
// placement, held to the kind's range.
void TForm7::DragThreshold(int dx)
{
    const int ch = LimiterGraph().CurrentLimiterChannel;
    const int newLeft = PImage1->Left() + dx;
    const double scale = RMSImage->Width() / GraphDecibels;
    const int t = std::clamp(RoundToInt((PImage1->Width() / 2.0 + newLeft - ImageOffset) / scale - 15), 0,
                             ThresholdMax);
    if (t == Model().DevParams[ch][OutLimiterThreshold])
        return;
    Model().DevParams[ch][OutLimiterThreshold] = t;
    ApplyHandleValue(ch * 256 + OutLimiterThreshold, t);
}

// The ratio whose end point lies at the handle's new height: the first ratio steeper than the
// line from the knee, the handle kept above the knee.
void TForm7::DragRatio(int dy)
{
    const int ch = LimiterGraph().CurrentLimiterChannel;
    const int newTop = std::min(PImage2->Top() + dy, PImage1->Top() - 1);
    const float q = float(PImage2->Left() - PImage1->Left()) / float(PImage1->Top() - newTop);
    const auto above = std::find_if(RatioTable.begin(), RatioTable.end(),
                                    [q](std::string_view ratio) { return TableNumber(ratio) > double(q); });
    if (above == RatioTable.end())
        return;
    const int index = int(above - RatioTable.begin());
    if (index == Model().DevParams[ch][OutLimiterRatio])
        return;
    Model().DevParams[ch][OutLimiterRatio] = index;
    ApplyHandleValue(ch * 256 + OutLimiterRatio, index);
}

// The code's edit shows the value and sends it; it becomes ActiveEdit and the graph follows.
void TForm7::ApplyHandleValue(int code, int value)
{
    ui::TControl* edit = PrimaryControl(code);
    ApplyParamValue(edit, StepNone, DisplayApply, value);
    ApplyParamValue(edit, StepNone, EditApply, value);
    if (edit)
        SetActiveEdit(edit);
    ShowLimiterCurve(GraphImage(RMSImage), code);
}
