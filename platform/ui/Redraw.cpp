/*
 * Switches painting of the control's widget; a control without one is left alone.
 */
#include "platform/ui/Redraw.h"

#include <QWidget>

#include "platform/ui/Controls.h"

namespace ui {

void SetRedraw(TControl& control, bool on)
{
    if (QWidget* w = control.Widget())
        w->setUpdatesEnabled(on);
}

} // namespace ui
