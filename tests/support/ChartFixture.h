#pragma once
// Stand-ins for the chart windows: the equaliser and crossover charts (690 x 228 images on a
// reference panel at (38, 15) in a 737 x 259 label panel, with their markers), the routing image
// with its twelve points and the limiter graph with its handles; every graphs state fresh.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "controls/framed/FrRadioButton.h"
#include "platform/ui/StaticText.h"

struct ChartWindow {
    std::unique_ptr<ui::TForm> Form;
    ui::TStaticText* LabelPanel = nullptr;  // EQSkPanel
    ui::TStaticText* Reference = nullptr;   // SkPanel2
    ui::TBitmap Image{690, 228};            // Image1
    ui::TLabel* Markers[17]{};
};

class ChartFixture : public ::testing::Test {
protected:
    ChartFixture();
    ~ChartFixture() override;

    // The pixel of an image.
    static ui::TColor At(ui::TBitmap& image, int x, int y) { return image.Canvas().Pixel(x, y); }
    // Writes the image to a PNG file in the folder CHART_PNG_DIR names, if it names one (for
    // looking at a drawing).
    static void SavePng(ui::TBitmap& image, const std::string& name);
    // Probes across an antialiased horizontal line of a GDI+ colour and pen width lying on row y,
    // at column x: the row itself must be onRow (the line's colour, or what was drawn over it); the
    // rows beside it carry the pen's overhang, (width - 1) / 2 of the colour over the colour beside,
    // and the rows two away are black.
    static void ExpectLineAcross(ui::TBitmap& image, int x, int y, uint32_t argb, double width, ui::TColor onRow,
                                 ui::TColor beside = ui::clBlack);
    // Everything a drawing may change besides its picture: the device and shown images, the curve
    // arrays, the markers, routing points and limiter handles, the routing and limiter state; by
    // part. ChangedParts names the parts that differ from an earlier record ("" when none).
    using GraphRecord = std::map<std::string, std::vector<double>>;
    GraphRecord RecordGraphState() const;
    std::string ChangedParts(const GraphRecord& before) const;
    // Sets a band of the shown image: type, frequency index, gain in dB, peaking and shelf Q index.
    static void SetBand(int channel, int band, int type, int freqIndex, double gainDb, int q = 32, int shelfQ = 19);

    ChartWindow Eq;
    ChartWindow Xo;

    std::unique_ptr<ui::TForm> MainForm;  // routing points
    ui::TBitmap RoutingImage{141, 265};
    ui::TLabel* InputPoints[4]{};
    ui::TLabel* OutputPoints[8]{};

    std::unique_ptr<ui::TForm> LimiterForm;
    ui::TBitmap RMSImage{253, 253};
    ui::TLabel* PImage1 = nullptr;
    ui::TLabel* PImage2 = nullptr;
    ui::TLabel* TitleCaptionText = nullptr;
    TFrRadioButton* OutputButtons[8]{};
};
