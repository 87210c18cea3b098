/*
 * Gives the box a plain widget that takes no focus and passes each Paint to OnPaint.
 */
#include "platform/ui/PaintBox.h"

#include <QWidget>

namespace ui {

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner)
{
    auto* w = new QWidget;
    w->setFocusPolicy(Qt::NoFocus);
    Attach(w);
}

void TPaintBox::Paint()
{
    if (OnPaint)
        OnPaint(this);
}

} // namespace ui
