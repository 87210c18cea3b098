/*
 * Asks Qt which of the program's widgets lies at a point and maps it to its control.
 */
#include "platform/ui/Mouse.h"

#include "platform/ui/ControlBridge.h"

#include <QApplication>

namespace ui {

TControl* FindControlAt(TPoint screenPos)
{
    const QWidget* w = QApplication::widgetAt(QPoint(screenPos.X, screenPos.Y));
    return w ? ControlBridge::ControlOf(w) : nullptr;
}

} // namespace ui
