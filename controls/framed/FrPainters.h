#pragma once
// Painted marks several framed controls share: the three progress-bar styles, the drop-down and
// direction arrows, the two-pixel gradient ring of hot buttons and the 13 x 13 radio glyph.
#include "controls/framed/FrCommon.h"

#include <cstdint>
#include <string>

// Orientation 0 grows from the left, anything else from the bottom. Percent above 100 fills all.
void DrawLEDBar(ui::TCanvas& canvas, const ui::TRect& r, int orientation, ui::TColor barColor,
                ui::TColor backColor, int numSegments, int percent, bool themeAware, bool transparent);

// What a solid or gradient bar writes over itself.
struct TBarText {
    bool showPercent = false;
    bool showParts = false;
    unsigned partsComplete = 0;
    unsigned totalParts = 0;
};
// "%u / %u" with ShowParts, else "%u%%"; empty without ShowPercent.
std::string BarText(const TBarText& text, unsigned percent);

void DrawTraditionalBar(ui::TCanvas& canvas, const ui::TRect& r, int orientation, ui::TColor barColor,
                        ui::TColor backColor, int percent, bool transparent, const TBarText& text);
void DrawGradientBar(ui::TCanvas& canvas, const ui::TRect& r, int orientation, ui::TColor barColor,
                     ui::TColor barColorStop, ui::TColor backColor, ui::TColor backColorStop,
                     TGradientDirection gradientDirection, int percent, bool transparent, const TBarText& text);

// Classic arrows, 7 pixels at the base, centred in r; style 1 (themed) draws the classic one too.
void DrawDropDownArrow(ui::TCanvas& canvas, const ui::TRect& r, int style, bool enabled);
void DrawDirectionArrow(ui::TCanvas& canvas, const ui::TRect& r, int style, bool enabled, TDirection direction);

// A two-pixel gradient along r's edge, on a high-colour display only.
void DrawGradientRing(ui::TCanvas& canvas, const ui::TRect& r, TGradientDirection direction,
                      ui::TColor startColor, ui::TColor stopColor);

// Everything the radio glyph is coloured by.
struct TCheckRadioGlyph {
    bool checked = false;
    int state = 0;  // 0 normal, 1 pressed, 2 hot, 3 disabled
    bool focused = false;
    TFrButtonHotTrackStyle hotTrackStyle = htsInterior;
    ui::TColor frameColor = ui::clBtnShadow;
    ui::TColor highlightColor = ui::clWindowText;
    ui::TColor fillColor = ui::clWindow;
    ui::TColor focusColor = ui::clWindow;
    ui::TColor disabledColor = ui::clBtnFace;
    ui::TColor hotColor1 = ui::clWindow;
    ui::TColor hotColor2 = ui::clBtnShadow;
    ui::TColor color = ui::clBtnFace;
    bool transparent = false;
    ui::TColor transparentColor = ui::clOlive;
    bool readOnly = false;
    bool readOnlyColorOnFocus = false;
    ui::TColor readOnlyColor = ui::clInfoBk;
};
void DrawCheckRadioGlyph(ui::TCanvas& canvas, const ui::TRect& r, const TCheckRadioGlyph& glyph);
