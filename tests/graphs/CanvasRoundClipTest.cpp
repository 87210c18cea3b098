// The canvas's clip to a rounded rectangle and the alternate-dot pen.
#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ChartTestApp.h"

using namespace ui;

namespace {

struct RoundClip : ::testing::Test {
    RoundClip() { EnsureChartTestApp(); }
    TBitmap bmp{20, 20};
    TCanvas& c = bmp.Canvas();
    // The painted columns of row y, as "first..last" (or "" when none).
    std::string Span(int y)
    {
        // -1 means no red seen yet. The result gives the outer edges only, not whether the run
        // between them is unbroken.
        int first = -1, last = -1;
        for (int x = 0; x < bmp.Width(); ++x)
            if (c.Pixel(x, y) == clRed) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return first < 0 ? "" : std::to_string(first) + ".." + std::to_string(last);
    }
};

TEST_F(RoundClip, CornersFollowTheEllipseAtPixelCentres)
{
    c.Brush().SetColor(clRed);
    c.IntersectClipRoundRect(Rect(2, 3, 12, 13), 7, 7);
    c.FillRect(Rect(0, 0, 20, 20));
    // The 7s are whole diameters, so the radius is 3.5 and the top left ellipse is centred on
    // (5.5, 6.5). Row 3 has its centre 3 above that, leaving sqrt(12.25 - 9) = 1.8 columns: the
    // edge is at 3.7, and column 4 is the first with its centre inside.
    const struct { int y; const char* span; } rows[] = {
        {2, ""}, {3, "4..9"}, {4, "3..10"}, {5, "2..11"}, {8, "2..11"}, {10, "2..11"}, {11, "3..10"}, {12, "4..9"},
        {13, ""}};
    for (const auto& row : rows)
        EXPECT_EQ(Span(row.y), row.span) << "row " << row.y;
}

TEST_F(RoundClip, NarrowsAnExistingClipKeepsTheOriginAndSurvivesEmptyRectangles)
{
    // Set while the origin is still 0, so it keeps device columns 0 to 5 and cuts row 3 from 4..9
    // to 4..5.
    c.SetClipRect(Rect(0, 0, 6, 20));
    c.SetOrigin(1, 1);
    c.IntersectClipRoundRect(Rect(1, 2, 11, 12), 7, 7);  // device (2, 3, 12, 13)
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(-5, -5, 30, 30));
    c.SetOrigin(0, 0);
    EXPECT_EQ(Span(3), "4..5");
    EXPECT_EQ(Span(8), "2..5");
    c.ClearClip();
    // Right and bottom lie before left and top, which counts as empty.
    c.IntersectClipRoundRect(Rect(10, 10, 4, 4), 7, 7);
    c.Brush().SetColor(clBlue);
    c.FillRect(Rect(0, 0, 20, 20));
    int blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            blue += c.Pixel(x, y) == clBlue;
    EXPECT_EQ(blue, 0) << "an empty rectangle clips everything away";
}

TEST_F(RoundClip, AlternatePenPaintsEveryOtherPixel)
{
    c.Pen().SetStyle(psAlternate);
    c.Pen().SetColor(clBlack);
    c.MoveTo(2, 5);
    // The end pixel is left out, so dots fall on columns 2, 4, 6, 8 and 10.
    c.LineTo(12, 5);
    c.MoveTo(15, 2);
    c.LineTo(15, 9);
    c.MoveTo(17, 2);  // steep: one pixel per row, one column step half way
    c.LineTo(18, 9);
    std::string row, column;
    for (int x = 2; x < 13; ++x)
        row += c.Pixel(x, 5) == clBlack ? '#' : '.';
    std::string steep;
    for (int y = 2; y < 10; ++y) {
        column += c.Pixel(15, y) == clBlack ? '#' : '.';
        // Dots fall on rows 2, 4, 6 and 8, and the column changes between rows 4 and 6.
        steep += c.Pixel(17, y) == clBlack ? 'L' : c.Pixel(18, y) == clBlack ? 'R' : '.';
    }
    EXPECT_EQ(row, "#.#.#.#.#..");
    EXPECT_EQ(column, "#.#.#.#.");
    EXPECT_EQ(steep, "L.L.R.R.");
}

} // namespace
