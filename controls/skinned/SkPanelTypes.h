#pragma once
// The enumerations of the styled panel's unit. Other units give some of these names to other
// types (a gradient direction, a caption position), so they live in the unit's namespace.
namespace SkPanel {

enum TGradientDirection { gdVertical, gdHorizontal };
enum TCaptionShape { csRectangle, csRounded, csSemiRounded };
enum TShadeType {
    stNormal, stNoise, stDiagShade, stHShade, stVShade, stHBump, stVBump, stSoftBump, stHardBump,
    stLMetal, stRMetal, stIRadial, stORadial, stHShadeInv, stVShadeInv, stXPCaption, stBitmap,
    stBitmapRStretch, stBitmapLStretch
};
enum TCaptionButtonPosition { cbpRight, cbpLeft };
enum TCaptionPosition { cpTop, cpLeft };
enum TPanelPositionLocation { clRegistry, clInifile };
enum TTextVAlignment { tvaTop, tvaCenter, tvaBottom };
enum TBackGroundPosition { bpTopLeft, bpTopRight, bpBottomLeft, bpBottomRight, bpTiled, bpStretched, bpCenter };

// Stores v in field when they differ; true then (the setters that notify only on a change).
template <class T, class V>
bool Differs(T& field, const V& v)
{
    if (field == v)
        return false;
    field = v;
    return true;
}

} // namespace SkPanel
