// The styled panel probed on its own image: background, border and shadow, bevels, pictures,
// status bar, size grip, text placement; sizing to the text, bounds saving, copies and settings.
#include <QTemporaryDir>

#include "controls/skinned/CaptionShades.h"
#include "controls/skinned/PictureContainer.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/IniStore.h"
#include "tests/controls/FrControlFixture.h"
#include "tests/support/TestImages.h"

#include <algorithm>

namespace {

using namespace SkPanel;

// Each test sets a few properties and reads single pixels of the painted panel, in the panel's own
// coordinates with (0, 0) at its top left. Many expected positions follow from the default size of
// 120 x 80.
class SkPanelTest : public FrControlFixture {
protected:
    TSkPanel* Panel(int width = 120, int height = 80)
    {
        auto* p = Make<TSkPanel>(10, 10, width, height);
        // Without the outer bevel the background reaches pixel (0, 0), so the positions in the
        // tests need no allowance for a frame; tests of the bevel switch it on again.
        p->SetBevelOuter(ui::bvNone);
        return p;
    }
    ui::TColor At(ui::TControl* c, int x, int y) { return PixelAt(c, x, y); }
};

TEST_F(SkPanelTest, TheSystemsLookIsAFilledLoweredPanelWithoutFrames)
{
    auto* p = Panel();
    p->SetColor(ui::clBlack);
    p->SetBevelOuter(ui::bvLowered);
    p->SetBorderColor(ui::clGray);
    // A lowered bevel is one pixel wide, dark at the top left and light at the bottom right. Pixel
    // (1, 1) already shows the background, as the border colour has no effect while the border
    // width is 0.
    EXPECT_EQ(At(p, 0, 0), ui::ColorToRGB(ui::clBtnShadow));
    EXPECT_EQ(At(p, 119, 79), ui::ColorToRGB(ui::clBtnHighlight));
    EXPECT_EQ(At(p, 1, 1), ui::clBlack);
    EXPECT_EQ(At(p, 60, 40), ui::clBlack);
    EXPECT_EQ(At(p, 118, 78), ui::clBlack);
    // A border only with a border width; a frame in Color only without a border colour.
    p->SetBorderWidth(1);
    // The border does not move inwards for the bevel: both use column 0, and the bevel is painted
    // over it. Column 1 therefore stays black, and the grey appears only once the bevel is gone.
    EXPECT_EQ(At(p, 1, 40), ui::clBlack);
    EXPECT_EQ(At(p, 0, 40), ui::ColorToRGB(ui::clBtnShadow));
    p->SetBevelOuter(ui::bvNone);
    EXPECT_EQ(At(p, 0, 40), ui::clGray);
    p->SetBorderWidth(0);
    p->SetBevelOuter(ui::bvRaised);
    p->SetColor(ui::clRed);
    p->SetColorTo(ui::clBlue);
    p->SetBorderColor(ui::clNone);
    EXPECT_EQ(At(p, 0, 40), ui::ColorToRGB(ui::clBtnHighlight));
    // Row 40 lies halfway down the red to blue gradient, so pure red there can only come from the
    // frame.
    EXPECT_EQ(At(p, 1, 40), ui::clRed);  // the 1-pixel frame in Color over the gradient
    EXPECT_EQ(At(p, 118, 40), ui::clRed);
}

TEST_F(SkPanelTest, GradientsRunTopToBottomOrLeftToRightAndMirrorInHalves)
{
    auto* p = Panel(64, 64);
    p->SetColor(ui::clBlack);
    p->SetColorTo(ui::RGB(248, 0, 0));
    EXPECT_EQ(At(p, 30, 0), ui::clBlack);
    EXPECT_EQ(At(p, 30, 2), ui::RGB(8, 0, 0));  // 32 bands of 2 pixels, top to bottom
    // The last band stops one step short of ColorTo. Both values fit 248 * band / 32, rounded:
    // band 1 gives 7.75, so 8, and band 31 gives 240.25, so 240.
    EXPECT_EQ(At(p, 0, 63), ui::RGB(240, 0, 0));
    p->SetGradientDirection(gdHorizontal);
    // Now the column alone decides: x = 2 is in the second band although y = 60 is near the
    // bottom.
    EXPECT_EQ(At(p, 2, 60), ui::RGB(8, 0, 0));
    EXPECT_EQ(At(p, 63, 0), ui::RGB(240, 0, 0));
    // With equal colours at both ends of each half no gradient steps blur the result, and the
    // change must fall exactly between pixels 31 and 32 of 64.
    p->SetColorTo(ui::clRed);
    p->SetColor(ui::clRed);
    p->SetColorMirror(ui::clBlue);
    p->SetColorMirrorTo(ui::clBlue);
    EXPECT_EQ(At(p, 31, 10), ui::clRed);
    EXPECT_EQ(At(p, 32, 10), ui::clBlue);
    p->SetGradientDirection(gdVertical);
    EXPECT_EQ(At(p, 10, 31), ui::clRed);
    EXPECT_EQ(At(p, 10, 32), ui::clBlue);
}

// On 60 x 40 the border rectangle covers columns 0 to 57 and rows 0 to 37. The two shadow lines
// take columns 58 and 59 and rows 38 and 39, the outer one with the smaller share.
TEST_F(SkPanelTest, BorderShadowDrawsTwoMixedLines)
{
    auto* p = Panel(60, 40);
    p->SetColor(ui::clWhite);
    p->SetBorderColor(ui::clBlack);
    p->SetBorderWidth(1);
    p->SetBorderShadow(true);
    EXPECT_EQ(At(p, 0, 0), ui::clBlack);
    EXPECT_EQ(At(p, 57, 10), ui::clBlack);  // the rectangle ends 2 short of the right edge
    EXPECT_EQ(At(p, 58, 10), BlendColor(ui::clBlack, ui::clBtnFace, 50));
    EXPECT_EQ(At(p, 59, 10), BlendColor(ui::clBlack, ui::clBtnFace, 20));
    EXPECT_EQ(At(p, 10, 38), BlendColor(ui::clBlack, ui::clBtnFace, 50));
    EXPECT_EQ(At(p, 10, 39), BlendColor(ui::clBlack, ui::clBtnFace, 20));
}

TEST_F(SkPanelTest, BackgroundPicturePositionsWithBothCaptions)
{
    ui::TBitmap picture(10, 6);
    picture.Canvas().Brush().SetColor(ui::clRed);
    picture.Canvas().FillRect(ui::Rect(0, 0, 10, 6));
    struct Case {
        TBackGroundPosition position;
        TCaptionPosition caption;
        // red is a point inside the expected picture, white one just outside it. A white of (0, 0)
        // means that there is no such point, as with a stretched or tiled picture, so the corner
        // itself cannot be probed for white.
        ui::TPoint red, white;
    } cases[] = {
        {bpTopLeft, cpTop, {1, 20}, {12, 20}},         // below a 20-pixel caption
        {bpTopRight, cpTop, {110, 20}, {100, 20}},     // x 109: right edge less the picture and BevelWidth
        {bpBottomLeft, cpTop, {0, 75}, {0, 70}},       // y 73: Height - h - BevelWidth
        {bpBottomRight, cpTop, {110, 75}, {100, 75}},
        {bpCenter, cpTop, {60, 49}, {50, 40}},
        {bpStretched, cpTop, {118, 78}, {}},
        {bpTiled, cpTop, {115, 75}, {}},
        {bpTopLeft, cpLeft, {20, 0}, {31, 0}},         // right of a left caption: 2 + 20 - 2
        {bpTopRight, cpLeft, {110, 0}, {100, 0}},
    };
    for (const Case& c : cases) {
        auto* p = Panel();
        p->SetColor(ui::clWhite);
        p->Caption().SetPosition(c.caption);
        p->Caption().SetVisible(true);
        p->Caption().SetColor(ui::clNavy);
        p->SetBackground(picture);
        p->SetBackgroundPosition(c.position);
        // For bpCenter, row 49 tells the centring apart: in the whole panel the picture would
        // cover rows (80 - 6) / 2 = 37 to 42, so red at 49 shows that the area below the caption
        // is used.
        EXPECT_EQ(At(p, c.red.X, c.red.Y), ui::clRed) << c.position << " " << c.caption;
        if (c.white.X || c.white.Y) {
            EXPECT_EQ(At(p, c.white.X, c.white.Y), ui::clWhite) << c.position << " " << c.caption;
        }
        // Each round needs a fresh panel, since all of them are made at the same place on the
        // form.
        delete p;
    }
    // A picture larger than the panel starts at the area's top-left and is not tiled again.
    ui::TBitmap large(300, 200);
    large.Canvas().Brush().SetColor(ui::clRed);
    large.Canvas().FillRect(ui::Rect(0, 0, 300, 200));
    // The lime corner marks the picture's origin. Aligned to the right as a small picture is, this
    // one would start at 120 - 300 - 1 = -181 and show red at (0, 0). Lime at that point means the
    // offset is held at the area's start.
    large.Canvas().Brush().SetColor(ui::clLime);
    large.Canvas().FillRect(ui::Rect(0, 0, 5, 5));
    for (TBackGroundPosition position : {bpTiled, bpCenter, bpTopRight, bpBottomRight}) {
        auto* p = Panel();
        p->SetBackground(large);
        p->SetBackgroundPosition(position);
        EXPECT_EQ(At(p, 0, 0), ui::clLime) << position;
        EXPECT_EQ(At(p, 100, 70), ui::clRed) << position;
        delete p;
    }
}

TEST_F(SkPanelTest, BackgroundTakesEveryImageFileAndKeepsAPngsTransparency)
{
    QImage red(6, 6, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 255));
    // Only the PNG carries the two special pixels; the other formats encode the plain red square.
    QImage alpha = red;
    alpha.setPixel(1, 1, qRgba(0, 0, 255, 0));    // the panel shows through
    alpha.setPixel(2, 2, qRgba(0, 0, 255, 128));  // half over the panel's white
    constexpr uint32_t palette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    struct Case {
        const char* format;
        testimages::Bytes bytes;
    } cases[] = {
        {"png", testimages::Encode(alpha, "png")},
        {"bmp", testimages::Encode(red, "bmp")},
        {"jpeg", testimages::Encode(red, "jpeg")},
        {"gif", testimages::MakeGif(6, 6, palette, {{0, 0, 6, 6, 0, true, {}}})},
        {"ico", testimages::Encode(red, "ico")},
    };
    // The tolerance is needed for JPEG, which does not keep colours exactly, and for the rounding
    // of the half transparent pixel.
    auto near = [](ui::TColor c, int r, int g, int b) {
        return std::abs(ui::GetRValue(c) - r) <= 24 && std::abs(ui::GetGValue(c) - g) <= 24 &&
               std::abs(ui::GetBValue(c) - b) <= 24;
    };
    for (const Case& c : cases) {
        auto* p = Panel();
        p->SetColor(ui::clWhite);
        TSkImage picture;
        ui::TMemoryStream file;
        file.SetBytes(c.bytes);
        picture.LoadFromStream(file);
        p->SetBackground(picture);
        EXPECT_EQ(p->Background().Width(), 6) << c.format;
        // (4, 4) keeps clear of the special pixels at (1, 1) and (2, 2). (7, 7) is just outside
        // the 6 x 6 picture and shows that by default it is neither tiled nor stretched.
        EXPECT_TRUE(near(At(p, 4, 4), 255, 0, 0)) << c.format;
        EXPECT_EQ(At(p, 7, 7), ui::clWhite) << c.format;
        delete p;
    }
    auto* p = Panel();
    p->SetColor(ui::clWhite);
    TSkImage png;
    ui::TMemoryStream file;
    file.SetBytes(cases[0].bytes);
    png.LoadFromStream(file);
    p->SetBackground(png);
    EXPECT_EQ(At(p, 1, 1), ui::clWhite);
    // Blue with an alpha of 128 over white leaves 255 * 127 / 255 = 127 of red and green, while
    // blue stays at 255.
    EXPECT_TRUE(near(At(p, 2, 2), 127, 127, 255));
    // The panel's own picture repaints it when it changes; a copy of the panel takes the file.
    auto* q = Panel();
    q->Assign(p);
    // The copy holds the very bytes of the loaded file, so the transparency survives and nothing
    // is encoded a second time.
    EXPECT_EQ(q->Background().Bytes(), cases[0].bytes);
    p->Background().Assign(nullptr);
    EXPECT_EQ(At(p, 4, 4), ui::clWhite);
}

TEST_F(SkPanelTest, StatusBarInBothLayoutsAndTheSizeGrip)
{
    auto* p = Panel(100, 60);
    p->SetColor(ui::clWhite);
    p->StatusBar().SetVisible(true);
    p->StatusBar().SetColor(ui::clRed);
    // k2 = 1: (1, 60 - 18 - 1, 99, 59).
    EXPECT_EQ(At(p, 1, 41), ui::clRed);
    EXPECT_EQ(At(p, 98, 58), ui::clRed);
    EXPECT_EQ(At(p, 0, 50), ui::clWhite);
    EXPECT_EQ(At(p, 50, 40), ui::clWhite);
    p->StatusBar().SetBorderStyle(ui::bsSingle);
    p->StatusBar().SetBorderColor(ui::clBlue);
    // The border is painted inside the bar: row 41, red before, is the bar's own first row.
    EXPECT_EQ(At(p, 50, 41), ui::clBlue);
    // The caption's position also governs the status bar, which now stands at the right edge
    // instead of lying at the bottom.
    p->Caption().SetPosition(cpLeft);
    // Standing at the right: (100 - 18 - 1, 1, 99, 59).
    EXPECT_EQ(At(p, 90, 30), ui::clRed);
    EXPECT_EQ(At(p, 70, 30), ui::clWhite);

    auto* grip = Panel(50, 50);
    grip->SetColor(ui::clBlack);
    grip->SetCanSize(true);
    // From the client's bottom-right corner (50, 50): grey x + y = 89, white x + y = 88 over it.
    EXPECT_EQ(At(grip, 48, 40), ui::clWhite);
    EXPECT_EQ(At(grip, 48, 41), ui::clGray);
    EXPECT_EQ(At(grip, 30, 30), ui::clBlack);
}

TEST_F(SkPanelTest, StatusBarImageComesBeforeItsTextInBothLayouts)
{
    // The list gets a single image, so index 0 is valid and index 1 is already past the end.
    auto* images = new ui::TCustomImageList(form.get());
    images->SetSize(8, 8);
    ui::TBitmap lime(8, 8);
    lime.Canvas().Brush().SetColor(ui::clLime);
    lime.Canvas().FillRect(ui::Rect(0, 0, 8, 8));
    images->Add(lime);
    // The leftmost column (bottom layout) or lowest row (right layout) of the dark text in the bar
    // (antialiased: its stems need not cover whole pixels).
    auto textEdge = [&](TSkPanel* p, bool top) {
        const QImage shot = p->Widget()->grab().toImage();
        int edge = top ? 1000 : -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const QColor c = shot.pixelColor(x, y); std::max({c.red(), c.green(), c.blue()}) < 96)
                    edge = top ? std::min(edge, x) : std::max(edge, y);
        return edge;
    };
    struct Case {
        TCaptionPosition position;
        bool grip;
        int index;
        ui::TPoint imageTopLeft;  // -1: no image
        int shift;                // of the text: right at the bottom, up at the right
    } cases[] = {
        // Bar (1, 41, 99, 59): the image at (2, 43), the text 8 + 2 further right.
        {cpTop, false, 0, {2, 43}, 10},
        // Bar (81, 1, 99, 59): the image at (83, 59 - 8 - 1), or 12 above the bottom beside the grip.
        {cpLeft, false, 0, {83, 50}, 10},
        {cpLeft, true, 0, {83, 39}, 10},
        // An index past the list's end draws nothing but still takes the image's room.
        {cpTop, false, 1, {-1, -1}, 10},
        {cpLeft, false, 1, {-1, -1}, 10},
    };
    for (const Case& c : cases) {
        auto* p = Panel(100, 60);
        p->SetColor(ui::clWhite);
        p->Caption().SetPosition(c.position);
        p->SetCanSize(c.grip);
        p->StatusBar().SetVisible(true);
        p->StatusBar().SetColor(ui::clWhite);
        p->StatusBar().Font().SetColor(ui::clBlack);
        p->StatusBar().SetText("Wi");
        p->SetImages(images);
        const bool top = c.position == cpTop;
        // Measured after the grip and the text are set but before the image index, so the
        // difference is the image's room alone and the test does not depend on the font's metrics.
        const int before = textEdge(p, top);
        p->StatusBar().SetImageIndex(c.index);
        if (c.imageTopLeft.X >= 0) {
            EXPECT_EQ(At(p, c.imageTopLeft.X, c.imageTopLeft.Y), ui::clLime) << c.position << c.grip;
            EXPECT_EQ(At(p, c.imageTopLeft.X + 7, c.imageTopLeft.Y + 7), ui::clLime) << c.position << c.grip;
            // The first and last pixel of the image are lime and the one diagonally before it is
            // not, which pins the place of the 8 x 8 square.
            EXPECT_NE(At(p, c.imageTopLeft.X - 1, c.imageTopLeft.Y - 1), ui::clLime) << c.position << c.grip;
        }
        // The shift is the image's 8 pixels and a gap of 2, added to x at the bottom and taken
        // from y at the right, where the text moves up.
        EXPECT_EQ(textEdge(p, top), top ? before + c.shift : before - c.shift) << c.position << c.grip << c.index;
        delete p;
    }
}

TEST_F(SkPanelTest, BottomAlignedTextTallerThanItsAreaStartsAtTheTop)
{
    auto* p = Panel(100, 30);
    p->SetColor(ui::clWhite);
    p->Font().SetColor(ui::clBlack);
    // A negative height gives the size of the characters themselves, so three lines need about 60
    // pixels in a panel of 30. Plain bottom alignment would start them near 30 - 60 = -30.
    p->Font().SetHeight(-20);
    p->SetText("<B>XXXX</B><BR><B>XXXX</B><BR><B>XXXX</B>");
    p->SetTextVAlign(tvaBottom);
    bool inkNearTop = false;
    // Any pixel that is not pure white counts as ink, so smoothed edges of letters are enough. The
    // scan stops at the first one.
    for (int x = 0; x < 60 && !inkNearTop; ++x)
        for (int y = 1; y < 12 && !inkNearTop; ++y)
            inkNearTop = At(p, x, y) != ui::clWhite;
    EXPECT_TRUE(inkNearTop);
}

TEST_F(SkPanelTest, SizesItselfToItsText)
{
    auto* p = Panel();
    // Measures the text apart from the panel, with the panel's font and an area too large to wrap
    // in. The expected sizes are thus built from tw and th and hold for whatever font the machine
    // has.
    TMarkupParams params;
    params.Text = "Some <B>text</B> for sizing";
    params.R = ui::Rect(0, 0, 65535, 65535);
    params.CheckHeight = true;
    ui::TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(p->Font());
    TMarkupResult measured;
    MarkupDrawEx(scratch.Canvas(), params, measured);
    const int tw = measured.XSize, th = measured.YSize;

    // A margin of 2 is added in each direction. Caption and bar add 20 and 18 to the height under
    // a top caption, so th + 40 in all, and to the width under a left one. A direction that is not
    // sized keeps its 120 or 80.
    struct Case {
        bool width, height, caption, status;
        TCaptionPosition position;
        int expectWidth, expectHeight;
    } cases[] = {
        {true, true, false, false, cpTop, 2 + tw, 2 + th},
        {true, true, true, false, cpTop, 2 + tw, 20 + th + 2},
        {true, true, true, true, cpTop, 2 + tw, 20 + th + 18 + 2},
        {true, true, true, true, cpLeft, 20 + tw + 18 + 2, 2 + th},
        {true, false, false, false, cpTop, 2 + tw, 80},
        {false, true, false, false, cpTop, 120, 2 + th},
        {false, false, true, true, cpTop, 120, 80},
    };
    for (const Case& c : cases) {
        auto* q = Panel();
        q->Caption().SetVisible(c.caption);
        q->Caption().SetPosition(c.position);
        q->StatusBar().SetVisible(c.status);
        q->AutoSize().SetWidth(c.width);
        q->AutoSize().SetHeight(c.height);
        q->SetText(params.Text);
        // Switched on last: enabling must size the panel by itself, with text, caption and bar
        // already in place.
        q->AutoSize().SetEnabled(true);
        EXPECT_EQ(q->Width(), c.expectWidth) << c.width << c.height << c.caption << c.status << c.position;
        EXPECT_EQ(q->Height(), c.expectHeight) << c.width << c.height << c.caption << c.status << c.position;
        // FullHeight is the extent across the caption bar: the height under a top caption, the
        // width beside a left one.
        EXPECT_EQ(q->FullHeight(), c.position == cpTop ? c.expectHeight : c.expectWidth) << c.position;
        delete q;
    }
}

TEST_F(SkPanelTest, OnResizeFollowsEachSizeChangeBeforeTheTextSizing)
{
    auto* p = Panel();
    std::vector<ui::TPoint> sizes;
    // Reads the size at the moment of the call, so the list shows what a handler would see at each
    // step and not just the final size.
    p->OnResize = [&](ui::TObject* sender) {
        EXPECT_EQ(sender, p);
        sizes.push_back({p->Width(), p->Height()});
    };
    p->SetBounds(30, 40, 120, 80);  // moved only
    EXPECT_TRUE(sizes.empty());
    p->SetBounds(30, 40, 150, 90);
    EXPECT_EQ(sizes, (std::vector<ui::TPoint>{{150, 90}}));
    p->SetText("Sized");
    p->AutoSize().SetEnabled(true);
    // Enabling the text sizing may resize the panel already; that event is dropped so that only
    // those of the next call are counted.
    sizes.clear();
    p->SetBounds(30, 40, 200, 100);
    // One SetBounds gives two events: first for the 200 x 100 asked for, then for the smaller size
    // that the text sizing sets. A handler must therefore not take the first size as final.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], (ui::TPoint{200, 100}));
    EXPECT_EQ(sizes[1], (ui::TPoint{p->Width(), p->Height()}));  // the size the text asked for
    EXPECT_LT(p->Width(), 200);
}

TEST_F(SkPanelTest, BoundsAreSavedAndRestoredUnlessASectionIsMissing)
{
    QTemporaryDir dir;
    // Set before any panel saves, so the stored bounds go to a temporary folder. The setting is
    // static and outlives the test, hence the call that resets it at the end.
    ui::TIniStore::SetUserStoreFolder(dir.path().toStdString());
    const std::string ini = dir.filePath("panel.ini").toStdString();
    for (TPanelPositionLocation location : {clInifile, clRegistry}) {
        auto* p = Panel();
        p->Position().SetSave(true);
        p->Position().SetLocation(location);
        p->Position().SetKey(location == clInifile ? ini : "Software\\Velmora\\Panels");
        p->Position().SetSection("Chart");
        p->SetBounds(20, 30, 140, 90);
        delete p;  // saves
        auto* q = Panel();
        q->Position().SetSave(true);
        q->Position().SetLocation(location);
        q->Position().SetKey(location == clInifile ? ini : "Software\\Velmora\\Panels");
        q->Position().SetSection("Chart");
        // Called by hand, because a panel made in code is not streamed and the saved bounds are
        // read in Loaded.
        q->Loaded();
        EXPECT_EQ(q->BoundsRect(), ui::Bounds(20, 30, 140, 90)) << location;
        // The restored height must reach FullHeight too, or a later collapse and expansion would
        // bring back the old one.
        EXPECT_EQ(q->FullHeight(), 90);
        // Saving is switched off so that deleting this panel does not write the bounds again.
        q->Position().SetSave(false);
        delete q;
    }
    const std::string other = dir.filePath("other.ini").toStdString();
    auto* p = Panel();
    p->Position().SetSave(true);
    p->Position().SetLocation(clInifile);
    // The key is set but no section, so the delete that follows has nowhere to save and must not
    // even create the file.
    p->Position().SetKey(other);
    delete p;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(other)));
    ui::TIniStore::SetUserStoreFolder("");
}

TEST_F(SkPanelTest, AssignApplySettingsAndVersion)
{
    auto* p = Panel();
    p->SetURLColor(ui::clRed);
    ui::TBitmap notAPanel;
    // A source of the wrong type is refused before anything is copied, so the red set earlier is
    // still there.
    EXPECT_THROW(p->Assign(&notAPanel), ui::EInvalidCast);
    EXPECT_EQ(p->URLColor(), ui::clRed);
    auto* q = Panel();
    q->SetURLColor(ui::clLime);
    q->SetText("copied");
    q->SetHeight(55);
    q->SetWidth(33);
    p->Assign(q);
    EXPECT_EQ(p->URLColor(), ui::clLime);
    EXPECT_EQ(p->Text(), "copied");
    EXPECT_EQ(p->Height(), 55);
    EXPECT_EQ(p->Width(), 120);  // Height is copied, Width is not
    // Following the parent's colour and font is copied too.
    form->SetColor(ui::clTeal);
    q->SetParentColor(true);
    q->SetParentFont(false);
    // p starts with the opposite of each of q's flags, so a flag that Assign left alone would fail
    // the check. The second half repeats this with both flags turned round.
    p->SetColor(ui::clRed);
    p->SetParentFont(true);
    p->Assign(q);
    EXPECT_TRUE(p->ParentColor());
    EXPECT_EQ(p->Color(), ui::clTeal);
    EXPECT_FALSE(p->ParentFont());
    q->SetParentColor(false);
    q->SetParentFont(true);
    p->Assign(q);
    EXPECT_FALSE(p->ParentColor());
    EXPECT_TRUE(p->ParentFont());

    TSkPanelSettings settings;
    settings.Caption().SetCloseButton(true);
    settings.Caption().SetMinMaxButton(true);
    settings.Caption().SetColor(ui::clLime);
    settings.SetColorTo(ui::clNavy);
    settings.SetBorderWidth(2);
    p->Caption().SetCloseButton(false);
    // Settings carry the look only: colours and widths are taken over, but the buttons switched on
    // in them do not appear, since which buttons a panel has is its own matter.
    p->ApplySettings(settings);
    EXPECT_FALSE(p->Caption().CloseButton());
    EXPECT_FALSE(p->Caption().MinMaxButton());
    EXPECT_EQ(p->Caption().Color(), ui::clLime);
    EXPECT_EQ(p->ColorTo(), ui::clNavy);
    EXPECT_EQ(p->BorderWidth(), 2);

    EXPECT_EQ(p->Version(), "2.0.2.1");
    // The setter takes a value but changes nothing; the version read stays that of the code.
    p->SetVersion("9.9");
    EXPECT_EQ(p->Version(), "2.0.2.1");
}

TEST_F(SkPanelTest, ReferencesToImagesAndPictureContainersGoWithThem)
{
    auto* p = Panel();
    auto* images = new ui::TCustomImageList(form.get());
    auto* container = new TPictureContainer(form.get());
    p->SetImages(images);
    p->SetPictureContainer(container);
    auto* q = Panel();
    // q gets its references by copying, not through the setters, and must still be told when the
    // list and the container are deleted.
    q->Assign(p);
    delete images;
    delete container;
    EXPECT_EQ(p->Images(), nullptr);
    EXPECT_EQ(p->PictureContainer(), nullptr);
    EXPECT_EQ(q->Images(), nullptr);
    EXPECT_EQ(q->PictureContainer(), nullptr);
    // Paints once more after the deletion, when a reference left behind would be followed.
    p->Widget()->grab();
}

TEST_F(SkPanelTest, NothingIsPaintedWhileRedrawIsSuspended)
{
    auto* p = Panel();
    int paints = 0;
    p->OnPaint = [&](ui::TObject*, ui::TCanvas&, ui::TRect) { ++paints; };
    // Lets the paints left over from creating the panel happen first, so the count starts from a
    // settled state.
    QApplication::processEvents();
    paints = 0;
    p->SuspendRedraw();
    p->SetColor(ui::clRed);
    p->SetText("changed");
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);
    p->ResumeRedraw();
    // Checked without running the event loop: ResumeRedraw paints at once, and the two changes
    // made meanwhile share a single paint.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(At(p, 60, 40), ui::clRed);
}

TEST_F(SkPanelTest, AlignedChildrenFillTheAreaBetweenCaptionBarAndStatusBar)
{
    struct Case {
        bool caption, statusBar;
        TCaptionPosition position;
        ui::TRect client;
    } cases[] = {
        {false, false, cpTop, ui::Rect(0, 0, 120, 80)},
        {true, false, cpTop, ui::Rect(0, 18, 120, 80)},
        {true, true, cpTop, ui::Rect(0, 18, 120, 62)},
        {false, true, cpTop, ui::Rect(0, 0, 120, 62)},
        {true, true, cpLeft, ui::Rect(18, 0, 102, 80)},
    };
    // The bars take 18 pixels each, so with both under a top caption rows 18 to 61 are left, as 80
    // - 18 = 62. Beside a left caption the same is taken from the width: 120 - 18 = 102.
    for (const Case& c : cases) {
        auto* p = Panel();
        p->Caption().SetPosition(c.position);
        p->StatusBar().SetVisible(c.statusBar);
        auto* child = new ui::TPanel(form.get());
        child->SetParent(p);
        child->SetAlign(ui::alClient);
        // Shown only after the child is aligned, so the panel has to lay out its children again
        // when the caption appears.
        p->Caption().SetVisible(c.caption);
        EXPECT_EQ(child->BoundsRect(), c.client) << c.caption << c.statusBar << c.position;
        delete p;
    }
    // Inside a bevel the area shrinks by the bevel's width as well.
    auto* p = Panel();
    p->SetBevelOuter(ui::bvLowered);
    p->Caption().SetVisible(true);
    auto* child = new ui::TPanel(form.get());
    child->SetParent(p);
    child->SetAlign(ui::alClient);
    // The bevel takes 1 pixel on each side and the caption 18 below it: the top is 1 + 18 = 19,
    // the right 120 - 1 and the bottom 80 - 1.
    EXPECT_EQ(child->BoundsRect(), ui::Rect(1, 19, 119, 79));
}

} // namespace
