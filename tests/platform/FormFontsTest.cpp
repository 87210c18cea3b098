#include "platform/ui/FormFonts.h"

#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FormFonts : public ::testing::Test {
protected:
    void SetUp() override { ui::Application().Initialize(); }

    static QFont Sized(QFont font, bool bold = false)
    {
        font.setPixelSize(11);
        font.setBold(bold);
        return font;
    }

    // The families the text's glyphs are drawn with, sorted.
    static std::vector<std::string> RunFamilies(const QFont& font, const QString& text)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        std::vector<std::string> families;
        for (const QGlyphRun& run : layout.glyphRuns())
            families.push_back(run.rawFont().familyName().toStdString());
        std::sort(families.begin(), families.end());
        return families;
    }
};

// Whatever else the machine has installed (its own Arial or Verdana, Ghostscript's or Noto's
// look-alikes), the forms' names land on the families of the same metrics.
TEST_F(FormFonts, EachFormFontResolvesToItsMetricCompatibleFamily)
{
    struct Case {
        const char* name;
        const char* family;
    };
    for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"Tahoma", "Tahoma"},
                          Case{"MS Sans Serif", "MS Sans Serif"}, Case{"Verdana", "DejaVu Sans"},
                          Case{"arial", "Liberation Sans"}}) {
        for (bool bold : {false, true}) {
            const QFontInfo info(Sized(ui::FormFont(c.name), bold));
            EXPECT_EQ(info.family().toStdString(), c.family) << c.name << (bold ? " bold" : "");
            EXPECT_EQ(info.bold(), bold) << c.name;
        }
    }
    // A bold Arial or Tahoma is the family's own bold face, not a thickened regular one.
    EXPECT_EQ(QFontInfo(Sized(ui::FormFont("Arial"), true)).styleName().toStdString(), "Bold");
    EXPECT_EQ(QFontInfo(Sized(ui::FormFont("Tahoma"), true)).styleName().toStdString(), "Bold");
}

TEST_F(FormFonts, ChineseCharactersFallBackToTheCjkFont)
{
    for (const char* name : {"Arial", "Tahoma", "Verdana", "MS Sans Serif"}) {
        std::vector<std::string> expected{QFontInfo(Sized(ui::FormFont(name))).family().toStdString(),
                                          "WenQuanYi Micro Hei"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(RunFamilies(Sized(ui::FormFont(name)), "Device 储存当前数据"), expected) << name;
    }
}

// Other names are left to the machine, still with the CJK fallback.
TEST_F(FormFonts, OtherNamesKeepTheirFamily)
{
    EXPECT_EQ(ui::FormFont("Courier New").families(), (QStringList{"Courier New", "WenQuanYi Micro Hei"}));
}

// Canvases measure and controls show text in the same families.
TEST_F(FormFonts, CanvasesAndControlsUseTheMapping)
{
    const QString caption = "Recall Preset from Device";
    ui::TBitmap bitmap(10, 10);
    ui::TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetName("Arial");
    canvas.Font().SetHeight(-11);
    EXPECT_EQ(canvas.TextWidth(caption.toStdString()),
              QFontMetrics(Sized(QFont("Liberation Sans"))).horizontalAdvance(caption));

    ui::TForm form;
    auto* edit = new ui::TEdit(&form);
    edit->SetParent(&form);
    edit->Font().SetName("Verdana");
    EXPECT_EQ(QFontInfo(edit->Widget()->font()).family().toStdString(), "DejaVu Sans");
}

} // namespace
