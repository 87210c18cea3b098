// The editor windows as the other units find them: every control by name with its class and value
// kind, the channel groups of the layouts, the window set-up, a layout that fits the window, the
// start state, and the hand-over of the charts and the limiter graph to the graph drawing.
#include "tests/windows/EditorFixture.h"

#include "windows/Layout.h"

#include "controls/framed/FrGroupBox.h"
#include "controls/framed/FrRadioButton.h"
#include "controls/skinned/SkGroupBox.h"
#include "graphs/ChartFrame.h"
#include "model/ValueKinds.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StaticText.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <map>

namespace {

using namespace editor_test;

// Joins prefix, number and suffix into one control name: N("Chn", 5, "DelayEdit") gives
// "Chn5DelayEdit". Without a suffix the number ends the name, as in "EP7".
std::string N(const std::string& prefix, int n, const std::string& suffix = "")
{
    return prefix + std::to_string(n) + suffix;
}

// The list for Form8. Where an entry gives a third argument, the window's control must carry
// exactly that Hint: a number for the value controls, an English text for buttons such as "EQ
// pass".
std::vector<ExpectedControl> EqualiserControls()
{
    std::vector<ExpectedControl> c;
    // Eight entries for each n: three edits, a mode box, a mode button and three spin buttons. The
    // Hint is the same for every n, so ChnGainEdit1 and ChnGainEdit9 both carry "3".
    for (int n = 1; n <= 9; ++n) {
        c.push_back(Expect<TFrEdit>(N("ChnGainEdit", n), "TFrEdit", "3"));
        c.push_back(Expect<TFrEdit>(N("ChnFreEdit", n), "TFrEdit", "2"));
        c.push_back(Expect<TFrEdit>(N("ChnQEdit", n), "TFrEdit", "4"));
        c.push_back(Expect<TFrComboBox>(N("ChnModeBox", n), "TFrComboBox", "1"));
        c.push_back(Expect<TSkGlassButton>(N("ChnModeBtn", n), "TSkGlassButton", "PASS"));
        // No Hint is given for the spin buttons, so the optional stays empty and the test compares
        // name and class only.
        for (const char* spin : {"ChnGUpDownBtn", "ChnFUpDownBtn", "ChnQUpDownBtn"})
            c.push_back(Expect<TFrSpinButtons>(N(spin, n), "TFrSpinButtons"));
    }
    c.push_back(Expect<TFrBmpButton>("ChnEQAllPassBtn", "TFrBmpButton", "EQ pass"));
    c.push_back(Expect<TFrBmpButton>("FrBmpButton1", "TFrBmpButton", "EQ Reset"));
    for (const char* label : {"INALabel", "INBLabel", "INCLabel", "INDLabel", "Out1Label", "Out2Label", "Out3Label",
                              "Out4Label", "Out5Label", "Out6Label", "Out7Label", "Out8Label", "EQFormLabel",
                              "EQPassLabel"})
        c.push_back(Expect<TFrLabel>(label, "TFrLabel"));
    c.push_back(Expect<TSkPanel>("EQSkPanel", "TSkPanel"));
    c.push_back(Expect<TSkPanel>("SkPanel2", "TSkPanel"));
    c.push_back(Expect<ui::TImage>("Image1", "TImage"));
    // Fifteen EP images, then HPF and LPF, make the seventeen markers that the hand-over test
    // below expects in this same order.
    for (int m = 1; m <= 15; ++m)
        c.push_back(Expect<ui::TImage>(N("EP", m), "TImage"));
    c.push_back(Expect<ui::TImage>("HPF", "TImage"));
    c.push_back(Expect<ui::TImage>("LPF", "TImage"));
    return c;
}

// The list for Form2. Its names don't follow one numbering: output 1 breaks the pattern in two
// places, so the loop builds those names case by case.
std::vector<ExpectedControl> CrossoverControls()
{
    std::vector<ExpectedControl> c;
    for (int n = 1; n <= 8; ++n) {
        // Output 1 has no number in its filter controls: n = 1 gives "ChnHPTypeBox", n = 2 gives
        // "Chn2HPTypeBox".
        const std::string chn = n == 1 ? "Chn" : N("Chn", n);
        for (const char* filter : {"HP", "LP"}) {
            c.push_back(Expect<TFrComboBox>(chn + filter + "TypeBox", "TFrComboBox", "7"));
            c.push_back(Expect<TFrEdit>(chn + filter + "FreEdit", "TFrEdit", "6"));
            c.push_back(Expect<TFrSpinButtons>(chn + filter + "UpDownBtn", "TFrSpinButtons"));
        }
        c.push_back(Expect<TFrGroupBox>(N("EQHLPFGroup", n), "TFrGroupBox", N("Output ", n)));
        // The check boxes run one behind the outputs. Output 1 has Chn1LimitSW, output 2 has
        // CheckBox1 and output 8 has CheckBox7, while the Hint keeps the output's own number. A
        // wrong offset would show up as a Hint mismatch.
        c.push_back(Expect<ui::TCheckBox>(n == 1 ? "Chn1LimitSW" : N("CheckBox", n - 1), "TCheckBox", N("Output ", n)));
    }
    for (const char* label : {"FrLabel38", "FrLabel36", "FrLabel42", "FrLabel40", "FrVLabel1", "FrVLabel2",
                              "FrVLabel3", "FrVLabel4", "EQVisibleLabel"})
        c.push_back(Expect<TFrLabel>(label, "TFrLabel"));
    c.push_back(Expect<ui::TImage>("Image1", "TImage"));
    for (int m = 1; m <= 15; ++m)
        c.push_back(Expect<ui::TImage>(N("EP", m), "TImage"));
    // One marker fewer than the equaliser: there is an HPF image but no LPF entry, which makes
    // sixteen.
    c.push_back(Expect<ui::TImage>("HPF", "TImage"));
    return c;
}

// The list for Form6: four "Mus" rows and eight "Chn" rows, each with one edit of Hint "18" and
// two more edits ending in _m and _ft.
std::vector<ExpectedControl> DelayControls()
{
    std::vector<ExpectedControl> c;
    for (int n = 1; n <= 4; ++n) {
        c.push_back(Expect<TFrEdit>(N("Mus", n, "DelayEdit"), "TFrEdit", "18"));
        // An empty string is not the same as leaving the argument out: it demands that the
        // control's Hint is empty, while an omitted one skips the check.
        c.push_back(Expect<TFrEdit>(N("InDelayEdit_m", n), "TFrEdit", ""));
        c.push_back(Expect<TFrEdit>(N("InDelayEdit_ft", n), "TFrEdit", ""));
    }
    for (int n = 1; n <= 8; ++n) {
        c.push_back(Expect<TFrEdit>(N("Chn", n, "DelayEdit"), "TFrEdit", "18"));
        c.push_back(Expect<TFrEdit>(N("DelayEdit_m", n), "TFrEdit", ""));
        c.push_back(Expect<TFrEdit>(N("DelayEdit_ft", n), "TFrEdit", ""));
    }
    for (int s = 15; s <= 26; ++s)
        c.push_back(Expect<ui::TStaticText>(N("StaticText", s), "TStaticText"));
    c.push_back(Expect<TFrEdit>("TempEdit", "TFrEdit", ""));
    c.push_back(Expect<TFrEdit>("ExampleColorEdit", "TFrEdit"));
    c.push_back(Expect<ui::TRadioButton>("RadioButton1", "TRadioButton", "Celsius"));
    c.push_back(Expect<ui::TRadioButton>("RadioButton2", "TRadioButton", "Fahrenheit"));
    c.push_back(Expect<TFrBmpButton>("Add1Btn", "TFrBmpButton"));
    c.push_back(Expect<TFrBmpButton>("Reduce1Btn", "TFrBmpButton"));
    return c;
}

// The list for Form7. The Hint numbers differ per column, not per output, so all eight attack
// edits carry "17" and all eight ratio edits "22".
std::vector<ExpectedControl> LimiterControls()
{
    std::vector<ExpectedControl> c;
    for (int n = 1; n <= 8; ++n) {
        c.push_back(Expect<TFrRadioButton>(N("FrRadioButton", n), "TFrRadioButton", N("Out ", n)));
        c.push_back(Expect<TFrEdit>(N("Chn", n, "LimitGainEdit"), "TFrEdit", "15"));
        c.push_back(Expect<TFrEdit>(N("Chn", n, "LimitAttackEdit"), "TFrEdit", "17"));
        c.push_back(Expect<TFrEdit>(N("Chn", n, "LimitReleaseEdit"), "TFrEdit", "16"));
        c.push_back(Expect<TFrEdit>(N("Chn", n, "LimitRatioEdit"), "TFrEdit", "22"));
        c.push_back(Expect<ui::TCheckBox>(N("Chn", n, "LimitSW"), "TCheckBox"));
    }
    c.push_back(Expect<TFrBmpButton>("Add1Btn", "TFrBmpButton"));
    c.push_back(Expect<TFrBmpButton>("Reduce1Btn", "TFrBmpButton"));
    c.push_back(Expect<TFrEdit>("ExampleColorEdit", "TFrEdit"));
    c.push_back(Expect<ui::TImage>("RMSImage", "TImage"));
    c.push_back(Expect<ui::TImage>("PImage1", "TImage"));
    c.push_back(Expect<ui::TImage>("PImage2", "TImage"));
    // The title's Hint must already name output 8, in line with FrRadioButton8 being the button
    // checked when the window opens.
    c.push_back(Expect<ui::TStaticText>("TitleCaptionText", "TStaticText", "Out 8"));
    return c;
}

// The list for Form11: a track bar, an edit and a phase button for each of four "Mus" and eight
// "Chn" rows. The edits of both groups share Hint "13".
std::vector<ExpectedControl> GainControls()
{
    std::vector<ExpectedControl> c;
    for (int n = 1; n <= 4; ++n) {
        c.push_back(Expect<TSkTrackBar>(N("Mus", n, "InGainBar"), "TSkTrackBar"));
        c.push_back(Expect<TFrEdit>(N("Mus", n, "InGainEdit"), "TFrEdit", "13"));
        c.push_back(Expect<TSkGlassButton>(N("Mus", n, "PhaseBtn"), "TSkGlassButton", "Phase"));
    }
    for (int n = 1; n <= 8; ++n) {
        c.push_back(Expect<TSkTrackBar>(N("Chn", n, "GainBar"), "TSkTrackBar"));
        c.push_back(Expect<TFrEdit>(N("Chn", n, "GainEdit"), "TFrEdit", "13"));
        c.push_back(Expect<TSkGlassButton>(N("Chn", n, "PhaseBtn"), "TSkGlassButton", "Phase"));
    }
    // The label numbers have a gap between 34 and 38, so they are listed one by one instead of
    // counted.
    for (int l : {33, 34, 38, 39, 40, 41})
        c.push_back(Expect<TFrLabel>(N("FrLabel", l), "TFrLabel"));
    return c;
}

// The list for Form12. The four names in the first loop end in "Label" or "Label" and a digit, yet
// the controls must be TFrEdit; changing them to labels to suit their names would break the class
// check.
std::vector<ExpectedControl> SecurityControls()
{
    std::vector<ExpectedControl> c;
    for (const char* entry : {"PasswordLabel", "SysPanelLabel1", "NewSysPassLabel1", "NewSysPassLabel2"})
        c.push_back(Expect<TFrEdit>(entry, "TFrEdit"));
    c.push_back(Expect<TFrBmpButton>("LoginBtn", "TFrBmpButton", "Login"));
    c.push_back(Expect<TFrBmpButton>("ModifyBtn", "TFrBmpButton", "Modify"));
    c.push_back(Expect<TFrBmpButton>("FrButton4", "TFrBmpButton", "Yes"));
    c.push_back(Expect<TFrComboBox>("SysLockBox", "TFrComboBox", ""));
    c.push_back(Expect<TFrGroupBox>("SysKeyGrop", "TFrGroupBox"));
    c.push_back(Expect<TSkGroupBox>("SkGroupBox1", "TSkGroupBox", "System Password Modify"));
    c.push_back(Expect<ui::TCheckBox>("SysShowBox", "TCheckBox", "show"));
    // The class tested is TCustomLabel. The text "label" is used only in the failure message and
    // has no part in the check.
    c.push_back(Expect<ui::TCustomLabel>("RestoreLabel", "label", "Restore the factory parameter?"));
    return c;
}

// The list for Form14. The two radio buttons and the two push buttons are told apart by Hint as
// well as by name, so swapping their texts fails the test.
std::vector<ExpectedControl> PresetControls()
{
    return {Expect<TFrRadioButton>("FrRadioButton6", "TFrRadioButton", "Recall Preset from Device"),
            Expect<TFrRadioButton>("FrRadioButton5", "TFrRadioButton", "Save Preset to Device"),
            Expect<ui::TComboBox>("PresetModeBox", "TComboBox"),
            Expect<TFrEdit>("PresetModeEdit", "TFrEdit"),
            Expect<ui::TComboBox>("CurModeCombobox", "TComboBox"),
            Expect<TFrBmpButton>("ProceedBtn", "TFrBmpButton", "Proceed"),
            Expect<TFrBmpButton>("FrBmpButton2", "TFrBmpButton", "Cancel"),
            Expect<ui::TComboBox>("FileLoadTypeBox", "TComboBox")};
}

// Maps a form name to its list. The keys must be names MakeWindow knows, because the test passes
// them straight to it.
const std::map<std::string, std::vector<ExpectedControl>>& ExpectedControls()
{
    // Built on the first call and kept for the rest of the process. The map orders its keys as
    // text, so a loop over it visits Form11, Form12 and Form14 before Form2.
    static const std::map<std::string, std::vector<ExpectedControl>> all{
        {"Form2", CrossoverControls()}, {"Form6", DelayControls()},     {"Form7", LimiterControls()},
        {"Form8", EqualiserControls()}, {"Form11", GainControls()},     {"Form12", SecurityControls()},
        {"Form14", PresetControls()}};
    return all;
}

using EditorWindows = EditorFixture;

// Looks controls up as plain TControl first and tests the class afterwards, so a control of the
// wrong class is reported as such and not as one that could not be found.
TEST_F(EditorWindows, EachWindowOwnsItsControlsByNameWithTheirClassesAndValueKinds)
{
    for (const auto& [window, controls] : ExpectedControls()) {
        auto form = MakeWindow(window);
        // A fatal check, because the lines after it use the pointer. It ends the whole test, so
        // the windows later in the map are not looked at.
        ASSERT_NE(form, nullptr) << window;
        EXPECT_EQ(form->Name(), window);
        for (const ExpectedControl& e : controls) {
            auto* control = Find(*form, e.name);
            ASSERT_NE(control, nullptr) << window << "." << e.name;
            EXPECT_TRUE(e.isClass(control)) << window << "." << e.name << " is not a " << e.className;
            // Only an entry with a Hint of its own is compared; an empty string counts as one.
            if (e.hint) {
                EXPECT_EQ(control->Hint(), *e.hint) << window << "." << e.name;
            }
        }
        // Gives the next window fresh state within the same test. The current window is still
        // alive during both calls and is deleted at the end of the loop body, so the graph state
        // is reset before the controls it points at go away.
        TearDown();
        SetUp();
    }
}

// Ties the name tables of the layouts to the real windows: a control renamed in a window but not
// in ChannelGroup fails here by name.
TEST_F(EditorWindows, EveryControlOfTheLayoutsChannelGroupsExists)
{
    // Names are gathered per window first, so that each window is built once however many channels
    // refer to it.
    std::map<std::string, std::vector<std::string>> names;
    for (int channel : {3, 4, 9, 10, 11, 12})
        for (const ChannelGroupPart& part : ChannelGroup(channel))
            if (part.window != "Form1")
                names[part.window].insert(names[part.window].end(), part.controls.begin(), part.controls.end());
    // Adds the Form2 controls of outputs 5 to 8. For k = 4 these are CheckBox4, EQHLPFGroup5 and
    // FrVLabel1, for k = 7 CheckBox7, EQHLPFGroup8 and FrVLabel4. The check box lags the output by
    // one, as in CrossoverControls.
    for (int k = 4; k <= 7; ++k)
        names["Form2"].insert(names["Form2"].end(), {N("CheckBox", k), N("EQHLPFGroup", k + 1), N("FrVLabel", k - 3)});
    // The groups must touch exactly five of the seven editors. Without this, a group that lost all
    // its parts for one window would pass, since the loop below checks only the names it is given.
    ASSERT_EQ(names.size(), 5u);
    for (const auto& [window, controls] : names) {
        auto form = MakeWindow(window);
        ASSERT_NE(form, nullptr) << window;
        for (const std::string& name : controls)
            EXPECT_NE(Find(*form, name), nullptr) << window << "." << name;
        TearDown();
        SetUp();
    }
}

// Checks the window set-up straight after construction, before Show, so a constructor that showed
// its window would fail too.
TEST_F(EditorWindows, WindowsHaveTheirCaptionsBordersAndPlaces)
{
    // One row per editor. Form7 is the only one with the tool window border, and Form2 and Form8
    // are the two centred on the screen instead of on the main form.
    const struct {
        const char* window;
        const char* caption;
        ui::TFormBorderStyle border;
        ui::TPosition position;
    } cases[] = {{"Form6", "Input/Output Delay", ui::bsDialog, ui::poMainFormCenter},
                 {"Form7", "Output Limiter", ui::bsToolWindow, ui::poMainFormCenter},
                 {"Form2", "Output Channel HLP Filter", ui::bsDialog, ui::poScreenCenter},
                 {"Form8", "Input/Output Channel Filter", ui::bsDialog, ui::poScreenCenter},
                 {"Form11", "Input/Output Gain", ui::bsDialog, ui::poMainFormCenter},
                 {"Form12", "System Setting", ui::bsDialog, ui::poMainFormCenter},
                 {"Form14", "Mode.Setting", ui::bsDialog, ui::poMainFormCenter}};
    for (const auto& c : cases) {
        auto form = MakeWindow(c.window);
        EXPECT_EQ(form->Caption(), c.caption);
        EXPECT_EQ(form->BorderStyle(), c.border) << c.window;
        EXPECT_EQ(form->Position(), c.position) << c.window;
        EXPECT_FALSE(form->Visible()) << c.window;
        TearDown();
        SetUp();
    }
}

// Where a control lies in window coordinates.
ui::TRect InWindow(const ui::TControl& c, const ui::TForm& form)
{
    // Starts from the position within the parent and adds the offset of each parent up to, but not
    // including, the form. A control at (0, 0) in a panel at (38, 15) that sits directly on the
    // form ends up at (38, 15). A control directly on the form keeps its own position.
    int left = c.Left(), top = c.Top();
    for (const ui::TWinControl* p = c.Parent(); p && p != &form; p = p->Parent())
        left += p->Left(), top += p->Top();
    return ui::Bounds(left, top, c.Width(), c.Height());
}

// The comparisons are strict, so rectangles that only touch do not overlap: with one ending at
// Right = 10 and the next starting at Left = 10, the test 10 < 10 fails.
bool Overlap(const ui::TRect& a, const ui::TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Every shown control lies inside its parent and no two shown siblings overlap, except the
// markers and handles that sit on their chart or graph image.
TEST_F(EditorWindows, ControlsFitTheirParentsAndDoNotOverlap)
{
    for (const std::string& window : EditorNames()) {
        auto form = MakeWindow(window);
        std::vector<ui::TControl*> shown;
        // The form also owns components that are not controls, such as timers; the cast drops
        // those. Hidden controls and those without a parent take up no room and are dropped as
        // well.
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<ui::TControl*>(form->Components(i)); c && c->Visible() && c->Parent())
                shown.push_back(c);
        for (ui::TControl* c : shown) {
            const ui::TWinControl* p = c->Parent();
            // Children of the form are measured against its client area, which leaves out the
            // border and title bar. Children of other controls are measured against the parent's
            // full size.
            const int w = p == form.get() ? form->ClientWidth() : p->Width();
            const int h = p == form.get() ? form->ClientHeight() : p->Height();
            // The limits are inclusive, so a control may fill its parent completely, as the 690 by
            // 228 chart image does in its panel.
            EXPECT_TRUE(c->Left() >= 0 && c->Top() >= 0 && c->Left() + c->Width() <= w && c->Top() + c->Height() <= h)
                << window << "." << c->Name() << " lies outside " << p->Name();
        }
        // Starting j at i + 1 compares each pair once and never a control with itself.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                ui::TControl *a = shown[i], *b = shown[j];
                // Controls with different parents are not compared, which lets a panel and its own
                // children share the same area. The exemption for images needs both to be TImage;
                // an image under a label or an edit still counts as an overlap.
                if (a->Parent() != b->Parent() || (ui::Is<ui::TImage>(a) && ui::Is<ui::TImage>(b)))
                    continue;
                EXPECT_FALSE(Overlap(InWindow(*a, *form), InWindow(*b, *form)))
                    << window << ": " << a->Name() << " overlaps " << b->Name();
            }
        TearDown();
        SetUp();
    }
}

// Building the window is enough for the hand-over: the test calls nothing else before it reads the
// chart state. Markers and chart must agree on order, because the graph side finds a marker by its
// index.
TEST_F(EditorWindows, TheEqualiserHandsItsChartAndSeventeenMarkersToTheGraphs)
{
    TForm8 form;
    const ChartContext& chart = ChartFrame().EqChart;
    EXPECT_EQ(chart.Image.Control, form.Image1);
    EXPECT_EQ(chart.Image.Bitmap, &form.Image1->Picture().Bitmap());
    EXPECT_EQ(chart.LabelParent, form.EQSkPanel);
    EXPECT_EQ(chart.Reference, form.SkPanel2);
    // Index 0 to 14 are EP1 to EP15, 15 is HPF and 16 is LPF. The loop checks that Tag repeats
    // this index, so reordering the markers means changing their tags as well.
    const ui::TImage* markers[EqMarkerCount] = {form.EP1,  form.EP2,  form.EP3,  form.EP4,  form.EP5,  form.EP6,
                                                form.EP7,  form.EP8,  form.EP9,  form.EP10, form.EP11, form.EP12,
                                                form.EP13, form.EP14, form.EP15, form.HPF,  form.LPF};
    for (int m = 0; m < EqMarkerCount; ++m) {
        EXPECT_EQ(chart.Markers[size_t(m)], markers[m]) << m;
        EXPECT_EQ(markers[m]->Tag(), m);
        EXPECT_EQ(markers[m]->Parent(), form.SkPanel2);
        // EP1 to EP9 show at the start; the other eight markers exist but stay hidden.
        EXPECT_EQ(markers[m]->Visible(), m < 9) << m;
    }
    EXPECT_EQ(form.EP1->Width(), 14);
    EXPECT_EQ(form.EP2->Width(), 15);
    // The chart's geometry, on which the axis labels and the marker drags rely.
    EXPECT_EQ(form.EQSkPanel->BoundsRect().Width(), 737);
    EXPECT_EQ(form.EQSkPanel->Height(), 259);
    // The chart panel ends at 15 + 228 = 243, which is exactly the Top expected of the frequency
    // labels below. Moving or resizing it means moving the axis labels too.
    EXPECT_EQ(form.SkPanel2->BoundsRect(), ui::Bounds(38, 15, 690, 228));
    // The image fills SkPanel2 from its origin, so a marker, being a child of that panel, has the
    // same coordinates as the picture under it.
    EXPECT_EQ(form.Image1->BoundsRect(), ui::Bounds(0, 0, 690, 228));
    // The empty chart: black, grid, axis labels on the label panel.
    ui::TCanvas& image = form.Image1->Picture().Bitmap().Canvas();
    // The first pixel lies on the left edge, where an accent line of the grid runs. The second,
    // halfway across the 690 columns, lies on bare background. Together they show that the grid is
    // drawn without covering the chart.
    EXPECT_EQ(image.Pixel(0, 100), GridAccentColour);
    EXPECT_EQ(image.Pixel(345, 30), ui::clBlack);
    int levelLabels = 0, frequencyLabels = 0;
    // The axis labels are found by the start of their names: rfind with position 0 matches only at
    // the beginning. Other children of the panel match neither prefix and are passed over.
    for (int i = 0; i < form.EQSkPanel->ControlCount(); ++i) {
        const ui::TControl* label = form.EQSkPanel->Controls(i);
        if (label->Name().rfind("EQLabelY", 0) == 0) {
            ++levelLabels;
            EXPECT_EQ(label->Left(), 4) << label->Name();
        } else if (label->Name().rfind("EQLabelX", 0) == 0) {
            ++frequencyLabels;
            EXPECT_EQ(label->Top(), 243) << label->Name();
        }
    }
    // The counts also keep the loop honest: with no labels on the panel, its position checks would
    // never run.
    EXPECT_EQ(levelLabels, 11);
    EXPECT_EQ(frequencyLabels, 10);
}

// The crossover uses the same ChartContext type as the equaliser but its own instance, XoChart,
// and also hands over the check boxes that choose which outputs are visible.
TEST_F(EditorWindows, TheCrossoverHandsItsChartMarkersAndVisibilityBoxesToTheGraphs)
{
    TForm2 form;
    const ChartContext& chart = ChartFrame().XoChart;
    EXPECT_EQ(chart.Image.Control, form.Image1);
    EXPECT_EQ(chart.LabelParent, form.EQSkPanel);
    EXPECT_EQ(chart.Reference, form.SkPanel2);
    const ui::TImage* markers[XoMarkerCount] = {form.EP1,  form.EP2,  form.EP3,  form.EP4, form.EP5,  form.EP6,
                                                form.EP7,  form.EP8,  form.EP9,  form.EP10, form.EP11, form.EP12,
                                                form.EP13, form.EP14, form.EP15, form.HPF};
    for (int m = 0; m < XoMarkerCount; ++m) {
        EXPECT_EQ(chart.Markers[size_t(m)], markers[m]) << m;
        EXPECT_EQ(markers[m]->Tag(), m);
        // Output 1 is the one checked at start: only its two markers show.
        EXPECT_EQ(markers[m]->Visible(), m < 2) << m;
    }
    // The marker array has a seventeenth slot, which the equaliser fills with LPF. The crossover
    // has no such marker, so the slot must stay null.
    EXPECT_EQ(chart.Markers[16], nullptr);
    // In output order: index 0 is Chn1LimitSW and index 7 is CheckBox7. Each Tag must equal this
    // zero-based index, not the number in the control's name, so CheckBox3 has Tag 3 but stands
    // for output 4.
    const ui::TCheckBox* boxes[8] = {form.Chn1LimitSW, form.CheckBox1, form.CheckBox2, form.CheckBox3,
                                     form.CheckBox4,   form.CheckBox5, form.CheckBox6, form.CheckBox7};
    for (int o = 0; o < 8; ++o) {
        EXPECT_EQ(CurveArrays().XoVisibilityBoxes[size_t(o)], boxes[o]);
        EXPECT_EQ(boxes[o]->Tag(), o);
        EXPECT_EQ(boxes[o]->Checked(), o == 0);
    }
    EXPECT_EQ(form.Image1->Picture().Bitmap().Canvas().Pixel(0, 100), GridAccentColour);
    // The crossover's type boxes hold the nine filter types, "OFF" chosen.
    EXPECT_EQ(form.Chn5LPTypeBox->Items().Count(), 9);
    // Index 8 is the last of the nine items, so this pins the end of the list as well as its
    // length.
    EXPECT_EQ(form.Chn5LPTypeBox->Items()[8], "48dB Link Riley");
    EXPECT_EQ(form.Chn5LPTypeBox->ItemIndex(), 0);
}

// Follows the limiter from its opening state on output 8 to a redraw for output 3, which has to
// move the handle, the checked button and the title together.
TEST_F(EditorWindows, TheLimiterHandsItsGraphControlsToTheGraphAndOpensOnOutputEight)
{
    TForm7 form;
    LimiterGraphState& graph = LimiterGraph();
    EXPECT_EQ(graph.PImage1, form.PImage1);
    EXPECT_EQ(graph.PImage2, form.PImage2);
    EXPECT_EQ(graph.TitleCaptionText, form.TitleCaptionText);
    // The buttons are stored from index 0, so index 2 is the button of output 3.
    EXPECT_EQ(graph.OutputButtons[2], form.FrRadioButton3);
    EXPECT_EQ(form.RMSImage->BoundsRect(), ui::Bounds(2, 2, 253, 253));
    // Handle and graph image share a parent, so a handle's position is its point on the graph plus
    // the image's offset of 2, less half its width of 12. That is where the - 6 and + 2 further
    // down come from.
    EXPECT_EQ(form.PImage1->Parent(), form.RMSImage->Parent());
    EXPECT_EQ(form.PImage1->Width(), 12);
    EXPECT_EQ(form.PImage2->Tag(), 1);
    EXPECT_TRUE(form.FrRadioButton8->Checked());
    for (int n = 1; n <= 8; ++n) {
        auto* radio = dynamic_cast<TFrRadioButton*>(form.FindComponent(N("FrRadioButton", n)));
        ASSERT_NE(radio, nullptr);
        // The tag is the output's channel number: output 1 has 5, output 3 has 7 and output 8 has
        // 12. The 7 used below for the model row and the curve is the same number.
        EXPECT_EQ(radio->Tag(), 4 + n);
        // Over the window's picture, 15 high whatever the caption, which wraps.
        EXPECT_TRUE(radio->Transparent());
        EXPECT_EQ(radio->Height(), 15);
        EXPECT_EQ(radio->Width(), 76);
        EXPECT_TRUE(radio->WordWrap());
        EXPECT_FALSE(radio->AutoSize());
    }

    // Output 3 with threshold 0 (-25 dBu): the knee handle at (63 - 6 + 2, 190 - 6 + 2), output 3's
    // button checked and its texts in the title.
    Model().DevParams[7][OutLimiterThreshold] = 0;
    // The channel is passed multiplied by 256, so output 3 goes in as 7 * 256 = 1792. The
    // threshold has to be in the model before this call, as the handle is placed from it.
    ShowLimiterCurve(GraphImage(form.RMSImage), 7 * 256);
    EXPECT_EQ(form.PImage1->Left(), 59);
    EXPECT_EQ(form.PImage1->Top(), 186);
    EXPECT_TRUE(form.FrRadioButton3->Checked());
    EXPECT_FALSE(form.FrRadioButton8->Checked());
    // The title keeps the Chinese text in Caption and the English one in Hint, so both have to
    // change with the output.
    EXPECT_EQ(form.TitleCaptionText->Caption(), "输出 3");
    EXPECT_EQ(form.TitleCaptionText->Hint(), "Out 3");
}

TEST_F(EditorWindows, EveryFramedEditHasTheFrameOfTheComboBoxesWhiteOrTheFaceWhenDisabled)
{
    for (const std::string& window : EditorNames()) {
        auto form = MakeWindow(window);
        // Counts the edits so that a window in which the cast finds none fails after the loop
        // instead of passing unchecked.
        int edits = 0;
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* edit = dynamic_cast<TFrEdit*>(form->Components(i));
            if (!edit)
                continue;
            ++edits;
            // Adds the window and edit name to every failure in this pass, so the checks below
            // need no message of their own.
            SCOPED_TRACE(window + "." + edit->Name());
            EXPECT_TRUE(edit->FrameVisible());
            EXPECT_EQ(edit->FrameStyle(), fsFlat);
            EXPECT_EQ(edit->FrameColor(), ui::clGray);
            EXPECT_EQ(edit->Color(), edit->Enabled() ? ui::clWhite : ui::clBtnFace);
        }
        EXPECT_GT(edits, 0) << window;
        TearDown();
        SetUp();
    }
    // As drawn: the grey line, then the white (or face-coloured) ring inside it.
    TForm6 delay;
    delay.Show();
    // One enabled and one disabled edit, to see both fill colours on the rendered widget and not
    // just in its properties.
    for (auto [edit, inside] : {std::pair{delay.Mus1DelayEdit, ui::RGB(255, 255, 255)},
                                std::pair{delay.DelayEdit_ft8, ui::ColorToRGB(ui::clBtnFace)}}) {
        const QImage shot = edit->Widget()->grab().toImage();
        // Reads one pixel at half the edit's height, away from the top and bottom frame lines. The
        // edit is copied into the lambda by name because a structured binding cannot be captured
        // by reference before C++20.
        const auto at = [&, edit = edit](int x) {
            const QColor c = shot.pixelColor(x, edit->Height() / 2);
            return ui::RGB(c.red(), c.green(), c.blue());
        };
        // Column 0 is the one-pixel frame, whose grey is clGray's 128, 128, 128; column 1 is the
        // first pixel of the fill.
        EXPECT_EQ(at(0), ui::RGB(128, 128, 128)) << edit->Name();
        EXPECT_EQ(at(1), inside) << edit->Name();
    }
}

// The windows stay alive side by side until the test ends. No reset is needed between them, since
// each block reads only members of its own window. Form2 is not among them; its start state is
// covered by the crossover test above.
TEST_F(EditorWindows, WindowsStartInTheStateTheirFormDataGives)
{
    TForm6 delay;
    // The active edit and the held button point at real controls from the start, so neither is
    // null before the user has clicked anything.
    EXPECT_EQ(delay.ActiveDelayEdit, delay.Mus1DelayEdit);
    EXPECT_EQ(delay.HeldStepButton, delay.Add1Btn);
    EXPECT_EQ(delay.StepReleased, 0);
    // The two step buttons differ by Tag, which gives the direction of the step.
    EXPECT_EQ(delay.Add1Btn->Tag(), StepUp);
    EXPECT_EQ(delay.Reduce1Btn->Tag(), StepDown);
    EXPECT_TRUE(delay.RadioButton1->Checked());
    EXPECT_EQ(delay.TempEdit->Text(), "0.0C");
    EXPECT_EQ(delay.Label7->Hint(), "Temperature\n：");
    EXPECT_FALSE(delay.DelayEdit_ft8->Enabled());
    EXPECT_EQ(delay.Chn8DelayEdit->Alignment(), ui::taCenter);
    EXPECT_FALSE(delay.ExampleColorEdit->Visible());
    EXPECT_FALSE(delay.Timer1->Enabled());

    TForm7 limiter;
    // Unlike the delay window, which starts on its first value edit, the limiter starts on
    // ExampleColorEdit, which is none of the outputs' edits.
    EXPECT_EQ(limiter.ActiveLimiterEdit, limiter.ExampleColorEdit);
    EXPECT_EQ(limiter.HeldStepButton, limiter.Add1Btn);
    EXPECT_EQ(limiter.Chn1LimitReleaseEdit->Text(), "2X");
    EXPECT_FALSE(limiter.Timer1->Enabled());

    TForm8 eq;
    EXPECT_FALSE(eq.EQPassLabel->Visible());
    EXPECT_EQ(eq.ChnQEdit9->Text(), "128.00");
    EXPECT_EQ(eq.ChnModeBox9->Items().Count(), 3);
    EXPECT_EQ(eq.ChnModeBtn1->Style(), tasCheck);
    // The same channel numbering as the limiter's radio buttons: output 8 is 4 + 8 = 12.
    EXPECT_EQ(eq.Out8Label->Tag(), 12);
    // The interval is in milliseconds. The timer has to start disabled, so that nothing is applied
    // until an edit starts it.
    EXPECT_EQ(eq.Timer1->Interval(), 20);
    EXPECT_FALSE(eq.Timer1->Enabled());

    TForm11 gain;
    EXPECT_EQ(gain.Chn8GainBar->Max(), 550);
    EXPECT_EQ(gain.Chn8GainBar->Min(), 0);
    EXPECT_EQ(gain.Chn8GainBar->Orientation(), trVertical);
    EXPECT_EQ(gain.Mus1PhaseBtn->Style(), tasCheck);

    TForm12 security;
    EXPECT_EQ(security.SysLockBox->Tag(), 34);
    EXPECT_EQ(security.SysLockBox->Items().Count(), 2);
    // All four password entries must take at most six characters and show them as asterisks; an
    // entry added to the window belongs in this list too.
    for (TFrEdit* entry : {security.PasswordLabel, security.SysPanelLabel1, security.NewSysPassLabel1,
                           security.NewSysPassLabel2}) {
        EXPECT_EQ(entry->MaxLength(), 6);
        EXPECT_EQ(entry->PasswordChar(), '*');
    }
    // Locked: only the login works; the factory restore waits for its hot key.
    EXPECT_TRUE(security.PasswordLabel->Enabled());
    EXPECT_FALSE(security.SysLockBox->Enabled());
    EXPECT_FALSE(security.NewSysPassLabel2->Enabled());
    EXPECT_FALSE(security.ModifyBtn->Enabled());
    EXPECT_FALSE(security.RestoreLabel->Visible());
    EXPECT_FALSE(security.FrButton4->Visible());

    TForm14 presets;
    EXPECT_TRUE(presets.FrRadioButton6->Checked());
    EXPECT_FALSE(presets.FrRadioButton5->Checked());
    // Ten presets, counted from index 0, so index 9 holds "10.".
    EXPECT_EQ(presets.PresetModeBox->Items().Count(), 10);
    EXPECT_EQ(presets.PresetModeBox->Items()[9], "10.");
    EXPECT_EQ(presets.PresetModeEdit->MaxLength(), 16);
    EXPECT_EQ(presets.PresetModeEdit->Text(), "Preset name");
    // One item more than the ten in PresetModeBox, so an index in one box cannot be taken as an
    // index in the other without checking the offset.
    EXPECT_EQ(presets.CurModeCombobox->Items().Count(), 11);
    EXPECT_FALSE(presets.CurModeCombobox->Enabled());
    EXPECT_FALSE(presets.FileLoadTypeBox->Visible());
}

// Opens each window, sets its timer running and closes it. Every window must be hidden afterwards,
// and Form2 and Form8 must have stopped their timer too.
TEST_F(EditorWindows, ClosingHidesAndStopsTheChartWindowsApplyTimer)
{
    for (const std::string& window : EditorNames()) {
        auto form = MakeWindow(window);
        // Null for a window that has no component of this name, which is why each later use is
        // guarded.
        auto* timer = dynamic_cast<ui::TTimer*>(form->FindComponent("Timer1"));
        form->Show();
        // Confirms that the window really was open; otherwise the check after Close would hold for
        // a window that had never been shown.
        ASSERT_TRUE(form->Visible()) << window;
        // The timers start disabled, so one has to be switched on first for the check after Close
        // to prove anything.
        if (timer)
            timer->SetEnabled(true);
        form->Close();
        EXPECT_FALSE(form->Visible()) << window;
        // Form6 and Form7 own a Timer1 as well, but the test makes no demand on its state after
        // closing.
        if (timer && (window == "Form8" || window == "Form2")) {
            EXPECT_FALSE(timer->Enabled()) << window;
        }
        TearDown();
        SetUp();
    }
}

} // namespace
