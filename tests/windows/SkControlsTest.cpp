// The skinned control classes: glass button and fader events on a change made by code and on the
// user's, and the fills of the styled group box and panel.
#include "controls/skinned/SkGlassButton.h"
#include "controls/skinned/SkGroupBox.h"
#include "controls/skinned/SkPanel.h"
#include "controls/skinned/SkTrackBar.h"
#include "platform/ui/ControlRoles.h"
#include "tests/controls/FrControlFixture.h"

namespace {

using Events = std::vector<std::string>;

class SkControls : public FrControlFixture {};

TEST_F(SkControls, GlassButtonDownSetByCodeFiresNothingAndAPushButtonStaysUp)
{
    auto* check = Make<TSkGlassButton>();
    auto* push = Make<TSkGlassButton>(10, 50);
    check->SetStyle(tasCheck);
    check->OnClick = Log("click");
    EXPECT_TRUE(ui::Is<ui::ISwitchButton>(check));
    check->SetDown(true);
    EXPECT_TRUE(check->Down());
    check->SetDown(false);
    EXPECT_TRUE(log.empty());
    push->SetDown(true);
    EXPECT_FALSE(push->Down());
}

TEST_F(SkControls, GlassCheckButtonTogglesBeforeTheClickOnlyOnAReleaseInside)
{
    auto* button = Make<TSkGlassButton>();
    button->SetStyle(tasCheck);
    button->OnClick = [&](ui::TObject*) { log.push_back(button->Down() ? "click down" : "click up"); };
    ClickAt(button, {5, 5});
    ClickAt(button, {5, 5});
    EXPECT_EQ(log, (Events{"click down", "click up"}));
    Press(button, {5, 5});
    Release(button, {5, 500});
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(button->Down());
    auto* push = Make<TSkGlassButton>(10, 50);
    push->OnClick = Log("push");
    ClickAt(push, {5, 5});
    EXPECT_FALSE(push->Down());
    EXPECT_EQ(log.back(), "push");
}

class SkFader : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        fader = Make<TSkTrackBar>(10, 10, 43, 174);
        fader->SetOrientation(trVertical);
        fader->SetBounds(10, 10, 43, 174);
        fader->SetMax(550);
        fader->SetPageSize(5);
        fader->OnChange = [this](ui::TObject* sender) {
            log.push_back(std::to_string(static_cast<TSkTrackBar*>(sender)->Position()));
        };
    }
    TSkTrackBar* fader = nullptr;
};

TEST_F(SkFader, PositionSetByCodeFiresOnChangeForEveryActualChange)
{
    EXPECT_TRUE(ui::Is<ui::IFader>(fader));
    fader->SetPosition(300);
    fader->SetPosition(300);   // unchanged: nothing
    fader->SetPosition(900);   // clamped
    fader->SetPosition(900);   // out of range at the limit: compared before the clamp, fires again
    fader->SetPosition(-4);
    EXPECT_EQ(log, (Events{"300", "550", "550", "0"}));
    fader->SetPosition(100);
    fader->SetMax(50);         // the position follows, with its event
    EXPECT_EQ(fader->Position(), 50);
    EXPECT_EQ(log.back(), "50");
}

TEST_F(SkFader, DragWheelAndClicksBesideTheThumbMoveItAsTheUser)
{
    fader->SetPosition(0);
    log.clear();
    const ui::TRect thumb = fader->ThumbRect();
    EXPECT_EQ(thumb.Bottom, 174) << "the minimum sits at the bottom";
    const QPoint grip(20, (thumb.Top + thumb.Bottom) / 2);
    Press(fader, grip);
    MoveTo(fader, {20, -40});  // dragged beyond the top
    Release(fader, {20, -40});
    EXPECT_EQ(fader->Position(), 550);
    EXPECT_EQ(log.back(), "550");
    Wheel(fader, -120);
    EXPECT_EQ(fader->Position(), 549);
    const ui::TRect top = fader->ThumbRect();
    ClickAt(fader, {20, top.Bottom + 20});  // below the thumb: one page down
    EXPECT_EQ(fader->Position(), 544);
    EXPECT_EQ(log, (Events{"550", "549", "544"})) << "one event per change, none for the unchanged drag end";
}

TEST_F(SkControls, StyledBoxAndPanelFillTheirColourInsideTheirBorder)
{
    auto* box = Make<TSkGroupBox>(10, 10, 80, 60);
    box->SetTransparent(false);
    box->SetColor(ui::RGB(168, 168, 168));
    box->SetBorderColor(ui::clBlack);
    EXPECT_EQ(PixelAt(box, 0, 30), ui::clBlack);
    EXPECT_EQ(PixelAt(box, 40, 30), ui::RGB(168, 168, 168));
    box->SetBorderStyle(SkGroupBox::bsNone);
    EXPECT_EQ(PixelAt(box, 0, 30), ui::RGB(168, 168, 168));
    auto* panel = Make<TSkPanel>(100, 10, 80, 60);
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
