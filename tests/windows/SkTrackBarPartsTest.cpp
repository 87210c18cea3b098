// The track bar's settings objects: their events, Assign lists and picture adoption, the style
// presets and the label formatter.
#include "controls/skinned/SkTrackBar.h"
#include "platform/ui/Exceptions.h"
#include "tests/windows/FrControlFixture.h"
#include "tests/windows/TrackBarSkins.h"

#include <functional>

namespace {

class TrackBarParts : public FrControlFixture {
protected:
    TSkTrackBar* Upright()
    {
        auto* bar = Make<TSkTrackBar>(10, 10, 174, 43);
        bar->SetOrientation(trVertical);
        return bar;
    }
};

// Counts the OnChange events of a settings object.
struct Changes {
    // Takes the place of the handler the part had before, so from here on the part reports to this
    // counter.
    explicit Changes(TTrackBarPart& part) { part.OnChange = [this](ui::TObject*) { ++count; }; }
    int count = 0;
};

// The cases share one bar and run in order: an "unchanged" case passes because the case before it
// has already set that value, so the rows can't be reordered freely.
TEST_F(TrackBarParts, SettersRaiseOnChangeOnlyForChangedValuesAndTheLoudPictures)
{
    auto* bar = Make<TSkTrackBar>();
    const auto png = trackbar_skins::Png(4, 6, Qt::red);
    const struct {
        const char* what;
        TTrackBarPart& part;
        // Kept as a function so that building the table changes nothing; the setter runs only once
        // the counter is in place.
        std::function<void()> set;
        // Pictures differ here: the thumb's hot picture raises the event, while the hot and down
        // pictures of the buttons stay silent and only their plain one is loud.
        int events;
    } cases[] = {
        {"thumb colour", bar->Thumb(), [&] { bar->Thumb().SetColorHot(1); }, 1},
        {"thumb colour unchanged", bar->Thumb(), [&] { bar->Thumb().SetColorHot(1); }, 0},
        {"thumb shape", bar->Thumb(), [&] { bar->Thumb().SetShape(tsRound); }, 1},
        {"thumb pointer", bar->Thumb(), [&] { bar->Thumb().SetThumbPointer(tpLeft); }, 1},
        {"thumb picture", bar->Thumb(), [&] { trackbar_skins::Load(bar->Thumb().PictureHot(), png); }, 1},
        {"slider offset unchanged", bar->Slider(), [&] { bar->Slider().SetOffset(10); }, 0},
        {"slider picture", bar->Slider(), [&] { trackbar_skins::Load(bar->Slider().PictureCompleted(), png); }, 1},
        {"tick font", bar->TickMark(), [&] { bar->TickMark().Font().SetSize(20); }, 1},
        {"tick picture", bar->TickMark(), [&] { trackbar_skins::Load(bar->TickMark().Picture(), png); }, 1},
        {"buttons min picture", bar->Buttons(), [&] { trackbar_skins::Load(bar->Buttons().MinPicture(), png); }, 1},
        {"buttons hot picture", bar->Buttons(), [&] { trackbar_skins::Load(bar->Buttons().MinPictureHot(), png); }, 0},
        {"buttons down picture", bar->Buttons(), [&] { trackbar_skins::Load(bar->Buttons().MaxPictureDown(), png); }, 0},
        {"buttons step", bar->Buttons(), [&] { bar->Buttons().SetStep(3); }, 1},
        {"label format", bar->TrackLabel(), [&] { bar->TrackLabel().SetFormat("%d dB"); }, 1},
        {"label format unchanged", bar->TrackLabel(), [&] { bar->TrackLabel().SetFormat("%d dB"); }, 0},
    };
    for (const auto& c : cases) {
        // A new counter for each case starts at 0, so events of earlier cases don't add up.
        Changes changes(c.part);
        c.set();
        EXPECT_EQ(changes.count, c.events) << c.what;
    }
}

TEST_F(TrackBarParts, AssignCopiesItsListAndRefusesForeignClasses)
{
    // Each block below gives the source values that differ from the defaults, copies the part, and
    // checks both kinds: those that must arrive and one that must keep the target's default.
    auto* from = Make<TSkTrackBar>();
    auto* to = Make<TSkTrackBar>(10, 50);
    from->Thumb().SetColor(ui::clRed);
    from->Thumb().SetShowAtMinMax(false);
    from->Thumb().SetSize(30);
    // A state picture has to travel with the colours, or the copy would lose its pressed look.
    trackbar_skins::Load(from->Thumb().PictureDown(), trackbar_skins::Png(3, 3, Qt::blue));
    to->SetThumb(&from->Thumb());
    EXPECT_EQ(to->Thumb().Color(), ui::clRed);
    EXPECT_EQ(to->Thumb().Size(), 30);
    EXPECT_FALSE(to->Thumb().PictureDown().Empty());
    EXPECT_TRUE(to->Thumb().ShowAtMinMax()) << "ShowAtMinMax is not copied";

    // The target stays gdHorizontal, its default, although the source was changed, so a copy that
    // took Direction along would fail here.
    from->Slider().SetDirection(SkTrackBar::gdVertical);
    from->Slider().SetOffset(4);
    from->Slider().SetColorCompleted(ui::clLime);
    to->SetSlider(&from->Slider());
    EXPECT_EQ(to->Slider().Offset(), 4);
    EXPECT_EQ(to->Slider().ColorCompleted(), ui::clLime);
    EXPECT_EQ(to->Slider().Direction(), SkTrackBar::gdHorizontal) << "Direction is not copied";

    from->TickMark().SetRotateFontVert(false);
    from->TickMark().SetShowImageAtSteps(5);
    to->SetTickMark(&from->TickMark());
    EXPECT_EQ(to->TickMark().ShowImageAtSteps(), 5);
    EXPECT_TRUE(to->TickMark().RotateFontVert()) << "RotateFontVert is not copied";

    // The repeat pause and down colour are in the list; the radial gradient is not, so the target
    // keeps ggVertical.
    from->Buttons().SetGradient(ggRadial);
    from->Buttons().SetRepeatPause(30);
    from->Buttons().SetColorDown(ui::clAqua);
    to->SetButtons(&from->Buttons());
    EXPECT_EQ(to->Buttons().RepeatPause(), 30);
    EXPECT_EQ(to->Buttons().ColorDown(), ui::clAqua);
    EXPECT_EQ(to->Buttons().Gradient(), ggVertical) << "the gradients are not copied";

    from->TrackLabel().SetFormat("%x");
    from->TrackLabel().SetSpacing(9);
    to->SetTrackLabel(&from->TrackLabel());
    EXPECT_EQ(to->TrackLabel().Format(), "%x");
    EXPECT_EQ(to->TrackLabel().Spacing(), 4) << "Spacing is not copied";

    // Attached after SetThumb, so the events of that copy are not counted. A foreign class leaves
    // the thumb silent, with neither an event nor an exception, while the other four parts throw.
    Changes thumbChanges(to->Thumb());
    to->Thumb().Assign(&from->Slider());
    EXPECT_EQ(thumbChanges.count, 0) << "the thumb ignores other classes";
    EXPECT_THROW(to->Slider().Assign(&from->Thumb()), ui::EConvertError);
    EXPECT_THROW(to->TickMark().Assign(&from->Buttons()), ui::EConvertError);
    EXPECT_THROW(to->Buttons().Assign(&from->TrackLabel()), ui::EConvertError);
    EXPECT_THROW(to->TrackLabel().Assign(&from->TickMark()), ui::EConvertError);
}

TEST_F(TrackBarParts, PicturesGiveTheirSizesAndLoadedAdoptsAgain)
{
    auto* bar = Upright();
    // Size runs across the track and Width along it. On an upright bar the 25 by 31 picture
    // therefore gives Size 25, its width, and Width 31, its height.
    trackbar_skins::Load(bar->Thumb().Picture(), trackbar_skins::Png(25, 31, Qt::blue));
    EXPECT_EQ(bar->Thumb().Size(), 25);
    EXPECT_EQ(bar->Thumb().Width(), 31);
    // While the picture is set it dictates both measures, and the setters leave them as they are.
    bar->Thumb().SetWidth(12);
    bar->Thumb().SetSize(12);
    EXPECT_EQ(bar->Thumb().Width(), 31) << "fixed while Picture is set";
    EXPECT_EQ(bar->Thumb().Size(), 25);

    // The groove takes its thickness, 34, from the picture's width and also loses its border
    // colour.
    trackbar_skins::Load(bar->Slider().Picture(), trackbar_skins::Png(34, 179, Qt::red));
    EXPECT_EQ(bar->Slider().Size(), 34);
    EXPECT_EQ(bar->Slider().BorderColor(), ui::clNone);

    // Button size is measured along the track, so an upright bar takes the height, 18, of the 16
    // by 18 picture.
    trackbar_skins::Load(bar->Buttons().MaxPicture(), trackbar_skins::Png(16, 18, Qt::red));
    EXPECT_EQ(bar->Buttons().Size(), 18) << "upright: the picture's height";
    bar->Buttons().SetSize(40);
    EXPECT_EQ(bar->Buttons().Size(), 18) << "fixed while a min or max picture is set";
    // The max picture is still loaded with its height of 18, yet the size becomes 15: when both
    // are set, the min picture decides.
    trackbar_skins::Load(bar->Buttons().MinPicture(), trackbar_skins::Png(14, 15, Qt::red));
    EXPECT_EQ(bar->Buttons().Size(), 15) << "MinPicture first";

    // Loaded on a bar that lies flat: the horizontal reading of the same pictures.
    auto* flat = Make<TSkTrackBar>(10, 10, 150, 40);
    flat->SetThumb(&bar->Thumb());
    flat->SetButtons(&bar->Buttons());
    // Measures the copied pictures for this bar's own orientation. The thumb's 25 by 31 now reads
    // as Size 31 and Width 25, and the 14 by 15 min picture gives its width, 14.
    flat->Loaded();
    EXPECT_EQ(flat->Thumb().Size(), 31);
    EXPECT_EQ(flat->Thumb().Width(), 25);
    EXPECT_EQ(flat->Buttons().Size(), 14);
}

TEST_F(TrackBarParts, TickFontChangesMeasureTheTickTextAgain)
{
    auto* bar = Make<TSkTrackBar>(10, 10, 150, 80);
    // The text must be shown first, since only then does its height count in the tick rectangle.
    bar->TickMark().SetShowText(true);
    const int before = bar->GetBottomRightTickRect().Height();
    // Nothing is painted between the two reads, so the new height can't depend on a repaint. The
    // margin of 10 pixels rules out a mere rounding difference.
    bar->TickMark().Font().SetSize(24);
    EXPECT_GT(bar->GetBottomRightTickRect().Height(), before + 10);
}

TEST_F(TrackBarParts, StylePresetsSetTheirRowsOverTheCommonPart)
{
    auto* bar = Make<TSkTrackBar>();
    // Gives each property of the common part a value other than the one the presets set, and marks
    // three colours with 1. Without it, a value left by the previous style could pass for one the
    // preset had just set.
    const auto reset = [&] {
        bar->Slider().SetOffset(3);
        trackbar_skins::Load(bar->Thumb().Picture(), trackbar_skins::Png(5, 5, Qt::red));
        trackbar_skins::Load(bar->Slider().PictureCompleted(), trackbar_skins::Png(5, 5, Qt::red));
        bar->Slider().SetPictureStretched(true);
        bar->TickMark().SetPosition(tmBoth);
        bar->Thumb().SetShape(tsRound);
        bar->Buttons().SetSpacing(7);
        bar->Thumb().SetColor(1);
        bar->Thumb().SetColorHot(1);
        bar->Buttons().SetColorDown(1);
    };
    // What every preset call must do, even for a style number without colours of its own: restore
    // the offset, position, shape and spacing and remove the pictures that would cover the
    // colours.
    const auto commonPartApplied = [&] {
        EXPECT_EQ(bar->Slider().Offset(), 10);
        EXPECT_TRUE(bar->Thumb().Picture().Empty());
        EXPECT_TRUE(bar->Slider().PictureCompleted().Empty());
        EXPECT_FALSE(bar->Slider().PictureStretched());
        EXPECT_EQ(bar->TickMark().Position(), tmBottomRight);
        EXPECT_EQ(bar->Thumb().Shape(), tsPointer);
        EXPECT_EQ(bar->Buttons().Spacing(), 2);
    };
    // Styles 0, 1, 2 and 7 share these hot and down colours, so they are compared inside the loop.
    // The normal colours are checked for style 0 alone.
    const TFaceColors sharedHot{13432063, 11332863, 5888767, 9556223, 10079963};
    const TFaceColors sharedDown{7778289, 4296947, 946929, 5021693, 4548219};
    for (int style : {0, 1, 2, 7}) {
        reset();
        bar->ApplyStylePreset(style);
        SCOPED_TRACE(style);
        commonPartApplied();
        EXPECT_EQ(bar->Thumb().Hot(), sharedHot);
        EXPECT_EQ(bar->Buttons().Down(), sharedDown);
        EXPECT_EQ(bar->Thumb().GradientMirror(), ggVertical);
        // The ticks take the groove's border colour, whatever the style makes it.
        EXPECT_EQ(bar->TickMark().Color(), bar->Slider().BorderColor());
    }
    bar->ApplyStylePreset(0);
    EXPECT_EQ(bar->Thumb().Normal(), (TFaceColors{15653832, 16178633, 15586496, 16245200, 14727579}));
    EXPECT_EQ(bar->Buttons().Normal(), (TFaceColors{16706781, 16374724, 16706781, 14854529, 10248507}));
    EXPECT_EQ(bar->Slider().BorderColor(), 12752500u);

    // Style 12 uses system colours for the normal and down faces. The thumb has none as its third
    // and fourth colours, while the buttons repeat the face colour there.
    reset();
    bar->ApplyStylePreset(12);
    commonPartApplied();
    const ui::TColor face = ui::clBtnFace, none = ui::clNone, black = ui::clBlack;
    EXPECT_EQ(bar->Thumb().Normal(), (TFaceColors{face, face, none, none, black}));
    EXPECT_EQ(bar->Thumb().Hot(), (TFaceColors{12632256, 12632256, none, none, black}));
    EXPECT_EQ(bar->Thumb().Down(), (TFaceColors{ui::clHighlight, ui::clHighlight, none, none, black}));
    EXPECT_EQ(bar->Buttons().Normal(), (TFaceColors{face, face, face, face, black}));
    EXPECT_EQ(bar->Slider().BorderColor(), black);
    EXPECT_EQ(bar->TickMark().Color(), black);

    // These numbers have no colours of their own, and that includes a negative one and one far too
    // large. They must not fail, and the marker colour 1 has to survive.
    for (int style : {8, 16, 200, -1}) {
        reset();
        bar->ApplyStylePreset(style);
        SCOPED_TRACE(style);
        commonPartApplied();
        EXPECT_EQ(bar->Thumb().Color(), 1u) << "nothing beyond the common part";
        EXPECT_EQ(bar->Thumb().ColorHot(), 1u);
        EXPECT_EQ(bar->Buttons().ColorDown(), 1u);
    }
    // The last loop round left the thumb colour at the marker 1, so a different value proves that
    // the call through the interface reaches the bar's presets.
    ISkStyleable* styleable = bar;
    styleable->ApplyStylePreset(13);
    EXPECT_NE(bar->Thumb().Color(), 1u);
}

TEST(TrackLabelFormat, IntegerConversionsTakeThePositionAndTheRestStaysAsWritten)
{
    // Every integer conversion in a text takes the same position, so "%d/%d" gives 5/5. A
    // conversion the formatter can't fill, such as %s, a lone % or a width of 999999999, stays in
    // the text instead of reading a missing argument or building a huge string.
    const struct {
        const char* format;
        // The value is treated as 32 bits: -1 under %u gives 4294967295, and INT32_MIN has to
        // print although it has no positive counterpart in that range.
        int value;
        // Flags and widths follow printf: in "%05d" the sign counts towards the width, so -42
        // becomes -0042, and "%.3d" asks for three digits, 007.
        const char* text;
    } cases[] = {
        {"Pos: %d", 42, "Pos: 42"},       {"%i dB", -3, "-3 dB"},     {"%5d|", 42, "   42|"},
        {"%-5d|", 42, "42   |"},          {"%05d", -42, "-0042"},     {"%+d", 7, "+7"},
        {"% d", 7, " 7"},                 {"%.3d", 7, "007"},         {"%x", 255, "ff"},
        {"%#X", 255, "0XFF"},             {"%u", -1, "4294967295"},   {"100%%", 1, "100%"},
        {"%s and %d", 5, "%s and 5"},     {"%d/%d", 5, "5/5"},        {"%", 5, "%"},
        {"%999999999d", 1, "%999999999d"}, {"%d", INT32_MIN, "-2147483648"}, {"no value", 9, "no value"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTrackLabel(c.format, c.value), c.text) << c.format;
}

} // namespace
