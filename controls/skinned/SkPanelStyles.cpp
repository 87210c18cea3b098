// The styler's colour presets: one row per style but psCustom. Colours are 0xBBGGRR values.
#include <optional>

#include "controls/skinned/SkPanelStyler.h"

namespace SkPanel {

namespace {

using ui::clBtnFace;
using ui::clHighlight;
using ui::clHighlightText;
using ui::clNone;
using ui::TColor;
using Direction = std::optional<TGradientDirection>;

// One preset as a row of plain values, filled by position. Many neighbouring fields share the type
// TColor, so a field moved here without moving its column in every row can still compile and put
// colours in the wrong place. An empty optional leaves the setting as it was: psXP sets Indent 2
// and psOffice2003Blue leaves it empty, so switching from the first to the second keeps 2.
struct PresetRow {
    TSkPanelStyle style;
    // The panel: Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor, BorderShadow,
    // CollapsColor, the font colour (when the row sets one).
    TColor color, colorTo, mirror, mirrorTo, border;
    // Only psXP turns the border shadow on; the other rows write false and so switch it off again.
    bool shadow;
    TColor collaps;
    // Optional because 0 is black, a real colour: psSkin sets black, while psXP leaves the font
    // colour as it is.
    std::optional<TColor> font;
    // A raised outer bevel, with the status bar's inner bevel and no status bar border.
    bool classic;
    // The caption: Color, ColorTo, font colour, ShadeType, GradientDirection, ShadeGrain 32 with
    // ShadeLight 255, Height 20, Indent, Visible (each when the row sets it).
    TColor captionColor, captionColorTo, captionFont;
    TShadeType shade;
    // Empty only in psClassic, which therefore keeps the direction set before it.
    Direction captionDirection;
    // False means leave alone, not reset: after a row with height20, one without it keeps the
    // Height of 20.
    bool lightShade, height20;
    // An Indent of 0, as in psFlat, is written; an empty one is not.
    std::optional<int> indent;
    // psSkin shows the caption, psClassic and psWindowsXP hide it, and the other rows keep its
    // current visibility.
    std::optional<bool> captionVisible;
    // The status bar: Color, ColorTo, BorderColor, font colour, GradientDirection.
    TColor barColor, barColorTo, barBorder, barFont;
    Direction barDirection;
};

constexpr TGradientDirection V = gdVertical, H = gdHorizontal;

// clang-format off
const PresetRow Rows[] = {
    {psXP, 16777215, 14938354, clNone, clNone, 8421504, true, clBtnFace, {}, false,
     clHighlight, 16711680, clHighlightText, stNormal, H, false, false, 2, {},
     14938354, 16777215, 12632256, 0, {}},
    {psFlat, clBtnFace, clNone, clNone, clNone, 8421504, false, clBtnFace, {}, false,
     clHighlight, clNone, clHighlightText, stNormal, H, false, false, 0, {},
     clBtnFace, clNone, 12632256, 0, {}},
    {psSkin, 15790320, 13158600, clNone, clNone, 8421504, false, clBtnFace, 0, false,
     6316128, clNone, 16777215, stRMetal, H, true, false, 4, true,
     15790320, 13158600, 8421504, 0, {}},
    {psClassic, clBtnFace, clNone, clNone, clNone, 8421504, false, clBtnFace, {}, true,
     clHighlight, clNone, clHighlightText, stNormal, {}, false, false, {}, false,
     clBtnFace, clNone, 8421504, 0, {}},
    {psOffice2003Blue, 16640730, 14986888, clNone, clNone, 8421504, false, clNone, 0, false,
     14059353, 9648131, 16777215, stNormal, V, true, true, {}, {},
     14716773, 16374724, clNone, 16777215, V},
    {psOffice2003Olive, 14086381, 9422005, clNone, clNone, 8421504, false, clNone, 0, false,
     8569007, 6196597, 16777215, stNormal, V, true, true, {}, {},
     6789520, 11000281, clNone, 16777215, V},
    {psOffice2003Silver, 16051950, 14140356, clNone, clNone, 8421504, false, clNone, 0, false,
     12560296, 9531248, 16777215, stNormal, V, true, true, {}, {},
     11900825, 15919336, clNone, 16777215, V},
    {psOffice2003Classic, 16251129, 13160660, clNone, clNone, 8421504, false, clBtnFace, 0, false,
     12632256, 8421504, 16777215, stNormal, V, true, true, 2, {},
     8421504, 13160660, clNone, 16777215, V},
    {psOffice2007Luna, 16445929, 15587527, 15587527, 16773863, 16765615, false, clNone, 7485192, false,
     16773091, 16765615, 0, stNormal, V, true, false, {}, {},
     16245715, 16109747, 16765615, 7485192, V},
    {psOffice2007Obsidian, 15065567, 13946571, 13354433, 14867931, 7763574, false, clNone, 0, false,
     5921370, 3947580, 16777215, stNormal, V, true, false, {}, {},
     13683656, 11906730, 7763574, 0, V},
    {psWhidbey, 16251129, 14213346, clNone, clNone, 8421504, false, clBtnFace, 0, false,
     13423830, 11845313, 0, stNormal, V, true, true, 2, {},
     14215660, 12767958, clNone, 0, {}},
    {psWindowsXP, clBtnFace, clNone, clNone, clNone, 8421504, false, clBtnFace, {}, true,
     16749885, clNone, 16777215, stNormal, H, false, false, {}, false,
     clBtnFace, clNone, 8421504, 0, {}},
    {psOffice2007Silver, 16250613, 15263459, 14868187, 15921648, 11906213, false, clNone, 6050636, false,
     16119026, 14538964, 6050636, stNormal, V, true, false, {}, {},
     15263202, 14078155, 11906213, 6050636, V},
    {psWindowsVista, 16579836, 16183530, clNone, clNone, 13679013, false, clNone, 0, false,
     16312278, 15517864, 0, stNormal, V, true, false, {}, {},
     16183530, 15655382, 13679013, 0, {}},
    {psWindows7, 16777215, 16380652, clNone, clNone, 13415584, false, clNone, 5978398, false,
     16575709, 15914427, 5978398, stNormal, V, true, false, {}, {},
     16445157, 15784648, 13415584, 5978398, {}},
    {psTerminal, clBtnFace, clNone, clNone, clNone, 8421504, false, clHighlight, 0, false,
     12632256, clNone, 0, stNormal, V, true, false, {}, {},
     12632256, clNone, 0, 0, {}},
    {psOffice2010Blue, 16315117, 15654351, clNone, clNone, 13874592, false, clNone, 5978398, false,
     16115932, 15125945, 5978398, stNormal, V, true, false, {}, {},
     15786710, 15060926, 13874592, 5978398, V},
    {psOffice2010Silver, 16513786, 15328738, clNone, clNone, 11906213, false, clNone, 3881787, false,
     16118770, 14604500, 3881787, stNormal, V, true, false, {}, {},
     15789547, 14604500, 11906213, 3881787, V},
    {psOffice2010Black, 12566463, 9539985, clNone, clNone, 7171437, false, clNone, 0, false,
     12566463, 9539985, 14145494, stNormal, V, true, false, {}, {},
     12566463, 9539985, 12566463, 14145494, {}},
};
// clang-format on

void Fill(TSkPanelSettings& s, const PresetRow& row)
{
    // The table holds colours as decimal numbers with red in the low byte: psXP's ColorTo 14938354
    // is 0xE3F0F2, so blue 227, green 240, red 242.
    s.SetColor(row.color);
    s.SetColorTo(row.colorTo);
    // Written even when clNone, so that moving from psOffice2007Luna, which has mirror colours, to
    // a row without them removes the old ones.
    s.SetColorMirror(row.mirror);
    s.SetColorMirrorTo(row.mirrorTo);
    s.SetBevelInner(ui::bvNone);
    // Both bevels are written for every row, so the raised edge of psClassic or psWindowsXP, the
    // two classic rows, goes away with the next style that is not classic.
    s.SetBevelOuter(row.classic ? ui::bvRaised : ui::bvNone);
    s.SetBorderColor(row.border);
    s.SetBorderShadow(row.shadow);
    s.SetBorderStyle(ui::bsNone);
    s.SetCollapsColor(row.collaps);
    if (row.font)
        s.Font().SetColor(*row.font);
    TPanelCaption& caption = s.Caption();
    caption.SetColor(row.captionColor);
    caption.SetColorTo(row.captionColorTo);
    caption.Font().SetColor(row.captionFont);
    caption.SetShadeType(row.shade);
    if (row.captionDirection)
        caption.SetGradientDirection(*row.captionDirection);
    if (row.lightShade) {
        caption.SetShadeGrain(32);
        caption.SetShadeLight(255);
    }
    if (row.height20)
        caption.SetHeight(20);
    if (row.indent)
        caption.SetIndent(*row.indent);
    if (row.captionVisible)
        caption.SetVisible(*row.captionVisible);
    TPanelStatusBar& bar = s.StatusBar();
    bar.SetBorderColor(row.barBorder);
    // The status bar gets either a single border or the inner bevel, not both: classic true gives
    // bsNone with the bevel, false gives bsSingle without it.
    bar.SetBorderStyle(row.classic ? ui::bsNone : ui::bsSingle);
    bar.SetBevelInner(row.classic);
    bar.SetColor(row.barColor);
    bar.SetColorTo(row.barColorTo);
    bar.Font().SetColor(row.barFont);
    if (row.barDirection)
        bar.SetGradientDirection(*row.barDirection);
}

} // namespace

void FillPanelPreset(TSkPanelSettings& settings, TSkPanelStyle style)
{
    // The scan does not stop at a match; since no style has two rows, at most one Fill runs, and
    // psCustom reaches the end with nothing written. A caller that wants one notification for all
    // the setters wraps the call in BeginUpdate and EndUpdate, as TSkPanelStyler::SetStyle does.
    for (const PresetRow& row : Rows)
        if (row.style == style)
            Fill(settings, row);
}

} // namespace SkPanel
