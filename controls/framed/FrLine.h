#pragma once
// TFrLine: one straight line across the control from one corner region to the opposite one, a
// margin M inside the bounds, with optional arrow heads and a caption. It takes the mouse only on
// the line itself, so controls beneath it stay clickable around it.
#include "platform/ui/Controls.h"

enum TFrLineSlope { lsDown, lsUp };
enum TFrShowArrows { saNone, saStart, saEnd, saBoth };

class TFrLine : public ui::TGraphicControl {
public:
    explicit TFrLine(ui::TComponent* owner = nullptr);

    ui::TColor LineColor() const { return lineColor_; }
    void SetLineColor(ui::TColor color);
    ui::TPenStyle LineStyle() const { return lineStyle_; }
    void SetLineStyle(ui::TPenStyle style);
    // Not below 1; with arrows the width stays odd: an even width moves one further from the old one.
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width);
    TFrLineSlope LineSlope() const { return lineSlope_; }
    void SetLineSlope(TFrLineSlope slope);
    TFrShowArrows ShowArrows() const { return showArrows_; }
    void SetShowArrows(TFrShowArrows arrows);
    int ArrowLength() const { return arrowLength_; }
    void SetArrowLength(int length);

    // End points in the control: start (M, M) to (W - M, H - M), or the other diagonal for lsUp.
    ui::TPoint StartPoint() const;
    ui::TPoint EndPoint() const;
    void SetBounds(int left, int top, int width, int height) override;
    // True where the line takes the mouse: a band T = max(LineWidth div 2, 4) pixels above and
    // below a level line, never narrower than T either side of a sloped one. The arrow heads and
    // the caption are drawn but let the mouse through to what lies beneath.
    bool HitTest(int x, int y) const;

protected:
    void Loaded() override;
    void Paint() override;
    void TextChanged() override { Changed(); }
    void FontChanged() override;

private:
    // The two arrow heads' triangles (tip, then the two base corners).
    void Heads(ui::TPoint (&atStart)[3], ui::TPoint (&atEnd)[3]) const;
    bool InArrowHead(int x, int y) const;
    // Where something of the line is drawn: the stroke with its ends, the heads, the caption.
    bool Shows(int x, int y) const;
    void Changed();
    ui::TRect captionRect_;
    ui::TPoint headAtStart_[3]{}, headAtEnd_[3]{};
    int margin_ = 10;  // the margin is 10 until ArrowLength changes, then ArrowLength div 2
    ui::TColor lineColor_ = ui::clWindowText;
    ui::TPenStyle lineStyle_ = ui::psSolid;
    int lineWidth_ = 1;
    TFrLineSlope lineSlope_ = lsDown;
    TFrShowArrows showArrows_ = saNone;
    int arrowLength_ = 10;
};
