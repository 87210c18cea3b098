#pragma once
// The framed library's common ground: the enumerations its controls share, colour arithmetic in
// hue, lightness and saturation (bytes on a 0 to 240 scale), the scheme colours, the ring and
// border painters that draw the frames of every framed control, and small text helpers.
//
// Painters take a canvas and a rectangle, draw only the sides named in a TSides set and return the
// rectangle left inside what they drew; a side not named is neither drawn nor subtracted. clNone
// draws nothing but still shrinks. They set the pen and brush they need and leave them so.
#include "platform/ui/Canvas.h"

#include <cstdint>
#include <string>

namespace ui {
class TControl;
class TWinControl;
} // namespace ui

enum TFrameStyleEx : uint8_t { fsNone, fsFlat, fsGroove, fsBump, fsLowered, fsButtonDown, fsRaised,
                               fsButtonUp, fsStatus, fsPopup, fsFlatBold, fsFlatRounded };
// The frame styles without fsFlatRounded.
using TFrameStyle = TFrameStyleEx;

enum TSide : uint8_t { sdLeft, sdTop, sdRight, sdBottom };
using TSides = uint8_t;
constexpr TSides SideBit(TSide s) { return TSides(1u << s); }
constexpr TSides AllSides = 15;
constexpr bool HasSide(TSides sides, TSide s) { return (sides & SideBit(s)) != 0; }

enum TDirection : uint8_t { dirUp, dirDown, dirLeft, dirRight };
enum TOrientation : uint8_t { orHorizontal, orVertical };
enum TBarStyle : uint8_t { bsTraditional, bsLED, bsGradient };
enum TTextStyle : uint8_t { tsNormal, tsRaised, tsRecessed, tsShadow };
enum TGradientDirection : uint8_t { gdDiagonalUp, gdDiagonalDown, gdHorizontalEnd, gdHorizontalCenter,
                                    gdHorizontalBox, gdVerticalEnd, gdVerticalCenter, gdVerticalBox,
                                    gdSquareBox, gdBigSquareBox };
enum TFramingPreference : uint8_t { fpCustomFraming, fpXPThemes };
enum TAlignmentVertical : uint8_t { avTop, avCenter, avBottom };
enum TFrVisualStyle : uint8_t { vsClassic, vsWinXP, vsGradient };
enum TFrGradientColorStyle : uint8_t { gcsSystem, gcsMSOffice, gcsCustom };
enum TFrHotTrackColorType : uint8_t { htctComplement, htctActual };
enum TFrButtonHotTrackStyle : uint8_t { htsInterior, htsFrame };

// Process-wide display facts, read once at start; tests put other values in place.
struct FrDisplayState {
    int xpColorScheme = 0;        // 0 the default scheme, 1 olive, 2 silver
    bool highColorDisplay = true;  // more than 256 colours
};
FrDisplayState& FrDisplay();
int GetXPColorScheme();
// Takes the desktop's colour scheme again (after a theme change).
void ReadXPColorScheme();
bool HasHighColorDisplay();

// ---- colour arithmetic (system colours are resolved first) ----

void ColorToHLS(ui::TColor color, uint8_t& h, uint8_t& s, uint8_t& l);
uint8_t ColorHue(ui::TColor color);
// H, S and L on 0 .. 240; L above 240 gives white.
ui::TColor HLSToColor(int h, int s, int l);
ui::TColor DarkerColor(ui::TColor color, int amount);
ui::TColor LighterColor(ui::TColor color, int amount);
// Darker for a negative amount, lighter for a positive one, the colour itself for 0.
ui::TColor AdjustColor(ui::TColor color, int amount);
// weight / 255 of color1, the rest of color2.
ui::TColor BlendColors(ui::TColor color1, ui::TColor color2, int weight);
bool ColorsSimilar(ui::TColor color1, ui::TColor color2);
ui::TColor OppositeHueColor(ui::TColor color, int l);

// ---- scheme and theme colours ----

void GetGradientPanelColors(TFrGradientColorStyle style, ui::TColor& start, ui::TColor& stop);
ui::TColor GetGradientFrameColor(TFrGradientColorStyle style);
void GetGroupBarColors(TFrGradientColorStyle style, ui::TColor& c1, ui::TColor& c2, ui::TColor& c3);
ui::TColor GetThemedElementColor(int element);

// ---- rings and borders ----

// Upper-left colour on the left and top sides, lower-right colour on the right and bottom ones.
ui::TRect DrawFrameSides(ui::TCanvas& canvas, ui::TRect r, ui::TColor ulColor, ui::TColor lrColor,
                         TSides sides);
ui::TRect DrawFrameRings(ui::TCanvas& canvas, ui::TRect r, ui::TColor ulColor, ui::TColor lrColor,
                         int count, TSides sides);
ui::TRect DrawBevelBorder(ui::TCanvas& canvas, ui::TRect r, bool lowered, TSides sides = AllSides);
ui::TRect DrawButtonBorder(ui::TCanvas& canvas, ui::TRect r, bool down, TSides sides = AllSides);
// Styles fsNone to fsFlatBold in the system's colours.
ui::TRect DrawStyledBorder(ui::TCanvas& canvas, ui::TRect r, TFrameStyle style, TSides sides = AllSides);
// The same styles in shades of color.
ui::TRect DrawColorBorder(ui::TCanvas& canvas, ui::TRect r, ui::TColor color, TSides sides, TFrameStyle style);
ui::TRect DrawColorButtonBorder(ui::TCanvas& canvas, ui::TRect r, ui::TColor color, TSides sides, bool down);
ui::TRect DrawBoxOutline(ui::TCanvas& canvas, ui::TRect r, ui::TColor color);
// Every second pixel of the edges in black, from one past the corner: a focus mark.
ui::TRect DrawDottedFrame(ui::TCanvas& canvas, ui::TRect r);
// Sides cut two pixels short of corners whose neighbour is present, with a pixel inside each.
ui::TRect DrawRoundedFlatBorder(ui::TCanvas& canvas, ui::TRect r, ui::TColor color, TSides sides);
// The groove and bump: two offset rings with six corner pixels that close partial side sets.
ui::TRect DrawEtchedBorder(ui::TCanvas& canvas, ui::TRect r, ui::TColor ulColor, ui::TColor lrColor,
                           TSides sides);

// Everything a framed border is made of, in the order it is drawn.
struct TFrameBorderStyle {
    TFrameStyleEx outer = fsNone;
    TFrameStyleEx inner = fsNone;
    int borderWidth = 0;
    TSides sides = AllSides;
    int bevelWidth = 1;
    ui::TColor borderColor = ui::clBtnFace;
    ui::TColor borderHighlight = ui::clBtnHighlight;
    ui::TColor borderShadow = ui::clBtnShadow;
    ui::TColor flatColor = ui::clBtnShadow;
    int flatColorAdjustment = 30;
};
// Outer style, BorderWidth rings, inner style; returns the interior.
ui::TRect DrawFrameBorder(ui::TCanvas& canvas, ui::TRect r, const TFrameBorderStyle& border,
                          ui::TColor color, ui::TColor parentColor, bool transparent);
// Pixels per side that a style takes from a framed control's interior.
int FrameStyleWidth(TFrameStyleEx style, int bevelWidth);

// The frame of edits and combo boxes over (0, 0, width, height).
void DrawEditFrame(ui::TCanvas& canvas, int width, int height, bool keepBorder, TSides sides,
                   ui::TColor frameColor, ui::TColor color, TFrameStyle style);

// Repaints a control's frame when it is on screen.
void RedrawFrameIfVisible(ui::TControl& control);
// Invalidates every child that lets its parent show through.
void InvalidateTransparentChildren(ui::TWinControl& parent);

// The width x height rectangle centred in r (halves toward zero).
ui::TRect CenterRect(const ui::TRect& r, int width, int height);

// ---- fonts and text ----

// A copy of font turned by angle degrees, bold or normal weight only.
ui::TFont CreateRotatedFont(const ui::TFont& font, int angle);
bool IsTrueTypeFont(const ui::TFont& font);
int FontLineHeight(const ui::TFont& font);
// A byte that starts a multi-byte character (the texts are UTF-8).
bool IsLeadByteChar(char ch);
// "&File" gives "File", "a&&b" "a&b"; the last character always stays.
std::string StripAccelerators(const std::string& text);
// Draws on the caller's own rectangle: what the drawing writes into it (DT_CALCRECT) reaches them.
int DrawString(ui::TCanvas& canvas, const std::string& text, ui::TRect& r, unsigned flags);
// One line centred both ways in r.
void DrawCenteredString(ui::TCanvas& canvas, const std::string& text, ui::TRect r);
