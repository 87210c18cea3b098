// The main window's routing matrix: the image between the strip groups and its points.
#include "windows/Form1.h"

#include "windows/Form1Build.h"

#include "graphs/Routing.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MouseCapture.h"
#include "link/Form9.h"
#include "model/ControlTables.h"
#include "model/ParamImages.h"
#include "windows/SkinnedLooks.h"

using namespace form1;

namespace {

// The colour of a point at rest. MoveRouteBand and CancelRouteBand give it back to a point that
// loses the highlight.
constexpr ui::TColor PointColour = ui::clSilver;

// The tag is the point's index on its own side, counted from 0. PressRoutePoint puts it into the
// selection number, so it must match the index that SetRoute expects.
ui::TStaticText* Point(TForm1* form, ui::TWinControl* box, const std::string& name, int left, int top, int tag)
{
    auto* point = Place<ui::TStaticText>(form, box, name, left, top, PointSize, PointSize);
    point->SetAutoSize(false);
    point->SetColor(PointColour);
    point->SetTag(tag);
    return point;
}

} // namespace

void TForm1::CreateRouting()
{
    SkGroupBox2 = Place<TSkGroupBox>(this, this, "SkGroupBox2", RoutingLeft, RoutingTop, RoutingWidth, RoutingHeight);
    DressGroupBox(*SkGroupBox2, SkGroupBox::bsSingle, ui::clBlack);
    // The image stands at 0,0 in the same box as the points. A point's Left and Top are therefore
    // also image coordinates, and the drag code passes them to the drawing without converting
    // them. Moving the image would shift the band away from the points.
    LineImage = Place<ui::TImage>(this, SkGroupBox2, "LineImage", 0, 0, 141, 265);
    LineImage->Picture().Bitmap().SetSize(141, 265);

    // The arrays hold the addresses of the form's fields, so the loops can fill the fields by
    // index. Their order sets the tags: InAPoint gets 0 and InDPoint gets 3.
    ui::TStaticText** inputs[] = {&InAPoint, &InBPoint, &InCPoint, &InDPoint};
    const char* inputNames[] = {"InAPoint", "InBPoint", "InCPoint", "InDPoint"};
    for (int i = 0; i < 4; ++i) {
        *inputs[i] = Point(this, SkGroupBox2, inputNames[i], InPointLeft, InPointTops[size_t(i)], i);
    }
    ui::TStaticText** outputs[] = {&Out1Point, &Out2Point, &Out3Point, &Out4Point,
                                   &Out5Point, &Out6Point, &Out7Point, &Out8Point};
    for (int o = 0; o < 8; ++o) {
        *outputs[o] = Point(this, SkGroupBox2, "Out" + std::to_string(o + 1) + "Point", OutPointLeft,
                            OutPointTops[size_t(o)], o);
    }

    Timer1 = new ui::TTimer(this);
    Timer1->SetName("Timer1");
    // The timer runs only during a drag. PressRoutePoint starts it, EndRouteDrag stops it, and
    // each tick, 5 ms apart, redraws the band.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(5);

    RoutePopupMenu1 = new ui::TPopupMenu(this);
    RoutePopupMenu1->SetName("RoutePopupMenu1");
    const struct {
        ui::TMenuItem** item;
        const char* name;
        const char* chinese;
        const char* english;
    } items[] = {
        {&MenuItem3, "MenuItem3", "清除矩阵", "Clear Matrix"},
        {&MenuItem4, "MenuItem4", "路由所有", "Route All"},
        {&N11221, "N11221", "路由1-1,2-2,等", "Route 1-1,2-2,etc"},
    };
    for (const auto& entry : items) {
        auto* item = new ui::TMenuItem(this);
        item->SetName(entry.name);
        Bilingual(item, entry.chinese, entry.english);
        RoutePopupMenu1->Items()->Add(item);
        *entry.item = item;
    }
    LineImage->SetPopupMenu(RoutePopupMenu1);
    // Comes last because it attaches handlers to the points, the timer, the image and the menu
    // items made above.
    ConnectRouting();
}

void TForm1::ClearRouting()
{
    // The stored number is cleared as well as the drawing, as later redraws and
    // DeleteSelectedRoutes read it. Start and end are the same point, so no band shows.
    Routing().RoutingSelection = 0;
    DrawRouting(0, Routing().RoutingImage, 0, 0, 0, 0);
}

namespace {

// How far a point's hit area reaches right and down from its corner. Both ends count: a point with
// Left 10 is hit from x = 10 to x = 22.
constexpr int HitSize = 12;
constexpr ui::TColor PressedColour = ui::RGB(192, 164, 101);
constexpr ui::TColor TargetColour = ui::clWhite;
// The first route slot of an output channel. Input i uses slot 2 + i, so input 3 uses slot 5.
constexpr int RouteSlot = 2;

// The routing image redrawn with the selection and the band from the drag's start to end.
void DrawBand(int selection, ui::TPoint end)
{
    // The start comes from the last press. Passing that same point as the end gives a band of no
    // length, which is how callers draw the selection alone.
    const ui::TPoint start = MainState().DragStartPoint;
    DrawRouting(selection, Routing().RoutingImage, start.X, start.Y, end.X, end.Y);
}

// A route is a parameter of the output's channel, with the input choosing the slot. Input 2 to
// output 0 is slot 4 of channel FirstOutputChannel. Without the link form the change is dropped.
void SetRoute(int input, int output, int value)
{
    if (TForm9* link = Form9())
        link->ParamChanged(MakeParamCode(FirstOutputChannel + output, RouteSlot + input), value);
}

// The selection cleared and the image redrawn without a band.
void Deselect()
{
    Routing().RoutingSelection = 0;
    DrawBand(0, MainState().DragStartPoint);
}

// Every route of the matrix set: kind 0 none, 1 all, 2 input i to output i only.
void SetMatrix(int kind)
{
    // Each pair is sent, also those set to 0, so old routes do not survive. With kind 2, input 1
    // gets a 1 for output 1 and a 0 for the others, and outputs numbered past the last input end
    // up with no route.
    for (int i = 0; i < InputCount; ++i)
        for (int o = 0; o < OutputCount; ++o)
            SetRoute(i, o, kind == 0 ? 0 : kind == 1 ? 1 : o == i ? 1 : 0);
    Deselect();
}

} // namespace

// Note the order of the last two parameters: y comes before x. Mode 0 highlights a point that is
// hit, for use during the drag. Any other mode moves the band's end onto it, for the drop. Returns
// 1 for a hit and 0 otherwise, and a miss changes nothing.
int TForm1::HitRoutePoint(int mode, int dragState, ui::TControl* point, int y, int x)
{
    // A hidden point belongs to a channel the configuration lacks: no target.
    if (!point->Visible() || x < point->Left() || x > point->Left() + HitSize || y < point->Top()
        || y > point->Top() + HitSize)
        return 0;
    MainWindowState& s = MainState();
    if (mode == 0) {
        s.HighlightedPoint = point;
        point->SetColor(TargetColour);
    } else {
        // The end snaps to the edge facing the side where the drag began: the right edge of an
        // input when dragging from an output, the left edge of an output when dragging from an
        // input.
        s.DragEndPoint = {dragState != 0 ? point->Left() + point->Width() : point->Left(), point->Top() + 2};
    }
    return 1;
}

// A press on a point of the side the drag state names (0 inputs, 1 outputs): the band starts at
// the point's edge facing the other side; the point is selected and shows pressed.
void TForm1::PressRoutePoint(ui::TObject* Sender, ui::TMouseButton Button, int X, int Y, int dragState)
{
    auto* point = dynamic_cast<ui::TControl*>(Sender);
    if (!point)
        return;
    MainWindowState& s = MainState();
    s.DragStartPoint = {dragState == 0 ? point->Left() + 11 : point->Left(), point->Top() + 2};
    // X and Y count from the pressed point, so its corner is added to get box coordinates. A press
    // at (3,4) on a point at (20,50) gives (23,54).
    s.DragEndPoint = {point->Left() + X, point->Top() + Y};
    DrawBand(0, s.DragStartPoint);
    Timer1->SetEnabled(true);
    point->SetColor(PressedColour);
    // A hidden control stands in until a target is reached. MoveRouteBand and CancelRouteBand can
    // then reset the highlighted point's colour without testing for null, and no real point is
    // touched.
    s.HighlightedPoint = ExampleStaticText1;
    s.RouteDragState = dragState;
    // The selection number holds the kind in its multiple of 256 and the index in the rest. The
    // third output, tag 2, gives 514: 514 / 256 is 2, an output, and 514 % 256 is 2, its index.
    Routing().RoutingSelection = (dragState == 0 ? 256 : 512) + point->Tag();
    TakeFocusFromEdits(Button);
    // Whichever button pressed it, the point hears the drag's moves and its release.
    ui::SetCaptureControl(point);
}

// The other side's points, in order.
std::span<ui::TControl* const> TForm1::RouteTargets(int dragState)
{
    // The span looks straight at the shared list of points and copies nothing.
    if (dragState == 0)
        return Routing().OutputPoints;
    return Routing().InputPoints;
}

void TForm1::MoveRouteBand(ui::TObject* Sender, int X, int Y, int dragState)
{
    auto* point = dynamic_cast<ui::TControl*>(Sender);
    MainWindowState& s = MainState();
    // Moves also arrive when no drag is on. EndRouteDrag leaves the state at 2, which matches
    // neither side, so they are dropped here.
    if (!point || s.RouteDragState != dragState)
        return;
    // Only the end is stored. The drawing is left to the timer, so a burst of moves costs no extra
    // redraws.
    s.DragEndPoint = {point->Left() + X, point->Top() + Y};
    for (ui::TControl* target : RouteTargets(dragState))
        if (target && HitRoutePoint(0, dragState, target, s.DragEndPoint.Y, s.DragEndPoint.X))
            return;
    s.HighlightedPoint->SetColor(PointColour);
}

// Ends the drag once. It returns false when no drag from this side is on, so if both a release and
// a cancel come for one press, the second does nothing.
bool TForm1::EndRouteDrag(int dragState)
{
    MainWindowState& s = MainState();
    if (s.RouteDragState != dragState)
        return false;
    Timer1->SetEnabled(false);
    s.RouteDragState = 2;
    return true;
}

// The release of a drag: a drop on a point of the other side (at the band's last end) routes the
// two; elsewhere the pressed point stays selected.
void TForm1::DropRouteBand(int dragState)
{
    if (!EndRouteDrag(dragState))
        return;
    MainWindowState& s = MainState();
    const int selection = Routing().RoutingSelection;
    const std::span<ui::TControl* const> targets = RouteTargets(dragState);
    for (int k = 0; k < int(targets.size()); ++k) {
        // Mode 1 also writes the snapped position to DragEndPoint, which the DrawBand call below
        // then reads. The test has to come before the drawing.
        if (targets[size_t(k)] && HitRoutePoint(1, dragState, targets[size_t(k)], s.DragEndPoint.Y, s.DragEndPoint.X)) {
            DrawBand(selection, s.DragEndPoint);
            // The pressed point's index is the rest of the selection, and k is the index on the
            // other side. Pressing output 2 (514) and dropping on input 1 calls SetRoute(1, 2, 1).
            if (dragState == 0)
                SetRoute(selection % 256, k, 1);
            else
                SetRoute(k, selection % 256, 1);
            return;
        }
    }
    DrawBand(selection, s.DragStartPoint);
}

// A cancelled drag routes nothing: the band and its target's highlight go, the pressed point
// stays selected.
void TForm1::CancelRouteBand(int dragState)
{
    if (!EndRouteDrag(dragState))
        return;
    MainWindowState& s = MainState();
    s.HighlightedPoint->SetColor(PointColour);
    DrawBand(Routing().RoutingSelection, s.DragStartPoint);
}

void TForm1::InAPointMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState, int X, int Y)
{
    PressRoutePoint(Sender, Button, X, Y, 0);
}

void TForm1::Out1PointMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState, int X, int Y)
{
    PressRoutePoint(Sender, Button, X, Y, 1);
}

void TForm1::InAPointMouseMove(ui::TObject* Sender, ui::TShiftState, int X, int Y) { MoveRouteBand(Sender, X, Y, 0); }

void TForm1::Out1PointMouseMove(ui::TObject* Sender, ui::TShiftState, int X, int Y) { MoveRouteBand(Sender, X, Y, 1); }

void TForm1::Timer1Timer(ui::TObject*)
{
    // Draws to the newest end that MoveRouteBand stored, which may be the same as on the tick
    // before.
    DrawBand(Routing().RoutingSelection, MainState().DragEndPoint);
}

void TForm1::InAPointMouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { DropRouteBand(0); }

void TForm1::Out1PointMouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { DropRouteBand(1); }

void TForm1::InAPointMouseCancel(ui::TObject*, ui::TMouseButton) { CancelRouteBand(0); }

void TForm1::Out1PointMouseCancel(ui::TObject*, ui::TMouseButton) { CancelRouteBand(1); }

void TForm1::LineImageMouseUp(ui::TObject*, ui::TMouseButton Button, ui::TShiftState, int X, int Y)
{
    Timer1->SetEnabled(false);
    TakeFocusFromEdits(Button);
    // A result of 0 means that the click met no line, and the selection is dropped. With any other
    // result it is left alone here.
    if (HitRoutingLine(X, Y) == 0)
        Deselect();
}

void TForm1::TakeFocusFromEdits(ui::TMouseButton Button)
{
    // Only a left press while an edit is active moves the focus. In other cases it stays where it
    // is.
    if (Button == ui::mbLeft && dynamic_cast<ui::TCustomEdit*>(ActiveControl()))
        SkGroupBox2->SetFocus();
}

void TForm1::DeleteSelectedRoutes()
{
    const int selection = Routing().RoutingSelection;
    const int index = selection % 256;
    // Takes the selection number apart. Kind 1 clears all routes of an input, kind 2 all routes
    // into an output, and kind 3 a single route. With nothing selected the number is 0 and the
    // default branch leaves at once.
    switch (selection / 256) {
    case 1:
        // An index outside the matrix would turn into a parameter code for some other slot or
        // channel, so it ends the call with the selection unchanged.
        if (index >= InputCount)
            return;
        for (int o = 0; o < OutputCount; ++o)
            SetRoute(index, o, 0);
        break;
    case 2:
        if (index >= OutputCount)
            return;
        for (int i = 0; i < InputCount; ++i)
            SetRoute(i, index, 0);
        break;
    case 3:
        // A single route is stored as input times 10 plus output. 781 is 3 * 256 + 13, which means
        // input 1 and output 3. This holds only while outputs stay below 10.
        if (index / 10 >= InputCount || index % 10 >= OutputCount)
            return;
        SetRoute(index / 10, index % 10, 0);
        break;
    default:
        return;
    }
    Deselect();
}

void TForm1::MenuItem3Click(ui::TObject*) { SetMatrix(0); }

void TForm1::MenuItem4Click(ui::TObject*) { SetMatrix(1); }

void TForm1::N11221Click(ui::TObject*) { SetMatrix(2); }

void TForm1::ConnectRouting()
{
    // The four inputs share their handlers, and the sender tells which point it was. The outputs
    // get a set of their own below, because the handlers fix the side of the drag as 0 or 1.
    for (ui::TStaticText* point : {InAPoint, InBPoint, InCPoint, InDPoint}) {
        point->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
            InAPointMouseDown(sender, button, shift, x, y);
        };
        point->OnMouseMove = [this](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
            InAPointMouseMove(sender, shift, x, y);
        };
        point->OnMouseUp = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
            InAPointMouseUp(sender, button, shift, x, y);
        };
        // When the drag is cancelled instead of released, this is what stops the timer and removes
        // the band.
        point->OnMouseCancel = [this](ui::TObject* sender, ui::TMouseButton button) {
            InAPointMouseCancel(sender, button);
        };
    }
    for (ui::TStaticText* point : {Out1Point, Out2Point, Out3Point, Out4Point, Out5Point, Out6Point, Out7Point,
                                   Out8Point}) {
        point->OnMouseDown = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
            Out1PointMouseDown(sender, button, shift, x, y);
        };
        point->OnMouseMove = [this](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
            Out1PointMouseMove(sender, shift, x, y);
        };
        point->OnMouseUp = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
            Out1PointMouseUp(sender, button, shift, x, y);
        };
        point->OnMouseCancel = [this](ui::TObject* sender, ui::TMouseButton button) {
            Out1PointMouseCancel(sender, button);
        };
    }
    LineImage->OnMouseUp = [this](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
        LineImageMouseUp(sender, button, shift, x, y);
    };
    Timer1->OnTimer = [this](ui::TObject* sender) { Timer1Timer(sender); };
    MenuItem3->OnClick = [this](ui::TObject* sender) { MenuItem3Click(sender); };
    MenuItem4->OnClick = [this](ui::TObject* sender) { MenuItem4Click(sender); };
    N11221->OnClick = [this](ui::TObject* sender) { N11221Click(sender); };
}
