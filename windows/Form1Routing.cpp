// The main window's routing matrix: the image between the strip groups and its points.
#include "windows/Form1.h"

#include "windows/Form1Build.h"

#include "graphs/Routing.h"

using namespace form1;

namespace {

constexpr ui::TColor PointColour = ui::clSilver;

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
    LineImage = Place<ui::TImage>(this, SkGroupBox2, "LineImage", 0, 0, 141, 265);
    LineImage->Picture().Bitmap().SetSize(141, 265);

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
}

void TForm1::ClearRouting()
{
    Routing().RoutingSelection = 0;
    DrawRouting(0, Routing().RoutingImage, 0, 0, 0, 0);
}
