/*
 * Checks labels by changing their properties on a shown form and reading the result from getters
 * or from the pixels of a screen grab. Label() supplies a label of fixed size and font, and
 * Count() counts one exact colour, so the tests pick colours that occur nowhere else in the area.
 * The blinking test depends on state shared by all labels: it switches to a virtual clock,
 * rebuilds the form so that the shared list starts out absent, and returns to the Qt timers at the
 * end.
 */
#include "controls/framed/FrLabel.h"
#include "platform/ui/Timer.h"
#include "tests/controls/FrControlFixture.h"

#include <gtest/gtest.h>

namespace {

class FrLabelTest : public FrControlFixture {
protected:
    // Automatic sizing is turned off before the bounds are set again, so the requested size holds
    // even if the label has already fitted itself. The font changes come last and can then no
    // longer resize it.
    TFrLabel* Label(int width = 80, int height = 30)
    {
        auto* label = Make<TFrLabel>(10, 10, width, height);
        label->SetAutoSize(false);
        label->SetBounds(10, 10, width, height);
        label->Font().SetName("Arial");
        label->Font().SetHeight(-20);
        return label;
    }
    // Pixels of exactly this colour in the control's rectangle, as the form shows it.
    int Count(ui::TControl* c, ui::TColor colour, ui::TRect r = {})
    {
        const QImage shot = form->Widget()->grab().toImage();
        if (r.IsEmpty())
            r = ui::Rect(0, 0, c->Width(), c->Height());
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor q = shot.pixelColor(c->Left() + x, c->Top() + y);
                n += ui::RGB(q.red(), q.green(), q.blue()) == colour;
            }
        return n;
    }
};

TEST_F(FrLabelTest, AngleIsKeptInOneTurnAndTurnsAPlainLabelFlat)
{
    auto* label = Label();
    struct Case { int set, stored; };
    // Negative angles need care: -400 % 360 is -40 in C++, and one more turn makes it 320.
    for (const Case& c : {Case{-90, 270}, Case{400, 40}, Case{360, 0}, Case{-400, 320}, Case{45, 45}}) {
        label->SetAngle(c.set);
        EXPECT_EQ(label->Angle(), c.stored) << c.set;
    }
    EXPECT_EQ(label->Rotation(), roFlat);
    label->SetRotation(roCurve);
    label->SetAngle(30);
    label->SetRotation(roFlat);
    EXPECT_EQ(label->Angle(), 0);  // a rotation resets the angle

    auto* plain = Label();
    // Here the angle itself brings about the flat rotation. The reset that SetRotation performs
    // must not wipe out the new angle, so 45 has to survive.
    plain->SetAngle(45);
    EXPECT_EQ(plain->Rotation(), roFlat);
    EXPECT_EQ(plain->Angle(), 45);
}

TEST_F(FrLabelTest, AutomaticSizeFitsTheMeasuredCaptionAndItsBorder)
{
    auto* label = Label();
    label->SetBorderWidth(2);
    label->SetBorderOuter(fsFlatBold);
    label->SetAutoSize(true);
    label->SetCaption("Some caption");
    ui::TCanvas measure;
    measure.Font().Assign(label->Font());
    ui::TRect r = ui::Rect(0, 0, 1, 1);
    measure.DrawText("Some caption", r, ui::DT_CALCRECT);
    const ui::TPoint text{r.Width(), r.Height()};
    EXPECT_EQ(label->Width(), text.X + 8);  // band 2 and bold frame 2 on each side
    EXPECT_EQ(label->Height(), text.Y + 8);
    EXPECT_EQ(label->Left(), 10);
    EXPECT_EQ(label->GetInteriorRect(label->ClientRect(), true).Width(), text.X);

    // Right alignment changes which edge is fixed. If the width shrinks from 100 to 50, Left moves
    // from 10 to 60 and the right edge stays at 110.
    label->SetAlignment(ui::taRightJustify);
    const int right = label->Left() + label->Width();
    label->SetCaption("Some");
    EXPECT_EQ(label->Left() + label->Width(), right);  // the right edge stays
}

TEST_F(FrLabelTest, OpaqueOrTransparentWithItsBorderBand)
{
    form->SetColor(ui::clAqua);
    auto* label = Label();
    label->SetParentColor(false);
    label->SetColor(ui::clWhite);
    label->SetBorderWidth(1);
    label->SetBorderColor(ui::clRed);
    // The band is one pixel wide: two full rows of 80 and two sides of 28, as the corners belong
    // to the rows, which makes 216. Transparency later removes only the ground inside, not this
    // band.
    EXPECT_EQ(Count(label, ui::clRed), 2 * 80 + 2 * 28);
    EXPECT_EQ(Count(label, ui::clWhite, ui::Rect(1, 1, 79, 29)), 78 * 28);
    label->SetTransparent(true);
    EXPECT_EQ(Count(label, ui::clAqua, ui::Rect(1, 1, 79, 29)), 78 * 28);
    EXPECT_EQ(Count(label, ui::clRed), 2 * 80 + 2 * 28);
}

TEST_F(FrLabelTest, CentredLayoutCentresTheRowsAndDisabledTextIsDrawnOnceInGrey)
{
    auto* label = Label(120, 70);
    label->SetParentColor(false);
    label->SetColor(ui::clWhite);
    label->SetCaption("MMMM");
    label->Font().SetColor(ui::clBlack);
    label->SetLayout(ui::tlCenter);
    // A text row 24 high is centred at (70 - 24) / 2 = 23 and ends at 47, so the top and bottom 20
    // rows must be pure ground. Text left at the top would break the first check.
    EXPECT_EQ(Count(label, ui::clWhite, ui::Rect(0, 0, 120, 20)), 120 * 20);
    EXPECT_EQ(Count(label, ui::clWhite, ui::Rect(0, 50, 120, 70)), 120 * 20);
    EXPECT_GT(Count(label, ui::clBlack, ui::Rect(0, 20, 120, 50)), 0);

    label->SetTextStyle(tsRaised);
    label->SetShadowColor(ui::clRed);
    label->SetHighlightColor(ui::clBlue);
    EXPECT_GT(Count(label, ui::clRed), 0);
    EXPECT_GT(Count(label, ui::clBlue), 0);
    label->SetEnabled(false);
    EXPECT_EQ(Count(label, ui::clRed), 0);
    EXPECT_EQ(Count(label, ui::clBlue), 0);
    EXPECT_EQ(Count(label, ui::clBlack), 0);
    EXPECT_GT(Count(label, ui::RGB(128, 128, 128)), 0);
}

TEST_F(FrLabelTest, CondensedCaptionEndsInsideTheLabel)
{
    auto* label = Label(60, 30);
    label->SetParentColor(false);
    label->SetColor(ui::clWhite);
    label->Font().SetColor(ui::clBlack);
    label->SetCaption("Short");
    label->SetAutoSize(true);
    const int width = label->Width();
    // Condensing has to end automatic sizing, or the label would grow with the long caption and
    // nothing would need shortening.
    label->SetCondenseCaption(ccAtEnd);
    EXPECT_FALSE(label->AutoSize());
    label->SetCaption("A caption far too long for its label");
    EXPECT_EQ(label->Width(), width);
    const QImage condensed = label->Widget()->grab().toImage();
    label->SetCondenseCaption(ccNone);
    EXPECT_NE(label->Widget()->grab().toImage(), condensed);  // the ellipsis replaced the cut text
}

TEST_F(FrLabelTest, FlyByColourOnlyForTheMousesStay)
{
    auto* label = Label();
    label->Font().SetColor(ui::clBlack);
    label->SetFlyByColor(ui::clRed);
    const auto enter = [&] { test::MoveFree(label, 2, 2); };
    const auto leave = [&] { test::MoveOut(label); };
    label->SetFlyByEnabled(true);
    enter();
    EXPECT_EQ(label->Font().Color(), ui::clRed);
    leave();
    EXPECT_EQ(label->Font().Color(), ui::clBlack);

    label->SetFlyByEnabled(false);
    // The mouse enters while the feature is off, so no colour is saved. Leaving must then keep the
    // green set in between and not bring back an older colour.
    enter();
    label->SetFlyByEnabled(true);  // switched on inside: nothing was saved
    label->Font().SetColor(ui::clGreen);
    leave();
    EXPECT_EQ(label->Font().Color(), ui::clGreen);

    label->SetFlyByEnabled(false);  // off outside: nothing to restore
    EXPECT_EQ(label->Font().Color(), ui::clGreen);
    label->SetFlyByEnabled(true);
    enter();
    label->SetFlyByEnabled(false);  // off inside: the colour of the stay's start comes back
    EXPECT_EQ(label->Font().Color(), ui::clGreen);
}

TEST_F(FrLabelTest, BlinkingInStepThroughTheSharedList)
{
    ui::VirtualClock& clock = ui::UseVirtualClock();
    form.reset();
    ASSERT_EQ(BlinkingControlsList(), nullptr);
    form = std::make_unique<ui::TForm>();
    form->SetClientSize(200, 100);
    form->Show();
    auto* label = Label();
    ASSERT_NE(BlinkingControlsList(), nullptr);  // the first label creates the list
    auto* other = Make<TFrLabel>(100, 10, 50, 20);
    // The interval belongs to the shared list, so setting it on one label changes what the other
    // reports.
    label->SetBlinkIntervalOff(300);
    EXPECT_EQ(other->BlinkIntervalOff(), 300);
    label->SetParentColor(false);
    label->SetColor(ui::clWhite);
    label->Font().SetColor(ui::clBlack);
    label->SetBlinkColor(ui::clRed);
    label->SetCaption("MMMM");
    label->SetBlinking(true);
    // The first phase ends after 500, an interval the test leaves at its default. The off phase
    // then lasts the 300 set above, so the blink colour is back at 800.
    clock.Advance(500);  // off
    EXPECT_EQ(Count(label, ui::clRed), 0);
    EXPECT_GT(Count(label, ui::clBlack), 0);
    clock.Advance(300);  // on
    EXPECT_GT(Count(label, ui::clRed), 0);
    EXPECT_EQ(Count(label, ui::clBlack), 0);
    label->SetBlinking(false);
    EXPECT_EQ(Count(label, ui::clRed), 0);

    form.reset();
    EXPECT_EQ(BlinkingControlsList(), nullptr);  // the last one frees it
    ui::UseQtTimers();
}

TEST_F(FrLabelTest, FrameControllerReachesOnlyLabelsThatAcceptTheChange)
{
    // The controller is a local and is destroyed before the fixture's form, while refusing is
    // still linked to it. Its destructor therefore has to release the labels that remain.
    TFrFrameController fc;
    auto* taking = Label();
    auto* refusing = Label();
    refusing->SetFrameControllerNotifications(AllFrameNotifications & ~FrameNotificationBit(fcpColor));
    taking->SetFrameController(&fc);
    refusing->SetFrameController(&fc);
    refusing->SetColor(ui::clYellow);
    fc.SetColor(ui::clRed);
    EXPECT_EQ(taking->Color(), ui::clRed);
    EXPECT_EQ(refusing->Color(), ui::clYellow);
    // The next colour change would reach a freed label if the destructor did not remove it from
    // the controller.
    delete taking;  // leaves the controller
    fc.SetColor(ui::clBlue);
    EXPECT_EQ(refusing->Color(), ui::clYellow);
}

} // namespace
