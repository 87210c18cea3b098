#include "platform/ui/PostTab.h"

#include "platform/ui/Controls.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

void PostTab(TWinControl& control)
{
    // A widget destroyed before the event arrives takes its posted events with it.
    if (QWidget* w = control.Widget())
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

} // namespace ui
