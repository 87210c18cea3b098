/*
 * Schedules a repaint through QWidget::update, ignoring a null control, a control without a widget
 * and empty rectangles.
 */
#include "platform/ui/InvalidateRect.h"

#include "platform/ui/Controls.h"

#include <QWidget>

namespace ui {

void InvalidateRect(TControl* control, const TRect& r)
{
    if (QWidget* w = control ? control->Widget() : nullptr; w && !r.IsEmpty())
        w->update(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace ui
