/*
 * Applies configuration codes with ApplyModelLayout and checks what the main window, the crossover
 * window and the menu show afterwards. ExpectShape does the comparing against a ConfigCase row,
 * going through ExpectGroupVisible for the channels that come and go. Other tests prepare the
 * model, the link state or open windows first, then apply a layout and look at enabled items,
 * hidden editors, the caption or the routing image. Applying a layout touches shapes and windows
 * but must leave the routes in the model as they were.
 */
#include "tests/support/ConfigCases.h"
#include "tests/windows/StartupFixture.h"

#include "windows/Layout.h"

#include <QColor>
#include <QImage>

namespace {

using Layout = StartupFixture;

// The preset part of the caption after the start-up refresh: preset number 1 (the second preset,
// still without a name) is the current one.
const std::string StartPresetText = "   Preset:2-";

// Whether every control of the channel's group, in every window, is visible as given.
void ExpectGroupVisible(int channel, bool visible)
{
    // An ASSERT in a void helper ends only the helper: the calling test goes on with its next
    // check after a missing window or control.
    for (const ChannelGroupPart& part : ChannelGroup(channel)) {
        ui::TForm* form = WindowNamed(part.window);
        ASSERT_NE(form, nullptr) << part.window;
        for (const std::string& name : part.controls) {
            auto* control = dynamic_cast<ui::TControl*>(form->FindComponent(name));
            ASSERT_NE(control, nullptr) << part.window << "." << name;
            EXPECT_EQ(control->Visible(), visible) << part.window << "." << name << " of channel " << channel;
        }
    }
}

// What the main window, the crossover window and the menu show for a configuration.
void ExpectShape(TForm1& main, const ConfigCase& c)
{
    for (int input = 3; input <= 4; ++input)
        ExpectGroupVisible(input, input <= c.inputs);
    // Outputs follow the four inputs in the channel count, so output 5 is channel 9. With 6
    // outputs, channels 9 and 10 must be visible and 11 and 12 hidden.
    for (int output = 5; output <= 8; ++output)
        ExpectGroupVisible(output + 4, output <= c.outputs);
    EXPECT_EQ(main.SkGroupBox1->Height(), c.inputsHeight);
    EXPECT_EQ(main.SkGroupBox3->Height(), c.outputsHeight);
    EXPECT_EQ(main.SkGroupBox2->Height(), c.outputsHeight);
    // Checks both directions: the chosen item carries the mark and the three others have lost
    // theirs.
    for (ui::TMenuItem* item : {main.In2Out4ItemBtn, main.In2Out6ItemBtn, main.In3Out6ItemBtn, main.In4Out8ItemBtn})
        EXPECT_EQ(item->HasBitmap(), item->Name() == c.markedItem) << item->Name();
    if (ui::TForm* crossover = WindowNamed("Form2")) {
        for (int k = 5; k <= 8; ++k) {
            // The check boxes are numbered one lower than the groups: output 5 owns CheckBox4 and
            // EQHLPFGroup5.
            for (const std::string& name : {"CheckBox" + std::to_string(k - 1), "EQHLPFGroup" + std::to_string(k)}) {
                auto* control = dynamic_cast<ui::TControl*>(crossover->FindComponent(name));
                ASSERT_NE(control, nullptr) << name;
                EXPECT_EQ(control->Visible(), k <= c.outputs) << name;
            }
        }
        // These four labels switch together on more than four outputs, so 6 outputs already show
        // all of them.
        for (int l = 1; l <= 4; ++l) {
            auto* label = dynamic_cast<ui::TControl*>(crossover->FindComponent("FrVLabel" + std::to_string(l)));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Visible(), c.outputs > 4);
        }
    }
}

// Pixels of the routing image that are not white.
int DrawnPixels(TForm1& main)
{
    const QImage& image = main.LineImage->Picture().Bitmap().Image();
    int drawn = 0;
    // Each comparison adds 0 or 1. An image without pixels also gives 0.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += QColor(image.pixel(x, y)) != QColor(Qt::white);
    return drawn;
}

TEST_F(Layout, EachConfigurationShowsItsChannelsSizesTheBoxesMarksItsItemAndNamesItInTheCaption)
{
    for (const ConfigCase& c : Configs) {
        SCOPED_TRACE(c.config);
        // Start from the opposite shape, so that every group has to change.
        ApplyModelLayout(c.config == 3 ? 0 : 3);
        ApplyModelLayout(c.config);
        ExpectShape(*main, c);
        EXPECT_EQ(main->Caption(), std::string("DSP ") + c.name + StartPresetText);
    }
}

TEST_F(Layout, TheConfigurationItemsChooseWhileNotLinkedAndNotWhileLinked)
{
    main->In2Out6ItemBtn->Click();
    EXPECT_EQ(Model().DevParams[0][SysIoConfig], 1);
    ExpectShape(*main, Configs[1]);

    // The link state is set by hand; the items take it over at the next layout, so the same
    // configuration is applied again.
    Link().LinkState = lsLinked;
    ApplyModelLayout(1);
    for (ui::TMenuItem* item : {main->In2Out4ItemBtn, main->In2Out6ItemBtn, main->In3Out6ItemBtn, main->In4Out8ItemBtn})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    main->In2Out4ItemBtnClick(main->In2Out4ItemBtn);  // a click of a disabled item from code
    EXPECT_EQ(Model().DevParams[0][SysIoConfig], 1);
    ExpectShape(*main, Configs[1]);

    Link().LinkState = lsPresent;
    ApplyModelLayout(1);
    for (ui::TMenuItem* item : {main->In2Out4ItemBtn, main->In2Out6ItemBtn, main->In3Out6ItemBtn, main->In4Out8ItemBtn})
        EXPECT_TRUE(item->Enabled()) << item->Name();
}

TEST_F(Layout, AnUnknownConfigurationKeepsTheShapeButHidesTheEditorsClearsTheSelectionAndRebuildsTheCaption)
{
    ApplyModelLayout(0);
    // A text the fixture does not start with, so that the caption below can only match if it was
    // rebuilt from PresetText.
    MainState().PresetText = "   Preset:Live";
    Routing().RoutingSelection = 768 + 12;
    for (const char* editor : {"Form6", "Form7", "Form2", "Form8", "Form11"})
        WindowNamed(editor)->Show();
    // 0x17 is none of the codes 0 to 3, so the shape of configuration 0, applied above, has to
    // remain.
    ApplyModelLayout(0x17);
    ExpectShape(*main, Configs[0]);
    EXPECT_EQ(main->Caption(), "DSP 2 In 4 Out   Preset:Live");
    EXPECT_EQ(Routing().RoutingSelection, 0);
    for (const char* editor : {"Form6", "Form7", "Form2", "Form8", "Form11"})
        EXPECT_FALSE(WindowNamed(editor)->Visible()) << editor;
}

TEST_F(Layout, EditorsAreHiddenEvenWhenTheConfigurationStaysAndTheStatusWindowIsLeftAlone)
{
    ApplyModelLayout(3);
    for (const char* editor : {"Form6", "Form7", "Form2", "Form8", "Form11", "Form4"})
        WindowNamed(editor)->Show();
    // The same code again: hiding the editors must not depend on a change of shape.
    ApplyModelLayout(3);
    for (const char* editor : {"Form6", "Form7", "Form2", "Form8", "Form11"})
        EXPECT_FALSE(WindowNamed(editor)->Visible()) << editor;
    EXPECT_TRUE(status->Visible());
}

TEST_F(Layout, ARouteOfAHiddenChannelStaysSetButIsNotDrawn)
{
    // Clears the routes of all outputs (rows 5 to 12, slots 2 to 5 for inputs A to D), leaving the
    // one set next as the only line that could be drawn.
    for (int o = 0; o < 8; ++o)
        for (int i = 0; i < 4; ++i)
            Model().DevParams[5 + o][2 + i] = 0;
    Model().DevParams[12][5] = 1;  // input D to output 8
    ApplyModelLayout(0);
    EXPECT_EQ(DrawnPixels(*main), 0);
    EXPECT_EQ(Model().DevParams[12][5], 1);
    // The route is not set again: it appears because its input and output are visible now.
    ApplyModelLayout(3);
    EXPECT_GT(DrawnPixels(*main), 100);
}

TEST_F(Layout, TheCaptionNamesTheConfigurationInTheLanguageShown)
{
    ApplyModelLayout(2);
    EXPECT_EQ(main->Caption(), "DSP 3 In 6 Out" + StartPresetText);
    // ApplyModelLayout was handed the code, but SetLanguage gets only the language, so the model
    // is given the same configuration before the switch.
    Model().DevParams[0][SysIoConfig] = 2;
    main->SetLanguage(1);
    EXPECT_EQ(main->Caption(), "DSP 3进6出" + StartPresetText);
}

} // namespace
