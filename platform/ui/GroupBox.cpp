/*
 * Draws a captioned frame on a plain widget that takes no focus. Paint strokes the two frame
 * rectangles with a clear brush so they stay hollow, then switches to a solid brush in the
 * control's colour so the caption covers the stretch of frame behind it.
 */
#include "platform/ui/GroupBox.h"

#include <QWidget>

namespace ui {

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner)
{
    auto* w = new QWidget;
    w->setFocusPolicy(Qt::NoFocus);
    Attach(w);
}

void TCustomGroupBox::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    // Measured on a fixed character, so the frame sits at the same height whatever the caption; a
    // height of 13 puts its top edge at 6.
    const int textHeight = canvas.TextHeight("0");
    // An etched frame (shadow, then highlight one pixel inside) from the middle of the caption down.
    const TRect frame = Rect(0, textHeight / 2, ClientWidth(), ClientHeight());
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Rectangle(frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1);
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.Rectangle(frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom);
    if (text_.empty())
        return;
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(Color());
    TRect r = Bounds(8, 0, canvas.TextWidth(text_) + 2, textHeight);
    canvas.DrawText(text_, r, DT_LEFT | DT_SINGLELINE);
}

} // namespace ui
