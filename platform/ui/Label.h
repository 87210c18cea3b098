#pragma once
// TCustomLabel and TLabel: a caption drawn on its parent (the framed label builds on TCustomLabel).
// Opaque (filled with Color) unless Transparent; with AutoSize (the default) it takes the size of
// its text whenever the text or the font changes.
#include "platform/ui/Controls.h"

namespace ui {

// Where the caption's rows sit in the label's height.
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
public:
    explicit TCustomLabel(TComponent* owner = nullptr);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool IsTransparent() const override { return transparent_; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    // False shows "&" as it is instead of underlining the next character.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

protected:
    void TextChanged() override;
    void FontChanged() override;
    void Paint() override;
    // The text-drawing flags of the caption.
    unsigned TextFlags() const;

    // Takes the size of the text when AutoSize is on.
    virtual void AdjustBounds();

private:
    bool transparent_ = false;
    TTextLayout layout_ = tlTop;
    bool showAccelChar_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

class TLabel : public TCustomLabel {
public:
    using TCustomLabel::TCustomLabel;
};

} // namespace ui
