// The skinned control classes: glass button events on a change made by code and on the user's,
// and the fills of the styled group box and panel (the track bar has tests of its own).
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkGroupBox.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/ControlRoles.h"
#include "tests/controls/FrControlFixture.h"

namespace {

using Events = std::vector<std::string>;

// Adds nothing to the shared fixture; its own name only keeps these tests in a suite of their own.
class SkControls : public FrControlFixture {};

TEST_F(SkControls, GlassButtonDownSetByCodeFiresNothingAndAPushButtonStaysUp)
{
    auto* check = Make<TSkGlassButton>();
    auto* push = Make<TSkGlassButton>(10, 50);
    check->SetStyle(tasCheck);
    check->OnClick = Log("click");
    EXPECT_TRUE(ui::Is<ui::ISwitchButton>(check));
    // The handler was attached first, so the empty log after SetDown(true) and SetDown(false)
    // shows that neither direction fires OnClick.
    check->SetDown(true);
    EXPECT_TRUE(check->Down());
    check->SetDown(false);
    EXPECT_TRUE(log.empty());
    // Still in its default style and in no group, so the request to stay down is refused.
    push->SetDown(true);
    EXPECT_FALSE(push->Down());
}

TEST_F(SkControls, GlassCheckButtonTogglesBeforeTheClickOnlyOnAReleaseInside)
{
    auto* button = Make<TSkGlassButton>();
    button->SetStyle(tasCheck);
    // Logs Down() as it stands when the click arrives; "click down" on the first click therefore
    // proves that the toggle comes before the event.
    button->OnClick = [&](ui::TObject*) { log.push_back(button->Down() ? "click down" : "click up"); };
    ClickAt(button, {5, 5});
    ClickAt(button, {5, 5});
    EXPECT_EQ(log, (Events{"click down", "click up"}));
    Press(button, {5, 5});
    // Row 500 is far below the button, so this release is no click: the log keeps its two entries
    // and the button stays up as the second click left it.
    Release(button, {5, 500});
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(button->Down());
    auto* push = Make<TSkGlassButton>(10, 50);
    push->OnClick = Log("push");
    ClickAt(push, {5, 5});
    EXPECT_FALSE(push->Down());
    EXPECT_EQ(log.back(), "push");
}

TEST_F(SkControls, StyledBoxAndPanelFillTheirColourInsideTheirBorder)
{
    auto* box = Make<TSkGroupBox>(10, 10, 80, 60);
    box->SetTransparent(false);
    box->SetColor(ui::RGB(168, 168, 168));
    box->SetBorderColor(ui::clBlack);
    EXPECT_EQ(PixelAt(box, 0, 30), ui::clBlack);
    EXPECT_EQ(PixelAt(box, 40, 30), ui::RGB(168, 168, 168));
    // Column 0 at mid-height was the left frame line; without a frame the fill must reach the
    // edge.
    box->SetBorderStyle(SkGroupBox::bsNone);
    EXPECT_EQ(PixelAt(box, 0, 30), ui::RGB(168, 168, 168));
    auto* panel = Make<TSkPanel>(100, 10, 80, 60);
    // The bevel goes first, so that the edge pixel depends on the border alone.
    panel->SetBevelOuter(ui::bvNone);
    panel->SetColor(ui::clBlack);
    panel->SetBorderColor(ui::clGray);
    EXPECT_EQ(PixelAt(panel, 0, 30), ui::clBlack);  // no border without a border width
    EXPECT_EQ(PixelAt(panel, 40, 30), ui::clBlack);
    panel->SetBorderWidth(1);
    EXPECT_EQ(PixelAt(panel, 0, 30), ui::clGray);
    EXPECT_EQ(PixelAt(panel, 40, 30), ui::clBlack);
}

} // namespace
