// The styled panel's painting: background, border, bevels, picture, body text, caption bar,
// status bar and size grip.
#include <algorithm>
#include <optional>

#include "controls/skinned/CaptionShades.h"
#include "controls/skinned/SkPanel.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Region.h"
#include "platform/ui/Themes.h"

using namespace SkPanel;

namespace {

constexpr ui::TColor Grey = 0x808080;

void Line(ui::TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

} // namespace

// The body text's rectangle: inside the border, the bevel ring's pixel, the caption bar and the
// status bar, moved in by the indents; centred or bottom-aligned within the area below the
// caption bar.
ui::TRect TCustomSkPanel::TextArea()
{
    ui::TRect r = ClientRect();
    // The bevels on both sides are taken off the caption height and the inset below adds a pixel
    // again: height 24, bevel 1 and no border give 22, and the text then starts at 23 plus
    // TopIndent.
    const int ch = caption_->Height() - 2 * BevelWidth();
    if (caption_->Visible()) {
        if (caption_->Position() == cpTop)
            r.Top += ch;
        else
            r.Left += 2 + ch;
    }
    if (borderShadow_) {
        r.Right -= 2;
        r.Bottom -= 3;
    }
    const int inset = BorderWidth() + 1;
    r = ui::Rect(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset);
    r.Left += indent_;
    r.Top += topIndent_;
    if (statusBar_->Visible()) {
        if (caption_->Position() == cpTop)
            r.Bottom -= statusBar_->Height();
        else
            r.Right -= statusBar_->Height();
    }
    // Centre and bottom need the text's height, so the markup is run once over the full area just
    // for YSize. An area 100 high with text 40 high has 60 to spare: centred text moves down 30,
    // bottom-aligned text 60. Text taller than the area stays at the top.
    if (textVAlign_ != tvaTop) {
        TMarkupParams p = BodyParams(r);
        p.CheckHotSpot = true;
        TMarkupResult out;
        ui::TCanvas& c = Canvas();
        // The measuring pass needs the same font as the one Paint draws with, or the height would
        // not fit the text.
        c.Font().Assign(Font());
        MarkupDrawEx(c, p, out);
        const int spare = r.Height() - out.YSize;
        if (spare > 0)
            r.Top += textVAlign_ == tvaCenter ? spare / 2 : spare;
    }
    return r;
}

// Paints in layers from back to front, each covering what lies below it: background, border,
// bevels, clipped picture and text, then the caption bar, status bar and grip. The order matters,
// since the body clip does not leave out the status bar's strip.
void TCustomSkPanel::Paint()
{
    ui::TCanvas& c = Canvas();
    ui::TRect r = ClientRect();
    // Background.
    if (colorTo_ == ui::clNone) {
        // Pen and brush share the colour, so the filled rectangle shows no outline.
        c.Brush().SetColor(Color());
        c.Pen().SetColor(Color());
        c.Rectangle(r);
    } else if (colorMirror_ != ui::clNone) {
        DrawSplitGradient(c, r, Color(), colorTo_, colorMirror_, colorMirrorTo_, gradientDirection_, ui::clNone, true);
    } else {
        DrawGradient(c, Color(), colorTo_, gradientDirection_ == gdHorizontal, r, 64);
    }
    // Border, with its soft shadow at the right and bottom.
    if (borderColor_ != ui::clNone && BorderWidth() > 0) {
        // A copy, because the bevels below start from the whole client rectangle in r.
        ui::TRect b = r;
        if (borderShadow_) {
            // Frees two pixels for the two shadow lines: on a panel 100 wide b.Right is 98, and
            // the lines stand at x 98 and 99.
            b.Right -= 2;
            b.Bottom -= 2;
        }
        // With a solid brush the border's rectangle would wipe out the background just painted.
        c.Brush().SetStyle(ui::bsClear);
        c.Pen().SetColor(borderColor_);
        c.Rectangle(b);
        if (borderShadow_) {
            c.Pen().SetColor(BlendColor(borderColor_, ui::clBtnFace, 50));
            c.MoveTo(b.Right, b.Top);
            c.LineTo(b.Right, b.Bottom);
            c.LineTo(b.Left, b.Bottom);
            c.Pen().SetColor(BlendColor(borderColor_, ui::clBtnFace, 20));
            c.MoveTo(b.Right + 1, b.Top);
            c.LineTo(b.Right + 1, b.Bottom + 1);
            c.LineTo(b.Left, b.Bottom + 1);
        }
        c.Brush().SetStyle(ui::bsSolid);
    }
    // Bevels.
    auto bevel = [&](ui::TBevelCut cut) {
        if (cut == ui::bvNone)
            return;
        // Lowered swaps the two edge colours, shadow first and highlight second; every other cut
        // except bvNone is drawn raised.
        const bool lowered = cut == ui::bvLowered;
        ui::Frame3D(c, r, lowered ? ui::clBtnShadow : ui::clBtnHighlight, lowered ? ui::clBtnHighlight : ui::clBtnShadow,
                    BevelWidth());
    };
    bevel(BevelOuter());
    // A one-pixel ring in the panel's own colour follows the outer bevel when there is no border
    // colour, and comes before the inner bevel.
    if (BevelOuter() != ui::bvNone && borderColor_ == ui::clNone)
        ui::Frame3D(c, r, Color(), Color(), 1);
    bevel(BevelInner());
    // Picture and text, clipped below the caption bar.
    c.Brush().SetColor(Color());
    c.Pen().SetColor(Color());
    // Set afresh, so the picture and text area does not depend on what the bevels did with r.
    r = ClientRect();
    // The same caption and shadow offsets as in TextArea, but without border, inset and indents:
    // the picture may fill this area while the text keeps its margins.
    if (caption_->Visible()) {
        if (caption_->Position() == cpTop)
            r.Top += caption_->Height() - 2 * BevelWidth();
        else
            r.Left += 2 + caption_->Height() - 2 * BevelWidth();
    }
    if (borderShadow_) {
        r.Right -= 2;
        r.Bottom -= 3;
    }
    // Kept to be put back after the text: the caption bar lies largely outside the narrowed clip
    // and would be cut away.
    const std::optional<ui::TRegion> saved = c.ClipRegion();
    c.IntersectClipRect(r);
    PaintBackgroundPicture(c, r);
    if (!Text().empty()) {
        const ui::TRect area = TextArea();
        c.Font().Assign(Font());
        TMarkupResult out;
        MarkupDrawEx(c, BodyParams(area), out);
    }
    c.SelectClipRegion(saved);
    if (caption_->Visible())
        PaintCaptionBar(c);
    if (statusBar_->Visible())
        PaintStatusBar(c);
    if (canSize_ && !collaps_ && sizeGrip_)
        PaintSizeGrip(c);
    // Comes last, so a handler draws over everything the panel has painted.
    if (OnPaint)
        OnPaint(this, c, ClientRect());
}

// A picture of no size is not drawn; pictures larger than the area start at its top-left.
void TCustomSkPanel::PaintBackgroundPicture(ui::TCanvas& c, const ui::TRect& r)
{
    if (background_.Empty())
        return;
    const int w = background_.Width(), h = background_.Height(), bw = BevelWidth();
    // Also protects the tiling below, whose loops step by w and h and would never end with 0.
    if (w <= 0 || h <= 0)
        return;
    // With r.Right 200, a picture 50 wide and bevel 1 it starts at 149; one 250 wide would start
    // at -51, so r.Left is taken instead.
    const int right = std::max(r.Left, r.Right - w - bw);
    const int bottom = std::max(r.Top, Height() - h - bw);
    auto at = [&](int x, int y) { background_.Draw(c, ui::Bounds(x, y, w, h)); };
    switch (backgroundPosition_) {
    case bpTopLeft: at(r.Left, r.Top); break;
    case bpTopRight: at(right, r.Top); break;
    case bpBottomLeft: at(r.Left, bottom); break;
    case bpBottomRight: at(right, bottom); break;
    case bpTiled:
        // Tiles start at the area's corner and may run past the panel's edges, where the clip cuts
        // them: from 0 on a width of 200, tiles 64 wide start at 0, 64, 128 and 192.
        for (int y = r.Top; y < Height(); y += h)
            for (int x = r.Left; x < Width(); x += w)
                at(x, y);
        break;
    case bpStretched: background_.Draw(c, r); break;
    case bpCenter:
        // A picture 50 wide in an area 200 wide from 0 starts at 75.
        at(std::max(r.Left, r.Left + (r.Width() - w) / 2), std::max(r.Top, r.Top + (r.Height() - h) / 2));
        break;
    }
}

void TCustomSkPanel::PaintStatusBar(ui::TCanvas& c)
{
    // The distance kept from the panel's edges: 1 on a plain panel, 2 with a bevel, and 2 more for
    // the shadow of a border that has a width, so 4 at most.
    int k2 = 1 + (AnyBevel() ? 1 : 0) + (borderShadow_ && BorderWidth() > 0 ? 2 : 0);
    const bool top = caption_->Position() == cpTop;
    const int sh = statusBar_->Height();
    // The bar lies opposite the caption: at the bottom under a top caption, otherwise upright at
    // the right. With height 100, bar height 18 and k2 1 it runs from y 81 to 99.
    ui::TRect r = top ? ui::Rect(k2, Height() - sh - 1, Width() - k2, Height() - k2)
                      : ui::Rect(Width() - sh - k2, 1, Width() - k2, Height() - k2);
    const ui::TColor color = statusBar_->Color(), colorTo = statusBar_->ColorTo();
    // Without a Color nothing is filled, even when ColorTo is set, and the panel's background
    // shows through.
    if (color != ui::clNone && colorTo != ui::clNone) {
        DrawGradient(c, color, colorTo, statusBar_->GradientDirection() == gdHorizontal, r, 40);
    } else if (color != ui::clNone) {
        c.Brush().SetColor(color);
        c.Pen().SetColor(color);
        c.Rectangle(r);
    }
    // Moves r's left edge, or its bottom edge when upright, past the image. The border and bevel
    // below do not read that edge, so they still enclose the image.
    PaintStatusBarImage(c, r, top);
    c.Font().Assign(statusBar_->Font());
    if (top) {
        // Drawn as the caption text is, with the caption's hover number.
        TMarkupParams p = CaptionParams(ui::Rect(r.Left + 2, r.Top, r.Right, r.Bottom));
        // CaptionParams has filled in the caption's text, so it is replaced; its setting against
        // word wrap stays.
        p.Text = statusBar_->Text();
        TMarkupResult out;
        MarkupDrawEx(c, p, out);
    } else {
        c.Brush().SetStyle(ui::bsClear);
        // Orientation counts tenths of a degree counter-clockwise, so -2700 equals a quarter turn
        // to the left: the text climbs from the bottom, which is why it starts at r.Bottom.
        c.Font().SetOrientation(-2700);
        const bool grip = !collaps_ && canSize_;
        // TextOut knows no markup, so the tags are stripped. On a sizable, expanded panel the text
        // starts 16 pixels up instead of 2, leaving the corner free.
        c.TextOut(r.Left + 2, r.Bottom - (grip ? 16 : 2), MarkupStrip(statusBar_->Text()));
        // Without the reset, later text drawn with this font would be turned as well.
        c.Font().SetOrientation(0);
    }
    // The outline below comes after the text and must not fill over it.
    c.Brush().SetStyle(ui::bsClear);
    if (statusBar_->BorderStyle() != ui::bsNone && statusBar_->BorderColor() != ui::clNone) {
        c.Pen().SetColor(statusBar_->BorderColor());
        if (top)
            c.Rectangle(BorderWidth(), r.Top, r.Right + 1 - BorderWidth(), r.Bottom + 1 - BorderWidth());
        else
            c.Rectangle(r.Left, r.Top, r.Right + 1, Height());
    }
    if (statusBar_->BevelInner()) {
        // Grey at the left and top with white at the bottom and right makes the bar look sunken.
        if (top) {
            c.Pen().SetColor(Grey);
            c.MoveTo(0, r.Bottom - 1);
            c.LineTo(0, r.Top);
            c.LineTo(r.Right, r.Top);
            c.Pen().SetColor(ui::clWhite);
            c.MoveTo(0, r.Bottom - 1);
            c.LineTo(r.Right - 1, r.Bottom - 1);
            c.LineTo(r.Right - 1, r.Top);
        } else {
            c.Pen().SetColor(Grey);
            c.MoveTo(r.Left, Height());
            c.LineTo(r.Left, r.Top);
            c.LineTo(r.Right - 1, r.Top);
            c.Pen().SetColor(ui::clWhite);
            c.MoveTo(r.Left, Height());
            c.LineTo(r.Right - 1, Height());
            c.LineTo(r.Right - 1, r.Top);
        }
    }
    c.Brush().SetStyle(ui::bsSolid);
}

// The bar's image from Images, before the text, which it pushes right (at the bottom) or up
// (standing at the right). An index past the list's end draws nothing (the list's Draw skips it)
// but still takes the room, so the text stands where it does when the image is there.
void TCustomSkPanel::PaintStatusBarImage(ui::TCanvas& c, ui::TRect& r, bool top)
{
    const int index = statusBar_->ImageIndex();
    if (!images_ || index < 0)
        return;
    const int w = images_->Width(), h = images_->Height();
    if (top) {
        images_->Draw(c, r.Left + 1, r.Top + 2, index);
        // A 16 pixel image moves the text 18 pixels to the right.
        r.Left += w + 2;
    } else {
        const bool grip = !collaps_ && canSize_;
        images_->Draw(c, r.Left + 2, r.Bottom - h - (grip ? 12 : 1), index);
        r.Bottom -= h + 2;
    }
}

void TCustomSkPanel::PaintSizeGrip(ui::TCanvas& c)
{
    ui::TRect r = ClientRect();
    // Twice the bevel width leaves room for both the outer and the inner bevel, even if only one
    // is set.
    if (AnyBevel())
        r = ui::Rect(r.Left + 2 * BevelWidth(), r.Top + 2 * BevelWidth(), r.Right - 2 * BevelWidth(),
                     r.Bottom - 2 * BevelWidth());
    if (borderShadow_) {
        r.Right -= 4;
        r.Bottom -= 4;
    }
    const int x = r.Right, y = r.Bottom;
    c.Pen().SetColor(Grey);
    c.Pen().SetWidth(2);
    // Each line is a diagonal across the corner: with the corner at 100, 80 this one runs from
    // 100, 69 to 89, 80.
    Line(c, x, y - 11, x - 11, y);
    Line(c, x, y - 6, x - 7, y);
    Line(c, x, y - 3, x - 3, y);
    c.Pen().SetColor(ui::clWhite);
    // The white lines are one pixel wide and come after the grey ones, so they lie on top as
    // highlights; the pen is also left at width 1 for OnPaint.
    c.Pen().SetWidth(1);
    Line(c, x, y - 12, x - 12, y);
    Line(c, x, y - 8, x - 8, y);
    Line(c, x, y - 4, x - 4, y);
}

ui::TRect TCustomSkPanel::CaptionBarRect() const
{
    ui::TRect r = ClientRect();
    // Only the right side gives up the two shadow pixels; the bottom stays at the panel's height.
    // A panel 200 wide with border 1 gives 1 to 197, and a bevel of 1 makes that 2 to 196.
    if (borderShadow_ && BorderWidth() > 0)
        r = ui::Rect(BorderWidth(), BorderWidth(), Width() - 2 - BorderWidth(), Height());
    if (AnyBevel())
        r = ui::Rect(r.Left + BevelWidth(), r.Top + BevelWidth(), r.Right - BevelWidth(), r.Bottom - BevelWidth());
    return r;
}

ui::TRect TCustomSkPanel::CaptionTextArea() const
{
    ui::TRect r = CaptionBarRect();
    const int buttons = (caption_->CloseButton() ? 1 : 0) + (caption_->MinMaxButton() ? 1 : 0);
    // Each shown button takes 20 pixels at its end of the bar, so two at the right shorten the
    // text by 40.
    if (caption_->ButtonPosition() == cbpRight)
        r.Right -= 20 * buttons;
    else
        r.Left += 20 * buttons;
    // Set before TopIndent is added, so the indent makes the area lower instead of shifting it:
    // height 20 with TopIndent 3 leaves 17.
    r.Bottom = r.Top + caption_->Height();
    r.Left += caption_->Indent();
    r.Top += caption_->TopIndent();
    return r;
}

TMarkupParams TCustomSkPanel::CaptionParams(const ui::TRect& r)
{
    // Starts from the body's parameters and replaces only what differs for a caption: its text,
    // its own hovered link, and no wrapping, as the bar holds one line.
    TMarkupParams p = BodyParams(r);
    p.Text = caption_->Text();
    p.HoverLink = captionHoverAnchor_;
    p.WordWrap = false;
    return p;
}

// The caption bar: background, buttons and text.
void TCustomSkPanel::PaintCaptionBar(ui::TCanvas& c)
{
    ui::TRect r = CaptionBarRect();
    const int ch2 = caption_->Height() - 2 * BevelWidth();
    const bool top = caption_->Position() == cpTop;
    const ui::TColor color = collaps_ ? caption_->CloseColor() : caption_->Color();
    c.Pen().SetColor(color);
    c.Brush().SetColor(color);
    const TShadeType type = caption_->ShadeType();
    // The XP shade falls back to the plain bar when themes are off.
    if (type == stNormal || (type == stXPCaption && !ui::ThemesEnabled())) {
        const ui::TRect bar = top ? ui::Rect(r.Left, r.Top, r.Right, r.Top + ch2)
                                  : ui::Rect(r.Left, r.Top, r.Left + ch2, r.Bottom - (borderShadow_ ? 3 : 0));
        if (caption_->ColorTo() != ui::clNone)
            DrawGradient(c, caption_->Color(), caption_->ColorTo(), caption_->GradientDirection() == gdHorizontal,
                         bar, 64);
        else
            c.Rectangle(bar);
    } else {
        DrawCaptionShade(c, top ? ui::Rect(r.Left, r.Top, r.Right, r.Top + ch2) : ui::Rect(r.Left, r.Top, r.Left + ch2, r.Bottom),
                         *caption_, shade_, Width(), Height());
    }
    // Between background and text: painted earlier, the buttons would be covered by the bar.
    PaintCaptionButtons(c, r);
    c.Font().Assign(caption_->Font());
    if (top) {
        TMarkupResult out;
        MarkupDrawEx(c, CaptionParams(CaptionTextArea()), out);
    } else {
        const int buttons = (caption_->CloseButton() ? 1 : 0) + (caption_->MinMaxButton() ? 1 : 0);
        const bool right = caption_->ButtonPosition() == cbpRight;
        // The upright caption reads from bottom to top, so its right end is the top. Left buttons
        // therefore push the start of the text up: two of them and Indent 4 start it 44 pixels
        // above the bar's end.
        if (right)
            r.Top += 20 * buttons;
        else
            r.Bottom -= 20 * buttons;
        r.Right = r.Left + caption_->Height();
        // The indents change axes with the turned text: Indent runs up along it, TopIndent across
        // it from the left.
        r.Bottom -= caption_->Indent();
        r.Left += caption_->TopIndent();
        c.Brush().SetStyle(ui::bsClear);
        c.Font().SetOrientation(-2700);
        c.TextOut(r.Left, r.Bottom, MarkupStrip(caption_->Text()));
        c.Font().SetOrientation(0);
        c.Brush().SetStyle(ui::bsSolid);
    }
}
