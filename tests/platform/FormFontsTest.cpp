#include "platform/ui/FormFonts.h"

#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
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

    static std::vector<std::string> Names(const QStringList& families)
    {
        std::vector<std::string> names;
        for (const QString& family : families)
            names.push_back(family.toStdString());
        return names;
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

// Other names are left to the machine: the family it draws the name with (the name's own or its
// stand-in), still with the CJK fallback. Only a family of that very name counts as installed.
TEST_F(FormFonts, OtherNamesGetTheMachinesFamily)
{
    for (const char* name : {"Courier New", "No Such Family"})
        EXPECT_EQ(Names(ui::FormFont(name).families()),
                  Names({QFontInfo(QFont(name)).family(), "WenQuanYi Micro Hei"}));
    EXPECT_FALSE(ui::FormFontInstalled("No Such Family"));
    EXPECT_TRUE(ui::FormFontInstalled("tahoma"));
}

// The machine lacks the files of one package (here the Windows look-alikes under wine/): their names
// are drawn as the machine draws them, and the CJK font still only fills in Chinese characters.
class FormFontsWithFilesMissing : public FormFonts {
protected:
    void SetUp() override
    {
        FormFonts::SetUp();
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QFile::link("/usr/share/fonts", root.filePath("fonts")));
        ui::ResetFormFonts(root.path().toStdString());
    }
    void TearDown() override { ui::ResetFormFonts(); }

    QTemporaryDir root;
};

TEST_F(FormFontsWithFilesMissing, ANameWithoutItsFileGetsTheMachinesStandInNotTheCjkFont)
{
    for (const char* name : {"Tahoma", "MS Sans Serif"}) {
        const std::string machine = QFontInfo(Sized(QFont(name))).family().toStdString();
        EXPECT_EQ(QFontInfo(Sized(ui::FormFont(name))).family().toStdString(), machine) << name;
        EXPECT_EQ(ui::FormFont(name).families().back().toStdString(), "WenQuanYi Micro Hei") << name;
        std::vector<std::string> expected{machine, "WenQuanYi Micro Hei"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(RunFamilies(Sized(ui::FormFont(name)), "Device 储存当前数据"), expected) << name;
    }
    // The files still there are used as before.
    EXPECT_EQ(QFontInfo(Sized(ui::FormFont("Arial"))).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Sized(ui::FormFont("Verdana"))).family().toStdString(), "DejaVu Sans");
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
