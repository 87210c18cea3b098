// The framed control classes: the events each fires on a change made by code and on the user's,
// and what the meter, line and panes draw.
#include "controls/framed/FrBmpButton.h"
#include "controls/framed/FrComboBox.h"
#include "controls/framed/FrEdit.h"
#include "controls/framed/FrLabel.h"
#include "controls/framed/FrLine.h"
#include "controls/framed/FrSpinButtons.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Timer.h"
#include "tests/controls/FrControlFixture.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

using Events = std::vector<std::string>;

// Tries the framed controls on the shown form. The edit and the combo box get handlers that write
// to the log and are changed first through their setters, then by events like the user's, so the
// log tells which of the two fires what. The line and the label are checked by their geometry and
// by single pixels of what they draw.
class FrControls : public FrControlFixture {};

TEST_F(FrControls, ValueControlsCarryTheirRoles)
{
    // Held by the base class, so that each role has to be found from the object and not from the
    // declared type.
    ui::TControl* edit = Make<TFrEdit>();
    ui::TControl* box = Make<TFrComboBox>();
    ui::TControl* bmp = Make<TFrBmpButton>();
    EXPECT_TRUE(ui::Is<ui::IValueEdit>(edit));
    EXPECT_TRUE(ui::Is<ui::TCustomEdit>(edit));
    EXPECT_TRUE(ui::Is<ui::IValueBox>(box));
    EXPECT_TRUE(ui::Is<ui::TComboBox>(box));
    EXPECT_FALSE(ui::Is<ui::IValueEdit>(box));
    EXPECT_TRUE(ui::Is<ui::IFaceButton>(bmp));
    EXPECT_FALSE(ui::Is<ui::ISwitchButton>(bmp));
}

// The handlers get the key by reference, and a key set to 0 is dropped: the x neither reaches the
// text nor fires a change. The one change logged after typing comes from the 2.
TEST_F(FrControls, EditFiresOnChangeForCodeAndUserAndLetsHandlersDropAndConsume)
{
    auto* edit = Make<TFrEdit>();
    edit->OnChange = Log("change");
    edit->OnClick = Log("click");
    edit->OnKeyPress = [](ui::TObject*, char32_t& key) {
        if (key == U'x')
            key = 0;
    };
    edit->OnKeyDown = [this](ui::TObject*, uint16_t& key, ui::TShiftState) {
        if (key == ui::VK_UP) {
            log.push_back("up");
            key = 0;
        }
    };
    edit->SetText("1.5");
    EXPECT_EQ(log, Events{"change"});
    log.clear();
    edit->SetFocus();
    for (const auto& [key, text] : {std::pair{Qt::Key_X, "x"}, std::pair{Qt::Key_2, "2"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit->Widget(), &press);
    }
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(edit->Widget(), &up);
    EXPECT_EQ(edit->Text(), "1.52") << "the x was dropped";
    EXPECT_EQ(log, (Events{"change", "up"}));
    log.clear();
    ClickAt(edit, {5, 5});
    EXPECT_EQ(log, Events{"click"});
}

TEST_F(FrControls, ComboBoxItemIndexSetByCodeFiresNothing)
{
    auto* box = Make<TFrComboBox>();
    for (const char* item : {"PEQ", "LSEQ", "HSEQ"})
        box->Items().Add(item);
    box->OnChange = Log("change");
    box->OnClick = Log("click");
    EXPECT_EQ(box->Style(), ui::csDropDown);
    EXPECT_TRUE(box->AllowEdit());
    box->SetItemIndex(2);
    box->SetItemIndex(7);  // outside the list: nothing chosen
    EXPECT_EQ(box->ItemIndex(), -1);
    box->SetItemIndex(1);
    EXPECT_EQ(box->Text(), "LSEQ");
    EXPECT_TRUE(log.empty());
    // The user's choice of another item; the item already chosen chosen again is no change.
    auto* widget = static_cast<QComboBox*>(box->Widget());
    // Qt emits activated only for a choice made by the user, so the test moves the index and emits
    // the signal itself. The first signal finds 2 where 1 was chosen and fires the click, then the
    // change; the second finds nothing new and fires neither.
    widget->setCurrentIndex(2);
    emit widget->activated(2);
    emit widget->activated(2);
    EXPECT_EQ(log, (Events{"click", "change"}));
    EXPECT_EQ(box->ItemIndex(), 2);
}

// The margin starts at 10, so in a 100 x 20 control the line runs from x = 10 to 100 - 10 = 90 at
// half the height. With arrows an even width is passed over in the direction of the change: asking
// for 2 gives 3 when coming from 1, and 1 when coming from 3.
TEST_F(FrControls, LineRunsBetweenItsMarginsAndKeepsAnOddWidthWithArrows)
{
    auto* line = Make<TFrLine>(10, 10, 100, 20);
    EXPECT_EQ(line->StartPoint(), (ui::TPoint{10, 10}));
    EXPECT_EQ(line->EndPoint(), (ui::TPoint{90, 10}));
    line->SetLineColor(ui::clBlue);
    line->SetLineWidth(2);
    EXPECT_EQ(line->LineWidth(), 2) << "no arrows: any width";
    EXPECT_EQ(PixelAt(line, 50, 10), ui::clBlue);
    EXPECT_NE(PixelAt(line, 50, 14), ui::clBlue);
    line->SetLineWidth(1);
    line->SetShowArrows(saEnd);
    line->SetLineWidth(2);
    EXPECT_EQ(line->LineWidth(), 3);
    line->SetLineWidth(2);
    EXPECT_EQ(line->LineWidth(), 1);
    line->SetBounds(10, 10, 100, 12);
    EXPECT_EQ(line->Height(), 20) << "never below twice the margin";
    line->SetArrowLength(12);
    // Going by way of 12 makes 10 a real change whatever the length was before. The margin follows
    // the arrow length, which moves the start from (10, 10) to (5, 5).
    line->SetArrowLength(10);
    EXPECT_EQ(line->StartPoint(), (ui::TPoint{5, 5}));
}

TEST_F(FrControls, LabelDrawsItsBorderInItsColour)
{
    auto* label = Make<TFrLabel>(10, 10, 60, 20);
    // Automatic sizing is turned off so that the label keeps its 60 x 20 and the probe at x = 30
    // stays inside it.
    label->SetAutoSize(false);
    label->SetColor(ui::clWhite);
    label->SetBorderWidth(1);
    label->SetBorderColor(ui::clRed);
    EXPECT_EQ(PixelAt(label, 0, 5), ui::clRed);
    EXPECT_EQ(PixelAt(label, 30, 5), ui::clWhite);
}

} // namespace
