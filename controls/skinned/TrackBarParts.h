#pragma once
// The track bar's settings objects (Thumb, Slider, TickMark, Buttons, TrackLabel) and their
// enumerations. Each setter stores a changed value and raises the object's OnChange (Sender = the
// object), which the track bar answers with a repaint; the exceptions are said at the property.
// Pictures are owned; setting one copies the given picture into it.
#include "controls/skinned/SkPicture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"

#include <string>

class TCustomTrackBar;

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TThumbShape { tsPointer, tsRectangle, tsRoundRect, tsRound, tsLine, tsPointerLeftUp, tsPointerRightUp,
                   tsTriangle, tsTriangleLeft, tsTriangleRight };
// The point of the thumb that marks the value: its start, centre or end along the track.
enum TThumbPointer { tpLeft, tpCenter, tpRight };
enum TSkGradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };
enum TTickStyle { tsNone, tsAuto, tsManual };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TLabelPosition { lpTopCenter, lpTopLeft, lpTopRight, lpBottomCenter, lpBottomLeft, lpBottomRight };

// Names other units of the library give to other types.
namespace SkTrackBar {
enum TGradientDirection { gdHorizontal, gdVertical, gdHorizontalInOut, gdVerticalInOut };
enum TTrackButtonShape { bsRound, bsRectangle };
} // namespace SkTrackBar

// The common part: OnChange and the compare-store-notify setter.
class TTrackBarPart : public ui::TPersistent {
public:
    ui::TNotifyEvent OnChange;

protected:
    void Changed()
    {
        if (OnChange)
            OnChange(this);
    }
    template <class T>
    void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Changed();
    }
};

// A state's colours of a glass face: two halves, each a gradient, and the outline.
struct TFaceColors {
    ui::TColor Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor;
    friend bool operator==(const TFaceColors&, const TFaceColors&) = default;
};

#define VELMORA_FACE_COLOUR(Name, set, field) \
    ui::TColor Name() const { return set.field; } \
    void Set##Name(ui::TColor v) { Set(set.field, v); }

// The thumb's and the end buttons' shared part: the colours of the normal, hot and down states
// and the gradients of their faces.
class TTrackBarFacePart : public TTrackBarPart {
public:
    VELMORA_FACE_COLOUR(Color, normal_, Color)
    VELMORA_FACE_COLOUR(ColorTo, normal_, ColorTo)
    VELMORA_FACE_COLOUR(ColorMirror, normal_, ColorMirror)
    VELMORA_FACE_COLOUR(ColorMirrorTo, normal_, ColorMirrorTo)
    VELMORA_FACE_COLOUR(BorderColor, normal_, BorderColor)
    VELMORA_FACE_COLOUR(ColorHot, hot_, Color)
    VELMORA_FACE_COLOUR(ColorHotTo, hot_, ColorTo)
    VELMORA_FACE_COLOUR(ColorMirrorHot, hot_, ColorMirror)
    VELMORA_FACE_COLOUR(ColorMirrorHotTo, hot_, ColorMirrorTo)
    VELMORA_FACE_COLOUR(BorderColorHot, hot_, BorderColor)
    VELMORA_FACE_COLOUR(ColorDown, down_, Color)
    VELMORA_FACE_COLOUR(ColorDownTo, down_, ColorTo)
    VELMORA_FACE_COLOUR(ColorMirrorDown, down_, ColorMirror)
    VELMORA_FACE_COLOUR(ColorMirrorDownTo, down_, ColorMirrorTo)
    VELMORA_FACE_COLOUR(BorderColorDown, down_, BorderColor)
    TSkGradient Gradient() const { return gradient_; }
    void SetGradient(TSkGradient v) { Set(gradient_, v); }
    TSkGradient GradientMirror() const { return gradientMirror_; }
    void SetGradientMirror(TSkGradient v) { Set(gradientMirror_, v); }

    // A whole state at once (the style presets), one OnChange.
    const TFaceColors& Normal() const { return normal_; }
    const TFaceColors& Hot() const { return hot_; }
    const TFaceColors& Down() const { return down_; }
    void SetNormal(const TFaceColors& v) { Set(normal_, v); }
    void SetHot(const TFaceColors& v) { Set(hot_, v); }
    void SetDown(const TFaceColors& v) { Set(down_, v); }

protected:
    TTrackBarFacePart(const TFaceColors& normal, TSkGradient gradientMirror);
    // The three states' colours, directly.
    void CopyColors(const TTrackBarFacePart& from);

    TFaceColors normal_;
    TFaceColors hot_{15465983, 11332863, 5888767, 10807807, 10079963};
    TFaceColors down_{7778289, 4296947, 946929, 5021693, 4548219};
    TSkGradient gradient_ = ggVertical;
    TSkGradient gradientMirror_;
};

class TTrackBarThumb : public TTrackBarFacePart {
public:
    explicit TTrackBarThumb(TCustomTrackBar* owner = nullptr);
    // From another thumb: everything but ShowAtMinMax; from anything else nothing.
    void Assign(ui::TPersistent* source) override;

    // Extent across the track and along it; both fixed while Picture is set (they follow it).
    int Size() const { return size_; }
    void SetSize(int v);
    int Width() const { return width_; }
    void SetWidth(int v);
    TThumbShape Shape() const { return shape_; }
    void SetShape(TThumbShape v) { Set(shape_, v); }
    TThumbPointer ThumbPointer() const { return thumbPointer_; }
    void SetThumbPointer(TThumbPointer v);  // when the owner allows it
    bool ShowAtMinMax() const { return showAtMinMax_; }
    void SetShowAtMinMax(bool v) { Set(showAtMinMax_, v); }
    VELMORA_FACE_COLOUR(ColorDisabled, disabled_, Color)
    VELMORA_FACE_COLOUR(ColorDisabledTo, disabled_, ColorTo)
    VELMORA_FACE_COLOUR(ColorMirrorDisabled, disabled_, ColorMirror)
    VELMORA_FACE_COLOUR(ColorMirrorDisabledTo, disabled_, ColorMirrorTo)
    VELMORA_FACE_COLOUR(BorderColorDisabled, disabled_, BorderColor)
    const TFaceColors& Disabled() const { return disabled_; }
    void SetDisabled(const TFaceColors& v) { Set(disabled_, v); }

    TSkPicture& Picture() const { return picture_; }
    TSkPicture& PictureHot() const { return pictureHot_; }
    TSkPicture& PictureDown() const { return pictureDown_; }
    TSkPicture& PictureDisabled() const { return pictureDisabled_; }
    void SetPicture(ui::TPersistent* v) { picture_.Assign(v); }
    void SetPictureHot(ui::TPersistent* v) { pictureHot_.Assign(v); }
    void SetPictureDown(ui::TPersistent* v) { pictureDown_.Assign(v); }
    void SetPictureDisabled(ui::TPersistent* v) { pictureDisabled_.Assign(v); }

    // Not published: the bands of a band gradient, and the suppress byte (1 or more: the
    // rectangle, round, pointer and line bodies are not drawn).
    int GradientSteps() const { return gradientSteps_; }
    uint8_t Suppress() const { return suppress_; }
    void SetSuppress(uint8_t v) { Set(suppress_, v); }

    // Takes Size and Width from Picture (the owner's orientation decides which is which).
    void AdoptPictureSize();

private:
    void PictureChanged();

    TCustomTrackBar* owner_;
    int gradientSteps_ = 64;
    int size_ = 15;
    int width_ = 10;
    TThumbShape shape_ = tsPointer;
    TThumbPointer thumbPointer_ = tpCenter;
    bool showAtMinMax_ = true;
    uint8_t suppress_ = 0;
    TFaceColors disabled_{ui::clBlack, ui::clBlack, ui::clBlack, ui::clBlack, ui::clBlack};
    mutable TSkPicture picture_, pictureHot_, pictureDown_, pictureDisabled_;
};

class TTrackBarSlider : public TTrackBarPart {
public:
    explicit TTrackBarSlider(TCustomTrackBar* owner = nullptr);
    // From another slider: all but Direction; from anything else "cannot assign".
    void Assign(ui::TPersistent* source) override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { Set(visible_, v); }
    int Size() const { return size_; }
    void SetSize(int v) { Set(size_, v); }
    int Offset() const { return offset_; }
    void SetOffset(int v) { Set(offset_, v); }
    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor v) { Set(color_, v); }
    ui::TColor ColorTo() const { return colorTo_; }
    void SetColorTo(ui::TColor v) { Set(colorTo_, v); }
    SkTrackBar::TGradientDirection Direction() const { return direction_; }
    void SetDirection(SkTrackBar::TGradientDirection v) { Set(direction_, v); }
    ui::TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(ui::TColor v) { Set(borderColor_, v); }
    bool Border3D() const { return border3D_; }
    void SetBorder3D(bool v) { Set(border3D_, v); }
    bool Rounded() const { return rounded_; }
    void SetRounded(bool v) { Set(rounded_, v); }
    ui::TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(ui::TColor v) { Set(colorDisabled_, v); }
    ui::TColor ColorDisabledTo() const { return colorDisabledTo_; }
    void SetColorDisabledTo(ui::TColor v) { Set(colorDisabledTo_, v); }
    ui::TColor BorderColorDisabled() const { return borderColorDisabled_; }
    void SetBorderColorDisabled(ui::TColor v) { Set(borderColorDisabled_, v); }
    ui::TColor ColorCompleted() const { return colorCompleted_; }
    void SetColorCompleted(ui::TColor v) { Set(colorCompleted_, v); }
    ui::TColor ColorCompletedTo() const { return colorCompletedTo_; }
    void SetColorCompletedTo(ui::TColor v) { Set(colorCompletedTo_, v); }
    ui::TColor ColorCompletedDisabled() const { return colorCompletedDisabled_; }
    void SetColorCompletedDisabled(ui::TColor v) { Set(colorCompletedDisabled_, v); }
    ui::TColor ColorCompletedDisabledTo() const { return colorCompletedDisabledTo_; }
    void SetColorCompletedDisabledTo(ui::TColor v) { Set(colorCompletedDisabledTo_, v); }
    bool PictureStretched() const { return pictureStretched_; }
    void SetPictureStretched(bool v) { Set(pictureStretched_, v); }

    TSkPicture& Picture() const { return picture_; }
    TSkPicture& PictureDisabled() const { return pictureDisabled_; }
    TSkPicture& PictureCompleted() const { return pictureCompleted_; }
    TSkPicture& PictureCompletedDisabled() const { return pictureCompletedDisabled_; }
    void SetPicture(ui::TPersistent* v) { picture_.Assign(v); }
    void SetPictureDisabled(ui::TPersistent* v) { pictureDisabled_.Assign(v); }
    void SetPictureCompleted(ui::TPersistent* v) { pictureCompleted_.Assign(v); }
    void SetPictureCompletedDisabled(ui::TPersistent* v) { pictureCompletedDisabled_.Assign(v); }

    int GradientSteps() const { return gradientSteps_; }  // not published

private:
    void PictureChanged();

    TCustomTrackBar* owner_;
    int gradientSteps_ = 20;
    bool visible_ = true;
    int size_ = 2;
    int offset_ = 10;
    ui::TColor color_ = ui::clWhite, colorTo_ = ui::clBlack;
    SkTrackBar::TGradientDirection direction_ = SkTrackBar::gdHorizontal;
    ui::TColor borderColor_ = 12752500;
    bool border3D_ = true;
    bool rounded_ = false;
    ui::TColor colorDisabled_ = ui::clBlack, colorDisabledTo_ = ui::clBlack, borderColorDisabled_ = ui::clBlack;
    ui::TColor colorCompleted_ = ui::clNone, colorCompletedTo_ = ui::clNone;
    ui::TColor colorCompletedDisabled_ = ui::clNone, colorCompletedDisabledTo_ = ui::clNone;
    bool pictureStretched_ = false;
    mutable TSkPicture picture_, pictureDisabled_, pictureCompleted_, pictureCompletedDisabled_;
};

class TTrackBarTick : public TTrackBarPart {
public:
    TTrackBarTick();
    // From another tick object: all but RotateFontVert; from anything else "cannot assign".
    void Assign(ui::TPersistent* source) override;

    TTickStyle Style() const { return style_; }  // only tsAuto draws
    void SetStyle(TTickStyle v) { Set(style_, v); }
    TTickMark Position() const { return position_; }
    void SetPosition(TTickMark v) { Set(position_, v); }
    int Size() const { return size_; }
    void SetSize(int v) { Set(size_, v); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int v) { Set(spacing_, v); }
    ui::TColor Color() const { return color_; }
    void SetColor(ui::TColor v) { Set(color_, v); }
    ui::TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(ui::TColor v) { Set(colorDisabled_, v); }
    bool Line3D() const { return line3D_; }
    void SetLine3D(bool v) { Set(line3D_, v); }
    bool ShowText() const { return showText_; }
    void SetShowText(bool v) { Set(showText_, v); }
    // Its changes raise OnChange too.
    ui::TFont& Font() { return font_; }
    const ui::TFont& Font() const { return font_; }
    void SetFont(const ui::TFont& v) { font_.Assign(v); }
    bool RotateFontVert() const { return rotateFontVert_; }
    void SetRotateFontVert(bool v) { Set(rotateFontVert_, v); }
    int ShowImageAtSteps() const { return showImageAtSteps_; }
    void SetShowImageAtSteps(int v) { Set(showImageAtSteps_, v); }
    bool ShowImageAtThumbOnly() const { return showImageAtThumbOnly_; }
    void SetShowImageAtThumbOnly(bool v) { Set(showImageAtThumbOnly_, v); }
    // Kept and copied, never drawn.
    TSkPicture& Picture() const { return picture_; }
    TSkPicture& PictureDisabled() const { return pictureDisabled_; }
    void SetPicture(ui::TPersistent* v) { picture_.Assign(v); }
    void SetPictureDisabled(ui::TPersistent* v) { pictureDisabled_.Assign(v); }

private:
    TTickStyle style_ = tsAuto;
    TTickMark position_ = tmBottomRight;
    int size_ = 4;
    int spacing_ = 8;
    ui::TColor color_ = ui::clBlack, colorDisabled_ = ui::clBlack;
    bool line3D_ = false;
    bool showText_ = false;
    ui::TFont font_;
    bool rotateFontVert_ = true;
    int showImageAtSteps_ = 1;
    bool showImageAtThumbOnly_ = false;
    mutable TSkPicture picture_, pictureDisabled_;
};

class TTrackBarButtons : public TTrackBarFacePart {
public:
    explicit TTrackBarButtons(TCustomTrackBar* owner = nullptr);
    // From other buttons: all but the gradients; from anything else "cannot assign".
    void Assign(ui::TPersistent* source) override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { Set(visible_, v); }
    // Length along the track; fixed while MinPicture or MaxPicture is set (it follows them).
    int Size() const { return size_; }
    void SetSize(int v);
    int Spacing() const { return spacing_; }
    void SetSpacing(int v) { Set(spacing_, v); }
    SkTrackBar::TTrackButtonShape Shape() const { return shape_; }
    void SetShape(SkTrackBar::TTrackButtonShape v) { Set(shape_, v); }
    int Step() const { return step_; }
    void SetStep(int v) { Set(step_, v); }
    bool RepeatClick() const { return repeatClick_; }
    void SetRepeatClick(bool v) { Set(repeatClick_, v); }
    int InitRepeatPause() const { return initRepeatPause_; }
    void SetInitRepeatPause(int v) { Set(initRepeatPause_, v); }
    int RepeatPause() const { return repeatPause_; }
    void SetRepeatPause(int v) { Set(repeatPause_, v); }
    bool RotateText() const { return rotateText_; }
    void SetRotateText(bool v) { Set(rotateText_, v); }

    // Only MinPicture and MaxPicture raise OnChange; the hot and down pictures change silently.
    TSkPicture& MinPicture() const { return minPicture_; }
    TSkPicture& MinPictureHot() const { return minPictureHot_; }
    TSkPicture& MinPictureDown() const { return minPictureDown_; }
    TSkPicture& MaxPicture() const { return maxPicture_; }
    TSkPicture& MaxPictureHot() const { return maxPictureHot_; }
    TSkPicture& MaxPictureDown() const { return maxPictureDown_; }
    void SetMinPicture(ui::TPersistent* v) { minPicture_.Assign(v); }
    void SetMinPictureHot(ui::TPersistent* v) { minPictureHot_.Assign(v); }
    void SetMinPictureDown(ui::TPersistent* v) { minPictureDown_.Assign(v); }
    void SetMaxPicture(ui::TPersistent* v) { maxPicture_.Assign(v); }
    void SetMaxPictureHot(ui::TPersistent* v) { maxPictureHot_.Assign(v); }
    void SetMaxPictureDown(ui::TPersistent* v) { maxPictureDown_.Assign(v); }

    // Takes Size from MinPicture, else MaxPicture (nothing when both are empty).
    void AdoptPictureSize();

private:
    TCustomTrackBar* owner_;
    bool visible_ = false;
    int size_ = 20;
    int spacing_ = 2;
    SkTrackBar::TTrackButtonShape shape_ = SkTrackBar::bsRound;
    int step_ = 1;
    bool repeatClick_ = true;
    int initRepeatPause_ = 400;
    int repeatPause_ = 100;
    bool rotateText_ = true;
    mutable TSkPicture minPicture_, minPictureHot_, minPictureDown_, maxPicture_, maxPictureHot_, maxPictureDown_;
};

class TTrackBarLabel : public TTrackBarPart {
public:
    TTrackBarLabel();
    // From another label: Visible, Format, Font, Position; from anything else "cannot assign".
    void Assign(ui::TPersistent* source) override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { Set(visible_, v); }
    // The label's text with Position for its integer conversions (see FormatTrackLabel).
    const std::string& Format() const { return format_; }
    void SetFormat(const std::string& v) { Set(format_, v); }
    ui::TFont& Font() { return font_; }
    const ui::TFont& Font() const { return font_; }
    void SetFont(const ui::TFont& v) { font_.Assign(v); }
    TLabelPosition Position() const { return position_; }
    void SetPosition(TLabelPosition v) { Set(position_, v); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int v) { Set(spacing_, v); }

private:
    bool visible_ = false;
    std::string format_ = "Pos: %d";
    ui::TFont font_;
    TLabelPosition position_ = lpTopCenter;
    int spacing_ = 4;
};

#undef VELMORA_FACE_COLOUR

// The label's format applied to a value: %d, %i, %u, %x and %X (with flags, width and precision)
// take the value, "%%" gives "%", anything else stays as written.
std::string FormatTrackLabel(const std::string& format, int value);
