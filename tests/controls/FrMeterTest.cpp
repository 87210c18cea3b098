/*
 * Checks a framed meter through what it stores and what it paints, in two forms: a column of LEDs
 * in three colour groups and a plain bar. The fixture builds the LED meter afresh for its tests,
 * which change the value or range and then read the properties, a picture of the widget or the
 * paint counter. Values are clamped to the range before they are stored, so one beyond it shows as
 * the nearest end. The border is tested on its own, by computing its interior rectangle without
 * painting.
 */
#include "controls/framed/FrMeter.h"
#include "tests/controls/FrControlFixture.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A meter that counts its paints.
class CountingMeter : public TFrMeter {
public:
    using TFrMeter::TFrMeter;
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        TFrMeter::Paint();
    }
};

// The main window's meter: ten LEDs (eight light green, yellow, red) on white, grey when unlit.
class FrMeterTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        meter = Make<CountingMeter>(10, 10, 15, 120);
        meter->SetBorderOuter(fsNone);
        meter->SetBackColor(ui::clWhite);
        meter->SetMax(10);
        meter->SetSegCount(0, 8);
        meter->SetSegCount(1, 1);
        meter->SetSegCount(2, 1);
        // Only group 0 gets a colour here; the yellow and red the tests expect for groups 1 and 2
        // are the meter's own. The value reads the same in either byte order.
        meter->SetSegColor(0, 0x3CFF3C);
        meter->SetSegOffColor(ui::clGray);
        meter->SetSegSpacing(3);
        meter->SetDirection(dirUp);
        meter->SetBrushStyle(ui::bsVertical);
        QApplication::processEvents();  // shown: repaints happen at once
    }
    CountingMeter* meter = nullptr;
};

TEST_F(FrMeterTest, ValueLightsItsLedsFromTheBottomInTheirGroupColours)
{
    struct Case { int value, stored, lit; };
    // With Max at 10 and ten LEDs, one unit lights one LED. 12 is stored as 10 and -3 as 0.
    for (const Case& c : {Case{0, 0, 0}, Case{5, 5, 5}, Case{9, 9, 9}, Case{10, 10, 10}, Case{12, 10, 10},
                          Case{-3, 0, 0}}) {
        SCOPED_TRACE(c.value);
        meter->SetValue(c.value);
        EXPECT_EQ(meter->Value(), c.stored);
        const QImage shot = meter->Widget()->grab().toImage();
        const auto at = [&](int x, int y) {
            const QColor q = shot.pixelColor(x, y);
            return ui::RGB(q.red(), q.green(), q.blue());
        };
        for (int k = 0; k < 10; ++k) {
            const ui::TColor on = k < 8 ? ui::RGB(60, 255, 60) : k == 8 ? ui::RGB(255, 255, 0) : ui::RGB(255, 0, 0);
            const ui::TColor expected = k < c.lit ? on : ui::RGB(128, 128, 128);
            // LED k fills columns 3 to 10, rows 109 - 12k to 116 - 12k.
            for (ui::TPoint p : {ui::TPoint{3, 109 - 12 * k}, {10, 116 - 12 * k}, {7, 112 - 12 * k}})
                EXPECT_EQ(at(p.X, p.Y), expected) << "LED " << k << " at " << p.X << "," << p.Y;
            // The top LED has no gap to probe: for k = 9 the row would be 105 - 108 = -3, outside
            // the picture.
            if (k < 9) {
                EXPECT_EQ(at(7, 105 - 12 * k), ui::clWhite) << "gap above LED " << k;
            }
        }
        // Points just outside the LEDs: columns 2 and 11 beside them, row 0 above the top one
        // (rows 1 to 8) and row 117 below the bottom one.
        for (ui::TPoint p : {ui::TPoint{2, 60}, {11, 60}, {14, 5}, {7, 0}, {7, 117}, {7, 119}})
            EXPECT_EQ(at(p.X, p.Y), ui::clWhite) << p.X << "," << p.Y;
    }
}

TEST_F(FrMeterTest, EachNewValueRepaintsAtOnceAndOnlyOnce)
{
    meter->SetValue(4);
    const int before = meter->paints;
    meter->SetValue(5);
    EXPECT_EQ(meter->paints, before + 1);
    // The second 5 changes nothing, 11 is stored as 10 and paints once, and 12 gives 10 again.
    // That makes two paints since the count was taken.
    meter->SetValue(5);
    meter->SetValue(11);
    meter->SetValue(12);  // stored as 10 both times
    EXPECT_EQ(meter->paints, before + 2);
}

TEST_F(FrMeterTest, RangeStaysOrderedAndHoldsTheValue)
{
    meter->SetValue(8);
    // Min must stay below Max, so 10 becomes 9, and the value 8 is pulled up with it.
    meter->SetMin(10);
    EXPECT_EQ(meter->Min(), 9);
    EXPECT_EQ(meter->Value(), 9);
    meter->SetMin(40);
    EXPECT_EQ(meter->Min(), 9);
    // The same rule from the other side: with Min at 9, Max goes no lower than 10.
    meter->SetMax(3);
    EXPECT_EQ(meter->Max(), 10);
    // Min has to go down first, or Max could not reach 5. The value then drops from 9 to 5, the
    // full range.
    meter->SetMin(0);
    meter->SetMax(5);
    EXPECT_EQ(meter->Value(), 5);
    EXPECT_EQ(meter->Percent(), 100);
    meter->SetSegCount(0, 0);
    meter->SetSegCount(1, 0);
    meter->SetSegCount(2, 0);
    EXPECT_EQ(PixelAt(meter, 7, 112), ui::clWhite);  // no LEDs at all
}

TEST_F(FrMeterTest, AMeterBelowFourPixelsPaintsNothing)
{
    meter->SetBounds(10, 10, 15, 3);
    meter->SetValue(10);
    QPixmap shot(15, 3);
    shot.fill(Qt::cyan);
    // The empty render flags leave out the widget's background, so only the meter's own painting
    // could change the cyan.
    meter->Widget()->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage image = shot.toImage();
    for (int x = 0; x < 15; ++x)
        EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::cyan)) << x;
}

TEST_F(FrControlFixture, BarMetersFillTheirShareInTheirDirection)
{
    struct Case { TDirection dir; ui::TPoint lit, unlit; };
    // Interior (1, 1, 99, 39) of a status border; the bar ends half way.
    const Case cases[] = {{dirRight, {10, 5}, {90, 5}}, {dirLeft, {90, 5}, {10, 5}},
                          {dirUp, {10, 35}, {10, 5}},   {dirDown, {10, 5}, {10, 35}}};
    for (const Case& c : cases) {
        auto* meter = Make<TFrMeter>(10, 10, 100, 40);
        meter->SetMeterType(mtNormal);
        meter->SetDirection(c.dir);
        meter->Font().SetColor(ui::clWhite);
        meter->Font().SetHeight(-16);
        meter->SetValue(50);
        EXPECT_EQ(PixelAt(meter, c.lit.X, c.lit.Y), ui::clRed) << int(c.dir);
        EXPECT_EQ(PixelAt(meter, c.unlit.X, c.unlit.Y), ui::clBlack) << int(c.dir);
        EXPECT_EQ(PixelAt(meter, 0, 20), ui::RGB(128, 128, 128)) << "status frame";
        // The 30 x 24 cut lies round the centre (50, 20). Bar and ground are red and black, so a
        // pure white pixel there must come from the text.
        const QImage text = meter->Widget()->grab().toImage().copy(35, 8, 30, 24);
        bool white = false;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                white = white || text.pixelColor(x, y) == QColor(255, 255, 255);
        EXPECT_TRUE(white) << "50% written in the middle";
        delete meter;
    }
}

TEST(FrBorderTest, InteriorLosesTheBandOnAllSidesAndTheStylesOnTheirSides)
{
    // There is no fixture here, so the test initialises the application itself before it builds a
    // control.
    ui::Application().Initialize();
    TFrBorder border;
    border.SetBorderWidth(2);
    EXPECT_EQ(border.GetInteriorRect(ui::Rect(0, 0, 50, 50)), ui::Rect(4, 4, 46, 46));  // groove 2
    // Now the outer style counts on the left only: 2 for the band, 2 for the groove and 1 for the
    // flat inner style make 5, while the other sides lose just the band.
    border.SetBorderSides(SideBit(sdLeft));
    border.SetBorderInner(fsFlat);
    EXPECT_EQ(border.GetInteriorRect(ui::Rect(0, 0, 50, 50)), ui::Rect(5, 2, 48, 48));
    // Two bands of 30 do not fit into 50; the result is an empty rectangle, not one turned inside
    // out.
    border.SetBorderWidth(30);
    EXPECT_EQ(border.GetInteriorRect(ui::Rect(0, 0, 50, 50)), ui::TRect{});
}

} // namespace
