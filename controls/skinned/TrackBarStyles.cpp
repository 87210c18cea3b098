// The track bar's style presets.
#include "controls/skinned/CustomTrackBar.h"

#include <iterator>

namespace {

using ui::RGB;

// One preset. ApplyStylePreset finds a row by its index member, not by its place in the table. The
// braces of a TFaceColors are filled by position, so the order of the five colours matters in each
// set.
struct StyleRow {
    int index;
    TFaceColors thumb, buttons;
    // Colours the slider's border and, through it, the tick marks as well.
    ui::TColor sliderBorder;
    // Rows without their own hot and down sets take the shared ones.
    bool ownStates;
    // Read only when ownStates is true. Rows that set it to false leave these four sets as empty
    // braces, and those empty values never reach the thumb or the buttons.
    TFaceColors thumbHot, thumbDown, buttonsHot, buttonsDown;
};

// The hot and down sets for rows 0, 1, 2 and 7, given to the thumb and the buttons alike.
constexpr TFaceColors SharedHot{13432063, 11332863, 5888767, 9556223, 10079963};
constexpr TFaceColors SharedDown{7778289, 4296947, 946929, 5021693, 4548219};

// Shared by rows 4, 5 and 9, for both thumb and buttons, so a change here alters three presets at
// once.
constexpr TFaceColors WarmHot{RGB(255, 251, 226), RGB(255, 231, 150), RGB(255, 215, 77), RGB(255, 230, 150),
                              RGB(219, 206, 153)};
constexpr TFaceColors WarmDown{RGB(251, 219, 181), RGB(253, 175, 103), RGB(252, 151, 61), RGB(255, 214, 139),
                               RGB(142, 129, 101)};
// Shared by rows 10 and 11, again for both thumb and buttons.
constexpr TFaceColors ClearHot{RGB(234, 246, 253), RGB(217, 240, 252), RGB(190, 230, 253), RGB(167, 217, 245),
                               RGB(60, 127, 177)};
constexpr TFaceColors ClearDown{RGB(229, 244, 252), RGB(196, 229, 246), RGB(152, 209, 239), RGB(104, 179, 219),
                                RGB(44, 98, 139)};
// Shared by rows 13, 14 and 15.
constexpr TFaceColors GoldHot{RGB(255, 252, 217), RGB(255, 236, 150), RGB(255, 224, 110), RGB(255, 240, 180),
                              RGB(243, 199, 61)};
constexpr TFaceColors GoldDown{RGB(255, 228, 138), RGB(255, 205, 90), RGB(255, 190, 60), RGB(255, 215, 120),
                               RGB(194, 150, 50)};

// Short names for row 12, which is built from these alone instead of RGB mixes. Silver is 192 in
// each of its three bytes: 192 * 65536 + 192 * 256 + 192 = 12632256.
constexpr ui::TColor Face = ui::clBtnFace, Silver = 12632256, Lit = ui::clHighlight, Black = ui::clBlack,
                     None = ui::clNone;

// Index and position part ways after 7: there is no row 8, so index 9 sits at position 8. Look
// rows up by index and never subscript with it. Keep each index unique, because the search in
// ApplyStylePreset runs to the end and a duplicate further down would win.
const StyleRow Rows[] = {
    {0, {15653832, 16178633, 15586496, 16245200, 14727579}, {16706781, 16374724, 16706781, 14854529, 10248507},
     12752500, false, {}, {}, {}, {}},
    {1, {RGB(243, 243, 247), RGB(225, 226, 236), RGB(214, 215, 226), RGB(236, 236, 242), RGB(141, 141, 170)},
     {RGB(240, 240, 246), RGB(216, 216, 228), RGB(240, 240, 246), RGB(190, 190, 210), RGB(110, 109, 143)},
     RGB(165, 164, 189), false, {}, {}, {}, {}},
    {2, {RGB(245, 247, 235), RGB(222, 230, 200), RGB(207, 217, 180), RGB(236, 240, 220), RGB(144, 153, 110)},
     {RGB(241, 244, 228), RGB(208, 220, 180), RGB(241, 244, 228), RGB(175, 192, 130), RGB(96, 128, 88)},
     RGB(164, 185, 127), false, {}, {}, {}, {}},
    {3, {RGB(236, 233, 216), RGB(236, 233, 216), RGB(226, 222, 200), RGB(236, 233, 216), RGB(128, 128, 128)},
     {RGB(236, 233, 216), RGB(226, 222, 200), RGB(236, 233, 216), RGB(214, 210, 186), RGB(100, 100, 100)},
     RGB(128, 128, 128), true,
     {RGB(255, 238, 194), RGB(255, 225, 160), RGB(255, 213, 140), RGB(255, 232, 180), RGB(10, 36, 106)},
     {RGB(254, 128, 62), RGB(255, 177, 109), RGB(254, 142, 75), RGB(255, 207, 139), RGB(10, 36, 106)},
     {RGB(255, 238, 194), RGB(255, 225, 160), RGB(255, 213, 140), RGB(255, 232, 180), RGB(10, 36, 106)},
     {RGB(254, 128, 62), RGB(255, 177, 109), RGB(254, 142, 75), RGB(255, 207, 139), RGB(10, 36, 106)}},
    {4, {RGB(227, 239, 255), RGB(199, 223, 255), RGB(175, 210, 255), RGB(215, 233, 255), RGB(101, 147, 207)},
     {RGB(221, 236, 255), RGB(190, 216, 250), RGB(221, 236, 255), RGB(160, 196, 240), RGB(101, 147, 207)},
     RGB(101, 147, 207), true, WarmHot, WarmDown, WarmHot, WarmDown},
    {5, {RGB(200, 204, 210), RGB(160, 166, 176), RGB(130, 136, 146), RGB(170, 176, 186), RGB(60, 60, 60)},
     {RGB(190, 194, 200), RGB(140, 146, 156), RGB(190, 194, 200), RGB(110, 116, 126), RGB(47, 47, 47)},
     RGB(76, 83, 92), true, WarmHot, WarmDown, WarmHot, WarmDown},
    {6, {RGB(244, 247, 252), RGB(215, 228, 246), RGB(193, 211, 240), RGB(228, 236, 250), RGB(61, 108, 192)},
     {RGB(238, 243, 252), RGB(200, 218, 245), RGB(238, 243, 252), RGB(170, 196, 238), RGB(0, 60, 116)},
     RGB(127, 157, 185), true,
     {RGB(255, 244, 204), RGB(255, 219, 117), RGB(255, 206, 75), RGB(255, 232, 160), RGB(230, 155, 0)},
     {RGB(254, 215, 168), RGB(251, 140, 60), RGB(248, 119, 32), RGB(252, 180, 110), RGB(176, 87, 0)},
     {RGB(255, 244, 204), RGB(255, 219, 117), RGB(255, 206, 75), RGB(255, 232, 160), RGB(230, 155, 0)},
     {RGB(254, 215, 168), RGB(251, 140, 60), RGB(248, 119, 32), RGB(252, 180, 110), RGB(176, 87, 0)}},
    {7, {RGB(250, 249, 245), RGB(235, 232, 220), RGB(222, 218, 202), RGB(243, 241, 233), RGB(160, 155, 135)},
     {RGB(247, 246, 240), RGB(226, 222, 206), RGB(247, 246, 240), RGB(206, 200, 178), RGB(120, 116, 98)},
     RGB(172, 168, 153), false, {}, {}, {}, {}},
    {9, {RGB(245, 246, 248), RGB(221, 224, 230), RGB(200, 204, 212), RGB(235, 237, 241), RGB(110, 114, 124)},
     {RGB(242, 243, 246), RGB(212, 216, 224), RGB(242, 243, 246), RGB(186, 191, 202), RGB(96, 100, 110)},
     RGB(150, 154, 164), true, WarmHot, WarmDown, WarmHot, WarmDown},
    {10, {RGB(252, 252, 252), RGB(234, 234, 234), RGB(214, 214, 214), RGB(242, 242, 242), RGB(112, 112, 112)},
     {RGB(246, 246, 246), RGB(222, 222, 222), RGB(246, 246, 246), RGB(200, 200, 200), RGB(112, 112, 112)},
     RGB(139, 139, 139), true, ClearHot, ClearDown, ClearHot, ClearDown},
    {11, {RGB(242, 242, 242), RGB(235, 235, 235), RGB(221, 221, 221), RGB(207, 207, 207), RGB(112, 112, 112)},
     {RGB(242, 242, 242), RGB(235, 235, 235), RGB(221, 221, 221), RGB(207, 207, 207), RGB(112, 112, 112)},
     RGB(151, 151, 151), true, ClearHot, ClearDown, ClearHot, ClearDown},
    {12, {Face, Face, None, None, Black}, {Face, Face, Face, Face, Black}, Black, true,
     {Silver, Silver, None, None, Black}, {Lit, Lit, None, None, Black}, {Silver, Silver, Face, Face, Black},
     {Lit, Lit, Face, Face, Black}},
    {13, {RGB(237, 242, 250), RGB(215, 227, 244), RGB(200, 216, 238), RGB(228, 236, 247), RGB(128, 154, 196)},
     {RGB(232, 239, 249), RGB(205, 220, 241), RGB(232, 239, 249), RGB(182, 203, 232), RGB(110, 140, 186)},
     RGB(147, 170, 205), true, GoldHot, GoldDown, GoldHot, GoldDown},
    {14, {RGB(250, 250, 251), RGB(233, 235, 238), RGB(219, 222, 226), RGB(241, 242, 244), RGB(152, 156, 163)},
     {RGB(247, 248, 249), RGB(226, 228, 232), RGB(247, 248, 249), RGB(206, 209, 214), RGB(132, 136, 143)},
     RGB(167, 171, 176), true, GoldHot, GoldDown, GoldHot, GoldDown},
    {15, {RGB(120, 120, 120), RGB(90, 90, 90), RGB(70, 70, 70), RGB(100, 100, 100), RGB(40, 40, 40)},
     {RGB(110, 110, 110), RGB(80, 80, 80), RGB(110, 110, 110), RGB(60, 60, 60), RGB(30, 30, 30)},
     RGB(54, 54, 54), true, GoldHot, GoldDown, GoldHot, GoldDown},
};

} // namespace

// Works in two stages. First it clears the pictures and sets the layout values, whatever the index
// is; then it looks up the row and hands its colours to the thumb, the buttons, the slider and the
// tick marks. Settings made earlier on those parts are overwritten, so custom pictures or colours
// have to be set after this call.
void TCustomTrackBar::ApplyStylePreset(int index)
{
    TTrackBarSlider& slider = Slider();
    slider.SetOffset(10);
    // Ten pictures: four of the slider, two of the tick marks and four of the thumb. The list
    // holds pointers because an initializer list cannot hold references. A picture added to one of
    // these parts needs an entry here to be cleared with the others.
    for (TSkPicture* p : {&slider.Picture(), &slider.PictureDisabled(), &slider.PictureCompleted(),
                          &slider.PictureCompletedDisabled(), &tickMark_.Picture(), &tickMark_.PictureDisabled(),
                          &thumb_.Picture(), &thumb_.PictureHot(), &thumb_.PictureDown(), &thumb_.PictureDisabled()})
        p->Assign(nullptr);
    // These layout values are the same for every preset, which is why they are not columns of the
    // table.
    slider.SetPictureStretched(false);
    tickMark_.SetPosition(tmBottomRight);
    thumb_.SetShape(tsPointer);
    buttons_.SetSpacing(2);
    // Stays null when no row matches. Otherwise it points into the static table, so it needs no
    // freeing.
    const StyleRow* row = nullptr;
    for (const StyleRow& r : Rows)
        if (r.index == index)
            row = &r;
    // An unknown index, such as 8 or -1, ends here: pictures and layout have been reset by now,
    // while the colours keep their earlier values.
    if (!row)
        return;
    // Picks the source of the hot and down colours. Row 0 takes the shared pair; row 4 brings its
    // own.
    if (!row->ownStates) {
        // The element type is spelled out so that the addresses of both parts convert to their
        // common face type and one loop can serve them.
        for (TTrackBarFacePart* face : std::initializer_list<TTrackBarFacePart*>{&thumb_, &buttons_}) {
            face->SetHot(SharedHot);
            face->SetDown(SharedDown);
            // The gradient directions are set in this branch only; a row with its own states
            // leaves them as they stand.
            face->SetGradient(ggVertical);
            face->SetGradientMirror(ggVertical);
        }
    } else {
        // Thumb and buttons are passed separately because they can differ: row 12 has None in the
        // thumb's third and fourth colours, where the buttons have Face.
        thumb_.SetHot(row->thumbHot);
        thumb_.SetDown(row->thumbDown);
        buttons_.SetHot(row->buttonsHot);
        buttons_.SetDown(row->buttonsDown);
    }
    // The normal colours come from the row in both cases, so they are set once after the branch.
    thumb_.SetNormal(row->thumb);
    buttons_.SetNormal(row->buttons);
    slider.SetBorderColor(row->sliderBorder);
    // Reads the colour back from the slider, so it must follow SetBorderColor; placed earlier, the
    // tick marks would get the previous border. With row 0 both end up as 12752500.
    tickMark_.SetColor(slider.BorderColor());
}
