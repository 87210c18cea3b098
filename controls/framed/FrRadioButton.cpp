/*
 * Keeps one button of a parent checked and draws its glyph. Mouse release, focus and accelerator
 * all end in SetChecked, which updates this button, clears its siblings and then fires the click.
 * The group has no object of its own: ForSiblings finds it by walking the parent's controls each
 * time. For painting, BuildGlyph picks custom images, the flat drawing or the system's radio
 * button, in that order.
 */
#include "controls/framed/FrRadioButton.h"

#include "controls/framed/FrPainters.h"
#include "platform/ui/FrameControl.h"

namespace {

struct Px {
    int x, y;
};

// The glyph's outline steps, where a transparent classic glyph lets the parent through: blended
// with the frame colour by how much of the pixel the circle covers.
constexpr Px HalfCovered[] = {{4, 0}, {8, 0}, {2, 1}, {10, 1}, {1, 2}, {11, 2}, {0, 4}, {12, 4},
                              {0, 8}, {12, 8}, {1, 10}, {11, 10}, {2, 11}, {10, 11}, {4, 12}, {8, 12}};
constexpr Px EdgeCovered[] = {{3, 0}, {9, 0}, {0, 3}, {12, 3}, {0, 9}, {12, 9}, {3, 12}, {9, 12}};

// Reads each pixel back from the canvas, so the background must already be painted there. The
// offsets count from the glyph's top left corner.
template <size_t N>
void BlendPixels(ui::TCanvas& canvas, ui::TPoint origin, const Px (&pixels)[N], ui::TColor colour, int weight)
{
    for (const Px& p : pixels) {
        const int x = origin.X + p.x, y = origin.Y + p.y;
        canvas.SetPixel(x, y, BlendColors(colour, canvas.Pixel(x, y), weight));
    }
}

// Custom cells: unchecked, checked; pressed; disabled; hot (image lists only).
constexpr int PressedCells = 2, DisabledCells = 4, HotCells = 6;

} // namespace

TFrRadioButton::TFrRadioButton(ui::TComponent* owner) : TFrCustomGlyphButton(owner, 6)
{
    SetAlignmentVertical(avTop);
    SetTabStop(false);
}

template <class F>
void TFrRadioButton::ForSiblings(F f)
{
    ui::TWinControl* parent = Parent();
    // Without a parent there is no group, and the button acts alone.
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TFrRadioButton*>(parent->Controls(i)); other && other != this)
            f(*other);
}

void TFrRadioButton::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    // Stored before the siblings are told and the click fires, so a handler already sees the new
    // state and setting it again returns early.
    checked_ = checked;
    SetTabStop(checked);
    RepaintAtOnce();
    if (!checked)
        return;
    // Each sibling returns before its own ForSiblings and Click, so this goes one level deep and
    // just one click is fired.
    ForSiblings([](TFrRadioButton& other) { other.SetChecked(false); });
    if (!ActionUpdating())
        Click();
}

void TFrRadioButton::SetReadOnly(bool value)
{
    if (value == ReadOnly())
        return;
    // Must precede the walk below, because each sibling passes the value on in turn. With A, B and
    // C, A calls B, B finds A done and calls C, and C finds both done; the early return is what
    // ends the recursion.
    TFrCustomGlyphButton::SetReadOnly(value);
    RepaintAtOnce();
    ForSiblings([value](TFrRadioButton& other) { other.SetReadOnly(value); });
}

void TFrRadioButton::ButtonClick()
{
    if (!checked_ && !ReadOnly())
        SetChecked(true);
}

void TFrRadioButton::DoEnter()
{
    TFrCustomGlyphButton::DoEnter();
    // Focus brought by a mouse press does not check yet; that waits for ButtonClick at the
    // release.
    if (!MouseDownOnButton() && !ReadOnly())
        SetChecked(true);
}

bool TFrRadioButton::DialogKey(uint16_t key, ui::TShiftState shift)
{
    if (!CanFocus())
        return false;
    if ((shift & ui::ssAlt) && ui::IsAccel(key, Caption())) {
        // DoEnter does the checking once the focus arrives, so a read-only button takes the focus
        // but stays as it is.
        SetFocus();
        return true;
    }
    return false;
}

// ---- glyph ----

void TFrRadioButton::BuildGlyph(ui::TCanvas& canvas)
{
    const bool pressed = Pressed();
    const bool hot = MouseOver();
    if (UseCustomGlyphs())
        BuildCustomGlyph(canvas, pressed, hot);
    else if (HotTrack())
        BuildFlatGlyph(canvas, pressed, hot);
    else
        ui::DrawFrameControl(canvas, ui::Rect(0, 0, GlyphWidth(), GlyphHeight()), ui::DFC_BUTTON,
                             ui::DFCS_BUTTONRADIO | ui::DFCS_TRANSPARENT | (checked_ ? ui::DFCS_CHECKED : 0) |
                                 (pressed ? ui::DFCS_PUSHED : 0) | (Enabled() ? 0 : ui::DFCS_INACTIVE));
}

void TFrRadioButton::BuildCustomGlyph(ui::TCanvas& canvas, bool pressed, bool hot)
{
    ui::TCustomImageList* list = CustomGlyphImages();
    const bool fromList = list && list->Count() > 0;
    const int cells = fromList ? list->Count() : ImageCount();
    // The cell is the checked bit plus an offset for the state, with disabled before pressed
    // before hot. Checked and pressed gives 1 + 2 = 3, checked and disabled 1 + 4 = 5. With four
    // cells, 5 is out of range and falls back to cell 1.
    int index = checked_ ? 1 : 0;
    if (!Enabled())
        index += DisabledCells;
    else if (pressed)
        index += PressedCells;
    else if (fromList && HotTrack() && hot && cells > HotCells)
        index += HotCells;
    // A state the cells do not cover shows the normal one.
    if (index >= cells)
        index = checked_ ? 1 : 0;
    if (fromList)
        list->Draw(canvas, 0, 0, index);
    else
        ExtractGlyph(canvas, index);
}

void TFrRadioButton::BuildFlatGlyph(ui::TCanvas& canvas, bool pressed, bool hot)
{
    TCheckRadioGlyph g;
    g.checked = checked_;
    // The same precedence as for custom cells: disabled, then pressed, then hot, then normal.
    g.state = !Enabled() ? 3 : pressed ? 1 : hot ? 2 : 0;
    g.focused = Focused();
    g.hotTrackStyle = HotTrackStyle();
    g.frameColor = FrameColor();
    g.highlightColor = HighlightColor();
    g.fillColor = FillColor();
    g.focusColor = FocusColor();
    g.disabledColor = DisabledColor();
    HotColors(g.hotColor1, g.hotColor2);
    g.color = Color();
    g.transparent = Transparent();
    // The glyph's own transparent colour, so what it leaves out is left out when it is drawn.
    g.transparentColor = TransparentColor();
    g.readOnly = ReadOnly();
    g.readOnlyColorOnFocus = ReadOnlyColorOnFocus();
    g.readOnlyColor = ReadOnlyColor();
    DrawCheckRadioGlyph(canvas, ui::Rect(0, 0, GlyphWidth(), GlyphHeight()), g);
}

void TFrRadioButton::SmoothGlyphEdge(ui::TCanvas& canvas, ui::TPoint origin)
{
    // The two tables share no pixel, so none is blended twice and their order does not matter.
    BlendPixels(canvas, origin, HalfCovered, FrameColor(), 128);
    BlendPixels(canvas, origin, EdgeCovered, FrameColor(), 40);
}
