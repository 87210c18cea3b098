// The styled panel's companions: which setter tells what, the Assign lists and the settings'
// update counter.
#include <gtest/gtest.h>

#include <functional>

#include "controls/skinned/AutoSize.h"
#include "controls/skinned/PanelCaption.h"
#include "controls/skinned/PanelPosition.h"
#include "controls/skinned/PanelStatusBar.h"
#include "controls/skinned/SkPanelSettings.h"
#include "platform/ui/Exceptions.h"
#include "tests/support/ChartTestApp.h"

namespace {

using namespace SkPanel;

// Hooks the caption's four events, runs the change and returns the events' names in the order they
// fired, parted by spaces: a shade event followed by a change event gives "shade change", and an
// empty string means that nothing was told. The handlers go in just before the change, so whatever
// a test set up earlier is not in the log.
std::string Events(TPanelCaption& caption, const std::function<void(TPanelCaption&)>& change)
{
    std::string log;
    auto add = [&log](const char* e) {
        // The word is captured by value and the log by reference, so the four handlers append to
        // one string and the order between different events is kept.
        return [&log, e](ui::TObject*) { log += log.empty() ? e : std::string(" ") + e; };
    };
    caption.OnChange = add("change");
    caption.OnShadeChange = add("shade");
    caption.OnStateChange = add("state");
    caption.OnPositionChange = add("position");
    change(caption);
    return log;
}

// The setters do not share one rule for an unchanged value: Height, Color, Indent and CloseButton
// stay silent, while Visible, ColorTo, Shape and Flat tell anyway. The rows pin this setter by
// setter, so adding or dropping an equality check in one of them shows up here.
TEST(PanelCaption, EachSetterTellsWhatItChanged)
{
    EnsureChartTestApp();
    ui::TBitmap picture(4, 4);
    const struct {
        const char* name;
        std::function<void(TPanelCaption&)> change;
        const char* events;
    } rows[] = {
        {"Visible set to its value", [](TPanelCaption& c) { c.SetVisible(false); }, "change state"},
        {"Text", [](TPanelCaption& c) { c.SetText("x"); }, "change"},
        {"Height unchanged", [](TPanelCaption& c) { c.SetHeight(20); }, ""},
        {"Height", [](TPanelCaption& c) { c.SetHeight(24); }, "change"},
        {"Color unchanged", [](TPanelCaption& c) { c.SetColor(ui::clHighlight); }, ""},
        {"Color", [](TPanelCaption& c) { c.SetColor(ui::clRed); }, "shade change"},
        {"ColorTo unchanged", [](TPanelCaption& c) { c.SetColorTo(ui::clNone); }, "change"},
        {"GradientDirection unchanged", [](TPanelCaption& c) { c.SetGradientDirection(gdHorizontal); }, "change"},
        {"Font", [](TPanelCaption& c) { c.Font().SetColor(ui::clRed); }, "change"},
        {"Background", [&](TPanelCaption& c) { c.SetBackground(picture); }, "shade change"},
        {"Shape unchanged", [](TPanelCaption& c) { c.SetShape(csRectangle); }, "shade change"},
        {"Flat unchanged", [](TPanelCaption& c) { c.SetFlat(false); }, "shade change"},
        {"ShadeType unchanged", [](TPanelCaption& c) { c.SetShadeType(stNormal); }, "shade change"},
        {"ShadeLight", [](TPanelCaption& c) { c.SetShadeLight(150); }, "shade change"},
        {"ShadeGrain unchanged", [](TPanelCaption& c) { c.SetShadeGrain(32); }, "shade change"},
        {"Indent unchanged", [](TPanelCaption& c) { c.SetIndent(0); }, ""},
        {"Indent", [](TPanelCaption& c) { c.SetIndent(3); }, "change"},
        {"TopIndent", [](TPanelCaption& c) { c.SetTopIndent(3); }, "change"},
        {"CloseButton unchanged", [](TPanelCaption& c) { c.SetCloseButton(false); }, ""},
        {"CloseButton", [](TPanelCaption& c) { c.SetCloseButton(true); }, "change"},
        {"MinMaxButton", [](TPanelCaption& c) { c.SetMinMaxButton(true); }, "change"},
        {"CloseButtonColor unchanged", [](TPanelCaption& c) { c.SetCloseButtonColor(ui::clWhite); }, ""},
        {"CloseButtonColor", [](TPanelCaption& c) { c.SetCloseButtonColor(ui::clRed); }, "change"},
        {"MinMaxButtonColor", [](TPanelCaption& c) { c.SetMinMaxButtonColor(ui::clRed); }, "change"},
        {"CloseColor", [](TPanelCaption& c) { c.SetCloseColor(ui::clRed); }, "change"},
        {"CloseButtonHoverColor", [](TPanelCaption& c) { c.SetCloseButtonHoverColor(ui::clRed); }, ""},
        {"MinMaxButtonHoverColor", [](TPanelCaption& c) { c.SetMinMaxButtonHoverColor(ui::clRed); }, ""},
        {"MinGlyph", [&](TPanelCaption& c) { c.SetMinGlyph(picture); }, ""},
        {"MaxGlyph", [&](TPanelCaption& c) { c.SetMaxGlyph(picture); }, ""},
        {"CloseMinGlyph", [&](TPanelCaption& c) { c.SetCloseMinGlyph(picture); }, "change"},
        {"CloseMaxGlyph", [&](TPanelCaption& c) { c.SetCloseMaxGlyph(picture); }, "change"},
        {"ButtonPosition", [](TPanelCaption& c) { c.SetButtonPosition(cbpLeft); }, ""},
        {"Position unchanged", [](TPanelCaption& c) { c.SetPosition(cpTop); }, ""},
        {"Position", [](TPanelCaption& c) { c.SetPosition(cpLeft); }, "position"},
        {"MinMaxCaption", [](TPanelCaption& c) { c.SetMinMaxCaption(true); }, ""},
    };
    for (const auto& row : rows) {
        // A new caption for each row: the "unchanged" rows set the value a caption is constructed
        // with, such as height 20, and would mean something else after another row's change.
        TPanelCaption caption;
        // Compares the whole log, so the order counts as well as the set of events: "change shade"
        // would fail where "shade change" is expected.
        EXPECT_EQ(Events(caption, row.change), row.events) << row.name;
    }
    TPanelCaption caption;
    // 150 reads back as 200, so a light value that is too low is raised.
    caption.SetShadeLight(150);
    EXPECT_EQ(caption.ShadeLight(), 200);
    // 230 is kept as given, which shows that 200 is a lower bound and not a fixed result.
    caption.SetShadeLight(230);
    EXPECT_EQ(caption.ShadeLight(), 230);
}

// Fills a source caption, assigns it to a new one and checks both halves of the contract: the look
// arrives, while text, visibility, position, top indent and the MinMaxCaption flag remain the
// target's own.
TEST(PanelCaption, AssignCopiesTheLookOnlyAndRefusesOtherClasses)
{
    EnsureChartTestApp();
    TPanelCaption src;
    // The width of 5 is the mark by which the checks below recognise a copied bitmap.
    ui::TBitmap glyph(5, 3);
    src.SetBackground(glyph);
    src.SetCloseMinGlyph(glyph);
    src.SetCloseMaxGlyph(glyph);
    src.SetMinGlyph(glyph);
    src.SetMaxGlyph(glyph);
    src.SetButtonPosition(cbpLeft);
    src.SetColor(ui::clRed);
    src.SetColorTo(ui::clLime);
    src.SetCloseColor(ui::clAqua);
    src.SetCloseButton(true);
    src.SetCloseButtonColor(ui::clNavy);
    src.SetCloseButtonHoverColor(ui::clTeal);
    src.SetFlat(true);
    src.Font().SetName("Arial");
    src.SetHeight(31);
    src.SetIndent(4);
    src.SetMinMaxButton(true);
    src.SetMinMaxButtonColor(ui::clMaroon);
    src.SetMinMaxButtonHoverColor(ui::clOlive);
    // 240 lies above the lower bound of 200, so it must come back unaltered.
    src.SetShadeLight(240);
    src.SetShadeGrain(9);
    src.SetShadeType(stVShade);
    src.SetShape(csRounded);
    src.SetGradientDirection(gdVertical);
    src.SetText("text");
    src.SetVisible(true);
    src.SetPosition(cpLeft);
    src.SetTopIndent(7);
    src.SetMinMaxCaption(true);

    TPanelCaption dst;
    // More than twenty properties change, yet the log holds one shade and one change event, so
    // Assign must not tell once per property. No position event appears either, though the source
    // sits at cpLeft.
    EXPECT_EQ(Events(dst, [&](TPanelCaption& c) { c.Assign(&src); }), "shade change");
    EXPECT_EQ(dst.Background().Width(), 5);
    EXPECT_EQ(dst.CloseMinGlyph().Width(), 5);
    EXPECT_EQ(dst.CloseMaxGlyph().Width(), 5);
    EXPECT_EQ(dst.MinGlyph().Width(), 5);
    EXPECT_EQ(dst.MaxGlyph().Width(), 5);
    EXPECT_EQ(dst.ButtonPosition(), cbpLeft);
    EXPECT_EQ(dst.Color(), ui::clRed);
    EXPECT_EQ(dst.ColorTo(), ui::clLime);
    EXPECT_EQ(dst.CloseColor(), ui::clAqua);
    EXPECT_TRUE(dst.CloseButton());
    EXPECT_EQ(dst.CloseButtonColor(), ui::clNavy);
    EXPECT_EQ(dst.CloseButtonHoverColor(), ui::clTeal);
    EXPECT_TRUE(dst.Flat());
    EXPECT_EQ(dst.Font().Name(), "Arial");
    EXPECT_EQ(dst.Height(), 31);
    EXPECT_EQ(dst.Indent(), 4);
    EXPECT_TRUE(dst.MinMaxButton());
    EXPECT_EQ(dst.MinMaxButtonColor(), ui::clMaroon);
    EXPECT_EQ(dst.MinMaxButtonHoverColor(), ui::clOlive);
    EXPECT_EQ(dst.ShadeLight(), 240);
    EXPECT_EQ(dst.ShadeGrain(), 9);
    EXPECT_EQ(dst.ShadeType(), stVShade);
    EXPECT_EQ(dst.Shape(), csRounded);
    EXPECT_EQ(dst.GradientDirection(), gdVertical);
    // These five were set on the source to something other than the default, so finding the
    // defaults here proves that Assign left them out.
    EXPECT_EQ(dst.Text(), "");
    EXPECT_FALSE(dst.Visible());
    EXPECT_EQ(dst.Position(), cpTop);
    EXPECT_EQ(dst.TopIndent(), 0);
    EXPECT_FALSE(dst.MinMaxCaption());

    // A companion of another class and a null source are both refused with an exception; the
    // status bar and the settings ignore a wrong class instead.
    TPanelStatusBar other;
    EXPECT_THROW(dst.Assign(&other), ui::EInvalidCast);
    EXPECT_THROW(dst.Assign(nullptr), ui::EInvalidCast);
}

TEST(PanelCompanions, PositionAndAutoSizeAssign)
{
    TPanelPosition src, dst;
    src.SetSave(true);
    src.SetKey("k.ini");
    src.SetSection("s");
    src.SetLocation(clInifile);
    dst.Assign(&src);
    EXPECT_TRUE(dst.Save());
    EXPECT_EQ(dst.Key(), "k.ini");
    EXPECT_EQ(dst.Section(), "s");
    EXPECT_EQ(dst.Location(), clInifile);
    TAutoSize wrongClass;
    EXPECT_THROW(dst.Assign(&wrongClass), ui::EInvalidCast);

    // Counts the calls of the function given to the constructor, which is how this companion asks
    // for a resize.
    int sized = 0;
    TAutoSize autoSize([&] { ++sized; });
    // Pins the starting state, Width and Height on and Enabled off, so that the values after
    // Assign can be told from the defaults.
    EXPECT_TRUE(autoSize.Width() && autoSize.Height() && !autoSize.Enabled());
    // Enabled is already false, so this call must not ask for a resize.
    autoSize.SetEnabled(false);
    EXPECT_EQ(sized, 0);
    TAutoSize from;
    from.SetEnabled(true);
    from.SetHeight(false);
    // Enabled and Height both differ from the target's values, but the function runs once for the
    // whole Assign.
    autoSize.Assign(&from);
    EXPECT_EQ(sized, 1);
    EXPECT_TRUE(autoSize.Enabled());
    EXPECT_FALSE(autoSize.Height());
    EXPECT_TRUE(autoSize.Width());
    EXPECT_THROW(autoSize.Assign(&src), ui::EInvalidCast);
}

// Checks the defaults first, then that single setters tell of a change, and last that Assign
// copies colours, gradient and font without a word.
TEST(PanelCompanions, StatusBarTellsChangesAndAssignsSilently)
{
    TPanelStatusBar bar;
    EXPECT_EQ(bar.Height(), 18);
    EXPECT_EQ(bar.ImageIndex(), -1);
    EXPECT_EQ(bar.Font().Name(), "Tahoma");
    int changes = 0;
    bar.OnChange = [&](ui::TObject* sender) {
        // The sender is the bar itself in each case, also when the change came from its font.
        EXPECT_EQ(sender, &bar);
        ++changes;
    };
    bar.SetColor(ui::clBtnFace);
    // 18 is the height the bar already has, so nothing is told.
    bar.SetHeight(18);
    EXPECT_EQ(changes, 0);
    bar.SetVisible(true);
    bar.SetText("t");
    bar.SetBorderStyle(ui::bsSingle);
    bar.Font().SetColor(ui::clRed);
    // One change for each of the four calls above; the font's own change is passed on through the
    // bar.
    EXPECT_EQ(changes, 4);

    TPanelStatusBar src;
    src.SetColor(ui::clRed);
    src.SetColorTo(ui::clBlue);
    src.SetGradientDirection(gdVertical);
    src.SetBorderStyle(ui::bsSingle);
    src.SetBorderColor(ui::clLime);
    src.Font().SetName("Arial");
    src.SetText("other");
    src.SetImageIndex(3);
    src.SetHeight(30);
    src.SetBevelInner(true);
    // Starts again from zero, so that the four changes counted above do not hide one told by
    // Assign.
    changes = 0;
    bar.Assign(&src);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bar.Color(), ui::clRed);
    EXPECT_EQ(bar.ColorTo(), ui::clBlue);
    EXPECT_EQ(bar.GradientDirection(), gdVertical);
    EXPECT_EQ(bar.BorderColor(), ui::clLime);
    EXPECT_EQ(bar.Font().Name(), "Arial");
    // Still the text given to this bar earlier, not the source's "other"; image index, height and
    // inner bevel are likewise left out of the copy.
    EXPECT_EQ(bar.Text(), "t");
    EXPECT_EQ(bar.ImageIndex(), -1);
    EXPECT_EQ(bar.Height(), 18);
    EXPECT_FALSE(bar.BevelInner());
    TPanelCaption caption;
    bar.Assign(&caption);  // ignored
    EXPECT_EQ(bar.Color(), ui::clRed);
}

// Sorts the setters into those that only store a value and those that tell, then checks that
// nested updates end in a single notification.
TEST(SkPanelSettings, UpdatesGatherChangesAndPlainFieldsTellNothing)
{
    TSkPanelSettings settings;
    EXPECT_EQ(settings.Color(), ui::clBtnFace);
    EXPECT_EQ(settings.Height(), 120);
    EXPECT_EQ(settings.BorderStyle(), ui::bsSingle);
    EXPECT_EQ(settings.BevelWidth(), 1);
    EXPECT_EQ(settings.CollapsColor(), ui::clBtnFace);
    EXPECT_EQ(settings.URLColor(), ui::clBlue);
    EXPECT_TRUE(settings.AutoHideChildren());
    int changes = 0;
    settings.OnChange = [&](ui::TObject*) { ++changes; };

    settings.SetColor(ui::clRed);
    settings.SetHeight(5);
    settings.SetWidth(5);
    settings.SetHint("h");
    settings.SetShadowColor(ui::clRed);
    settings.SetShadowOffset(3);
    settings.SetShowHint(true);
    settings.SetShowMoveCursor(true);
    settings.SetFixedTop(true);
    settings.SetFixedLeft(true);
    settings.SetFixedWidth(true);
    settings.SetFixedHeight(true);
    // Silent because of the value, not the property: the same setter with clRed just below does
    // tell.
    settings.SetColorTo(ui::clNone);
    EXPECT_EQ(changes, 0);
    settings.SetColorTo(ui::clRed);
    settings.SetCanMove(false);
    settings.Caption().SetText("c");
    // One each for ColorTo, CanMove and the caption's text, the last passed on from the caption to
    // the settings.
    EXPECT_EQ(changes, 3);

    changes = 0;
    settings.BeginUpdate();
    for (int i = 0; i < 20; ++i)
        settings.SetIndent(i);
    // A nested update: its EndUpdate still leaves the outer one open, so the twenty indents and
    // the caption's height stay untold until the outer EndUpdate, which tells once.
    settings.BeginUpdate();
    settings.Caption().SetHeight(40);
    settings.EndUpdate();
    EXPECT_EQ(changes, 0);
    settings.EndUpdate();
    EXPECT_EQ(changes, 1);
    // An EndUpdate with no update open must tell nothing, so the count stays at 1.
    settings.EndUpdate();
    EXPECT_EQ(changes, 1);
}

TEST(SkPanelSettings, AssignCopiesEverythingSilentlyAndThePositionGoesWithItsPanel)
{
    TSkPanelSettings src, dst;
    // The test holds the only lasting owner of the position; the settings merely refer to it.
    auto position = std::make_shared<TPanelPosition>();
    src.SetPosition(position);
    src.SetColorMirror(ui::clRed);
    src.SetBorderWidth(3);
    src.SetFixedTop(true);
    src.Caption().SetColor(ui::clLime);
    src.StatusBar().SetColor(ui::clAqua);
    src.Font().SetName("Arial");
    int changes = 0;
    dst.OnChange = [&](ui::TObject*) { ++changes; };
    dst.Assign(&src);
    // The caption and status bar colours are copied too, though a caption's change normally passes
    // on to OnChange.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dst.ColorMirror(), ui::clRed);
    EXPECT_EQ(dst.BorderWidth(), 3);
    EXPECT_TRUE(dst.FixedTop());
    EXPECT_EQ(dst.Caption().Color(), ui::clLime);
    EXPECT_EQ(dst.StatusBar().Color(), ui::clAqua);
    EXPECT_EQ(dst.Font().Name(), "Arial");
    EXPECT_EQ(dst.Position(), position.get());
    // Drops the owner: the assigned settings must then give null, neither keeping the position
    // alive nor returning a stale pointer.
    position.reset();
    EXPECT_EQ(dst.Position(), nullptr);
    TPanelCaption other;
    dst.Assign(&other);  // ignored
    EXPECT_EQ(dst.BorderWidth(), 3);
}

} // namespace
