/*
 * Checks the status panes: the progress pane with its LED cells, percentages and parts, and the
 * plain pane with its automatic size, its loading step and its link to a frame controller. The
 * progress tests set properties on a counting pane and then compare single pixels of one picture,
 * or the number of paints. The controller test joins three controls to one controller, changes its
 * settings, and then removes first a control and later the controller, to show that both ends drop
 * the link.
 */
#include "controls/framed/FrBorder.h"
#include "controls/framed/FrProgressStatus.h"
#include "tests/controls/FrControlFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts each Paint before passing it on, so that a test can tell an immediate repaint from one
// that is still waiting or was not needed.
class CountingPane : public TFrProgressStatus {
public:
    using TFrProgressStatus::TFrProgressStatus;
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        TFrProgressStatus::Paint();
    }
};

// The expected screen colours. TColor keeps red in its lowest byte, so the 33023 set below is
// (255, 128, 0) and 5855577 is (89, 89, 89).
constexpr ui::TColor Ground = ui::RGB(89, 89, 89), Frame = ui::RGB(83, 83, 83), Orange = ui::RGB(255, 128, 0);

// The status window's pane: orange LED cells on dark grey in a cut-corner frame.
class FrPaneTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        pane = Make<CountingPane>(10, 10, 265, 20);
        pane->SetBarStyle(bsLED);
        pane->SetBarColor(33023);
        pane->SetBarColorStop(33023);
        pane->SetBackColor(5855577);
        pane->SetFillColor(5855577);
        pane->SetColor(5855577);
        pane->SetFlatColor(3355443);
        pane->SetParentFillColor(false);
        pane->SetTransparent(false);
        QApplication::processEvents();  // shown: repaints happen at once
    }
    // Reads from a picture already taken, so the many checks for one percentage share a single
    // grab.
    ui::TColor At(const QImage& shot, int x, int y)
    {
        const QColor q = shot.pixelColor(x, y);
        return ui::RGB(q.red(), q.green(), q.blue());
    }
    CountingPane* pane = nullptr;
};

TEST_F(FrPaneTest, GroundFrameAndLitCells)
{
    struct Case { uint16_t percent; int lit; };
    // 15 cells, rounded down: 7% is 1.05 cells and lights one, 50% is 7.5 and lights seven, and
    // 150 lights no more than 100 does.
    for (const Case& c : {Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{50, 7}, Case{100, 15}, Case{150, 15}}) {
        SCOPED_TRACE(c.percent);
        pane->SetPercent(c.percent);
        const QImage shot = pane->Widget()->grab().toImage();
        EXPECT_EQ(At(shot, 0, 0), Ground);
        for (ui::TPoint p : {ui::TPoint{2, 1}, {262, 1}, {2, 18}, {262, 18}, {1, 2}, {1, 17}, {263, 2}, {263, 17}})
            EXPECT_EQ(At(shot, p.X, p.Y), Frame) << p.X << "," << p.Y;
        // The frame lines stop one pixel short of where they would meet, which leaves the cut
        // corners in the ground colour.
        for (ui::TPoint p : {ui::TPoint{1, 1}, {263, 1}, {1, 18}, {263, 18}})
            EXPECT_EQ(At(shot, p.X, p.Y), Ground) << "corner " << p.X << "," << p.Y;
        // Cells are 17 wide from column 5 on: one lit cell ends at column 21 and the ground
        // returns at 22. With none lit, column 5 itself must be ground.
        const int end = 5 + 17 * c.lit;  // first column past the lit cells
        if (c.lit > 0) {
            EXPECT_EQ(At(shot, 5, 3), Orange);
            EXPECT_EQ(At(shot, end - 1, 16), Orange);
        }
        EXPECT_EQ(At(shot, 4, 10), Ground);
        EXPECT_EQ(At(shot, end, 10), Ground);
        EXPECT_EQ(At(shot, 10, 2), Ground);
        EXPECT_EQ(At(shot, 10, 17), Ground);
    }
}

TEST_F(FrPaneTest, ANewPercentIsOnScreenBeforeTheSetterReturns)
{
    const int before = pane->paints;
    pane->SetPercent(30);
    // No events are processed between the setter and this check, so the paint must have happened
    // inside the setter. The same percentage again paints nothing.
    EXPECT_EQ(pane->paints, before + 1);
    pane->SetPercent(30);
    EXPECT_EQ(pane->paints, before + 1);
}

TEST_F(FrPaneTest, PartsSetThePercentWithinTheirTotal)
{
    pane->SetTotalParts(4);
    // 3 of 4 gives 75. Below, 9 is cut to the total of 4 and -1 is raised to 0, and the percentage
    // follows the corrected count.
    pane->SetPartsComplete(3);
    EXPECT_EQ(pane->Percent(), 75);
    pane->SetPartsComplete(9);
    EXPECT_EQ(pane->PartsComplete(), 4);
    EXPECT_EQ(pane->Percent(), 100);
    pane->SetPartsComplete(-1);
    EXPECT_EQ(pane->PartsComplete(), 0);
    EXPECT_EQ(pane->Percent(), 0);
    pane->SetTotalParts(-5);
    EXPECT_EQ(pane->TotalParts(), 0);

    pane->SetShowPercent(true);
    // ShowPercent reads false under this style, although it has just been set to true.
    pane->SetBarStyle(bsGradient);
    EXPECT_FALSE(pane->ShowPercent());
}

TEST_F(FrControlFixture, StatusPaneSizesItselfToItsText)
{
    auto* pane = Make<TFrCustomStatusPane>(10, 10, 100, 20);
    pane->SetAutoSize(true);
    // Without a caption the pane falls to a fixed width of 40.
    EXPECT_EQ(pane->Width(), 40);
    pane->SetCaption("Ready to go");
    // The canvas needs the pane's font before it measures, or its text width would not match the
    // one the pane used. Borders and margins add 2 + 2 + 6 = 10 pixels.
    pane->Canvas().Font().Assign(pane->Font());
    EXPECT_EQ(pane->Width(), pane->Canvas().TextWidth("Ready to go") + 2 * 1 + 2 + 6);
}

TEST_F(FrControlFixture, LoadedPaneWithItsOwnColourIsOpaque)
{
    ui::TLoadingScope scope;
    auto* own = Make<TFrCustomStatusPane>(10, 10, 100, 20);
    own->SetParentColor(false);
    auto* following = Make<TFrCustomStatusPane>(10, 40, 100, 20);
    // Still transparent while loading; only Finish() makes the pane with its own colour opaque,
    // and the one that follows its parent stays as it was.
    EXPECT_TRUE(own->Transparent());
    scope.Finish();
    EXPECT_FALSE(own->Transparent());
    EXPECT_TRUE(following->Transparent());
}

TEST_F(FrControlFixture, BordersAndPanesTakeTheFrameControllersSettingsTheyAccept)
{
    // Lime differs from the controller's clWindow, so the checks can tell which of the two a
    // control took.
    form->SetColor(ui::clLime);
    auto controller = std::make_unique<TFrFrameController>();
    auto* border = Make<TFrBorder>(10, 10, 50, 50);
    auto* pane = Make<TFrCustomStatusPane>(10, 70, 100, 20);
    auto* deaf = Make<TFrCustomStatusPane>(10, 100, 100, 20);
    // This pane accepts the colour and nothing else, so later it keeps fsFlat while the other pane
    // becomes lowered.
    deaf->SetFrameControllerNotifications(FrameNotificationBit(fcpColor));
    border->SetFrameController(controller.get());
    pane->SetFrameController(controller.get());
    deaf->SetFrameController(controller.get());
    // Joining takes every accepted setting at once: the controller's colour, not the parent's.
    EXPECT_EQ(border->Color(), ui::clWindow);
    EXPECT_EQ(pane->Color(), ui::clWindow);
    EXPECT_FALSE(pane->ParentColor());
    EXPECT_EQ(deaf->Color(), ui::clWindow);

    controller->SetFrameStyle(fsLowered);
    EXPECT_EQ(pane->FrameStyle(), fsLowered);
    EXPECT_EQ(PixelAt(pane, 1, 1), ui::ColorToRGB(ui::clBtnShadow));  // the lowered bevel, inside the border band
    EXPECT_EQ(deaf->FrameStyle(), fsFlat);
    // ParentColor travels like any other setting: the border drops the controller's colour and
    // takes the form's lime.
    controller->SetParentColor(true);
    EXPECT_TRUE(border->ParentColor());
    EXPECT_EQ(border->Color(), ui::clLime);
    EXPECT_TRUE(pane->ParentColor());

    delete pane;  // leaves the controller
    // This must reach only the two controls that are left. It also ends the border's use of the
    // parent's colour.
    controller->SetColor(ui::clRed);
    EXPECT_EQ(border->Color(), ui::clRed);
    EXPECT_EQ(deaf->Color(), ui::clRed);
    // The controls outlive the controller here, so it has to clear their pointers as it goes.
    controller.reset();
    EXPECT_EQ(border->FrameController(), nullptr);
    EXPECT_EQ(deaf->FrameController(), nullptr);
}

} // namespace
