/*
 * Measures, sizes and paints a caption that is written flat, turned by an angle, or letter by
 * letter along an ellipse. Text and border changes go through AdjustBounds, which fits an AutoSize
 * label to its text by way of AddBorderExtents. Paint draws border and background, then calls
 * FlatText or CurvedText; both hand StylePasses a function that writes text once in a given colour
 * at a given offset. Blinking switches paintColor_, while fly-by changes the font's colour, which
 * FontChanged copies to paintColor_ unless the label blinks. Setters called during loading leave
 * font replacement and sizing to Loaded.
 */
#include "controls/framed/FrLabel.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Ties go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

TFrLabel::TFrLabel(ui::TComponent* owner) : ui::TCustomLabel(owner)
{
    border_.borderColor = ui::clBtnFace;
    SetColor(ui::clBtnFace);
    SetParentColor(true);
    savedFontColor_ = paintColor_ = Font().Color();
    // Joins the list whether it blinks or not; WantsBlinkState answers for the current setting.
    AcquireBlinkingList().Add(this);
}

TFrLabel::~TFrLabel()
{
    if (frameController_)
        frameController_->RemoveControl(this);
    // Leaves the list before releasing it, so that no blink call can reach a destroyed label.
    if (TFrBlinkingControlsList* list = BlinkingControlsList())
        list->Remove(this);
    ReleaseBlinkingList();
}

// Bitmap fonts cannot be drawn at an angle, so turned or curved text needs a TrueType face.
void TFrLabel::UseVerdanaUnlessTrueType()
{
    if (!IsTrueTypeFont(Font()))
        Font().SetName("Verdana");
}

void TFrLabel::SetAngle(int v)
{
    // Brings negative and large angles into 0 .. 359: -90 becomes 270 and 450 becomes 90. The
    // inner remainder can be negative in C++, hence the added 360.
    v = (v % 360 + 360) % 360;
    if (v == angle_)
        return;
    angle_ = v;
    if (!Loading() && v != 0)
        UseVerdanaUnlessTrueType();
    // Straight to flat rotation: the rotation's own setter would reset the angle just set.
    if (v != 0 && rotation_ == roNone)
        rotation_ = roFlat;
    AdjustBounds();
    Repaint();
}

void TFrLabel::SetRotation(TRotation v)
{
    if (v == rotation_)
        return;
    if (!Loading() && v != roNone)
        UseVerdanaUnlessTrueType();
    // roCurve keeps the angle, because there it says where on the ellipse the text begins.
    if (v == roNone || v == roFlat)
        angle_ = 0;
    if (v == roFlat)
        centerPoint_ = cpCenter;
    rotation_ = v;
    Invalidate();
}

void TFrLabel::SetCondenseCaption(TFrCondenseCaption v)
{
    if (v == condenseCaption_)
        return;
    condenseCaption_ = v;
    // An AutoSize label would grow to fit its text and leave nothing to shorten.
    if (v != ccNone)
        SetAutoSize(false);
    Invalidate();
}

void TFrLabel::SetBlinking(bool v)
{
    if (v == blinking_)
        return;
    blinking_ = v;
    // The label may be in its "on" phase at this moment, so the normal colour is put back at once.
    // Switching on needs no such step: the next BlinkStateChanged sets the colour.
    if (!v) {
        paintColor_ = savedFontColor_;
        Repaint();
    }
}

void TFrLabel::BlinkStateChanged(bool on)
{
    paintColor_ = on ? blinkColor_ : savedFontColor_;
    Repaint();
}

void TFrLabel::SetFlyByEnabled(bool v)
{
    if (v == flyByEnabled_)
        return;
    flyByEnabled_ = v;
    // Switched off with the mouse still over the label: the colour is restored here, since
    // MouseLeave no longer does it once fly-by is off.
    if (!v && flyBySaved_) {
        flyBySaved_ = false;
        Font().SetColor(flyBySavedColor_);
    }
    Invalidate();
}

void TFrLabel::MouseEnter()
{
    if (flyByEnabled_) {
        flyBySavedColor_ = Font().Color();
        flyBySaved_ = true;
        Font().SetColor(flyByColor_);
    }
    ui::TCustomLabel::MouseEnter();
}

void TFrLabel::MouseLeave()
{
    // Without a saved colour there was no fly-by during this stay, for instance when it was
    // enabled with the mouse already inside, and an old colour must not be written to the font.
    if (flyByEnabled_ && flyBySaved_)
        Font().SetColor(flyBySavedColor_);
    flyBySaved_ = false;
    ui::TCustomLabel::MouseLeave();
}

void TFrLabel::SetFrameController(TFrFrameController* controller)
{
    ChangeFrameController(frameController_, controller, this);
}

void TFrLabel::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    if (p == fcpColor)
        SetColor(c.Color());
    else if (p == fcpParentColor)
        SetParentColor(c.ParentColor());
}

void TFrLabel::Loaded()
{
    ui::TCustomLabel::Loaded();
    if (rotation_ == roNone && angle_ != 0)
        rotation_ = roFlat;
    if (rotation_ != roNone)
        UseVerdanaUnlessTrueType();
    // FontChanged returns early while loading, so the loaded font's colour is first picked up
    // here.
    savedFontColor_ = paintColor_ = Font().Color();
    AdjustBounds();
}

void TFrLabel::TextChanged()
{
    AdjustBounds();
    Repaint();
}

void TFrLabel::FontChanged()
{
    ui::TCustomLabel::FontChanged();
    if (Loading())
        return;
    // While blinking, paintColor_ belongs to the blink phases, and the saved colour stays the one
    // they return to.
    if (!blinking_)
        savedFontColor_ = paintColor_ = Font().Color();
    if (angle_ != 0 && !IsTrueTypeFont(Font()))
        angle_ = 0;
}

ui::TRect TFrLabel::GetInteriorRect(ui::TRect r, bool withBorderWidth) const
{
    // The BorderWidth band is taken from all four sides, the bevels only from the sides in the
    // set. With a band of 3 and bevels of 2 together, the left edge moves by 5 with sdLeft and by
    // 3 without.
    if (withBorderWidth) {
        const int b = border_.borderWidth;
        r = ui::Rect(r.Left + b, r.Top + b, r.Right - b, r.Bottom - b);
    }
    const int d = FrameStyleWidth(border_.outer, border_.bevelWidth) + FrameStyleWidth(border_.inner, border_.bevelWidth);
    const TSides s = border_.sides;
    return ui::Rect(r.Left + (HasSide(s, sdLeft) ? d : 0), r.Top + (HasSide(s, sdTop) ? d : 0),
                    r.Right - (HasSide(s, sdRight) ? d : 0), r.Bottom - (HasSide(s, sdBottom) ? d : 0));
}

ui::TRect TFrLabel::AddBorderExtents(ui::TRect size) const
{
    // Exactly what GetInteriorRect takes away, then the margin.
    const ui::TRect inside = GetInteriorRect(ui::Rect(0, 0, 0, 0), true);
    // The empty rectangle comes back inside out, so Left - Right is the sum of both borders. A
    // text 100 wide with 3 of border on each side and a margin of 2 needs 100 + 6 + 4 = 110.
    int w = size.Right + inside.Left - inside.Right + 2 * textMargin_;
    int h = size.Bottom + inside.Top - inside.Bottom + 2 * textMargin_;
    if (rotation_ == roNone && textStyle_ == tsShadow) {
        w += shadowDepth_;
        h += shadowDepth_;
    } else if (rotation_ == roFlat && angle_ != 0 && angle_ != 180) {
        if (textStyle_ == tsShadow) {
            w += shadowDepth_ / 2;
            h += shadowDepth_ / 2;
        }
        // The size becomes that of the box around the turned rectangle. At 30 degrees, 100 by 20
        // becomes 97 by 67. 90 and 270 are named apart because their remainder is 0, which would
        // leave width and height unswapped.
        const double a = (angle_ == 90 || angle_ == 270 ? 90 : angle_ % 90) * std::numbers::pi / 180;
        const int rw = RoundHalfEven(std::sin(a) * h + std::cos(a) * w);
        const int rh = RoundHalfEven(std::cos(a) * h + std::sin(a) * w);
        w = rw;
        h = rh;
    }
    return ui::Rect(0, 0, w, h);
}

unsigned TFrLabel::TextDrawFlags() const
{
    unsigned flags = ui::DT_EXPANDTABS;
    if (Alignment() == ui::taCenter)
        flags |= ui::DT_CENTER;
    else if (Alignment() == ui::taRightJustify)
        flags |= ui::DT_RIGHT;
    if (WordWrap())
        flags |= ui::DT_WORDBREAK;
    if (!ShowAccelChar())
        flags |= ui::DT_NOPREFIX;
    if (condenseCaption_ == ccAtEnd)
        flags |= ui::DT_END_ELLIPSIS;
    else if (condenseCaption_ == ccWithinPath)
        flags |= ui::DT_PATH_ELLIPSIS;
    return flags;
}

void TFrLabel::AdjustBounds()
{
    if (!AutoSize() || Loading() || !Widget())
        return;
    ui::TRect r = GetInteriorRect(ClientRect(), true);
    // Moved to the origin so that after measuring, Right and Bottom are the text's width and
    // height, as AddBorderExtents reads them. The width passed in is the limit at which wrapped
    // text breaks.
    r = ui::Rect(0, 0, r.Width(), r.Height());
    ui::TCanvas measure;
    measure.Font().Assign(Font());
    measure.DrawText(Caption(), r, TextDrawFlags() | ui::DT_CALCRECT);
    const ui::TRect size = AddBorderExtents(r);
    int left = Left();
    // Keeps the right edge in place: a label at 10 that shrinks from 100 to 80 wide moves to 30.
    if (Alignment() == ui::taRightJustify)
        left += Width() - size.Width();
    SetBounds(left, Top(), size.Width(), size.Height());
}

ui::TPoint TFrLabel::CentrePoint() const
{
    const int w = Width(), h = Height(), b = border_.borderWidth;
    // Flat text turns about the middle whatever centerPoint_ holds; the other cases place the
    // centre of the ellipse for CurvedText.
    if (rotation_ == roFlat)
        return {w / 2, h / 2};
    switch (centerPoint_) {
    case cpUpperLeft: return {b, b};
    case cpUpperCenter: return {w / 2, b};
    case cpUpperRight: return {w, b};
    case cpLeftCenter: return {b, h / 2};
    case cpRightCenter: return {w - b, h / 2};
    case cpLowerLeft: return {b, h - b};
    case cpLowerCenter: return {w / 2, h - b};
    case cpLowerRight: return {w - b, h - b};
    default: return {w / 2, h / 2};
    }
}

void TFrLabel::Paint()
{
    ui::TCanvas& canvas = Canvas();
    const ui::TColor parent = Parent() ? Parent()->Color() : Color();
    const ui::TRect interior = DrawFrameBorder(canvas, ClientRect(), border_, Color(), parent, Transparent());
    if (!Transparent()) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(interior);
    }
    // With a clear brush the text has no background, so a later pass does not wipe out the one
    // below it.
    canvas.Brush().SetStyle(ui::bsClear);
    canvas.Font().Assign(Font());
    if (rotation_ == roCurve)
        CurvedText(canvas);
    else
        FlatText(canvas);
}

// Passes are drawn from back to front, the caption last so that it lies on top. The light style
// leaves out the shadowColor_ pass of raised and recessed text but has no effect on tsShadow. The
// shadow offset is used by tsShadow alone, while last moves the caption itself.
void TFrLabel::StylePasses(const std::function<void(ui::TColor, int, int)>& draw, int shadow, int last) const
{
    if (textStyle_ == tsRaised) {
        if (!lightTextStyle_)
            draw(shadowColor_, 1, 1);
        draw(highlightColor_, -1, -1);
    } else if (textStyle_ == tsRecessed) {
        draw(highlightColor_, 1, 1);
        if (!lightTextStyle_)
            draw(shadowColor_, -1, -1);
    } else if (textStyle_ == tsShadow) {
        draw(shadowColor_, shadow, shadow);
    }
    draw(paintColor_, last, last);
}

void TFrLabel::FlatText(ui::TCanvas& canvas)
{
    ui::TRect r = GetInteriorRect(ClientRect(), true);
    r = ui::Rect(r.Left + textMargin_, r.Top + textMargin_, r.Right - textMargin_, r.Bottom - textMargin_);
    const unsigned flags = TextDrawFlags();
    const std::string text = Caption();
    const int s = textStyle_ == tsShadow ? shadowDepth_ / 2 : 0;
    // One pass of the caption in a colour, offset by (dx, dy).
    std::function<void(ui::TColor, int, int)> pass;
    if (rotation_ == roNone) {
        // Measured on a copy, because DT_CALCRECT overwrites the rectangle and r must keep its
        // full width for the alignment. A 16 pixel text centred in a height of 40 then starts 12
        // pixels down.
        ui::TRect measured = r;
        const int textHeight = canvas.DrawText(text, measured, flags | ui::DT_CALCRECT);
        if (Layout() == ui::tlCenter)
            r.Top += (r.Height() - textHeight) / 2;
        else if (Layout() == ui::tlBottom)
            r.Top += r.Height() - textHeight;
        // The shadow falls to the right and below, so text set against either of those edges steps
        // back by the depth to leave room for it.
        if (textStyle_ == tsShadow) {
            if (Alignment() == ui::taRightJustify)
                r.Left -= shadowDepth_, r.Right -= shadowDepth_;
            if (Layout() == ui::tlBottom)
                r.Top -= shadowDepth_;
        }
        pass = [&canvas, r, flags, text](ui::TColor c, int dx, int dy) {
            canvas.Font().SetColor(c);
            ui::TRect at = ui::Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
            canvas.DrawText(text, at, flags);
        };
    } else {
        canvas.Font().Assign(CreateRotatedFont(Font(), angle_));
        const ui::TPoint c = CentrePoint();
        const int w = canvas.TextWidth(text) + s, h = canvas.TextHeight("Yy") + s;
        // The baseline is moved a quarter of the text height off the centre, at right angles to
        // the text, so that the letters look centred. For a height of 16 at 45 degrees, the point
        // goes 3 pixels right and 3 down.
        const double q = h / 4.0, a = (90 + angle_) * std::numbers::pi / 180;
        const int qx = c.X - RoundHalfEven(std::cos(a) * q);
        int x = c.X, y = c.Y;
        unsigned align = ui::TA_BASELINE | ui::TA_LEFT;
        const ui::TAlignment al = Alignment();
        switch (angle_) {
        case 0:
            y = c.Y - h / 2;
            align = al == ui::taCenter ? ui::TA_CENTER : ui::TA_LEFT;
            x = al == ui::taCenter ? c.X : al == ui::taRightJustify ? r.Right - w - s : r.Left + s;
            break;
        // The text reads upwards, so it begins at the bottom and right-justified means ending at
        // the top. With Bottom at 100 and a width of 40, centred text starts at 70 and ends at 30.
        case 90:
            x = qx;
            y = al == ui::taCenter ? r.Bottom - (r.Bottom - w) / 2 : al == ui::taRightJustify ? r.Top + w + s : r.Bottom - s;
            break;
        case 180:
            y = c.Y - h / 4;
            x = al == ui::taCenter ? r.Right - (r.Right - w) / 2 : al == ui::taRightJustify ? r.Left + w : r.Right - s;
            break;
        case 270:
            x = qx;
            y = al == ui::taCenter ? (r.Bottom - w) / 2 : al == ui::taRightJustify ? r.Bottom - w - s : r.Top + s;
            break;
        // At a slant the text is centred on the middle and Alignment is not consulted.
        default:
            x = qx;
            y = c.Y + RoundHalfEven(std::sin(a) * q);
            align = ui::TA_BASELINE | ui::TA_CENTER;
            break;
        }
        canvas.SetTextAlign(align);
        const ui::TRect clip = ClientRect();
        pass = [&canvas, clip, x, y, text](ui::TColor col, int dx, int dy) {
            canvas.Font().SetColor(col);
            canvas.TextRect(clip, x + dx, y + dy, text);
        };
    }
    if (!Enabled()) {
        pass(ui::clGrayText, 0, 0);
    } else {
        // Turned text shares the shadow depth between both passes to stay centred: a depth of 2
        // puts the shadow at +1 and the caption at -1. Plain text leaves the caption in place and
        // moves only the shadow.
        const int back = rotation_ == roFlat && textStyle_ == tsShadow ? -s : 0;
        StylePasses(pass, rotation_ == roNone ? shadowDepth_ : s, back);
    }
    canvas.SetTextAlign(ui::TA_LEFT);
}

void TFrLabel::CurvedText(ui::TCanvas& canvas)
{
    const int b2 = 2 * border_.borderWidth, w = Width(), h = Height();
    int rx = w / 2 - b2, ry = h / 2 - b2;
    // Centred in a corner, the ellipse has the label's full width and height as radii and a
    // quarter of it shows. From the middle of an edge, one radius is halved; from the centre, both
    // are.
    switch (centerPoint_) {
    case cpUpperLeft: case cpUpperRight: case cpLowerLeft: case cpLowerRight: rx = w - b2; ry = h - b2; break;
    case cpUpperCenter: case cpLowerCenter: rx = w / 2 - b2; ry = h - b2; break;
    case cpLeftCenter: case cpRightCenter: rx = w - b2; ry = h / 2 - b2; break;
    default: break;
    }
    // Nothing to lay the text along.
    if (rx <= 0 || ry <= 0)
        return;
    const ui::TPoint c = CentrePoint();
    const int th = canvas.TextHeight("Yy");
    // The angle between letters in radians, the same for narrow and wide ones. A "w" of 8 pixels
    // on a radius of 50 gives 10 / 50 = 0.2, about 11 degrees. The return above keeps rx from
    // being 0 here.
    const double step = (canvas.TextWidth("w") + 2.0) / rx;
    canvas.SetTextAlign(ui::TA_BASELINE | ui::TA_CENTER);
    double a = angle_ * std::numbers::pi / 180;
    const std::string text = Caption();
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        // Gathers the UTF-8 continuation bytes (10xxxxxx), so that a character of several bytes is
        // drawn whole and takes a single step along the curve.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        const std::string ch = text.substr(i, n);
        i += n;
        // Angle 0 is the top of the ellipse and larger angles lie counter-clockwise from it; since
        // a falls with each character, the text runs clockwise. The radii are shortened by the
        // text height to keep the letters inside.
        const int x = c.X - RoundHalfEven(std::sin(a) * (rx - th));
        const int y = c.Y - RoundHalfEven(std::cos(a) * (ry - th));
        canvas.Font().Assign(CreateRotatedFont(Font(), 0));
        // Orientation counts in tenths of a degree: a quarter turn, pi / 2, gives 900. Each letter
        // thus leans with its place on the curve.
        canvas.Font().SetOrientation(RoundHalfEven(a * 1800 / std::numbers::pi));
        const std::function<void(ui::TColor, int, int)> out = [&](ui::TColor col, int dx, int dy) {
            canvas.Font().SetColor(col);
            canvas.TextOut(x + dx, y + dy, ch);
        };
        // Disabled letters look engraved, a highlight one pixel below and right of the shadow
        // colour, where FlatText uses plain grey.
        if (!Enabled()) {
            out(ui::clBtnHighlight, 1, 1);
            out(ui::clBtnShadow, 0, 0);
        } else {
            StylePasses(out, shadowDepth_, 0);
        }
        a -= step;
    }
    canvas.SetTextAlign(ui::TA_LEFT);
}
