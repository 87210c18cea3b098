#pragma once
// TFrRadioButton: one of the radio buttons of its parent. Becoming checked, by the user's click,
// by the keyboard's focus or by code, unchecks the others of the parent silently and fires
// OnClick; becoming unchecked fires nothing, and a click on the checked one changes nothing. Only
// the checked one is a tab stop. ReadOnly, set on one, holds for the whole group.
#include "controls/framed/FrCustomGlyphButton.h"

class TFrRadioButton : public TFrCustomGlyphButton {
public:
    explicit TFrRadioButton(ui::TComponent* owner = nullptr);

    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override;
    void SetReadOnly(bool value) override;

protected:
    // The release over the button checks it.
    void ButtonClick() override;
    void DoEnter() override;
    // The caption's accelerator takes the focus (and so checks).
    bool DialogKey(uint16_t key, ui::TShiftState shift) override;
    void BuildGlyph(ui::TCanvas& canvas) override;
    void SmoothGlyphEdge(ui::TCanvas& canvas, ui::TPoint origin) override;

private:
    // The other radio buttons of the parent.
    template <class F>
    void ForSiblings(F f);
    void BuildCustomGlyph(ui::TCanvas& canvas, bool pressed, bool hot);
    void BuildFlatGlyph(ui::TCanvas& canvas, bool pressed, bool hot);

    bool checked_ = false;
};
