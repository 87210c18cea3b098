#pragma once
// TFrLine: one straight line across the control from one corner region to the opposite one, a
// margin M inside the bounds, with optional arrow heads. Decoration of the main window's strips.
#include "platform/ui/PaintBox.h"

enum TFrLineSlope { lsDown, lsUp };
enum TFrShowArrows { saNone, saStart, saEnd, saBoth };

// Windowless and self-drawn; it sits on the paint box, the platform's plain drawing surface.
class TFrLine : public ui::TPaintBox {
public:
    explicit TFrLine(ui::TComponent* owner = nullptr);

    ui::TColor LineColor() const { return lineColor_; }
    void SetLineColor(ui::TColor color);
    // With arrows the width stays odd: an even width moves one further from the old one.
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

protected:
    void Paint() override;

private:
    int margin_ = 10;  // the margin is 10 until ArrowLength changes, then ArrowLength div 2
    ui::TColor lineColor_ = ui::clWindowText;
    int lineWidth_ = 1;
    TFrLineSlope lineSlope_ = lsDown;
    TFrShowArrows showArrows_ = saNone;
    int arrowLength_ = 10;
};
