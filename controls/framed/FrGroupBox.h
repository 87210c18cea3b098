#pragma once
// TFrCustomGroupBox: the framed panel drawn as one of six group-box looks, with its caption in a
// font of its own (CaptionFont, which follows Font's name and size until changed itself).
// gsCustom paints as the panel: the crossover and lock windows' plain grey boxes.
// TFrGroupBox publishes it.
#include "controls/framed/FrPanel.h"

enum TFrGroupBoxStyle : uint8_t { gsStandard, gsCustom, gsTopLine, gsFlat, gsBanner, gsUnderline };

class TFrCustomGroupBox : public TFrCustomPanel {
public:
    explicit TFrCustomGroupBox(ui::TComponent* owner = nullptr);

    TFrGroupBoxStyle GroupStyle() const { return groupStyle_; }
    void SetGroupStyle(TFrGroupBoxStyle style) { StoreFrame(groupStyle_, style); }
    // 0: as high as the caption and 6 pixels more.
    int BannerHeight() const { return bannerHeight_; }
    void SetBannerHeight(int height) { StoreFrame(bannerHeight_, height); }
    ui::TFont& CaptionFont() { return captionFont_; }
    void SetCaptionFont(const ui::TFont& font) { captionFont_.Assign(font); }

    void AdjustClientRect(ui::TRect& r) override;

protected:
    void Paint() override;
    void FontChanged() override;
    // The caption's height moves the client area of gsCustom.
    void TextChanged() override;
    // The caption's accelerator sends the focus to the first child that takes it.
    bool DialogKey(uint16_t key, ui::TShiftState shift) override;
    // Only a gsCustom box takes the controller's settings.
    void UpdateFrameControllerProperty(const TFrFrameController& c, TFrFrameControllerProperty p) override;

private:
    int TextHeightOf(const ui::TFont& font, const std::string& text) const;
    ui::TRect CaptionRect(ui::TCanvas& canvas) const;
    void PaintFrame(ui::TCanvas& canvas, const ui::TRect& frame, const ui::TRect& caption);
    void PaintLines(ui::TCanvas& canvas, const ui::TRect& frame, bool topOnly);

    TFrGroupBoxStyle groupStyle_ = gsFlat;
    int bannerHeight_ = 0;
    ui::TFont captionFont_;
    bool captionFontChanged_ = false;
    bool following_ = false;  // the caption font taking Font's name and size
};

class TFrGroupBox : public TFrCustomGroupBox {
public:
    using TFrCustomGroupBox::TFrCustomGroupBox;
};
