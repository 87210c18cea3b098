// The classic radio button the system draws for self-drawn controls: rings, ground and dot by
// state, nothing outside the circle, centred in the rectangle given.
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/FrameControl.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

constexpr TColor Sentinel = RGB(1, 2, 3);

struct FrameControl : ::testing::Test {
    FrameControl()
    {
        Application().Initialize();
        c.Brush().SetColor(Sentinel);
        c.FillRect(Rect(0, 0, 17, 17));
    }
    // The glyph's own pixel (x, y), drawn centred in (2, 2, 15, 15).
    TColor At(int x, int y) { return c.Pixel(2 + x, 2 + y); }
    TBitmap bmp{17, 17};
    TCanvas& c = bmp.Canvas();
};

TEST_F(FrameControl, ClassicRadioGroundAndDotFollowTheState)
{
    struct Case {
        unsigned state;
        TColor ground;
        TColor dot;  // Sentinel: no dot, the ground shows
    };
    const Case cases[] = {
        {0, clWindow, clNone},
        {DFCS_CHECKED, clWindow, clWindowText},
        {DFCS_PUSHED, clBtnFace, clNone},
        {DFCS_PUSHED | DFCS_CHECKED, clBtnFace, clWindowText},
        {DFCS_INACTIVE, clBtnFace, clNone},
        {DFCS_INACTIVE | DFCS_CHECKED, clBtnFace, clBtnShadow},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        c.Brush().SetColor(Sentinel);
        c.FillRect(Rect(0, 0, 17, 17));
        ASSERT_TRUE(DrawFrameControl(c, Rect(0, 0, 17, 17), DFC_BUTTON,
                                     DFCS_BUTTONRADIO | DFCS_TRANSPARENT | k.state));
        const TColor dot = k.dot == clNone ? k.ground : k.dot;
        // The dot is a 5 x 5 square without its corners; the ground fills the rest inside.
        for (const TPoint p : {TPoint{6, 6}, TPoint{4, 6}, TPoint{6, 4}, TPoint{8, 7}, TPoint{5, 8}})
            EXPECT_EQ(At(p.X, p.Y), ColorToRGB(dot)) << p.X << "," << p.Y;
        for (const TPoint p : {TPoint{4, 4}, TPoint{8, 8}, TPoint{3, 6}, TPoint{6, 2}, TPoint{2, 4}, TPoint{4, 10}})
            EXPECT_EQ(At(p.X, p.Y), ColorToRGB(k.ground)) << p.X << "," << p.Y;
    }
}

TEST_F(FrameControl, ClassicRadioRingsAreDarkAtTheUpperLeftAndLightAtTheLowerRight)
{
    DrawFrameControl(c, Rect(0, 0, 17, 17), DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_TRANSPARENT);
    struct Probe {
        int x, y;
        TColor colour;
    };
    const Probe probes[] = {
        // outer ring: top, left, the bottom-left corner; right, bottom, the top-right corner
        {6, 0, clBtnShadow}, {0, 6, clBtnShadow}, {2, 2, clBtnShadow}, {2, 10, clBtnShadow},
        {12, 6, clBtnHighlight}, {6, 12, clBtnHighlight}, {10, 10, clBtnHighlight}, {10, 2, clBtnHighlight},
        // the ring inside it
        {6, 1, cl3DDkShadow}, {1, 6, cl3DDkShadow}, {4, 1, cl3DDkShadow}, {2, 9, cl3DDkShadow},
        {11, 6, cl3DLight}, {6, 11, cl3DLight}, {8, 11, cl3DLight}, {10, 3, cl3DLight},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(At(p.x, p.y), ColorToRGB(p.colour)) << p.x << "," << p.y;
    // Nothing outside the circle: the corners and the pixels between the ring's steps, where a
    // transparent radio smooths its edge, keep what was there.
    int untouched = 0;
    for (int y = -2; y < 15; ++y)
        for (int x = -2; x < 15; ++x)
            untouched += At(x, y) == Sentinel;
    EXPECT_EQ(untouched, 17 * 17 - (24 + 28 + 69));
    for (const TPoint p : {TPoint{4, 0}, TPoint{3, 0}, TPoint{1, 2}, TPoint{0, 4}, TPoint{12, 9}, TPoint{8, 12},
                           TPoint{0, 0}, TPoint{12, 12}})
        EXPECT_EQ(At(p.X, p.Y), Sentinel) << p.X << "," << p.Y;
}

TEST_F(FrameControl, OtherPartsAreNotDrawn)
{
    EXPECT_FALSE(DrawFrameControl(c, Rect(0, 0, 17, 17), DFC_BUTTON, 0));  // a check box
    EXPECT_FALSE(DrawFrameControl(c, Rect(0, 0, 17, 17), 3, DFCS_BUTTONRADIO));
    EXPECT_EQ(At(6, 0), Sentinel);
}

} // namespace
