/*
 * Declares a label control that keeps its alignment, border style and automatic sizing as
 * properties and reacts to text and font changes by refitting itself.
 */
#pragma once
// TStaticText: a caption in a window of its own, filled with Color.
#include "platform/ui/Controls.h"

namespace ui {

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* owner = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TStaticBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TStaticBorderStyle style);

protected:
    void TextChanged() override;
    void FontChanged() override;
    bool FillsBackground() const override { return true; }

private:
    // Resizes only while autoSize_ is on, so a size set by code survives text and font changes
    // otherwise.
    void Fit();
    TAlignment alignment_ = taLeftJustify;
    TStaticBorderStyle borderStyle_ = sbsNone;
    bool autoSize_ = true;
};

} // namespace ui
