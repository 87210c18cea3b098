/*
 * Gives glass buttons and group boxes their looks through their setters. Each button gets the same
 * shape and caption font, then the six colours that ColoursOf picks for its look.
 */
#include "windows/SkinnedLooks.h"

namespace {

struct Colours {
    ui::TColor back, fore, shine, glow, outer, inner;
};

const Colours& ColoursOf(GlassLook look)
{
    // Static, so that the reference returned outlives the call.
    static const Colours push{ui::clWhite, ui::clSilver, ui::clSilver, ui::RGB(255, 128, 64), ui::clBlack, ui::clSilver};
    static const Colours toggle{ui::clWhite, ui::clWhite, ui::clWhite, ui::clRed, ui::clBlack, ui::clWhite};
    static const Colours phase{ui::clSilver, ui::clWhite, ui::clWhite, ui::clRed, ui::RGB(103, 103, 103), ui::clSilver};
    // Whatever is neither Push nor Toggle gets the phase colours, so a new look needs its own case
    // here.
    return look == GlassLook::Push ? push : look == GlassLook::Toggle ? toggle : phase;
}

} // namespace

void DressGlassButton(TSkGlassButton& button, GlassLook look)
{
    button.SetAntiAlias(aaNone);
    button.SetCornerRadius(0);
    button.SetLayout(blGlyphTop);
    button.Font().SetName("Arial");
    // A negative height measures the characters without their internal leading, as in GDI.
    button.Font().SetHeight(-11);
    const Colours& c = ColoursOf(look);
    button.SetBackColor(c.back);
    button.SetForeColor(c.fore);
    button.SetShineColor(c.shine);
    button.SetGlowColor(c.glow);
    button.SetOuterBorderColor(c.outer);
    button.SetInnerBorderColor(c.inner);
}

void DressGroupBox(TSkGroupBox& box, SkGroupBox::TBorderStyle style, ui::TColor border)
{
    box.SetTransparent(false);
    box.SetBorderStyle(style);
    box.SetBorderColor(border);
}
