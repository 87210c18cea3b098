/*
 * Lays out and paints a captioned box whose look depends on groupStyle_. AdjustClientRect reserves
 * the room above the children, CaptionRect places the caption, and Paint draws background, frame
 * and caption in that order. With gsCustom, painting and controller settings are left to the base
 * panel. The caption has its own font, which follows the box's font name and height until it is
 * changed directly; font and text changes realign the children because the reserved room can
 * depend on them.
 */
#include "controls/framed/FrGroupBox.h"

#include "controls/framed/FrGrafx.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Region.h"
#include "platform/ui/SystemMetrics.h"

#include <optional>

TFrCustomGroupBox::TFrCustomGroupBox(ui::TComponent* owner) : TFrCustomPanel(owner)
{
    SetAlignmentVertical(avTop);
    SetBorderOuter(fsNone);
    SetAlignment(ui::taLeftJustify);
    SetHeight(105);
    captionFont_.Assign(Font());
    // Attached after the first Assign, so that copying the initial font does not count as a change
    // of the caption font.
    captionFont_.OnChange = [this] {
        if (!following_)
            captionFontChanged_ = true;
        Invalidate();
    };
}

void TFrCustomGroupBox::FontChanged()
{
    TFrCustomPanel::FontChanged();
    if (!captionFontChanged_) {
        // Setting the name and height can reach the OnChange handler above; the flag keeps it from
        // taking this for a direct change, which would end the following. Colour and style are not
        // copied.
        following_ = true;
        captionFont_.SetName(Font().Name());
        captionFont_.SetHeight(Font().Height());
        following_ = false;
    }
    Invalidate();
    Realign();
}

void TFrCustomGroupBox::TextChanged()
{
    TFrCustomPanel::TextChanged();
    Realign();
}

bool TFrCustomGroupBox::DialogKey(uint16_t key, ui::TShiftState)
{
    // The key is taken when it is the caption's accelerator and the box can have the focus, which
    // then moves to a child through SelectFirst.
    if (!ui::IsAccel(key, Caption()) || !CanFocus())
        return false;
    SelectFirst();
    return true;
}

void TFrCustomGroupBox::UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p)
{
    if (groupStyle_ == gsCustom)
        TFrCustomPanel::UpdateFrameControllerProperty(c, p);
}

int TFrCustomGroupBox::TextHeightOf(const ui::TFont& font, const std::string& text) const
{
    // Layout can run outside painting, so the text is measured on a small bitmap's canvas.
    ui::TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(font);
    return scratch.Canvas().TextHeight(text);
}

void TFrCustomGroupBox::AdjustClientRect(ui::TRect& r)
{
    TFrCustomPanel::AdjustClientRect(r);
    const int h = TextHeightOf(Font(), "Yy");
    const auto shrink = [&r](int n) { r = ui::Rect(r.Left + n, r.Top + n, r.Right - n, r.Bottom - n); };
    switch (groupStyle_) {
    case gsStandard:
    case gsFlat:
        // With h 16, a BorderWidth of 4 adds 12 to the top, while one of 10 exceeds h / 2 - 1 and
        // adds 7.
        r.Top += h / 2 - 1 >= BorderWidth() ? h - BorderWidth() : h / 2 - 1;
        shrink(groupStyle_ == gsStandard ? 2 : 1);
        break;
    case gsCustom:
        if (!Caption().empty())
            r.Top += h;
        shrink(2);
        break;
    case gsTopLine: r.Top += h; break;
    // The automatic height is two pixels more than CaptionRect's h + 6, which leaves a gap below
    // the banner when both text heights agree; gsUnderline does the same with 4 against 2.
    case gsBanner: r.Top += bannerHeight_ > 0 ? bannerHeight_ : h + 8; break;
    case gsUnderline: r.Top += h + 4; break;
    }
}

// ---- paint ----

ui::TRect TFrCustomGroupBox::CaptionRect(ui::TCanvas& canvas) const
{
    if (Caption().empty() || groupStyle_ == gsCustom)
        return {};
    // The accelerator marks are not drawn as text, so they must not widen the measured caption.
    const std::string text = StripAccelerators(Caption());
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    const bool rtl = ui::SystemRightToLeft();
    switch (groupStyle_) {
    case gsTopLine: return rtl ? ui::Rect(Width() - w - 4, 0, Width() - 4, h) : ui::Rect(0, 0, w + 4, h);
    case gsBanner: return ui::Rect(0, 0, Width(), bannerHeight_ > 0 ? bannerHeight_ : h + 6);
    case gsUnderline: return ui::Rect(0, 0, Width(), h + 2);
    default: return rtl ? ui::Rect(Width() - w - 8, 0, Width() - 8, h) : ui::Rect(8, 0, 8 + w, h);
    }
}

void TFrCustomGroupBox::Paint()
{
    if (groupStyle_ == gsCustom) {
        TFrCustomPanel::Paint();
        return;
    }
    ui::TCanvas& canvas = Canvas();
    // The caption font has to be on the canvas before the measuring here and in CaptionRect.
    canvas.Font().Assign(captionFont_);
    const int p = canvas.TextHeight("Pp");
    const ui::TRect caption = CaptionRect(canvas);
    // Kept so that the exclusion below can be undone before the caption is drawn; otherwise its
    // text would be clipped away.
    const std::optional<ui::TRegion> clip = canvas.ClipRegion();
    if (Transparent()) {
        DrawParentImage(*this, canvas);
        // Nothing fills the caption's area over the parent's picture: the frame keeps out of it.
        if (groupStyle_ != gsBanner && !caption.IsEmpty())
            canvas.ExcludeClipRect(caption);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(ClientRect());
    }
    // The frame's top runs through the middle of the caption line: a text height of 16 puts it at
    // 7.
    PaintFrame(canvas, ui::Rect(0, p / 2 - 1, Width(), Height()), caption);
    canvas.SelectClipRegion(clip);
    if (!caption.IsEmpty()) {
        ui::TRect r = caption;
        if (groupStyle_ == gsBanner) {
            r = ui::Rect(r.Left + 4, r.Top + 1, r.Right - 4, r.Bottom - 1);
        } else if (!Transparent()) {
            // Filling the caption's area wipes out the frame line behind it, which makes the gap
            // that clipping makes for a transparent box.
            canvas.Brush().SetColor(Color());
            canvas.FillRect(r);
        }
        // A clear brush keeps the text from painting a background over the banner's gradient or
        // the parent's picture.
        canvas.Brush().SetStyle(ui::bsClear);
        canvas.Font().SetColor(Enabled() ? captionFont_.Color() : ui::clGrayText);
        const unsigned align = Alignment() == ui::taCenter        ? ui::DT_CENTER
                                : Alignment() == ui::taRightJustify ? ui::DT_RIGHT
                                                                    : ui::DT_LEFT;
        canvas.DrawText(Caption(), r, ui::DT_SINGLELINE | ui::DT_VCENTER | align);
        canvas.Brush().SetStyle(ui::bsSolid);
    }
    // OnPaint handlers find the box's own font on the canvas, not the caption's.
    canvas.Font().Assign(Font());
    if (OnPaint)
        OnPaint(this);
}

// The frame around the box, the line over it or the banner behind the caption, by the style.
void TFrCustomGroupBox::PaintFrame(ui::TCanvas& canvas, const ui::TRect& frame, const ui::TRect& caption)
{
    const ui::TColor flat = AdjustedFlatColor();
    const int l = frame.Left, t = frame.Top, r = frame.Right, b = frame.Bottom;
    switch (groupStyle_) {
    case gsStandard: PaintLines(canvas, frame, false); break;
    case gsTopLine: PaintLines(canvas, frame, true); break;
    case gsFlat:
        // The four lines stop two pixels short of the corners, and one pixel set diagonally inside
        // each corner joins them into a rounded outline.
        canvas.Pen().SetColor(flat);
        canvas.MoveTo(l + 2, t);
        canvas.LineTo(r - 2, t);
        canvas.MoveTo(r - 1, t + 2);
        canvas.LineTo(r - 1, b - 2);
        canvas.MoveTo(l + 2, b - 1);
        canvas.LineTo(r - 2, b - 1);
        canvas.MoveTo(l, t + 2);
        canvas.LineTo(l, b - 2);
        for (const ui::TPoint corner : {ui::TPoint{l + 1, t + 1}, ui::TPoint{r - 2, t + 1}, ui::TPoint{r - 2, b - 2},
                                        ui::TPoint{l + 1, b - 2}})
            canvas.SetPixel(corner.X, corner.Y, flat);
        break;
    case gsBanner: {
        ui::TColor start = GradientColorStart(), stop = GradientColorStop(), edge = flat;
        // A preset style replaces both gradient colours and the edge; gsCustom's namesake for
        // gradients, gcsCustom, keeps the box's own colours and the flat edge.
        if (GradientColorStyle() != gcsCustom)
            GetGroupBarColors(GradientColorStyle(), start, stop, edge);
        DrawRoundedFlatBorder(canvas, caption, edge, AllSides);
        // One pixel in on each side, so the gradient leaves the border just drawn visible.
        PaintGradient(canvas, ui::Rect(caption.Left + 1, caption.Top + 1, caption.Right - 1, caption.Bottom - 1),
                      gdHorizontalEnd, start, stop);
        break;
    }
    case gsUnderline:
        canvas.Pen().SetColor(flat);
        // Just under the caption's area, which the caption fills.
        canvas.MoveTo(caption.Left, caption.Bottom);
        canvas.LineTo(caption.Right, caption.Bottom);
        break;
    case gsCustom: break;
    }
}

// gsStandard and gsTopLine: BorderOuter's look, a groove for fsNone, on all sides or the top only.
void TFrCustomGroupBox::PaintLines(ui::TCanvas& canvas, const ui::TRect& frame, bool topOnly)
{
    const ui::TColor flat = AdjustedFlatColor();
    const TSides sides = topOnly ? SideBit(sdTop) : AllSides;
    switch (BorderOuter()) {
    case fsFlat:
    case fsFlatBold: {
        if (!topOnly) {
            if (BorderOuter() == fsFlat)
                DrawBoxOutline(canvas, frame, flat);
            else
                DrawFrameRings(canvas, frame, flat, flat, 2, AllSides);
            return;
        }
        canvas.Pen().SetColor(flat);
        // fsFlatBold draws a second line directly under the first; both stay two pixels away from
        // the sides.
        for (int k = 0; k < (BorderOuter() == fsFlat ? 1 : 2); ++k) {
            canvas.MoveTo(frame.Left + 2, frame.Top + k);
            canvas.LineTo(frame.Right - 2, frame.Top + k);
        }
        return;
    }
    case fsNone: DrawStyledBorder(canvas, frame, fsGroove, sides); return;
    default: DrawStyledBorder(canvas, frame, BorderOuter(), sides); return;
    }
}
