// The track bar's painting, probed on an image of its parent (the bar is transparent): a gain
// fader with skins of plain colours at the real sizes over a grey panel, colour grooves, ticks,
// the focus frame, and the drawing helpers pixel by pixel.
#include "controls/skinned/SkTrackBar.h"
#include "controls/skinned/TrackBarDrawing.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Panel.h"
#include "tests/windows/FrControlFixture.h"
#include "tests/windows/TrackBarSkins.h"

namespace {

using namespace trackbar_skins;
using ui::Rect;

// The parent's colour: a pixel that reads Grey is one the bar left unpainted. The other colours
// each stand for one skin picture, so a single pixel tells which picture was drawn there.
constexpr ui::TColor Grey = ui::RGB(128, 128, 128);
constexpr ui::TColor Red = ui::RGB(255, 0, 0), Green = ui::RGB(0, 255, 0), Blue = ui::RGB(0, 0, 255),
                     Cyan = ui::RGB(0, 255, 255);

// At grabs the parent once and keeps the image, so the reads that follow cost no further painting.
// A test that changes the bar after its first At must call Redraw, or it goes on reading the old
// picture.
class TrackBarPaint : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        parent = Make<ui::TPanel>(0, 0, 300, 260);
        parent->SetBevelOuter(ui::bvNone);
        parent->SetColor(Grey);
    }
    // Builds the skinned bar the main test measures. The thumb takes its size from its 25 by 31
    // picture, and its top edge runs from row 140 at position 0 up to row 3 at 550, a travel of
    // 137 pixels.
    TSkTrackBar* GainFader()
    {
        auto* bar = new TSkTrackBar(form.get());
        bar->SetParent(parent);
        bar->SetOrientation(trVertical);
        bar->SetBounds(20, 30, 43, 174);
        bar->SetMax(550);
        bar->Slider().SetOffset(3);
        // Both groove pictures are 179 high, longer than the bar's 174, so the check at row 171
        // also shows that the groove is cut to the track.
        Load(bar->Slider().Picture(), Png(34, 179, Qt::red));
        Load(bar->Slider().PictureCompleted(), Png(34, 179, Qt::green));
        Load(bar->Thumb().Picture(), Png(25, 31, Qt::blue, true));
        Load(bar->Thumb().PictureDown(), Png(25, 30, Qt::cyan, true));
        // Without ticks, the groove, thumb and panel are the only sources of colour in the probed
        // pixels.
        bar->TickMark().SetStyle(tsNone);
        return bar;
    }
    // The parent as drawn, read at the bar's client point (x, y).
    ui::TColor At(ui::TControl* bar, int x, int y)
    {
        // A null image means that nothing has been grabbed since the last Redraw.
        if (image.isNull())
            image = parent->Widget()->grab().toImage();
        // The image has the parent's coordinates, so the bar's own position is added. With the
        // fader at (20, 30), its point (7, 70) is image pixel (27, 100).
        const QColor c = image.pixelColor(bar->Left() + x, bar->Top() + y);
        return ui::RGB(c.red(), c.green(), c.blue());
    }
    // Paints nothing itself: it drops the image, and the next At grabs a new one.
    void Redraw() { image = QImage(); }
    // How many pixels of the rectangle (bar coordinates) outside skip have the colour.
    int Count(ui::TControl* bar, const ui::TRect& r, ui::TColor colour, const ui::TRect& skip = {})
    {
        // Right and Bottom are exclusive in both rectangles, so a skipped thumb (11, 66, 36, 97)
        // leaves out columns 11 to 35 and rows 66 to 96.
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (!(x >= skip.Left && x < skip.Right && y >= skip.Top && y < skip.Bottom))
                    n += At(bar, x, y) == colour;
        return n;
    }

    ui::TPanel* parent = nullptr;
    QImage image;
};

TEST_F(TrackBarPaint, GainFaderShowsTheFilledGrooveBelowTheThumbCentre)
{
    // At 300 the thumb has risen 137 * 300 / 550 = 74 whole pixels from row 140 to row 66, and
    // half its height, 15, gives the centre row 81.
    auto* bar = GainFader();
    bar->SetPosition(300);  // thumb (11, 66, 36, 97), centre row 81
    EXPECT_EQ(At(bar, 0, 0), Grey) << "transparent: the parent shows";
    // Column 7 lies left of the thumb, which starts at column 11, so the change of groove picture
    // can be read beside it. Row 81 still belongs to the empty part and the filled one starts at
    // row 82.
    EXPECT_EQ(At(bar, 7, 70), Red);
    EXPECT_EQ(At(bar, 7, 81), Red);
    EXPECT_EQ(At(bar, 7, 82), Green);
    EXPECT_EQ(At(bar, 38, 170), Green);
    EXPECT_EQ(At(bar, 7, 171), Grey) << "the groove ends with the track";
    EXPECT_EQ(At(bar, 23, 81), Blue);
    EXPECT_EQ(At(bar, 11, 66), Red) << "the groove through the thumb's transparent corner";

    // The groove is wider than the thumb, so the strips beside the thumb are counted too. A split
    // at the centre row, 155 at position 0, would leave green there below it; at both ends one
    // picture must fill the whole groove instead.
    const ui::TRect slider = bar->GetSliderRect();
    bar->SetPosition(0);
    Redraw();
    EXPECT_EQ(Count(bar, slider, Green, bar->GetThumbRect()), 0) << "at 0 no filled groove";
    bar->SetPosition(550);
    Redraw();
    EXPECT_EQ(Count(bar, slider, Red, bar->GetThumbRect()), 0) << "at 550 no empty groove";
    EXPECT_EQ(At(bar, 23, 18), Blue);

    // At 550 the thumb spans rows 3 to 33, so the press at row 18 hits its centre.
    Press(bar, {23, 18});
    Redraw();
    EXPECT_EQ(At(bar, 23, 18), Cyan) << "pressed";
    Release(bar, {23, 18});
    Redraw();
    EXPECT_EQ(At(bar, 23, 18), Blue);

    // The position is still 550, where the whole groove was green, so red at (20, 100) shows that
    // disabling drops the completed picture.
    bar->SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(bar, 20, 100), Red) << "disabled without PictureDisabled: Picture, and no completed part";
    EXPECT_EQ(At(bar, 23, 18), Blue);
    bar->SetEnabled(true);
    // With the thumb gone, the groove shows at the thumb's former centre: the filled picture at
    // Max, the empty one at Min.
    bar->Thumb().SetShowAtMinMax(false);
    Redraw();
    EXPECT_EQ(At(bar, 23, 18), Green) << "no thumb at Max";
    bar->SetPosition(0);
    Redraw();
    EXPECT_EQ(At(bar, 23, 155), Red) << "nor at Min";
    // One step of 550 moves the thumb by less than a pixel, so it covers the same row 155 as at 0.
    // Hiding it must therefore depend on the position value, not on where the thumb lies.
    bar->SetPosition(1);
    Redraw();
    EXPECT_EQ(At(bar, 23, 155), Blue);
}

TEST_F(TrackBarPaint, ColourGrooveWithOnlyACompletedColour)
{
    // Columns 68 and 84 lie just either side of the thumb's columns 70 to 79, so they catch a
    // groove that changes colour in the wrong place. ColorTo is none, which must give a flat
    // yellow and not a gradient.
    auto* bar = new TSkTrackBar(form.get());
    bar->SetParent(parent);
    bar->SetBounds(10, 10, 150, 26);
    bar->SetMax(10);
    bar->SetPosition(5);  // thumb (70, 7, 80, 22): centre column 75
    bar->Slider().SetSize(6);
    bar->Slider().SetBorderColor(ui::clNone);
    bar->Slider().SetColor(ui::clYellow);
    bar->Slider().SetColorTo(ui::clNone);
    bar->Slider().SetColorCompleted(ui::clLime);
    bar->TickMark().SetStyle(tsNone);
    EXPECT_EQ(At(bar, 20, 15), ui::clLime);
    EXPECT_EQ(At(bar, 68, 15), ui::clLime);
    EXPECT_EQ(At(bar, 84, 15), ui::clYellow);
    EXPECT_EQ(At(bar, 140, 15), ui::clYellow);
}

TEST_F(TrackBarPaint, AutoTicksLineUpWithThePointingPoint)
{
    auto* bar = new TSkTrackBar(form.get());
    bar->SetParent(parent);
    bar->SetBounds(10, 10, 150, 26);
    bar->SetMax(10);
    // The first At grabs the image at position 0, where this setting hides the thumb. The loop
    // never calls Redraw, so all eleven ticks are read from that one image and no thumb can cover
    // them.
    bar->Thumb().SetShowAtMinMax(false);
    for (int v = 0; v <= 10; ++v) {
        bar->SetPosition(v);
        // The pointing point moves 12 pixels per position here. The pixel to its right must be
        // panel grey, which holds the tick to one column.
        const int x = bar->GetThumbRect().Left + bar->GetPointerOffset();
        EXPECT_EQ(At(bar, x, 24), ui::clBlack) << v;
        EXPECT_EQ(At(bar, x + 1, 24), Grey) << v;
    }
}

TEST_F(TrackBarPaint, FocusFrameOfAlternateDots)
{
    auto* bar = new TSkTrackBar(form.get());
    bar->SetParent(parent);
    bar->SetBounds(10, 10, 150, 26);
    bar->SetShowFocus(true);
    // The bar can only take the keyboard focus in an active window. If it does not get it, the
    // ASSERT below ends the test, since the pixel checks would then say nothing about the frame.
    QApplication::setActiveWindow(form->Widget()->window());
    bar->SetFocus();
    ASSERT_TRUE(bar->Focused());
    std::string top;
    for (int x = 0; x < 6; ++x)
        top += At(bar, x, 0) == ui::clBlack ? '#' : '.';
    EXPECT_EQ(top, "#.#.#.");
    // The client area ends at column 149 and row 25, and the frame's last dot is at (148, 24). In
    // both points the coordinates add up to an even number, as for the black dots of the top row.
    EXPECT_EQ(At(bar, 148, 24), ui::clBlack) << "the frame less a pixel at the right and bottom";
    EXPECT_EQ(At(bar, 149, 25), Grey);
}

TEST_F(TrackBarPaint, LabelTextGoesThroughTheFormatter)
{
    auto* bar = new TSkTrackBar(form.get());
    bar->SetParent(parent);
    bar->TrackLabel().SetVisible(true);
    bar->TrackLabel().SetFormat("%+04d%% %s");
    bar->SetPosition(7);
    std::string seen;
    // Painting calls the handler with text already formatted: 7 under %+04d gives +007, %% gives
    // one percent sign, and %s stays as written. The handler may change the text, so seen keeps it
    // as it arrived.
    bar->OnGetTrackLabelText = [&](ui::TObject*, int position, std::string& text) {
        seen = text;
        text += "!" + std::to_string(position);
    };
    // The grab forces a paint, and with it the call of the handler.
    EXPECT_TRUE(!bar->Widget()->grab().isNull());
    EXPECT_EQ(seen, "+007% %s");
}

TEST_F(TrackBarPaint, EveryThumbShapeDrawsWithinItsRectangle)
{
    const TThumbShape shapes[] = {tsPointer,       tsRectangle,      tsRoundRect, tsRound,        tsLine,
                                  tsPointerLeftUp, tsPointerRightUp, tsTriangle,  tsTriangleLeft, tsTriangleRight};
    for (TTrackBarOrientation orientation : {trHorizontal, trVertical})
        for (TTickMark ticks : {tmBottomRight, tmTopLeft, tmBoth})
            for (TThumbShape shape : shapes) {
                auto* bar = new TSkTrackBar(form.get());
                bar->SetParent(parent);
                bar->SetOrientation(orientation);
                bar->SetBounds(10, 10, orientation == trVertical ? 60 : 150, orientation == trVertical ? 150 : 60);
                bar->SetPosition(5);
                bar->TickMark().SetPosition(ticks);
                bar->Thumb().SetShape(shape);
                // Two images of the same bar, with thumb size 0 and then 15, differ only by the
                // thumb, so groove and ticks need no masking.
                bar->Thumb().SetSize(0);  // no thumb
                Redraw();
                const QImage without = parent->Widget()->grab().toImage();
                bar->Thumb().SetSize(15);
                Redraw();
                const QImage with = parent->Widget()->grab().toImage();
                // Read after the size is set to 15, so that it is the rectangle of the thumb in
                // the second image.
                const ui::TRect r = bar->GetThumbRect();
                int inside = 0, outside = 0;
                for (int y = 0; y < with.height(); ++y)
                    for (int x = 0; x < with.width(); ++x) {
                        if (with.pixel(x, y) == without.pixel(x, y))
                            continue;
                        const int bx = x - bar->Left(), by = y - bar->Top();
                        // Allows one pixel beyond the rectangle on each side. Right and Bottom are
                        // exclusive, so <= already reaches one pixel past the last inner one.
                        const bool in = bx >= r.Left - 1 && bx <= r.Right && by >= r.Top - 1 && by <= r.Bottom;
                        (in ? inside : outside)++;
                    }
                EXPECT_EQ(outside, 0) << orientation << " " << ticks << " " << shape;
                // Guards against a shape that draws nothing and so would pass the outside check.
                // The line shape covers few pixels and has a lower limit.
                EXPECT_GT(inside, shape == tsLine ? 5 : 40) << orientation << " " << ticks << " " << shape;
                // The next bar takes the same place on the parent, so this one must be gone before
                // the next images are grabbed.
                delete bar;
            }
}

// ---- the helpers, pixel by pixel ----

struct Helpers : ::testing::Test {
    Helpers() { ui::Application().Initialize(); }
    ui::TBitmap bmp{8, 6};
    // Refers to the canvas of bmp, so bmp has to stay declared before it.
    ui::TCanvas& c = bmp.Canvas();
    // Turns a row into one letter per pixel, so a failure prints both patterns side by side. A
    // colour missing from the key shows as '?' instead of passing unnoticed.
    std::string Row(int y, const std::map<ui::TColor, char>& key)
    {
        std::string s;
        for (int x = 0; x < bmp.Width(); ++x) {
            const auto it = key.find(c.Pixel(x, y));
            s += it == key.end() ? '?' : it->second;
        }
        return s;
    }
};

TEST_F(Helpers, Draw3DFrameOutlinesThenCopiesLighterInsideAndBelow)
{
    c.Brush().SetColor(ui::clWhite);
    c.FillRect(Rect(0, 0, 8, 6));
    // The red outline covers columns 1 to 5 and rows 1 to 4, one less than the rectangle at the
    // right and bottom. Blue fills that spare column 6 and row 5 and runs inside the top and left
    // edges; the two middle pixels of row 3 stay white.
    SkTrackBar::Draw3DFrame(c, Rect(1, 1, 7, 6), false, ui::clRed, ui::clBlue);
    const std::map<ui::TColor, char> key{{ui::clWhite, '.'}, {ui::clRed, 'R'}, {ui::clBlue, 'b'}};
    const char* expected[] = {"........", ".RRRRRb.", ".RbbbRb.", ".Rb..Rb.", ".RRRRRb.", ".bbbbbb."};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(Row(y, key), expected[y]) << "row " << y;
    c.FillRect(Rect(0, 0, 8, 6));
    SkTrackBar::Draw3DFrame(c, Rect(0, 0, 8, 2), true, ui::clRed, ui::clBlue);
    EXPECT_EQ(Row(0, key), "bbbbbbbR") << "raised: c2 first; no left edge when 2 high";
    EXPECT_EQ(Row(1, key), "RRRRRRRR");
}

TEST_F(Helpers, FillGradientBandsAndBlendColor)
{
    // 8 pixels, 3 steps: bands at 0, 3 (2.67), 5 (5.33), each 4 (2.67 + 1) long, within the rectangle.
    SkTrackBar::FillGradientBands(c, ui::RGB(0, 0, 0), ui::RGB(90, 30, 255), true, Rect(0, 0, 8, 6), 3);
    // Each band adds a third of the difference: 90 / 3 = 30, 30 / 3 = 10, 255 / 3 = 85. The last
    // band stops at two thirds, so the end colour itself is never drawn.
    const ui::TColor b0 = ui::RGB(0, 0, 0), b1 = ui::RGB(30, 10, 85), b2 = ui::RGB(60, 20, 170);
    const std::map<ui::TColor, char> key{{b0, '0'}, {b1, '1'}, {b2, '2'}};
    EXPECT_EQ(Row(2, key), "00011222");
    SkTrackBar::FillGradientBands(c, ui::clWhite, ui::clBlack, false, Rect(0, 0, 8, 6), 0);
    EXPECT_EQ(c.Pixel(3, 5), ui::clWhite) << "at least one band";

    // The percentage is the weight of the first colour. At 20, red gives 200 * 0.2 + 255 * 0.8 =
    // 244; at 50, black and white give 127.5, rounded up to 128.
    EXPECT_EQ(SkTrackBar::BlendColor(ui::clRed, ui::clBlue, 100), ui::clRed);
    EXPECT_EQ(SkTrackBar::BlendColor(ui::clRed, ui::clBlue, 0), ui::clBlue);
    EXPECT_EQ(SkTrackBar::BlendColor(ui::clBlack, ui::clWhite, 50), ui::RGB(128, 128, 128));
    EXPECT_EQ(SkTrackBar::BlendColor(ui::RGB(200, 0, 10), ui::clWhite, 20), ui::RGB(244, 204, 206));
    EXPECT_EQ(SkTrackBar::ColorToARGB(ui::RGB(1, 2, 3)), 0xFF010203u);
}

} // namespace
