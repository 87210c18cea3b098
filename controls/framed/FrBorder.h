#pragma once
// TFrBorder: a windowless control that draws only a framed border (outer style, a band of
// BorderWidth pixels, inner style); its interior is what is left inside. The base of the meter.
#include "controls/framed/FrCommon.h"
#include "controls/framed/FrFrameController.h"
#include "platform/ui/Controls.h"

class TFrBorder : public ui::TGraphicControl, public TFrFrameControllerClient {
public:
    explicit TFrBorder(ui::TComponent* owner = nullptr);

    TFrameStyleEx BorderOuter() const { return border_.outer; }
    void SetBorderOuter(TFrameStyleEx v) { Set(border_.outer, v); }
    TFrameStyleEx BorderInner() const { return border_.inner; }
    void SetBorderInner(TFrameStyleEx v) { Set(border_.inner, v); }
    TSides BorderSides() const { return border_.sides; }
    void SetBorderSides(TSides v) { Set(border_.sides, v); }
    int BorderWidth() const { return border_.borderWidth; }
    void SetBorderWidth(int v) { Set(border_.borderWidth, v); }
    int BevelWidth() const { return border_.bevelWidth; }
    void SetBevelWidth(int v) { Set(border_.bevelWidth, v); }
    ui::TColor BorderColor() const { return border_.borderColor; }
    void SetBorderColor(ui::TColor v) { Set(border_.borderColor, v); }
    ui::TColor BorderHighlight() const { return border_.borderHighlight; }
    void SetBorderHighlight(ui::TColor v) { Set(border_.borderHighlight, v); }
    ui::TColor BorderShadow() const { return border_.borderShadow; }
    void SetBorderShadow(ui::TColor v) { Set(border_.borderShadow, v); }
    ui::TColor FlatColor() const { return border_.flatColor; }
    void SetFlatColor(ui::TColor v);
    int FlatColorAdjustment() const { return border_.flatColorAdjustment; }
    void SetFlatColorAdjustment(int v);

    // r less BorderWidth on every side and the outer and inner styles on BorderSides;
    // (0, 0, 0, 0) once it turns inside out.
    ui::TRect GetInteriorRect(ui::TRect r) const;
    ui::TRect InteriorRect() const { return GetInteriorRect(ClientRect()); }

    // A frame controller sets Color and ParentColor.
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override;

protected:
    void Paint() override;
    // The colour of the interior, for an opaque border's frame.
    virtual ui::TColor BackgroundColor() const { return ui::clYellow; }
    void PaintBorder();
    // The border and the meter show every change at once.
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Repaint();
    }
    bool opaque_ = false;

private:
    TFrameBorderStyle border_;
};
