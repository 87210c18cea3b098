#pragma once
// A bitmap filled with a sentinel colour that no painter uses, for probing what a painter drew
// and what it left alone.
#include "platform/ui/Bitmap.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

class FrCanvasFixture : public ::testing::Test {
protected:
    static constexpr ui::TColor Sentinel = ui::RGB(1, 2, 3);

    FrCanvasFixture()
    {
        ui::Application().Initialize();
        Clear();
    }

    void Clear(int w = 40, int h = 30)
    {
        bmp.SetSize(w, h);
        c.Brush().SetColor(Sentinel);
        c.FillRect(ui::Rect(0, 0, w, h));
    }
    ui::TColor At(int x, int y) { return c.Pixel(x, y); }
    // Pixels of colour in r (the whole bitmap by default).
    int Count(ui::TColor colour, ui::TRect r = {0, 0, 0, 0})
    {
        if (r.IsEmpty())
            r = ui::Rect(0, 0, bmp.Width(), bmp.Height());
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += At(x, y) == ui::ColorToRGB(colour);
        return n;
    }
    static ui::TColor Rgb(ui::TColor c) { return ui::ColorToRGB(c); }

    ui::TBitmap bmp{40, 30};
    ui::TCanvas& c = bmp.Canvas();
};
