/*
 * Implements the parts of the track bar's settings objects that do more than store a value, and
 * the text formatting of its label. A change goes through Set or a picture's or font's handler,
 * both ending in Changed, which calls OnChange. Pictures also drive sizes: while a thumb or button
 * picture is set, the size setters ignore their argument and the size is read from the picture
 * instead. Assign therefore mixes silent field writes, picture copies and notifying setters in an
 * order that matters.
 */
#include "controls/skinned/TrackBarParts.h"

#include "controls/skinned/CustomTrackBar.h"

#include <cstdint>

namespace {

bool Vertical(const TCustomTrackBar* owner)
{
    // Without an owner the track counts as horizontal.
    return owner && owner->Orientation() == trVertical;
}

} // namespace

// ---- faces ----

TTrackBarFacePart::TTrackBarFacePart(const TFaceColors& normal, TSkGradient gradientMirror)
    : normal_(normal), gradientMirror_(gradientMirror)
{
}

// Raises no OnChange and leaves the gradients alone, so a caller that wants them copied does it
// itself, as the thumb does.
void TTrackBarFacePart::CopyColors(const TTrackBarFacePart& from)
{
    normal_ = from.normal_;
    hot_ = from.hot_;
    down_ = from.down_;
}

// ---- thumb ----

TTrackBarThumb::TTrackBarThumb(TCustomTrackBar* owner)
    : TTrackBarFacePart({15653832, 16178633, 15586496, 16245200, 10317632}, ggRadial), owner_(owner)
{
    // All four pictures share one handler, but only picture_ decides the size; a change to the
    // others just re-reads it and notifies.
    for (TSkPicture* p : {&picture_, &pictureHot_, &pictureDown_, &pictureDisabled_})
        p->OnChange = [this](ui::TObject*) { PictureChanged(); };
}

void TTrackBarThumb::Assign(ui::TPersistent* source)
{
    auto* from = dynamic_cast<TTrackBarThumb*>(source);
    if (!from)
        return;
    CopyColors(*from);
    disabled_ = from->disabled_;
    gradientSteps_ = from->gradientSteps_;
    gradient_ = from->gradient_;
    gradientMirror_ = from->gradientMirror_;
    // The pictures must come before SetWidth and SetSize, which refuse values while picture_ is
    // set. Copied later, an old picture here would block the source's sizes.
    picture_.Assign(&from->picture_);
    pictureHot_.Assign(&from->pictureHot_);
    pictureDown_.Assign(&from->pictureDown_);
    pictureDisabled_.Assign(&from->pictureDisabled_);
    // Each setter that finds a difference raises its own OnChange, so a handler may run several
    // times and see a partly copied thumb.
    SetWidth(from->width_);
    SetShape(from->shape_);
    SetSuppress(from->suppress_);
    SetSize(from->size_);
    SetThumbPointer(from->thumbPointer_);
}

void TTrackBarThumb::SetSize(int v)
{
    if (picture_.Empty())
        Set(size_, v);
}

void TTrackBarThumb::SetWidth(int v)
{
    if (picture_.Empty())
        Set(width_, v);
}

void TTrackBarThumb::SetThumbPointer(TThumbPointer v)
{
    // A thumb without an owner accepts any value; with one, the owner can refuse, also during
    // Assign.
    if (!owner_ || owner_->CanChangeThumbPointer())
        Set(thumbPointer_, v);
}

void TTrackBarThumb::AdoptPictureSize()
{
    if (!owner_ || picture_.Empty())
        return;
    // Size runs across the track and Width along it, so the picture's sides swap with orientation.
    // A picture 12 wide and 20 high gives Size 20, Width 12 when horizontal and Size 12, Width 20
    // when vertical. The fields are written directly because the setters are blocked while a
    // picture is set.
    if (Vertical(owner_)) {
        width_ = picture_.Height();
        size_ = picture_.Width();
    } else {
        size_ = picture_.Height();
        width_ = picture_.Width();
    }
}

void TTrackBarThumb::PictureChanged()
{
    // Sizes are updated first so that the OnChange handler already sees them.
    AdoptPictureSize();
    Changed();
}

// ---- slider ----

TTrackBarSlider::TTrackBarSlider(TCustomTrackBar* owner) : owner_(owner)
{
    for (TSkPicture* p : {&picture_, &pictureDisabled_, &pictureCompleted_, &pictureCompletedDisabled_})
        p->OnChange = [this](ui::TObject*) { PictureChanged(); };
}

void TTrackBarSlider::Assign(ui::TPersistent* source)
{
    auto* from = dynamic_cast<TTrackBarSlider*>(source);
    if (!from) {
        TTrackBarPart::Assign(source);
        return;
    }
    color_ = from->color_;
    colorTo_ = from->colorTo_;
    borderColor_ = from->borderColor_;
    colorDisabled_ = from->colorDisabled_;
    colorDisabledTo_ = from->colorDisabledTo_;
    borderColorDisabled_ = from->borderColorDisabled_;
    colorCompleted_ = from->colorCompleted_;
    colorCompletedTo_ = from->colorCompletedTo_;
    colorCompletedDisabled_ = from->colorCompletedDisabled_;
    colorCompletedDisabledTo_ = from->colorCompletedDisabledTo_;
    rounded_ = from->rounded_;
    // Size and border colour are stored before the pictures are copied, so a picture's change
    // handler can still replace them.
    size_ = from->size_;
    pictureStretched_ = from->pictureStretched_;
    SetBorder3D(from->border3D_);
    SetVisible(from->visible_);
    SetOffset(from->offset_);
    picture_.Assign(&from->picture_);
    pictureDisabled_.Assign(&from->pictureDisabled_);
    pictureCompleted_.Assign(&from->pictureCompleted_);
    pictureCompletedDisabled_.Assign(&from->pictureCompletedDisabled_);
}

void TTrackBarSlider::PictureChanged()
{
    // Only the main picture sets the thickness, its side across the track, and removes the border.
    // An empty one leaves both at their last values. Unlike the thumb's, SetSize stays open, so a
    // later call holds until the next picture change.
    if (!picture_.Empty()) {
        size_ = Vertical(owner_) ? picture_.Width() : picture_.Height();
        borderColor_ = ui::clNone;
    }
    Changed();
}

// ---- ticks ----

TTrackBarTick::TTrackBarTick()
{
    font_.OnChange = [this] { Changed(); };
    for (TSkPicture* p : {&picture_, &pictureDisabled_})
        p->OnChange = [this](ui::TObject*) { Changed(); };
}

void TTrackBarTick::Assign(ui::TPersistent* source)
{
    auto* from = dynamic_cast<TTrackBarTick*>(source);
    if (!from) {
        TTrackBarPart::Assign(source);
        return;
    }
    // These two are stored silently; the setters below notify for each value that differs.
    showImageAtThumbOnly_ = from->showImageAtThumbOnly_;
    showImageAtSteps_ = from->showImageAtSteps_;
    SetStyle(from->style_);
    SetPosition(from->position_);
    SetSize(from->size_);
    SetSpacing(from->spacing_);
    SetColor(from->color_);
    SetColorDisabled(from->colorDisabled_);
    SetLine3D(from->line3D_);
    SetShowText(from->showText_);
    font_.Assign(from->font_);
    picture_.Assign(&from->picture_);
    pictureDisabled_.Assign(&from->pictureDisabled_);
}

// ---- end buttons ----

TTrackBarButtons::TTrackBarButtons(TCustomTrackBar* owner)
    : TTrackBarFacePart({15653832, 16178633, 15586496, 16245200, 9262895}, ggVertical), owner_(owner)
{
    for (TSkPicture* p : {&minPicture_, &maxPicture_})
        p->OnChange = [this](ui::TObject*) {
            AdoptPictureSize();
            Changed();
        };
}

void TTrackBarButtons::Assign(ui::TPersistent* source)
{
    auto* from = dynamic_cast<TTrackBarButtons*>(source);
    if (!from) {
        TTrackBarPart::Assign(source);
        return;
    }
    CopyColors(*from);
    repeatClick_ = from->repeatClick_;
    repeatPause_ = from->repeatPause_;
    initRepeatPause_ = from->initRepeatPause_;
    step_ = from->step_;
    minPicture_.Assign(&from->minPicture_);
    minPictureHot_.Assign(&from->minPictureHot_);
    minPictureDown_.Assign(&from->minPictureDown_);
    maxPicture_.Assign(&from->maxPicture_);
    maxPictureHot_.Assign(&from->maxPictureHot_);
    maxPictureDown_.Assign(&from->maxPictureDown_);
    SetVisible(from->visible_);
    // Takes effect only if both copied pictures are empty; otherwise the size adopted from them
    // stands.
    SetSize(from->size_);
    SetShape(from->shape_);
    SetRotateText(from->rotateText_);
    SetSpacing(from->spacing_);
}

void TTrackBarButtons::SetSize(int v)
{
    if (minPicture_.Empty() && maxPicture_.Empty())
        Set(size_, v);
}

void TTrackBarButtons::AdoptPictureSize()
{
    TSkPicture& from = minPicture_.Empty() ? maxPicture_ : minPicture_;
    // Reads the side along the track: a picture 16 wide and 24 high gives 16 when horizontal, 24
    // when vertical. It does not notify, so the picture handler calls Changed afterwards.
    if (!from.Empty())
        size_ = Vertical(owner_) ? from.Height() : from.Width();
}

// ---- label ----

TTrackBarLabel::TTrackBarLabel()
{
    font_.OnChange = [this] { Changed(); };
}

void TTrackBarLabel::Assign(ui::TPersistent* source)
{
    auto* from = dynamic_cast<TTrackBarLabel*>(source);
    if (!from) {
        TTrackBarPart::Assign(source);
        return;
    }
    SetVisible(from->visible_);
    SetFormat(from->format_);
    font_.Assign(from->font_);
    SetPosition(from->position_);
}

namespace {

// One integer conversion of the label format: its flags, width, precision and letter.
struct Conversion {
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    int width = 0;
    // -1 means no precision was given, which differs from 0: value 0 prints as "0" without one and
    // as nothing with "%.0d".
    int precision = -1;
    char letter = 0;
};

// Longest width or precision taken; a longer one is no label's and stays as written.
constexpr int MaxField = 256;

// Reads a conversion from format[i] (just after the '%'); false when it is none we take.
bool ParseConversion(const std::string& format, size_t& i, Conversion& c)
{
    // Flags may repeat and come in any order. Leading zeros are consumed here, so "%05d" is the
    // zero flag and width 5.
    for (; i < format.size(); ++i) {
        const char f = format[i];
        if (f == '-') c.left = true;
        else if (f == '+') c.plus = true;
        else if (f == ' ') c.space = true;
        else if (f == '#') c.alternate = true;
        else if (f == '0') c.zero = true;
        else break;
    }
    // No digits reads as 0, so "%.d" means precision 0. Checking the limit after each digit keeps
    // out from overflowing on long digit runs.
    auto number = [&](int& out) {
        out = 0;
        for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
            if ((out = out * 10 + (format[i] - '0')) > MaxField)
                return false;
        return true;
    };
    if (!number(c.width))
        return false;
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (!number(c.precision))
            return false;
    }
    // On failure i and c may be half advanced, so the caller must discard both. On success i rests
    // on the letter, not past it.
    if (i >= format.size() || std::string("diuxX").find(format[i]) == std::string::npos)
        return false;
    c.letter = format[i];
    return true;
}

std::string Convert(const Conversion& c, int value)
{
    const bool isSigned = c.letter == 'd' || c.letter == 'i';
    // Widening to 64 bits lets the lowest int be negated without overflow. Unsigned letters
    // reinterpret the bits, so -1 prints as 4294967295 with %u and ffffffff with %x.
    const int64_t wide = isSigned ? int64_t(value) : int64_t(uint32_t(value));
    uint64_t magnitude = wide < 0 ? uint64_t(-wide) : uint64_t(wide);
    const bool hex = c.letter == 'x' || c.letter == 'X';
    const char* digitSet = c.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    for (; magnitude > 0; magnitude /= hex ? 16 : 10)
        digits.insert(digits.begin(), digitSet[magnitude % (hex ? 16 : 10)]);
    if (c.precision < 0 && digits.empty())
        digits = "0";
    // The size is cast to int because an unsigned comparison would turn precision -1 into a huge
    // number.
    if (int(digits.size()) < c.precision)
        digits.insert(0, size_t(c.precision) - digits.size(), '0');
    const char* sign = wide < 0 ? "-" : c.plus ? "+" : c.space ? " " : "";
    // Zero gets no base prefix, even with '#'.
    const char* base = hex && c.alternate && wide != 0 ? (c.letter == 'X' ? "0X" : "0x") : "";
    const std::string prefix = isSigned ? sign : base;
    const size_t used = prefix.size() + digits.size();
    // Tested before subtracting, since the unsigned difference would wrap when the text is wider
    // than the field.
    const size_t pad = size_t(c.width) > used ? size_t(c.width) - used : 0;
    if (c.left)
        return prefix + digits + std::string(pad, ' ');
    // Zeros go between prefix and digits: "%05d" with -42 has 3 characters used and 2 to pad,
    // giving "-0042". A '-' flag has already won above, and a precision turns zero padding off.
    if (c.zero && c.precision < 0)
        return prefix + std::string(pad, '0') + digits;
    return std::string(pad, ' ') + prefix + digits;
}

} // namespace

// Every conversion in the format takes the same value: "%d (%x)" with 255 gives "255 (ff)".
std::string FormatTrackLabel(const std::string& format, int value)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
        } else if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            // Parsing moves a copy of the index, so a failed attempt leaves i on the '%'.
            size_t end = i + 1;
            Conversion c;
            if (ParseConversion(format, end, c)) {
                out += Convert(c, value);
                i = end;
            } else {
                // Only the '%' is written; the loop then copies what follows as plain text and
                // still finds later conversions, so "100% of %d" with 7 gives "100% of 7".
                out += '%';
            }
        }
    }
    return out;
}
