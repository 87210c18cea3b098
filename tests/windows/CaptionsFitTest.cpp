// The windows were laid out for the metrics of their fonts; drawn in fonts of the same metrics, the
// captions and values that are widest for their controls stay on one line, inside their frames.
#include "tests/windows/StartupFixture.h"

#include "windows/Form14.h"
#include "windows/Form8.h"

#include "controls/framed/FrEdit.h"
#include "controls/framed/FrRadioButton.h"

#include <QImage>
#include <QWidget>

namespace {

using CaptionsFit = StartupFixture;

// The columns of the control's picture that hold text (dark pixels), as [first, last].
std::pair<int, int> InkColumns(ui::TWinControl* control)
{
    const QImage image = control->Widget()->grab().toImage();
    int first = image.width(), last = -1;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(CaptionsFit, ThePresetModesStayOnOneLineEachInBothLanguages)
{
    TForm14& presets = *AppWindows().Form14;
    for (int language : {1, 0, 1, 0}) {
        main->SetLanguage(language);
        for (TFrRadioButton* radio : {presets.FrRadioButton6, presets.FrRadioButton5}) {
            ui::TCanvas measure;
            measure.Font().Assign(radio->Font());
            // The caption's room: the width less the 13-pixel glyph, its 4-pixel gap and the margins.
            EXPECT_LE(measure.TextWidth(radio->Caption()), radio->Width() - 13 - 4 - 2)
                << radio->Caption();
            EXPECT_EQ(radio->Height(), 21) << radio->Caption();
        }
        EXPECT_LE(presets.FrRadioButton6->Top() + presets.FrRadioButton6->Height(), presets.FrRadioButton5->Top());
    }
}

TEST_F(CaptionsFit, TheWidestEqualiserFrequencyKeepsClearOfItsFrame)
{
    TForm8& eq = *AppWindows().Form8;
    eq.Show();
    TFrEdit* edit = eq.ChnFreEdit9;
    edit->SetText("10300.0");
    const auto [first, last] = InkColumns(edit);
    ASSERT_LE(first, last);
    // The frame is the outermost column on each side; at least three clear columns inside it.
    EXPECT_GE(first, 4);
    EXPECT_LE(last, edit->Width() - 5);
}

} // namespace
