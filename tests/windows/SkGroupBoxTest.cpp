// The styled group box: client area, fill and frame, and the caption's check box.
#include "controls/skinned/SkGroupBox.h"
#include "controls/skinned/SkResources.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Themes.h"
#include "tests/windows/FrControlFixture.h"

#include <memory>

namespace {

using namespace SkGroupBox;
using Events = std::vector<std::string>;

class GroupBoxTest : public FrControlFixture {
protected:
    void SetUp() override
    {
        FrControlFixture::SetUp();
        parent = new ui::TPanel(form.get());
        parent->SetParent(form.get());
        parent->SetBounds(0, 0, 400, 300);
        parent->SetBevelOuter(ui::bvNone);
        // Yellow is used for no fill or frame in these tests, so finding it means that the parent
        // shows through.
        parent->SetColor(ui::clYellow);
    }
    TSkGroupBox* Box(int w = 120, int h = 80)
    {
        auto* box = new TSkGroupBox(form.get());
        box->SetParent(parent);
        box->SetBounds(10, 10, w, h);
        return box;
    }
    // Grabs the parent anew on each call, so it shows the box as it is now, with the parent behind
    // it. The control must sit directly on that panel, as its position is added to the point.
    ui::TColor Pixel(ui::TControl* c, int x, int y)
    {
        const QColor color = parent->Widget()->grab().toImage().pixelColor(c->Left() + x, c->Top() + y);
        return ui::RGB(color.red(), color.green(), color.blue());
    }
    ui::TPanel* parent = nullptr;
};

// Goes through all 144 mixes of content, border style, Ctl3D and caption place, and compares the
// client area with a formula written out here.
TEST_F(GroupBoxTest, ClientAreaByCaptionPlaceBorderAndBlock)
{
    TSkGroupBox* box = Box(120, 80);
    ui::TImageList images;
    images.SetSize(10, 12);
    ui::TBitmap strip(10, 12);
    images.Add(strip);
    // TextHeight measures with the canvas font, so the canvas first needs the font of the box.
    box->Canvas().Font().Assign(box->Font());
    box->SetCaption("Caption");
    const int textH = box->Canvas().TextHeight("Caption");
    box->SetCaption("");
    enum Content { Nothing, Text, Image, Check };
    for (Content content : {Nothing, Text, Image, Check})
        for (TBorderStyle style : {bsNone, bsSingle, bsDouble})
            for (bool ctl3D : {false, true})
                for (TCaptionPosition pos : {cpTopLeft, cpTopRight, cpTopCenter, cpBottomLeft, cpBottomRight, cpBottomCenter}) {
                    box->SetCaption(content == Text ? "Caption" : "");
                    box->SetImages(content == Image ? &images : nullptr);
                    box->SetImageIndex(content == Image ? 0 : -1);
                    box->CheckBox().SetVisible(content == Check);
                    box->SetBorderStyle(style);
                    box->SetCtl3D(ctl3D);
                    box->SetCaptionPosition(pos);
                    // No frame still counts as 1. Single is 1 and double 2, and Ctl3D doubles
                    // these two, so the widest border is 4.
                    const int border = style == bsNone ? 1 : (style == bsSingle ? 1 : 2) * (ctl3D ? 2 : 1);
                    // The content's height plus 2; an empty caption therefore still has a block of
                    // 2.
                    const int block = (content == Text ? textH : content == Image ? 12 : content == Check ? 16 : 0) + 2;
                    // The caption's side takes the larger of the two: an empty caption with a
                    // double 3D border gets 4, not 2.
                    const int caption = std::max(border, block);
                    // Relies on the order of the enum, where the three top places come first and
                    // end with cpTopCenter.
                    const bool top = pos <= cpTopCenter;
                    ui::TRect r = box->ClientRect();
                    box->AdjustClientRect(r);
                    // With the check box, a plain single border and a top caption, border is 1 and
                    // caption 18, so the result is 2, 19, 118, 78. At the bottom the two change
                    // sides.
                    const ui::TRect expected =
                        ui::Rect(border + 1, (top ? caption : border) + 1, 120 - border - 1, 80 - (top ? border : caption) - 1);
                    EXPECT_EQ(r, expected) << content << " " << style << " " << ctl3D << " " << pos;
                }
    // The box belongs to the form and outlives the local image list, so it lets go of it here.
    box->SetImages(nullptr);
    box->CheckBox().SetVisible(false);
    box->SetCaption("");
    box->SetBorderStyle(bsSingle);
    box->SetCtl3D(false);
    box->SetCaptionPosition(cpTopLeft);
    ui::TRect empty = box->ClientRect();
    box->AdjustClientRect(empty);
    EXPECT_EQ(empty.Left, 2);
    // Fixed numbers as a check on the formula: the empty block of 2 beats the border of 1, and one
    // more pixel is added inside.
    EXPECT_EQ(empty.Top, 3);
}

TEST_F(GroupBoxTest, FillFrameAndCaptionBreak)
{
    TSkGroupBox* box = Box(120, 80);
    EXPECT_TRUE(box->Transparent());
    EXPECT_EQ(box->BorderColor(), ui::clSilver);
    EXPECT_EQ(box->Version(), "1.1.0.0");
    box->SetColor(ui::RGB(168, 168, 168));
    box->SetBorderStyle(bsNone);
    EXPECT_EQ(Pixel(box, 60, 40), ui::clYellow);  // the parent shows
    box->SetTransparent(false);
    EXPECT_EQ(Pixel(box, 60, 40), ui::RGB(168, 168, 168));
    EXPECT_EQ(Pixel(box, 0, 1), ui::RGB(168, 168, 168));  // no frame
    box->SetBorderStyle(bsSingle);
    box->SetBorderColor(ui::clBlack);
    // The top line is on row 1 and not 0, because the frame starts at half the caption block, and
    // an empty block is 2 high. Row 0 above it is plain fill.
    for (const auto& [x, y] : {std::pair{0, 40}, {60, 1}, {119, 40}, {60, 79}})
        EXPECT_EQ(Pixel(box, x, y), ui::clBlack) << x << "," << y;
    EXPECT_EQ(Pixel(box, 60, 0), ui::RGB(168, 168, 168));
    box->SetRoundEdges(true);
    // This pixel is where the left and top lines would meet; rounding leaves it out of the frame.
    EXPECT_EQ(Pixel(box, 0, 1), ui::RGB(168, 168, 168));  // the corner is the fill's
    box->SetRoundEdges(false);
    box->SetCaption("Caption");
    const int frameRow = box->CaptionHeight() / 2;
    EXPECT_EQ(Pixel(box, 60, frameRow), ui::clBlack);
    // Column 12 lies within the caption at the left, where the line is broken; columns 0 and 60 on
    // the same row still carry it.
    EXPECT_NE(Pixel(box, 12, frameRow), ui::clBlack);  // behind the caption block
    EXPECT_EQ(Pixel(box, 0, frameRow), ui::clBlack);
}

TEST_F(GroupBoxTest, CheckBoxCyclesAppliesAndDraws)
{
    TSkGroupBox* box = Box(160, 80);
    box->SetTransparent(false);
    box->SetColor(ui::clWhite);
    auto* child = new ui::TCheckBox(form.get());
    child->SetParent(box);
    child->SetBounds(20, 30, 80, 20);
    box->CheckBox().SetVisible(true);
    // Makes the box draw its own glyphs, whose exact colours are checked further down.
    box->CheckBox().SetThemed(false);
    box->CheckBox().SetAllowGrayed(true);
    box->OnCheckBoxClick = [&](ui::TObject*) { log.push_back(std::to_string(box->CheckBox().State())); };
    // Clicks and glyph probes are placed from this square, so they follow the layout and not fixed
    // positions.
    const ui::TRect square = box->CaptionLayout().Square;
    const QPoint in(square.Left + 5, square.Top + 5);
    std::vector<bool> enabled;
    for (int i = 0; i < 3; ++i) {
        ClickAt(box, in);
        // Taken after each click to show what that state did: checked leaves the child enabled,
        // unchecked disables it.
        enabled.push_back(child->Enabled());
    }
    EXPECT_EQ(log, (Events{"2", "1", "0"}));  // grayed, checked, unchecked
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false}));  // grayed applies nothing
    ClickAt(box, {80, 50});  // beside the square: nothing
    EXPECT_EQ(log.size(), 3u);

    box->CheckBox().SetAction(caCheckAll);
    box->CheckBox().SetChecked(true);
    EXPECT_TRUE(child->Checked());

    // The glyphs of each state and look, told apart by their marks.
    const auto glyphAt = [&](int x, int y) { return Pixel(box, square.Left + x, square.Top + y); };
    box->CheckBox().SetState(cbUnchecked);
    EXPECT_EQ(glyphAt(6, 6), ui::clWhite);
    EXPECT_EQ(glyphAt(0, 12), ui::clWhite);  // the key colour is transparent
    test::MoveFree(box, in.x(), in.y());  // hot
    EXPECT_TRUE(box->CheckBox().Hot());
    EXPECT_EQ(glyphAt(6, 6), ui::RGB(229, 241, 251));
    // The button is held while the picture is taken, as the pressed colour shows only then.
    Press(box, in);
    EXPECT_EQ(glyphAt(6, 6), ui::RGB(204, 228, 247));
    // Let go far outside, so it does not count as a click; the states that follow are set by code.
    Release(box, {500, 500});
    box->CheckBox().SetState(cbGrayed);
    EXPECT_EQ(glyphAt(6, 6), ui::RGB(96, 96, 96));
    box->CheckBox().SetState(cbChecked);
    EXPECT_EQ(glyphAt(5, 8), ui::RGB(32, 32, 32));  // the tick
}

TEST_F(GroupBoxTest, DisableActionAtLoadWaitsForAChange)
{
    ui::TLoadingScope loading;
    TSkGroupBox* box = Box();
    auto* child = new ui::TCheckBox(form.get());
    child->SetParent(box);
    box->CheckBox().SetVisible(true);
    loading.Finish();
    EXPECT_TRUE(child->Enabled());  // unchecked at load: nothing applied
    // The box is already unchecked, so it goes through checked first to make the return to
    // unchecked a real change.
    box->CheckBox().SetChecked(true);
    box->CheckBox().SetChecked(false);
    EXPECT_FALSE(child->Enabled());
}

// A theme service that records what it is asked to draw.
class RecordingThemes : public ui::ThemeService {
public:
    // Keeps a reference to the caller's list, so the records outlast the service, but the list has
    // to live as long as the service does.
    explicit RecordingThemes(std::vector<ui::TThemedElement>& drawn) : drawn_(drawn) {}
    // Sends the box down its themed path instead of its own glyphs.
    bool ThemesEnabled() const override { return true; }
    void DrawElement(ui::TCanvas&, const ui::TThemedElement& element, const ui::TRect&) override
    {
        drawn_.push_back(element);
    }

private:
    std::vector<ui::TThemedElement>& drawn_;
};

TEST_F(GroupBoxTest, ActiveThemeDrawsTheCheckBoxPart)
{
    std::vector<ui::TThemedElement> drawn;
    ui::InstallThemes(std::make_unique<RecordingThemes>(drawn));
    TSkGroupBox* box = Box();
    box->CheckBox().SetVisible(true);
    box->CheckBox().SetChecked(true);
    // Painting is what asks the service to draw, so each state is grabbed once: first enabled,
    // then disabled.
    box->Widget()->grab();
    box->SetEnabled(false);
    box->Widget()->grab();
    // Done before the checks: a failed ASSERT leaves the test at once, and an installed service
    // would then refer to a list that is gone.
    ui::InstallThemes(nullptr);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.front().Class, ui::tcButton);
    EXPECT_EQ(drawn.front().Part, ui::BP_CHECKBOX);
    // Counted from the end, so earlier extra paints do no harm; the last entry belongs to the
    // disabled grab and the one before it to the enabled one.
    EXPECT_EQ(drawn[drawn.size() - 2].State, ui::CBS_CHECKEDNORMAL);
    EXPECT_EQ(drawn.back().State, ui::CBS_CHECKEDDISABLED);
}

TEST_F(GroupBoxTest, ImagesGoneResetTheIndex)
{
    TSkGroupBox* box = Box();
    auto* images = new ui::TImageList(form.get());
    box->SetImages(images);
    box->SetImageIndex(2);
    // Clearing the list also resets the index, so the 2 does not carry over to a list set later.
    box->SetImages(nullptr);
    EXPECT_EQ(box->ImageIndex(), -1);
    box->SetImages(images);
    delete images;  // freed elsewhere: the box lets go
    EXPECT_EQ(box->Images(), nullptr);
}

} // namespace
