/*
 * Draws a caption on a plain QWidget and, with auto-size on, fits that widget to its text. Setters
 * that change only the look just invalidate, while those that can change the size go through
 * AdjustBounds. Paint measures and draws with the same TextFlags, but AdjustBounds measures
 * separately with QFontMetrics.
 */
#include "platform/ui/Label.h"

#include "platform/ui/QtConvert.h"

#include <QFontMetrics>
#include <QWidget>

namespace ui {

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner)
{
    Attach(new QWidget);
    Widget()->setFocusPolicy(Qt::NoFocus);
}

void TCustomLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Invalidate();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    AdjustBounds();
    // Needed even when AdjustBounds leaves the size alone, as with auto-size off, because the rows
    // still break differently.
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout layout)
{
    if (layout == layout_)
        return;
    layout_ = layout;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool show)
{
    if (show == showAccelChar_)
        return;
    showAccelChar_ = show;
    Invalidate();
}

void TCustomLabel::TextChanged()
{
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

unsigned TCustomLabel::TextFlags() const
{
    unsigned flags = wordWrap_ ? DT_WORDBREAK : 0;
    if (!showAccelChar_)
        flags |= DT_NOPREFIX;
    if (alignment_ == taCenter)
        flags |= DT_CENTER;
    else if (alignment_ == taRightJustify)
        flags |= DT_RIGHT;
    return flags;
}

void TCustomLabel::Paint()
{
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    if (!transparent_ && Color() != clNone) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(r);
    }
    // Cleared only after FillRect has used the brush for the background.
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().Assign(Font());
    if (layout_ != tlTop) {
        // DT_CALCRECT measures into a copy, so r keeps its full width for alignment. In a label 40
        // high, text 16 high starts 12 down when centred and 24 down at the bottom.
        TRect measured = r;
        const int h = canvas.DrawText(text_, measured, TextFlags() | DT_CALCRECT);
        r.Top += layout_ == tlCenter ? (r.Height() - h) / 2 : r.Height() - h;
    }
    canvas.DrawText(text_, r, TextFlags());
}

void TCustomLabel::AdjustBounds()
{
    QWidget* w = Widget();
    if (!autoSize_ || !w)
        return;
    const QFontMetrics metrics(ToQFont(Font()));
    const int flags = wordWrap_ ? Qt::TextWordWrap : 0;
    // 1 << 20 stands for no limit. Wrapped text keeps the widget's width and only its height
    // follows the text; unwrapped text sets both.
    const QRect bounds = wordWrap_ ? QRect(0, 0, w->width(), 1 << 20) : QRect(0, 0, 1 << 20, 1 << 20);
    const QRect text = metrics.boundingRect(bounds, flags, Q(text_));
    // The font's height is the minimum, so an empty caption still takes one row.
    w->resize(wordWrap_ ? w->width() : text.width(), std::max(text.height(), metrics.height()));
}

} // namespace ui
